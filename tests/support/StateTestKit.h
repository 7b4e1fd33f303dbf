#pragma once

#include "PluginProcessor.h"
#include "ComparisonSlots.h"
#include "PresetLibrary.h"
#include "BinaryData.h"
#include "BinaryXmlBlock.h"
#include <gtest/gtest.h>

namespace tovan_test
{
// The parameter's normalised value (the float classes hide getValue).
inline float normalised (const juce::AudioProcessorParameter* parameter)
{
    return parameter->getValue();
}

// A test-name suffix made of the letters of a case's description.
inline std::string lettersOf (const char* text)
{
    return juce::String (text).retainCharacters ("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ").toStdString();
}

// Everything of a processor that a state, preset or preferences read may
// change, so a test can tell whether a bad input left it alone.
struct ProcessorSnapshot
{
    explicit ProcessorSnapshot (Tovan470AudioProcessor& p)
    {
        for (auto* parameter : allParameters (p))
            values.add (parameter->getValue());

        presetName = p.presetName;
        slotA = p.presetA.toXmlString();
        slotB = p.presetB.toXmlString();
    }

    static juce::Array<juce::AudioProcessorParameter*> allParameters (Tovan470AudioProcessor& p)
    {
        return { p.inGain, p.outGain, p.mix, p.pluginEnabled, p.eq50, p.eq130, p.eq320, p.eq800,
                 p.eq2000, p.eq5000, p.eq12500, p.showTooltips, p.oversamplingOnline,
                 p.oversamplingOffline, p.isThemeGray, p.masterPresetModified, p.isPresetB };
    }

    bool operator== (const ProcessorSnapshot& other) const
    {
        return values == other.values && presetName == other.presetName
            && slotA == other.slotA && slotB == other.slotB;
    }

    juce::Array<float> values;
    juce::String presetName, slotA, slotB;
};

inline juce::StringArray attributeNames (const juce::XmlElement& xml)
{
    juce::StringArray names;
    for (int i = 0; i < xml.getNumAttributes(); ++i)
        names.add (xml.getAttributeName (i));
    return names;
}

inline juce::MemoryBlock utf8Bytes (const juce::String& text)
{
    return { text.toRawUTF8(), text.getNumBytesAsUTF8() };
}

// Unlike replaceWithData, also writes an empty file rather than deleting it,
// and unlike replaceWithText, changes no line ends.
inline bool writeExactly (const juce::File& file, const juce::MemoryBlock& data)
{
    juce::FileOutputStream out (file);
    // An empty block has no data pointer, which the stream would hand to memcpy.
    return out.openedOk() && out.setPosition (0) && out.truncate().wasOk()
           && (data.isEmpty() || out.write (data.getData(), data.getSize()));
}

// Byte for byte; unlike MemoryBlock's ==, also when a block is empty (it has
// no data pointer, which == hands to memcmp).
inline bool sameBytes (const juce::MemoryBlock& a, const juce::MemoryBlock& b)
{
    return a.getSize() == b.getSize() && (a.isEmpty() || a == b);
}

inline juce::MemoryBlock hostBlockOf (Tovan470AudioProcessor& processor)
{
    juce::MemoryBlock block;
    processor.getStateInformation (block);
    return block;
}

inline void restore (Tovan470AudioProcessor& processor, const juce::MemoryBlock& block)
{
    processor.setStateInformation (block.getData(), (int) block.getSize());
}

// Loads a preset file as the editor does, through the comparison slots; false
// when the file gives no state element.
inline bool loadPresetFile (Tovan470AudioProcessor& processor, const juce::File& file, const juce::String& name)
{
    const auto preset = PresetLibrary::read (file);
    if (preset == nullptr)
        return false;

    juce::UndoManager undoA, undoB;
    ComparisonSlots slots { processor, undoA, undoB };
    slots.loadPreset (*preset, name);
    return true;
}

inline void loadStateText (Tovan470AudioProcessor& processor, const juce::String& xmlText)
{
    const auto xml = juce::parseXML (xmlText);
    ASSERT_NE (xml, nullptr) << xmlText;
    processor.loadStateFromXml (xml.get());
}

// The embedded factory-preset archive, entry by entry.
struct FactoryArchive
{
    FactoryArchive() : data (BinaryData::presets_zip, (size_t) BinaryData::presets_zipSize, false), zip (data) {}

    juce::StringArray entryNames() const
    {
        juce::StringArray names;
        for (int i = 0; i < zip.getNumEntries(); ++i)
            names.add (zip.getEntry (i)->filename);
        return names;
    }

    juce::String text (const juce::String& entryName)
    {
        const std::unique_ptr<juce::InputStream> in (zip.createStreamForEntry (zip.getIndexOfFileName (entryName)));
        return in == nullptr ? juce::String() : in->readEntireStreamAsString();
    }

    juce::MemoryInputStream data;
    juce::ZipFile zip;
};

inline juce::StringArray topLevelPresetNames (const juce::File& folder)
{
    juce::StringArray names;
    for (const auto& file : folder.findChildFiles (juce::File::findFiles, false, "*.xml"))
        names.add (file.getFileName());
    names.sort (false);
    return names;
}
} // namespace tovan_test
