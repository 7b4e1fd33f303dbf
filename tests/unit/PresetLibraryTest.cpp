#include "PresetLibrary.h"
#include "PluginProcessor.h"
#include "ComparisonSlots.h"
#include "HangGuard.h"
#include "HostileXmlTexts.h"
#include "TempHome.h"
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace tovan_test;

// Real files in a disposable HOME, read and written without any window.
class PresetLibraryTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE (folder.createDirectory().wasOk()); }

    static void writePreset (const juce::File& file, float eq50)
    {
        juce::XmlElement xml ("TOVAN470SETTINGS");
        xml.setAttribute ("presetName", file.getFileNameWithoutExtension());
        xml.setAttribute ("eq50", (double) eq50);
        xml.setAttribute ("masterPresetModified", 0.0);
        file.getParentDirectory().createDirectory();
        ASSERT_TRUE (xml.writeTo (file));
    }

    void writePresets (std::initializer_list<const char*> paths)
    {
        for (const auto* path : paths)
            writePreset (folder.getChildFile (path), 0.1f);
    }

    juce::StringArray listedNames() const
    {
        juce::StringArray names;
        for (const auto& file : library.findPresetFiles())
            names.add (file.getFileNameWithoutExtension());
        return names;
    }

    TempHome home;
    const juce::File folder = home.folder.getChildFile ("Presets");
    const PresetLibrary library { folder };
};

// Full paths in order without regard to case, subfolders and hidden files
// included, only ".xml" files.
TEST_F (PresetLibraryTest, ListsPresetFilesInPathOrderIgnoringCase)
{
    writePresets ({ "c.xml", "B.xml", "a.xml", "Sub/b2.xml", "d.XML", ".hidden.xml" });
    folder.getChildFile ("notes.txt").replaceWithText ("not a preset");

    EXPECT_EQ (listedNames(), (juce::StringArray { ".hidden", "a", "B", "c", "d", "b2" }));
    EXPECT_TRUE (PresetLibrary (juce::File()).findPresetFiles().isEmpty()) << "no preset folder, no presets";
}

TEST_F (PresetLibraryTest, AFolderLinkedBackIntoItselfIsWalkedOnce)
{
    writePresets ({ "a.xml", "Sub/b.xml" });
    ASSERT_TRUE (folder.createSymbolicLink (folder.getChildFile ("Sub/loop"), true));
    EXPECT_EQ (listedNames(), (juce::StringArray { "a", "b" }));
}

// Two folders that link to each other, two links each way, inside the preset
// folder and outside it behind two links: reached through a link, the walk
// between them never ends (a link back to an ancestor is not what stops it).
// Each real folder is walked once, so presets reached through several links
// are listed once.
TEST_F (PresetLibraryTest, FoldersLinkedToEachOtherAreWalkedOnceEach)
{
    writePresets ({ "Top.xml", "a/InA.xml", "b/InB.xml" });
    const auto elsewhere = home.folder.getChildFile ("Elsewhere");
    writePreset (elsewhere.getChildFile ("c/InC.xml"), 0.1f);
    writePreset (elsewhere.getChildFile ("d/InD.xml"), 0.1f);

    const auto linkTwice = [] (const juce::File& from, const char* target)
    {
        for (const auto* name : { "l1", "l2" })
            ASSERT_TRUE (juce::File::createSymbolicLink (from.getChildFile (name), target, false));
    };
    linkTwice (folder.getChildFile ("a"), "../b");
    linkTwice (folder.getChildFile ("b"), "../a");
    linkTwice (elsewhere.getChildFile ("c"), "../d");
    linkTwice (elsewhere.getChildFile ("d"), "../c");
    for (const auto* link : { "ext1", "ext2" })
        ASSERT_TRUE (elsewhere.getChildFile ("c").createSymbolicLink (folder.getChildFile (link), false));

    juce::StringArray names;
    finishOrEndTheRun ("listing linked preset folders", [&] { names = listedNames(); });
    EXPECT_EQ (names, (juce::StringArray { "InA", "InB", "InC", "InD", "Top" }));
}

// A link to a large tree (here 2 601 folders, presets in every one) must not
// pull the whole tree in: the walk stops at its bounds, and as it goes
// shallowest first, the preset folder's own presets and those near it are
// always among what is listed, the deepest never.
TEST_F (PresetLibraryTest, ALinkToALargeTreeListsTheNearPresetsAndStopsAtTheBounds)
{
    writePresets ({ "Top.xml", "Zed.xml", "Near/Near.xml" });
    const auto tree = home.folder.getChildFile ("Large tree");
    writePreset (tree.getChildFile ("Shallow.xml"), 0.1f);

    constexpr int branches = 50, foldersPerBranch = 50;
    for (int b = 0; b < branches; ++b)
        for (int f = 0; f < foldersPerBranch; ++f)
            ASSERT_TRUE (tree.getChildFile (juce::String::formatted ("b%02d/f%02d/Deep.xml", b, f)).create().wasOk());
    writePreset (tree.getChildFile ("b49/f49/x/y/Deepest.xml"), 0.1f);
    ASSERT_TRUE (tree.createSymbolicLink (folder.getChildFile ("Linked"), false));

    juce::Array<juce::File> listed;
    finishOrEndTheRun ("listing a preset folder linked to a large tree", [&] { listed = library.findPresetFiles(); });

    const auto isListed = [&] (const char* path) { return listed.contains (folder.getChildFile (path)); };
    for (const auto* near : { "Top.xml", "Zed.xml", "Near/Near.xml", "Linked/Shallow.xml", "Linked/b00/f00/Deep.xml", "Linked/b00/f49/Deep.xml" })
        EXPECT_TRUE (isListed (near)) << near;

    EXPECT_FALSE (isListed ("Linked/b49/f49/x/y/Deepest.xml"));
    EXPECT_FALSE (isListed ("Linked/b49/f49/Deep.xml"));
    EXPECT_LE (listed.size(), PresetLibrary::defaultWalkBounds.folders) << "one preset per folder read at most";
}

// Each bound on its own, on a small tree: the depth, the folders read and the
// entries met, which also cut a folder of many files part-way.
TEST_F (PresetLibraryTest, EachWalkBoundLeavesOutTheDeepestAndLatest)
{
    writePresets ({ "A.xml", "B.xml", "One/C.xml", "One/Two/D.xml", "One/Two/Three/E.xml" });
    for (int i = 0; i < 10; ++i)
        writePreset (folder.getChildFile ("Wide/W" + juce::String (i) + ".xml"), 0.1f);

    // Breadth first: the top (A, B, One, Wide: 4 entries), then One (C, Two)
    // and Wide (10 presets), then Two (D, Three), then Three (E).
    const struct
    {
        const char* what;
        PresetLibrary::WalkBounds bounds;
        const char* others; // listed outside Wide, in order
        int wide;
    } cases[] = {
        { "unbounded", { 16, 100, 100 }, "ABCDE", 10 },
        { "depth 1", { 1, 100, 100 }, "ABC", 10 },
        { "depth 0", { 0, 100, 100 }, "AB", 0 },
        { "two folders", { 16, 2, 100 }, "ABC", 0 },
        { "four folders", { 16, 4, 100 }, "ABCD", 10 },
        { "entries of the top and One", { 16, 100, 6 }, "ABC", 0 },
        { "Wide cut part-way", { 16, 100, 9 }, "ABC", 3 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        juce::String others;
        int wide = 0;
        for (const auto& file : PresetLibrary (folder, c.bounds).findPresetFiles())
        {
            if (file.getParentDirectory().getFileName() == "Wide")
                ++wide;
            else
                others << file.getFileNameWithoutExtension();
        }
        EXPECT_EQ (others, c.others);
        EXPECT_EQ (wide, c.wide);
    }
}

// Names from host states, preset files or the box that would reach outside
// the preset folder name no file.
TEST_F (PresetLibraryTest, TheTopLevelLookupRefusesNamesThatLeaveTheFolder)
{
    const auto outside = folder.getParentDirectory().getChildFile ("outside.xml");
    writePreset (outside, 0.9f);

    for (const auto& name : juce::StringArray { "../outside", "..\\outside", outside.getFullPathName().dropLastCharacters (4), "Sub/Inner", "" })
    {
        SCOPED_TRACE (name);
        EXPECT_EQ (library.topLevelFile (name), juce::File());
    }

    EXPECT_EQ (library.topLevelFile ("Mine"), folder.getChildFile ("Mine.xml"));
    EXPECT_EQ (library.topLevelFile ("x.y"), folder.getChildFile ("x.y.xml"));
    EXPECT_EQ (PresetLibrary (juce::File()).topLevelFile ("Mine"), juce::File());
}

// Only files whose root is the settings element read; the tag is compared
// without regard to case.
TEST_F (PresetLibraryTest, OnlyFilesWithTheSettingsElementRead)
{
    const struct
    {
        const char* file;
        const char* text;
        bool reads;
    } files[] = {
        { "Truncated.xml", "<?xml version=\"1.0\"?>\n<TOVAN470SETTINGS eq50=\"0.9", false },
        { "Text.xml", "eq50=0.9", false },
        { "Other.xml", "<OTHER presetName=\"x\" eq50=\"0.9\" masterPresetModified=\"0.0\"/>", false },
        { "Lower.xml", "<tovan470settings presetName=\"x\" eq50=\"0.9\"/>", true },
    };

    for (const auto& f : files)
    {
        SCOPED_TRACE (f.file);
        const auto file = folder.getChildFile (f.file);
        ASSERT_TRUE (file.replaceWithText (f.text));
        const auto xml = PresetLibrary::read (file);
        ASSERT_EQ (xml != nullptr, f.reads);
        if (f.reads)
            EXPECT_NEAR (xml->getDoubleAttribute ("eq50"), 0.9, 1.0e-9);
    }

    EXPECT_EQ (PresetLibrary::read (folder.getChildFile ("Missing.xml")), nullptr);
    EXPECT_EQ (PresetLibrary::read (folder), nullptr) << "a folder is not read";
}

// A ".xml" that is a device or a pipe is listed like any file, but reading it
// neither reads without end nor waits for a writer.
TEST_F (PresetLibraryTest, DevicesAndPipesAreListedButNeverRead)
{
    ASSERT_TRUE (juce::File ("/dev/zero").createSymbolicLink (folder.getChildFile ("Zero.xml"), true));
    ASSERT_EQ (::mkfifo (folder.getChildFile ("Pipe.xml").getFullPathName().toRawUTF8(), 0600), 0);
    ASSERT_EQ (listedNames(), (juce::StringArray { "Pipe", "Zero" }));

    // The pipe first: a reader that waits is a gentler failure than one that
    // eats the machine's memory.
    for (const auto* name : { "Pipe", "Zero" })
    {
        SCOPED_TRACE (name);
        bool read = true;
        finishOrEndTheRun ("reading a device or pipe", [&] { read = PresetLibrary::read (library.topLevelFile (name)) != nullptr; });
        EXPECT_FALSE (read);
    }
}

// The written file holds the element in preset-file form; a write that
// fails leaves the file that was there.
TEST_F (PresetLibraryTest, WritesThePresetFileFormAndKeepsTheOldFileOnFailure)
{
    juce::XmlElement state ("TOVAN470SETTINGS");
    state.setAttribute ("presetName", "Written");
    state.setAttribute ("eq50", 0.25);

    const auto target = folder.getChildFile ("Written.xml");
    ASSERT_TRUE (PresetLibrary::write (state, target));
    const auto text = target.loadFileAsString();
    EXPECT_TRUE (text.startsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<TOVAN470SETTINGS")) << text;
    EXPECT_TRUE (text.endsWith ("\r\n"));
    EXPECT_TRUE (PresetLibrary::read (target)->isEquivalentTo (&state, false));

    EXPECT_FALSE (PresetLibrary::write (state, folder.getChildFile ("no such folder/Lost.xml")));
    EXPECT_FALSE (folder.getChildFile ("no such folder").exists());

    // A folder where the file should go cannot be replaced by it.
    const auto blocked = folder.getChildFile ("Blocked.xml");
    ASSERT_TRUE (blocked.getChildFile ("inside.txt").create().wasOk());
    EXPECT_FALSE (PresetLibrary::write (state, blocked));
    EXPECT_TRUE (blocked.getChildFile ("inside.txt").existsAsFile());
}

//==============================================================================
// A preset read from a file and applied as the editor applies it.
class PresetFileLoad : public PresetLibraryTest
{
protected:
    void load (const juce::File& file)
    {
        if (const auto xml = PresetLibrary::read (file))
            slots.loadPreset (*xml, file.getFileNameWithoutExtension());
    }

    float normalisedEq50() const { return processor.eq50->convertTo0to1 (processor.eq50->get()); }

    Tovan470AudioProcessor processor;
    juce::UndoManager undoManagerA, undoManagerB;
    ComparisonSlots slots { processor, undoManagerA, undoManagerB };
};

// A DOCTYPE cannot make a preset read other files.
TEST_F (PresetFileLoad, ExternalEntitiesAreNeverRead)
{
    // Any sibling file could be read as the document's DTD.
    folder.getChildFile ("secret.txt").replaceWithText ("<!ENTITY leak \"SECRET\">");
    const auto leak = folder.getChildFile ("Leak.xml");
    leak.replaceWithText ("<?xml version=\"1.0\"?>\n"
                          "<!DOCTYPE TOVAN470SETTINGS SYSTEM \"secret.txt\">\n"
                          "<TOVAN470SETTINGS presetName=\"&leak;\" eq50=\"0.9\"/>");
    load (leak);

    EXPECT_FALSE (processor.presetA.toXmlString().contains ("SECRET"));
    EXPECT_FALSE (processor.getStateAsXml().toString().contains ("SECRET"));
}

// Hostile preset files: a refused file loads nothing, as one that does not
// parse.
class HostilePresetFile : public PresetFileLoad, public ::testing::WithParamInterface<tovan_test::Case> {};

TEST_P (HostilePresetFile, IsReadAsDescribed)
{
    const auto& c = GetParam();
    const auto file = folder.getChildFile ("Hostile.xml");
    ASSERT_TRUE (file.replaceWithData (c.text.data(), c.text.size()));
    processor.masterPresetModified->setValueNotifyingHost (1.0f);
    const auto eq50Before = normalisedEq50();
    const auto slotBefore = processor.presetA.toXmlString();

    // Some of these texts have hung the parser.
    tovan_test::finishOrEndTheRun (c.what, [&] { load (file); });

    if (c.outcome == tovan_test::Outcome::refused)
    {
        EXPECT_TRUE (processor.masterPresetModified->get());
        EXPECT_EQ (normalisedEq50(), eq50Before);
        EXPECT_EQ (processor.presetName, juce::String());
        EXPECT_EQ (processor.presetA.toXmlString(), slotBefore);
        return;
    }

    EXPECT_FALSE (processor.masterPresetModified->get());
    const auto expected = c.outcome == tovan_test::Outcome::valueZero      ? 0.0f
                          : c.outcome == tovan_test::Outcome::valueAsWritten ? tovan_test::writtenValue
                                                                               : eq50Before;
    EXPECT_NEAR (normalisedEq50(), expected, 1.0e-5f);
}

INSTANTIATE_TEST_SUITE_P (PresetFileLoad, HostilePresetFile,
                          ::testing::ValuesIn (tovan_test::cases ("TOVAN470SETTINGS", "eq50", "presetName=\"Applied\"")),
                          tovan_test::caseName);
