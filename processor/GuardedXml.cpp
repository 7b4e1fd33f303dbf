#include "GuardedXml.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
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
// '<'. Outside a value the framework would read it as a comment or processing
// instruction inside the tag. Inside one XML allows none (the framework
// writes "&lt;"), and the parser may not take that quote for one at all: at
// a quote that follows no attribute name it ends the tag and reads what
// follows as markup.
size_t endOfTag (std::string_view text, size_t from) noexcept
{
    char quote = 0;

    for (auto i = from; i < text.size(); ++i)
    {
        const auto c = text[i];

        if (c == '<')
            return std::string_view::npos;

        if (quote != 0)
        {
            if (c == quote)
                quote = 0;
        }
        else if (c == '"' || c == '\'')
            quote = c;
        else if (c == '>')
            return i;
    }

    return text.size();
}

// The length of the reference that begins at the '&' starting `text`, up to
// and with its ';', or 0 for one that XML does not define without a DTD. The
// parser reads any other '&' its own way: a name it does not know runs to the
// next ';' anywhere, across quotes and markup (and in content, when it begins
// with '<', is parsed as elements), a decimal number takes in up to twelve
// characters of any kind, and a hexadecimal one cut by the text's end reads
// on past it. A number must name a character that strict UTF-8 could hold
// (not NUL, no surrogate, nothing past U+10FFFF) in no more digits than the
// parser reads.
size_t lengthOfReference (std::string_view text) noexcept
{
    // The parser takes these without regard to case.
    auto startsWithIgnoringCase = [text] (std::string_view prefix)
    {
        return text.size() >= prefix.size()
               && std::equal (prefix.begin(), prefix.end(), text.begin(),
                              [] (char a, char b) { return a == (char) std::tolower ((unsigned char) b); });
    };

    for (const std::string_view named : { "&amp;", "&quot;", "&apos;", "&lt;", "&gt;" })
        if (startsWithIgnoringCase (named))
            return named.size();

    if (text.size() < 2 || text[1] != '#')
        return 0;

    const bool hexadecimal = text.size() > 2 && (text[2] == 'x' || text[2] == 'X');
    const auto* digits = text.data() + (hexadecimal ? 3 : 2);
    const auto* end = text.data() + text.size();

    juce::uint32 code = 0;
    const auto [stop, error] = std::from_chars (digits, end, code, hexadecimal ? 16 : 10);
    const auto digitCount = stop - digits;

    if (error != std::errc() || digitCount > (hexadecimal ? 8 : 12) || stop == end || *stop != ';')
        return 0;

    if (code == 0 || (code >= 0xd800 && code <= 0xdfff) || code > 0x10ffff)
        return 0;

    return (size_t) (stop + 1 - text.data());
}

// Counts taken over every character of the text, whatever the parser makes of
// the quotes and references around them, so that no reading of it can make
// the parser recurse deeper, create more or work longer than the bounds allow
// (see the constants). A processing instruction anywhere is refused for the
// same reason: the parser can loop on one.
bool staysWithinCounts (std::string_view text, size_t wholeSize) noexcept
{
    int markup = 0, equalsSigns = 0;
    size_t references = 0;

    for (size_t i = 0; i < text.size(); ++i)
    {
        const auto c = text[i];

        if (c == '<')
        {
            const auto next = i + 1 < text.size() ? text[i + 1] : 0;

            if (next == '?' || (next != '/' && ++markup > mostMarkup))
                return false;
        }
        else if (c == '=')
        {
            if (++equalsSigns > mostEqualsSigns)
                return false;
        }
        else if (c == '&')
        {
            const auto length = lengthOfReference (text.substr (i));

            if (length == 0 || ++references > (size_t) mostReferences)
                return false;

            i += length - 1;
        }
    }

    return references * wholeSize <= mostReferenceWork;
}

// The text after a byte-order mark and a leading XML declaration; none when
// the declaration is not closed.
std::optional<std::string_view> bodyOf (std::string_view text) noexcept
{
    if (text.substr (0, byteOrderMark.size()) == byteOrderMark)
        text.remove_prefix (byteOrderMark.size());

    const auto start = endOfDeclaration (text);
    if (start == std::string_view::npos)
        return std::nullopt;

    return text.substr (start);
}

// Walks the markup after the declaration as the framework's parser would
// meet it, refusing DOCTYPEs and other declarations, processing instructions,
// unclosed constructs, stray closing tags and nesting past the bound.
bool hasSafeMarkup (std::string_view text) noexcept
{
    constexpr auto none = std::string_view::npos;
    size_t i = 0;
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

// The decimal order of a number's first significant digit, its exponent
// included. For a number out of a double's range it tells too large
// (positive) from too tiny (negative); the exponent is capped, so no
// exponent text can overflow it.
long long decimalOrder (std::string_view number)
{
    const auto e = number.find_first_of ("eE");
    const auto mantissa = number.substr (0, e);
    const auto point = std::min (mantissa.find ('.'), mantissa.size());
    const auto first = std::min (mantissa.find_first_of ("123456789"), mantissa.size());
    auto order = first < point ? (long long) (point - first) : -(long long) (first - point);

    if (e == std::string_view::npos)
        return order;

    auto digits = number.substr (e + 1);
    const bool negative = ! digits.empty() && digits[0] == '-';
    if (! digits.empty() && (digits[0] == '-' || digits[0] == '+'))
        digits.remove_prefix (1);

    constexpr long long cap = 1000000000;
    long long exponent = 0;
    for (const auto c : digits)
        exponent = std::min (exponent * 10 + (c - '0'), cap);

    return order + (negative ? -exponent : exponent);
}

// The text's leading decimal number, read as the framework reads one but
// without its exponent overflow. std::from_chars ignores the locale, takes
// no exponent as undefined behaviour and reads "nan" and "inf" as not finite.
std::optional<double> leadingNumber (std::string utf8)
{
    std::replace (utf8.begin(), utf8.end(), ',', '.');
    const auto* begin = utf8.data();
    const auto* end = begin + utf8.size();

    // from_chars takes a minus sign only; a plus sign then another sign is no number.
    if (begin != end && *begin == '+' && ++begin != end && *begin == '-')
        return 0.0;

    double value = 0.0;
    const auto [stop, error] = std::from_chars (begin, end, value);

    if (error == std::errc::invalid_argument)
        return 0.0;

    if (error == std::errc::result_out_of_range)
        return decimalOrder ({ begin, (size_t) (stop - begin) }) < 0 ? std::optional<double> (0.0) : std::nullopt;

    return std::isfinite (value) ? std::optional<double> (value) : std::nullopt;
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
    if (size > largestText || ! isValidUtf8 (text, size))
        return false;

    const auto body = bodyOf ({ text, size });
    return body.has_value() && staysWithinCounts (*body, size) && hasSafeMarkup (*body);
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

std::optional<double> readNumber (const juce::String& text)
{
    const auto trimmed = text.trimStart();
    if (trimmed.getNumBytesAsUTF8() > (size_t) longestNumberText)
        return std::nullopt;

    return leadingNumber (trimmed.toStdString());
}

std::optional<double> readNumber (const juce::XmlElement& xml, const juce::String& attributeName)
{
    if (! xml.hasAttribute (attributeName))
        return std::nullopt;

    return readNumber (xml.getStringAttribute (attributeName));
}
} // namespace GuardedXml
