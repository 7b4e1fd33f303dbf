/*
 * Drives `ComparisonSlots` against a real processor and checks which of the trees `presetA` and
 * `presetB` an operation reads or writes, and whether it also moves the parameters. `isPresetB`
 * picks the active slot, the source for switches, copies and the modified flag, while
 * `setEditSlot` separately picks the slot that receives recorded edits. Recorded edits and copies
 * change trees; loads and switches also apply a state to the processor. Each slot has its own undo
 * manager. The fixture is rebuilt for each test, so nothing carries over from one to the next.
 */
#include "ComparisonSlots.h"
#include "PluginProcessor.h"
#include "HostRecorder.h"
#include "TempHome.h"
#include <gtest/gtest.h>
#include <functional>

using namespace tovan_test;

// The slot rules on a real processor in a disposable HOME, without any window.
class ComparisonSlotsTest : public ::testing::Test
{
protected:
    // `eq50` is in the 0 to 1 scale of the slot trees, not in the parameter's own units. `extra`
    // belongs to no parameter and shows whether unknown attributes survive.
    static juce::XmlElement stateWithEq50 (const char* name, double eq50)
    {
        juce::XmlElement xml ("TOVAN470SETTINGS");
        xml.setAttribute ("presetName", name);
        xml.setAttribute ("eq50", eq50);
        xml.setAttribute ("masterPresetModified", 0.0);
        xml.setAttribute ("extra", "kept");
        return xml;
    }

    // `get()` answers in the parameter's own units, so it is converted before it can be compared
    // with a tree's value.
    float normalisedEq50() const { return processor.eq50->convertTo0to1 (processor.eq50->get()); }
    static int transactions (const juce::UndoManager& manager) { return manager.getUndoDescriptions().size(); }

    // Members are built in this order: the temporary HOME must be in place before the processor's
    // constructor creates its folders and preferences there. Destruction runs backwards, so
    // `slots` goes before the processor and managers it works on.
    TempHome home;
    Tovan470AudioProcessor processor;
    juce::UndoManager undoManagerA, undoManagerB;
    ComparisonSlots slots { processor, undoManagerA, undoManagerB };
};

TEST_F (ComparisonSlotsTest, TheActiveSlotFollowsIsPresetBAndEditsGoToTheLitOne)
{
    EXPECT_FALSE (slots.activeIsB());
    EXPECT_FALSE (slots.editIsB());

    processor.isPresetB->setValueNotifyingHost (1.0f);
    EXPECT_TRUE (slots.activeIsB());
    EXPECT_FALSE (slots.editIsB()) << "until the B button is lit";

    // A `ValueTree` is a handle to shared data, so a plain assignment would follow later edits and
    // the comparison below could not fail.
    const auto slotBBefore = processor.presetB.createCopy();
    slots.recordEdit ("eq50", 0.25);
    EXPECT_EQ ((double) processor.presetA.getProperty ("eq50"), 0.25);
    EXPECT_TRUE (processor.presetB.isEquivalentTo (slotBBefore));

    slots.setEditSlot (true);
    slots.recordEdit ("eq50", 0.75);
    EXPECT_EQ ((double) processor.presetB.getProperty ("eq50"), 0.75);
    EXPECT_EQ ((double) processor.presetA.getProperty ("eq50"), 0.25);
}

// The flag is the Boolean true or the text of a number other than 0.
TEST_F (ComparisonSlotsTest, WhatCountsAsModified)
{
    // Live changes store a Boolean, but a tree built from XML holds text, so both forms have to
    // give the same answer. The empty `var` is also what a missing property reads as.
    const struct
    {
        juce::var flag;
        bool modified;
    } flags[] = { { true, true }, { "1.0", true }, { "1", true }, { 1.0, true },
                  { false, false }, { "0.0", false }, { "0", false }, { juce::var(), false } };

    for (const auto& f : flags)
    {
        SCOPED_TRACE (f.flag.toString().toStdString());
        processor.presetA.setProperty ("masterPresetModified", f.flag, nullptr);
        EXPECT_EQ (slots.isModified (false), f.modified);
        EXPECT_EQ (slots.isActiveModified(), f.modified);
        EXPECT_EQ (slots.activeModifiedFlag(), f.flag);
    }
}

TEST_F (ComparisonSlotsTest, MarksTheActiveSlotModifiedOnce)
{
    processor.isPresetB->setValueNotifyingHost (1.0f);
    ASSERT_TRUE (slots.markModified());
    EXPECT_TRUE (processor.masterPresetModified->get());
    EXPECT_EQ (processor.presetB.getProperty ("masterPresetModified"), juce::var (true));
    EXPECT_FALSE (slots.isModified (false)) << "slot A is not the active one";

    // The parameter is still on from the first call. The odd text is a marker: a second write
    // would replace it with `true` and show up below.
    processor.presetB.setProperty ("masterPresetModified", "unchanged", nullptr);
    EXPECT_FALSE (slots.markModified());
    EXPECT_EQ (processor.presetB.getProperty ("masterPresetModified"), juce::var ("unchanged"));
}

TEST_F (ComparisonSlotsTest, TheCopyGoesFromTheActiveSlotOntoTheOther)
{
    slots.recordEdit ("eq130", 0.3);
    processor.presetB.setProperty ("onlyInB", 1, nullptr);
    const auto stateBefore = processor.getStateAsXml().toString();

    slots.copyActiveOntoOther();
    EXPECT_TRUE (processor.presetB.isEquivalentTo (processor.presetA)) << "properties missing in A are gone from B";
    EXPECT_FALSE (processor.isPresetB->get());
    EXPECT_EQ (processor.getStateAsXml().toString(), stateBefore) << "nothing is applied";

    processor.isPresetB->setValueNotifyingHost (1.0f);
    // After the first copy both trees are equal. Without this change the copy back from B to A
    // would pass even if it did nothing.
    processor.presetB.setProperty ("eq130", 0.9, nullptr);
    slots.copyActiveOntoOther();
    EXPECT_TRUE (processor.presetA.isEquivalentTo (processor.presetB));
}

// A switch applies the slot's own state; a slot without a valid tree applies
// nothing.
TEST_F (ComparisonSlotsTest, ASwitchAppliesTheSlot)
{
    // Replaces the tree object itself after `slots` was built, so the switch has to read the
    // processor's member afresh rather than a handle kept from construction.
    processor.presetB = juce::ValueTree::fromXml (stateWithEq50 ("Beta", 0.75));

    const auto applied = slots.switchTo (true);
    ASSERT_NE (applied, nullptr);
    EXPECT_EQ (applied->getStringAttribute ("presetName"), juce::String ("Beta"));
    EXPECT_TRUE (processor.isPresetB->get());
    EXPECT_FLOAT_EQ (normalisedEq50(), 0.75f);
    EXPECT_EQ (processor.presetName, juce::String ("Beta"));
    EXPECT_EQ (processor.presetB.getProperty ("extra"), juce::var ("kept"));

    // A default-built tree is invalid. The switch still flips `isPresetB` but returns null, so
    // 0.75 and "Beta" stay from the previous switch.
    processor.presetA = juce::ValueTree();
    EXPECT_EQ (slots.switchTo (false), nullptr);
    EXPECT_FALSE (processor.isPresetB->get());
    EXPECT_FLOAT_EQ (normalisedEq50(), 0.75f);
    EXPECT_EQ (processor.presetName, juce::String ("Beta"));
}

// A preset load: the file's name, not modified, and the active slot holds
// exactly the element's attributes.
TEST_F (ComparisonSlotsTest, APresetLoadFillsTheActiveSlotWithTheElement)
{
    processor.masterPresetModified->setValueNotifyingHost (1.0f);
    processor.presetA.setProperty ("notInTheFile", 1, nullptr);
    const auto state = stateWithEq50 ("Inside the file", 0.3);

    // The two names differ on purpose: the processor takes "FileName" from the argument, while the
    // slot keeps the element's own "Inside the file".
    slots.loadPreset (state, "FileName");

    EXPECT_EQ (processor.presetName, juce::String ("FileName"));
    EXPECT_FALSE (processor.masterPresetModified->get());
    EXPECT_NEAR (normalisedEq50(), 0.3f, 1.0e-6f);
    EXPECT_TRUE (processor.presetA.isEquivalentTo (juce::ValueTree::fromXml (state)));
}

// Loads and switches reach the host as plain value changes, each moved
// parameter once and outside any gesture; the host's own restore of a state
// tells it nothing.
TEST_F (ComparisonSlotsTest, TheHostHearsOfLoadsAndSwitchesButNotOfItsOwnRestore)
{
    // The steps run in order on one processor and build on each other: the load puts 0.75 into A,
    // B still has its starting 0.5, and switching back brings 0.75 again.
    expectHostHears (processor, processor.eq50->getParameterIndex(), processor.eq800->getParameterIndex(), {
        { "preset load", [this] { slots.loadPreset (stateWithEq50 ("Beta", 0.75), "Beta"); }, "c", { 0.75f } },
        { "switch to B", [this] { slots.switchTo (true); }, "c", { 0.5f } },
        { "switch back to A", [this] { slots.switchTo (false); }, "c", { 0.75f } },
        { "slot copy", [this] { slots.copyActiveOntoOther(); }, "", {} },
        { "host restore", [this]
          {
              juce::MemoryBlock state;
              juce::AudioProcessor::copyXmlToBinary (*juce::parseXML ("<TOVAN470SETTINGS eq50=\"0.125\"/>"), state);
              processor.setStateInformation (state.getData(), (int) state.getSize());
          },
          "", {} },
    });
    // Proves that the silent restore did change the parameter, so the silence is not that of a
    // call without effect.
    EXPECT_FLOAT_EQ (normalisedEq50(), 0.125f);
}

// A save writes the state unmodified under the target's name; a failed one
// puts the name, the flag and the active slot back.
TEST_F (ComparisonSlotsTest, ASaveWritesTheStateAndAFailedOneIsUndone)
{
    const auto folder = processor.pluginFolder;
    processor.setPresetName ("Before");
    processor.eq50->setValueNotifyingHost (0.25f);
    ASSERT_TRUE (slots.markModified());
    // Taken after `markModified`, so the comparison after the failed save also covers the slot's
    // modified flag.
    const auto slotBefore = processor.presetA.createCopy();

    // A missing parent folder makes the write fail even for root, whom permission bits would not
    // stop.
    EXPECT_FALSE (slots.saveAsPreset (folder.getChildFile ("no such folder/Lost.xml")));
    EXPECT_EQ (processor.presetName, juce::String ("Before"));
    EXPECT_TRUE (processor.masterPresetModified->get());
    EXPECT_TRUE (processor.presetA.isEquivalentTo (slotBefore));

    const auto target = folder.getChildFile ("Saved.xml");
    ASSERT_TRUE (slots.saveAsPreset (target));
    const auto written = juce::parseXML (target);
    ASSERT_NE (written, nullptr);
    EXPECT_EQ (written->getStringAttribute ("presetName"), juce::String ("Saved"));
    EXPECT_EQ (written->getStringAttribute ("masterPresetModified"), juce::String ("0.0"));
    EXPECT_NEAR (written->getDoubleAttribute ("eq50"), 0.25, 1.0e-7);
    EXPECT_EQ (processor.presetName, juce::String ("Saved"));
    EXPECT_FALSE (processor.masterPresetModified->get());
    EXPECT_TRUE (processor.presetA.isEquivalentTo (juce::ValueTree::fromXml (*written))) << "the active slot holds what was saved";
}

// Each change goes through its own slot's manager, and a gesture begun in
// either slot is one transaction.
TEST_F (ComparisonSlotsTest, EachGestureIsOneTransactionInItsSlotsManager)
{
    for (int gesture = 1; gesture <= 3; ++gesture)
    {
        slots.beginGesture();
        // The values change with each round (0.1, 0.2, 0.3) because setting a property to the
        // value it already has records no undo action. Two different properties are used because
        // successive changes of one property can be merged into a single action.
        slots.recordEdit ("eq50", 0.1 * gesture);
        slots.recordEdit ("eq130", 0.1 * gesture);
        EXPECT_EQ (transactions (undoManagerA), gesture);
        EXPECT_EQ (undoManagerA.getNumActionsInCurrentTransaction(), 2);
    }

    // Slot A is active, so the copy writes to B and is recorded in B's manager. A's count stays at
    // 3, since a new transaction appears in the history once an action is performed in it.
    slots.beginGesture();
    slots.copyActiveOntoOther();
    EXPECT_EQ (transactions (undoManagerB), 1);
    EXPECT_EQ (transactions (undoManagerA), 3);
}
