#include "EditorTestKit.h"
#include "HangGuard.h"
#include "HostileXmlTexts.h"
#include <sys/stat.h>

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

TEST_F (PresetBrowser, AFolderLinkedBackIntoItselfIsWalkedOnce)
{
    replacePresets ({ { "a.xml", 0.1f }, { "Sub/b.xml", 0.1f } });
    ASSERT_TRUE (presetFolder().createSymbolicLink (presetFolder().getChildFile ("Sub/loop"), true));
    refresh();
    EXPECT_EQ (boxItems(), (juce::StringArray { "a", "b" }));
}

// Two folders that link to each other, two links each way, inside the preset
// folder and outside it behind two links: reached through a link, the walk
// between them never ends (a link back to an ancestor is not what stops it).
// Each real folder is walked once, so presets reached through several links
// are listed once.
TEST_F (PresetBrowser, FoldersLinkedToEachOtherAreWalkedOnceEach)
{
    replacePresets ({ { "Top.xml", 0.1f }, { "a/InA.xml", 0.1f }, { "b/InB.xml", 0.1f } });
    const auto elsewhere = home.folder.getChildFile ("Elsewhere");
    writePreset (elsewhere.getChildFile ("c/InC.xml"), 0.1f);
    writePreset (elsewhere.getChildFile ("d/InD.xml"), 0.1f);

    const auto linkTwice = [] (const juce::File& folder, const char* target)
    {
        for (const auto* name : { "l1", "l2" })
            ASSERT_TRUE (juce::File::createSymbolicLink (folder.getChildFile (name), target, false));
    };
    linkTwice (presetFolder().getChildFile ("a"), "../b");
    linkTwice (presetFolder().getChildFile ("b"), "../a");
    linkTwice (elsewhere.getChildFile ("c"), "../d");
    linkTwice (elsewhere.getChildFile ("d"), "../c");
    for (const auto* link : { "ext1", "ext2" })
        ASSERT_TRUE (elsewhere.getChildFile ("c").createSymbolicLink (presetFolder().getChildFile (link), false));

    finishOrEndTheRun ("listing linked preset folders", [this] { editor->populatePresetBrowser(); });
    deliverPendingMessages();

    EXPECT_EQ (boxItems(), (juce::StringArray { "InA", "InB", "InC", "InD", "Top" }));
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

// With the active slot modified the name gets "* " and the stepper 0; the
// change that follows loads nothing.
TEST_F (PresetBrowser, MarksAModifiedCurrentPreset)
{
    replacePresets ({ { "Mine.xml", 0.1f } });
    processor->presetName = "Mine";
    processor->presetA.setProperty ("masterPresetModified", true, nullptr);
    const auto before = normalisedEq50();

    refresh();
    EXPECT_EQ (presetBox().getText(), juce::String ("* Mine"));
    EXPECT_EQ (ui().presetIncDec->getValue(), 0.0);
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

// Files that are not presets change nothing; the tag is compared without
// regard to case.
TEST_F (PresetBrowser, OnlyFilesWithTheSettingsElementLoad)
{
    const struct
    {
        const char* file;
        const char* text;
        bool loads;
    } files[] = {
        { "Truncated.xml", "<?xml version=\"1.0\"?>\n<TOVAN470SETTINGS eq50=\"0.9", false },
        { "Text.xml", "eq50=0.9", false },
        { "Other.xml", "<OTHER presetName=\"x\" eq50=\"0.9\" masterPresetModified=\"0.0\"/>", false },
        { "Lower.xml", "<tovan470settings presetName=\"x\" eq50=\"0.9\"/>", true },
    };

    for (const auto& f : files)
    {
        SCOPED_TRACE (f.file);
        replacePresets ({});
        presetFolder().getChildFile (f.file).replaceWithText (f.text);
        refresh();
        processor->masterPresetModified->setValueNotifyingHost (1.0f);
        tick (5);
        const auto before = loadedState();

        chooseItem (juce::String (f.file).upToLastOccurrenceOf (".", false, false));
        if (f.loads)
            EXPECT_NEAR (normalisedEq50(), 0.9f, 1.0e-5f);
        else
            EXPECT_EQ (loadedState(), before);
    }
}

// A DOCTYPE cannot make a preset read other files.
TEST_F (PresetBrowser, ExternalEntitiesAreNeverRead)
{
    replacePresets ({});
    // Any sibling file could be read as the document's DTD.
    presetFolder().getChildFile ("secret.txt").replaceWithText ("<!ENTITY leak \"SECRET\">");
    presetFolder().getChildFile ("Leak.xml").replaceWithText ("<?xml version=\"1.0\"?>\n"
                                                              "<!DOCTYPE TOVAN470SETTINGS SYSTEM \"secret.txt\">\n"
                                                              "<TOVAN470SETTINGS presetName=\"&leak;\" eq50=\"0.9\"/>");
    refresh();
    chooseItem ("Leak");

    EXPECT_FALSE (processor->presetA.toXmlString().contains ("SECRET"));
    EXPECT_FALSE (processor->getStateAsXml().toString().contains ("SECRET"));
}

// A ".xml" in the folder that is a device or a pipe is listed like any file,
// but choosing it neither reads without end nor waits for a writer.
TEST_F (PresetBrowser, DevicesAndPipesAreNeverRead)
{
    replacePresets ({});
    ASSERT_TRUE (juce::File ("/dev/zero").createSymbolicLink (presetFolder().getChildFile ("Zero.xml"), true));
    ASSERT_EQ (::mkfifo (presetFolder().getChildFile ("Pipe.xml").getFullPathName().toRawUTF8(), 0600), 0);
    refresh();
    ASSERT_EQ (boxItems(), (juce::StringArray { "Pipe", "Zero" }));

    // The pipe first: a reader that waits is a gentler failure than one that
    // eats the machine's memory.
    for (const auto* name : { "Pipe", "Zero" })
    {
        SCOPED_TRACE (name);
        processor->masterPresetModified->setValueNotifyingHost (1.0f);
        const auto before = loadedState();
        chooseItem (name);
        EXPECT_EQ (loadedState(), before);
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

// Hostile preset files: a refused file loads nothing, as one that does not
// parse.
class HostilePresetFile : public PresetBrowser, public ::testing::WithParamInterface<tovan_test::Case> {};

TEST_P (HostilePresetFile, IsReadAsDescribed)
{
    const auto& c = GetParam();
    replacePresets ({});
    ASSERT_TRUE (presetFolder().getChildFile ("Hostile.xml").replaceWithData (c.text.data(), c.text.size()));
    refresh();
    processor->masterPresetModified->setValueNotifyingHost (1.0f);
    tick (5);
    const auto before = loadedState();
    const auto eq50Before = normalisedEq50();

    chooseItem ("Hostile");

    if (c.outcome == tovan_test::Outcome::refused)
    {
        EXPECT_EQ (loadedState(), before);
        return;
    }

    EXPECT_FALSE (processor->masterPresetModified->get());
    const auto expected = c.outcome == tovan_test::Outcome::valueZero      ? 0.0f
                          : c.outcome == tovan_test::Outcome::valueAsWritten ? tovan_test::writtenValue
                                                                               : eq50Before;
    EXPECT_NEAR (normalisedEq50(), expected, 1.0e-5f);
}

INSTANTIATE_TEST_SUITE_P (PresetBrowser, HostilePresetFile,
                          ::testing::ValuesIn (tovan_test::cases ("TOVAN470SETTINGS", "eq50", "presetName=\"Applied\"")),
                          tovan_test::caseName);
