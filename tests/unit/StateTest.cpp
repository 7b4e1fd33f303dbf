#include "StateTestKit.h"
#include "PresetLibrary.h"
#include "TempHome.h"
#include <cstring>

using namespace tovan_test;

namespace
{
const juce::StringArray stateAttributeOrder { "pluginVersion", "presetName", "mix", "pluginEnabled", "eq50", "eq130",
                                              "eq320", "eq800", "eq2000", "eq5000", "eq12500", "masterPresetModified" };
} // namespace

TEST (State, FreshProcessorWritesTheDefaultElement)
{
    Tovan470AudioProcessor processor;
    const auto xml = processor.getStateAsXml();

    EXPECT_EQ (xml.getTagName(), "TOVAN470SETTINGS");
    EXPECT_EQ (attributeNames (xml), stateAttributeOrder);
    EXPECT_EQ (xml.getStringAttribute ("pluginVersion"), "1.0.1");
    EXPECT_EQ (xml.getStringAttribute ("presetName", "missing"), "");
    EXPECT_EQ (xml.getStringAttribute ("mix"), "1.0");
    EXPECT_EQ (xml.getStringAttribute ("pluginEnabled"), "1.0");
    for (const auto& band : eqBandTable)
        EXPECT_EQ (xml.getStringAttribute (band.id), "0.5") << band.id;
    EXPECT_EQ (xml.getStringAttribute ("masterPresetModified"), "0.0");
    EXPECT_EQ (xml.getNumChildElements(), 0);
}

TEST (State, ValuesAreWrittenAsTheWidenedFloatAndReadBackExactly)
{
    Tovan470AudioProcessor writer;
    *writer.eq800 = 1.1f;
    *writer.mix = 37.3f;
    const auto xml = writer.getStateAsXml();
    EXPECT_EQ (xml.getStringAttribute ("eq800"), "0.5687500238418579");

    Tovan470AudioProcessor reader;
    reader.loadStateFromXml (&xml);
    EXPECT_EQ (normalised (reader.eq800), normalised (writer.eq800));
    EXPECT_EQ (normalised (reader.mix), normalised (writer.mix));
}

TEST (State, HostBlockIsTheFrameworksBinaryXml)
{
    Tovan470AudioProcessor processor;
    processor.presetName = "Drums";
    const auto block = hostBlockOf (processor);
    const auto* bytes = static_cast<const char*> (block.getData());

    ASSERT_GT (block.getSize(), 9u);
    EXPECT_EQ (juce::ByteOrder::littleEndianInt (bytes), hostBlockMagic);
    EXPECT_EQ (juce::ByteOrder::littleEndianInt (bytes + 4), (juce::uint32) block.getSize() - 9);
    EXPECT_EQ (bytes[block.getSize() - 1], 0);

    const auto text = hostBlockText (block);
    EXPECT_TRUE (text.startsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    EXPECT_FALSE (text.containsAnyOf ("\r\n"));
    EXPECT_TRUE (text.contains ("presetName=\"Drums\""));
}

TEST (State, HostRoundTripRestoresTheTenParametersAndTheNameOnly)
{
    Tovan470AudioProcessor source;
    *source.mix = 62.5f;
    *source.pluginEnabled = false;
    *source.eq50 = -5.8f;
    *source.eq2000 = 3.3f;
    *source.eq12500 = 6.9f;
    *source.masterPresetModified = true;
    source.presetName = "Tesmir - Vocal Air";
    const auto block = hostBlockOf (source);

    Tovan470AudioProcessor target;
    *target.isPresetB = true;
    *target.oversamplingOnline = 5.0f;
    *target.showTooltips = false;
    *target.isThemeGray = true;
    const auto slotABefore = target.presetA.toXmlString();
    restore (target, block);

    for (int i = 0; i < source.getParameters().size(); ++i)
        EXPECT_EQ (target.getParameters()[i]->getValue(), source.getParameters()[i]->getValue())
            << source.getParameters()[i]->getName (256);

    EXPECT_EQ (target.presetName, source.presetName);
    EXPECT_TRUE (target.isPresetB->get());
    EXPECT_EQ (target.oversamplingOnline->get(), 5.0f);
    EXPECT_FALSE (target.showTooltips->get());
    EXPECT_TRUE (target.isThemeGray->get());
    EXPECT_EQ (target.presetA.toXmlString(), slotABefore);
}

TEST (State, BothSlotsStartAsSeparateCopiesOfTheDefaultState)
{
    Tovan470AudioProcessor processor;
    const auto slotA = processor.presetA;
    const auto slotB = processor.presetB;

    EXPECT_TRUE (slotA.isEquivalentTo (slotB));
    EXPECT_NE (slotA, slotB);
    EXPECT_TRUE (slotA.isEquivalentTo (juce::ValueTree::fromXml (processor.getStateAsXml())));
}

TEST (State, SavingAndRestoringFillOnlyTheActiveSlot)
{
    Tovan470AudioProcessor processor;
    const auto slotABefore = processor.presetA.toXmlString();

    *processor.isPresetB = true;
    *processor.eq320 = -2.0f;
    const auto saved = processor.getStateAsXml();
    EXPECT_TRUE (processor.presetB.isEquivalentTo (juce::ValueTree::fromXml (saved)));
    EXPECT_EQ (processor.presetA.toXmlString(), slotABefore);

    Tovan470AudioProcessor other;
    *other.eq5000 = 4.0f;
    other.presetName = "Other";
    const auto block = hostBlockOf (other);
    restore (processor, block);

    const auto restored = juce::AudioProcessor::getXmlFromBinary (block.getData(), (int) block.getSize());
    EXPECT_TRUE (processor.presetB.isEquivalentTo (juce::ValueTree::fromXml (*restored)));
    EXPECT_EQ (processor.presetA.toXmlString(), slotABefore);
}

// Each element is applied to a processor that has eq50 at +2 dB and the
// preset name "Before".
struct ElementCase
{
    const char* what;
    const char* xml;
    float eq50; // normalised value afterwards
    const char* presetName;
};

inline void PrintTo (const ElementCase& c, std::ostream* out) { *out << c.what; }

class StateElement : public ::testing::TestWithParam<ElementCase> {};

TEST_P (StateElement, IsReadAsDescribed)
{
    const auto& c = GetParam();
    Tovan470AudioProcessor processor;
    *processor.eq50 = 2.0f;
    processor.presetName = "Before";

    loadStateText (processor, c.xml);

    EXPECT_FLOAT_EQ (normalised (processor.eq50), c.eq50);
    EXPECT_EQ (processor.presetName, juce::String (c.presetName));
    for (auto* parameter : processor.getParameters())
        EXPECT_TRUE (std::isfinite (parameter->getValue())) << parameter->getName (256);
}

INSTANTIATE_TEST_SUITE_P (
    State, StateElement,
    ::testing::Values (
        ElementCase { "tag in other case", R"(<tovan470settings presetName="x" eq50="0.25"/>)", 0.25f, "x" },
        ElementCase { "attributes in any order", R"(<TOVAN470SETTINGS eq50="0.75" mix="0.5" presetName="y"/>)", 0.75f, "y" },
        ElementCase { "attribute name in other case", R"(<TOVAN470SETTINGS presetName="z" EQ50="0.0"/>)", 0.625f, "z" },
        ElementCase { "no presetName", R"(<TOVAN470SETTINGS eq50="0.25"/>)", 0.25f, "" },
        ElementCase { "not a number", R"(<TOVAN470SETTINGS presetName="n" eq50="loud"/>)", 0.0f, "n" },
        ElementCase { "above range", R"(<TOVAN470SETTINGS presetName="n" eq50="7.5"/>)", 1.0f, "n" },
        ElementCase { "below range", R"(<TOVAN470SETTINGS presetName="n" eq50="-3"/>)", 0.0f, "n" },
        ElementCase { "nan", R"(<TOVAN470SETTINGS presetName="n" eq50="nan"/>)", 0.625f, "n" },
        ElementCase { "inf", R"(<TOVAN470SETTINGS presetName="n" eq50="inf"/>)", 0.625f, "n" },
        ElementCase { "negative inf", R"(<TOVAN470SETTINGS presetName="n" eq50="-INF"/>)", 0.625f, "n" },
        ElementCase { "overflowing number", R"(<TOVAN470SETTINGS presetName="n" eq50="1e999"/>)", 0.625f, "n" },
        ElementCase { "other tag", R"(<OTHERPLUGIN presetName="n" eq50="0.0"/>)", 0.625f, "Before" }),
    [] (const auto& testCase) { return lettersOf (testCase.param.what); });

TEST (State, ElementOfAnotherPlugInChangesNothing)
{
    Tovan470AudioProcessor processor;
    *processor.eq130 = -1.0f;
    const ProcessorSnapshot before (processor);

    loadStateText (processor, R"(<OTHERSETTINGS pluginVersion="1.0.1" presetName="x" eq130="0.9"/>)");
    processor.loadStateFromXml (nullptr);

    EXPECT_TRUE (ProcessorSnapshot (processor) == before);
}

TEST (State, SwitchesFollowTheHalfwayRuleAndStayNormalised)
{
    Tovan470AudioProcessor processor;
    loadStateText (processor, R"(<TOVAN470SETTINGS pluginEnabled="0.49" masterPresetModified="0.5"/>)");
    EXPECT_FALSE (processor.pluginEnabled->get());
    EXPECT_TRUE (processor.masterPresetModified->get());

    loadStateText (processor, R"(<TOVAN470SETTINGS pluginEnabled="7" masterPresetModified="-70"/>)");
    EXPECT_EQ (normalised (processor.pluginEnabled), 1.0f);
    EXPECT_EQ (normalised (processor.masterPresetModified), 0.0f);
    EXPECT_EQ (processor.getStateAsXml().getStringAttribute ("masterPresetModified"), "0.0");
}

TEST (State, UnusableHostBlocksChangeNothing)
{
    Tovan470AudioProcessor source;
    *source.eq800 = 4.4f;
    const auto valid = hostBlockOf (source);

    const auto text = utf8Bytes (hostBlockText (valid));
    const std::vector<std::pair<const char*, juce::MemoryBlock>> blocks {
        { "empty", juce::MemoryBlock() },
        { "header only", juce::MemoryBlock (valid.getData(), 8) },
        { "other magic", hostBlockWith (text, 0x12345678, (juce::int32) text.getSize()) },
        { "zero count", hostBlockWith (text, hostBlockMagic, 0) },
        { "negative count", hostBlockWith (text, hostBlockMagic, -5) },
        { "other plug-in", hostBlockWith (utf8Bytes ("<?xml version=\"1.0\"?><OTHER eq800=\"0.1\"/>"), hostBlockMagic, 40) },
        { "not xml", hostBlockWith (utf8Bytes ("just some plain text"), hostBlockMagic, 20) },
    };

    Tovan470AudioProcessor processor;
    processor.presetName = "Kept";
    const ProcessorSnapshot before (processor);

    for (const auto& [what, block] : blocks)
    {
        restore (processor, block);
        EXPECT_TRUE (ProcessorSnapshot (processor) == before) << what;
    }

    processor.setStateInformation (nullptr, 100);
    EXPECT_TRUE (ProcessorSnapshot (processor) == before);
}

TEST (State, ByteCountBeyondTheDataReadsTheTextThatIsThere)
{
    Tovan470AudioProcessor source;
    *source.eq2000 = -3.7f;
    auto block = hostBlockOf (source);
    static_cast<juce::uint32*> (block.getData())[1] = juce::ByteOrder::swapIfBigEndian ((juce::uint32) 0x7fffffff);

    Tovan470AudioProcessor target;
    restore (target, block);
    EXPECT_EQ (normalised (target.eq2000), normalised (source.eq2000));
}

// A block cut short (its byte count beyond the data) is read as far as it
// goes: whole attributes before the cut apply, the rest keep their values; a
// cut inside a quoted value leaves no element at all.
TEST (State, TruncatedBlockAppliesOnlyWhatComesBeforeTheCut)
{
    Tovan470AudioProcessor source;
    *source.mix = 62.5f;
    *source.eq50 = -5.8f;
    *source.eq12500 = 6.9f;
    source.presetName = "Cut";
    const auto block = hostBlockOf (source);
    const auto text = hostBlockText (block);

    auto restoreUpTo = [&] (Tovan470AudioProcessor& target, const char* marker, int back)
    {
        const auto cut = text.indexOf (marker);
        ASSERT_GT (cut, 0) << marker;
        target.setStateInformation (block.getData(), 8 + cut - back);
    };

    Tovan470AudioProcessor beforeAttribute;
    *beforeAttribute.eq12500 = 1.0f;
    restoreUpTo (beforeAttribute, "eq320=", 0);
    EXPECT_EQ (normalised (beforeAttribute.mix), normalised (source.mix));
    EXPECT_EQ (normalised (beforeAttribute.eq50), normalised (source.eq50));
    EXPECT_FLOAT_EQ (beforeAttribute.eq12500->get(), 1.0f);
    EXPECT_EQ (beforeAttribute.presetName, "Cut");

    Tovan470AudioProcessor insideValue;
    insideValue.presetName = "Kept";
    const ProcessorSnapshot before (insideValue);
    restoreUpTo (insideValue, "eq130=", 3);
    EXPECT_TRUE (ProcessorSnapshot (insideValue) == before);
}

// The adapters hold the callback lock around every block; a restore from
// another thread must wait for the block to end. (It can never pass by
// accident: while the lock is held the restore cannot have finished.)
TEST (State, RestoreWaitsWhileABlockHoldsTheCallbackLock)
{
    Tovan470AudioProcessor source;
    *source.eq320 = 5.5f;
    const auto block = hostBlockOf (source);

    Tovan470AudioProcessor processor;
    std::atomic<bool> restored { false };
    juce::WaitableEvent restoreStarting;
    std::thread hostThread;
    {
        const juce::ScopedLock runningBlock (processor.getCallbackLock());
        hostThread = std::thread ([&]
        {
            restoreStarting.signal();
            restore (processor, block);
            restored = true;
        });
        restoreStarting.wait();
        juce::Thread::sleep (30);
        EXPECT_FALSE (restored.load());
        EXPECT_FLOAT_EQ (processor.eq320->get(), 0.0f);
    }
    hostThread.join();
    EXPECT_TRUE (restored.load());
    EXPECT_FLOAT_EQ (processor.eq320->get(), 5.5f);
}

// A preset name is a file name of up to 255 bytes, every character of which
// the framework may write escaped, or as markup the reader counts ('='):
// such a name survives the host's save and restore and a preset file.
class LongestNames : public ::testing::TestWithParam<const char*> {};

TEST_P (LongestNames, AreReadBack)
{
    const juce::String name = juce::String::repeatedString (GetParam(), 255 / (int) std::strlen (GetParam()));
    ASSERT_EQ (name.getNumBytesAsUTF8(), 255u);

    TempHome home;
    Tovan470AudioProcessor source;
    source.presetName = name;
    const auto block = hostBlockOf (source);

    Tovan470AudioProcessor restored;
    restore (restored, block);
    EXPECT_EQ (restored.presetName, name);

    const auto file = home.pluginFolder().getChildFile ("Longest.xml");
    ASSERT_TRUE (PresetLibrary::write (source.getStateAsXml(), file));
    const auto preset = PresetLibrary::read (file);
    ASSERT_NE (preset, nullptr);
    EXPECT_EQ (preset->getStringAttribute ("presetName"), name);
}

INSTANTIATE_TEST_SUITE_P (State, LongestNames, ::testing::Values ("&<>\"\t", "="),
                          [] (const auto& param) { return param.index == 0 ? std::string ("Escaped") : std::string ("EqualsSigns"); });
