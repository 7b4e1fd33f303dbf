/*
 * Throws damaged state blocks, preference files and state texts at the processor and checks after
 * each input that its parameters are finite and within 0 to 1. Mutations start from output the
 * plug-in itself produced, so many edits land inside otherwise well-formed data. The two state
 * tests keep one processor for the whole loop, which lets effects add up, while the preferences
 * test builds a new one per file because the file is read at construction. Each test draws from a
 * single generator with a fixed seed, so input i can be repeated only by making all the draws
 * before it.
 */
#include "StateTestKit.h"
#include "TempHome.h"
#include "HangGuard.h"
#include "HostileXmlTexts.h"

using namespace tovan_test;

// Seeded random and mutated inputs for the two readers that take bytes from
// outside: the host's state block and the preferences file.
namespace
{
const char* const tokens[] = { "nan", "inf", "-inf", "1e999", "-1e-999", "0x1p3", "\"", "'", "<", ">", "/>", "=",
                               "&", "&amp;", "&#0;", "&#xFFFFFF;", "\xff", "\xc3", "\xe2\x82", "\0", " ", "0", "1.0",
                               "-7", "99999999999999999999", "EQ50", "eq50", "presetName", "TOVAN470SETTINGS",
                               "Tovan470Prefs", "oversamplingOnline", "isThemeGray", "<!DOCTYPE a [<!ENTITY x \"&x;&x;\">]>",
                               "<![CDATA[", "]]>", "<!--", "-->", "<?xml version=\"1.0\"?>" };

// Takes the block by value, so the caller's valid sample stays intact for the next input. The 1 to
// 6 edits build on each other, and each one works with the size the previous edit left.
juce::MemoryBlock mutated (juce::MemoryBlock block, juce::Random& random)
{
    const int edits = 1 + random.nextInt (6);

    for (int i = 0; i < edits; ++i)
    {
        const auto size = (int) block.getSize();
        // The position may equal the size, which lets an insertion append. The + 1 also keeps the
        // bound above zero once an earlier edit has emptied the block.
        const auto at = (size_t) random.nextInt (size + 1);

        switch (random.nextInt (5))
        {
            case 0:
                // An empty block has no byte to overwrite. Otherwise the position is clamped to
                // the last byte: with 10 bytes, position 10 becomes 9.
                if (size > 0)
                    block[(int) juce::jmin (at, (size_t) size - 1)] = (char) random.nextInt (256);
                break;
            case 1:
                block.removeSection (at, (size_t) random.nextInt (12));
                break;
            case 2:
            {
                const char* token = tokens[random.nextInt ((int) std::size (tokens))];
                // The "\0" token has a strlen of 0, so the minimum of 1 is what gets its NUL byte
                // inserted. Other tokens go in without their terminator.
                block.insert (token, juce::jmax ((size_t) 1, std::strlen (token)), at);
                break;
            }
            case 3:
                // Cuts the tail off. Position 0 leaves an empty block, which the remaining edits
                // must be able to take.
                block.setSize (at);
                break;
            default:
                // Flips one bit, so the byte is certain to change, whereas the random byte of case
                // 0 may happen to equal the old one.
                if (size > 0)
                    block[(int) juce::jmin (at, (size_t) size - 1)] ^= (char) (1 << random.nextInt (8));
                break;
        }
    }

    return block;
}

juce::MemoryBlock randomBytes (juce::Random& random, int maxSize)
{
    // The size runs from 0 to maxSize inclusive, so empty input is among the cases.
    juce::MemoryBlock block ((size_t) random.nextInt (maxSize + 1));
    random.fillBitsRandomly (block.getData(), block.getSize());
    return block;
}

juce::MemoryBlock contentOf (const juce::File& file)
{
    // Stays empty when the file cannot be read, so callers that need content have to check the
    // size.
    juce::MemoryBlock data;
    file.loadFileAsData (data);
    return data;
}

// A failing ASSERT leaves only this helper; the caller's loop goes on, and the iteration number in
// the message tells which input it was.
void expectSaneParameters (Tovan470AudioProcessor& processor, int iteration)
{
    for (auto* parameter : ProcessorSnapshot::allParameters (processor))
    {
        const auto value = parameter->getValue();
        ASSERT_TRUE (std::isfinite (value) && value >= 0.0f && value <= 1.0f)
            << parameter->getName (256) << " = " << value << " after input " << iteration;
    }
}
} // namespace

TEST (StateFuzz, HostBlocksOfAnyShapeKeepTheProcessorSound)
{
    juce::Random random (470);

    Tovan470AudioProcessor source;
    *source.eq130 = -4.2f;
    *source.mix = 55.0f;
    *source.masterPresetModified = true;
    source.presetName = "Fuzz & <friends>";
    const auto valid = hostBlockOf (source);

    Tovan470AudioProcessor processor;
    *processor.inGain = 1.5f;
    *processor.oversamplingOnline = 4.0f;
    *processor.isThemeGray = true;
    // An initializer list of floats copied out now, not references to the parameters. The later
    // comparison is exact because no input may write these four values.
    const auto untouched = { processor.inGain->get(), processor.outGain->get(), processor.oversamplingOnline->get(),
                             processor.oversamplingOffline->get() };
    // Slot A is the active one here, as the isPresetB check at the end confirms, so no restore may
    // touch slot B.
    const auto inactiveSlot = processor.presetB.toXmlString();

    for (int i = 0; i < 3000; ++i)
    {
        juce::MemoryBlock input;
        // 750 inputs of each kind: bare bytes, random bytes in a block frame, a valid block edited
        // anywhere including its header, and edited XML put into a new frame so that header damage
        // does not hide the text from the parser.
        switch (i % 4)
        {
            case 0: input = randomBytes (random, 64); break;
            case 1: input = hostBlockWith (randomBytes (random, 256)); break;
            case 2: input = mutated (valid, random); break;
            default: input = hostBlockWith (mutated (utf8Bytes (hostBlockText (valid)), random)); break;
        }

        restore (processor, input);
        expectSaneParameters (processor, i);
        ASSERT_TRUE (processor.presetA.getType().toString().equalsIgnoreCase ("TOVAN470SETTINGS")) << i;
    }

    const auto after = { processor.inGain->get(), processor.outGain->get(), processor.oversamplingOnline->get(),
                         processor.oversamplingOffline->get() };
    EXPECT_TRUE (std::equal (untouched.begin(), untouched.end(), after.begin()));
    EXPECT_TRUE (processor.isThemeGray->get());
    EXPECT_FALSE (processor.isPresetB->get());
    EXPECT_EQ (processor.presetB.toXmlString(), inactiveSlot);

    // What it holds now still makes a block that a new processor reads back.
    Tovan470AudioProcessor reader;
    restore (reader, hostBlockOf (processor));
    for (int i = 0; i < processor.getParameters().size(); ++i)
        EXPECT_EQ (reader.getParameters()[i]->getValue(), processor.getParameters()[i]->getValue());
    EXPECT_EQ (reader.presetName, processor.presetName);
}

TEST (StateFuzz, PreferenceFilesOfAnyShapeGiveValidSettings)
{
    juce::Random random (1111);
    // Has to exist before the first processor, whose short life below leaves the preferences file
    // that serves as the valid sample.
    TempHome home;
    { Tovan470AudioProcessor firstStart; }
    const auto valid = contentOf (home.prefsFile());
    // Without a real sample, two thirds of the inputs would be mutations of nothing.
    ASSERT_GT (valid.getSize(), 0u);

    for (int i = 0; i < 1500; ++i)
    {
        const auto input = i % 3 == 0 ? randomBytes (random, 200) : mutated (valid, random);
        ASSERT_TRUE (writeExactly (home.prefsFile(), input));

        Tovan470AudioProcessor processor;
        expectSaneParameters (processor, i);
        for (auto rate : { processor.oversamplingOnline->get(), processor.oversamplingOffline->get() })
            ASSERT_TRUE (rate >= 1.0f && rate <= 6.0f && rate == std::round (rate)) << rate << " after input " << i;
        ASSERT_EQ (processor.diskErrorMessages, "") << i;
        // Checked while the processor still exists, so it is construction that must leave the
        // file's bytes alone, even when it can't use them.
        ASSERT_TRUE (sameBytes (contentOf (home.prefsFile()), input)) << "rewritten after input " << i;
    }
}

// Quotes, equals signs and markup characters thrown into the plug-in's own
// state text, also where deep markup follows inside a child's value: however
// the parser then reads the quotes, the processor neither crashes nor hangs,
// and a text holding the deep markup never applies.
TEST (StateFuzz, StrayQuotesAndMarkupCharactersInTheStateText)
{
    juce::Random random (1109);
    constexpr char thrownIn[] = { '"', '\'', '=', '<', '>', '/' };

    Tovan470AudioProcessor source;
    *source.eq320 = 2.5f;
    source.presetName = "Quoted";
    const auto ownText = hostBlockText (hostBlockOf (source)).toStdString();
    ASSERT_EQ (ownText.substr (ownText.size() - 2), "/>");

    // The element opened around a child whose value holds the deep markup:
    // only the part before that value is changed.
    const auto openedText = ownText.substr (0, ownText.size() - 2) + "><b note=\"";
    // Inside its quotes this is one long value. If a stray quote shifts the pairing, the same
    // characters can be read as 40000 nested elements.
    const auto deepValue = repeated ("<c>", 40000) + "\"/></TOVAN470SETTINGS>";

    auto throwIn = [&] (std::string text)
    {
        // Runs 1 to 8 times. The position is drawn from the current length, so a character may
        // also land at the very end.
        for (int edits = 1 + random.nextInt (8); --edits >= 0;)
            text.insert ((size_t) random.nextInt ((int) text.size() + 1), 1, thrownIn[random.nextInt ((int) std::size (thrownIn))]);
        return text;
    };

    Tovan470AudioProcessor processor;
    auto restoreEach = [&]
    {
        for (int i = 0; i < 1000; ++i)
        {
            const bool deep = i % 2 == 1;
            const auto text = deep ? throwIn (openedText) + deepValue : throwIn (ownText);
            // Taken anew for each input, since an even-numbered text may still be valid and change
            // the processor.
            const ProcessorSnapshot before (processor);

            restore (processor, hostBlockWith ({ text.data(), text.size() }));

            expectSaneParameters (processor, i);
            if (deep)
            {
                // Leaves the lambda at the first failure, which ends the whole loop.
                ASSERT_TRUE (ProcessorSnapshot (processor) == before) << "applied deep markup after input " << i;
            }
        }
    };
    finishOrEndTheRun ("stray quotes and markup in the state text", restoreEach, std::chrono::seconds (60));
}
