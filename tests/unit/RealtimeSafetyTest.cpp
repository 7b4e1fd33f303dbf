#include "AllocationCounter.h"
#include "ProcessorTestKit.h"
#include <gtest/gtest.h>
#include <thread>

using namespace tovan_test;

// After the first block, block processing allocates nothing, whatever the
// host and the user do between blocks (short of a rendering-mode switch).
TEST (RealtimeSafety, ProcessingAllocatesNothing)
{
    // The counter sees allocations made by the framework's code.
    EXPECT_EQ ([] { AllocationCountingScope scope; juce::AudioBuffer<float> buffer (2, 64); return scope.count(); }(), 1u);

    constexpr int announced = 256;
    for (int rateIndex = 1; rateIndex <= 6; ++rateIndex)
    {
        Tovan470AudioProcessor processor;
        setPlain (*processor.oversamplingOnline, (float) rateIndex);
        prepare (processor, 48000.0, announced);

        auto source = noise (2, 4 * announced, 0.8f);
        juce::AudioBuffer<float> shortBlock (2, announced), longBlock (2, 4 * announced);
        juce::MidiBuffer midi;
        processor.processBlock (shortBlock, midi);

        std::size_t allocations = 0;
        for (int i = 0; i < 40; ++i)
        {
            setPlain (*bandsOf (processor)[(size_t) i % 7], (float) (i % 17) - 8.0f);
            setPlain (*processor.mix, i % 3 == 0 ? 40.0f : 100.0f);
            processor.pluginEnabled->setValueNotifyingHost (i % 5 == 4 ? 0.0f : 1.0f);
            auto& block = i % 4 == 0 ? longBlock : shortBlock;
            for (int ch = 0; ch < 2; ++ch)
                block.copyFrom (ch, 0, source, ch, 0, block.getNumSamples());

            AllocationCountingScope scope;
            if (i % 7 == 6)
                processor.processBlockBypassed (block, midi);
            else
                processor.processBlock (block, midi);
            allocations += scope.count();
        }
        EXPECT_EQ (allocations, 0u) << "rate index " << rateIndex;
    }
}

// The blocks that move to a loaded state, to a new factor's engine or to a
// host's new block size allocate and free nothing: whatever they need was
// made ready when the change was handed over.
TEST (RealtimeSafety, BlocksThroughAChangeAllocateNothing)
{
    const std::pair<const char*, std::function<void (Tovan470AudioProcessor&)>> changes[] = {
        { "state load", [] (Tovan470AudioProcessor& p) {
              setPlain (*p.eq800, 6.0f);
              auto state = p.getStateAsXml();
              p.loadStateFromXml (&state);
          } },
        { "higher factor", [] (Tovan470AudioProcessor& p) { setPlain (*p.oversamplingOnline, 6.0f); p.suspendAndRefreshProcessor(); } },
        { "lower factor", [] (Tovan470AudioProcessor& p) { setPlain (*p.oversamplingOnline, 1.0f); p.suspendAndRefreshProcessor(); } },
        { "longer host blocks", [] (Tovan470AudioProcessor& p) { prepare (p, 48000.0, 1024); } },
    };

    for (const auto& [name, change] : changes)
    {
        Tovan470AudioProcessor processor;
        setPlain (*processor.oversamplingOnline, 3.0f);
        prepare (processor, 48000.0, 256);
        auto block = noise (2, 256, 0.5f);
        juce::MidiBuffer midi;
        processor.processBlock (block, midi);

        change (processor);
        AllocationCountingScope scope;
        for (int i = 0; i < 20; ++i)
            processor.processBlock (block, midi);
        EXPECT_EQ (scope.count(), 0u) << name;
    }
}

// Back from an offline render to real time, the block takes up the engine
// it played with before, and allocates nothing.
TEST (RealtimeSafety, BackInRealTimeAfterARenderAllocatesNothing)
{
    Tovan470AudioProcessor processor;
    setPlain (*processor.oversamplingOnline, 2.0f);
    setPlain (*processor.oversamplingOffline, 5.0f);
    prepare (processor, 48000.0, 256);
    auto block = noise (2, 256, 0.5f);
    juce::MidiBuffer midi;
    for (const auto offline : { false, true, false, true })
    {
        processor.setNonRealtime (offline);
        for (int i = 0; i < 20; ++i)
            processor.processBlock (block, midi);
        EXPECT_EQ (processor.getLatencySamples(), referenceLatency (offline ? 5 : 2, offline));
    }

    processor.setNonRealtime (false);
    AllocationCountingScope scope;
    for (int i = 0; i < 20; ++i)
        processor.processBlock (block, midi);
    EXPECT_EQ (scope.count(), 0u);
    EXPECT_EQ (processor.getLatencySamples(), referenceLatency (2, false));
}

// Calls the editor makes on the message thread wait for a running block: the
// block holds the callback lock, as the framework's adapters do.
TEST (RealtimeSafety, MessageThreadCallsWaitForTheRunningBlock)
{
    const std::pair<const char*, std::function<void (Tovan470AudioProcessor&)>> calls[] = {
        { "updateParameters", [] (Tovan470AudioProcessor& p) { p.updateParameters(); } },
        { "reset", [] (Tovan470AudioProcessor& p) { p.reset(); } },
    };

    for (const auto& [name, call] : calls)
    {
        Tovan470AudioProcessor processor;
        prepare (processor, 48000.0, 512);
        std::atomic<bool> blockRunning { false }, blockFinished { false };

        std::thread audioThread ([&] {
            const juce::ScopedLock lock (processor.getCallbackLock());
            blockRunning = true;
            std::this_thread::sleep_for (std::chrono::milliseconds (100));
            blockFinished = true;
        });
        while (! blockRunning)
            std::this_thread::yield();

        call (processor);
        EXPECT_TRUE (blockFinished) << name;
        audioThread.join();
    }
}

namespace
{
// Runs a job on a thread with a small stack, as many hosts' audio threads
// have; a stack overflow takes the whole test binary down.
class SmallStackThread : public juce::Thread
{
public:
    static constexpr size_t stackBytes = 256 * 1024;

    explicit SmallStackThread (std::function<void()> jobToRun)
        : juce::Thread ("small stack", stackBytes), job (std::move (jobToRun)) {}

    void run() override { job(); }

    void runToEnd()
    {
        ASSERT_TRUE (startThread());
        ASSERT_TRUE (waitForThreadToExit (60000));
    }

private:
    std::function<void()> job;
};
} // namespace

// Every factor with short and long host blocks, from the first block (while
// the mix ramps in) to long after, on a 256 KiB stack.
TEST (RealtimeSafety, BlocksFitASmallStack)
{
    for (int rateIndex = 1; rateIndex <= 6; ++rateIndex)
        for (const auto blockSize : { 1, 4096, 8192 })
            for (const auto mixPercent : { 50.0f, 100.0f })
            {
                Tovan470AudioProcessor processor;
                setPlain (*processor.oversamplingOnline, (float) rateIndex);
                setPlain (*processor.mix, mixPercent);
                prepare (processor, 48000.0, blockSize);
                auto block = noise (2, blockSize, 0.8f);
                // Enough blocks for every ramp to end, and one more.
                const auto numBlocks = juce::jmax (2, 1200 / blockSize + 2);
                bool finite = true;

                SmallStackThread audioThread ([&] {
                    juce::MidiBuffer midi;
                    for (int i = 0; i < numBlocks; ++i)
                    {
                        processor.processBlock (block, midi);
                        finite = finite && std::isfinite (block.getMagnitude (0, blockSize));
                    }
                });
                audioThread.runToEnd();
                EXPECT_TRUE (finite) << "index " << rateIndex << ", block " << blockSize << ", mix " << mixPercent;
            }
}
