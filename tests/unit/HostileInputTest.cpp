/*
 * Feeds malformed and extreme XML texts to two places where the processor reads settings, the
 * host's state block and the preferences file, and compares the result with the outcome listed for
 * the text. cases() gets a tag, the attribute under test and a second, ordinary attribute; the
 * second one shows whether the text was applied at all. Calls that might not return go through
 * finishOrEndTheRun().
 */
#include "StateTestKit.h"
#include "TempHome.h"
#include "HangGuard.h"
#include "HostileXmlTexts.h"
#include <sys/stat.h>

using namespace tovan_test;

namespace
{
juce::MemoryBlock bytesOf (const std::string& text)
{
    // Copied by length, so a NUL inside the text doesn't cut it short.
    return { text.data(), text.size() };
}
} // namespace

// The host's state block: a refused text changes nothing at all.
class HostileStateBlock : public ::testing::TestWithParam<tovan_test::Case> {};

TEST_P (HostileStateBlock, IsReadAsDescribed)
{
    const auto& c = GetParam();
    Tovan470AudioProcessor processor;
    processor.eq50->setValueNotifyingHost (0.3f);
    processor.presetName = "Before";
    const ProcessorSnapshot before (processor);
    // Read back instead of assumed to be 0.3, since the parameter may settle on a nearby step and
    // the valueMissing case compares exactly.
    const auto eq50Before = normalised (processor.eq50);

    // Some of these texts have hung the parser.
    finishOrEndTheRun (c.what, [&] { restore (processor, hostBlockWith (bytesOf (c.text))); });

    // A refused text must leave the whole snapshot as it was. In the other three cases the name
    // becomes "Applied", and eq50 keeps its value, goes to 0 or takes the written one.
    switch (c.outcome)
    {
        case Outcome::refused:        EXPECT_TRUE (ProcessorSnapshot (processor) == before); break;
        case Outcome::valueMissing:   EXPECT_EQ (processor.presetName, "Applied"); EXPECT_EQ (normalised (processor.eq50), eq50Before); break;
        case Outcome::valueZero:      EXPECT_EQ (processor.presetName, "Applied"); EXPECT_EQ (normalised (processor.eq50), 0.0f); break;
        case Outcome::valueAsWritten: EXPECT_EQ (processor.presetName, "Applied"); EXPECT_NEAR (normalised (processor.eq50), tovan_test::writtenValue, 1.0e-5f); break;
    }
}

INSTANTIATE_TEST_SUITE_P (State, HostileStateBlock,
                          ::testing::ValuesIn (tovan_test::cases ("TOVAN470SETTINGS", "eq50", "presetName=\"Applied\"")),
                          tovan_test::caseName);

// The preferences file read at construction: a refused file gives the defaults.
class HostilePreferencesFile : public ::testing::TestWithParam<tovan_test::Case> {};

TEST_P (HostilePreferencesFile, IsReadAsDescribed)
{
    const auto& c = GetParam();
    TempHome home;
    // No processor has run in this home yet, so the test makes the folder itself.
    ASSERT_TRUE (home.prefsFile().getParentDirectory().createDirectory().wasOk());
    ASSERT_TRUE (writeExactly (home.prefsFile(), bytesOf (c.text)));

    std::unique_ptr<Tovan470AudioProcessor> processor;
    finishOrEndTheRun (c.what, [&] { processor = std::make_unique<Tovan470AudioProcessor>(); });
    const bool applied = c.outcome != Outcome::refused;
    // The texts carry showTooltips="0" while the default is on, so this flag tells an applied file
    // from a refused one. The online rate can't: it is 2 both for a refused file and for a missing
    // value.
    EXPECT_EQ (processor->showTooltips->get(), ! applied);

    const float expectedRate = c.outcome == Outcome::valueZero ? 1.0f : c.outcome == Outcome::valueAsWritten ? 5.0f : 2.0f;
    EXPECT_EQ (processor->oversamplingOnline->get(), expectedRate);
    EXPECT_EQ (processor->oversamplingOffline->get(), 3.0f);
    EXPECT_FALSE (processor->isThemeGray->get());
}

INSTANTIATE_TEST_SUITE_P (Preferences, HostilePreferencesFile,
                          ::testing::ValuesIn (tovan_test::cases ("Tovan470Prefs", "oversamplingOnline", "showTooltips=\"0\"")),
                          tovan_test::caseName);

// A preferences file that never ends (a pipe with no writer, a link to an
// endless device) gives the defaults at construction, and Save still writes.
TEST (Preferences, FilesThatNeverEndGiveTheDefaults)
{
    const struct
    {
        const char* what;
        std::function<bool (const juce::File&)> make;
    } files[] = {
        { "pipe", [] (const juce::File& f) { return ::mkfifo (f.getFullPathName().toRawUTF8(), 0600) == 0; } },
        { "link to /dev/zero", [] (const juce::File& f) { return juce::File ("/dev/zero").createSymbolicLink (f, true); } },
    };

    for (const auto& file : files)
    {
        SCOPED_TRACE (file.what);
        TempHome home;
        { Tovan470AudioProcessor firstStart; }
        // mkfifo fails on a name that exists, so a file left by the first start has to go.
        ASSERT_TRUE (home.prefsFile().deleteFile());
        ASSERT_TRUE (file.make (home.prefsFile()));

        std::unique_ptr<Tovan470AudioProcessor> processor;
        finishOrEndTheRun ("construction with a preferences file that never ends",
                           [&] { processor = std::make_unique<Tovan470AudioProcessor>(); });

        EXPECT_EQ (processor->oversamplingOnline->get(), 2.0f);
        EXPECT_EQ (processor->oversamplingOffline->get(), 3.0f);
        EXPECT_TRUE (processor->showTooltips->get());
        EXPECT_EQ (processor->diskErrorMessages, "");

        *processor->isThemeGray = true;
        // A write into the pipe could block, and one through the link would vanish in the device.
        // For the next processor to read the theme, Save has to leave a regular file in their
        // place.
        finishOrEndTheRun ("saving over a preferences file that never ends", [&] { processor->savePrefs(); });
        EXPECT_TRUE (Tovan470AudioProcessor().isThemeGray->get()) << "the saved file is read by the next processor";
    }
}
