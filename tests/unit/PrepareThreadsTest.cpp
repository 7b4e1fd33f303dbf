// Hosts prepare and release from threads of their own choosing while the
// audio thread runs, and the editor's rate switches rebuild the chain from the
// message thread. Whatever the order, the engine in use always fits the
// blocks it is handed; under a sanitizer a mismatch shows as a report,
// without one as a crash.
#include "ProcessorTestKit.h"
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

using namespace tovan_test;

namespace
{
// Bounded in count, and in time as a guard against a hang.
bool keepGoing (int done, int count, juce::uint32 started)
{
    return done < count && juce::Time::getMillisecondCounter() - started < 60000;
}
} // namespace

TEST (PrepareThreads, PreparesReleasesAndRateSwitchesRaceTheAudioThread)
{
    constexpr double sampleRate = 48000.0;
    constexpr int largestBlock = 2048;
    constexpr int prepares = 300, releases = 300, switches = 150;

    Tovan470AudioProcessor processor;
    setBands (processor, { 8, 0, 0, 4, 0, 0, -8 });
    prepare (processor, sampleRate, 64);

    std::atomic<bool> done { false };
    const auto started = juce::Time::getMillisecondCounter();

    // As the framework's adapters run a block: under the callback lock, and
    // not through the chain while processing is suspended. Blocks longer
    // than the size announced last run in pieces of that size.
    std::thread audio ([&]
    {
        juce::Random random (1);
        const auto source = noise (2, largestBlock, 0.5f);
        auto work = source;
        juce::MidiBuffer midi;
        while (! done)
        {
            const auto length = 1 + random.nextInt (largestBlock);
            for (int ch = 0; ch < 2; ++ch)
                work.copyFrom (ch, 0, source, ch, 0, length);
            juce::AudioBuffer<float> block (work.getArrayOfWritePointers(), 2, 0, length);
            const juce::ScopedLock lock (processor.getCallbackLock());
            if (! processor.isSuspended())
                processor.processBlock (block, midi);
        }
    });

    std::thread host ([&]
    {
        juce::Random random (2);
        for (int i = 0; keepGoing (i, prepares, started); ++i)
            prepare (processor, sampleRate, 1 + random.nextInt (largestBlock));
    });

    std::thread releaser ([&]
    {
        for (int i = 0; keepGoing (i, releases, started); ++i)
            processor.releaseResources();
    });

    juce::Random random (3);
    for (int i = 0; keepGoing (i, switches, started); ++i)
    {
        setPlain (*processor.oversamplingOnline, (float) (1 + random.nextInt (6)));
        processor.suspendAndRefreshProcessor();
    }

    host.join();
    releaser.join();
    done = true;
    audio.join();

    // Still whole: a last block runs through the chain as usual.
    prepare (processor, sampleRate, 512);
    auto block = noise (2, 512, 0.5f);
    juce::MidiBuffer midi;
    processor.processBlock (block, midi);
    EXPECT_TRUE (std::isfinite (block.getMagnitude (0, 512)));
}
