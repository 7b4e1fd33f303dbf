#pragma once

#include <JuceHeader.h>

// The end of the oversampled section: the output compensation on the
// processed signal, then the mix of processed (wet) and input (dry) signal.
// The compensation evens out the bands' level, so it belongs to the wet
// signal alone: at mix 0 the input passes at its own level.
class DryWetBlend
{
public:
    // The gains, at the oversampled rate.
    void prepare (const juce::dsp::ProcessSpec& spec, double rampSeconds);
    // The dry copy's size follows every engine, also one built without a
    // new prepare; a longer block passes without a blend.
    void setDryCapacity (int numChannels, int numSamples);
    // New targets are taken only between ramps.
    void setTargets (float outputLinear, float wetLevel);
    // Ends every ramp at its target.
    void reset() noexcept;

    // Before the wet path changes the block: keeps a copy of it when the
    // blend needs one.
    void captureDry (const juce::dsp::AudioBlock<float>& block);
    // After the wet path: the block leaves as the blend of both.
    void process (const juce::dsp::ProcessContextReplacing<float>& context);

    juce::dsp::Gain<float> outputGain, wetGain, dryGain;

private:
    bool needsDry() const;
    void blend (const juce::dsp::AudioBlock<float>& wet);

    juce::AudioBuffer<float> dryBuffer;
    juce::dsp::AudioBlock<float> dry;
};
