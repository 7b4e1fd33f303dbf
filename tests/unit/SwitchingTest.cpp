// The audio at its edges: the enable switch and the host's bypass fade
// between the chain and the delayed input without a dropout or a step, a
// reset forgets everything heard before it, and a prepare without a usable
// block size still processes.
#include "ProcessorTestKit.h"
#include <gtest/gtest.h>

using namespace tovan_test;

namespace
{
constexpr double rate = 48000.0;
constexpr int blockSize = 256;

// Where the switch goes off and back on, in blocks.
constexpr int offAtBlock = 40, onAtBlock = 80, totalBlocks = 120;

const char* routeName (Route route) { return route == Route::hostBypass ? "host bypass" : "enable switch"; }

// Runs the input in blocks; between offAtBlock and onAtBlock the chain is
// switched off by the enable switch or bypassed by the host.
juce::AudioBuffer<float> runSwitched (Tovan470AudioProcessor& processor, const juce::AudioBuffer<float>& input, Route route)
{
    juce::AudioBuffer<float> output (input.getNumChannels(), input.getNumSamples());
    juce::MidiBuffer midi;
    for (int b = 0; b * blockSize < input.getNumSamples(); ++b)
    {
        const bool off = b >= offAtBlock && b < onAtBlock;
        processor.pluginEnabled->setValueNotifyingHost (off && route == Route::processBlock ? 0.0f : 1.0f);

        juce::AudioBuffer<float> block (input.getNumChannels(), blockSize);
        for (int ch = 0; ch < input.getNumChannels(); ++ch)
            block.copyFrom (ch, 0, input, ch, b * blockSize, blockSize);

        if (off && route == Route::hostBypass)
            processor.processBlockBypassed (block, midi);
        else
            processor.processBlock (block, midi);

        for (int ch = 0; ch < input.getNumChannels(); ++ch)
            output.copyFrom (ch, b * blockSize, block, ch, 0, blockSize);
    }
    return output;
}

std::unique_ptr<Tovan470AudioProcessor> preparedAt (int rateIndex, const std::array<float, 7>& bands)
{
    auto processor = std::make_unique<Tovan470AudioProcessor>();
    setPlain (*processor->oversamplingOnline, (float) rateIndex);
    setBands (*processor, bands);
    prepare (*processor, rate, blockSize);
    return processor;
}

constexpr std::array<float, 7> flat {};
} // namespace

// With the bands flat the chain passes the signal through, so switching it
// off and on must not be heard: no silence while the chain refills, no jump.
TEST (Switching, FlatBandsSoundAsIfNeverSwitched)
{
    const auto input = sines ({ 997.0, 1511.0 }, rate, totalBlocks * blockSize, 0.08f);
    for (int rateIndex = 1; rateIndex <= 6; ++rateIndex)
        for (const auto route : { Route::processBlock, Route::hostBypass })
        {
            const auto reference = run (*preparedAt (rateIndex, flat), input, blockSize);
            const auto switched = runSwitched (*preparedAt (rateIndex, flat), input, route);
            EXPECT_LT (maxDifference (switched, reference, 0, input.getNumSamples()), 0.01f)
                << "index " << rateIndex << ", " << routeName (route);
        }
}

// With a band boosted, the chain and the delayed input differ; the switch
// moves between them without a step larger than either signal's own.
TEST (Switching, BoostedBandsChangeWithoutAStep)
{
    const std::array<float, 7> boosted { 0, 8, 0, 0, 0, 0, 0 };
    const auto input = sines ({ 150.0, 211.0 }, rate, totalBlocks * blockSize, 0.1f);
    for (const auto rateIndex : { 1, 2, 5 })
        for (const auto route : { Route::processBlock, Route::hostBypass })
        {
            auto processor = preparedAt (rateIndex, boosted);
            const auto latency = processor->getLatencySamples();
            const auto processed = run (*preparedAt (rateIndex, boosted), input, blockSize);
            const auto delayed = delayedBy (input, latency);
            const auto switched = runSwitched (*processor, input, route);

            const auto settledFrom = 20 * blockSize;
            const auto ownSteps = juce::jmax (largestStep (processed, settledFrom, input.getNumSamples()),
                                              largestStep (delayed, settledFrom, input.getNumSamples()));
            for (const auto switchBlock : { offAtBlock, onAtBlock })
            {
                const auto at = switchBlock * blockSize;
                EXPECT_LT (largestStep (switched, at - blockSize, at + 4 * blockSize), 1.5f * ownSteps)
                    << "index " << rateIndex << ", " << routeName (route) << ", switch at block " << switchBlock;
            }
        }
}

// The host resets when it stops or moves the play position: nothing heard
// before the reset comes out after it, whether the chain was on or off.
TEST (Switching, ResetForgetsEverythingHeardBefore)
{
    const std::array<float, 7> boosted { 8, 8, 8, 0, 0, 0, 8 };
    juce::AudioBuffer<float> silence (2, 8192);
    silence.clear();
    for (const auto rateIndex : { 1, 2, 6 })
        for (const auto enabled : { true, false })
        {
            auto processor = preparedAt (rateIndex, boosted);
            processor->pluginEnabled->setValueNotifyingHost (enabled ? 1.0f : 0.0f);
            run (*processor, noise (2, 8192, 0.9f), blockSize);

            processor->reset();
            const auto after = run (*processor, silence, blockSize);
            EXPECT_LT (after.getMagnitude (0, after.getNumSamples()), 1.0e-6f)
                << "index " << rateIndex << (enabled ? ", on" : ", off");
        }
}

// A host that announces no block size still gets its audio processed, exactly
// as after a prepare with a real size.
TEST (Switching, PrepareWithoutABlockSizeStillProcesses)
{
    const auto input = noise (2, 8192, 0.5f);
    const std::array<float, 7> bands { 3, -2, 4, -5, 2, -3, 6 };
    auto expected = preparedAt (3, bands);
    const auto reference = run (*expected, input, blockSize);

    for (const auto announced : { 0, -1 })
    {
        Tovan470AudioProcessor processor;
        setPlain (*processor.oversamplingOnline, 3.0f);
        setBands (processor, bands);
        prepare (processor, rate, announced);
        EXPECT_EQ (processor.getLatencySamples(), expected->getLatencySamples());
        EXPECT_EQ (maxDifference (run (processor, input, blockSize), reference, 0, input.getNumSamples()), 0.0f)
            << "announced " << announced;
    }
}

// A host that prepares again at the same rate and size while playing, or a
// rate picked in the editor that keeps the latency, goes unheard: the chain
// and all it holds stay as they are.
TEST (Switching, ReprepareWhilePlayingContinuesTheSignal)
{
    const auto input = sines ({ 997.0, 1511.0 }, rate, totalBlocks * blockSize, 0.08f);
    for (const auto rateIndex : { 2, 6 })
        for (const auto hostPrepare : { true, false })
        {
            const auto reference = run (*preparedAt (rateIndex, flat), input, blockSize);
            auto processor = preparedAt (rateIndex, flat);
            juce::AudioBuffer<float> first (2, offAtBlock * blockSize), second (2, input.getNumSamples() - first.getNumSamples());
            for (int ch = 0; ch < 2; ++ch)
            {
                first.copyFrom (ch, 0, input, ch, 0, first.getNumSamples());
                second.copyFrom (ch, 0, input, ch, first.getNumSamples(), second.getNumSamples());
            }
            first = run (*processor, first, blockSize);
            if (hostPrepare)
                prepare (*processor, rate, blockSize);
            else
                processor->suspendAndRefreshProcessor();
            second = run (*processor, second, blockSize);

            juce::AudioBuffer<float> output (2, input.getNumSamples());
            for (int ch = 0; ch < 2; ++ch)
            {
                output.copyFrom (ch, 0, first, ch, 0, first.getNumSamples());
                output.copyFrom (ch, first.getNumSamples(), second, ch, 0, second.getNumSamples());
            }
            EXPECT_LT (maxDifference (output, reference, 0, input.getNumSamples()), 0.01f)
                << "index " << rateIndex << (hostPrepare ? ", host prepare" : ", same rate picked");
        }
}
