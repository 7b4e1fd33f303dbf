#include "PluginProcessor.h"
#include "PluginEditor.h"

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
    return new Tovan470AudioProcessorEditor (*this);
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

juce::XmlElement Tovan470AudioProcessor::getStateAsXml() { return juce::XmlElement ("TOVAN470SETTINGS"); }
void Tovan470AudioProcessor::loadStateFromXml (const juce::XmlElement*) {}
void Tovan470AudioProcessor::getStateInformation (juce::MemoryBlock&) {}
void Tovan470AudioProcessor::setStateInformation (const void*, int) {}
void Tovan470AudioProcessor::initComparisonSlots() {}

//==============================================================================
// Data folders and factory presets

void Tovan470AudioProcessor::initPluginFolders() {}

//==============================================================================
// Preferences file

void Tovan470AudioProcessor::savePrefs() {}
void Tovan470AudioProcessor::loadPrefs() {}

//==============================================================================
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new Tovan470AudioProcessor();
}
