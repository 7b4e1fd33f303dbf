#include "EditorTestKit.h"
#include <functional>

using namespace tovan_test;

// Two presets at the top level, "Alpha" (eq50 at 0.25) and "Beta" (0.75).
class ABSlots : public EditorTest
{
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        replacePresets ({ { "Alpha.xml", 0.25f }, { "Beta.xml", 0.75f } });
        openEditor();
        passGuardTime();
        ASSERT_EQ (boxItems(), (juce::StringArray { "Alpha", "Beta" }));
    }

    void load (const juce::String& name)
    {
        chooseItem (name);
        ASSERT_EQ (processor->presetName, name);
    }

    void setKnob (juce::Slider& knob, double dB)
    {
        knob.setValue (dB, juce::sendNotificationSync);
    }
};

TEST_F (ABSlots, EachButtonAppliesItsSlotAndShowsItsPreset)
{
    load ("Alpha");
    click (*ui().presetB);
    EXPECT_TRUE (processor->isPresetB->get());
    EXPECT_FLOAT_EQ (normalisedEq50(), 0.5f) << "slot B still holds the state the processor started with";
    EXPECT_EQ (presetBox().getText(), juce::String());

    load ("Beta");
    click (*ui().presetA);
    EXPECT_FALSE (processor->isPresetB->get());
    EXPECT_FLOAT_EQ (normalisedEq50(), 0.25f);
    EXPECT_EQ (processor->presetName, juce::String ("Alpha"));
    EXPECT_EQ (presetBox().getText(), juce::String ("Alpha"));

    click (*ui().presetB);
    EXPECT_FLOAT_EQ (normalisedEq50(), 0.75f);
    EXPECT_EQ (presetBox().getText(), juce::String ("Beta"));
    EXPECT_EQ (presetBox().getSelectedId(), 2);
}

// A slot marked by an edit keeps its marker across switches, however the
// flag was stored ("1" after a round trip through XML, "1.0" from the host).
TEST_F (ABSlots, AModifiedSlotShowsItsMarkerAfterASwitch)
{
    load ("Alpha");
    tick (5);
    setKnob (*ui().eqPanel->eq320, 2.0);
    ASSERT_EQ (presetBox().getText(), juce::String ("* Alpha"));

    click (*ui().presetB);
    load ("Beta");
    click (*ui().presetA);
    EXPECT_EQ (presetBox().getText(), juce::String ("* Alpha"));
    EXPECT_TRUE (processor->masterPresetModified->get());
    EXPECT_NEAR (processor->eq320->get(), 2.0f, 1.0e-5f);

    click (*ui().presetB);
    EXPECT_EQ (presetBox().getText(), juce::String ("Beta"));
    EXPECT_FALSE (processor->masterPresetModified->get());

    processor->presetB.setProperty ("masterPresetModified", "1.0", nullptr);
    click (*ui().presetB);
    EXPECT_EQ (presetBox().getText(), juce::String ("* Beta"));
}

TEST_F (ABSlots, SwapCopiesTheActiveSlotOntoTheOther)
{
    load ("Alpha");
    tick (5);
    setKnob (*ui().eqPanel->eq130, -3.0);
    const auto valuesBefore = processor->getStateAsXml().toString();

    click (*ui().presetSwap);
    EXPECT_TRUE (processor->presetB.isEquivalentTo (processor->presetA));
    EXPECT_FALSE (processor->isPresetB->get());
    EXPECT_EQ (processor->getStateAsXml().toString(), valuesBefore) << "nothing audible changes";

    click (*ui().presetB);
    EXPECT_EQ (processor->getStateAsXml().toString(), valuesBefore);
    EXPECT_EQ (presetBox().getText(), juce::String ("* Alpha"));

    // From B the copy goes the other way.
    setKnob (*ui().eqPanel->eq130, 1.0);
    click (*ui().presetSwap);
    EXPECT_TRUE (processor->presetA.isEquivalentTo (processor->presetB));
}

// During the first 250 ms of an editor the buttons only light up; edits then
// go to the slot whose button is lit.
TEST_F (ABSlots, TheButtonsAndTheBoxWaitForTheGuardTime)
{
    load ("Alpha");
    closeEditor();
    openEditor();
    tick (4);
    deliverPendingMessages();

    click (*ui().presetB);
    EXPECT_TRUE (ui().presetB->getToggleState());
    EXPECT_FALSE (processor->isPresetB->get());
    EXPECT_FLOAT_EQ (normalisedEq50(), 0.25f);

    choose (presetBox(), 2);
    EXPECT_EQ (processor->presetName, juce::String ("Alpha")) << "the box loads nothing yet";

    const auto slotABefore = processor->presetA.createCopy();
    setKnob (*ui().eqPanel->eq50, 4.0);
    EXPECT_EQ ((double) processor->presetB.getProperty ("eq50"), normalised (*processor->eq50, 4.0f));
    EXPECT_TRUE (processor->presetA.isEquivalentTo (slotABefore));

    tick();
    click (*ui().presetB);
    EXPECT_TRUE (processor->isPresetB->get());
    EXPECT_FLOAT_EQ (normalisedEq50(), processor->eq50->convertTo0to1 (4.0f)) << "slot B as edited";
}

// A slot whose preset file is gone still applies its settings, with an empty
// box, and the next tick leaves the box so.
TEST_F (ABSlots, ASlotWhosePresetFileIsGoneClearsTheBox)
{
    load ("Alpha");
    click (*ui().presetB);
    ASSERT_TRUE (presetFolder().getChildFile ("Alpha.xml").deleteFile());

    click (*ui().presetA);
    EXPECT_NEAR (normalisedEq50(), 0.25f, 1.0e-6f);
    EXPECT_EQ (processor->presetName, juce::String ("Alpha"));
    EXPECT_EQ (presetBox().getText(), juce::String());
    tick();
    EXPECT_EQ (presetBox().getText(), juce::String());
}

// Loads and switches made here reach the host as plain value changes, each
// moved parameter once and outside any gesture; the host's own restore of
// a state tells it nothing.
TEST_F (ABSlots, TheHostHearsOfLoadsAndSwitchesButNotOfItsOwnRestore)
{
    expectHostHears (*processor, processor->eq50->getParameterIndex(), processor->eq800->getParameterIndex(), {
        { "preset load", [this] { load ("Beta"); }, "c", { 0.75f } },
        { "switch to B", [this] { click (*ui().presetB); }, "c", { 0.5f } },
        { "switch back to A", [this] { click (*ui().presetA); }, "c", { 0.75f } },
        { "slot copy", [this] { click (*ui().presetSwap); }, "", {} },
        { "host restore", [this]
          {
              juce::MemoryBlock state;
              juce::AudioProcessor::copyXmlToBinary (*juce::parseXML ("<TOVAN470SETTINGS eq50=\"0.125\"/>"), state);
              processor->setStateInformation (state.getData(), (int) state.getSize());
          },
          "", {} },
    });
    EXPECT_FLOAT_EQ (normalisedEq50(), 0.125f);
}

// After a switch the stepper steps from the preset the box shows, not from
// the one chosen last in the other slot.
TEST_F (ABSlots, TheStepperStepsFromTheSlotsPresetAfterASwitch)
{
    load ("Alpha");
    click (*ui().presetB);
    load ("Beta");
    click (*ui().presetA);
    ASSERT_EQ (presetBox().getText(), juce::String ("Alpha"));
    EXPECT_EQ (ui().presetIncDec->getValue(), 1.0);

    auto* increment = findButton (*ui().presetIncDec, "+");
    ASSERT_NE (increment, nullptr);
    click (*increment);
    EXPECT_EQ (processor->presetName, juce::String ("Beta"));
    EXPECT_FLOAT_EQ (normalisedEq50(), 0.75f);
    EXPECT_FALSE (processor->isPresetB->get()) << "loaded into slot A";
}
