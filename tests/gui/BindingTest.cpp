/*
 * Checks how knobs and buttons are tied to plugin parameters, first on bare JUCE components and
 * then in a complete editor. The first two tests call OrvWidget::addWidget directly and read back
 * the component, the listener count and the paired lists. The EditorBinding tests open the editor
 * through the fixture and compare its bound lists with the processor's parameters, or send mouse
 * events to a knob and see what reaches the parameter and the host. The mouse tests pass the guard
 * time and tick first, so that the knob shows the parameter value they start from.
 */
#include "EditorTestKit.h"
#include "OrvWidget.h"

using namespace tovan_test;

namespace
{
struct CountingListener : juce::Slider::Listener, juce::Button::Listener
{
    void sliderValueChanged (juce::Slider*) override { ++sliderChanges; }
    void buttonClicked (juce::Button*) override { ++clicks; }
    int sliderChanges = 0, clicks = 0;
};
} // namespace

// The knob takes range, interval and default from the parameter, whatever
// they are; the pair lands at the same index of the two lists.
TEST (Binding, KnobTakesRangeIntervalAndDefaultOfItsParameter)
{
    juce::AudioParameterFloat rate ({ "rate", 1 }, "rate", juce::NormalisableRange<float> (1.0f, 6.0f, 1.0f), 3.0f);
    juce::AudioParameterFloat gain ({ "gain", 1 }, "gain", juce::NormalisableRange<float> (-8.0f, 8.0f, 0.1f), 1.1f);
    juce::Slider first, second;
    CountingListener listener;
    juce::Array<juce::Slider*> sliders;
    juce::Array<juce::AudioParameterFloat*> parameters;

    OrvWidget::addWidget (&first, &rate, 300, &listener, &sliders, &parameters, "first tip", false);
    OrvWidget::addWidget (&second, &gain, 500, nullptr, &sliders, &parameters, "second tip", false);

    EXPECT_EQ (first.getMinimum(), 1.0);
    EXPECT_EQ (first.getMaximum(), 6.0);
    EXPECT_EQ (first.getInterval(), 1.0);
    EXPECT_TRUE (first.isDoubleClickReturnEnabled());
    EXPECT_EQ (first.getDoubleClickReturnValue(), 3.0);
    EXPECT_EQ (first.getMouseDragSensitivity(), 300);
    EXPECT_EQ (first.getTooltip(), juce::String ("first tip"));

    // 1.1f and 0.1f widen to doubles slightly off 1.1 and 0.1, by about 2.4e-8 and 1.5e-9, so
    // these need a tolerance; the whole numbers of the first knob compare exactly.
    EXPECT_NEAR (second.getDoubleClickReturnValue(), 1.1, 1.0e-6);
    EXPECT_NEAR (second.getInterval(), 0.1, 1.0e-7);

    EXPECT_EQ (sliders, (juce::Array<juce::Slider*> { &first, &second }));
    EXPECT_EQ (parameters, (juce::Array<juce::AudioParameterFloat*> { &rate, &gain }));

    // Synchronous notification calls the listeners before setValue returns, so the count can be
    // read without running the message loop. The second knob was bound with a null listener, so
    // its change must leave the count at 1.
    first.setValue (4.0, juce::sendNotificationSync);
    second.setValue (2.0, juce::sendNotificationSync);
    EXPECT_EQ (listener.sliderChanges, 1) << "the listener hears only the knob it was given for";
}

TEST (Binding, ButtonTogglesOnEveryClickBeforeReportingIt)
{
    juce::AudioParameterBool flag ({ "flag", 1 }, "flag", false);
    juce::TextButton button;
    CountingListener listener;
    juce::Array<juce::Button*> buttons;
    juce::Array<juce::AudioParameterBool*> parameters;
    // Starts false, so it can turn true only if the toggle has already flipped when onClick runs.
    bool stateWhenReported = false;
    button.onClick = [&] { stateWhenReported = button.getToggleState(); };

    OrvWidget::addWidget (&button, &flag, &listener, &buttons, &parameters, "tip");

    EXPECT_EQ (button.getTooltip(), juce::String ("tip"));
    EXPECT_EQ (buttons, (juce::Array<juce::Button*> { &button }));
    EXPECT_EQ (parameters, (juce::Array<juce::AudioParameterBool*> { &flag }));

    // triggerClick posts a message rather than clicking at once, so the queue must be run before
    // looking. The state goes false, true, false over the two clicks.
    button.triggerClick();
    deliverPendingMessages();
    EXPECT_TRUE (stateWhenReported);
    button.triggerClick();
    deliverPendingMessages();
    EXPECT_FALSE (button.getToggleState());
    EXPECT_EQ (listener.clicks, 2);
}

using EditorBinding = EditorTest;

TEST_F (EditorBinding, BindsTheSevenBandKnobsAndTwoButtons)
{
    openEditor();
    const auto& p = *processor;

    const juce::Array<juce::AudioParameterFloat*> bands { p.eq50, p.eq130, p.eq320, p.eq800, p.eq2000, p.eq5000, p.eq12500 };
    const juce::StringArray tips { "Adjusts the 50 Hz band.", "Adjusts the 130 Hz band.", "Adjusts the 320 Hz band.",
                                   "Adjusts the 800 Hz band.", "Adjusts the 2 kHz band.", "Adjusts the 5 kHz band.",
                                   "Adjusts the 12.5 kHz band." };
    EXPECT_EQ (editor->boundSliderParams, bands);
    // The loop below dereferences entries 0 to 6, so a wrong size has to stop the test here.
    ASSERT_EQ (editor->boundSliders.size(), 7);

    for (int i = 0; i < 7; ++i)
    {
        auto& knob = *editor->boundSliders[i];
        SCOPED_TRACE (knob.getName());
        EXPECT_EQ (knob.getName(), bands[i]->paramID);
        EXPECT_EQ (knob.getParentComponent(), ui().eqPanel.get());
        EXPECT_EQ (knob.getMinimum(), -8.0);
        EXPECT_EQ (knob.getMaximum(), 8.0);
        EXPECT_NEAR (knob.getInterval(), 0.1, 1.0e-7);
        EXPECT_EQ (knob.getDoubleClickReturnValue(), 0.0);
        EXPECT_EQ (knob.getMouseDragSensitivity(), 500);
        EXPECT_EQ (knob.getTooltip(), tips[i]);
    }

    // Order matters: themeGray pairs with isThemeGray at index 0 and bypass with pluginEnabled at
    // index 1. savePreset has a tip too but is not in these lists.
    EXPECT_EQ (editor->boundButtons, (juce::Array<juce::Button*> { settings().themeGray.get(), ui().bypass.get() }));
    EXPECT_EQ (editor->boundButtonParams, (juce::Array<juce::AudioParameterBool*> { p.isThemeGray, p.pluginEnabled }));
    EXPECT_EQ (settings().themeGray->getTooltip(), juce::String ("Set theme to Gray or Black."));
    EXPECT_EQ (ui().bypass->getTooltip(), juce::String ("Internal bypass, latency compensated."));
    EXPECT_EQ (ui().savePreset->getTooltip(), juce::String ("Save the current preset."));
}

// Double-click and Alt-click both put the knob back to 0 dB, and the host
// sees that as one gesture.
TEST_F (EditorBinding, DoubleClickAndAltClickResetAKnobInOneGesture)
{
    const struct
    {
        const char* name;
        int clicks;
        juce::ModifierKeys mods;
    } ways[] = {
        { "double-click", 2, juce::ModifierKeys::leftButtonModifier },
        { "Alt-click", 1, juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier | juce::ModifierKeys::altModifier) },
    };

    for (const auto& way : ways)
    {
        SCOPED_TRACE (way.name);
        openEditor();
        passGuardTime();
        // The knob must start away from its default, or a reset would change nothing. The
        // parameter is set first and the tick carries the 5 dB to the knob.
        processor->eq130->setValueNotifyingHost (processor->eq130->convertTo0to1 (5.0f));
        tick();
        auto& knob = *ui().eqPanel->eq130;
        ASSERT_NEAR (knob.getValue(), 5.0, 1.0e-5);

        HostRecorder host;
        // Attached after the move to 5 dB, so that change is not in the record, and detached
        // before host goes out of scope.
        processor->addListener (&host);
        const juce::Point<float> centre { knob.getWidth() / 2.0f, knob.getHeight() / 2.0f };
        if (way.clicks == 2)
            knob.mouseDoubleClick (mouseEventOn (knob, centre, centre, 2, way.mods));
        else
            knob.mouseDown (mouseEventOn (knob, centre, centre, 1, way.mods));
        // The button is released in both cases; the exact string below shows that the release adds
        // no second gesture.
        knob.mouseUp (mouseEventOn (knob, centre, centre, way.clicks, way.mods));
        processor->removeListener (&host);

        const int eq130Index = processor->eq130->getParameterIndex();
        EXPECT_EQ (host.kindsFor (eq130Index), "bce");
        EXPECT_NEAR (processor->eq130->get(), 0.0f, 1.0e-5f);
        EXPECT_NEAR (knob.getValue(), 0.0, 1.0e-5);
        closeEditor();
    }
}

// 500 pixels of travel sweep the whole 16 dB; the value bubble is drawn
// inside the editor while dragging and goes with the mouse button.
TEST_F (EditorBinding, FiveHundredPixelsSweepTheRangeWithTheBubbleInsideTheEditor)
{
    openEditor();
    passGuardTime();
    // Normalised 0 is the bottom of the range, -8 dB, which leaves the full 16 dB above it for the
    // drag.
    processor->eq5000->setValueNotifyingHost (0.0f);
    tick();
    auto& knob = *ui().eqPanel->eq5000;
    ASSERT_EQ (knob.getValue(), -8.0);

    const auto childrenBefore = editor->getNumChildComponents();
    // The drag goes up, so y falls: 300 to 50 is 250 of 500 pixels, half of 16 dB, and -8 + 8
    // gives 0 dB. The later move to y = -200 is the full 500 pixels and gives +8 dB.
    const juce::Point<float> down { knob.getWidth() / 2.0f, 300.0f };
    knob.mouseDown (mouseEventOn (knob, down, down));
    knob.mouseDrag (mouseEventOn (knob, down.translated (0.0f, -250.0f), down));
    EXPECT_NEAR (processor->eq5000->get(), 0.0f, 1.0e-4f);
    EXPECT_EQ (editor->getNumChildComponents(), childrenBefore + 1) << "bubble shown in the editor";

    knob.mouseDrag (mouseEventOn (knob, down.translated (0.0f, -500.0f), down));
    knob.mouseUp (mouseEventOn (knob, down.translated (0.0f, -500.0f), down));
    EXPECT_EQ (processor->eq5000->get(), 8.0f);
    EXPECT_EQ (editor->getNumChildComponents(), childrenBefore) << "bubble gone with the button";
}
