// The enable switch and the host's bypass: the input leaves delayed by exactly
// the latency the host compensates for.
#include "ProcessorTestKit.h"
#include <gtest/gtest.h>

using namespace tovan_test;

namespace
{
constexpr double rate = 48000.0;

void setEnabled (Tovan470AudioProcessor& processor, bool enabled)
{
    processor.pluginEnabled->setValueNotifyingHost (enabled ? 1.0f : 0.0f);
}
} // namespace

TEST (Bypass, SwitchOffAndHostBypassDelayByReportedLatency)
{
    const auto input = noise (2, 6000, 0.9f);
    for (const auto rateIndex : { 1, 2, 4, 6 })
        for (const auto blockSize : { 16, 512 })
            for (const auto route : { Route::processBlock, Route::hostBypass })
            {
                Tovan470AudioProcessor processor;
                setPlain (*processor.oversamplingOnline, (float) rateIndex);
                setBands (processor, { 5, 0, -3, 0, 2, 0, 8 });
                setEnabled (processor, route == Route::hostBypass);
                prepare (processor, rate, blockSize);

                const auto output = run (processor, input, blockSize, route);
                const auto what = "index " + std::to_string (rateIndex) + ", block " + std::to_string (blockSize)
                                  + (route == Route::hostBypass ? ", host bypass" : ", switch off");
                EXPECT_EQ (processor.getLatencySamples() > 0, rateIndex > 1) << what;
                EXPECT_EQ (maxDifference (output, delayedBy (input, processor.getLatencySamples()), 0, input.getNumSamples()), 0.0f) << what;
            }
}

// Switching off mid-stream continues the input seamlessly, delayed.
TEST (Bypass, SwitchOffMidStreamContinuesTheDelayedInput)
{
    const auto input = noise (2, 8000, 0.9f);
    for (const auto blockSize : { 16, 500 })
    {
        Tovan470AudioProcessor processor;
        setPlain (*processor.oversamplingOnline, 4.0f);
        prepare (processor, rate, blockSize);
        ASSERT_GT (processor.getLatencySamples(), 16);

        juce::AudioBuffer<float> output (2, input.getNumSamples());
        juce::MidiBuffer midi;
        const auto switchAt = 4000;
        for (int start = 0; start < input.getNumSamples(); start += blockSize)
        {
            setEnabled (processor, start < switchAt);
            juce::AudioBuffer<float> block (2, blockSize);
            for (int ch = 0; ch < 2; ++ch)
                block.copyFrom (ch, 0, input, ch, start, blockSize);
            processor.processBlock (block, midi);
            for (int ch = 0; ch < 2; ++ch)
                output.copyFrom (ch, start, block, ch, 0, blockSize);
        }
        EXPECT_EQ (maxDifference (output, delayedBy (input, processor.getLatencySamples()), switchAt, input.getNumSamples()), 0.0f)
            << "block " << blockSize;
    }
}

// Coming back on, no tail of what the chain held before the switch-off leaks out.
TEST (Bypass, SwitchOnStartsFromCleanHistory)
{
    for (const auto route : { Route::processBlock, Route::hostBypass })
    {
        Tovan470AudioProcessor processor;
        setPlain (*processor.oversamplingOnline, 3.0f);
        setBands (processor, { 8, 8, 0, 0, 0, 0, 0 });
        prepare (processor, rate, 512);
        run (processor, noise (2, 4096, 0.9f), 512);

        juce::AudioBuffer<float> silence (2, 4096);
        silence.clear();
        if (route == Route::processBlock)
            setEnabled (processor, false);
        run (processor, silence, 512, route);
        setEnabled (processor, true);
        const auto output = run (processor, silence, 512);
        EXPECT_EQ (output.getMagnitude (0, output.getNumSamples()), 0.0f);
    }
}

// With a compensation other than 0 dB, switching off and on again gives no
// level ramp afterwards.
TEST (Bypass, NoLevelBumpAfterSwitchingBackOn)
{
    constexpr double frequency = 10000.0;
    Tovan470AudioProcessor processor;
    setPlain (*processor.oversamplingOnline, 2.0f);
    setPlain (*processor.eq50, 8.0f); // compensation -1.1 dB
    prepare (processor, rate, 480);

    const auto tone = sines ({ frequency, frequency }, rate, (int) (0.2 * rate), 0.1f);
    const auto before = run (processor, tone, 480);
    const auto window = 240;
    const auto reference = fittedAmplitude (before.getReadPointer (0), tone.getNumSamples() - 2400, 2400, frequency, rate);

    setEnabled (processor, false);
    run (processor, tone, 480);
    setEnabled (processor, true);
    const auto after = run (processor, tone, 480);

    for (int start = processor.getLatencySamples() + 120; start < 2400; start += window)
        EXPECT_NEAR (toDecibels (fittedAmplitude (after.getReadPointer (0), start, window, frequency, rate) / reference), 0.0, 0.02)
            << "window at " << start;
}
