#include "DeliverMessages.h"
#include "VST3HostFixture.h"
#include "TempHome.h"
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

namespace
{
// Runs blocks on its own thread for as long as it lives, like a host's audio
// thread.
class AudioThread
{
public:
    explicit AudioThread (juce::AudioPluginInstance& p)
        : plugin (p), thread ([this] { run(); })
    {
    }

    ~AudioThread()
    {
        running = false;
        thread.join();
    }

    int blocksRun() const { return blocks; }

private:
    void run()
    {
        juce::AudioBuffer<float> buffer (2, 256);
        juce::MidiBuffer midi;
        while (running)
        {
            for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
                for (int i = 0; i < buffer.getNumSamples(); ++i)
                    buffer.setSample (channel, i, 0.25f * std::sin (0.05f * (float) i));
            plugin.processBlock (buffer, midi);
            ++blocks;
            std::this_thread::sleep_for (std::chrono::milliseconds (1));
        }
    }

    juce::AudioPluginInstance& plugin;
    std::atomic<bool> running { true };
    std::atomic<int> blocks { 0 };
    std::thread thread;
};
} // namespace

// A host opens and closes the editor again and again while audio runs; the
// editor comes up at its size every time and leaves the state as it was.
TEST (HostEditor, OpensAndClosesTenTimesWhileAudioRuns)
{
    TempHome home;
    juce::String error;
    auto plugin = tovan_host::loadBuiltPlugin (48000.0, 256, &error);
    ASSERT_NE (plugin, nullptr) << error;
    ASSERT_TRUE (plugin->hasEditor());

    // A state that is not the default one.
    auto* eq800 = tovan_host::parameterNamed (*plugin, "eq800");
    ASSERT_NE (eq800, nullptr);
    eq800->setValueNotifyingHost (0.7f);

    juce::MemoryBlock stateBefore;
    plugin->getStateInformation (stateBefore);

    {
        AudioThread audio (*plugin);

        for (int opening = 0; opening < 10; ++opening)
        {
            SCOPED_TRACE (opening);
            std::unique_ptr<juce::AudioProcessorEditor> window (plugin->createEditorIfNeeded());
            ASSERT_NE (window, nullptr);
            window->addToDesktop (0);
            window->setVisible (true);
            deliverPendingMessages();

            EXPECT_EQ (window->getWidth(), 980);
            EXPECT_EQ (window->getHeight(), 397);

            window.reset();
            deliverPendingMessages();
        }

        EXPECT_GT (audio.blocksRun(), 0);
    }

    juce::MemoryBlock stateAfter;
    plugin->getStateInformation (stateAfter);
    EXPECT_EQ (stateAfter, stateBefore);
}
