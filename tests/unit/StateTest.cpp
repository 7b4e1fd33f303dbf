/*
 * Checks how the processor's state is written, framed for the host, read back and kept in the two
 * preset slots. Most tests save from one processor and restore into another, then compare
 * normalised values, or take a ProcessorSnapshot before an input that must change nothing. Later
 * tests push names, attributes and numbers to the reader's size limits and require the plug-in's
 * own save of the result to be readable again. Two tests hold the callback lock on the main thread
 * while a second thread restores, so they must release the lock before joining.
 */
#include "StateTestKit.h"
#include "AllocationCounter.h"
#include "HostileXmlTexts.h"
#include "PresetLibrary.h"
#include "StoredNumbers.h"
#include "TempHome.h"
#include <atomic>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

using namespace tovan_test;

namespace
{
// Compared as a whole list, so order and spelling count as well as presence. The truncation test
// also relies on this order: what stands after the cut is what must keep its value.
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
    // The fallback text tells an attribute that is present but empty from one that is absent.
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
    // Bands span -8 to +8 dB, so 1.1 dB is 0.5 + 1.1 / 16 = 0.56875. The further digits are the
    // nearest float printed as a double, which is what lets the reader get the identical float
    // back.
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

    // The frame takes 9 bytes: a 4-byte magic number, a 4-byte count and a terminating zero. The
    // count covers the text alone, so a block of 309 bytes carries a count of 300.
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
    // The target works in slot B, so the restore below has to leave slot A as it is here.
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
    // Comparing trees with == asks whether they are the same node, not whether their content
    // matches. If both slots shared a node, a change to one would show up in the other.
    EXPECT_NE (slotA, slotB);
    EXPECT_TRUE (slotA.isEquivalentTo (juce::ValueTree::fromXml (processor.getStateAsXml())));
}

TEST (State, SavingAndRestoringFillOnlyTheActiveSlot)
{
    Tovan470AudioProcessor processor;
    const auto slotABefore = processor.presetA.toXmlString();

    *processor.isPresetB = true;
    *processor.eq320 = -2.0f;
    // Asking for the state is more than a read: it also stores the state in the active slot, which
    // the next two checks depend on.
    const auto saved = processor.getStateAsXml();
    EXPECT_TRUE (processor.presetB.isEquivalentTo (juce::ValueTree::fromXml (saved)));
    EXPECT_EQ (processor.presetA.toXmlString(), slotABefore);

    Tovan470AudioProcessor other;
    *other.eq5000 = 4.0f;
    other.presetName = "Other";
    const auto block = hostBlockOf (other);
    restore (processor, block);

    // Decoded by the framework's own function, so the expected slot content does not come from the
    // plug-in's reader.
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
    // Name expected afterwards. An accepted element without the attribute clears the name, while a
    // rejected element leaves "Before".
    const char* presetName;
};

// googletest finds this through the argument's namespace, so it has to stay in the same one as
// ElementCase. Without it, failures would print the struct's raw bytes.
inline void PrintTo (const ElementCase& c, std::ostream* out) { *out << c.what; }

class StateElement : public ::testing::TestWithParam<ElementCase> {};

TEST_P (StateElement, IsReadAsDescribed)
{
    const auto& c = GetParam();
    Tovan470AudioProcessor processor;
    *processor.eq50 = 2.0f;
    processor.presetName = "Before";

    loadStateText (processor, c.xml);

    // An expected 0.625 means the band kept its +2 dB, since (2 + 8) / 16 = 0.625.
    EXPECT_FLOAT_EQ (normalised (processor.eq50), c.eq50);
    EXPECT_EQ (processor.presetName, juce::String (c.presetName));
    for (auto* parameter : processor.getParameters())
        EXPECT_TRUE (std::isfinite (parameter->getValue())) << parameter->getName (256);
}

// Three outcomes to keep apart: finite numbers out of range are clamped to 0 or 1, text that is no
// number at all reads as 0, and nan, inf or an overflowing number leaves the parameter alone. Case
// is ignored in the tag but not in attribute names.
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
    // A null element is ignored just like a foreign one, so the one snapshot covers both calls.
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
    // A switch snaps to exactly 0 or 1 however far off the stored number is: 7 becomes 1 and -70
    // becomes 0. The next save must therefore write "0.0" and not the number that was read.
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
    // Each entry gives a different reason to refuse: too few bytes, wrong magic number, a count
    // that is not positive, a foreign tag, or text that is no XML. The wrong magic number comes
    // with a correct count, so nothing else can be what stops it.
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

    // All blocks go to the same processor. One that did change something would make the entries
    // after it fail too, so the first name reported is the one to look at.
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
    // The second 32-bit word is the count, stored little-endian. It becomes the largest positive
    // int, so the reader has to limit itself by the size passed along with the data.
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

    // Shortens the block through the size argument alone; the count in the header still gives the
    // full length. The 8 is the header before the text, and a character index can serve as a byte
    // offset because this state text is plain ASCII.
    auto restoreUpTo = [&] (Tovan470AudioProcessor& target, const char* marker, int back)
    {
        const auto cut = text.indexOf (marker);
        // A marker that isn't found gives -1, which would otherwise turn into a meaningless size.
        ASSERT_GT (cut, 0) << marker;
        target.setStateInformation (block.getData(), 8 + cut - back);
    };

    Tovan470AudioProcessor beforeAttribute;
    *beforeAttribute.eq12500 = 1.0f;
    // Cuts right before eq320, so mix, eq50 and eq130 are complete while eq12500 further on is
    // gone and must stay at 1 dB.
    restoreUpTo (beforeAttribute, "eq320=", 0);
    EXPECT_EQ (normalised (beforeAttribute.mix), normalised (source.mix));
    EXPECT_EQ (normalised (beforeAttribute.eq50), normalised (source.eq50));
    EXPECT_FLOAT_EQ (beforeAttribute.eq12500->get(), 1.0f);
    EXPECT_EQ (beforeAttribute.presetName, "Cut");

    Tovan470AudioProcessor insideValue;
    insideValue.presetName = "Kept";
    const ProcessorSnapshot before (insideValue);
    // Going back 3 characters from eq130 removes the space, the closing quote and the last digit
    // of the eq50 value, which leaves that quote open.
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
    // Declared outside the locked scope so that it can be joined after the lock is released.
    // Joining inside would deadlock, with the restore waiting for a lock this thread holds.
    std::thread hostThread;
    {
        const juce::ScopedLock runningBlock (processor.getCallbackLock());
        hostThread = std::thread ([&]
        {
            // Signalled before the restore, because the restore cannot return while the main
            // thread holds the lock.
            restoreStarting.signal();
            restore (processor, block);
            restored = true;
        });
        restoreStarting.wait();
        // Gives a restore that ignored the lock time to finish and be noticed. A correct one
        // passes however long or short the pause is.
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
    // The pattern length must divide 255: the five escaped characters are repeated 51 times, the
    // equals sign 255 times. The assertion below catches a pattern that does not fit.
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

//==============================================================================
// Whatever a state the plug-in accepts holds, its own save of it is read back
// with every value: what it keeps of the preset name and of any other text is
// bounded on the way in to what its writing can always be read back from.
namespace
{
struct KeptTextCase
{
    const char* what;
    // Put between single quotes as it stands, so it must not contain a single quote, nor an
    // ampersand that is meant literally.
    std::string presetName;
    // Appended directly after the last attribute, so text here starts with its own space. Empty
    // adds nothing.
    std::string furtherAttributes;
};

inline void PrintTo (const KeptTextCase& c, std::ostream* out) { *out << c.what; }

// Every host-visible value off its default, the name in single quotes (so
// that a '"' takes no reference on the way in) and no declaration, so the
// plug-in's own save, with one, is the longer text.
std::string stateText (const std::string& presetName, const std::string& furtherAttributes)
{
    // The seven bands get different multiples of 0.125, which floats hold exactly. 0.5 is left out
    // because it is the default, so a band that was skipped or swapped with another shows up.
    return "<TOVAN470SETTINGS presetName='" + presetName + "' mix='0.3' pluginEnabled='0.0' eq50='0.125' eq130='0.25'"
           " eq320='0.375' eq800='0.625' eq2000='0.75' eq5000='0.875' eq12500='1.0' masterPresetModified='1.0'"
           + furtherAttributes + "/>";
}

juce::MemoryBlock bytesOf (const std::string& text) { return { text.data(), text.size() }; }

// A name that makes the state text just fit the reader's bound.
std::string largestName()
{
    // Subtracts the text around an empty name. If the bound were 1000 bytes and that text 300, the
    // name would get 699 letters and the whole text 999 bytes, one below the bound.
    return std::string (GuardedXml::largestText - 1 - stateText ({}, {}).size(), 'a');
}

// A preset load leaves the preset unmodified.
void expectValuesOfTheStateText (Tovan470AudioProcessor& processor, float modified = 1.0f)
{
    const std::pair<juce::AudioProcessorParameter*, float> expected[] = {
        { processor.mix, 0.3f }, { processor.pluginEnabled, 0.0f }, { processor.eq50, 0.125f }, { processor.eq130, 0.25f },
        { processor.eq320, 0.375f }, { processor.eq800, 0.625f }, { processor.eq2000, 0.75f }, { processor.eq5000, 0.875f },
        { processor.eq12500, 1.0f }, { processor.masterPresetModified, modified }
    };
    // The small tolerance is for values such as 0.3, which no float holds exactly.
    for (const auto& [parameter, value] : expected)
        EXPECT_NEAR (normalised (parameter), value, 1.0e-6f) << parameter->getName (256);
}

// The slot as the framework writes it, in both forms the plug-in writes
// elements, read back through the guard.
void expectTheSlotReadsBack (const juce::ValueTree& slot)
{
    const auto xml = StoredNumbers::createXml (slot);
    ASSERT_NE (xml, nullptr);

    // The two layouts differ in length for the same content, so one fitting the reader's bound
    // does not show that the other does.
    for (const auto& format : { juce::XmlElement::TextFormat().singleLine(), Tovan470AudioProcessor::fileFormat() })
    {
        const auto text = xml->toString (format);
        const auto reread = GuardedXml::parse (text.toRawUTF8(), text.getNumBytesAsUTF8());
        ASSERT_NE (reread, nullptr) << text.getNumBytesAsUTF8() << " bytes";
        // Passing false makes attribute order part of the comparison.
        EXPECT_TRUE (reread->isEquivalentTo (xml.get(), false));
    }
}
} // namespace

class KeptText : public ::testing::TestWithParam<KeptTextCase> {};

TEST_P (KeptText, IsReadBackFromThePlugInsOwnSave)
{
    const auto& c = GetParam();
    const auto text = stateText (c.presetName, c.furtherAttributes);
    // A text over the bound could be turned away for its size alone, and the case would then say
    // nothing about what is kept.
    ASSERT_LE (text.size(), GuardedXml::largestText);
    // The cut counts characters, not bytes. 1100 accented letters become 255 of them, which is 510
    // bytes, while 200 of them, 400 bytes, stay whole.
    const auto expectedName = juce::String::fromUTF8 (c.presetName.data(), (int) c.presetName.size()).substring (0, 255);

    TempHome home;
    Tovan470AudioProcessor first;
    restore (first, hostBlockWith (bytesOf (text)));
    expectValuesOfTheStateText (first);
    EXPECT_EQ (first.presetName, expectedName);
    expectTheSlotReadsBack (first.presetA);

    Tovan470AudioProcessor second;
    // The second processor sees only what the first one wrote, so anything kept in a form that
    // cannot be read back shows up here.
    restore (second, hostBlockOf (first));
    expectValuesOfTheStateText (second);
    EXPECT_EQ (second.presetName, expectedName);

    // The same text as a preset file, and the plug-in's own preset file of it.
    const auto hostileFile = home.pluginFolder().getChildFile ("Hostile.xml");
    const auto ownFile = home.pluginFolder().getChildFile ("Own.xml");
    // Written byte for byte, so the preset reader meets the raw text and not a version already
    // trimmed by a processor.
    ASSERT_TRUE (writeExactly (hostileFile, bytesOf (text)));
    ASSERT_TRUE (PresetLibrary::write (first.getStateAsXml(), ownFile));

    for (const auto& file : { hostileFile, ownFile })
    {
        SCOPED_TRACE (file.getFileName());
        Tovan470AudioProcessor loader;
        ASSERT_TRUE (loadPresetFile (loader, file, "Kept"));
        // The hostile file says masterPresetModified is 1.0, yet 0 is expected: loading a preset
        // clears the flag whatever the file holds.
        expectValuesOfTheStateText (loader, 0.0f);
        expectTheSlotReadsBack (loader.presetA);
        EXPECT_EQ (loader.presetA.getProperty ("presetName").toString(), expectedName);
    }
}

// Most of these characters take more room written than read. A double quote arrives as one byte
// and leaves as the six of &quot;, so 1100 would grow to 6600 bytes, whereas the 255 that are kept
// need 1530. The two cases that fill the text start one byte below the bound, where any growth
// matters.
INSTANTIATE_TEST_SUITE_P (
    State, KeptText,
    ::testing::Values (
        KeptTextCase { "1100 double quotes", repeated ("\"", 1100), {} },
        KeptTextCase { "1100 greater-than signs", repeated (">", 1100), {} },
        KeptTextCase { "1100 line breaks", repeated ("\n", 1100), {} },
        KeptTextCase { "1100 tabs", repeated ("\t", 1100), {} },
        KeptTextCase { "1100 accented letters", repeated ("\xc3\xa9", 1100), {} },
        KeptTextCase { "accented letters past 255 bytes", repeated ("\xc3\xa9", 200), {} },
        KeptTextCase { "a name that fills the text", largestName(), {} },
        KeptTextCase { "further attribute of 1100 double quotes", "Quoted", " note='" + repeated ("\"", 1100) + "'" },
        KeptTextCase { "further attribute that fills the text", "Long",
                       " note='" + std::string (GuardedXml::largestText - 1 - stateText ("Long", " note=''").size(), 'n') + "'" }),
    [] (const auto& testCase) { return lettersOf (testCase.param.what) + std::to_string (testCase.index); });

// What the plug-in keeps of what it cannot write back: the attributes of a
// factory preset, in their order, and a name cut at a character's boundary.
TEST (State, KeptStateHoldsWhatItsSaveReadsBack)
{
    Tovan470AudioProcessor processor;
    const auto preset = juce::parseXML (
        R"(<TOVAN470SETTINGS pluginVersion="1.0.0" presetName="Init" inGain="0.5" outGain="0.5" mix="1.0" pluginEnabled="1.0"
           eq50="0.5" eq130="0.5" eq320="0.5" eq800="0.5" eq2000="0.5" eq5000="0.5" eq12500="0.5" masterPresetLoaded="1.0"
           masterPresetModified="0.0" isThemeGray="0.0" note="a&amp;b" long=")" + juce::String::repeatedString ("1", 65) + R"("/>)");
    ASSERT_NE (preset, nullptr);
    // Two attributes are missing from the expected list: note, which is text, and long, a number
    // of 65 digits. Others that the plug-in's own state does not write, such as inGain, are kept
    // in their places.
    const auto kept = processor.keptStateOf (*preset);
    juce::StringArray keptNames;
    for (int i = 0; i < kept.getNumProperties(); ++i)
        keptNames.add (kept.getPropertyName (i).toString());
    EXPECT_EQ (keptNames, juce::StringArray ({ "pluginVersion", "presetName", "inGain", "outGain", "mix", "pluginEnabled",
                                                           "eq50", "eq130", "eq320", "eq800", "eq2000", "eq5000", "eq12500",
                                                           "masterPresetLoaded", "masterPresetModified", "isThemeGray" }));

    juce::XmlElement named ("TOVAN470SETTINGS");
    // The name has 256 characters: 254 letters, one character of four bytes and one of two. The
    // cut at 255 drops only the last and keeps the four-byte one whole, which makes 258 bytes.
    named.setAttribute ("presetName", juce::String::repeatedString ("a", 254) + juce::String::fromUTF8 ("\xf0\x9f\x98\x80\xc3\xa9"));
    EXPECT_EQ (processor.keptStateOf (named)["presetName"].toString(),
               juce::String::repeatedString ("a", 254) + juce::String::fromUTF8 ("\xf0\x9f\x98\x80"));
}

//==============================================================================
// A number's text longer than any the plug-in writes is no number: the
// parameter keeps its value, the rest of the state applies.
TEST (State, ANumberOfAMillionDigitsIsNoNumber)
{
    Tovan470AudioProcessor processor;
    *processor.mix = 20.0f;
    // "0.5" and 999997 zeros make exactly a million characters. The value would still be 0.5, so
    // only the length of the text can be why mix keeps its 20. eq50 comes after it to show that
    // reading goes on.
    const auto text = "<TOVAN470SETTINGS presetName='Long' mix='0.5" + std::string (1000000 - 3, '0') + "' eq50='0.25'/>";
    restore (processor, hostBlockWith (bytesOf (text)));

    EXPECT_EQ (processor.presetName, "Long");
    EXPECT_EQ (normalised (processor.eq50), 0.25f);
    EXPECT_FLOAT_EQ (processor.mix->get(), 20.0f);
}

namespace
{
// True while the thread sleeps in the kernel, as one waiting for a held lock
// does. Reads /proc without allocating, so the thread cannot be waiting for
// the allocator on this one's account.
bool isAsleep (pid_t thread)
{
    char path[64];
    std::snprintf (path, sizeof (path), "/proc/self/task/%d/stat", (int) thread);
    const int fd = ::open (path, O_RDONLY | O_CLOEXEC);
    // A thread that has already ended has no such file. It counts as not asleep, so the caller
    // needs its own way to notice the end.
    if (fd < 0)
        return false;

    // read adds no terminator, so the text is used only through a view of the length returned. A
    // failed read gives -1 and is treated as empty.
    char text[1024];
    const auto length = ::read (fd, text, sizeof (text));
    ::close (fd);

    // "tid (name) state ...", where the name may hold spaces and parentheses.
    const std::string_view stat (text, length > 0 ? (size_t) length : 0);
    // Searches from the back because the name itself may contain a closing parenthesis. In "12 (a)
    // b) S 1" the last one ends the name, and the state letter stands two places after it.
    const auto nameEnd = stat.rfind (')');
    return nameEnd != std::string_view::npos && nameEnd + 2 < stat.size() && stat[nameEnd + 2] == 'S';
}
} // namespace

// While a block holds the callback lock, a restore on another thread reads
// and converts every value of the state and then only waits: once it has the
// lock it allocates nothing, as reading the million digits would.
TEST (State, ARestoreReadsItsValuesBeforeTheCallbackLock)
{
    const auto text = "<TOVAN470SETTINGS presetName='Long' mix='0.5" + std::string (1000000 - 3, '0') + "' eq50='0.25'/>";
    const auto block = hostBlockWith (bytesOf (text));
    Tovan470AudioProcessor processor;

    std::atomic<pid_t> restoringThread { 0 };
    // Points to an object on the other thread's stack. It may be followed only while that thread
    // is still held up inside the restore, hence the check of finished before its use.
    std::atomic<const AllocationCountingScope*> restoringAllocations { nullptr };
    std::atomic<bool> finished { false };
    // Plain variables are enough: the host thread writes the first one, and it is read here only
    // after the join.
    std::size_t allocationsInTheRestore = 0, allocationsBeforeTheLock = 0;
    std::thread hostThread;
    {
        const juce::ScopedLock runningBlock (processor.getCallbackLock());
        hostThread = std::thread ([&]
        {
            const AllocationCountingScope allocations;
            restoringAllocations = &allocations;
            // Set after the pointer above, so once the main thread sees an id other than 0, the
            // pointer is valid too. The kernel's thread id is needed because /proc lists threads
            // by it.
            restoringThread = (pid_t) ::syscall (SYS_gettid);
            restore (processor, block);
            allocationsInTheRestore = allocations.count();
            finished = true;
        });

        // Ends when the restore sleeps, taken as waiting for the lock, or when it has finished.
        // Without the second condition, a restore that never waited would keep this loop spinning
        // forever.
        while (! finished && (restoringThread == 0 || ! isAsleep (restoringThread)))
            std::this_thread::yield();

        if (finished)
            ADD_FAILURE() << "the restore did not wait for the lock";
        else
            allocationsBeforeTheLock = restoringAllocations.load()->count();
    }
    hostThread.join();

    // Shows that the counter saw the reading at all. With two zeros the equality below would hold
    // and prove nothing.
    EXPECT_GT (allocationsBeforeTheLock, 0u);
    // The total over the whole restore equals the count taken while it waited, so nothing was
    // allocated after the lock was obtained.
    EXPECT_EQ (allocationsInTheRestore, allocationsBeforeTheLock);
    EXPECT_EQ (normalised (processor.eq50), 0.25f);
}
