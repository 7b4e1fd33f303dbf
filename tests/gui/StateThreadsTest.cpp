#include "EditorTestKit.h"
#include "SignalTestKit.h"
#include <atomic>
#include <thread>

using namespace tovan_test;

// Hosts save and restore the state on threads of their own choosing while
// the audio thread runs blocks and the editor ticks and edits on the message
// thread. Everything here runs at once; under a sanitizer a race shows as a
// report, without one as a crash or a torn name.
class StateThreads : public EditorTest
{
protected:
    static constexpr double sampleRate = 48000.0;
    static constexpr int blockSize = 256;

    void SetUp() override
    {
        EditorTest::SetUp();
        processor->setRateAndBufferSizeDetails (sampleRate, blockSize);
        processor->prepareToPlay (sampleRate, blockSize);
        openEditor();
        passGuardTime();
    }

    juce::MemoryBlock stateNamed (const juce::String& name, float eq50)
    {
        processor->presetName = name;
        processor->eq50->setValueNotifyingHost (eq50);
        juce::MemoryBlock block;
        processor->getStateInformation (block);
        return block;
    }

    // As the framework's adapters run a block: under the callback lock, and
    // not through the chain while processing is suspended.
    void runBlock (juce::AudioBuffer<float>& buffer)
    {
        juce::MidiBuffer midi;
        const juce::ScopedLock lock (processor->getCallbackLock());
        if (! processor->isSuspended())
            processor->processBlock (buffer, midi);
    }

    // Bounded in count, and in time as a guard against a hang.
    static bool keepGoing (int done, int count, juce::uint32 started)
    {
        return done < count && juce::Time::getMillisecondCounter() - started < 60000;
    }
};

TEST_F (StateThreads, HostStateCallsOverlapBlocksTicksEditsAndRateSwitches)
{
    const juce::MemoryBlock states[] { stateNamed ("Alpha Preset Name Longer Than Short Strings", 0.25f),
                                       stateNamed ("Beta", 0.75f) };
    constexpr int restores = 1500, saves = 1500, ticks = 600;

    std::atomic<bool> messageThreadDone { false };
    const auto started = juce::Time::getMillisecondCounter();

    std::thread audio ([&]
    {
        auto buffer = tovan_test::noise (2, blockSize, 0.25f);
        while (! messageThreadDone)
            runBlock (buffer);
    });

    std::thread restorer ([&]
    {
        for (int i = 0; keepGoing (i, restores, started); ++i)
            processor->setStateInformation (states[i % 2].getData(), (int) states[i % 2].getSize());
    });

    std::thread saver ([&]
    {
        for (int i = 0; keepGoing (i, saves, started); ++i)
        {
            juce::MemoryBlock block;
            processor->getStateInformation (block);
        }
    });

    auto& knob = *ui().eqPanel->eq800;
    for (int i = 0; keepGoing (i, ticks, started); ++i)
    {
        tick();
        knob.setValue ((i % 17) - 8.0, juce::sendNotificationSync);
        if (i % 50 == 0)
            choose (*settings().oversamplingOnline, 1 + (i / 50) % 6);
        if (i % 75 == 0)
            click (i % 150 == 0 ? *ui().presetB : *ui().presetA);
    }

    restorer.join();
    saver.join();
    messageThreadDone = true;
    audio.join();

    processor->setStateInformation (states[1].getData(), (int) states[1].getSize());
    tick();
    EXPECT_EQ (processor->presetName, juce::String ("Beta"));
    EXPECT_EQ (presetBox().getText(), juce::String ("Beta"));
}
