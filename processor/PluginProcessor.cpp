#include "PluginProcessor.h"
#include "PluginEditor.h"
#include "GuardedXml.h"
#include "StoredNumbers.h"
#include "GainPieces.h"

#include <charconv>
#include <cstring>

namespace
{
// The decimals the framework shows for a parameter with this interval.
int decimalPlacesShownFor (float interval)
{
    if (juce::approximatelyEqual (std::abs (interval - std::floor (interval)), 0.0f))
        return 0;

    int places = 7;
    for (auto digits = std::abs (juce::roundToInt (interval * std::pow (10.0, places))); digits % 10 == 0 && places > 0; digits /= 10)
        --places;
    return places;
}

// The framework's text for a value ("-3.2", and "%g" when it shows no
// decimals), but the same under any process locale: its stream takes the
// global C++ locale and would show "-3,2", which its reader then takes for -3.
juce::String textOfValue (float value, int decimals, int maximumLength)
{
    char buffer[64];
    const auto written = decimals > 0
                             ? std::to_chars (std::begin (buffer), std::end (buffer), (double) value, std::chars_format::fixed, decimals)
                             : std::to_chars (std::begin (buffer), std::end (buffer), (double) value, std::chars_format::general, 6);
    const juce::String text (buffer, (size_t) (written.ptr - buffer));
    return maximumLength > 0 ? text.substring (0, maximumLength) : text;
}

// Text typed or sent by a host, with a point or a comma as the decimal mark.
float valueOfText (const juce::String& text)
{
    return (float) GuardedXml::readNumber (text).value_or (0.0);
}

juce::AudioParameterFloat* makeFloat (const char* id, const char* label, float start, float end, float interval, float defaultValue)
{
    const auto decimals = decimalPlacesShownFor (interval);
    return new juce::AudioParameterFloat (juce::ParameterID { id, 0 }, id,
                                          juce::NormalisableRange<float> (start, end, interval), defaultValue,
                                          juce::AudioParameterFloatAttributes()
                                              .withLabel (label)
                                              .withStringFromValueFunction ([decimals] (float value, int maximumLength)
                                                                            { return textOfValue (value, decimals, maximumLength); })
                                              .withValueFromStringFunction (valueOfText));
}

juce::AudioParameterBool* makeBool (const char* id, const char* label, bool defaultValue)
{
    return new juce::AudioParameterBool (juce::ParameterID { id, 0 }, id, defaultValue,
                                         juce::AudioParameterBoolAttributes().withLabel (label));
}

// The band parameters' members, in band order.
constexpr std::array<juce::AudioParameterFloat* Tovan470AudioProcessor::*, numEqBands> bandMembers {
    &Tovan470AudioProcessor::eq50, &Tovan470AudioProcessor::eq130, &Tovan470AudioProcessor::eq320,
    &Tovan470AudioProcessor::eq800, &Tovan470AudioProcessor::eq2000, &Tovan470AudioProcessor::eq5000,
    &Tovan470AudioProcessor::eq12500
};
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
    for (size_t i = 0; i < numEqBands; ++i)
        addParameter (this->*bandMembers[i] = makeFloat (eqBandTable[i].id, eqBandTable[i].label, -8.0f, 8.0f, 0.1f, 0.0f));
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
    // No retired engine is looked for while the members go.
    stopTimer (retiredEngineTimer);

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

namespace
{
void clearUnusedOutputChannels (juce::AudioBuffer<float>& buffer, int numInputs, int numOutputs)
{
    for (auto ch = numInputs; ch < numOutputs; ++ch)
        buffer.clear (ch, 0, buffer.getNumSamples());
}

// The saturation stage's fixed voicing: a knee at 0.1, positive peaks held
// at 0.7, and input and output gains that cancel below the knee.
constexpr float saturationThreshold = 0.1f;
constexpr float saturationCeiling = 0.7f;
constexpr float saturationInputDb = -7.0f;
constexpr float saturationOutputDb = 7.0f;
} // namespace

void Tovan470AudioProcessor::prepareToPlay (double sampleRate, int samplesPerBlock)
{
    // Some hosts announce no block size; blocks run in pieces of this one then.
    constexpr int fallbackBlockSize = 512;
    if (samplesPerBlock <= 0)
        samplesPerBlock = fallbackBlockSize;

    {
        // The same stream with the same engine: everything it holds stays.
        const juce::ScopedLock lock (getCallbackLock());
        lastNonRealtime = isNonRealtime();
        if (continuesTheStream (sampleRate) && engine.newestSpec() == engineSpecInForce (samplesPerBlock))
            return;
    }

    installFittingEngine ([samplesPerBlock] { return samplesPerBlock; },
                          [this, sampleRate] (auto built, const EngineSpec& spec)
    {
        preparedBlockSize = spec.blockSize;
        if (continuesTheStream (sampleRate))
            return offerEngine (std::move (built), spec);

        preparedSampleRate = sampleRate;
        auto retired = installEngineNow (std::move (built), spec);
        prepareChain (sampleRate);
        return retired;
    });
}

// A new stream: a first prepare, or one at another rate or channel count.
void Tovan470AudioProcessor::prepareChain (double sampleRate)
{
    const auto& spec = engine.spec();
    const juce::dsp::ProcessSpec hostSpec { sampleRate, (juce::uint32) spec.blockSize, (juce::uint32) spec.numChannels };

    tovan::prepareGain (inputGain, hostSpec, rampSeconds);
    chainSwitch.prepare (sampleRate, rampSeconds, getTotalNumInputChannels(), spec.blockSize);
    chainSwitch.setLatency (engine.latency());
    for (auto* fade : { &changeFade, &newEngineFade })
        fade->prepare (sampleRate, rampSeconds);

    statesApplied = statesLoaded;
    chainHeardAudio = false;
    readParameters();
}

// The parts of the chain that follow the engine's factor. Allocates nothing
// once the chain was prepared for the channel count.
void Tovan470AudioProcessor::fitChainToEngine()
{
    const auto& spec = engine.spec();
    const juce::dsp::ProcessSpec oversampledSpec { (double) (float) (spec.factor * preparedSampleRate),
                                                   (juce::uint32) (spec.blockSize * spec.factor), (juce::uint32) spec.numChannels };
    blend.prepare (oversampledSpec, rampSeconds);
    distortion.prepare (oversampledSpec);
    eqBands.prepare (oversampledSpec);
    chainSwitch.setLatency (engine.latency());
}

bool Tovan470AudioProcessor::continuesTheStream (double sampleRate) const
{
    return chainHeardAudio && sampleRate == preparedSampleRate && engineChannelCount() == engine.spec().numChannels;
}

void Tovan470AudioProcessor::releaseResources()
{
    resetOversampling();
}

void Tovan470AudioProcessor::reset()
{
    OversamplingEngine::Retired retired;
    // May come from the message thread while the host is playing.
    const juce::ScopedLock lock (getCallbackLock());
    if (engine.hasOffer())
    {
        engine.takeOver();
        retired = engine.takeRetired();
        fitChainToEngine();
    }
    engine.reset();
    eqBands.reset();
    chainSwitch.reset();
    changeFade.reset();
    newEngineFade.reset();
    statesApplied = statesLoaded;
    readParameters();
    endGainRamps();
    chainHeardAudio = false;
}

void Tovan470AudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    processSwitched (buffer, pluginEnabled->get());
}

void Tovan470AudioProcessor::processBlockBypassed (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    processSwitched (buffer, false);
}

// The chain runs in pieces no longer than the engine's block, and a piece
// ends where a change's fade-out reaches silence, so the change falls
// exactly into the trough.
void Tovan470AudioProcessor::processSwitched (juce::AudioBuffer<float>& buffer, bool engaged)
{
    juce::ScopedNoDenormals noDenormals;
    clearUnusedOutputChannels (buffer, getTotalNumInputChannels(), getTotalNumOutputChannels());

    followRenderingMode();
    beginWaitingChanges();
    // While a change fades out, the settings it leaves stay in force.
    if (! changeFade.isFadingOut())
        readParameters();
    reportLatency();

    if (preparedBlockSize <= 0 || engine.spec().blockSize <= 0)
        return;

    chainSwitch.setEngaged (engaged);
    const auto numInputs = getTotalNumInputChannels();
    const auto numSamples = buffer.getNumSamples();
    for (int start = 0; start < numSamples;)
    {
        if (changeFade.isAtTrough())
            applyWaitingChanges (true);
        const auto length = juce::jmin (engine.spec().blockSize, numSamples - start, changeFade.samplesUntilSilent());
        juce::AudioBuffer<float> piece (buffer.getArrayOfWritePointers(), buffer.getNumChannels(), start, length);
        chainSwitch.process (piece, numInputs, [this] (juce::AudioBuffer<float>& p) { runChain (p); });
        changeFade.process (piece, numInputs);
        start += length;
    }
    chainHeardAudio = true;
}

bool Tovan470AudioProcessor::changesWaiting() const noexcept
{
    return statesLoaded != statesApplied || engine.hasOffer();
}

// A loaded state or a new engine: heard audio fades out first; with nothing
// heard yet, the change applies at once.
void Tovan470AudioProcessor::beginWaitingChanges()
{
    if (! changesWaiting())
        return;

    if (! chainHeardAudio)
        applyWaitingChanges (false);
    else if (changeFade.isAtTrough())
        applyWaitingChanges (true);
    else
        changeFade.fadeOut();
}

void Tovan470AudioProcessor::applyWaitingChanges (bool atTrough)
{
    statesApplied = statesLoaded;
    if (engine.hasOffer())
    {
        // A render keeps the real-time engine for its way back.
        if (lastNonRealtime)
            engine.takeOverSettingAside();
        else
            engine.takeOver();
        engine.reset();
        fitChainToEngine();
        newEngineFade.silence();
        newEngineFade.fadeIn();
    }

    // In the silence, gains may jump to the new settings.
    if (atTrough)
        endGainRamps();
    readParameters();
    if (atTrough)
    {
        endGainRamps();
        changeFade.fadeIn();
    }
}

void Tovan470AudioProcessor::endGainRamps() noexcept
{
    inputGain.reset();
    blend.reset();
}

// The first block after a switch between real-time and offline rendering
// builds the engine for the new mode, on the audio thread, when the one in
// use no longer fits; it takes over behind the usual fade. Back in real time
// the engine set aside for the render returns, and nothing is allocated.
void Tovan470AudioProcessor::followRenderingMode()
{
    const auto renderingOffline = isNonRealtime();
    if (renderingOffline == lastNonRealtime)
        return;

    lastNonRealtime = renderingOffline;
    if (engineFitsRateInForce() || preparedBlockSize <= 0)
        return;

    const auto spec = engineSpecInForce (preparedBlockSize);
    if (! renderingOffline && chainHeardAudio && engine.offerSetAside (spec))
        return;

    const auto retired = chainHeardAudio ? offerEngine (OversamplingEngine::build (spec), spec)
                                         : installEngineNow (OversamplingEngine::build (spec), spec);
}

void Tovan470AudioProcessor::runChain (juce::AudioBuffer<float>& buffer)
{
    const auto channels = juce::jmin (buffer.getNumChannels(), engine.spec().numChannels);
    newEngineFade.process (buffer, channels);
    auto block = juce::dsp::AudioBlock<float> (buffer).getSubsetChannelBlock (0, (size_t) channels);
    tovan::applyGain (inputGain, block);
    processOversampled (juce::dsp::ProcessContextReplacing<float> (block));
}

void Tovan470AudioProcessor::processOversampled (const juce::dsp::ProcessContextReplacing<float>& context)
{
    oversampledBlock = engine.processSamplesUp (context.getInputBlock());
    const juce::dsp::ProcessContextReplacing<float> oversampled (oversampledBlock);

    // The dry copy is taken after upsampling, so dry and wet share the
    // resampling filters and stay aligned.
    blend.captureDry (oversampledBlock);
    setUpSaturation();
    distortion.process (oversampled);
    eqBands.process (oversampled);
    blend.process (oversampled);

    auto output = context.getOutputBlock();
    engine.processSamplesDown (output);
}

void Tovan470AudioProcessor::setUpSaturation()
{
    distortion.threshold = saturationThreshold;
    distortion.positiveCeiling = saturationCeiling;
    distortion.inputGainDb.setTargetValue (saturationInputDb);
    distortion.inputGainEnabled = true;
    distortion.outputGainDb.setTargetValue (saturationOutputDb);
    distortion.outputGainEnabled = true;
}

//==============================================================================
// Parameter read-out and EQ bands

namespace
{
// A peak filter exists only below half its rate. At factor 1 and a host rate
// under 26864 Hz the top band's centre lies above that, so the band is then
// designed just below half the rate instead. Not closer than 45 %: towards
// half the rate the cookbook bell narrows to nothing and the knob would no
// longer reach the top of the spectrum.
constexpr double highestCentreRatio = 0.45;
} // namespace

std::array<juce::AudioParameterFloat*, Tovan470AudioProcessor::numBands> Tovan470AudioProcessor::bandParameters() const
{
    std::array<juce::AudioParameterFloat*, numBands> bands {};
    for (size_t i = 0; i < numBands; ++i)
        bands[i] = this->*bandMembers[i];
    return bands;
}

void Tovan470AudioProcessor::updateParameters()
{
    // May come from the message thread while the host is playing.
    const juce::ScopedLock lock (getCallbackLock());
    if (! changesWaiting() && ! changeFade.isFadingOut())
        readParameters();
}

void Tovan470AudioProcessor::readParameters()
{
    const auto bands = bandParameters();

    float sum = 0.0f;
    for (auto* band : bands)
        sum += band->get();
    const auto compensation = outGain->convertTo0to1 (-(sum / (float) numBands));
    // The host does not see this parameter and the editor reads it on its
    // timer: it is set without notifying, whose listener lock the audio
    // thread must not take.
    if (outGain->convertFrom0to1 (compensation) != outGain->get())
        static_cast<juce::AudioProcessorParameter*> (outGain)->setValue (compensation);

    const auto inputLinear = juce::Decibels::decibelsToGain (inGain->get());
    const auto outputLinear = juce::Decibels::decibelsToGain (outGain->get());
    const auto wet = mix->convertTo0to1 (mix->get());

    // The engine in use sets the rate; a new one waiting brings its own.
    const auto coefficientRate = (float) (engine.spec().factor * preparedSampleRate);
    if (coefficientRate > 0.0f)
        updateEqFilters (coefficientRate);

    // Off, the output stage keeps its compensation target and the mix its
    // blend: the switch acts through the delayed dry path, and coming back
    // on starts without a level ramp.
    tovan::setTargetWhenSettled (inputGain, inputLinear);
    blend.setTargets (outputLinear, wet);
}

void Tovan470AudioProcessor::updateEqFilters (float sampleRate)
{
    const auto bands = bandParameters();
    const auto rate = (double) sampleRate;

    for (size_t i = 0; i < (size_t) numBands; ++i)
    {
        const auto decibels = bands[i]->get();
        const auto normalised = bands[i]->convertTo0to1 (decibels);
        const auto position = normalised >= 0.5f ? boostRange.convertTo0to1 (normalised)
                                                 : 1.0f - cutRange.convertTo0to1 (normalised);
        const auto q = (double) bandQRanges[i].convertFrom0to1 (position);

        auto frequency = (double) eqBandTable[i].centreFrequency;
        if (frequency >= 0.5 * rate)
            frequency = highestCentreRatio * rate;

        eqBands.setCoefficients (i, juce::dsp::IIR::ArrayCoefficients<double>::makePeakFilter (
                                              rate, frequency, q, juce::Decibels::decibelsToGain ((double) decibels)));
    }
}

void Tovan470AudioProcessor::initBandTable()
{
    for (size_t i = 0; i < numBands; ++i)
    {
        const auto& band = eqBandTable[i];
        bandQRanges[i] = juce::NormalisableRange<float> (band.qStart, band.qEnd, 0.0001f, 1.0f);
        bandQRanges[i].setSkewForCentre (band.qCentre);
    }

    boostRange = juce::NormalisableRange<float> (0.5f, 1.0f, 0.0001f, 1.0f);
    cutRange = juce::NormalisableRange<float> (0.0f, 0.5f, 0.0001f, 1.0f);
}

//==============================================================================
// Oversampling and latency

namespace
{
// The parameter's value cut to an integer; anything unusable counts as 0,
// which the factor lookup treats like any other invalid index.
int rateIndexOf (const juce::AudioParameterFloat& parameter)
{
    const auto value = parameter.get();
    return std::isfinite (value) && value >= 1.0f && value < 7.0f ? (int) value : 0;
}
} // namespace

void Tovan470AudioProcessor::resetOversampling()
{
    installFittingEngine ([this] { return preparedBlockSize; },
                          [this] (auto built, const EngineSpec& spec) { return installEngineNow (std::move (built), spec); });
}

void Tovan470AudioProcessor::suspendAndRefreshProcessor()
{
    {
        const juce::ScopedLock lock (getCallbackLock());
        if (engineFitsRateInForce())
            return;
    }

    installFittingEngine ([this] { return preparedBlockSize; }, [this] (auto built, const EngineSpec& spec)
    {
        // Nothing playing: nothing to fade.
        return chainHeardAudio ? offerEngine (std::move (built), spec) : installEngineNow (std::move (built), spec);
    });
}

Tovan470AudioProcessor::EngineSpec Tovan470AudioProcessor::engineSpecInForce (int blockSize) const
{
    return { oversamplingFactorForIndex (rateIndexInForce()), offlineRateInUse(), juce::jmax (0, blockSize), engineChannelCount() };
}

// Hosts prepare and release on threads of their choosing. The engine is
// built outside the callback lock, so a block waiting for the lock does not
// also wait for the engine's allocations; but it is only handed to `install`
// while it still fits the rate, factor and block size in force under the
// lock, otherwise it is built again. `blockSizeInForce` is read under the
// lock. The engines let go of are freed after the lock.
template <typename BlockSize, typename Install>
void Tovan470AudioProcessor::installFittingEngine (BlockSize&& blockSizeInForce, Install&& install)
{
    OversamplingEngine::Retired retired;
    for (;;)
    {
        const auto wanted = [&]
        {
            const juce::ScopedLock lock (getCallbackLock());
            return engineSpecInForce (blockSizeInForce());
        }();
        auto built = OversamplingEngine::build (wanted);

        const juce::ScopedLock lock (getCallbackLock());
        if (engineSpecInForce (blockSizeInForce()) == wanted)
        {
            retired = install (std::move (built), wanted);
            return;
        }
    }
}

// Also for the blocks that follow releaseResources without a new prepare.
OversamplingEngine::Retired Tovan470AudioProcessor::installEngineNow (std::unique_ptr<OversamplingEngine::Oversampler> built,
                                                                       const EngineSpec& spec)
{
    auto retired = engine.install (std::move (built), spec);
    blend.setDryCapacity (spec.numChannels, spec.blockSize * spec.factor);
    chainSwitch.makeRoomFor (getTotalNumInputChannels(), spec.blockSize);
    fitChainToEngine();
    newEngineFade.reset();
    reportLatency();
    return retired;
}

// Whatever the blocks need at the new engine's size is made ready here, so
// the block that swaps allocates nothing. The host hears of the new latency
// now; the signal moves to it within a fade.
OversamplingEngine::Retired Tovan470AudioProcessor::offerEngine (std::unique_ptr<OversamplingEngine::Oversampler> built,
                                                                  const EngineSpec& spec)
{
    const auto& inUse = engine.spec();
    blend.setDryCapacity (spec.numChannels, juce::jmax (spec.blockSize * spec.factor, inUse.blockSize * inUse.factor));
    chainSwitch.makeRoomFor (getTotalNumInputChannels(), juce::jmax (spec.blockSize, inUse.blockSize));
    auto retired = engine.offer (std::move (built), spec);
    reportLatency();
    startTimer (retiredEngineTimer, retiredEngineCheckMs);
    return retired;
}

// The engine a block replaced is freed here, on the message thread.
void Tovan470AudioProcessor::timerCallback (int timerID)
{
    if (timerID != retiredEngineTimer)
        return;

    OversamplingEngine::Retired retired;
    const juce::ScopedLock lock (getCallbackLock());
    retired = engine.takeRetired();
    if (! engine.hasOffer())
        stopTimer (retiredEngineTimer);
}

void Tovan470AudioProcessor::reportLatency()
{
    const auto latency = engine.newestLatency();
    if (latency != getLatencySamples())
        setLatencySamples (latency);
}

bool Tovan470AudioProcessor::engineMatchesRateInForce() const
{
    // A rendering-mode switch rebuilds the engine on the audio thread.
    const juce::ScopedLock lock (getCallbackLock());
    return engineFitsRateInForce();
}

bool Tovan470AudioProcessor::engineFitsRateInForce() const
{
    const auto& newest = engine.newestSpec();
    return engineSpecInForce (newest.blockSize) == newest;
}

int Tovan470AudioProcessor::oversamplingFactorForIndex (int index) const { return index >= 1 && index <= 6 ? 1 << (index - 1) : 2; }

bool Tovan470AudioProcessor::hostHonoursOfflineRate() const
{
    // These hosts do not refresh latency compensation for offline renders.
    return ! (hostType.isLogic() || hostType.isProTools());
}

bool Tovan470AudioProcessor::offlineRateInUse() const
{
    return isNonRealtime() && hostHonoursOfflineRate();
}

int Tovan470AudioProcessor::rateIndexInForce() const
{
    return rateIndexOf (offlineRateInUse() ? *oversamplingOffline : *oversamplingOnline);
}

int Tovan470AudioProcessor::engineChannelCount() const
{
    const auto channels = juce::jmin (getMainBusNumInputChannels(), getMainBusNumOutputChannels());
    return channels == 1 || channels == 2 ? channels : 2;
}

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
    if (const auto value = GuardedXml::readNumber (xml, name))
        return (float) juce::jlimit (0.0, 1.0, *value);

    return std::nullopt;
}

// What of a state element the plug-in keeps is bounded so that its own
// writing of it (every character it escapes a reference, every '=' counted)
// is always read back: the preset name is cut to the 255 characters of the
// longest file name, which escape to at most 255 references in 2.6 KB; the
// parameters' attributes and up to 64 others are kept when their names and
// values are short plain ASCII that is written as it stands, as every number
// and version text is. With the declaration and the tag that is at most 332
// '=' and 255 references in under 14 KB, well within what the reader takes.
const juce::Identifier presetNameProperty { "presetName" };
constexpr int longestPresetName = 255;
constexpr int mostOtherAttributes = 64;
constexpr int longestPlainText = 64;

bool isPlainText (const juce::String& text, const char* punctuation)
{
    int length = 0;
    for (auto p = text.getCharPointer(); ! p.isEmpty(); ++length)
    {
        const auto c = p.getAndAdvance();
        if (length == longestPlainText || c >= 128
            || ! (juce::CharacterFunctions::isLetterOrDigit ((char) c) || std::strchr (punctuation, (int) c) != nullptr))
            return false;
    }
    return true;
}

bool isPlainAttribute (const juce::String& name, const juce::String& value)
{
    return isPlainText (name, "_-:.") && isPlainText (value, " .,+-_:;");
}

// Call with the state lock held.
juce::ValueTree& activeSlot (Tovan470AudioProcessor& processor)
{
    return processor.isPresetB->get() ? processor.presetB : processor.presetA;
}
} // namespace

juce::String Tovan470AudioProcessor::getPresetName() const
{
    const juce::ScopedLock lock (stateLock);
    return presetName;
}

void Tovan470AudioProcessor::setPresetName (const juce::String& name)
{
    const juce::ScopedLock lock (stateLock);
    presetName = name;
}

juce::XmlElement::TextFormat Tovan470AudioProcessor::fileFormat()
{
    // The framework's layout (no DTD, attributes wrapped past 60 characters,
    // CR LF line ends) with a UTF-8 declaration.
    juce::XmlElement::TextFormat format;
    format.customEncoding = "UTF-8";
    return format;
}

juce::XmlElement Tovan470AudioProcessor::getStateAsXml()
{
    juce::XmlElement xml (stateTag);
    xml.setAttribute ("pluginVersion", JucePlugin_VersionString);
    xml.setAttribute ("presetName", getPresetName());

    for (auto* parameter : getParameters())
        StoredNumbers::setAttribute (xml, parameter->getName (256), (double) parameter->getValue());

    // The tree it replaces is freed after the lock.
    auto tree = juce::ValueTree::fromXml (xml);
    {
        const juce::ScopedLock lock (stateLock);
        std::swap (activeSlot (*this), tree);
    }
    return xml;
}

bool Tovan470AudioProcessor::isStateElement (const juce::XmlElement* xml)
{
    // Not hasTagName: it insists in debug builds that the case matches too.
    return xml != nullptr && xml->getTagName().equalsIgnoreCase (stateTag);
}

juce::ValueTree Tovan470AudioProcessor::keptStateOf (const juce::XmlElement& xml) const
{
    // Through a tree: its properties, unlike an element's attributes, are
    // reached by index without a walk.
    const auto whole = juce::ValueTree::fromXml (xml);
    juce::ValueTree kept (whole.getType());
    int others = 0;

    for (int i = 0; i < whole.getNumProperties(); ++i)
    {
        const auto name = whole.getPropertyName (i);
        const auto value = whole[name].toString();

        if (name == presetNameProperty)
            kept.setProperty (name, value.substring (0, longestPresetName), nullptr);
        else if (isPlainAttribute (name.toString(), value) && (isParameterName (name) || ++others <= mostOtherAttributes))
            kept.setProperty (name, value, nullptr);
    }

    return kept;
}

bool Tovan470AudioProcessor::isParameterName (const juce::Identifier& name) const
{
    for (auto* parameter : getParameters())
        if (name.toString() == parameter->getName (256))
            return true;
    return false;
}

void Tovan470AudioProcessor::loadStateFromXml (const juce::XmlElement* xml)
{
    if (! isStateElement (xml))
        return;

    // Everything is read and checked before the callback lock is taken, so
    // a block waiting for it waits only while the values are applied.
    auto tree = keptStateOf (*xml);
    auto name = tree[presetNameProperty].toString();

    const auto& parameters = getParameters();
    std::vector<std::optional<float>> values;
    values.reserve ((size_t) parameters.size());
    for (auto* parameter : parameters)
        values.push_back (readNormalisedValue (*xml, parameter->getName (256)));

    // Hosts restore on threads of their choosing; a block sees all of the
    // values or none of them, and never a chain being reset.
    const juce::ScopedLock sl (getCallbackLock());

    for (size_t i = 0; i < values.size(); ++i)
        if (values[i].has_value())
            parameters[(int) i]->setValue (*values[i]);

    {
        // What they replace is freed after the lock.
        const juce::ScopedLock lock (stateLock);
        std::swap (presetName, name);
        std::swap (activeSlot (*this), tree);
    }
    // The block moves to the new values behind a fade; the audio heard
    // stays, as only the host's reset clears it.
    ++statesLoaded;
}

void Tovan470AudioProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    copyXmlToBinary (getStateAsXml(), destData);
}

void Tovan470AudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    // Not getXmlFromBinary: it hands the host's text to the parser unchecked.
    const auto xml = GuardedXml::parseHostBlock (data, sizeInBytes);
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

#include "FactoryPresets.h"
#include "StagedFile.h"

namespace
{
const char* const diskPermissionsFailure = "Disk permissions failure - will not be able to save preferences or presets.";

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
        diskErrorMessages << diskPermissionsFailure << "\r";
        return;
    }

    if (! ensureFolder (pluginFolder))
    {
        diskErrorMessages << "Failed to access or create plugin specific subfolder." << "\r";
        return;
    }

    // Only the top level counts: presets kept in subfolders do not stop the
    // install, nor do those the user saved after an install cut short. A
    // disk that fails part-way is reported; the preferences may still fit.
    if (factoryPresetsNeeded (pluginFolder) && ! installFactoryPresets (pluginFolder))
        diskErrorMessages << diskPermissionsFailure << "\r";

    prefsFolder = pluginFolder.getParentDirectory().getChildFile ("Preferences");

    if (! ensureFolder (prefsFolder))
    {
        diskErrorMessages << "Failed to access or create plugin preferences path." << "\r";
        return;
    }

    prefsFile = prefsFolder.getChildFile ("tovan470_prefs.xml");

    if (prefsFile.exists())
        loadPrefs();
    else if (const auto saved = savePrefs(); saved.failed())
        diskErrorMessages << saved.getErrorMessage() << "\r";
}

//==============================================================================
// Preferences file

juce::Result Tovan470AudioProcessor::savePrefs()
{
    juce::XmlElement xml ("Tovan470Prefs");
    xml.setAttribute ("pluginVersion", JucePlugin_VersionString);
    StoredNumbers::setAttribute (xml, "oversamplingOnline", (double) oversamplingOnline->convertTo0to1 (oversamplingOnline->get()));
    StoredNumbers::setAttribute (xml, "oversamplingOffline", (double) oversamplingOffline->convertTo0to1 (oversamplingOffline->get()));
    xml.setAttribute ("showTooltips", showTooltips->get() ? 1 : 0);
    xml.setAttribute ("isThemeGray", isThemeGray->get() ? 1 : 0);

    // A write that fails keeps the file that was there.
    if (prefsFile.hasWriteAccess() && writeXmlReplacing (xml, fileFormat(), prefsFile))
        return juce::Result::ok();

    return juce::Result::fail ("Failed to write the plugin preferences file.");
}

void Tovan470AudioProcessor::loadPrefs()
{
    // Like a preset file: a pipe or device in its place gives the defaults
    // rather than blocking or reading without end.
    const auto xml = GuardedXml::parseFile (prefsFile);

    if (xml == nullptr || ! xml->getTagName().equalsIgnoreCase ("Tovan470Prefs"))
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
