#pragma once

#include <JuceHeader.h>
#include "ChainSwitch.h"
#include "DryWetBlend.h"
#include "EqBandTable.h"
#include "LevelFade.h"
#include "OrvDistortion.h"
#include "OversamplingEngine.h"
#include "PeakBandCascade.h"

class Tovan470AudioProcessor : public juce::AudioProcessor,
                               public juce::MultiTimer
{
public:
    Tovan470AudioProcessor();
    ~Tovan470AudioProcessor() override;

    const juce::String getName() const override;

    void prepareToPlay (double sampleRate, int samplesPerBlock) override;
    void releaseResources() override;
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;
    using juce::AudioProcessor::processBlock;
    void processBlockBypassed (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;
    using juce::AudioProcessor::processBlockBypassed;

    double getTailLengthSeconds() const override;
    bool acceptsMidi() const override;
    bool producesMidi() const override;
    bool isMidiEffect() const override;
    void reset() override;

    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override;

    int getNumPrograms() override;
    int getCurrentProgram() override;
    void setCurrentProgram (int index) override;
    const juce::String getProgramName (int index) override;
    void changeProgramName (int index, const juce::String& newName) override;

    void getStateInformation (juce::MemoryBlock& destData) override;
    void setStateInformation (const void* data, int sizeInBytes) override;

    bool isBusesLayoutSupported (const BusesLayout& layouts) const override;

    void timerCallback (int timerID) override;

    // Signal-chain settings, recomputed once per block. While a loaded state
    // or a new engine waits for its fade, the block applies them instead.
    void updateParameters();
    void resetOversampling();
    // After a new rate index: an engine for it is built here and takes over
    // behind a short fade, while blocks go on; processing is not suspended,
    // as a host fills the blocks it skips meanwhile with silence.
    void suspendAndRefreshProcessor();
    // False once the rate index or quality in force differs from the newest engine's.
    bool engineMatchesRateInForce() const;
    int oversamplingFactorForIndex (int index) const;
    bool hostHonoursOfflineRate() const;

    // State element shared by the host state, preset files and the A/B slots.
    juce::XmlElement getStateAsXml();
    void loadStateFromXml (const juce::XmlElement* xml);
    // What the plug-in keeps of a state element, as the active slot's tree and
    // in presetName: no more than its own writing of it is always read back from.
    juce::ValueTree keptStateOf (const juce::XmlElement& xml) const;
    // True for a state element; the tag is compared without regard to case.
    static bool isStateElement (const juce::XmlElement* xml);
    // How preset and preferences files are written.
    static juce::XmlElement::TextFormat fileFormat();

    // Fails, with the text to show the user, when the file was not written.
    juce::Result savePrefs();

    // eq50 ... eq12500, in the order of eqBandTable.
    std::array<juce::AudioParameterFloat*, numEqBands> bandParameters() const;

    // presetName and the two slots are shared between the host's state calls,
    // which come on threads of the host's choosing, and the editor. Read or
    // edit them only under this lock; the audio thread never takes it. Never
    // take the callback lock while holding this one.
    const juce::CriticalSection& getStateLock() const noexcept { return stateLock; }
    juce::String getPresetName() const;
    void setPresetName (const juce::String& name);

    //==========================================================================
    juce::AudioParameterFloat* inGain = nullptr;
    juce::AudioParameterFloat* outGain = nullptr;
    juce::AudioParameterFloat* mix = nullptr;
    juce::AudioParameterFloat* eq50 = nullptr;
    juce::AudioParameterFloat* eq130 = nullptr;
    juce::AudioParameterFloat* eq320 = nullptr;
    juce::AudioParameterFloat* eq800 = nullptr;
    juce::AudioParameterFloat* eq2000 = nullptr;
    juce::AudioParameterFloat* eq5000 = nullptr;
    juce::AudioParameterFloat* eq12500 = nullptr;
    juce::AudioParameterFloat* oversamplingOnline = nullptr;
    juce::AudioParameterFloat* oversamplingOffline = nullptr;

    juce::AudioParameterBool* pluginEnabled = nullptr;
    juce::AudioParameterBool* showTooltips = nullptr;
    juce::AudioParameterBool* isThemeGray = nullptr;
    juce::AudioParameterBool* masterPresetModified = nullptr;
    juce::AudioParameterBool* isPresetB = nullptr;

    juce::String presetName;
    juce::File pluginFolder, prefsFolder, prefsFile;
    juce::ValueTree presetA, presetB;
    juce::String diskErrorMessages;

    bool lastNonRealtime = false;
    // Public and writable so tests can pose as a particular host.
    juce::PluginHostType hostType;

private:
    using EngineSpec = OversamplingEngine::Spec;
    EngineSpec engineSpecInForce (int blockSize) const;
    template <typename BlockSize, typename Install>
    void installFittingEngine (BlockSize&& blockSizeInForce, Install&& install);
    // Under the callback lock; both give the engines let go of, to free after it.
    OversamplingEngine::Retired installEngineNow (std::unique_ptr<OversamplingEngine::Oversampler> built, const EngineSpec& spec);
    OversamplingEngine::Retired offerEngine (std::unique_ptr<OversamplingEngine::Oversampler> built, const EngineSpec& spec);
    void prepareChain (double sampleRate);
    void fitChainToEngine();
    bool continuesTheStream (double sampleRate) const;

    void processOversampled (const juce::dsp::ProcessContextReplacing<float>& context);
    void updateEqFilters (float sampleRate);
    void initBandTable();
    void initComparisonSlots();
    void initPluginFolders();
    void loadPrefs();
    bool isParameterName (const juce::Identifier& name) const;

    //==========================================================================
    // Signal chain
    static constexpr size_t numBands = numEqBands;

    void readParameters();
    void followRenderingMode();
    void processSwitched (juce::AudioBuffer<float>& buffer, bool engaged);
    void runChain (juce::AudioBuffer<float>& buffer);
    bool changesWaiting() const noexcept;
    void beginWaitingChanges();
    void applyWaitingChanges (bool atTrough);
    void endGainRamps() noexcept;
    void setUpSaturation();
    bool offlineRateInUse() const;
    int rateIndexInForce() const;
    int engineChannelCount() const;
    // engineMatchesRateInForce without the lock, for callers that hold it.
    bool engineFitsRateInForce() const;
    void reportLatency();

    juce::dsp::Gain<float> inputGain;
    // The output gain, wetGain and dryGain act at the oversampled rate at the
    // end of the section: blend.outputGain, blend.wetGain, blend.dryGain.
    DryWetBlend blend;
    double rampSeconds = 0.01;

    PeakBandCascade eqBands;
    std::array<juce::NormalisableRange<float>, numBands> bandQRanges;
    juce::NormalisableRange<float> boostRange, cutRange;

    juce::dsp::OrvDistortion<float> distortion;
    OversamplingEngine engine;
    juce::dsp::AudioBlock<float> oversampledBlock;

    // Rate and largest block the host announced in prepareToPlay; the engine
    // is built for that block length and longer blocks run in pieces.
    double preparedSampleRate = 0.0;
    int preparedBlockSize = 0;

    ChainSwitch chainSwitch;
    // Around a loaded state or a new engine: the output fades out with the
    // old settings, they change at the trough, and it fades back in.
    LevelFade changeFade;
    // A new engine holds nothing: the input it is fed fades in.
    LevelFade newEngineFade;
    // States loaded, and those the chain follows; both under the callback lock.
    juce::uint32 statesLoaded = 0, statesApplied = 0;
    // False until a block runs after a prepare or reset: changes then need no fade.
    bool chainHeardAudio = false;

    juce::CriticalSection stateLock;

    // Frees the engine a block replaced.
    static constexpr int retiredEngineTimer = 1, retiredEngineCheckMs = 100;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Tovan470AudioProcessor)
};
