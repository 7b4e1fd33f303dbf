// The mix blends a dry copy taken after upsampling with the processed signal,
// so both pass the same resampling filters.
#include "ProcessorTestKit.h"
#include <gtest/gtest.h>

using namespace tovan_test;

namespace
{
constexpr double rate = 48000.0;
constexpr int blockSize = 512;
constexpr int settled = 14400; // 0.3 s: ramps and start-up transients are long gone
const std::array<float, 7> bandGains { 5, -3, 8, -6, 2, 4, -7 };

juce::AudioBuffer<float> processAtMix (float mixPercent, int rateIndex, const juce::AudioBuffer<float>& input)
{
    Tovan470AudioProcessor processor;
    setPlain (*processor.oversamplingOnline, (float) rateIndex);
    setPlain (*processor.mix, mixPercent);
    setBands (processor, bandGains);
    prepare (processor, rate, blockSize);
    return run (processor, input, blockSize);
}

// The chain rebuilt from framework parts: upsample, saturate, seven peak
// bands in double precision, compensate, downsample. The dry path takes only
// the resampling.
juce::AudioBuffer<float> referenceChain (int rateIndex, const juce::AudioBuffer<float>& input, bool wet)
{
    const auto engine = referenceOversampler (rateIndex, blockSize, false);
    const auto highRate = oversampledRate (rateIndex, rate);

    juce::dsp::OrvDistortion<float> saturation;
    saturation.threshold = 0.1f;
    saturation.positiveCeiling = 0.7f;
    saturation.inputGainEnabled = saturation.outputGainEnabled = true;
    saturation.inputGainDb.setCurrentAndTargetValue (-7.0f);
    saturation.outputGainDb.setCurrentAndTargetValue (7.0f);

    std::vector<std::array<juce::dsp::IIR::Filter<double>, 7>> bands (2);
    for (auto& channel : bands)
        for (size_t b = 0; b < 7; ++b)
            channel[b].coefficients = juce::dsp::IIR::Coefficients<double>::makePeakFilter (
                highRate, (double) bandShapes[b].frequency, qFor (bandShapes[b], bandGains[b]), peakGainFactor (bandGains[b]));

    const auto compensation = (float) compensationGain (bandGains);
    auto output = input;
    oversampleInBlocks (*engine, output, blockSize, [&] (juce::dsp::AudioBlock<float>& up) {
        if (! wet)
            return;
        saturation.process (juce::dsp::ProcessContextReplacing<float> (up));
        for (size_t ch = 0; ch < up.getNumChannels(); ++ch)
            for (size_t i = 0; i < up.getNumSamples(); ++i)
            {
                double x = up.getSample ((int) ch, (int) i);
                for (auto& band : bands[ch])
                    x = band.processSample (x);
                up.setSample ((int) ch, (int) i, (float) x * compensation);
            }
    });
    return output;
}
} // namespace

TEST (Mix, FullMixIsTheChainAndNoneIsTheDryPath)
{
    const auto input = noise (2, settled + 4800, 1.5f); // hot enough to saturate
    for (const auto rateIndex : { 1, 3 })
    {
        const auto full = processAtMix (100.0f, rateIndex, input);
        const auto none = processAtMix (0.0f, rateIndex, input);
        const auto end = input.getNumSamples();

        EXPECT_LT (maxDifference (full, referenceChain (rateIndex, input, true), settled, end), 2.0e-5f) << "index " << rateIndex;
        EXPECT_LT (maxDifference (none, referenceChain (rateIndex, input, false), settled, end), 2.0e-5f) << "index " << rateIndex;
        EXPECT_GT (maxDifference (full, none, settled, end), 0.1f);
    }
}

TEST (Mix, BlendIsLinearBetweenDryAndWet)
{
    const auto input = noise (2, settled + 4800, 1.5f);
    const auto full = processAtMix (100.0f, 2, input);
    const auto none = processAtMix (0.0f, 2, input);

    for (const auto percent : { 25.0f, 50.0f })
    {
        const auto blend = processAtMix (percent, 2, input);
        const auto wet = percent / 100.0f;
        auto expected = full;
        expected.applyGain (wet);
        for (int ch = 0; ch < 2; ++ch)
            expected.addFrom (ch, 0, none, ch, 0, none.getNumSamples(), 1.0f - wet);
        EXPECT_LT (maxDifference (blend, expected, settled, input.getNumSamples()), 1.0e-5f) << percent << " %";
    }
}

// At mix 0 the output compensation (-1.1 dB for one band at +8 dB) stays out:
// the input leaves at its own level, delayed by the reported latency. Only
// the resampling filters touch it; at 16x and 32x they alone take 0.1 dB.
TEST (Mix, NoneIsTheInputAtItsLevelDelayed)
{
    constexpr double frequency = 1000.0;
    constexpr float amplitude = 0.5f;
    const auto input = sines ({ frequency, frequency }, rate, settled + 4800, amplitude);
    const auto end = input.getNumSamples();
    const auto levelOf = [&] (const juce::AudioBuffer<float>& signal) {
        return toDecibels (fittedAmplitude (signal.getReadPointer (0), settled, end - settled, frequency, rate) / amplitude);
    };

    for (int rateIndex = 1; rateIndex <= 6; ++rateIndex)
    {
        Tovan470AudioProcessor processor;
        setPlain (*processor.oversamplingOnline, (float) rateIndex);
        setPlain (*processor.mix, 0.0f);
        setPlain (*processor.eq800, 8.0f);
        prepare (processor, rate, blockSize);
        const auto output = run (processor, input, blockSize);

        auto resampled = input;
        oversampleInBlocks (*referenceOversampler (rateIndex, blockSize, false), resampled, blockSize, [] (auto&) {});
        EXPECT_NEAR (levelOf (output), levelOf (resampled), 0.01) << "index " << rateIndex;
        if (rateIndex <= 2)
        {
            EXPECT_NEAR (levelOf (output), 0.0, 0.01) << "index " << rateIndex;
        }
        // In step with the reported latency, to within the resampler's fraction of a sample.
        EXPECT_LT (maxDifference (output, delayedBy (input, processor.getLatencySamples()), settled, end), 0.05f) << "index " << rateIndex;
    }
}
