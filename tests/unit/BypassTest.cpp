// The enable switch and the host's bypass: the input leaves delayed by exactly
// the latency the host compensates for.
#include "ProcessorTestKit.h"
#include <gtest/gtest.h>

using namespace tovan_test;

namespace
{
constexpr double rate = 48000.0;
// The switch fades over the gain ramp time.
constexpr int fadeSamples = 480;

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

// Switching off mid-stream fades over the gain ramp time to the input,
// delayed, and from then on the input continues exactly.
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
        const auto fadeEnd = switchAt + fadeSamples;
        EXPECT_EQ (maxDifference (output, delayedBy (input, processor.getLatencySamples()), fadeEnd, input.getNumSamples()), 0.0f)
            << "block " << blockSize;
    }
}

// The chain runs on while switched off: coming back on, the only tail of
// what came before the switch-off is the one a chain that never stopped
// still gives.
TEST (Bypass, SwitchOnContinuesTheChainThatRanWhileOff)
{
    for (const auto route : { Route::processBlock, Route::hostBypass })
    {
        Tovan470AudioProcessor processor, neverOff;
        for (auto* p : { &processor, &neverOff })
        {
            setPlain (*p->oversamplingOnline, 3.0f);
            setBands (*p, { 8, 8, 0, 0, 0, 0, 0 });
            prepare (*p, rate, 512);
            run (*p, noise (2, 4096, 0.9f), 512);
        }

        juce::AudioBuffer<float> silence (2, 4096);
        silence.clear();
        if (route == Route::processBlock)
            setEnabled (processor, false);
        run (processor, silence, 512, route);
        run (neverOff, silence, 512);
        setEnabled (processor, true);
        const auto output = run (processor, silence, 512);
        const auto reference = run (neverOff, silence, 512);
        EXPECT_EQ (maxDifference (output, reference, fadeSamples, output.getNumSamples()), 0.0f);
        EXPECT_LE (output.getMagnitude (0, fadeSamples), reference.getMagnitude (0, fadeSamples));
    }
}

// With a compensation other than 0 dB, switching off and on again gives no
// level ramp once the switch has faded back to the chain.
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

    for (int start = fadeSamples + 120; start < 2400; start += window)
        EXPECT_NEAR (toDecibels (fittedAmplitude (after.getReadPointer (0), start, window, frequency, rate) / reference), 0.0, 0.02)
            << "window at " << start;
}

namespace
{
// Runs the signal switched off in blocks of 256 and calls `between` once,
// before the block that starts at `at`.
juce::AudioBuffer<float> runOffWithCallBetween (Tovan470AudioProcessor& processor, const juce::AudioBuffer<float>& input,
                                                int at, const std::function<void()>& between)
{
    setEnabled (processor, false);
    auto first = juce::AudioBuffer<float> (2, at), second = juce::AudioBuffer<float> (2, input.getNumSamples() - at);
    for (int ch = 0; ch < 2; ++ch)
    {
        first.copyFrom (ch, 0, input, ch, 0, at);
        second.copyFrom (ch, 0, input, ch, at, second.getNumSamples());
    }
    first = run (processor, first, 256);
    between();
    second = run (processor, second, 256);

    juce::AudioBuffer<float> output (2, input.getNumSamples());
    for (int ch = 0; ch < 2; ++ch)
    {
        output.copyFrom (ch, 0, first, ch, 0, at);
        output.copyFrom (ch, at, second, ch, 0, second.getNumSamples());
    }
    return output;
}
} // namespace

// A re-prepare while switched off keeps the delayed signal going; when the
// latency changes, the output fades out and back in at the new delay.
TEST (Bypass, ReprepareWhileOffKeepsTheDelayedSignal)
{
    struct Case { const char* what; int fromIndex, toIndex; bool hostPrepare; };
    const Case cases[] = {
        { "host prepare", 3, 3, true },
        { "same rate picked", 3, 3, false },
        { "higher rate picked", 2, 6, false },
        { "lower rate picked", 6, 2, false },
    };

    const auto input = noise (2, 8192, 0.9f);
    constexpr int at = 4096;
    for (const auto& c : cases)
    {
        Tovan470AudioProcessor processor;
        setPlain (*processor.oversamplingOnline, (float) c.fromIndex);
        prepare (processor, rate, 256);
        const auto before = processor.getLatencySamples();

        const auto output = runOffWithCallBetween (processor, input, at, [&] {
            setPlain (*processor.oversamplingOnline, (float) c.toIndex);
            if (c.hostPrepare)
                prepare (processor, rate, 256);
            else
                processor.suspendAndRefreshProcessor();
        });
        const auto after = processor.getLatencySamples();
        EXPECT_EQ (after == before, c.fromIndex == c.toIndex) << c.what;
        EXPECT_EQ (maxDifference (output, delayedBy (input, before), 0, at), 0.0f) << c.what;
        const auto settled = at + (after == before ? 0 : 2 * fadeSamples);
        EXPECT_EQ (maxDifference (output, delayedBy (input, after), settled, input.getNumSamples()), 0.0f) << c.what;
    }
}

// Blocks that follow releaseResources without a new prepare use the engine it
// built: the bypass delays by its latency and the mix still blends.
TEST (Bypass, ReleaseResourcesKeepsDelayAndBlendWithTheEngine)
{
    const auto input = noise (2, 19200, 0.9f);
    const auto released = [] (bool enabled) {
        auto processor = std::make_unique<Tovan470AudioProcessor>();
        setPlain (*processor->oversamplingOnline, 2.0f);
        setPlain (*processor->mix, 50.0f);
        setEnabled (*processor, enabled);
        prepare (*processor, rate, 512);
        setPlain (*processor->oversamplingOnline, 4.0f);
        processor->releaseResources();
        return processor;
    };

    const auto off = released (false);
    ASSERT_EQ (off->getLatencySamples(), referenceLatency (4, false));
    EXPECT_EQ (maxDifference (run (*off, input, 512), delayedBy (input, off->getLatencySamples()), 0, input.getNumSamples()), 0.0f);

    Tovan470AudioProcessor fresh;
    setPlain (*fresh.oversamplingOnline, 4.0f);
    setPlain (*fresh.mix, 50.0f);
    prepare (fresh, rate, 512);
    const auto settled = 9600;
    EXPECT_LT (maxDifference (run (*released (true), input, 512), run (fresh, input, 512), settled, input.getNumSamples()), 1.0e-5f);
}
