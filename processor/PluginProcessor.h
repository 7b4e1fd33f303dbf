#pragma once

#include <JuceHeader.h>
#include "EqBandTable.h"
#include "OrvDistortion.h"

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
    std::unique_ptr<Engine> makeEngine (int factor, bool maxQuality, int samplesPerBlock) const;
    void swapEngine (std::unique_ptr<Engine>& engine, int factor, bool maxQuality);

    void processOversampled (const juce::dsp::ProcessContextReplacing<float>& context);
    void updateEqFilters (float sampleRate);
    void initBandTable();
    void initComparisonSlots();
    void initPluginFolders();
    void loadPrefs();

    //==========================================================================
    // Signal chain
    static constexpr size_t numBands = numEqBands;

    // The seven peak bands as one cascade, run sample by sample through all
    // bands. Coefficients and filter state are double precision: at high
    // oversampling factors the low bands sit at a tiny fraction of the rate,
    // where single precision visibly bends their response.
    class PeakBandCascade
    {
    public:
        void prepare (int numChannels);
        void reset() noexcept;
        // Takes raw {b0, b1, b2, a0, a1, a2} and normalises them.
        void setCoefficients (int band, const std::array<double, 6>& raw) noexcept;
        void process (const juce::dsp::AudioBlock<float>& block) noexcept;

    private:
        struct Coefficients { double b0 = 1.0, b1 = 0.0, b2 = 0.0, a1 = 0.0, a2 = 0.0; };
        // Per band the two transposed direct form II states.
        using ChannelState = std::array<double, 2 * numBands>;

        void processSingle (float* samples, size_t numSamples, ChannelState& channel) const noexcept;
        TOVAN_VECTOR_CLONES void processPair (float* left, float* right, size_t numSamples, ChannelState& leftState, ChannelState& rightState) const noexcept;

        std::array<Coefficients, numBands> coefficients {};
        std::vector<ChannelState> state;
    };

    // Delays the host signal by the reported latency while the chain is
    // switched off or the host bypasses the plug-in, and meanwhile remembers
    // the latest input so a switch-off continues the signal seamlessly.
    class LatencyDelay
    {
    public:
        void prepare (int numChannels, int delaySamples);
        void remember (const juce::AudioBuffer<float>& buffer, int numChannels) noexcept;
        void process (juce::AudioBuffer<float>& buffer, int numChannels) noexcept;

    private:
        void append (float* past, const float* in, int n) const noexcept;
        static int longestEngineLatency();

        int delay = 0;
        juce::AudioBuffer<float> history, scratch;
    };

    void readParameters();
    void runChain (juce::dsp::AudioBlock<float> block);
    void blendWithDry (const juce::dsp::AudioBlock<float>& wet, const juce::dsp::AudioBlock<float>& dry);
    void runDelayedDryPath (juce::AudioBuffer<float>& buffer);
    void clearChainHistory();
    bool offlineRateInUse() const;
    int rateIndexInForce() const;
    int engineChannelCount() const;
    void reportLatency();
    bool needsDryBlend() const;

    juce::dsp::Gain<float> inputGain, outputGain, wetGain, dryGain;
    double rampSeconds = 0.01;

    PeakBandCascade eqBands;
    std::array<float, numBands> bandFrequencies {};
    std::array<juce::NormalisableRange<float>, numBands> bandQRanges;
    juce::NormalisableRange<float> boostRange, cutRange;

    juce::dsp::OrvDistortion<float> distortion;
    std::unique_ptr<juce::dsp::Oversampling<float>> oversampler;
    juce::dsp::AudioBlock<float> oversampledBlock;

    // Rate and largest block the host announced in prepareToPlay; the engine
    // is built for that block length and longer blocks run in pieces.
    double preparedSampleRate = 0.0;
    int preparedBlockSize = 0;
    int engineFactor = 0;
    bool engineMaxQuality = false;

    juce::AudioBuffer<float> dryBuffer;
    LatencyDelay bypassDelay;
    // False after a block that did not run the chain (switch off, host
    // bypass), so the next running block starts from clean filter history.
    bool chainWasRunning = true;

    juce::CriticalSection stateLock;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Tovan470AudioProcessor)
};
