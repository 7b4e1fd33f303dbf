#pragma once

#include <JuceHeader.h>
#include "DryWetBlend.h"
#include "EqBandTable.h"
#include "LatencyDelay.h"
#include "OrvDistortion.h"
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

    // Signal-chain settings, recomputed once per block.
    void updateParameters();
    void resetOversampling();
    void suspendAndRefreshProcessor();
    // False once the rate index or quality in force differs from the engine's.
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

    void savePrefs();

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
    using Engine = juce::dsp::Oversampling<float>;
    // What an engine is built for.
    struct EngineSpec
    {
        int factor = 0;
        bool maxQuality = false;
        int blockSize = 0;

        bool operator== (const EngineSpec& other) const noexcept
        {
            return factor == other.factor && maxQuality == other.maxQuality && blockSize == other.blockSize;
        }
    };
    EngineSpec engineSpecInForce (int blockSize) const;
    std::unique_ptr<Engine> makeEngine (const EngineSpec& spec) const;
    template <typename BlockSize, typename Install>
    void installFittingEngine (BlockSize&& blockSizeInForce, Install&& install);
    void swapEngine (std::unique_ptr<Engine>& engine, const EngineSpec& spec);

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
    void processPiece (juce::AudioBuffer<float>& piece);
    void fadeToChain (juce::AudioBuffer<float>& chainOutput, const juce::AudioBuffer<float>& delayedInput);
    bool chainSettledOff() const noexcept;
    void primeChain();
    void runChain (juce::AudioBuffer<float>& buffer);
    void setUpSaturation();
    void clearChainHistory();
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
    std::unique_ptr<juce::dsp::Oversampling<float>> oversampler;
    juce::dsp::AudioBlock<float> oversampledBlock;

    // Rate and largest block the host announced in prepareToPlay; the engine
    // is built for that block length and longer blocks run in pieces.
    double preparedSampleRate = 0.0;
    int preparedBlockSize = 0;
    // What the engine in use was built for.
    EngineSpec engineSpec;

    LatencyDelay bypassDelay;
    // The share of the output that comes from the chain rather than from the
    // delayed input: 1 while the switch is on and the host does not bypass,
    // 0 otherwise, moving over the gain ramp time at each change.
    juce::SmoothedValue<float> chainShare { 1.0f };
    bool switchSettlesAtNextBlock = true;
    // False once the chain has stood still while switched off: its history is
    // then stale and is rebuilt from the delay's before it runs again.
    bool chainRunning = true;
    // The delayed input during a fade, one announced block long.
    juce::AudioBuffer<float> fadeBuffer;

    juce::CriticalSection stateLock;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Tovan470AudioProcessor)
};
