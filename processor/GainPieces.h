#pragma once

#include <JuceHeader.h>

namespace tovan
{
// The framework's gain stage puts one float per frame of its block on the
// stack; in pieces of this many frames that stays at 1 KiB whatever the
// factor and the host block.
inline constexpr size_t gainPieceFrames = 256;

inline void applyGain (juce::dsp::Gain<float>& gain, const juce::dsp::AudioBlock<float>& block)
{
    if (! gain.isSmoothing())
    {
        if (gain.getGainLinear() != 1.0f)
            block.multiplyBy (gain.getGainLinear());
        return;
    }

    const auto numSamples = block.getNumSamples();
    for (size_t start = 0; start < numSamples; start += gainPieceFrames)
    {
        auto piece = block.getSubBlock (start, juce::jmin (gainPieceFrames, numSamples - start));
        gain.process (juce::dsp::ProcessContextReplacing<float> (piece));
    }
}

// A gain stage takes a new target only between ramps.
inline void setTargetWhenSettled (juce::dsp::Gain<float>& gain, float target)
{
    if (! gain.isSmoothing() && gain.getGainLinear() != target)
        gain.setGainLinear (target);
}

inline void prepareGain (juce::dsp::Gain<float>& gain, const juce::dsp::ProcessSpec& spec, double rampSeconds)
{
    gain.prepare (spec);
    gain.setRampDurationSeconds (rampSeconds);
}
} // namespace tovan
