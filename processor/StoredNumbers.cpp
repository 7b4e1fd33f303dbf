#include "StoredNumbers.h"

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

namespace StoredNumbers
{
namespace
{
// A sign, one digit, the point, 15 decimals and an exponent of three digits;
// or a sign, six whole digits, the point and up to 20 decimals.
constexpr size_t longestText = 40;

// std::to_chars with a precision prints as printf does in the C locale,
// which is what the framework's stream prints under the classic locale.
std::string_view printed (char (&buffer)[longestText], double value, std::chars_format format, int precision)
{
    const auto result = std::to_chars (buffer, buffer + longestText, value, format, precision);
    jassert (result.ec == std::errc());
    return { buffer, (size_t) (result.ptr - buffer) };
}

// The framework's trimming of a printed double: the fraction's trailing zeros
// go, but for one after the point; an exponent loses its '+' and leading
// zeros, or goes whole when it is zero. The scan, backwards and never at the
// first character, is the framework's, so odd cases trim alike too.
std::string shortened (std::string_view text)
{
    const auto end = text.size();
    if (end < 2)
        return std::string (text);

    auto trimStart = end, trimEnd = end;
    auto exponentTrimStart = end, exponentTrimEnd = end;
    char current = '\0';

    for (auto c = end - 1; c > 0; --c)
    {
        current = text[c];

        if (current == '0' && c + 1 == trimStart)
        {
            --trimStart;
        }
        else if (current == '.')
        {
            if (trimStart == c + 1 && trimStart != end && text[trimStart] == '0')
                ++trimStart;

            break;
        }
        else if (current == 'e' || current == 'E')
        {
            auto next = c + 1;

            if (next != end)
            {
                if (text[next] == '-')
                    ++next;

                exponentTrimStart = next;

                if (next != end && text[next] == '+')
                    ++next;

                exponentTrimEnd = next;
            }

            while (next != end && text[next++] == '0')
                exponentTrimEnd = next;

            if (exponentTrimEnd == end)
                exponentTrimStart = c;

            trimStart = c;
            trimEnd = trimStart;
        }
    }

    if (! ((trimStart != trimEnd && current == '.') || exponentTrimStart != exponentTrimEnd))
        return std::string (text);

    auto piece = [text] (size_t from, size_t to)
    { return text.substr (from, to - from); };
    std::string result (piece (0, trimStart == trimEnd ? exponentTrimStart : trimStart));

    if (trimStart == trimEnd)
        result += piece (exponentTrimEnd, end);
    else if (exponentTrimStart == exponentTrimEnd)
        result += piece (trimEnd, end);
    else if (trimEnd == exponentTrimStart)
        result += piece (exponentTrimEnd, end);
    else
        result.append (piece (trimEnd, exponentTrimStart)).append (piece (exponentTrimEnd, end));

    return result;
}

// The framework's decimals for a number between 1.0e-5 and 1.0e6: 17
// significant digits, fewer from 1 upwards.
int decimalPlacesFor (double magnitude)
{
    if (magnitude < 1.0)
    {
        if (magnitude >= 1.0e-1)
            return 16;
        if (magnitude >= 1.0e-2)
            return 17;
        if (magnitude >= 1.0e-3)
            return 18;
        if (magnitude >= 1.0e-4)
            return 19;
        return 20;
    }

    if (magnitude < 1.0e1)
        return 15;
    if (magnitude < 1.0e2)
        return 14;
    if (magnitude < 1.0e3)
        return 13;
    if (magnitude < 1.0e4)
        return 12;
    if (magnitude < 1.0e5)
        return 11;
    return 10;
}
} // namespace

juce::String toText (double value)
{
    char buffer[longestText];
    const auto magnitude = std::abs (value);

    // Zero too takes this form, and reads "0.0".
    if (magnitude >= 1.0e6 || magnitude <= 1.0e-5)
        return shortened (printed (buffer, value, std::chars_format::scientific, 15));

    // Whole numbers keep one decimal and are not trimmed.
    if (std::trunc (value) == value)
        return std::string (printed (buffer, value, std::chars_format::fixed, 1));

    return shortened (printed (buffer, value, std::chars_format::fixed, decimalPlacesFor (magnitude)));
}

void setAttribute (juce::XmlElement& xml, const juce::Identifier& name, double value)
{
    xml.setAttribute (name, toText (value));
}

std::unique_ptr<juce::XmlElement> createXml (const juce::ValueTree& tree)
{
    if (! tree.isValid())
        return {};

    auto xml = std::make_unique<juce::XmlElement> (tree.getType());

    for (int i = 0; i < tree.getNumProperties(); ++i)
    {
        const auto name = tree.getPropertyName (i);
        const auto& value = tree.getProperty (name);

        if (const auto* data = value.getBinaryData())
            xml->setAttribute ("base64:" + name.toString(), data->toBase64Encoding());
        else if (value.isDouble())
            setAttribute (*xml, name, (double) value);
        else
            xml->setAttribute (name, value.toString());
    }

    // Trees made from outside text nest no deeper than its parser allows.
    for (const auto& child : tree)
        xml->addChildElement (createXml (child).release());

    return xml;
}
} // namespace StoredNumbers
