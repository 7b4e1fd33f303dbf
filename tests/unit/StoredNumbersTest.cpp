/*
 * Checks that numbers are written as the same text under a decimal-comma locale as under the
 * classic one, and that text already holding decimal commas reads back to the values behind it.
 * Where texts are compared, the expected one is made before a GlobalLocale object puts the comma
 * locale in place, so the order of statements matters. The first tests call StoredNumbers
 * directly; the fixture tests go through host state, preset files, preferences and comparison
 * slots. Those write from one processor, read into another and compare the parameters of the two.
 */
#include "ComparisonSlots.h"
#include "LocaleTestKit.h"
#include "PresetLibrary.h"
#include "ProcessorTestKit.h"
#include "StateTestKit.h"
#include "StoredNumbers.h"
#include "TempHome.h"
#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

using namespace tovan_test;

namespace
{
// Settings whose texts all have a fraction, so a comma anywhere shows.
void editSettings (Tovan470AudioProcessor& processor)
{
    // A band stores its place in the range -8 to 8: +1.1 becomes 9.1 / 16 = 0.56875, and -7.9
    // becomes about 0.00625.
    setBands (processor, { +3.0f, -2.5f, +1.1f, -7.9f, +0.1f, +6.9f, -0.3f });
    *processor.mix = 37.3f;
}

// Compares normalised values with exact float equality, so a single lost digit that changes the
// float fails. Parameters are paired by index, which works because both processors are of the same
// class.
void expectSameHostValues (Tovan470AudioProcessor& expected, Tovan470AudioProcessor& actual)
{
    const auto& want = expected.getParameters();
    const auto& got = actual.getParameters();
    // A fatal assert leaves this helper before got[i] can run past the end, but the calling test
    // carries on.
    ASSERT_EQ (want.size(), got.size());

    for (int i = 0; i < want.size(); ++i)
        EXPECT_EQ (got[i]->getValue(), want[i]->getValue()) << want[i]->getName (256);
}
} // namespace

//==============================================================================
// The conversion gives the framework's own text for a double under the
// classic locale, and gives it under a comma locale too.
namespace
{
// Setting a double attribute makes the text at once, with the decimal mark of the global locale.
// The caller must therefore install the locale it wants before calling.
juce::String frameworksText (double value)
{
    juce::XmlElement xml ("x");
    xml.setAttribute ("v", value);
    return xml.getStringAttribute ("v");
}

void expectFrameworksText (const std::vector<double>& values)
{
    // The expected texts are collected in a scope of their own, so the classic locale set for them
    // is gone before the loop below sets each locale in turn.
    std::vector<juce::String> expected;
    {
        const GlobalLocale classic (std::locale::classic());
        for (const auto value : values)
            expected.push_back (frameworksText (value));
    }

    for (const auto* locale : { &std::locale::classic(), &commaLocale() })
    {
        const GlobalLocale global (*locale);
        // The assert stops at the first wrong value, which keeps a systematic error from printing
        // thousands of lines. Hexfloat shows the exact bits, so neighbouring doubles can be told
        // apart.
        for (size_t i = 0; i < values.size(); ++i)
            ASSERT_EQ (StoredNumbers::toText (values[i]), expected[i])
                << std::hexfloat << values[i] << " under " << (locale == &commaLocale() ? "the comma locale" : "the classic locale");
    }
}
} // namespace

TEST (StoredNumbers, TextIsTheFrameworksForTableValues)
{
    // These step to the adjacent double, the closest a value can get to a band's edge: nextDown
    // (1.0) is about 0.99999999999999989, which must not be written as 1.
    const auto nextUp = [] (double x)
    { return std::nextafter (x, std::numeric_limits<double>::infinity()); };
    const auto nextDown = [] (double x)
    { return std::nextafter (x, -std::numeric_limits<double>::infinity()); };

    // The float casts matter: (double) 0.6f is 0.6000000238418579, not 0.6, so stored parameters
    // need many more digits than their source text suggests.
    std::vector<double> values {
        // what the parameters give
        0.0, 1.0, 0.5, 0.25, (double) 0.2f, (double) 0.4f, (double) 0.6f, (double) 0.8f, (double) (9.1f / 16.0f),
        (double) 0.373f, 1.0 / 3.0, 2.0 / 3.0, 0.1, 0.9999999999999999, 0.05, 0.001, 0.0001,
        // each decimal band's edges
        1.0e-5, nextUp (1.0e-5), nextDown (1.0e-4), 1.0e-4, nextDown (1.0e-3), 1.0e-3, nextDown (1.0e-2), 1.0e-2,
        nextDown (1.0e-1), 1.0e-1, nextDown (1.0), nextUp (1.0), nextDown (10.0), 10.0, nextUp (10.0), 99.99,
        100.25, 999.999, 1000.125, 9999.5, 10000.0625, 99999.99, 100000.5, 999999.5, nextDown (1.0e6), 1.0e6,
        // whole numbers
        2.0, 3.0, 7.0, 160.0, 65536.0, 999999.0, 1.0e7, 2147483647.0, 4294967296.0, 1.0e15, 1.0e22,
        // tiny and huge
        1.0e-6, 1.5e-7, 1.0e-300, DBL_MIN, nextDown (DBL_MIN), std::numeric_limits<double>::denorm_min(),
        1.0e100, 1.7976931348623157e308, 1.0e-100, 123456789.123, 5.0e-5, 1.0 / 1024.0 / 1024.0,
        std::numeric_limits<double>::infinity()
    };

    // The count is fixed first because the loop appends to the vector it reads; testing
    // values.size() instead would never end. Negating 0.0 also adds -0.0, and negating infinity
    // adds its negative.
    const auto count = values.size();
    for (size_t i = 0; i < count; ++i)
        values.push_back (-values[i]);

    expectFrameworksText (values);
}

TEST (StoredNumbers, TextIsTheFrameworksOverASweep)
{
    // The fixed seed gives the same values on every run, so a failure can be repeated.
    juce::Random random (470);
    std::vector<double> values;

    // Walks 161 positions, -8 to 8 in steps of 0.1, and computes each in three ways. Step 1 is
    // 0.00625 each time, but float division, double division and the range's conversion can differ
    // in the last bits and so need different texts.
    for (int step = 0; step <= 160; ++step)
        values.insert (values.end(), { (double) ((float) step / 160.0f), (double) step / 160.0,
                                       (double) juce::NormalisableRange<float> (-8.0f, 8.0f, 0.1f).convertTo0to1 (-8.0f + 0.1f * (float) step) });

    for (int i = 0; i < 20000; ++i)
        values.push_back ((double) random.nextFloat());

    // Whole numbers on both sides of one million, an edge the table above also tests; the upper
    // end of the range is excluded.
    for (int i = 0; i < 5000; ++i)
        values.push_back ((double) random.nextInt ({ -2000000, 2000000 }));

    // Every magnitude, from random bit patterns.
    while (values.size() < 40000)
    {
        // Copying the bits reaches exponents that arithmetic on random fractions would hardly
        // touch. Infinities and NaNs are dropped and not counted, so the loop runs until 14517
        // finite values have joined the 25483 already there.
        double value;
        const auto bits = (juce::uint64) random.nextInt64();
        std::memcpy (&value, &bits, sizeof (value));
        if (std::isfinite (value))
            values.push_back (value);
    }

    // The decimal bands the text form switches between, densely.
    for (int i = 0; i < 10000; ++i)
        values.push_back ((random.nextBool() ? -1.0 : 1.0) * std::pow (10.0, -6.0 + 13.0 * random.nextDouble()));

    // The last loop's exponents run from -6 up to just under 7, spread evenly over the powers of
    // ten, which brings the total to 50000 values.
    expectFrameworksText (values);
}

// A slot turned into XML: the framework's element, with doubles written as
// under the classic locale.
TEST (StoredNumbers, ATreeBecomesTheFrameworksElement)
{
    juce::ValueTree tree ("TOVAN470SETTINGS");
    // A string that looks like a number must pass through as it is, unlike the real double on the
    // next line.
    tree.setProperty ("text", "0.5", nullptr);
    tree.setProperty ("double", 0.6875, nullptr);
    tree.setProperty ("whole", 1.0, nullptr);
    tree.setProperty ("int", 7, nullptr);
    // The cast comes before the shift, so 1 << 40 = 1099511627776 is computed in 64 bits; it would
    // not fit an int.
    tree.setProperty ("int64", (juce::int64) 1 << 40, nullptr);
    tree.setProperty ("bool", true, nullptr);
    tree.setProperty ("empty", juce::var(), nullptr);
    tree.setProperty ("blob", juce::var (juce::MemoryBlock ("\x01\x02\x03", 3)), nullptr);
    // The nested child holds a double of its own, so the conversion has to descend into children,
    // and the second child shows that their order is kept.
    juce::ValueTree child ("child");
    child.setProperty ("small", 1.5e-7, nullptr);
    child.appendChild (juce::ValueTree ("grandchild"), nullptr);
    tree.appendChild (child, nullptr);
    tree.appendChild (juce::ValueTree ("second"), nullptr);

    juce::String expected;
    {
        const GlobalLocale classic (std::locale::classic());
        expected = tree.createXml()->toString();
    }

    const GlobalLocale comma (commaLocale());
    const auto xml = StoredNumbers::createXml (tree);
    ASSERT_NE (xml, nullptr);
    EXPECT_EQ (xml->toString(), expected);
    // An invalid tree has no element to give, so the result is null and callers have to check for
    // it.
    EXPECT_EQ (StoredNumbers::createXml (juce::ValueTree()), nullptr);
}

//==============================================================================
// Everything the plug-in stores reads back the same, and is written byte for
// byte as under the classic locale, while the process's locale writes numbers
// with a decimal comma.
class UnderACommaLocale : public ::testing::Test
{
protected:
    // As a fixture member it exists before the test body builds its first processor and outlives
    // those declared there.
    TempHome home;
};

TEST_F (UnderACommaLocale, TheHostStateRoundTrips)
{
    Tovan470AudioProcessor writer;
    editSettings (writer);
    const auto classicBlock = hostBlockOf (writer);

    const GlobalLocale comma (commaLocale());
    const auto block = hostBlockOf (writer);
    // A mismatch here does not stop the test, so the round trip below is still checked.
    EXPECT_TRUE (sameBytes (block, classicBlock)) << hostBlockText (block);

    Tovan470AudioProcessor reader;
    restore (reader, block);
    expectSameHostValues (writer, reader);
}

TEST_F (UnderACommaLocale, ASavedPresetLoadsBack)
{
    Tovan470AudioProcessor writer;
    juce::UndoManager writerA, writerB;
    ComparisonSlots writerSlots { writer, writerA, writerB };
    editSettings (writer);

    const auto file = writer.pluginFolder.getChildFile ("Comma.xml");
    ASSERT_TRUE (writerSlots.saveAsPreset (file));
    // Read now, because the second save goes to the same file and replaces this text.
    const auto classicBytes = file.loadFileAsString();

    const GlobalLocale comma (commaLocale());
    ASSERT_TRUE (writerSlots.saveAsPreset (file));
    EXPECT_EQ (file.loadFileAsString(), classicBytes);

    Tovan470AudioProcessor reader;
    juce::UndoManager readerA, readerB;
    ComparisonSlots readerSlots { reader, readerA, readerB };
    const auto preset = PresetLibrary::read (file);
    ASSERT_NE (preset, nullptr);
    readerSlots.loadPreset (*preset, "Comma");
    expectSameHostValues (writer, reader);
}

TEST_F (UnderACommaLocale, SavedPreferencesAreWhatTheNextProcessorStartsWith)
{
    Tovan470AudioProcessor writer;
    *writer.oversamplingOnline = 4.0f;
    *writer.oversamplingOffline = 5.0f;
    writer.savePrefs();
    const auto classicBytes = home.prefsFile().loadFileAsString();

    const GlobalLocale comma (commaLocale());
    writer.savePrefs();
    EXPECT_EQ (home.prefsFile().loadFileAsString(), classicBytes);

    // Built while the comma locale is still in force, so its constructor has to read the
    // preferences under it.
    Tovan470AudioProcessor next;
    EXPECT_EQ (next.oversamplingOnline->get(), 4.0f);
    EXPECT_EQ (next.oversamplingOffline->get(), 5.0f);
}

// Edits reach a slot as doubles, as the editor stores them; switching to the
// slot turns them into text and applies it.
TEST_F (UnderACommaLocale, ASwitchAppliesTheEditedSlot)
{
    Tovan470AudioProcessor processor;
    juce::UndoManager undoManagerA, undoManagerB;
    ComparisonSlots slots { processor, undoManagerA, undoManagerB };

    // Only a source of values: its settings reach the other processor through recordEdit and
    // switchTo, never directly.
    Tovan470AudioProcessor edited;
    editSettings (edited);
    slots.setEditSlot (true);
    for (auto* parameter : edited.getParameters())
        slots.recordEdit (parameter->getName (256), (double) parameter->getValue());

    // The slot chosen with true is presetB. Its text is taken before the comma locale is set, as
    // the reference for what switchTo returns.
    const auto classicText = processor.presetB.createXml()->toString();

    const GlobalLocale comma (commaLocale());
    const auto applied = slots.switchTo (true);
    ASSERT_NE (applied, nullptr);
    EXPECT_EQ (applied->toString(), classicText);
    expectSameHostValues (edited, processor);
}

//==============================================================================
// Earlier builds wrote numbers with the framework's writer, which under a
// decimal-comma locale writes "0,6875": every store so written reads back as
// the values it was written from.
namespace
{
// An element as the framework writes it under the comma locale.
juce::XmlElement writtenUnderACommaLocale (const juce::Identifier& tag, const std::vector<std::pair<juce::String, double>>& values)
{
    // The locale lasts until this function returns. The attributes keep the comma text they were
    // given, so callers can write the element out under any locale.
    const GlobalLocale comma (commaLocale());
    juce::XmlElement xml (tag);
    xml.setAttribute ("pluginVersion", "1.0.1");
    for (const auto& [name, value] : values)
        xml.setAttribute (name, value);
    return xml;
}

juce::XmlElement earlierBuildsState (Tovan470AudioProcessor& source)
{
    std::vector<std::pair<juce::String, double>> values;
    for (auto* parameter : source.getParameters())
        values.emplace_back (parameter->getName (256), (double) parameter->getValue());

    auto xml = writtenUnderACommaLocale ("TOVAN470SETTINGS", values);
    xml.setAttribute ("presetName", "Comma");
    return xml;
}
} // namespace

class WrittenByAnEarlierBuild : public ::testing::Test
{
protected:
    TempHome home;
};

TEST_F (WrittenByAnEarlierBuild, AHostStateReadsBack)
{
    Tovan470AudioProcessor writer;
    editSettings (writer);
    const auto state = earlierBuildsState (writer);
    // Confirms that the input really has a comma. The band at -7.9 gives 0.1 / 16 = 0.00625, but
    // float rounding puts it just below, so only the digits up to 0,0062 are compared.
    ASSERT_TRUE (state.getStringAttribute ("eq800").startsWith ("0,0062")) << state.getStringAttribute ("eq800");

    juce::MemoryBlock block;
    juce::AudioProcessor::copyXmlToBinary (state, block);
    Tovan470AudioProcessor reader;
    restore (reader, block);
    expectSameHostValues (writer, reader);
}

TEST_F (WrittenByAnEarlierBuild, APresetFileReadsBack)
{
    Tovan470AudioProcessor writer;
    editSettings (writer);
    const auto file = writer.pluginFolder.getChildFile ("Comma.xml");
    ASSERT_TRUE (earlierBuildsState (writer).writeTo (file, Tovan470AudioProcessor::fileFormat()));

    Tovan470AudioProcessor reader;
    ASSERT_TRUE (loadPresetFile (reader, file, "Comma"));
    expectSameHostValues (writer, reader);
}

// The first processor is gone before the file is written, so nothing it does on start or shutdown
// can replace the file being tested.
TEST_F (WrittenByAnEarlierBuild, APreferencesFileReadsBack)
{
    { Tovan470AudioProcessor firstStart; }
    // Preferences hold normalised values over the range 1 to 6: 0.6 is 1 + 0.6 * 5 = 4, and 0.8 is
    // 1 + 0.8 * 5 = 5.
    auto prefs = writtenUnderACommaLocale ("Tovan470Prefs", { { "oversamplingOnline", (double) 0.6f }, { "oversamplingOffline", (double) 0.8f } });
    prefs.setAttribute ("showTooltips", 0);
    prefs.setAttribute ("isThemeGray", 1);
    ASSERT_EQ (prefs.getStringAttribute ("oversamplingOnline"), "0,6000000238418579");
    ASSERT_TRUE (prefs.writeTo (home.prefsFile(), Tovan470AudioProcessor::fileFormat()));

    Tovan470AudioProcessor next;
    EXPECT_EQ (next.oversamplingOnline->get(), 4.0f);
    EXPECT_EQ (next.oversamplingOffline->get(), 5.0f);
    EXPECT_FALSE (next.showTooltips->get());
    EXPECT_TRUE (next.isThemeGray->get());
}
