#pragma once

// Test signals, block-by-block processing and comparisons for any
// juce::AudioProcessor. Free of
// the plug-in's own code, so the unit tests, the host tests (which build their
// own framework) and the benchmark can all use it.
#include <JuceHeader.h>
#include <cmath>
#include <vector>

namespace tovan_test
{
// One sine per channel.
inline juce::AudioBuffer<float> sines (const std::vector<double>& frequencies, double sampleRate, int numSamples, float amplitude)
{
    juce::AudioBuffer<float> buffer ((int) frequencies.size(), numSamples);
    for (int ch = 0; ch < buffer.getNumChannels(); ++ch)
        for (int i = 0; i < numSamples; ++i)
            buffer.setSample (ch, i, amplitude * (float) std::sin (juce::MathConstants<double>::twoPi * frequencies[(size_t) ch] * i / sampleRate));
    return buffer;
}

inline juce::AudioBuffer<float> noise (int numChannels, int numSamples, float amplitude, juce::int64 seed = 470)
{
    juce::AudioBuffer<float> buffer (numChannels, numSamples);
    juce::Random random (seed);
    for (int ch = 0; ch < numChannels; ++ch)
        for (int i = 0; i < numSamples; ++i)
            buffer.setSample (ch, i, amplitude * (random.nextFloat() * 2.0f - 1.0f));
    return buffer;
}

enum class Route { processBlock, hostBypass };

// Runs the whole signal through the processor in blocks of `blockSize`.
inline juce::AudioBuffer<float> run (juce::AudioProcessor& processor, const juce::AudioBuffer<float>& input,
                                     int blockSize, Route route = Route::processBlock)
{
    juce::AudioBuffer<float> output (input.getNumChannels(), input.getNumSamples());
    juce::MidiBuffer midi;
    for (int start = 0; start < input.getNumSamples(); start += blockSize)
    {
        const auto length = juce::jmin (blockSize, input.getNumSamples() - start);
        juce::AudioBuffer<float> block (input.getNumChannels(), length);
        for (int ch = 0; ch < input.getNumChannels(); ++ch)
            block.copyFrom (ch, 0, input, ch, start, length);

        if (route == Route::hostBypass)
            processor.processBlockBypassed (block, midi);
        else
            processor.processBlock (block, midi);

        for (int ch = 0; ch < input.getNumChannels(); ++ch)
            output.copyFrom (ch, start, block, ch, 0, length);
    }
    return output;
}

// Largest absolute difference between two signals over [start, end).
inline float maxDifference (const juce::AudioBuffer<float>& a, const juce::AudioBuffer<float>& b, int start, int end)
{
    float worst = 0.0f;
    for (int ch = 0; ch < juce::jmin (a.getNumChannels(), b.getNumChannels()); ++ch)
        for (int i = start; i < end; ++i)
            worst = juce::jmax (worst, std::abs (a.getSample (ch, i) - b.getSample (ch, i)));
    return worst;
}
} // namespace tovan_test
