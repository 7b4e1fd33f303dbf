#include "VST3HostTestKit.h"
#include "BinaryXmlBlock.h"
#include "HostileXmlTexts.h"
#include "TempHome.h"
#include <gtest/gtest.h>

using namespace tovan_test;

namespace
{
// One block, so the wrapper hands the parameter changes to the processor.
void runOneBlock (juce::AudioPluginInstance& plugin)
{
    juce::AudioBuffer<float> buffer (2, 512);
    buffer.clear();
    juce::MidiBuffer midi;
    plugin.processBlock (buffer, midi);
}

} // namespace

TEST (HostState, SavedThroughTheWrapperAndRestoredIntoASecondInstance)
{
    TempHome home;
    juce::String error;
    auto first = tovan_test::loadBuiltPlugin (48000.0, 512, &error);
    ASSERT_NE (first, nullptr) << error;

    const std::pair<const char*, float> settings[] = { { "mix", 0.625f }, { "pluginEnabled", 0.0f },
                                                       { "eq50", 0.1375f }, { "eq800", 0.56875f },
                                                       { "eq12500", 0.93125f }, { "masterPresetModified", 1.0f } };
    for (const auto& [name, value] : settings)
    {
        auto* parameter = tovan_test::parameterNamed (*first, name);
        ASSERT_NE (parameter, nullptr) << name;
        parameter->setValueNotifyingHost (value);
    }
    runOneBlock (*first);

    juce::MemoryBlock saved;
    first->getStateInformation (saved);

    const auto inner = tovan_test::processorStateInside (saved);
    ASSERT_NE (inner, nullptr);
    EXPECT_EQ (inner->getTagName(), "TOVAN470SETTINGS");
    EXPECT_EQ (inner->getStringAttribute ("pluginVersion"), "1.0.1");
    EXPECT_EQ (inner->getStringAttribute ("eq800"), "0.5687500238418579");
    EXPECT_EQ (inner->getStringAttribute ("pluginEnabled"), "0.0");

    auto second = tovan_test::loadBuiltPlugin (48000.0, 512, &error);
    ASSERT_NE (second, nullptr) << error;
    second->setStateInformation (saved.getData(), (int) saved.getSize());
    runOneBlock (*second);

    ASSERT_EQ (second->getParameters().size(), first->getParameters().size());
    for (int i = 0; i < first->getParameters().size(); ++i)
        EXPECT_FLOAT_EQ (second->getParameters()[i]->getValue(), first->getParameters()[i]->getValue())
            << first->getParameters()[i]->getName (256);

    for (const auto& [name, value] : settings)
        EXPECT_FLOAT_EQ (tovan_test::parameterNamed (*second, name)->getValue(), value) << name;

    juce::MemoryBlock resaved;
    second->getStateInformation (resaved);
    const auto innerAgain = tovan_test::processorStateInside (resaved);
    ASSERT_NE (innerAgain, nullptr);
    EXPECT_TRUE (innerAgain->isEquivalentTo (inner.get(), false));
}

TEST (HostState, FirstLoadWritesFoldersPresetsAndPreferences)
{
    TempHome home;
    juce::String error;
    auto plugin = tovan_test::loadBuiltPlugin (48000.0, 512, &error);
    ASSERT_NE (plugin, nullptr) << error;

    EXPECT_EQ (home.pluginFolder().getNumberOfChildFiles (juce::File::findFiles, "*.xml"), 34);
    EXPECT_TRUE (home.pluginFolder().getChildFile ("Init.xml").existsAsFile());
    EXPECT_FALSE (home.pluginFolder().getChildFile ("presets.zip").exists());
    EXPECT_TRUE (home.prefsFile().existsAsFile());
}

// Texts the plug-in refuses, some of which crashed or hung it, handed to the
// built module inside a host state: the module's state stays as it was.
TEST (HostState, RefusedTextsInsideAHostStateChangeNothing)
{
    TempHome home;
    juce::String error;
    auto plugin = tovan_test::loadBuiltPlugin (48000.0, 512, &error);
    ASSERT_NE (plugin, nullptr) << error;
    tovan_test::parameterNamed (*plugin, "eq50")->setValueNotifyingHost (0.3f);
    runOneBlock (*plugin);

    juce::MemoryBlock saved;
    plugin->getStateInformation (saved);
    const auto before = tovan_test::processorStateInside (saved);
    ASSERT_NE (before, nullptr);

    for (const auto& c : tovan_test::cases ("TOVAN470SETTINGS", "eq50", "presetName=\"Applied\""))
    {
        if (c.outcome != tovan_test::Outcome::refused)
            continue;

        SCOPED_TRACE (c.what);
        const auto state = hostStateHolding (hostBlockWith ({ c.text.data(), c.text.size() }));
        plugin->setStateInformation (state.getData(), (int) state.getSize());
        runOneBlock (*plugin);

        juce::MemoryBlock after;
        plugin->getStateInformation (after);
        const auto inner = tovan_test::processorStateInside (after);
        ASSERT_NE (inner, nullptr);
        EXPECT_TRUE (inner->isEquivalentTo (before.get(), false)) << inner->toString();
    }
}
