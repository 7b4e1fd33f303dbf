#include "ChainSwitch.h"
#include "SignalTestKit.h"
#include <gtest/gtest.h>

using namespace tovan_test;

namespace
{
constexpr double rate = 1000.0;
constexpr int fadeSamples = 10, latency = 7, blockSize = 16;

// A chain with a memory: a running sum per channel, so a chain that missed
// any input gives another output ever after.
struct SummingChain
{
    void operator() (juce::AudioBuffer<float>& piece)
    {
        ++calls;
        for (int ch = 0; ch < piece.getNumChannels(); ++ch)
            for (int i = 0; i < piece.getNumSamples(); ++i)
                piece.setSample (ch, i, sums[(size_t) ch] += piece.getSample (ch, i));
    }

    std::array<float, 2> sums {};
    int calls = 0;
};

ChainSwitch preparedSwitch()
{
    ChainSwitch chainSwitch;
    chainSwitch.prepare (rate, fadeSamples / rate, 2, blockSize);
    chainSwitch.setLatency (latency);
    return chainSwitch;
}

// Runs the input in blocks, engaged or not as `engagedAt` says per block.
template <typename EngagedAt>
juce::AudioBuffer<float> runSwitch (ChainSwitch& chainSwitch, SummingChain& chain, const juce::AudioBuffer<float>& input,
                                    EngagedAt&& engagedAt)
{
    auto output = input;
    for (int start = 0, block = 0; start < output.getNumSamples(); start += blockSize, ++block)
    {
        chainSwitch.setEngaged (engagedAt (block));
        juce::AudioBuffer<float> piece (output.getArrayOfWritePointers(), 2, start, blockSize);
        chainSwitch.process (piece, 2, chain);
    }
    return output;
}
} // namespace

// Settled on, the chain's output leaves; settled off, the input delayed by
// the latency; the first block takes the switch as it finds it.
TEST (ChainSwitch, SettledEitherWayGivesTheChainOrTheDelayedInput)
{
    const auto input = noise (2, 20 * blockSize, 0.5f);
    for (const auto engaged : { true, false })
    {
        auto chainSwitch = preparedSwitch();
        SummingChain chain, reference;
        const auto output = runSwitch (chainSwitch, chain, input, [engaged] (int) { return engaged; });

        auto expected = engaged ? input : delayedBy (input, latency);
        if (engaged)
            reference (expected);
        EXPECT_EQ (maxDifference (output, expected, 0, input.getNumSamples()), 0.0f) << (engaged ? "on" : "off");
        EXPECT_EQ (chain.calls, 20) << "the chain runs either way";
    }
}

// Off and back on: the chain heard everything meanwhile, so after the fade
// it gives exactly what a chain that never stopped gives; the fades move in
// straight lines between the two signals.
TEST (ChainSwitch, ComesBackOnAsIfTheChainNeverStopped)
{
    const auto input = noise (2, 30 * blockSize, 0.5f);
    constexpr int offAt = 10, onAt = 20;
    auto chainSwitch = preparedSwitch();
    SummingChain chain, neverStopped;
    const auto output = runSwitch (chainSwitch, chain, input, [] (int block) { return block < offAt || block >= onAt; });

    auto chainOutput = input;
    neverStopped (chainOutput);
    const auto delayed = delayedBy (input, latency);

    EXPECT_EQ (maxDifference (output, chainOutput, 0, offAt * blockSize), 0.0f);
    EXPECT_EQ (maxDifference (output, delayed, offAt * blockSize + fadeSamples, onAt * blockSize), 0.0f);
    EXPECT_EQ (maxDifference (output, chainOutput, onAt * blockSize + fadeSamples, input.getNumSamples()), 0.0f);

    for (int i = 0; i < fadeSamples; ++i)
    {
        const auto off = offAt * blockSize + i, on = onAt * blockSize + i;
        const auto share = (float) (i + 1) / fadeSamples;
        EXPECT_NEAR (output.getSample (0, off), (1.0f - share) * chainOutput.getSample (0, off) + share * delayed.getSample (0, off), 1.0e-5f);
        EXPECT_NEAR (output.getSample (0, on), share * chainOutput.getSample (0, on) + (1.0f - share) * delayed.getSample (0, on), 1.0e-5f);
    }
}

// A reset forgets the input heard: switched off, only silence leaves.
TEST (ChainSwitch, ResetForgetsTheDelayedInput)
{
    auto chainSwitch = preparedSwitch();
    SummingChain chain;
    runSwitch (chainSwitch, chain, noise (2, 4 * blockSize, 0.5f), [] (int) { return false; });
    chainSwitch.reset();

    juce::AudioBuffer<float> silence (2, blockSize);
    silence.clear();
    const auto output = runSwitch (chainSwitch, chain, silence, [] (int) { return false; });
    EXPECT_EQ (output.getMagnitude (0, blockSize), 0.0f);
}
