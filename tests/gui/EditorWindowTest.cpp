/*
 * Opens the plugin editor on a processor and checks what the window shows: size, lit buttons,
 * theme, tool-tips, alerts, oversampling boxes and its look when a second instance's editor
 * closes. Changes travel two ways. A click or a box choice writes its parameter straight away,
 * while a parameter set from outside reaches the controls at the next tick of timer 1 or through
 * refreshUIState. The tests tick by hand after passGuardTime, and state that the editor reads
 * while opening is set before openEditor.
 */
#include "EditorTestKit.h"
#include "BinaryData.h"

using namespace tovan_test;

using EditorWindow = EditorTest;

TEST_F (EditorWindow, OpensAtItsFixedSizeWithTheSettingsPanelClosed)
{
    auto& e = openEditor();

    EXPECT_EQ (e.getWidth(), 980);
    EXPECT_EQ (e.getHeight(), 397);
    EXPECT_FALSE (e.isResizable());
    ASSERT_EQ (e.getNumChildComponents(), 1);
    EXPECT_EQ (e.getChildComponent (0), e.pluginUI.get());
    EXPECT_EQ (ui().getBounds(), juce::Rectangle<int> (0, 0, 980, 397));
    EXPECT_FALSE (settings().isVisible());
    EXPECT_FALSE (settings().isEnabled());
    EXPECT_EQ (e.openAlert, nullptr);

    // The real timer runs at 50 ms (the tests drive it by hand).
    Editor other (*processor);
    EXPECT_TRUE (other.isTimerRunning (1));
    EXPECT_EQ (other.getTimerInterval (1), 50);
}

TEST_F (EditorWindow, LightsTheButtonOfTheActiveSlot)
{
    for (bool b : { false, true })
    {
        // Set before opening, so the lit button has to come from the parameter as the editor finds
        // it at the start.
        processor->isPresetB->setValueNotifyingHost (b ? 1.0f : 0.0f);
        openEditor();
        EXPECT_EQ (ui().presetA->getToggleState(), ! b);
        EXPECT_EQ (ui().presetB->getToggleState(), b);
        closeEditor();
    }
}

// Automation reaches the controls at the next tick, without notification:
// nothing is written to a slot and the preset is not marked.
TEST_F (EditorWindow, ParametersReachTheControlsAtTheNextTick)
{
    openEditor();
    passGuardTime();
    // A deep copy; a plain ValueTree copy shares its data with presetA, and the comparison at the
    // end could not fail.
    const auto slotBefore = processor->presetA.createCopy();

    processor->eq800->setValueNotifyingHost (processor->eq800->convertTo0to1 (-2.5f));
    processor->pluginEnabled->setValueNotifyingHost (0.0f);
    processor->showTooltips->setValueNotifyingHost (0.0f);

    editor->timerCallback (2);
    EXPECT_NEAR (ui().eqPanel->eq800->getValue(), 0.0, 1.0e-5) << "only timer 1 counts";
    // passGuardTime leaves the counter at 250 ms and a callback of timer 2 adds nothing; the tick
    // below adds 50 to make 300.
    EXPECT_EQ (editor->msSinceEditorCreated, 250u);

    tick();
    EXPECT_EQ (editor->msSinceEditorCreated, 300u);
    EXPECT_EQ (editor->msSincePresetLoaded, 300u);
    EXPECT_NEAR (ui().eqPanel->eq800->getValue(), -2.5, 1.0e-5);
    EXPECT_FALSE (ui().bypass->getToggleState());
    EXPECT_FALSE (settings().showTooltips->getToggleState());
    EXPECT_TRUE (processor->presetA.isEquivalentTo (slotBefore));
    EXPECT_FALSE (processor->masterPresetModified->get());
    EXPECT_FALSE (presetBox().getText().startsWith ("*"));
}

TEST_F (EditorWindow, ThemeFollowsItsToggleAtTheNextTick)
{
    openEditor();
    passGuardTime();
    ASSERT_FALSE (ui().eqPanel->grayTheme);

    openSettingsPanel();
    click (*settings().themeGray);
    EXPECT_TRUE (processor->isThemeGray->get());
    EXPECT_FALSE (ui().eqPanel->grayTheme) << "not before the tick";

    tick();
    EXPECT_TRUE (ui().eqPanel->grayTheme);
    // Image equality tests for the same shared pixel data, not for equal pixels. It can hold
    // because ImageCache returns the same image for the same memory block, so both sides must come
    // from the cache.
    const auto blackLogo = juce::ImageCache::getFromMemory (BinaryData::tesmirLogo_black_png, BinaryData::tesmirLogo_black_pngSize);
    EXPECT_TRUE (ui().tesmirLogo->getNormalImage() == blackLogo);

    processor->isThemeGray->setValueNotifyingHost (0.0f);
    tick();
    EXPECT_FALSE (ui().eqPanel->grayTheme);
    const auto whiteLogo = juce::ImageCache::getFromMemory (BinaryData::tesmirLogo_png, BinaryData::tesmirLogo_pngSize);
    EXPECT_TRUE (ui().tesmirLogo->getNormalImage() == whiteLogo);
}

// With tool-tips off no tip is given at all; the window serves only the
// controls of its own editor.
TEST_F (EditorWindow, TooltipsOnlyWhileSwitchedOnAndOnlyForItsOwnControls)
{
    openEditor();
    passGuardTime();
    // Tips are only given while the process has the focus: a real window.
    editor->addToDesktop (0);
    editor->setVisible (true);
    editor->toFront (true);
    deliverPendingMessages();
    ASSERT_TRUE (juce::Process::isForegroundProcess());
    auto& knob = *ui().eqPanel->eq50;
    auto& tips = editor->tooltipWindow;
    EXPECT_EQ (tips.getTipFor (knob), juce::String ("Adjusts the 50 Hz band."));

    // Has no parent, so it lies outside the editor that the tool-tip window serves.
    juce::TextButton stranger;
    stranger.setTooltip ("not mine");
    EXPECT_EQ (tips.getTipFor (stranger), juce::String());

    openSettingsPanel();
    click (*settings().showTooltips);
    EXPECT_FALSE (processor->showTooltips->get());
    EXPECT_EQ (tips.getTipFor (knob), juce::String()) << "off at once";

    // A click switches tips off at once, but a parameter change has to wait for the tick that also
    // updates the toggle button.
    processor->showTooltips->setValueNotifyingHost (1.0f);
    EXPECT_EQ (tips.getTipFor (knob), juce::String()) << "the parameter counts from the next tick";
    tick();
    EXPECT_TRUE (settings().showTooltips->getToggleState());
    EXPECT_EQ (tips.getTipFor (knob), juce::String ("Adjusts the 50 Hz band."));
}

// Logic and Pro Tools never render at the offline rate, so its box is
// disabled there and says why.
TEST_F (EditorWindow, OfflineRateBoxOnlyInHostsThatUseIt)
{
    const struct
    {
        juce::PluginHostType::HostType host;
        bool offlineEnabled;
    } hosts[] = {
        { juce::PluginHostType::AppleLogic, false },
        { juce::PluginHostType::AvidProTools, false },
        { juce::PluginHostType::Reaper, true },
        { juce::PluginHostType::UnknownHost, true },
    };

    for (const auto& h : hosts)
    {
        SCOPED_TRACE ((int) h.host);
        // The host type must be in place before openEditor, as the box is checked straight after
        // with no tick in between.
        processor->hostType.type = h.host;
        openEditor();
        openSettingsPanel();
        EXPECT_TRUE (settings().oversamplingOnline->isEnabled());
        EXPECT_EQ (settings().oversamplingOffline->isEnabled(), h.offlineEnabled);
        if (h.offlineEnabled)
        {
            EXPECT_EQ (settings().osOfflineLabel->getText(), juce::String ("Offline"));
        }
        else
        {
            EXPECT_EQ (settings().osOfflineLabel->getText(), juce::String ("Offline Unsupported"));
            EXPECT_EQ (settings().oversamplingOffline->getTooltip(),
                       juce::String ("Your host does NOT refresh latency compensation values when running offline. \r"
                                     "Offline renders will use the online rate, to ensure that rendered tracks are phase aligned."));
        }
        closeEditor();
    }
}

// The alert is the editor's own window, shown without a modal loop: the
// editor is complete behind it, and closing the editor closes it.
TEST_F (EditorWindow, DiskErrorsShowInAnAlertAtEveryOpening)
{
    processor->diskErrorMessages = "Could not create the preset folder\r";

    // The first opening answers the alert with Return; the second closes the editor while the
    // alert is open. The messages stay in the processor, which is why the second opening shows
    // them again.
    for (int opening = 0; opening < 2; ++opening)
    {
        openEditor();
        ASSERT_NE (editor->openAlert, nullptr);
        auto& alert = *editor->openAlert;
        EXPECT_EQ (alert.getName(), juce::String ("Tovan 470 - File Permissions Error"));
        EXPECT_TRUE (alert.isCurrentlyModal());
        EXPECT_EQ (alertButtons(), juce::StringArray { "OK" });
        EXPECT_EQ (editor->getWidth(), 980);

        if (opening == 0)
        {
            // keyPressed is not public in AlertWindow; through juce::Component it can be called,
            // and the virtual call still reaches the alert's handler.
            auto& window = static_cast<juce::Component&> (alert);
            EXPECT_TRUE (window.keyPressed (juce::KeyPress (juce::KeyPress::returnKey)));
            // Dismissal finishes through the message queue, so openAlert is looked at after the
            // queue has run.
            deliverPendingMessages();
            EXPECT_EQ (editor->openAlert, nullptr);
        }
        closeEditor(); // the second time with the alert still open
    }

    EXPECT_EQ (processor->diskErrorMessages, juce::String ("Could not create the preset folder\r"));
}

// Each box writes its rate index and re-prepares the processor, whose new
// latency shows in the label right after.
TEST_F (EditorWindow, OversamplingBoxesSetTheirRateAndShowTheLatency)
{
    openEditor();
    passGuardTime();
    openSettingsPanel();

    EXPECT_EQ (settings().oversamplingOnline->getSelectedId(), (int) processor->oversamplingOnline->get());
    EXPECT_EQ (settings().oversamplingOffline->getSelectedId(), (int) processor->oversamplingOffline->get());

    // Built anew at each call from the current latency, so the same check serves before and after
    // a rate change.
    const auto latencyText = [this] { return "Realtime Latency: " + juce::String (processor->getLatencySamples()) + " samples"; };
    EXPECT_EQ (settings().latency->getText(), latencyText());

    // Index 1 stands for 1x and index 4 for 8x, a doubling per step. The 1x latency is the
    // baseline that the 8x value must exceed.
    choose (*settings().oversamplingOnline, 1);
    const auto latencyAt1x = processor->getLatencySamples();
    choose (*settings().oversamplingOnline, 4);
    EXPECT_EQ (processor->oversamplingOnline->get(), 4.0f);
    EXPECT_EQ (settings().latency->getText(), latencyText());
    EXPECT_GT (processor->getLatencySamples(), latencyAt1x) << "re-prepared for 8x";

    choose (*settings().oversamplingOffline, 6);
    EXPECT_EQ (processor->oversamplingOffline->get(), 6.0f);

    // With indices from 1 to 6 evenly spread, 0.2 maps to 1 + 0.2 * 5 = 2. refreshUIState brings
    // it to the box without a tick.
    processor->oversamplingOnline->setValueNotifyingHost (0.2f);
    editor->refreshUIState();
    EXPECT_EQ (settings().oversamplingOnline->getSelectedId(), 2);
}

// Another instance's editor closing, whichever opened first, leaves this
// window's preset bar in the base look: not one pixel changes.
TEST_F (EditorWindow, KeepsItsLookWhenAnotherInstancesEditorCloses)
{
    const auto showOnDesktop = [] (Editor& shown)
    {
        shown.addToDesktop (0);
        shown.setVisible (true);
        deliverPendingMessages();
    };

    for (const bool otherOpensFirst : { false, true })
    {
        SCOPED_TRACE (otherOpensFirst ? "the other editor opened first" : "this editor opened first");
        // Declared before other, so the editor is destroyed ahead of its processor even when an
        // assertion leaves the loop early.
        Tovan470AudioProcessor otherProcessor;
        std::unique_ptr<Editor> other;
        if (otherOpensFirst)
            other.reset (dynamic_cast<Editor*> (otherProcessor.createEditor()));
        auto& mine = openEditor();
        if (! otherOpensFirst)
            other.reset (dynamic_cast<Editor*> (otherProcessor.createEditor()));
        // The cast yields null if createEditor returned some other type.
        ASSERT_NE (other, nullptr);
        // Stops the 50 ms timer so that running the message queue cannot tick this editor in
        // between.
        other->stopTimer (1);
        showOnDesktop (mine);
        showOnDesktop (*other);

        const auto before = mine.createComponentSnapshot (mine.getLocalBounds(), true, 1.0f);
        other.reset();
        // The queue runs before the second picture, so that effects which the destruction left
        // pending are included.
        deliverPendingMessages();
        const auto after = mine.createComponentSnapshot (mine.getLocalBounds(), true, 1.0f);
        EXPECT_EQ (tovan_test::countDifferentPixels (before, after), 0);
        closeEditor();
    }
}
