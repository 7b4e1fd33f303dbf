#pragma once

// Test signals, block-by-block processing and comparisons for any
// juce::AudioProcessor, and the framework's oversampler as a reference. Free of
// the plug-in's own code, so the unit tests, the host tests (which build their
// own framework) and the benchmark can all use it.
#include <JuceHeader.h>
#include <cmath>
#include <limits>
#include <memory>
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

// Largest absolute difference between two signals over [start, end). A NaN on
// either side is returned as NaN, so that no comparison with it passes.
inline float maxDifference (const juce::AudioBuffer<float>& a, const juce::AudioBuffer<float>& b, int start, int end)
{
    float worst = 0.0f;
    for (int ch = 0; ch < juce::jmin (a.getNumChannels(), b.getNumChannels()); ++ch)
        for (int i = start; i < end; ++i)
        {
            const auto x = a.getSample (ch, i), y = b.getSample (ch, i);
            if (std::isnan (x) || std::isnan (y))
                return std::numeric_limits<float>::quiet_NaN();
            worst = juce::jmax (worst, x == y ? 0.0f : std::abs (x - y));
        }
    return worst;
}

// The signal `latency` samples later: silence until it arrives, same length.
inline juce::AudioBuffer<float> delayedBy (const juce::AudioBuffer<float>& input, int latency)
{
    juce::AudioBuffer<float> output (input.getNumChannels(), input.getNumSamples());
    output.clear();
    const auto length = input.getNumSamples() - latency;
    if (length > 0)
        for (int ch = 0; ch < input.getNumChannels(); ++ch)
            output.copyFrom (ch, latency, input, ch, 0, length);
    return output;
}

// Like run, calling `beforeBlock` with the block's index ahead of each block.
template <typename BeforeBlock>
juce::AudioBuffer<float> runCalling (juce::AudioProcessor& processor, const juce::AudioBuffer<float>& input, int blockSize,
                                     BeforeBlock&& beforeBlock)
{
    juce::AudioBuffer<float> output (input.getNumChannels(), input.getNumSamples());
    juce::MidiBuffer midi;
    for (int start = 0, index = 0; start < input.getNumSamples(); start += blockSize, ++index)
    {
        beforeBlock (index);
        const auto length = juce::jmin (blockSize, input.getNumSamples() - start);
        juce::AudioBuffer<float> block (input.getNumChannels(), length);
        for (int ch = 0; ch < input.getNumChannels(); ++ch)
            block.copyFrom (ch, 0, input, ch, start, length);
        processor.processBlock (block, midi);
        for (int ch = 0; ch < input.getNumChannels(); ++ch)
            output.copyFrom (ch, start, block, ch, 0, length);
    }
    return output;
}

// The largest change from one sample to the next within [start, end).
inline float largestStep (const juce::AudioBuffer<float>& signal, int start, int end)
{
    float largest = 0.0f;
    for (int ch = 0; ch < signal.getNumChannels(); ++ch)
        for (int i = juce::jmax (1, start + 1); i < end; ++i)
            largest = juce::jmax (largest, std::abs (signal.getSample (ch, i) - signal.getSample (ch, i - 1)));
    return largest;
}

// The longest stretch within [start, end), in samples, over which every
// channel stays below `level`, judged in pieces of `piece` samples (at least
// a period of the signal, so a zero crossing does not count as a dip).
inline int longestDip (const juce::AudioBuffer<float>& signal, int start, int end, float level, int piece)
{
    int longest = 0, current = 0;
    for (int i = start; i + piece <= end; i += piece)
    {
        float peak = 0.0f;
        for (int ch = 0; ch < signal.getNumChannels(); ++ch)
            peak = juce::jmax (peak, signal.getMagnitude (ch, i, piece));
        current = peak < level ? current + piece : 0;
        longest = juce::jmax (longest, current);
    }
    return longest;
}

// How whole a signal stays while the plug-in changes under it, from `from` on,
// against the steady outputs of the settings it moves between: its largest
// step as a multiple of theirs, and its longest dip below a tenth of their
// lowest level, in samples.
struct Wholeness
{
    float stepRatio = 0.0f;
    int longestDip = 0;
};

inline Wholeness wholenessAgainst (const juce::AudioBuffer<float>& output,
                                   std::initializer_list<const juce::AudioBuffer<float>*> steadyOutputs, int from,
                                   int dipPiece)
{
    const auto end = output.getNumSamples();
    float ownStep = 0.0f, level = std::numeric_limits<float>::max();
    for (const auto* steady : steadyOutputs)
    {
        ownStep = juce::jmax (ownStep, largestStep (*steady, from, end));
        for (int ch = 0; ch < steady->getNumChannels(); ++ch)
            level = juce::jmin (level, steady->getMagnitude (ch, from, end - from));
    }
    return { largestStep (output, from, end) / ownStep, longestDip (output, from, end, 0.1f * level, dipPiece) };
}

//==============================================================================
// The framework's stereo oversampler for a rate index (1 = none, 2 = 2x, ...
// 6 = 32x) with the filters the plug-in chooses, ready for blocks of
// `blockSize`.
inline std::unique_ptr<juce::dsp::Oversampling<float>> referenceOversampler (int rateIndex, int blockSize, bool maxQuality)
{
    using Oversampling = juce::dsp::Oversampling<float>;
    auto oversampler = std::make_unique<Oversampling> (2, (size_t) (rateIndex - 1), Oversampling::filterHalfBandFIREquiripple,
                                                       maxQuality, false);
    oversampler->initProcessing ((size_t) blockSize);
    return oversampler;
}

// Its latency in whole samples, as a processor reports it.
inline int referenceLatency (int rateIndex, bool maxQuality)
{
    return juce::roundToInt (referenceOversampler (rateIndex, 512, maxQuality)->getLatencyInSamples());
}

// The rate inside the oversampler, rounded to a float as the plug-in keeps it.
inline double oversampledRate (int rateIndex, double hostRate)
{
    return (double) (float) ((1 << (rateIndex - 1)) * hostRate);
}

// Passes the signal up and down through the oversampler in blocks of
// `blockSize`, calling `atHighRate` on each upsampled block in between.
template <typename AtHighRate>
void oversampleInBlocks (juce::dsp::Oversampling<float>& oversampler, juce::AudioBuffer<float>& signal, int blockSize,
                         AtHighRate&& atHighRate)
{
    for (int start = 0; start < signal.getNumSamples(); start += blockSize)
    {
        const auto length = juce::jmin (blockSize, signal.getNumSamples() - start);
        auto block = juce::dsp::AudioBlock<float> (signal).getSubBlock ((size_t) start, (size_t) length);
        auto up = oversampler.processSamplesUp (block);
        atHighRate (up);
        oversampler.processSamplesDown (block);
    }
}
} // namespace tovan_test
