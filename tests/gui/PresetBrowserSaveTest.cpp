#include "EditorTestKit.h"
#include "SmallDisk.h"

using namespace tovan_test;

class PresetBrowserSave : public EditorTest
{
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        replacePresets ({ { "Top.xml", 0.1f } });
        openEditor();
        passGuardTime();
        // Unsaved edits: +5 dB on 50 Hz and the preset marked.
        ui().eqPanel->eq50->setValue (5.0, juce::sendNotificationSync);
        ASSERT_TRUE (processor->masterPresetModified->get());
    }
};

// The file gets the ".xml" extension; it holds the current state, not
// modified, and the list shows it selected without the marker.
TEST_F (PresetBrowserSave, WritesTheStateUnderTheNameWithTheXmlExtension)
{
    const struct
    {
        const char* chosen;
        const char* written;
    } names[] = { { "New", "New.xml" }, { "x.y", "x.xml" }, { "Kept.xml", "Kept.xml" } };

    for (const auto& n : names)
    {
        SCOPED_TRACE (n.chosen);
        processor->masterPresetModified->setValueNotifyingHost (1.0f);
        saveAs (presetFolder().getChildFile (n.chosen));

        const auto file = presetFolder().getChildFile (n.written);
        ASSERT_TRUE (file.existsAsFile());
        const auto text = file.loadFileAsString();
        EXPECT_TRUE (text.startsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<TOVAN470SETTINGS")) << text;
        const auto xml = juce::parseXML (text);
        EXPECT_EQ (xml->getStringAttribute ("presetName"), file.getFileNameWithoutExtension());
        EXPECT_EQ (xml->getStringAttribute ("masterPresetModified"), juce::String ("0.0"));
        EXPECT_NEAR (xml->getDoubleAttribute ("eq50"), (double) processor->eq50->convertTo0to1 (5.0f), 1.0e-7);

        EXPECT_EQ (processor->presetName, file.getFileNameWithoutExtension());
        EXPECT_FALSE (processor->masterPresetModified->get());
        EXPECT_EQ (presetBox().getText(), file.getFileNameWithoutExtension());
        EXPECT_GT (presetBox().getSelectedId(), 0);
        EXPECT_EQ (editor->msSincePresetLoaded, 0u) << "the change that follows reloads the file just written";
    }

    EXPECT_FALSE (presetFolder().getChildFile ("x.y").exists());
    EXPECT_EQ (saveDialogOpenedOn, presetFolder().getChildFile ("x.xml")) << "opened on the current preset";
}

TEST_F (PresetBrowserSave, CancellingChangesNothing)
{
    const auto filesBefore = presetFolder().findChildFiles (juce::File::findFiles, true);
    const auto itemsBefore = boxItems();
    const auto textBefore = presetBox().getText();

    saveAs ({});

    EXPECT_EQ (presetFolder().findChildFiles (juce::File::findFiles, true).size(), filesBefore.size());
    EXPECT_EQ (boxItems(), itemsBefore);
    EXPECT_EQ (presetBox().getText(), textBefore);
    EXPECT_TRUE (processor->masterPresetModified->get());
    EXPECT_EQ (saveDialogOpenedOn, presetFolder()) << "no current preset: the folder itself";
}

// A failed write puts everything back and says so.
TEST_F (PresetBrowserSave, AFailedWriteIsReportedAndUndone)
{
    processor->presetName = "Top";
    const auto slotBefore = processor->presetA.createCopy();
    const auto itemsBefore = boxItems();

    saveAs (presetFolder().getChildFile ("no such folder/Lost.xml"));

    EXPECT_FALSE (presetFolder().getChildFile ("no such folder/Lost.xml").exists());
    EXPECT_EQ (processor->presetName, juce::String ("Top"));
    EXPECT_TRUE (processor->masterPresetModified->get());
    EXPECT_TRUE (processor->presetA.isEquivalentTo (slotBefore));
    EXPECT_EQ (boxItems(), itemsBefore);

    ASSERT_NE (editor->openAlert, nullptr);
    EXPECT_EQ (editor->openAlert->getName(), juce::String ("Tovan 470 - Save Error"));
    answerAlert ("OK");
    EXPECT_EQ (editor->openAlert, nullptr);
}

// File names up to the 255 bytes the file system takes, in one-byte and
// two-byte letters, are saved and saved over; nothing but the preset stays.
TEST_F (PresetBrowserSave, TheLongestFileNamesAreSavedAndSavedOver)
{
    const struct
    {
        const char* what;
        juce::String stem;
    } names[] = {
        { "243 bytes", juce::String::repeatedString ("a", 239) },
        { "255 bytes", juce::String::repeatedString ("b", 251) },
        { "255 bytes in two-byte letters", juce::String::repeatedString (juce::String::fromUTF8 ("\xc3\xa9"), 125) + "c" },
    };

    for (const auto& n : names)
    {
        SCOPED_TRACE (n.what);
        const auto file = presetFolder().getChildFile (n.stem + ".xml");
        ASSERT_EQ ((int) file.getFileName().getNumBytesAsUTF8(), (int) (n.stem.getNumBytesAsUTF8() + 4));

        for (const double dB : { 2.0, -3.0 })
        {
            ui().eqPanel->eq50->setValue (dB, juce::sendNotificationSync);
            saveAs (file);
            EXPECT_EQ (editor->openAlert, nullptr) << "no error";
            const auto xml = PresetLibrary::read (file);
            ASSERT_NE (xml, nullptr);
            EXPECT_NEAR (xml->getDoubleAttribute ("eq50"), normalised (*processor->eq50, (float) dB), 1.0e-7);
            EXPECT_EQ (processor->presetName, n.stem);
            EXPECT_EQ (presetBox().getText(), n.stem);
        }

        EXPECT_TRUE (file.deleteFile());
        EXPECT_EQ (presetFolder().getNumberOfChildFiles (juce::File::findFilesAndDirectories), 1) << "only Top.xml";
    }
}

// A name the file system cannot take, as typed or once ".xml" is added, is
// refused before anything is written, and the alert says why.
TEST_F (PresetBrowserSave, ANameTooLongForAFileIsRefusedWithTheReason)
{
    processor->presetName = "Top";
    const auto slotBefore = processor->presetA.createCopy();
    const auto filesBefore = presetFolder().findChildFiles (juce::File::findFilesAndDirectories, true);

    for (const auto& chosen : { juce::String::repeatedString ("a", 252) + ".xml", juce::String::repeatedString ("b", 255) })
    {
        SCOPED_TRACE (chosen.length());
        saveAs (presetFolder().getChildFile (chosen));

        ASSERT_NE (editor->openAlert, nullptr);
        EXPECT_EQ (editor->openAlert->getName(), juce::String ("Tovan 470 - Save Error"));
        EXPECT_TRUE (editor->openAlert->getDescription().contains ("too long")) << editor->openAlert->getDescription();
        EXPECT_TRUE (editor->openAlert->getDescription().contains ("255 bytes"));
        answerAlert ("OK");

        EXPECT_EQ (presetFolder().findChildFiles (juce::File::findFilesAndDirectories, true), filesBefore);
        EXPECT_EQ (processor->presetName, juce::String ("Top"));
        EXPECT_TRUE (processor->masterPresetModified->get());
        EXPECT_TRUE (processor->presetA.isEquivalentTo (slotBefore));
    }
}

// Saving over a preset on a full disk keeps the preset there was, leaves no
// temporary behind, and says so.
TEST_F (PresetBrowserSave, SavingOverAPresetOnAFullDiskKeepsTheOldOne)
{
    const auto small = presetFolder().getChildFile ("Small");
    SmallDisk disk (small, 1);
    if (! disk.mounted())
        GTEST_SKIP() << disk.skipReason();

    const auto file = small.getChildFile (juce::String::repeatedString ("k", 251) + ".xml");
    saveAs (file);
    ASSERT_EQ (editor->openAlert, nullptr);
    const auto saved = file.loadFileAsString();

    ui().eqPanel->eq50->setValue (-4.0, juce::sendNotificationSync);
    saveAs (file);
    ASSERT_NE (editor->openAlert, nullptr);
    EXPECT_EQ (editor->openAlert->getName(), juce::String ("Tovan 470 - Save Error"));
    answerAlert ("OK");
    EXPECT_EQ (file.loadFileAsString(), saved);
    EXPECT_EQ (small.getNumberOfChildFiles (juce::File::findFilesAndDirectories), 1);
}

// The dialog asked about "x.y"; writing "x.xml" over another file asks again.
TEST_F (PresetBrowserSave, ChangingTheExtensionOntoAnExistingFileAsksFirst)
{
    const auto existing = presetFolder().getChildFile ("x.xml");
    writePreset (existing, 0.9f);
    const auto original = existing.loadFileAsString();

    saveAs (presetFolder().getChildFile ("x.y"));
    ASSERT_NE (editor->openAlert, nullptr);
    EXPECT_EQ (alertButtons(), (juce::StringArray { "Replace", "Cancel" }));
    answerAlert ("Cancel");
    EXPECT_EQ (existing.loadFileAsString(), original);
    EXPECT_TRUE (processor->masterPresetModified->get());

    saveAs (presetFolder().getChildFile ("x.y"));
    answerAlert ("Replace");
    EXPECT_NE (existing.loadFileAsString(), original);
    EXPECT_EQ (processor->presetName, juce::String ("x"));

    saveAs (existing);
    EXPECT_EQ (editor->openAlert, nullptr) << "the dialog itself asked about this name";
}

// After a save outside the preset folder (or in a subfolder) the change that
// follows loads no other file over the settings just saved.
TEST_F (PresetBrowserSave, ASaveElsewhereLoadsNoOtherFileOfTheSameName)
{
    const struct
    {
        const char* where;
        juce::File file;
    } places[] = {
        { "outside", presetFolder().getParentDirectory().getChildFile ("Top.xml") },
        { "subfolder", presetFolder().getChildFile ("Sub/Top.xml") },
    };

    for (const auto& place : places)
    {
        SCOPED_TRACE (place.where);
        place.file.getParentDirectory().createDirectory();
        saveAs (place.file);
        EXPECT_TRUE (place.file.existsAsFile());
        EXPECT_EQ (presetBox().getText(), juce::String ("Top"));
        EXPECT_EQ (processor->eq50->get(), 5.0f) << "the top-level Top.xml (eq50 -6.4 dB) was not loaded";
        EXPECT_EQ (processor->presetName, juce::String ("Top"));
    }
}

// The real dialog runs without a modal loop; closing the editor ends it, and
// its answer can no longer reach the editor.
TEST_F (PresetBrowserSave, ClosingTheEditorEndsTheOpenSaveDialog)
{
    if (juce::FileChooser::isPlatformDialogAvailable())
        GTEST_SKIP() << "zenity or kdialog would run the dialog as a process of its own";
    const auto filesBefore = presetFolder().findChildFiles (juce::File::findFiles, true).size();

    click (*ui().savePreset);
    auto& modal = *juce::ModalComponentManager::getInstance();
    ASSERT_EQ (modal.getNumModalComponents(), 1);
    auto* dialog = dynamic_cast<juce::FileChooserDialogBox*> (modal.getModalComponent (0));
    ASSERT_NE (dialog, nullptr);
    EXPECT_EQ (dialog->getName(), juce::String ("Save preset to the desired location..."));

    closeEditor();
    EXPECT_EQ (modal.getNumModalComponents(), 0);
    EXPECT_EQ (presetFolder().findChildFiles (juce::File::findFiles, true).size(), filesBefore);
}

// The framework's dialog asks about an existing file in a box of its own;
// closing the editor ends that question too, rather than leaving a box
// whose answer no longer saves anything.
TEST_F (PresetBrowserSave, ClosingTheEditorEndsTheSaveDialogsOwnQuestion)
{
    if (juce::FileChooser::isPlatformDialogAvailable())
        GTEST_SKIP() << "zenity or kdialog would run the dialog as a process of its own";
    processor->presetName = "Top";

    click (*ui().savePreset);
    auto& modal = *juce::ModalComponentManager::getInstance();
    ASSERT_EQ (modal.getNumModalComponents(), 1);
    auto* save = tovan_test::findButton (*modal.getModalComponent (0), "Save");
    ASSERT_NE (save, nullptr);
    click (*save);
    ASSERT_EQ (modal.getNumModalComponents(), 2) << "asked whether to replace Top.xml";

    closeEditor();
    EXPECT_EQ (modal.getNumModalComponents(), 0);
}

// A save from a box that shows nothing leaves no change pending; the user's
// next choice is then a choice like any other and loads its preset.
using PresetBrowserSaveFromEmptyBox = EditorTest;

TEST_F (PresetBrowserSaveFromEmptyBox, AfterASaveFromAnEmptyBoxTheNextChoiceLoads)
{
    replacePresets ({ { "Other.xml", 0.9f } });
    openEditor();
    passGuardTime();
    ASSERT_EQ (presetBox().getText(), juce::String()) << "no current preset, nothing edited";

    const struct
    {
        const char* where;
        juce::File file;
    } places[] = {
        { "preset folder", presetFolder().getChildFile ("Saved.xml") },
        { "outside", presetFolder().getParentDirectory().getChildFile ("Outside.xml") },
    };

    for (const auto& place : places)
    {
        SCOPED_TRACE (place.where);
        processor->presetName = {};
        refresh();
        processor->eq50->setValueNotifyingHost (0.5f);

        saveAs (place.file);
        ASSERT_TRUE (place.file.existsAsFile());

        chooseItem ("Other");
        EXPECT_EQ (processor->presetName, juce::String ("Other"));
        EXPECT_NEAR (normalisedEq50(), 0.9f, 1.0e-5f);
    }
}
