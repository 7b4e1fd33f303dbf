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

double compensationGain()
{
    float sum = 0.0f;
    for (auto g : bandGains)
        sum += g;
    return std::pow (10.0, std::round (-(double) (sum / 7.0f) * 10.0) / 10.0 / 20.0);
}

juce::AudioBuffer<float> processAtMix (float mixPercent, int rateIndex, const juce::AudioBuffer<float>& input)
{
    Tovan470AudioProcessor processor;
    setPlain (*processor.oversamplingOnline, (float) rateIndex);
    setPlain (*processor.mix, mixPercent);
    setBands (processor, bandGains);
    prepare (processor, rate, blockSize);
    return run (processor, input, blockSize);
}

using Engine = juce::dsp::Oversampling<float>;
std::unique_ptr<Engine> makeEngine (int rateIndex)
{
    auto engine = std::make_unique<Engine> (2, (size_t) (rateIndex - 1), Engine::filterHalfBandFIREquiripple, false, false);
    engine->initProcessing (blockSize);
    return engine;
}

// The chain rebuilt from framework parts: upsample, saturate, seven peak
// bands in double precision, downsample, compensate.
juce::AudioBuffer<float> referenceChain (int rateIndex, const juce::AudioBuffer<float>& input, bool wet)
{
    auto engine = makeEngine (rateIndex);
    const auto oversampledRate = (double) (float) ((1 << (rateIndex - 1)) * rate);

    juce::dsp::OrvDistortion<float> saturation;
    saturation.threshold = 0.1f;
    saturation.positiveCeiling = 0.7f;
    saturation.inputGainEnabled = saturation.outputGainEnabled = true;
    saturation.inputGainDb.setCurrentAndTargetValue (-7.0f);
    saturation.outputGainDb.setCurrentAndTargetValue (7.0f);

    const std::array<float, 7> centres { 51.596f, 139.0f, 337.21f, 817.37f, 2405.2f, 5793.7f, 13432.0f };
    const std::array<std::array<float, 3>, 7> qs { { { 0.2f, 0.492f, 0.856f }, { 0.1f, 0.295f, 0.862f }, { 0.2f, 0.567f, 1.051f },
                                                     { 0.117f, 0.431f, 1.06f }, { 0.27f, 0.602f, 1.191f }, { 0.131f, 0.425f, 1.036f },
                                                     { 0.143f, 0.407f, 1.363f } } };
    std::vector<std::array<juce::dsp::IIR::Filter<double>, 7>> bands (2);
    for (auto& channel : bands)
        for (size_t b = 0; b < 7; ++b)
        {
            juce::NormalisableRange<float> qRange (qs[b][0], qs[b][2]);
            qRange.setSkewForCentre (qs[b][1]);
            const auto q = (double) qRange.convertFrom0to1 (std::abs (bandGains[b]) / 8.0f);
            channel[b].coefficients = juce::dsp::IIR::Coefficients<double>::makePeakFilter (
                oversampledRate, (double) centres[b], q, std::pow (10.0, bandGains[b] / 20.0));
        }

    auto output = input;
    for (int start = 0; start < output.getNumSamples(); start += blockSize)
    {
        auto block = juce::dsp::AudioBlock<float> (output).getSubBlock ((size_t) start, (size_t) juce::jmin (blockSize, output.getNumSamples() - start));
        auto up = engine->processSamplesUp (block);
        if (wet)
        {
            saturation.process (juce::dsp::ProcessContextReplacing<float> (up));
            for (size_t ch = 0; ch < up.getNumChannels(); ++ch)
                for (size_t i = 0; i < up.getNumSamples(); ++i)
                {
                    double x = up.getSample ((int) ch, (int) i);
                    for (auto& band : bands[ch])
                        x = band.processSample (x);
                    up.setSample ((int) ch, (int) i, (float) x);
                }
        }
        engine->processSamplesDown (block);
    }
    output.applyGain ((float) compensationGain());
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
