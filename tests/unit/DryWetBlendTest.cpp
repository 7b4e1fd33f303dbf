#include "DryWetBlend.h"
#include "SignalTestKit.h"
#include <gtest/gtest.h>

using namespace tovan_test;

namespace
{
constexpr double rate = 96000.0;
constexpr int numSamples = 2000;

struct BlendCase
{
    float outputLinear;
    float wet;
};

class DryWetBlendFormula : public ::testing::TestWithParam<BlendCase> {};

// Gains prepared without a ramp take their first targets at once.
DryWetBlend settledBlend (float outputLinear, float wet)
{
    DryWetBlend blend;
    blend.prepare ({ rate, (juce::uint32) numSamples, 2 }, 0.0);
    blend.setDryCapacity (2, numSamples);
    blend.setTargets (outputLinear, wet);
    return blend;
}

// Runs the blend with `wetPath` standing in for the saturation and the bands.
template <typename WetPath>
juce::AudioBuffer<float> run (DryWetBlend& blend, const juce::AudioBuffer<float>& input, WetPath wetPath)
{
    auto output = input;
    juce::dsp::AudioBlock<float> block (output);
    blend.captureDry (block);
    wetPath (block);
    blend.process (juce::dsp::ProcessContextReplacing<float> (block));
    return output;
}

void halve (juce::dsp::AudioBlock<float>& block) { block.multiplyBy (0.5f); }
} // namespace

// out = wet x output x mix + dry x (1 - mix)
TEST_P (DryWetBlendFormula, SettledGainsGiveThePlainMix)
{
    const auto c = GetParam();
    const auto input = tovan_test::noise (2, numSamples, 0.8f);
    auto blend = settledBlend (c.outputLinear, c.wet);

    const auto output = run (blend, input, halve);

    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < numSamples; ++i)
        {
            const auto dry = input.getSample (ch, i);
            const auto expected = 0.5f * dry * c.outputLinear * c.wet + dry * (1.0f - c.wet);
            ASSERT_NEAR (output.getSample (ch, i), expected, 1.0e-6f) << ch << ", " << i;
        }
}

INSTANTIATE_TEST_SUITE_P (Mixes, DryWetBlendFormula,
                          ::testing::Values (BlendCase { 1.0f, 1.0f }, BlendCase { 0.7f, 1.0f }, BlendCase { 0.7f, 0.0f },
                                             BlendCase { 1.4f, 0.25f }, BlendCase { 1.0f, 0.5f }));

// During a ramp each frame gets its own gains: each moves linearly from its
// old value to its target, one step per frame, over the ramp.
TEST (DryWetBlend, RampsEachGainLinearlyPerFrame)
{
    constexpr double rampSeconds = 0.01;
    const auto rampFrames = (int) (rampSeconds * rate);
    DryWetBlend blend;
    blend.prepare ({ rate, (juce::uint32) numSamples, 2 }, rampSeconds);
    blend.setDryCapacity (2, numSamples);
    blend.setTargets (0.5f, 0.2f); // every gain starts at 0

    const auto input = tovan_test::noise (2, numSamples, 0.8f);
    const auto output = run (blend, input, halve);

    const auto along = [rampFrames] (float from, float to, int frame)
    { return frame + 1 >= rampFrames ? to : from + (to - from) * (float) (frame + 1) / (float) rampFrames; };

    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < numSamples; ++i)
        {
            const auto dry = input.getSample (ch, i);
            const auto expected = 0.5f * dry * along (0.0f, 0.5f, i) * along (0.0f, 0.2f, i) + dry * along (0.0f, 0.8f, i);
            ASSERT_NEAR (output.getSample (ch, i), expected, 1.0e-5f) << ch << ", " << i;
        }
}

// A block larger than the dry copy gets the output gain alone.
TEST (DryWetBlend, ABlockBeyondTheDryCopyGetsTheOutputGainOnly)
{
    auto blend = settledBlend (0.5f, 0.5f);
    blend.setDryCapacity (2, numSamples / 2);

    const auto input = tovan_test::noise (2, numSamples, 0.8f);
    const auto output = run (blend, input, halve);

    auto expected = input;
    expected.applyGain (0.25f);
    EXPECT_LT (tovan_test::maxDifference (output, expected, 0, numSamples), 1.0e-7f);
}
