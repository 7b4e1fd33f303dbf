#include "ProcessorTestKit.h"
#include <gtest/gtest.h>

using namespace tovan_test;
using Distortion = juce::dsp::OrvDistortion<float>;

namespace
{
// The processor's knee and ceiling, gains off: the bare transfer curve.
Distortion curve (float positiveCeiling)
{
    Distortion stage;
    stage.threshold = 0.1f;
    stage.positiveCeiling = positiveCeiling;
    return stage;
}

float shapeOne (Distortion& stage, float x)
{
    float sample = x;
    float* channels[] = { &sample };
    juce::dsp::AudioBlock<float> block (channels, 1, 1);
    stage.process (juce::dsp::ProcessContextReplacing<float> (block));
    return sample;
}
} // namespace

TEST (Saturation, TransferCurve)
{
    struct Point { float x, ceiling, expected; };
    const Point points[] = {
        // Up to the knee the signal passes unchanged, both signs.
        { 0.05f, 0.7f, 0.05f }, { 0.1f, 0.7f, 0.1f }, { -0.1f, 0.7f, -0.1f },
        // The soft knee alone (ceiling out of the way).
        { 0.5f, 10.0f, 0.49637f }, { 1.0f, 10.0f, 0.96043f }, { 2.0f, 10.0f, 1.68495f }, { 5.0f, 10.0f, 2.43035f },
        // Beyond +-5 the input is clamped first.
        { 7.0f, 10.0f, 2.43035f }, { -9.0f, 10.0f, -2.43035f },
        // With the processor's ceiling: the knee until 0.71286, then 0.7.
        { 0.5f, 0.7f, 0.49637f }, { 0.7128f, 0.7f, 0.69995f }, { 0.7129f, 0.7f, 0.7f }, { 3.0f, 0.7f, 0.7f },
        // The negative side keeps the knee all the way and never reaches -10^(8/20).
        { -0.5f, 0.7f, -0.49637f }, { -2.0f, 0.7f, -1.68495f }, { -5.0f, 0.7f, -2.43035f }, { -50.0f, 0.7f, -2.43035f },
    };

    for (const auto& point : points)
    {
        auto stage = curve (point.ceiling);
        EXPECT_NEAR (shapeOne (stage, point.x), point.expected, 2.0e-5f) << "x = " << point.x << ", ceiling " << point.ceiling;
    }
}

TEST (Saturation, KneeStartsStrictlyAboveThreshold)
{
    auto stage = curve (0.7f);
    EXPECT_EQ (shapeOne (stage, 0.1f), 0.1f);
    const auto justAbove = std::nextafter (0.1f, 1.0f);
    EXPECT_NEAR (shapeOne (stage, 0.2f), 0.199943f, 1.0e-6f);
    EXPECT_LE (shapeOne (stage, justAbove), justAbove);
}

TEST (Saturation, NegativeLimitIsEightDecibels)
{
    EXPECT_FLOAT_EQ (Distortion::negativeLimit, 2.5118864f);
}

// A ramp of N steps lasts N frames and gives every channel the same gain.
TEST (Saturation, GainRampSharedByChannels)
{
    Distortion stage = curve (10.0f);
    stage.prepare ({ 1000.0, 64, 2 }); // 10 ms = 10 steps
    stage.inputGainEnabled = true;
    stage.inputGainDb.setTargetValue (-20.0f);

    juce::AudioBuffer<float> buffer (2, 16);
    for (int ch = 0; ch < 2; ++ch)
        juce::FloatVectorOperations::fill (buffer.getWritePointer (ch), 0.05f, 16);
    juce::dsp::AudioBlock<float> block (buffer);
    stage.process (juce::dsp::ProcessContextReplacing<float> (block));

    for (int i = 0; i < 16; ++i)
    {
        const auto decibels = -20.0 * juce::jmin (i + 1, 10) / 10.0;
        EXPECT_NEAR (buffer.getSample (0, i), 0.05 * std::pow (10.0, decibels / 20.0), 1.0e-6) << "frame " << i;
        EXPECT_EQ (buffer.getSample (0, i), buffer.getSample (1, i)) << "frame " << i;
    }
    EXPECT_FALSE (stage.inputGainDb.isSmoothing());
}

TEST (Saturation, EmptyOrBypassedBlockChangesNothing)
{
    Distortion stage = curve (0.7f);
    stage.prepare ({ 1000.0, 64, 1 });
    stage.inputGainEnabled = true;
    stage.inputGainDb.setTargetValue (-20.0f);

    juce::AudioBuffer<float> buffer (1, 8);
    juce::FloatVectorOperations::fill (buffer.getWritePointer (0), 3.0f, 8);
    juce::dsp::AudioBlock<float> block (buffer);

    auto empty = block.getSubBlock (0, 0);
    stage.process (juce::dsp::ProcessContextReplacing<float> (empty));
    juce::dsp::ProcessContextReplacing<float> bypassed (block);
    bypassed.isBypassed = true;
    stage.process (bypassed);

    EXPECT_EQ (stage.inputGainDb.getCurrentValue(), 0.0f);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ (buffer.getSample (0, i), 3.0f);
}

// Through the processor (factor 1, flat bands) the -7 dB and +7 dB around the
// curve put the knee and the limits at host level.
TEST (Saturation, HostLevelLimitsThroughProcessor)
{
    constexpr double rate = 48000.0;
    Tovan470AudioProcessor processor;
    setPlain (*processor.oversamplingOnline, 1.0f);
    prepare (processor, rate, 512);
    run (processor, noise (2, 4800, 0.1f), 512); // start-up ramps

    const auto quiet = sines ({ 100.0, 3000.0 }, rate, 9600, 0.2239f);
    EXPECT_LT (maxDifference (run (processor, quiet, 512), quiet, 0, quiet.getNumSamples()), 1.0e-6f);

    const auto loud = run (processor, sines ({ 100.0, 3000.0 }, rate, 9600, 12.0f), 512);
    for (int ch = 0; ch < 2; ++ch)
    {
        const auto range = loud.findMinMax (ch, 0, loud.getNumSamples());
        EXPECT_LE (range.getEnd(), 0.7f * std::pow (10.0f, 7.0f / 20.0f) + 1.0e-5f);
        EXPECT_NEAR (range.getStart(), -5.4409f, 1.0e-3f);
    }
}
