#include "EditorTestKit.h"
#include "SmallDisk.h"

using namespace tovan_test;

using EditorActions = EditorTest;

namespace
{
// "b", then one or more "c", then "e".
bool isOneGesture (const std::string& kinds)
{
    return kinds.size() >= 3 && kinds.front() == 'b' && kinds.back() == 'e'
           && kinds.find_first_not_of ('c', 1) == kinds.size() - 1;
}
} // namespace

// Dragging the 800 Hz knob from 0 to +3 dB: one gesture for the host, the
// values in the slot whose button is lit, and the preset marked.
TEST_F (EditorActions, KnobDragIsOneGestureStoredInTheSlotAndMarksThePreset)
{
    openEditor();
    passGuardTime();
    const auto textBefore = presetBox().getText();
    HostRecorder host;
    processor->addListener (&host);

    dragUp (*ui().eqPanel->eq800, { 20.0f, 50.0f, 80.0f, 93.75f });
    processor->removeListener (&host);

    const int eq800 = processor->eq800->getParameterIndex();
    EXPECT_TRUE (isOneGesture (host.kindsFor (eq800))) << host.kindsFor (eq800);
    EXPECT_EQ (host.valuesFor (eq800).back(), processor->eq800->convertTo0to1 (3.0f));
    EXPECT_EQ (processor->eq800->get(), 3.0f);
    EXPECT_EQ ((double) processor->presetA.getProperty ("eq800"), normalised (*processor->eq800, 3.0f));

    EXPECT_TRUE (processor->masterPresetModified->get());
    EXPECT_EQ (host.valuesFor (processor->masterPresetModified->getParameterIndex()), std::vector<float> { 1.0f });
    EXPECT_EQ (presetBox().getText(), "* " + textBefore);
}

TEST_F (EditorActions, BypassClickIsOneGestureStoredInTheSlotAndMarksThePreset)
{
    openEditor();
    passGuardTime();
    ASSERT_TRUE (ui().bypass->getToggleState());
    HostRecorder host;
    processor->addListener (&host);

    click (*ui().bypass);
    processor->removeListener (&host);

    EXPECT_FALSE (processor->pluginEnabled->get());
    EXPECT_EQ (host.kindsFor (processor->pluginEnabled->getParameterIndex()), "bce");
    EXPECT_EQ ((double) processor->presetA.getProperty ("pluginEnabled"), 0.0);
    EXPECT_TRUE (presetBox().getText().startsWith ("* "));

    tick();
    EXPECT_FALSE (ui().bypass->getToggleState());
}

// The settings button opens and closes the panel; "Save" closes it and
// writes the preferences, the settings button never does.
TEST_F (EditorActions, SettingsPanelOpensAndClosesAndSaveWritesThePreferences)
{
    openEditor();
    passGuardTime();
    const auto prefs = processor->prefsFile;
    const auto savedTooltips = [&prefs]
    {
        const auto xml = juce::parseXML (prefs);
        return xml != nullptr ? xml->getStringAttribute ("showTooltips") : juce::String ("no file");
    };
    ASSERT_EQ (savedTooltips(), juce::String ("1"));

    click (*ui().geekTweaksButton);
    EXPECT_TRUE (settings().isVisible());
    EXPECT_TRUE (settings().isEnabled());

    click (*settings().showTooltips);
    EXPECT_FALSE (processor->showTooltips->get());
    click (*ui().geekTweaksButton);
    EXPECT_FALSE (settings().isVisible());
    EXPECT_EQ (savedTooltips(), juce::String ("1")) << "closing is not saving";

    click (*ui().geekTweaksButton);
    click (*settings().SaveSettings);
    EXPECT_FALSE (settings().isVisible());
    EXPECT_FALSE (settings().isEnabled());
    EXPECT_EQ (savedTooltips(), juce::String ("0"));
}

// "Save" on a full disk keeps the preferences file there was and tells the
// user at once, in the alert the start-up's disk errors use.
TEST_F (EditorActions, SaveThatDoesNotFitKeepsThePreferencesAndSaysSo)
{
    const auto prefs = processor->prefsFile;
    const auto written = prefs.loadFileAsString();
    SmallDisk disk (prefs.getParentDirectory(), 1);
    if (! disk.mounted())
        GTEST_SKIP() << disk.skipReason();
    ASSERT_TRUE (prefs.replaceWithText (written)); // the one page the disk has
    openEditor();
    passGuardTime();

    openSettingsPanel();
    click (*settings().showTooltips);
    click (*settings().SaveSettings);

    EXPECT_FALSE (settings().isVisible());
    ASSERT_NE (editor->openAlert, nullptr);
    EXPECT_EQ (editor->openAlert->getName(), juce::String ("Tovan 470 - File Permissions Error"));
    EXPECT_TRUE (editor->openAlert->getDescription().contains ("Failed to write the plugin preferences file."));
    answerAlert ("OK");
    EXPECT_EQ (prefs.loadFileAsString(), written);
    EXPECT_EQ (prefs.getParentDirectory().getNumberOfChildFiles (juce::File::findFiles), 1) << "no temporary file left";

    ASSERT_TRUE (disk.resize (2));
    openSettingsPanel();
    click (*settings().SaveSettings);
    EXPECT_EQ (editor->openAlert, nullptr);
    EXPECT_EQ (juce::parseXML (prefs)->getStringAttribute ("showTooltips"), juce::String ("0"));
}
