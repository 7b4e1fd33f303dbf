#include "PluginProcessor.h"

namespace
{
juce::AudioParameterFloat* makeFloat (const char* id, const char* label, float start, float end, float interval, float defaultValue)
{
    return new juce::AudioParameterFloat (juce::ParameterID { id, 0 }, id,
                                          juce::NormalisableRange<float> (start, end, interval),
                                          defaultValue, label, juce::AudioProcessorParameter::genericParameter,
                                          nullptr, nullptr);
}

juce::AudioParameterBool* makeBool (const char* id, const char* label, bool defaultValue)
{
    return new juce::AudioParameterBool (juce::ParameterID { id, 0 }, id, defaultValue, label, nullptr, nullptr);
}
} // namespace

//==============================================================================
// Construction and teardown

Tovan470AudioProcessor::Tovan470AudioProcessor()
    : AudioProcessor (BusesProperties()
                          .withInput ("Input", juce::AudioChannelSet::stereo(), true)
                          .withOutput ("Output", juce::AudioChannelSet::stereo(), true))
{
    // Created in a fixed order; each host-visible one is handed over at once
    // so the host sees them in this order.
    inGain = makeFloat ("inGain", "Input Gain", -8.0f, 8.0f, 0.1f, 0.0f);
    outGain = makeFloat ("outGain", "Output Gain", -8.0f, 8.0f, 0.1f, 0.0f);
    addParameter (mix = makeFloat ("mix", "Mix", 0.0f, 100.0f, 0.1f, 100.0f));
    addParameter (pluginEnabled = makeBool ("pluginEnabled", "Plugin Enabled", true));
    addParameter (eq50 = makeFloat ("eq50", "EQ 50", -8.0f, 8.0f, 0.1f, 0.0f));
    addParameter (eq130 = makeFloat ("eq130", "EQ 130", -8.0f, 8.0f, 0.1f, 0.0f));
    addParameter (eq320 = makeFloat ("eq320", "EQ 320", -8.0f, 8.0f, 0.1f, 0.0f));
    addParameter (eq800 = makeFloat ("eq800", "EQ 800", -8.0f, 8.0f, 0.1f, 0.0f));
    addParameter (eq2000 = makeFloat ("eq2000", "EQ 2000", -8.0f, 8.0f, 0.1f, 0.0f));
    addParameter (eq5000 = makeFloat ("eq5000", "EQ 5000", -8.0f, 8.0f, 0.1f, 0.0f));
    addParameter (eq12500 = makeFloat ("eq12500", "EQ 12500", -8.0f, 8.0f, 0.1f, 0.0f));
    showTooltips = makeBool ("showTooltips", "Show Tooltips", true);
    oversamplingOnline = makeFloat ("oversamplingOnline", "Online Oversampling Rate", 1.0f, 6.0f, 1.0f, 2.0f);
    oversamplingOffline = makeFloat ("oversamplingOffline", "Offline Oversampling Rate", 1.0f, 6.0f, 1.0f, 3.0f);
    isThemeGray = makeBool ("isThemeGray", "Is Theme Gray", false);
    addParameter (masterPresetModified = makeBool ("masterPresetModified", "Is Preset Modified", false));
    isPresetB = makeBool ("isPresetB", "Is Preset B Selected", false);

    initBandTable();
    initPluginFolders();
    initComparisonSlots();
    resetOversampling();
}

Tovan470AudioProcessor::~Tovan470AudioProcessor()
{
    // The seven parameters the framework does not own.
    delete inGain;
    delete outGain;
    delete showTooltips;
    delete oversamplingOnline;
    delete oversamplingOffline;
    delete isThemeGray;
    delete isPresetB;
}

//==============================================================================
// Fixed answers to the host

const juce::String Tovan470AudioProcessor::getName() const { return "Tovan 470"; }
double Tovan470AudioProcessor::getTailLengthSeconds() const { return 0.0; }
bool Tovan470AudioProcessor::acceptsMidi() const { return false; }
bool Tovan470AudioProcessor::producesMidi() const { return false; }
bool Tovan470AudioProcessor::isMidiEffect() const { return false; }
bool Tovan470AudioProcessor::hasEditor() const { return true; }
int Tovan470AudioProcessor::getNumPrograms() { return 1; }
int Tovan470AudioProcessor::getCurrentProgram() { return 0; }
void Tovan470AudioProcessor::setCurrentProgram (int) {}
const juce::String Tovan470AudioProcessor::getProgramName (int) { return {}; }
void Tovan470AudioProcessor::changeProgramName (int, const juce::String&) {}
void Tovan470AudioProcessor::timerCallback (int) {}

bool Tovan470AudioProcessor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    const auto output = layouts.getMainOutputChannelSet();
    if (output != juce::AudioChannelSet::mono() && output != juce::AudioChannelSet::stereo())
        return false;
    return layouts.getMainInputChannelSet() == output;
}

juce::AudioProcessorEditor* Tovan470AudioProcessor::createEditor()
{
    return new juce::GenericAudioProcessorEditor (*this);
}

//==============================================================================
// Block processing

void Tovan470AudioProcessor::prepareToPlay (double, int) {}
void Tovan470AudioProcessor::releaseResources() {}
void Tovan470AudioProcessor::reset() {}
void Tovan470AudioProcessor::processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) {}
void Tovan470AudioProcessor::processOversampled (const juce::dsp::ProcessContextReplacing<float>&) {}

//==============================================================================
// Parameter read-out and EQ bands

void Tovan470AudioProcessor::updateParameters() {}
void Tovan470AudioProcessor::updateEqFilters (float) {}
void Tovan470AudioProcessor::initBandTable() {}

//==============================================================================
// Oversampling and latency

void Tovan470AudioProcessor::resetOversampling() {}
void Tovan470AudioProcessor::suspendAndRefreshProcessor() {}
int Tovan470AudioProcessor::oversamplingFactorForIndex (int index) const { return index >= 1 && index <= 6 ? 1 << (index - 1) : 2; }
bool Tovan470AudioProcessor::hostHonoursOfflineRate() const { return true; }

//==============================================================================
// Saved state and comparison slots

namespace
{
constexpr const char* stateTag = "TOVAN470SETTINGS";

// A normalised value read from an attribute, or nothing when it is missing or
// not finite: "nan" and "inf" must never reach a parameter, which would keep
// and save them. The switch parameters store what they are given, so the
// value is limited to 0..1 here.
std::optional<float> readNormalisedValue (const juce::XmlElement& xml, const juce::String& name)
{
    if (! xml.hasAttribute (name))
        return std::nullopt;

    const auto value = xml.getDoubleAttribute (name);

    if (! std::isfinite (value))
        return std::nullopt;

    return (float) juce::jlimit (0.0, 1.0, value);
}

float normalisedValue (const juce::AudioProcessorParameter& parameter)
{
    return parameter.getValue();
}

juce::ValueTree& activeSlot (Tovan470AudioProcessor& processor)
{
    return processor.isPresetB->get() ? processor.presetB : processor.presetA;
}

// The layout of every file the plug-in writes: UTF-8 declaration, no DTD,
// attributes wrapped past 60 characters, CR LF line ends.
juce::XmlElement::TextFormat fileFormat()
{
    juce::XmlElement::TextFormat format;
    format.customEncoding = "UTF-8";
    return format;
}
} // namespace

juce::XmlElement Tovan470AudioProcessor::getStateAsXml()
{
    juce::XmlElement xml (stateTag);
    xml.setAttribute ("pluginVersion", "1.0.1");
    xml.setAttribute ("presetName", presetName);

    for (auto* parameter : getParameters())
        xml.setAttribute (parameter->getName (256), (double) parameter->getValue());

    activeSlot (*this) = juce::ValueTree::fromXml (xml);
    return xml;
}

void Tovan470AudioProcessor::loadStateFromXml (const juce::XmlElement* xml)
{
    if (xml == nullptr || ! xml->hasTagName (stateTag))
        return;

    // Hosts restore on threads of their choosing; never change the chain
    // under a running block.
    const juce::ScopedLock sl (getCallbackLock());

    for (auto* parameter : getParameters())
        if (const auto value = readNormalisedValue (*xml, parameter->getName (256)))
            parameter->setValue (*value);

    presetName = xml->getStringAttribute ("presetName");
    activeSlot (*this) = juce::ValueTree::fromXml (*xml);
    reset();
}

void Tovan470AudioProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    copyXmlToBinary (getStateAsXml(), destData);
}

void Tovan470AudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    if (data == nullptr)
        return;

    const auto xml = getXmlFromBinary (data, sizeInBytes);
    loadStateFromXml (xml.get());
}

void Tovan470AudioProcessor::initComparisonSlots()
{
    presetA = juce::ValueTree (stateTag);
    presetB = juce::ValueTree (stateTag);
    presetA = juce::ValueTree::fromXml (getStateAsXml());
    presetB = juce::ValueTree::fromXml (getStateAsXml());
}

//==============================================================================
// Data folders and factory presets

#include "BinaryData.h"

namespace
{
juce::File dataFolderBase()
{
   #if JUCE_MAC
    return juce::File::getSpecialLocation (juce::File::userMusicDirectory)
        .getChildFile ("Audio Music Apps")
        .getChildFile ("Plug-In Settings");
   #else
    // Windows: the roaming application data (CSIDL_APPDATA); Linux: ~/.config.
    return juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory);
   #endif
}

// Unpacked straight from the embedded archive: a staging copy in the user's
// folder could clash with a file of theirs. Nothing already there is
// replaced, and an entry that cannot be written does not keep the others out.
void installFactoryPresets (const juce::File& folder)
{
    juce::MemoryInputStream archiveData (BinaryData::presets_zip, (size_t) BinaryData::presets_zipSize, false);
    juce::ZipFile archive (archiveData);

    for (int i = 0; i < archive.getNumEntries(); ++i)
        archive.uncompressEntry (i, folder, false);
}

// Creates a missing folder; a plain file in its place counts as a failure.
bool ensureFolder (const juce::File& folder)
{
    return folder.isDirectory() || folder.createDirectory().wasOk();
}
} // namespace

void Tovan470AudioProcessor::initPluginFolders()
{
    pluginFolder = dataFolderBase().getChildFile ("Orvane").getChildFile ("Tovan 470");

    if (! pluginFolder.hasWriteAccess())
    {
        diskErrorMessages << "Disk permissions failure - will not be able to save preferences or presets." << "\r";
        return;
    }

    if (! ensureFolder (pluginFolder))
    {
        diskErrorMessages << "Failed to access or create plugin specific subfolder." << "\r";
        return;
    }

    // Only the top level counts: presets kept in subfolders do not stop the install.
    if (pluginFolder.findChildFiles (juce::File::findFiles, false, "*.xml").isEmpty())
        installFactoryPresets (pluginFolder);

    prefsFolder = pluginFolder.getParentDirectory().getChildFile ("Preferences");

    if (! ensureFolder (prefsFolder))
    {
        diskErrorMessages << "Failed to access or create plugin preferences path." << "\r";
        return;
    }

    prefsFile = prefsFolder.getChildFile ("tovan470_prefs.xml");

    if (prefsFile.exists())
        loadPrefs();
    else
        savePrefs();
}

//==============================================================================
// Preferences file

void Tovan470AudioProcessor::savePrefs()
{
    juce::XmlElement xml ("Tovan470Prefs");
    xml.setAttribute ("pluginVersion", "1.0.1");
    xml.setAttribute ("oversamplingOnline", (double) normalisedValue (*oversamplingOnline));
    xml.setAttribute ("oversamplingOffline", (double) normalisedValue (*oversamplingOffline));
    xml.setAttribute ("showTooltips", showTooltips->get() ? 1 : 0);
    xml.setAttribute ("isThemeGray", isThemeGray->get() ? 1 : 0);

    if (prefsFile.hasWriteAccess())
        xml.writeTo (prefsFile, fileFormat());
}

void Tovan470AudioProcessor::loadPrefs()
{
    if (! prefsFile.exists())
        return;

    // Parsed from its text: a document read from the file itself would resolve
    // external entities against the files beside it.
    const auto xml = juce::parseXML (prefsFile.loadFileAsString());

    if (xml == nullptr || ! xml->hasTagName ("Tovan470Prefs"))
        return;

    const std::array<juce::RangedAudioParameter*, 4> preferences { oversamplingOnline, oversamplingOffline,
                                                                   showTooltips, isThemeGray };

    for (auto* parameter : preferences)
    {
        const auto value = readNormalisedValue (*xml, parameter->paramID).value_or (parameter->getDefaultValue());
        parameter->setValueNotifyingHost (value);
    }
}

//==============================================================================
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new Tovan470AudioProcessor();
}
