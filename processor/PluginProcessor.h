#pragma once

#include <JuceHeader.h>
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
    int oversamplingFactorForIndex (int index) const;
    bool hostHonoursOfflineRate() const;

    // State element shared by the host state, preset files and the A/B slots.
    juce::XmlElement getStateAsXml();
    void loadStateFromXml (const juce::XmlElement* xml);

    void savePrefs();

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
    void processOversampled (const juce::dsp::ProcessContextReplacing<float>& context);
    void updateEqFilters (float sampleRate);
    void initBandTable();
    void initComparisonSlots();
    void initPluginFolders();
    void loadPrefs();

    juce::dsp::Gain<float> inputGain, outputGain, wetGain, dryGain;
    double rampSeconds = 0.01;

    static constexpr int numBands = 7;
    using Band = juce::dsp::ProcessorDuplicator<juce::dsp::IIR::Filter<float>, juce::dsp::IIR::Coefficients<float>>;
    std::array<Band, numBands> eqBands;
    std::array<float, numBands> bandFrequencies {};
    std::array<juce::NormalisableRange<float>, numBands> bandQRanges;
    juce::NormalisableRange<float> boostRange, cutRange;

    juce::dsp::OrvDistortion<float> distortion;
    std::unique_ptr<juce::dsp::Oversampling<float>> oversampler;
    juce::dsp::AudioBlock<float> oversampledBlock;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Tovan470AudioProcessor)
};
