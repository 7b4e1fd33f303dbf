#include "DeliverMessages.h"
#include "VST3HostTestKit.h"
#include "TempHome.h"
#include "XPointer.h"
#include <atomic>
#include <map>
#include <gtest/gtest.h>
#include <thread>

using namespace tovan_test;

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
    auto plugin = tovan_test::loadBuiltPlugin (48000.0, 256, &error);
    ASSERT_NE (plugin, nullptr) << error;
    ASSERT_TRUE (plugin->hasEditor());

    // A state that is not the default one.
    auto* eq800 = tovan_test::parameterNamed (*plugin, "eq800");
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

namespace
{
// Delivers messages for a while: the plug-in's timers and the X events it
// reads all arrive through the host's message loop.
void deliverMessagesFor (int milliseconds)
{
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) milliseconds;
    while (juce::Time::getMillisecondCounter() < end)
    {
        deliverPendingMessages();
        juce::Thread::sleep (5);
    }
}

// A real click of the pointer at a point of the screen, through the X
// server, so that whichever window lies there receives it as from a mouse.
void clickOnScreen (juce::Point<int> point)
{
    ASSERT_TRUE (movePointerTo (point.x, point.y));
    deliverMessagesFor (50);
    ASSERT_TRUE (setPointerButtonDown (true));
    deliverMessagesFor (50);
    ASSERT_TRUE (setPointerButtonDown (false));
    deliverMessagesFor (200);
}

// The ten parameters the host sees, as the wrapped processor itself holds them.
std::map<juce::String, float> processorValues (juce::AudioPluginInstance& plugin)
{
    juce::MemoryBlock state;
    plugin.getStateInformation (state);
    std::map<juce::String, float> values;
    if (const auto xml = tovan_test::processorStateInside (state))
        for (int i = 0; i < xml->getNumAttributes(); ++i)
            if (xml->getAttributeName (i) != "pluginVersion" && xml->getAttributeName (i) != "presetName")
                values[xml->getAttributeName (i)] = (float) xml->getAttributeValue (i).getDoubleValue();
    return values;
}

// The same ten, as the host last heard of them.
std::map<juce::String, float> hostValues (juce::AudioPluginInstance& plugin)
{
    std::map<juce::String, float> values;
    for (auto* parameter : plugin.getParameters())
        if (parameter != plugin.getBypassParameter())
            values[parameter->getName (256)] = parameter->getValue();
    return values;
}
} // namespace

// A preset chosen in the hosted editor and a switch of its comparison slots
// change the settings behind the host's back unless the plug-in tells it:
// afterwards the host's values must be the processor's.
TEST (HostEditor, HostHearsOfPresetLoadsAndSlotSwitches)
{
    TempHome home;
    juce::String error;
    auto plugin = tovan_test::loadBuiltPlugin (48000.0, 256, &error);
    ASSERT_NE (plugin, nullptr) << error;

    // First in the list, so the preset stepper's first step loads it.
    const std::map<juce::String, float> preset { { "mix", 0.75f }, { "pluginEnabled", 1.0f }, { "eq50", 0.125f },
                                                 { "eq130", 0.25f }, { "eq320", 0.375f }, { "eq800", 0.625f },
                                                 { "eq2000", 0.6875f }, { "eq5000", 0.8125f }, { "eq12500", 0.9375f },
                                                 { "masterPresetModified", 0.0f } };
    juce::XmlElement xml ("TOVAN470SETTINGS");
    xml.setAttribute ("pluginVersion", "1.0.1");
    xml.setAttribute ("presetName", "0 First");
    for (const auto& [name, value] : preset)
        xml.setAttribute (name, (double) value);
    ASSERT_TRUE (xml.writeTo (home.pluginFolder().getChildFile ("0 First.xml")));
    const auto defaults = hostValues (*plugin);

    std::unique_ptr<juce::AudioProcessorEditor> window (plugin->createEditorIfNeeded());
    ASSERT_NE (window, nullptr);
    window->setTopLeftPosition (0, 0);
    window->addToDesktop (0);
    window->setVisible (true);
    // Mapped, and past the editor's guard time for presets and slots.
    deliverMessagesFor (600);

    const auto origin = window->getScreenPosition();
    const juce::Point<int> nextPreset { 731, 29 }, slotA { 765, 29 }, slotB { 835, 29 };

    clickOnScreen (origin + nextPreset);
    EXPECT_EQ (processorValues (*plugin), preset) << "the preset was not loaded";
    EXPECT_EQ (hostValues (*plugin), processorValues (*plugin)) << "after the preset load";

    clickOnScreen (origin + slotB);
    EXPECT_EQ (processorValues (*plugin), defaults) << "slot B holds the first state";
    EXPECT_EQ (hostValues (*plugin), processorValues (*plugin)) << "after switching to B";

    clickOnScreen (origin + slotA);
    EXPECT_EQ (hostValues (*plugin), preset) << "after switching back to A";

    window.reset();
    deliverPendingMessages();
}
