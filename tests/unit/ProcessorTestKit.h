#pragma once

// Drives a real processor the way the framework's adapters do and measures
// what comes out.
#include "PluginProcessor.h"
#include <cmath>
#include <vector>

namespace tovan_test
{
inline void setPlain (juce::RangedAudioParameter& parameter, float value)
{
    parameter.setValueNotifyingHost (parameter.convertTo0to1 (value));
}

inline std::array<juce::AudioParameterFloat*, 7> bandsOf (Tovan470AudioProcessor& processor)
{
    return { processor.eq50, processor.eq130, processor.eq320, processor.eq800,
             processor.eq2000, processor.eq5000, processor.eq12500 };
}

inline void setBands (Tovan470AudioProcessor& processor, const std::array<float, 7>& decibels)
{
    const auto bands = bandsOf (processor);
    for (size_t i = 0; i < bands.size(); ++i)
        setPlain (*bands[i], decibels[i]);
}

// The adapters tell the base class the rate and block size, then prepare.
inline void prepare (Tovan470AudioProcessor& processor, double sampleRate, int blockSize)
{
    processor.setRateAndBufferSizeDetails (sampleRate, blockSize);
    processor.prepareToPlay (sampleRate, blockSize);
}

enum class Route { processBlock, hostBypass };

// Runs the whole signal through the processor in blocks of `blockSize`.
inline juce::AudioBuffer<float> run (Tovan470AudioProcessor& processor, const juce::AudioBuffer<float>& input,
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

// Amplitude of the sinusoid of a known frequency in samples [start, start + count),
// by a least-squares fit of a sine and a cosine (exact for a pure sinusoid).
inline double fittedAmplitude (const float* samples, int start, int count, double frequency, double sampleRate)
{
    double ss = 0, cc = 0, sc = 0, xs = 0, xc = 0;
    for (int i = start; i < start + count; ++i)
    {
        const auto phase = juce::MathConstants<double>::twoPi * frequency * i / sampleRate;
        const auto s = std::sin (phase), c = std::cos (phase), x = (double) samples[i];
        ss += s * s; cc += c * c; sc += s * c; xs += x * s; xc += x * c;
    }
    const auto det = ss * cc - sc * sc;
    const auto a = (xs * cc - xc * sc) / det;
    const auto b = (xc * ss - xs * sc) / det;
    return std::sqrt (a * a + b * b);
}

inline double toDecibels (double gain) { return 20.0 * std::log10 (gain); }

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
