/*
 * Checks the built-in presets at three depths: the raw bytes of the zip archive, the XML text of
 * its entries, and what loading one does to a processor. Band values are stored from 0 to 1, and
 * the range and promise tests share one conversion to decibels. The loading test reads its preset
 * from a file in a temporary home instead of from the archive.
 */
#include "StateTestKit.h"
#include "TempHome.h"

using namespace tovan_test;

namespace
{
const juce::StringArray presetAttributeOrder { "pluginVersion", "presetName", "inGain", "outGain", "mix",
                                               "pluginEnabled", "eq50", "eq130", "eq320", "eq800", "eq2000",
                                               "eq5000", "eq12500", "masterPresetLoaded", "masterPresetModified",
                                               "isThemeGray" };
// The pointers stay owned by eqBandTable. Taking the ids from that table means a band added there
// is checked in the presets too.
std::vector<const char*> bandIds()
{
    std::vector<const char*> ids;
    for (const auto& band : eqBandTable)
        ids.push_back (band.id);
    return ids;
}

double bandDecibels (const juce::XmlElement& xml, const char* band)
{
    // Maps 0 to 1 onto -8 to +8 dB: 0.5 is 0 dB and 0.93125 is 6.9 dB. A missing attribute reads
    // as 0, hence -8 dB.
    return xml.getDoubleAttribute (band) * 16.0 - 8.0;
}

// The caller owns the returned tree, which outlives the temporary archive. It is null when the
// text doesn't parse as XML.
std::unique_ptr<juce::XmlElement> factoryPreset (const juce::String& entryName)
{
    return juce::parseXML (FactoryArchive().text (entryName));
}
} // namespace

TEST (FactoryPresets, ArchiveHoldsThirtyFourDeflatedTopLevelEntriesAndNoComment)
{
    const auto* bytes = static_cast<const juce::uint8*> (static_cast<const void*> (BinaryData::presets_zip));
    const auto size = (size_t) BinaryData::presets_zipSize;
    EXPECT_EQ (bytes[size], 0) << "resource data ends in an uncounted NUL";
    using juce::ByteOrder;

    // End of central directory: 22 bytes when there is no comment.
    const auto* end = bytes + size - 22;
    // The record is expected at one fixed place, so an archive comment would shift it and fail
    // here, before an offset is taken from the wrong bytes. Offsets 10, 16 and 20 hold the entry
    // count, the start of the central directory and the comment length.
    ASSERT_EQ (ByteOrder::littleEndianInt (end), 0x06054b50u);
    EXPECT_EQ (ByteOrder::littleEndianShort (end + 20), 0) << "archive comment";
    EXPECT_EQ (ByteOrder::littleEndianShort (end + 10), 34);

    // Every central directory record: deflate, a name without folders.
    const auto* record = bytes + ByteOrder::littleEndianInt (end + 16);
    for (int i = 0; i < 34; ++i)
    {
        ASSERT_EQ (ByteOrder::littleEndianInt (record), 0x02014b50u);
        const juce::String name (reinterpret_cast<const char*> (record + 46), ByteOrder::littleEndianShort (record + 28));
        EXPECT_EQ (ByteOrder::littleEndianShort (record + 10), 8) << name;
        EXPECT_FALSE (name.containsAnyOf ("/\\")) << name;
        // Records vary in length: 46 fixed bytes plus name, extra field and comment. For Init.xml
        // without the last two that is 46 + 8 = 54 bytes. A wrong step would miss the next
        // signature, and the ASSERT at the top of the loop ends the walk.
        record += 46 + ByteOrder::littleEndianShort (record + 28) + ByteOrder::littleEndianShort (record + 30)
                  + ByteOrder::littleEndianShort (record + 32);
    }
}

TEST (FactoryPresets, NamesAreInitThenElevenOrvaneAndTwentyTwoTesmir)
{
    const auto names = FactoryArchive().entryNames();
    ASSERT_EQ (names.size(), 34);
    EXPECT_EQ (names[0], "Init.xml");

    int orvane = 0, tesmir = 0;
    for (const auto& name : names)
    {
        EXPECT_TRUE (name.endsWith (".xml")) << name;
        orvane += name.startsWith ("Orvane - ") ? 1 : 0;
        tesmir += name.startsWith ("Tesmir - ") ? 1 : 0;
    }
    // 11 + 22 and Init.xml make 34, which leaves no room for a name with another prefix.
    EXPECT_EQ (orvane, 11);
    EXPECT_EQ (tesmir, 22);
}

TEST (FactoryPresets, EveryFileIsAStateElementInTheFrameworksLayout)
{
    FactoryArchive archive;
    juce::XmlElement::TextFormat fileFormat;
    fileFormat.customEncoding = "UTF-8";
    std::set<juce::String> outGains;

    for (const auto& name : archive.entryNames())
    {
        SCOPED_TRACE (name);
        const auto text = archive.text (name);
        const auto xml = juce::parseXML (text);
        ASSERT_NE (xml, nullptr);

        // Parsing and writing back must reproduce the text exactly, which pins spacing, quoting
        // and line breaks to what the framework writes.
        EXPECT_EQ (text, xml->toString (fileFormat)) << "layout of the framework's writer";
        EXPECT_TRUE (text.startsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n"));
        EXPECT_TRUE (text.endsWith ("/>\r\n"));
        // Whole CR LF pairs are taken out first, so a CR or LF still found stood alone.
        EXPECT_EQ (text.replace ("\r\n", "").containsAnyOf ("\r\n"), false) << "only CR LF line ends";

        EXPECT_EQ (xml->getTagName(), "TOVAN470SETTINGS");
        EXPECT_EQ (attributeNames (*xml), presetAttributeOrder);

        EXPECT_EQ (xml->getStringAttribute ("pluginVersion"), "1.0.0");
        EXPECT_EQ (xml->getStringAttribute ("presetName"), name.upToLastOccurrenceOf (".xml", false, false));
        // Compared as text, not as a number: "0.50" would fail.
        EXPECT_EQ (xml->getStringAttribute ("inGain"), "0.5");
        EXPECT_EQ (xml->getStringAttribute ("mix"), "1.0");
        EXPECT_EQ (xml->getStringAttribute ("pluginEnabled"), "1.0");
        EXPECT_EQ (xml->getStringAttribute ("masterPresetLoaded"), "1.0");
        EXPECT_EQ (xml->getStringAttribute ("masterPresetModified"), "0.0");
        EXPECT_EQ (xml->getStringAttribute ("isThemeGray"), "0.0");

        const auto outGain = xml->getDoubleAttribute ("outGain");
        EXPECT_NEAR (outGain, 0.5, 0.07);
        outGains.insert (xml->getStringAttribute ("outGain"));

        for (auto band : bandIds())
        {
            // The 16 dB range holds 160 steps of 0.1 dB: 6.9 dB is stored as 0.93125, which is
            // step 149. The tolerance absorbs binary rounding.
            const auto steps = xml->getDoubleAttribute (band) * 160.0;
            EXPECT_NEAR (steps, std::round (steps), 1e-9) << band << " off the 0.1 dB grid";
            if (name == "Init.xml")
            {
                EXPECT_EQ (xml->getStringAttribute (band), "0.5");
            }
            EXPECT_GE (bandDecibels (*xml, band), -5.8 - 1e-9) << band;
            EXPECT_LE (bandDecibels (*xml, band), 6.9 + 1e-9) << band;
        }
    }

    // The set holds texts, so the 34 files share four spellings of the output gain between them.
    EXPECT_EQ (outGains.size(), 4u);
    EXPECT_EQ (factoryPreset ("Init.xml")->getStringAttribute ("outGain"), "0.5");
}

// The names promise something; the loudest or quietest band must keep it.
struct PromiseCase
{
    const char* preset;
    const char* band;
    bool highest; // else lowest
};

// GoogleTest finds this through the argument's namespace; without it a failure would print the
// struct as raw bytes.
inline void PrintTo (const PromiseCase& c, std::ostream* out) { *out << c.preset; }

class FactoryPresetPromise : public ::testing::TestWithParam<PromiseCase> {};

TEST_P (FactoryPresetPromise, ExtremeBandIsTheNamedOne)
{
    const auto& c = GetParam();
    const auto xml = factoryPreset (juce::String (c.preset) + ".xml");
    ASSERT_NE (xml, nullptr);

    const auto named = bandDecibels (*xml, c.band);
    for (auto band : bandIds())
    {
        // Compared by content, since the two pointers come from different tables. The comparison
        // inside is strict, so another band at the same level breaks the promise.
        if (juce::String (band) != c.band)
        {
            EXPECT_TRUE (c.highest ? named > bandDecibels (*xml, band) : named < bandDecibels (*xml, band)) << band;
        }
    }

    EXPECT_GE (std::abs (named), 2.0) << "audible";
}

// Test names can't hold the blanks and hyphens of a title such as "Orvane - De-Harsh", hence the
// name function at the end.
INSTANTIATE_TEST_SUITE_P (
    FactoryPresets, FactoryPresetPromise,
    ::testing::Values (PromiseCase { "Orvane - Air Lift", "eq12500", true },
                       PromiseCase { "Orvane - Mud Cut", "eq320", false },
                       PromiseCase { "Orvane - De-Harsh", "eq5000", false },
                       PromiseCase { "Orvane - Telephone", "eq800", true },
                       PromiseCase { "Tesmir - Kick Weight", "eq50", true },
                       PromiseCase { "Tesmir - Kick Click", "eq5000", true },
                       PromiseCase { "Tesmir - Vocal Presence", "eq5000", true },
                       PromiseCase { "Tesmir - Vocal Air", "eq12500", true },
                       PromiseCase { "Tesmir - Vocal Box Removal", "eq800", false },
                       PromiseCase { "Tesmir - Drum Overheads", "eq12500", true },
                       PromiseCase { "Tesmir - Fat Toms", "eq130", true },
                       PromiseCase { "Tesmir - Radio Voice", "eq50", false }),
    [] (const auto& testCase) { return lettersOf (testCase.param.preset); });

TEST (FactoryPresets, LoadingSetsOnlyTheHostVisibleParametersAndKeepsTheRestInTheSlot)
{
    // Declared before the processor, so the temporary home is there when the processor is
    // constructed and is destroyed after it.
    TempHome home;
    Tovan470AudioProcessor processor;
    *processor.inGain = 3.0f;
    *processor.outGain = -2.0f;
    *processor.isThemeGray = true;
    *processor.mix = 40.0f;

    const auto xml = juce::parseXML (home.pluginFolder().getChildFile ("Orvane - Air Lift.xml"));
    ASSERT_NE (xml, nullptr);
    processor.loadStateFromXml (xml.get());

    // Bands and mix follow the file, with mix going from 40 to 100. Input gain, output gain and
    // theme keep the values set above, although the file has attributes for them.
    EXPECT_FLOAT_EQ (processor.eq12500->get(), 6.9f);
    EXPECT_FLOAT_EQ (processor.eq5000->get(), 2.0f);
    EXPECT_FLOAT_EQ (processor.mix->get(), 100.0f);
    EXPECT_EQ (processor.presetName, "Orvane - Air Lift");
    EXPECT_FLOAT_EQ (processor.inGain->get(), 3.0f);
    EXPECT_FLOAT_EQ (processor.outGain->get(), -2.0f);
    EXPECT_TRUE (processor.isThemeGray->get());

    // Sixteen is the length of presetAttributeOrder: the slot keeps the file's attributes as text,
    // including those the parameters didn't take over.
    EXPECT_EQ (processor.presetA.getNumProperties(), 16);
    EXPECT_EQ (processor.presetA["masterPresetLoaded"].toString(), "1.0");
    EXPECT_EQ (processor.presetA["pluginVersion"].toString(), "1.0.0");
    EXPECT_EQ (processor.presetA["outGain"].toString(), xml->getStringAttribute ("outGain"));
    EXPECT_EQ (processor.presetA["isThemeGray"].toString(), "0.0");
}
