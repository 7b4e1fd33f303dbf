#include "StateTestKit.h"
#include "SmallDisk.h"
#include "TempHome.h"
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tovan_test;

namespace
{
const juce::String permissionsMessage = "Disk permissions failure - will not be able to save preferences or presets.\r";
const juce::String subfolderMessage = "Failed to access or create plugin specific subfolder.\r";
const juce::String preferencesMessage = "Failed to access or create plugin preferences path.\r";

juce::StringArray factoryPresetNames()
{
    auto names = FactoryArchive().entryNames();
    names.sort (false);
    return names;
}

void writeUserPreset (const juce::File& file)
{
    ASSERT_TRUE (file.getParentDirectory().createDirectory().wasOk());
    ASSERT_TRUE (file.replaceWithText (R"(<TOVAN470SETTINGS presetName="Mine" eq50="0.75"/>)"));
}

// Runs `body` in a child process with the rights of an ordinary user, where
// permission bits count (the tests run as root in CI). Returns what the body
// returned, or a note of what went wrong.
std::string runAsOrdinaryUser (const std::function<std::string()>& body)
{
    if (::geteuid() != 0)
        return body();

    int fds[2];
    if (::pipe (fds) != 0)
        return "pipe failed";

    const auto child = ::fork();
    if (child == 0)
    {
        ::close (fds[0]);
        std::string result = "could not drop rights";
        if (::setgid (65534) == 0 && ::setuid (65534) == 0)
            result = body();
        const auto written = ::write (fds[1], result.data(), result.size());
        ::_exit (written == (ssize_t) result.size() ? 0 : 1);
    }

    ::close (fds[1]);
    std::string result;
    char buffer[256];
    for (ssize_t n; (n = ::read (fds[0], buffer, sizeof (buffer))) > 0;)
        result.append (buffer, (size_t) n);
    ::close (fds[0]);

    int status = 0;
    ::waitpid (child, &status, 0);
    return WIFEXITED (status) && WEXITSTATUS (status) == 0 ? result : "child failed";
}

// The names of the files made in a folder while it is watched, as the kernel
// reports them.
class CreatedNames
{
public:
    explicit CreatedNames (const juce::File& folder)
        : fd (::inotify_init1 (IN_NONBLOCK)),
          watching (::inotify_add_watch (fd, folder.getFullPathName().toRawUTF8(), IN_CREATE | IN_MOVED_TO) >= 0)
    {
    }

    ~CreatedNames() { ::close (fd); }

    bool watches() const noexcept { return watching; }

    juce::StringArray take()
    {
        juce::StringArray names;
        alignas (inotify_event) char buffer[64 * 1024];
        for (ssize_t n; (n = ::read (fd, buffer, sizeof (buffer))) > 0;)
        {
            for (const char* p = buffer; p < buffer + n;)
            {
                const auto* event = reinterpret_cast<const inotify_event*> (p);
                if (event->len > 0)
                    names.add (juce::String::fromUTF8 (event->name));
                p += sizeof (inotify_event) + event->len;
            }
        }
        return names;
    }

private:
    const int fd;
    const bool watching;
};

// Every name at the top level of a folder, hidden ones included.
juce::StringArray entriesOf (const juce::File& folder)
{
    juce::StringArray names;
    for (const auto& entry : folder.findChildFiles (juce::File::findFilesAndDirectories, false))
        names.add (entry.getFileName());
    names.sort (false);
    return names;
}

// An empty file: what an install cut short leaves to say it is not done.
const juce::StringArray pendingInstallOnly { ".factory-presets-pending" };

std::string diskErrorsOfNewProcessor()
{
    Tovan470AudioProcessor processor;
    return processor.diskErrorMessages.toStdString();
}
} // namespace

TEST (DataFolders, FirstStartCreatesFoldersPresetsAndPreferences)
{
    TempHome home;
    {
        Tovan470AudioProcessor processor;
        EXPECT_EQ (processor.diskErrorMessages, "");
        EXPECT_EQ (processor.pluginFolder, home.pluginFolder());
        EXPECT_EQ (processor.prefsFolder, home.configFolder().getChildFile ("Orvane/Preferences"));
        EXPECT_EQ (processor.prefsFile, home.prefsFile());
    }

    // Everything stays after the processor is gone.
    EXPECT_TRUE (home.pluginFolder().isDirectory());
    EXPECT_EQ (topLevelPresetNames (home.pluginFolder()), factoryPresetNames());
    EXPECT_EQ (topLevelPresetNames (home.pluginFolder()).size(), 34);
    EXPECT_FALSE (home.pluginFolder().getChildFile ("presets.zip").exists());
    EXPECT_EQ (home.pluginFolder().getNumberOfChildFiles (juce::File::findDirectories), 0);
    EXPECT_TRUE (home.prefsFile().existsAsFile());
}

TEST (DataFolders, InstalledPresetsAreTheEmbeddedFiles)
{
    TempHome home;
    Tovan470AudioProcessor processor;
    FactoryArchive archive;

    for (const auto& name : archive.entryNames())
        EXPECT_EQ (home.pluginFolder().getChildFile (name).loadFileAsString(), archive.text (name)) << name;
}

TEST (DataFolders, TopLevelUserPresetKeepsTheFactoryPresetsAway)
{
    TempHome home;
    writeUserPreset (home.pluginFolder().getChildFile ("Mine.xml"));

    Tovan470AudioProcessor processor;
    EXPECT_EQ (topLevelPresetNames (home.pluginFolder()), juce::StringArray ("Mine.xml"));
    EXPECT_EQ (processor.diskErrorMessages, "");
}

TEST (DataFolders, FactoryPresetsDeletedEarlierStayDeletedWhileOneRemains)
{
    TempHome home;
    { Tovan470AudioProcessor first; }
    for (const auto& file : home.pluginFolder().findChildFiles (juce::File::findFiles, false, "*.xml"))
        if (file.getFileName() != "Init.xml")
            file.deleteFile();

    { Tovan470AudioProcessor second; }
    EXPECT_EQ (topLevelPresetNames (home.pluginFolder()), juce::StringArray ("Init.xml"));

    home.pluginFolder().getChildFile ("Init.xml").deleteFile();
    { Tovan470AudioProcessor third; }
    EXPECT_EQ (topLevelPresetNames (home.pluginFolder()).size(), 34);
}

TEST (DataFolders, PresetsOnlyInSubfoldersDoNotKeepTheFactoryPresetsAway)
{
    TempHome home;
    const auto userPreset = home.pluginFolder().getChildFile ("Mine/Init.xml");
    writeUserPreset (userPreset);
    const auto userText = userPreset.loadFileAsString();

    Tovan470AudioProcessor processor;
    EXPECT_EQ (topLevelPresetNames (home.pluginFolder()), factoryPresetNames());
    EXPECT_EQ (userPreset.loadFileAsString(), userText);
}

// The presets are unpacked from memory: a user's own file of the archive's
// name is neither written to nor deleted.
TEST (DataFolders, UsersOwnPresetsZipIsLeftAlone)
{
    TempHome home;
    const auto userArchive = home.pluginFolder().getChildFile ("presets.zip");
    ASSERT_TRUE (home.pluginFolder().createDirectory().wasOk());
    ASSERT_TRUE (userArchive.replaceWithText ("my own archive"));

    Tovan470AudioProcessor processor;
    EXPECT_EQ (userArchive.loadFileAsString(), "my own archive");
    EXPECT_EQ (topLevelPresetNames (home.pluginFolder()), factoryPresetNames());
}

// Nothing already in the folder is replaced, and an entry that cannot be
// unpacked does not keep the others out.
TEST (DataFolders, UserFolderNamedLikeAPresetIsKeptAndTheOthersArrive)
{
    TempHome home;
    const auto notes = home.pluginFolder().getChildFile ("Init.xml/notes.txt");
    ASSERT_TRUE (notes.getParentDirectory().createDirectory().wasOk());
    ASSERT_TRUE (notes.replaceWithText ("mine"));
    const auto emptyFolder = home.pluginFolder().getChildFile ("Orvane - Air Lift.xml");
    ASSERT_TRUE (emptyFolder.createDirectory().wasOk());

    Tovan470AudioProcessor processor;
    auto expected = factoryPresetNames();
    expected.removeString ("Init.xml");
    expected.removeString ("Orvane - Air Lift.xml");
    EXPECT_EQ (topLevelPresetNames (home.pluginFolder()), expected);
    EXPECT_EQ (notes.loadFileAsString(), "mine");
    EXPECT_TRUE (emptyFolder.isDirectory());
}

// A disk that fills up part-way through the install (each preset file takes
// one page of the small disk): no preset file is left half written, the
// failure is reported, the preferences step still runs, and a later start
// with room installs them all.
struct FullDiskCase
{
    const char* what;
    int pages;
};

inline void PrintTo (const FullDiskCase& c, std::ostream* out) { *out << c.what; }

class FullDisk : public ::testing::TestWithParam<FullDiskCase> {};

TEST_P (FullDisk, InstallsNoPresetUntilAStartWithRoomInstallsThemAll)
{
    TempHome home;
    SmallDisk disk (home.folder, GetParam().pages);
    if (! disk.mounted())
        GTEST_SKIP() << disk.skipReason();

    {
        Tovan470AudioProcessor processor;
        EXPECT_EQ (processor.diskErrorMessages, permissionsMessage);
        EXPECT_EQ (processor.prefsFile, home.prefsFile());
    }
    EXPECT_EQ (topLevelPresetNames (home.pluginFolder()), juce::StringArray());
    EXPECT_EQ (entriesOf (home.pluginFolder()), pendingInstallOnly) << "no temporary file left";
    EXPECT_TRUE (home.prefsFile().existsAsFile());

    ASSERT_TRUE (disk.resize (1024));
    Tovan470AudioProcessor later;
    EXPECT_EQ (later.diskErrorMessages, "");
    FactoryArchive archive;
    EXPECT_EQ (topLevelPresetNames (home.pluginFolder()), factoryPresetNames());
    for (const auto& name : archive.entryNames())
        EXPECT_EQ (home.pluginFolder().getChildFile (name).loadFileAsString(), archive.text (name)) << name;
    EXPECT_EQ (home.pluginFolder().getNumberOfChildFiles (juce::File::findFilesAndDirectories), 34);
}

INSTANTIATE_TEST_SUITE_P (DataFolders, FullDisk,
                          ::testing::Values (FullDiskCase { "room for the first file", 1 },
                                             FullDiskCase { "room for six files", 6 },
                                             FullDiskCase { "room for all but the last file", 33 }),
                          [] (const auto& testCase) { return lettersOf (testCase.param.what); });

// Presets the user saved after an install that failed on a full disk do not
// keep the rest of the factory set away: a later start with room completes
// it around them, and neither replaces nor deletes one of them, even one
// named like a factory preset. Once complete, what the user deletes stays
// deleted.
TEST (DataFolders, AStartWithRoomCompletesAnInstallCutShortAroundTheUsersPresets)
{
    TempHome home;
    SmallDisk disk (home.folder, 6);
    if (! disk.mounted())
        GTEST_SKIP() << disk.skipReason();

    { Tovan470AudioProcessor cutShort; }
    ASSERT_EQ (topLevelPresetNames (home.pluginFolder()), juce::StringArray());

    ASSERT_TRUE (disk.resize (12));
    const juce::String mine = R"(<TOVAN470SETTINGS presetName="Mine" eq50="0.75"/>)";
    const juce::String myInit = R"(<TOVAN470SETTINGS presetName="Init" eq50="0.25"/>)";
    ASSERT_TRUE (home.pluginFolder().getChildFile ("Mine.xml").replaceWithText (mine));
    ASSERT_TRUE (home.pluginFolder().getChildFile ("Init.xml").replaceWithText (myInit));
    { Tovan470AudioProcessor stillFull; }
    EXPECT_EQ (topLevelPresetNames (home.pluginFolder()), (juce::StringArray { "Init.xml", "Mine.xml" }));

    ASSERT_TRUE (disk.resize (1024));
    {
        Tovan470AudioProcessor withRoom;
        EXPECT_EQ (withRoom.diskErrorMessages, "");
    }
    auto expected = factoryPresetNames();
    expected.add ("Mine.xml");
    expected.sort (false);
    EXPECT_EQ (topLevelPresetNames (home.pluginFolder()), expected);
    EXPECT_EQ (home.pluginFolder().getChildFile ("Mine.xml").loadFileAsString(), mine);
    EXPECT_EQ (home.pluginFolder().getChildFile ("Init.xml").loadFileAsString(), myInit);
    EXPECT_EQ (entriesOf (home.pluginFolder()), expected) << "nothing left of the install";

    ASSERT_TRUE (home.pluginFolder().getChildFile ("Orvane - Air Lift.xml").deleteFile());
    { Tovan470AudioProcessor afterDeletion; }
    EXPECT_FALSE (home.pluginFolder().getChildFile ("Orvane - Air Lift.xml").exists());
}

// A full disk at the first start that leaves no room for the preferences
// file says so, as a failed install does.
TEST (DataFolders, PreferencesFileThatDoesNotFitIsReported)
{
    TempHome home;
    SmallDisk disk (home.folder, 1);
    if (! disk.mounted())
        GTEST_SKIP() << disk.skipReason();
    writeUserPreset (home.pluginFolder().getChildFile ("Mine.xml"));

    {
        Tovan470AudioProcessor full;
        EXPECT_EQ (full.diskErrorMessages, "Failed to write the plugin preferences file.\r");
        EXPECT_EQ (full.prefsFile, home.prefsFile());
    }
    EXPECT_EQ (entriesOf (home.prefsFile().getParentDirectory()), juce::StringArray()) << "no temporary file left";

    ASSERT_TRUE (disk.resize (4));
    Tovan470AudioProcessor withRoom;
    EXPECT_EQ (withRoom.diskErrorMessages, "");
    EXPECT_TRUE (home.prefsFile().existsAsFile());
}

// No file the install makes on its way bears a preset's name, so that one left
// by an install cut short is neither listed nor taken for a preset; none
// stays once the install is done, whether the disk had room or not.
TEST (DataFolders, FilesTheInstallMakesOnItsWayNeverEndInXml)
{
    const struct
    {
        int smallDiskPages; // 0: the real disk
        int filesLeft;      // the presets, or the mark of an install not done
    } disks[] = { { 0, 34 }, { 6, 1 } };

    for (const auto& d : disks)
    {
        SCOPED_TRACE (d.smallDiskPages);
        TempHome home;
        std::optional<SmallDisk> disk;
        if (d.smallDiskPages > 0 && ! disk.emplace (home.folder, d.smallDiskPages).mounted())
            GTEST_SKIP() << disk->skipReason();
        ASSERT_TRUE (home.pluginFolder().createDirectory().wasOk());
        CreatedNames created (home.pluginFolder());
        ASSERT_TRUE (created.watches());

        { Tovan470AudioProcessor processor; }

        const auto presetNames = factoryPresetNames();
        for (const auto& name : created.take())
        {
            if (! presetNames.contains (name))
            {
                EXPECT_FALSE (name.endsWithIgnoreCase (".xml")) << name;
            }
        }

        EXPECT_EQ (home.pluginFolder().getNumberOfChildFiles (juce::File::findFilesAndDirectories), d.filesLeft);
    }
}

// Paths that cannot be created, as a plain file stands where a folder must be.
struct BlockedPathCase
{
    const char* what;
    const char* fileInTheWay; // below ~/.config
    const juce::String* message;
    bool presetsInstalled;
};

inline void PrintTo (const BlockedPathCase& c, std::ostream* out) { *out << c.what; }

class BlockedPath : public ::testing::TestWithParam<BlockedPathCase> {};

TEST_P (BlockedPath, StopsTheSetUpWithOneMessage)
{
    const auto& c = GetParam();
    TempHome home;
    const auto obstacle = home.configFolder().getChildFile (c.fileInTheWay);
    ASSERT_TRUE (obstacle.getParentDirectory().createDirectory().wasOk());
    ASSERT_TRUE (obstacle.replaceWithText ("in the way"));

    Tovan470AudioProcessor processor;
    EXPECT_EQ (processor.diskErrorMessages, *c.message);
    EXPECT_EQ (processor.prefsFile, juce::File());
    EXPECT_EQ (topLevelPresetNames (home.pluginFolder()).size(), c.presetsInstalled ? 34 : 0);
    EXPECT_EQ (obstacle.loadFileAsString(), "in the way");

    // The preferences stay at their defaults and Save writes nothing.
    EXPECT_EQ (processor.oversamplingOnline->get(), 2.0f);
    *processor.isThemeGray = true;
    processor.savePrefs();
    EXPECT_FALSE (home.prefsFile().exists());
    EXPECT_EQ (obstacle.loadFileAsString(), "in the way");
}

const juce::String* const subfolder = &subfolderMessage;
const juce::String* const preferences = &preferencesMessage;

INSTANTIATE_TEST_SUITE_P (
    DataFolders, BlockedPath,
    ::testing::Values (BlockedPathCase { "maker folder is a file", "Orvane", subfolder, false },
                       BlockedPathCase { "preset folder is a file", "Orvane/Tovan 470", subfolder, false },
                       BlockedPathCase { "preferences folder is a file", "Orvane/Preferences", preferences, true }),
    [] (const auto& testCase) { return lettersOf (testCase.param.what); });

TEST (DataFolders, UnwritableHomeGivesThePermissionsMessageAndCreatesNothing)
{
    TempHome home;
    if (::geteuid() != 0)
        home.folder.setReadOnly (true);

    EXPECT_EQ (runAsOrdinaryUser (diskErrorsOfNewProcessor), permissionsMessage.toStdString());
    EXPECT_FALSE (home.configFolder().exists());
    home.folder.setReadOnly (false);
}

TEST (DataFolders, UnwritablePresetFolderGivesThePermissionsMessageAndInstallsNothing)
{
    TempHome home;
    ASSERT_TRUE (home.pluginFolder().createDirectory().wasOk());
    if (::geteuid() != 0)
        home.pluginFolder().setReadOnly (true);

    EXPECT_EQ (runAsOrdinaryUser (diskErrorsOfNewProcessor), permissionsMessage.toStdString());
    EXPECT_EQ (home.pluginFolder().getNumberOfChildFiles (juce::File::findFilesAndDirectories), 0);
    EXPECT_FALSE (home.prefsFile().getParentDirectory().exists());
    home.pluginFolder().setReadOnly (false);
}

TEST (DataFolders, ProcessorsShareTheFoldersAndKeepTheirOwnState)
{
    TempHome home;
    Tovan470AudioProcessor first;
    Tovan470AudioProcessor second;
    *first.eq800 = 3.0f;

    EXPECT_EQ (first.pluginFolder, second.pluginFolder);
    EXPECT_EQ (first.prefsFile, second.prefsFile);
    EXPECT_FLOAT_EQ (second.eq800->get(), 0.0f);
    EXPECT_EQ (second.diskErrorMessages, "");
}
