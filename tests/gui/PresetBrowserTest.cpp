#include "EditorTestKit.h"

using namespace tovan_test;

class PresetBrowser : public EditorTest
{
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        openEditor();
        passGuardTime();
    }

    // What a load would change.
    juce::String loadedState() const
    {
        return processor->presetName + "|" + juce::String (normalisedEq50()) + "|" + processor->presetA.toXmlString()
               + (processor->masterPresetModified->get() ? "|modified" : "");
    }
};

// Full paths in order without regard to case, subfolders and hidden files
// included, only ".xml" files, ids from 1; the stepper spans them.
TEST_F (PresetBrowser, ListsPresetFilesInPathOrderWithIdsFromOne)
{
    replacePresets ({ { "c.xml", 0.1f }, { "B.xml", 0.1f }, { "a.xml", 0.1f }, { "Sub/b2.xml", 0.1f },
                      { "d.XML", 0.1f }, { ".hidden.xml", 0.1f } });
    presetFolder().getChildFile ("notes.txt").replaceWithText ("not a preset");
    refresh();

    EXPECT_EQ (boxItems(), (juce::StringArray { ".hidden", "a", "B", "c", "d", "b2" }));
    for (int i = 0; i < presetBox().getNumItems(); ++i)
        EXPECT_EQ (presetBox().getItemId (i), i + 1);
    EXPECT_EQ (ui().presetIncDec->getMaximum(), 6.0);
    EXPECT_EQ (ui().presetIncDec->getInterval(), 1.0);
    EXPECT_EQ (presetBox().getSelectedId(), 0);
    EXPECT_EQ (ui().presetIncDec->getValue(), 0.0);
}

TEST_F (PresetBrowser, SelectsTheCurrentPresetTheLaterOfTwoSameNames)
{
    replacePresets ({ { "One/Twin.xml", 0.1f }, { "Two/Twin.xml", 0.2f }, { "Zed.xml", 0.3f } });
    processor->presetName = "Twin";
    refresh();
    EXPECT_EQ (presetBox().getSelectedId(), 2);
    EXPECT_EQ (presetBox().getText(), juce::String ("Twin"));
    EXPECT_EQ (ui().presetIncDec->getValue(), 2.0);

    processor->presetName = "Gone";
    refresh();
    EXPECT_EQ (presetBox().getSelectedId(), 0);
    EXPECT_EQ (presetBox().getText(), juce::String());
    EXPECT_EQ (processor->presetName, juce::String ("Gone")) << "the change that follows loads nothing";
}

// With the active slot modified the name gets "* " and the stepper steps
// from its item; the change that follows loads nothing.
TEST_F (PresetBrowser, MarksAModifiedCurrentPreset)
{
    replacePresets ({ { "Above.xml", 0.1f }, { "Mine.xml", 0.1f } });
    processor->presetName = "Mine";
    processor->presetA.setProperty ("masterPresetModified", true, nullptr);
    const auto before = normalisedEq50();

    refresh();
    EXPECT_EQ (presetBox().getText(), juce::String ("* Mine"));
    EXPECT_EQ (ui().presetIncDec->getValue(), 2.0);
    EXPECT_EQ (normalisedEq50(), before);
}

// Each item loads the very file it lists, also in a subfolder and also when
// the top level holds a file of the same name.
TEST_F (PresetBrowser, AnItemLoadsItsOwnFile)
{
    replacePresets ({ { "Same.xml", 0.1f }, { "Sub/Same.xml", 0.9f }, { "Sub/Only.xml", 0.3f } });
    refresh();
    ASSERT_EQ (boxItems(), (juce::StringArray { "Same", "Only", "Same" }));

    const struct
    {
        const char* name;
        int occurrence;
        const char* file;
        float eq50;
    } items[] = { { "Only", 0, "Sub/Only.xml", 0.3f }, { "Same", 1, "Sub/Same.xml", 0.9f }, { "Same", 0, "Same.xml", 0.1f } };

    for (const auto& item : items)
    {
        SCOPED_TRACE (item.file);
        processor->masterPresetModified->setValueNotifyingHost (1.0f);
        tick (5);
        chooseItem (item.name, item.occurrence);

        EXPECT_NEAR (normalisedEq50(), item.eq50, 1.0e-5f);
        EXPECT_EQ (processor->presetName, juce::String (item.name));
        EXPECT_FALSE (processor->masterPresetModified->get());
        EXPECT_EQ (editor->msSincePresetLoaded, 0u);
        EXPECT_EQ (ui().presetIncDec->getValue(), (double) presetBox().getSelectedId());
        const auto element = juce::parseXML (presetFolder().getChildFile (item.file));
        EXPECT_TRUE (processor->presetA.isEquivalentTo (juce::ValueTree::fromXml (*element)))
            << "the slot holds exactly the file's attributes";
    }
}

// Names from host states, preset files or the box that would reach outside
// the preset folder name no file: nothing is loaded, nothing is written.
TEST_F (PresetBrowser, NamesThatLeaveThePresetFolderNameNoFile)
{
    const auto outside = presetFolder().getParentDirectory().getChildFile ("outside.xml");
    writePreset (outside, 0.9f);
    replacePresets ({ { "Inside.xml", 0.2f } });
    refresh();

    for (const auto& name : juce::StringArray { "../outside", "..\\outside", outside.getFullPathName().dropLastCharacters (4) })
    {
        SCOPED_TRACE (name);
        const auto before = loadedState();
        editor->loadPreset (name);
        EXPECT_EQ (loadedState(), before);

        processor->presetName = name;
        answerSaveDialogWith ({});
        editor->savePresetAs();
        EXPECT_EQ (saveDialogOpenedOn, presetFolder());

        processor->presetB.setProperty ("presetName", name, nullptr);
        click (*ui().presetB);
        EXPECT_EQ (presetBox().getText(), juce::String()) << "the A/B check finds no file";
        click (*ui().presetA);
    }

    EXPECT_NEAR (juce::parseXML (outside)->getDoubleAttribute ("eq50"), 0.9, 1.0e-6);
}

TEST_F (PresetBrowser, StepperSelectsAndLoadsTheNextPreset)
{
    replacePresets ({ { "a.xml", 0.1f }, { "b.xml", 0.2f }, { "c.xml", 0.3f } });
    refresh();

    auto& stepper = *ui().presetIncDec;
    for (int id : { 1, 2, 3, 2 })
    {
        stepper.setValue (id, juce::sendNotificationSync);
        deliverPendingMessages();
        EXPECT_EQ (presetBox().getSelectedId(), id);
        EXPECT_NEAR (normalisedEq50(), 0.1f * (float) id, 1.0e-5f);
    }
}

// Marked once, and not within 250 ms of a load.
TEST_F (PresetBrowser, SetPresetModifiedWaitsAfterALoadAndActsOnce)
{
    replacePresets ({ { "p.xml", 0.1f } });
    refresh();
    chooseItem ("p");

    ui().eqPanel->eq50->setValue (1.0, juce::sendNotificationSync);
    EXPECT_FALSE (processor->masterPresetModified->get());
    EXPECT_EQ (presetBox().getText(), juce::String ("p"));

    tick (5);
    ui().eqPanel->eq50->setValue (2.0, juce::sendNotificationSync);
    EXPECT_TRUE (processor->masterPresetModified->get());
    EXPECT_EQ (presetBox().getText(), juce::String ("* p"));
    EXPECT_EQ (processor->presetA.getProperty ("masterPresetModified"), juce::var (true));

    processor->presetA.setProperty ("masterPresetModified", "unchanged", nullptr);
    ui().eqPanel->eq50->setValue (3.0, juce::sendNotificationSync);
    EXPECT_EQ (processor->presetA.getProperty ("masterPresetModified"), juce::var ("unchanged"));
    EXPECT_EQ (presetBox().getText(), juce::String ("* p"));
}

// A state the host restores while the editor is open shows in the box at
// the next tick.
TEST_F (PresetBrowser, FollowsAHostRestoreAtTheNextTick)
{
    const auto restore = [this] (const char* name, double modified)
    {
        juce::XmlElement state ("TOVAN470SETTINGS");
        state.setAttribute ("presetName", name);
        state.setAttribute ("masterPresetModified", modified);
        juce::MemoryBlock block;
        juce::AudioProcessor::copyXmlToBinary (state, block);
        processor->setStateInformation (block.getData(), (int) block.getSize());
    };

    restore ("Restored", 1.0);
    EXPECT_NE (presetBox().getText(), juce::String ("* Restored"));
    tick();
    EXPECT_EQ (presetBox().getText(), juce::String ("* Restored"));

    restore ("Restored", 0.0);
    tick();
    EXPECT_EQ (presetBox().getText(), juce::String ("Restored"));
}

//==============================================================================
// Twenty-five presets "Item01" to "Item25", item n's eq50 at n / 160 (n steps of 0.1 dB).
class PresetStepper : public PresetBrowser
{
protected:
    void SetUp() override
    {
        PresetBrowser::SetUp();
        replacePresets ({});
        for (int n = 1; n <= 25; ++n)
            writePreset (presetFolder().getChildFile (itemName (n) + ".xml"), (float) n / 160.0f);
        refresh();
        ASSERT_EQ (presetBox().getNumItems(), 25);
    }

    static juce::String itemName (int n) { return "Item" + juce::String (n).paddedLeft ('0', 2); }

    // The host restores item n's state, marked modified or not.
    void hostRestores (int n, bool modified)
    {
        auto state = juce::parseXML (presetFolder().getChildFile (itemName (n) + ".xml"));
        state->setAttribute ("masterPresetModified", modified ? 1.0 : 0.0);
        juce::MemoryBlock block;
        juce::AudioProcessor::copyXmlToBinary (*state, block);
        processor->setStateInformation (block.getData(), (int) block.getSize());
    }

    void step (const char* direction)
    {
        auto* button = findButton (*ui().presetIncDec, direction);
        ASSERT_NE (button, nullptr) << direction;
        click (*button);
    }

    void expectInForce (int n)
    {
        EXPECT_EQ (processor->presetName, itemName (n));
        EXPECT_NEAR (normalisedEq50(), (float) n / 160.0f, 1.0e-5f);
        EXPECT_EQ (presetBox().getText(), itemName (n));
    }
};

// The stepper steps from the preset the box names after a host restore, as
// after a choice of the user's.
TEST_F (PresetStepper, StepsFromThePresetAHostRestored)
{
    const struct
    {
        const char* direction;
        bool modified;
        int expected;
    } steps[] = { { "+", false, 21 }, { "-", false, 19 }, { "+", true, 21 } };

    for (const auto& s : steps)
    {
        SCOPED_TRACE (juce::String (s.direction) + (s.modified ? " modified" : ""));
        chooseItem (itemName (3));
        expectInForce (3);

        hostRestores (20, s.modified);
        tick();
        EXPECT_EQ (presetBox().getText(), (s.modified ? "* " : "") + itemName (20));

        step (s.direction);
        expectInForce (s.expected);
    }
}

// A preset gone from the disk, or spoilt, since the list was made: choosing
// it says it could not be read and the box keeps naming the preset in
// force, from which the stepper goes on.
TEST_F (PresetStepper, APresetThatCannotBeReadIsReportedAndTheBoxKeepsThePresetInForce)
{
    const struct
    {
        const char* what;
        bool deleted; // else not XML
        bool stepped; // else chosen in the box
    } cases[] = { { "deleted, chosen in the box", true, false },
                  { "deleted, stepped to", true, true },
                  { "not XML, chosen in the box", false, false } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        refresh();
        chooseItem (itemName (4));
        const auto slotBefore = processor->presetA.createCopy();
        const auto file = presetFolder().getChildFile (itemName (5) + ".xml");
        ASSERT_TRUE (c.deleted ? file.deleteFile() : file.replaceWithText ("not a preset"));

        if (c.stepped)
            step ("+");
        else
            chooseItem (itemName (5));

        ASSERT_NE (editor->openAlert, nullptr);
        EXPECT_EQ (editor->openAlert->getName(), juce::String ("Tovan 470 - Load Error"));
        EXPECT_TRUE (editor->openAlert->getDescription().contains (file.getFullPathName()));
        answerAlert ("OK");

        expectInForce (4);
        EXPECT_TRUE (processor->presetA.isEquivalentTo (slotBefore));
        EXPECT_EQ (ui().presetIncDec->getValue(), 4.0);
        tick();
        EXPECT_EQ (presetBox().getText(), itemName (4));

        writePreset (file, 5.0f / 160.0f);
    }
}
