/*
 * Checks that LatencyDelay shifts a signal by an exact number of samples and that its history
 * survives a change of mode or latency. process() delays in place, while remember() feeds the
 * history without delaying; runInBlocks() drives either one over part of a buffer, so a test can
 * switch in mid-signal. Differences must be exactly 0, as a delay moves samples without computing
 * on them.
 */
#include "LatencyDelay.h"
#include "SignalTestKit.h"
#include <gtest/gtest.h>

using namespace tovan_test;

namespace
{
constexpr int delaySamples = 64;

struct DelayCase
{
    const char* name;
    int blockSize;
};

class LatencyDelayBlocks : public ::testing::TestWithParam<DelayCase> {};

void runInBlocks (LatencyDelay& delay, juce::AudioBuffer<float>& signal, int start, int end, int blockSize, bool remember)
{
    for (int i = start; i < end; i += blockSize)
    {
        const auto count = juce::jmin (blockSize, end - i);
        // Refers to the samples of `signal` from i on without copying, so process() writes into
        // `signal` itself. The last block may be shorter: 3000 samples in blocks of 17 end with
        // one of 8.
        juce::AudioBuffer<float> block (signal.getArrayOfWritePointers(), signal.getNumChannels(), i, count);
        if (remember)
            delay.remember (block, block.getNumChannels());
        else
            delay.process (block, block.getNumChannels());
    }
}
} // namespace

TEST_P (LatencyDelayBlocks, DelaysByExactlyTheLatency)
{
    const auto input = tovan_test::noise (2, 3000, 0.5f);
    LatencyDelay delay;
    delay.prepare (2, delaySamples);

    auto output = input;
    runInBlocks (delay, output, 0, output.getNumSamples(), GetParam().blockSize, false);

    EXPECT_EQ (tovan_test::maxDifference (output, tovan_test::delayedBy (input, delaySamples), 0, input.getNumSamples()), 0.0f);
}

// What the running chain let through is remembered: a switch to the delay
// carries on with the signal from the latency before.
TEST_P (LatencyDelayBlocks, ContinuesTheRememberedSignal)
{
    const auto input = tovan_test::noise (2, 3000, 0.5f);
    LatencyDelay delay;
    delay.prepare (2, delaySamples);

    auto output = input;
    runInBlocks (delay, output, 0, 1500, GetParam().blockSize, true);
    runInBlocks (delay, output, 1500, 3000, GetParam().blockSize, false);

    // Output sample 1500 must be input sample 1436, which the delay met through remember() alone.
    EXPECT_EQ (tovan_test::maxDifference (output, tovan_test::delayedBy (input, delaySamples), 1500, 3000), 0.0f);
}

// With a latency of 64, a block of 17 draws wholly on the history, while one of 1000 takes 64
// samples from it and 936 from itself.
INSTANTIATE_TEST_SUITE_P (BlockSizes, LatencyDelayBlocks,
                          ::testing::Values (DelayCase { "shorter", 17 }, DelayCase { "equal", delaySamples },
                                             DelayCase { "longer", 1000 }),
                          [] (const auto& info) { return std::string (info.param.name); });

TEST (LatencyDelay, ANewLatencyReadsTheSameHistoryAndResetForgets)
{
    const auto input = tovan_test::noise (1, 2000, 0.5f);
    LatencyDelay delay;
    delay.prepare (1, delaySamples);

    auto output = input;
    runInBlocks (delay, output, 0, 1000, 100, false);
    // This prepare() must keep the history: at 32 samples, output 1000 is input 968, from before
    // the change.
    delay.prepare (1, delaySamples / 2);
    runInBlocks (delay, output, 1000, 2000, 100, false);
    EXPECT_EQ (tovan_test::maxDifference (output, tovan_test::delayedBy (input, delaySamples / 2), 1000, 2000), 0.0f);

    delay.reset();
    // 100 silent samples outlast the latency of 32, so a remainder in the delay would come out.
    juce::AudioBuffer<float> after (1, 100);
    after.clear();
    delay.process (after, 1);
    EXPECT_EQ (after.getMagnitude (0, 100), 0.0f);
}
