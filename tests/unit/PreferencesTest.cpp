/*
 * Checks how a processor loads its four preferences when constructed and writes them through
 * savePrefs, using real files below a temporary home folder. The home comes first in each test,
 * because the processor looks for its file while being constructed. Tests then change parameters
 * or prepare the file by hand, and compare the file's text or the values a newly constructed
 * processor holds. A parameterised suite at the end covers odd and broken file contents.
 */
#include "StateTestKit.h"
#include "SmallDisk.h"
#include "TempHome.h"

using namespace tovan_test;

namespace
{
// Holds plain parameter values, while the file holds them normalised to 0..1. Rate indices run
// from 1 to 6, so index 4 is stored as (4 - 1) / 5 = 0.6.
struct Preferences
{
    float online, offline; // rate indices
    bool tooltips, grey;

    static Preferences of (const Tovan470AudioProcessor& p)
    {
        return { p.oversamplingOnline->get(), p.oversamplingOffline->get(), p.showTooltips->get(), p.isThemeGray->get() };
    }

    // Exact float comparison works because the rates end up as whole indices.
    bool operator== (const Preferences& o) const
    {
        return online == o.online && offline == o.offline && tooltips == o.tooltips && grey == o.grey;
    }
};

// GoogleTest prints a failed comparison through this operator.
std::ostream& operator<< (std::ostream& out, const Preferences& p)
{
    return out << "online " << p.online << ", offline " << p.offline << ", tooltips " << p.tooltips << ", grey " << p.grey;
}

const Preferences defaults { 2.0f, 3.0f, true, false };

// Call this before constructing the processor that should read the text. A failed ASSERT leaves
// only this helper, and the calling test runs on.
void writePrefs (const TempHome& home, const juce::String& text)
{
    ASSERT_TRUE (home.prefsFile().getParentDirectory().createDirectory().wasOk());
    ASSERT_TRUE (writeExactly (home.prefsFile(), utf8Bytes (text)));
    ASSERT_EQ (home.prefsFile().getSize(), (juce::int64) text.getNumBytesAsUTF8());
}
} // namespace

TEST (Preferences, FirstStartWritesTheDefaultsInTheFrameworksLayout)
{
    TempHome home;
    Tovan470AudioProcessor processor;

    // The long decimals are the floats 0.2 and 0.4 widened to double: (2 - 1) / 5 and (3 - 1) / 5.
    EXPECT_EQ (home.prefsFile().loadFileAsString(),
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
               "\r\n"
               "<Tovan470Prefs pluginVersion=\"1.0.1\" oversamplingOnline=\"0.2000000029802322\"\r\n"
               "               oversamplingOffline=\"0.4000000059604645\" showTooltips=\"1\" isThemeGray=\"0\"/>\r\n");
    EXPECT_EQ (Preferences::of (processor), defaults);
}

TEST (Preferences, SavedSettingsAreWhatTheNextProcessorStartsWith)
{
    TempHome home;
    {
        Tovan470AudioProcessor processor;
        *processor.oversamplingOnline = 4.0f;
        *processor.oversamplingOffline = 6.0f;
        *processor.showTooltips = false;
        *processor.isThemeGray = true;
        processor.savePrefs();
    }

    const auto xml = juce::parseXML (home.prefsFile());
    ASSERT_NE (xml, nullptr);
    EXPECT_EQ (xml->getStringAttribute ("oversamplingOnline"), "0.6000000238418579");
    EXPECT_EQ (xml->getStringAttribute ("oversamplingOffline"), "1.0");
    EXPECT_EQ (xml->getStringAttribute ("showTooltips"), "0");
    EXPECT_EQ (xml->getStringAttribute ("isThemeGray"), "1");

    Tovan470AudioProcessor next;
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ (Preferences::of (next), (Preferences { 4.0f, 6.0f, false, true }));
}

TEST (Preferences, ExistingFileIsReadAndNotRewritten)
{
    TempHome home;
    // 0.8 gives index 1 + 0.8 * 5 = 5; the two absent settings keep their defaults.
    const juce::String ownLayout = R"(<Tovan470Prefs oversamplingOnline="0.8" futureSetting="x" showTooltips="0"/>)";
    writePrefs (home, ownLayout);

    Tovan470AudioProcessor processor;
    EXPECT_EQ (Preferences::of (processor), (Preferences { 5.0f, 3.0f, false, false }));
    // Comparing the whole text also shows that the unknown attribute survives loading.
    EXPECT_EQ (home.prefsFile().loadFileAsString(), ownLayout);
}

TEST (Preferences, ChangesWithoutSaveLeaveTheFileAsItWas)
{
    TempHome home;
    { Tovan470AudioProcessor first; }
    const auto written = home.prefsFile().loadFileAsString();
    {
        Tovan470AudioProcessor changed;
        *changed.isThemeGray = true;
        *changed.oversamplingOnline = 6.0f;
    }
    // By now the changed processor has been destroyed, so this covers its destructor too.
    EXPECT_EQ (home.prefsFile().loadFileAsString(), written);

    Tovan470AudioProcessor next;
    EXPECT_EQ (Preferences::of (next), defaults);
}

TEST (Preferences, TheLastOfTwoSavesWins)
{
    TempHome home;
    // Both exist before either saves, so the second never sees the first one's grey theme. Its
    // save replaces all four values instead of merging them, and grey ends up false.
    Tovan470AudioProcessor first, second;
    *first.isThemeGray = true;
    first.savePrefs();
    *second.oversamplingOffline = 5.0f;
    second.savePrefs();

    Tovan470AudioProcessor next;
    EXPECT_EQ (Preferences::of (next), (Preferences { 2.0f, 5.0f, true, false }));
}

// A save on a full disk keeps the file there was and says why it saved
// nothing; once there is room again it saves.
TEST (Preferences, ASaveThatDoesNotFitKeepsTheOldFileAndSaysSo)
{
    TempHome home;
    SmallDisk disk (home.folder, 2);
    if (! disk.mounted())
        GTEST_SKIP() << disk.skipReason();
    // One user preset keeps the factory presets, and their pages, away.
    ASSERT_TRUE (home.pluginFolder().createDirectory().wasOk());
    ASSERT_TRUE (home.pluginFolder().getChildFile ("Mine.xml").replaceWithText ("<TOVAN470SETTINGS/>"));

    Tovan470AudioProcessor processor;
    ASSERT_EQ (processor.diskErrorMessages, "");
    const auto written = home.prefsFile().loadFileAsString();
    *processor.isThemeGray = true;

    const auto full = processor.savePrefs();
    EXPECT_TRUE (full.failed());
    EXPECT_EQ (full.getErrorMessage(), "Failed to write the plugin preferences file.");
    EXPECT_EQ (home.prefsFile().loadFileAsString(), written);
    // The one file is the preferences file itself.
    EXPECT_EQ (home.prefsFile().getParentDirectory().getNumberOfChildFiles (juce::File::findFiles), 1) << "no temporary file left";

    ASSERT_TRUE (disk.resize (3));
    EXPECT_TRUE (processor.savePrefs().wasOk());
    // Grey is off by default and in the old file, so true can only come from the second save.
    EXPECT_TRUE (Tovan470AudioProcessor().isThemeGray->get());
}

struct PrefsFileCase
{
    const char* what;
    const char* text;
    Preferences expected;
};

// GoogleTest finds this by argument type and shows the case's name in place of its raw bytes.
inline void PrintTo (const PrefsFileCase& c, std::ostream* out) { *out << c.what; }

class PreferencesFile : public ::testing::TestWithParam<PrefsFileCase> {};

TEST_P (PreferencesFile, IsReadAsDescribed)
{
    const auto& c = GetParam();
    TempHome home;
    writePrefs (home, c.text);

    Tovan470AudioProcessor processor;
    EXPECT_EQ (Preferences::of (processor), c.expected);
    // Even a file that cannot be parsed is passed over without a message.
    EXPECT_EQ (processor.diskErrorMessages, "");
}

INSTANTIATE_TEST_SUITE_P (
    Preferences, PreferencesFile,
    ::testing::Values (
        PrefsFileCase { "all four", R"(<Tovan470Prefs oversamplingOnline="0.6000000238418579" oversamplingOffline="1.0" showTooltips="0" isThemeGray="1"/>)", { 4, 6, false, true } },
        PrefsFileCase { "root in capitals", R"(<TOVAN470PREFS oversamplingOnline="0.0" showTooltips="0"/>)", { 1, 3, false, false } },
        PrefsFileCase { "state element", R"(<TOVAN470SETTINGS oversamplingOnline="1.0" isThemeGray="1"/>)", defaults },
        PrefsFileCase { "missing attributes", R"(<Tovan470Prefs oversamplingOnline="0.8" isThemeGray="1"/>)", { 5, 3, true, true } },
        PrefsFileCase { "words for switches", R"(<Tovan470Prefs showTooltips="true" isThemeGray="yes"/>)", { 2, 3, false, false } },
        PrefsFileCase { "word for a rate", R"(<Tovan470Prefs oversamplingOnline="fast"/>)", { 1, 3, true, false } },
        PrefsFileCase { "out of range", R"(<Tovan470Prefs oversamplingOnline="7" oversamplingOffline="-2" isThemeGray="5"/>)", { 6, 1, true, true } },
        PrefsFileCase { "between indices", R"(<Tovan470Prefs oversamplingOnline="0.41"/>)", { 3, 3, true, false } },
        PrefsFileCase { "not finite", R"(<Tovan470Prefs oversamplingOnline="nan" oversamplingOffline="1e999" showTooltips="0" isThemeGray="inf"/>)", { 2, 3, false, false } },
        PrefsFileCase { "empty", "", defaults },
        PrefsFileCase { "not xml", "oversamplingOnline=1.0", defaults },
        PrefsFileCase { "unclosed", R"(<Tovan470Prefs isThemeGray="1)", defaults }),
    [] (const auto& testCase) { return lettersOf (testCase.param.what); });

// A document read from the file would fetch "theme.dtd" beside it and turn
// the grey theme on.
TEST (Preferences, ExternalEntitiesAreNotResolved)
{
    TempHome home;
    writePrefs (home, R"(<!DOCTYPE Tovan470Prefs SYSTEM "theme.dtd"><Tovan470Prefs showTooltips="0" isThemeGray="&grey;"/>)");
    ASSERT_TRUE (home.prefsFile().getSiblingFile ("theme.dtd").replaceWithText (R"(<!ENTITY grey "1">)"));

    // A DOCTYPE makes the file count as one that does not parse.
    Tovan470AudioProcessor processor;
    // Tooltips are off in the file but on by default, so this would also catch a document that was
    // parsed with its entity left unresolved.
    EXPECT_EQ (Preferences::of (processor), defaults);
}
