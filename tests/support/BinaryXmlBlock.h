#pragma once

#include <JuceHeader.h>

// The block a processor's state travels in between the plug-in and its host,
// for the unit tests and the host tests alike.

namespace tovan_test
{
// The framework's binary-XML block, as hosts store it: this magic number, the
// text's byte count, the text and a closing NUL.
constexpr juce::uint32 hostBlockMagic = 0x21324356;

inline juce::MemoryBlock hostBlockWith (const juce::MemoryBlock& text, juce::uint32 magic, juce::int32 count)
{
    juce::MemoryOutputStream out;
    out.writeInt ((int) magic);
    out.writeInt (count);
    out << text;
    out.writeByte (0);
    return out.getMemoryBlock();
}

inline juce::MemoryBlock hostBlockWith (const juce::MemoryBlock& text)
{
    return hostBlockWith (text, hostBlockMagic, (juce::int32) text.getSize());
}

// The text after the 8-byte header, up to the first NUL.
inline juce::String hostBlockText (const juce::MemoryBlock& block)
{
    return juce::CharPointer_UTF8 (static_cast<const char*> (block.getData()) + 8);
}
} // namespace tovan_test
