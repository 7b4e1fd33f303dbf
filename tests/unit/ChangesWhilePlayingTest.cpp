// The audio stays whole when the plug-in changes under it: a state loaded
// while playing, a new oversampling factor, the enable switch coming back on.
// No step larger than half again the signal's own, no dip below a tenth of
// its level for longer than 10 ms, no block left silent, and a switch-on that
// sounds as if the chain had never stopped.
#include "ProcessorTestKit.h"
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

using namespace tovan_test;

namespace
{
constexpr double rate = 48000.0;
constexpr int blockSize = 256;
constexpr int tenMilliseconds = 480;
constexpr int millisecond = 48;
// Blocks before the first change: the first ramps of a new chain are over.
constexpr int settledBlocks = 20;

using Bands = std::array<float, 7>;
constexpr Bands flat {};
constexpr Bands allBoosted { 8, 8, 8, 8, 8, 8, 8 };
constexpr Bands shaped { 3, -2, 4, 0, 2, -3, 5 };

juce::AudioBuffer<float> testTone (int numBlocks) { return sines ({ 997.0, 1511.0 }, rate, numBlocks * blockSize, 0.08f); }

std::unique_ptr<Tovan470AudioProcessor> preparedAt (int rateIndex, const Bands& bands, bool enabled)
{
    auto processor = std::make_unique<Tovan470AudioProcessor>();
    setPlain (*processor->oversamplingOnline, (float) rateIndex);
    setBands (*processor, bands);
    processor->pluginEnabled->setValueNotifyingHost (enabled ? 1.0f : 0.0f);
    prepare (*processor, rate, blockSize);
    return processor;
}

juce::MemoryBlock hostStateWith (const Bands& bands, bool enabled)
{
    Tovan470AudioProcessor author;
    setBands (author, bands);
    author.pluginEnabled->setValueNotifyingHost (enabled ? 1.0f : 0.0f);
    juce::MemoryBlock state;
    author.getStateInformation (state);
    return state;
}

std::string describe (int rateIndex, bool enabled)
{
    return "index " + std::to_string (rateIndex) + (enabled ? ", on" : ", off");
}
} // namespace

// The host restores the state in force, then one with every band boosted,
// then the first again, while a tone plays.
TEST (ChangesWhilePlaying, HostStateLoadsKeepTheAudioWhole)
{
    constexpr int numBlocks = 160;
    const auto input = testTone (numBlocks);
    for (const auto rateIndex : { 1, 2, 4, 6 })
        for (const auto enabled : { true, false })
        {
            const auto inForce = hostStateWith (flat, enabled), boosted = hostStateWith (allBoosted, enabled);
            const auto loads = std::map<int, const juce::MemoryBlock*> { { 40, &inForce }, { 80, &boosted }, { 120, &inForce } };

            auto processor = preparedAt (rateIndex, flat, enabled);
            const auto output = runCalling (*processor, input, blockSize, [&] (int block) {
                if (const auto load = loads.find (block); load != loads.end())
                    processor->setStateInformation (load->second->getData(), (int) load->second->getSize());
            });

            const auto steadyFlat = run (*preparedAt (rateIndex, flat, enabled), input, blockSize);
            const auto steadyBoosted = run (*preparedAt (rateIndex, allBoosted, enabled), input, blockSize);
            const auto whole = wholenessAgainst (output, { &steadyFlat, &steadyBoosted }, settledBlocks * blockSize, millisecond);
            EXPECT_LT (whole.stepRatio, 1.5f) << describe (rateIndex, enabled);
            EXPECT_LE (whole.longestDip, tenMilliseconds) << describe (rateIndex, enabled);
        }
}

// A factor picked in the editor while a tone plays: the signal moves to the
// new latency behind a short fade.
TEST (ChangesWhilePlaying, FactorChangesKeepTheAudioWhole)
{
    struct Case { int fromIndex, toIndex; };
    constexpr Case cases[] { { 2, 6 }, { 6, 2 }, { 1, 4 } };
    constexpr int numBlocks = 100, changeAt = 40;
    const auto input = testTone (numBlocks);

    for (const auto& c : cases)
        for (const auto enabled : { true, false })
        {
            auto processor = preparedAt (c.fromIndex, shaped, enabled);
            const auto output = runCalling (*processor, input, blockSize, [&] (int block) {
                if (block != changeAt)
                    return;
                setPlain (*processor->oversamplingOnline, (float) c.toIndex);
                processor->suspendAndRefreshProcessor();
            });
            EXPECT_EQ (processor->getLatencySamples(), referenceLatency (c.toIndex, false));

            const auto before = run (*preparedAt (c.fromIndex, shaped, enabled), input, blockSize);
            const auto after = run (*preparedAt (c.toIndex, shaped, enabled), input, blockSize);
            const auto whole = wholenessAgainst (output, { &before, &after }, settledBlocks * blockSize, millisecond);
            const auto what = std::to_string (c.fromIndex) + " to " + std::to_string (c.toIndex) + (enabled ? ", on" : ", off");
            EXPECT_LT (whole.stepRatio, 1.5f) << what;
            EXPECT_LE (whole.longestDip, tenMilliseconds) << what;
        }
}

// Factor changes on the message thread while the audio thread runs blocks as
// the framework's adapters do: every block goes through the plug-in.
TEST (ChangesWhilePlaying, FactorChangesLeaveNoBlockSilent)
{
    auto processor = preparedAt (2, shaped, true);
    std::atomic<bool> done { false };
    std::atomic<int> blocks { 0 }, skipped { 0 };

    std::thread audio ([&] {
        const auto source = testTone (1);
        juce::AudioBuffer<float> block (2, blockSize);
        juce::MidiBuffer midi;
        while (! done)
        {
            block.makeCopyOf (source, true);
            const juce::ScopedLock lock (processor->getCallbackLock());
            if (processor->isSuspended())
                ++skipped;
            else
                processor->processBlock (block, midi);
            ++blocks;
        }
    });

    for (int i = 0; i < 60; ++i)
    {
        setPlain (*processor->oversamplingOnline, i % 2 == 0 ? 4.0f : 2.0f);
        processor->suspendAndRefreshProcessor();
        std::this_thread::sleep_for (std::chrono::milliseconds (2));
    }
    done = true;
    audio.join();

    EXPECT_GT (blocks.load(), 60);
    EXPECT_EQ (skipped.load(), 0);
}

// With the 50 Hz band far from flat and a tone it shapes, switching off and
// back on gives what a chain that never stopped gives, faded the same way,
// at every rate.
TEST (ChangesWhilePlaying, SwitchOnSoundsAsIfTheChainNeverStopped)
{
    constexpr double frequency = 55.0;
    for (const auto hostRate : { 44100.0, 48000.0, 96000.0, 192000.0, 384000.0 })
        for (const auto gain : { 8.0f, -8.0f })
        {
            const auto numBlocks = (int) (0.8 * hostRate) / blockSize;
            const auto offBlock = (int) (0.5 * hostRate) / blockSize, onBlock = (int) (0.7 * hostRate) / blockSize;
            const auto input = sines ({ frequency, frequency }, hostRate, numBlocks * blockSize, 0.1f);
            const auto preparedProcessor = [&] {
                auto processor = std::make_unique<Tovan470AudioProcessor>();
                setPlain (*processor->eq50, gain);
                prepare (*processor, hostRate, blockSize);
                return processor;
            };

            const auto neverStopped = run (*preparedProcessor(), input, blockSize);
            auto processor = preparedProcessor();
            const auto switched = runCalling (*processor, input, blockSize, [&] (int block) {
                processor->pluginEnabled->setValueNotifyingHost (block >= offBlock && block < onBlock ? 0.0f : 1.0f);
            });

            // The switch's own fade from the delayed input to the chain.
            const auto delayed = delayedBy (input, processor->getLatencySamples());
            juce::SmoothedValue<float> share;
            share.reset (hostRate, 0.01);
            share.setCurrentAndTargetValue (0.0f);
            share.setTargetValue (1.0f);

            const auto from = onBlock * blockSize, to = from + (int) (0.06 * hostRate);
            const auto level = neverStopped.getMagnitude (0, from - (int) (0.1 * hostRate), (int) (0.1 * hostRate));
            float worst = 0.0f;
            for (int i = from; i < to; ++i)
            {
                const auto s = share.getNextValue();
                for (int ch = 0; ch < 2; ++ch)
                {
                    const auto expected = s * neverStopped.getSample (ch, i) + (1.0f - s) * delayed.getSample (ch, i);
                    worst = juce::jmax (worst, std::abs (switched.getSample (ch, i) - expected));
                }
            }
            EXPECT_LT (worst, 0.01f * level) << hostRate << " Hz, " << gain << " dB";
        }
}

namespace
{
struct CountingListener : juce::AudioProcessorParameter::Listener
{
    void parameterValueChanged (int, float) override { ++calls; }
    void parameterGestureChanged (int, bool) override {}
    std::atomic<int> calls { 0 };
};
} // namespace

// The block sets the output compensation from the bands' mean without the
// parameter's notifying path, which locks the listener list.
TEST (ChangesWhilePlaying, OutputCompensationFollowsTheBandsSilently)
{
    auto processor = preparedAt (2, flat, true);
    auto block = testTone (1);
    juce::MidiBuffer midi;
    processor->processBlock (block, midi);

    CountingListener listener;
    processor->outGain->addListener (&listener);
    setPlain (*processor->eq50, 8.0f);
    processor->processBlock (block, midi);
    processor->outGain->removeListener (&listener);

    EXPECT_NEAR (processor->outGain->get(), -1.1f, 1.0e-4f);
    EXPECT_EQ (listener.calls.load(), 0);
}
