#include "GuardedXml.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

#if ! JUCE_WINDOWS
 #include <cerrno>
 #include <fcntl.h>
 #include <sys/stat.h>
 #include <unistd.h>
#endif

namespace GuardedXml
{
namespace
{
constexpr juce::uint32 hostBlockMagic = 0x21324356;
constexpr std::string_view byteOrderMark = "\xef\xbb\xbf";

bool isXmlSpace (char c) noexcept
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Where the text after a leading XML declaration begins: 0 when there is
// none, npos when it is not closed.
size_t endOfDeclaration (std::string_view text) noexcept
{
    size_t i = 0;
    while (i < text.size() && isXmlSpace (text[i]))
        ++i;

    constexpr std::string_view opening = "<?xml";
    if (text.compare (i, opening.size(), opening) != 0 || i + opening.size() >= text.size())
        return 0;

    const auto next = text[i + opening.size()];
    if (! isXmlSpace (next) && next != '?')
        return 0;

    const auto close = text.find ("?>", i + opening.size());
    return close == std::string_view::npos ? close : close + 2;
}

// The '>' closing the tag whose name begins at `from`, skipping quoted
// attribute values; the text's end when the text is cut inside the tag (the
// framework then keeps the attributes read so far); npos when the tag holds a
// '<', which the framework would read as a comment or processing instruction
// inside it.
size_t endOfTag (std::string_view text, size_t from) noexcept
{
    char quote = 0;

    for (auto i = from; i < text.size(); ++i)
    {
        const auto c = text[i];

        if (quote != 0)
        {
            if (c == quote)
                quote = 0;
        }
        else if (c == '"' || c == '\'')
            quote = c;
        else if (c == '>')
            return i;
        else if (c == '<')
            return std::string_view::npos;
    }

    return text.size();
}

// Walks the markup as the framework's parser would meet it, refusing
// DOCTYPEs and other declarations, processing instructions, unclosed
// constructs, stray closing tags and nesting past the bound.
bool hasSafeMarkup (std::string_view text) noexcept
{
    if (text.substr (0, byteOrderMark.size()) == byteOrderMark)
        text.remove_prefix (byteOrderMark.size());

    constexpr auto none = std::string_view::npos;
    auto i = endOfDeclaration (text);
    if (i == none)
        return false;

    int depth = 0;

    auto skipPast = [text] (size_t from, std::string_view closing)
    {
        const auto close = text.find (closing, from);
        return close == none ? none : close + closing.size();
    };

    for (i = text.find ('<', i); i != none; i = text.find ('<', i))
    {
        const auto rest = text.substr (i);

        if (rest.substr (0, 4) == "<!--")
        {
            i = skipPast (i + 4, "-->");
        }
        else if (rest.substr (0, 9) == "<![CDATA[")
        {
            i = skipPast (i + 9, "]]>");
        }
        else if (rest.size() < 2 || rest[1] == '!' || rest[1] == '?')
        {
            return false;
        }
        else if (rest[1] == '/')
        {
            if (--depth < 0)
                return false;
            i = skipPast (i + 2, ">");
        }
        else
        {
            const auto close = endOfTag (text, i + 1);
            if (close == none)
                return false;

            if (close == text.size())
                return depth < deepestNesting;

            if (text[close - 1] != '/' && ++depth > deepestNesting)
                return false;

            i = close + 1;
        }

        if (i == none)
            return false;
    }

    return true;
}

bool startsWithWordIgnoringCase (juce::CharPointer_UTF8 text, const char* word)
{
    return juce::CharacterFunctions::compareIgnoreCaseUpTo (text, juce::CharPointer_ASCII (word), (int) std::strlen (word)) == 0;
}

std::optional<double> leadingNumber (const juce::String& text)
{
    auto p = text.getCharPointer().findEndOfWhitespace();

    std::string number;
    if (*p == '-')
        number += '-';
    if (*p == '-' || *p == '+')
        ++p;

    if (startsWithWordIgnoringCase (p, "nan") || startsWithWordIgnoringCase (p, "inf"))
        return std::nullopt;

    // The decimal order of the first significant digit decides overflow and
    // underflow before any conversion sees the exponent.
    bool anyDigit = false, significant = false, pointSeen = false;
    long long integerDigits = 0, zerosAfterPoint = 0;

    for (;; ++p)
    {
        const auto c = *p;

        if (c >= '0' && c <= '9')
        {
            anyDigit = true;
            significant = significant || c != '0';

            if (! pointSeen && significant)
                ++integerDigits;
            else if (pointSeen && ! significant)
                ++zerosAfterPoint;
        }
        else if (c == '.' && ! pointSeen)
        {
            pointSeen = true;
        }
        else
        {
            break;
        }

        number += (char) c;
    }

    if (! anyDigit || ! significant)
        return 0.0;

    constexpr long long exponentCap = 1000000000;
    long long exponent = 0;

    if (*p == 'e' || *p == 'E')
    {
        auto e = p + 1;
        const bool negativeExponent = *e == '-';
        if (*e == '-' || *e == '+')
            ++e;

        for (; *e >= '0' && *e <= '9'; ++e)
            exponent = std::min (exponent * 10 + (long long) (*e - '0'), exponentCap);

        if (negativeExponent)
            exponent = -exponent;
    }

    const auto order = exponent + (integerDigits > 0 ? integerDigits : -zerosAfterPoint);
    constexpr long long beyondDoubleRange = 400;

    if (order > beyondDoubleRange)
        return std::nullopt;

    if (order < -beyondDoubleRange)
        return 0.0;

    number += "e" + std::to_string (exponent);

    double value = 0.0;
    const auto result = std::from_chars (number.data(), number.data() + number.size(), value);

    if (result.ec == std::errc::result_out_of_range)
        return order > 0 ? std::nullopt : std::optional<double> (0.0);

    if (result.ec != std::errc() || ! std::isfinite (value))
        return std::nullopt;

    return value;
}
// Strict UTF-8: no overlong forms, surrogates, code points past U+10FFFF or
// sequences cut short, also at the very end.
bool isValidUtf8 (const char* text, size_t size) noexcept
{
    const auto* bytes = reinterpret_cast<const unsigned char*> (text);

    for (size_t i = 0; i < size;)
    {
        const auto lead = bytes[i];

        if (lead < 0x80)
        {
            ++i;
            continue;
        }

        // The second byte's range excludes overlong forms, surrogates and
        // code points past U+10FFFF.
        size_t length = 0;
        unsigned char lowest = 0x80, highest = 0xbf;

        if (lead >= 0xc2 && lead <= 0xdf)
            length = 2;
        else if (lead >= 0xe0 && lead <= 0xef)
            length = 3, lowest = lead == 0xe0 ? 0xa0 : 0x80, highest = lead == 0xed ? 0x9f : 0xbf;
        else if (lead >= 0xf0 && lead <= 0xf4)
            length = 4, lowest = lead == 0xf0 ? 0x90 : 0x80, highest = lead == 0xf4 ? 0x8f : 0xbf;
        else
            return false;

        if (size - i < length || bytes[i + 1] < lowest || bytes[i + 1] > highest)
            return false;

        for (size_t k = 2; k < length; ++k)
            if ((bytes[i + k] & 0xc0) != 0x80)
                return false;

        i += length;
    }

    return true;
}

bool isSafeToParse (const char* text, size_t size) noexcept
{
    return size <= largestText && isValidUtf8 (text, size) && hasSafeMarkup ({ text, size });
}
} // namespace

std::unique_ptr<juce::XmlElement> parse (const void* data, size_t size)
{
    // The framework's readers stop at the first NUL too.
    const auto* text = static_cast<const char*> (data);
    size = (size_t) (std::find (text, text + size, '\0') - text);

    if (! isSafeToParse (text, size))
        return {};

    // The framework's file reading drops a byte-order mark; its parser does not.
    if (std::string_view (text, size).substr (0, byteOrderMark.size()) == byteOrderMark)
    {
        text += byteOrderMark.size();
        size -= byteOrderMark.size();
    }

    return juce::parseXML (juce::String::fromUTF8 (text, (int) size));
}

std::unique_ptr<juce::XmlElement> parseHostBlock (const void* data, int sizeInBytes)
{
    if (data == nullptr || sizeInBytes <= 8)
        return {};

    const auto* bytes = static_cast<const char*> (data);
    if (juce::ByteOrder::littleEndianInt (bytes) != hostBlockMagic)
        return {};

    const auto count = (int) juce::ByteOrder::littleEndianInt (bytes + 4);
    if (count <= 0)
        return {};

    return parse (bytes + 8, (size_t) juce::jmin (sizeInBytes - 8, count));
}

std::optional<juce::MemoryBlock> readSmallRegularFile (const juce::File& file)
{
    juce::MemoryOutputStream content;

   #if JUCE_WINDOWS
    if (! file.existsAsFile() || file.getSize() < 1 || file.getSize() > (juce::int64) largestText)
        return std::nullopt;

    juce::FileInputStream in (file);
    if (! in.openedOk())
        return std::nullopt;

    content.writeFromInputStream (in, (juce::int64) largestText + 1);
   #else
    // Non-blocking, so that opening a pipe does not wait for a writer; the
    // type and size are then checked on what was actually opened.
    const int fd = ::open (file.getFullPathName().toRawUTF8(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;

    const juce::ScopeGuard closeFile { [fd] { ::close (fd); } };

    struct stat info {};
    if (::fstat (fd, &info) != 0 || ! S_ISREG (info.st_mode) || info.st_size < 1 || info.st_size > (off_t) largestText)
        return std::nullopt;

    char chunk[4096];
    while (content.getDataSize() <= largestText)
    {
        const auto n = ::read (fd, chunk, sizeof (chunk));

        if (n < 0 && errno == EINTR)
            continue;

        if (n <= 0)
            break;

        content.write (chunk, (size_t) n);
    }
   #endif

    if (content.getDataSize() < 1 || content.getDataSize() > largestText)
        return std::nullopt;

    return content.getMemoryBlock();
}

std::unique_ptr<juce::XmlElement> parseFile (const juce::File& file)
{
    if (const auto content = readSmallRegularFile (file))
        return parse (content->getData(), content->getSize());

    return {};
}

std::optional<double> readNumber (const juce::XmlElement& xml, const juce::String& attributeName)
{
    if (! xml.hasAttribute (attributeName))
        return std::nullopt;

    return leadingNumber (xml.getStringAttribute (attributeName));
}
} // namespace GuardedXml
