#pragma once

#include <JuceHeader.h>
#include <optional>

// Reading XML that comes from outside the plug-in: host state blocks, preset
// files and the preferences file.
//
// The framework's parser recurses once per element, expands entities
// recursively, loops on a processing instruction followed by text inside an
// element, reads past a cut multi-byte character or a character reference cut
// by the text's end, and takes work that grows faster than the text with the
// attributes and references in it. It also reads quotes and references its
// own way: a quote that follows no attribute name ends the element's tag and
// the text after it is read as markup, and a reference it does not know runs
// to the next ';', across quotes and markup. So text reaches it only when it
// is strict UTF-8, holds no DOCTYPE and no processing instruction besides the
// leading XML declaration, no '<' inside a tag or a quoted value, only
// references that XML defines without a DTD, nests no deeper than a small
// bound and stays within the counts below, which are taken over the whole
// text whatever the parser makes of it (the plug-in's own files hold a single
// element). Anything else counts as text that does not parse: the readers
// give no element.
namespace GuardedXml
{
// A preset or preferences file is a few hundred bytes; a host block the same.
constexpr size_t largestText = 1 << 20;
// Elements open at once, well above the one element of the plug-in's files.
constexpr int deepestNesting = 8;
// Every '<' not followed by '/' that the parser could read as the start of
// an element (or a comment or CDATA section, each of which it makes a text
// element of): this bounds its recursion and the elements it makes.
constexpr int mostMarkup = 64;
// Each attribute the parser makes takes one '=' of the text, and each new
// name a place in the framework's string pool, where an insertion takes time
// in the pool's size, so that names kept by many instances slow each other
// down. The plug-in's elements carry up to sixteen attributes, the
// declaration two, and a preset name (a file name of at most 255 bytes) may
// be all '=': what the plug-in itself writes always stays below this.
constexpr int mostEqualsSigns = 512;
// Character and entity references. A preset name is a file name of at most
// 255 bytes, so it escapes at most 255 characters.
constexpr int mostReferences = 1024;
// References times the text's length. Each reference in an attribute value
// is appended on its own to the value's juce::String, which grows by four
// bytes at a time and so is copied whole every few references: the work is
// about the references in a value times its length. This allows 1024
// references in 16 KiB or 16 in the largest text; the slowest texts within
// all these bounds parse in a few milliseconds (bench/GuardedXmlBench.cpp).
constexpr size_t mostReferenceWork = 1 << 24;

// The document element of the text up to its first NUL, or none when the
// text is refused or does not parse.
std::unique_ptr<juce::XmlElement> parse (const void* text, size_t size);

// The element inside the framework's binary XML block (magic, 32-bit
// little-endian byte count, text), read without the framework's parser
// seeing unchecked text.
std::unique_ptr<juce::XmlElement> parseHostBlock (const void* data, int sizeInBytes);

// The content of a regular file of 1 byte to largestText, or none: pipes,
// devices and folders are never read (opening a pipe does not wait for a
// writer) and a file growing past the bound is refused.
std::optional<juce::MemoryBlock> readSmallRegularFile (const juce::File& file);

// parse() of readSmallRegularFile(); parsed from its text, so nothing in it
// can make the parser open other files.
std::unique_ptr<juce::XmlElement> parseFile (const juce::File& file);

// The longest text that counts as a number. The plug-in stores at most 23
// characters ("-1.234567890123456e-300"); anything longer is no number of its
// own, and reading it would only take time.
constexpr int longestNumberText = 64;

// The text's leading decimal number, read as the framework reads one (leading
// white space skipped, text that does not begin with a number reads as 0),
// but with a comma read as the decimal point, as earlier builds wrote it under
// a decimal-comma locale (no number the plug-in writes has a thousands
// separator), and without the framework's exponent overflow: none when the
// text after its leading white space is longer than longestNumberText bytes,
// names NaN or infinity, or lies beyond double range; a number too tiny for a
// double reads as 0. The same under any process locale.
std::optional<double> readNumber (const juce::String& text);

// readNumber of the attribute's text; none when the attribute is missing.
std::optional<double> readNumber (const juce::XmlElement& xml, const juce::String& attributeName);
} // namespace GuardedXml
