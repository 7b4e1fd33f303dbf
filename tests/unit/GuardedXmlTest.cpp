#include "GuardedXml.h"
#include <gtest/gtest.h>

// Attribute numbers: read as the framework reads them, but an exponent out
// of range means missing (too large) or 0 (too tiny), never undefined; a
// comma is the decimal mark too, and a text longer than any number the
// plug-in writes is no number.
TEST (GuardedXml, NumbersReadWithoutExponentOverflow)
{
    const juce::String tinyMantissa = "0." + juce::String::repeatedString ("0", 400) + "1";
    const juce::String hugeMantissa = "1" + juce::String::repeatedString ("0", 400);
    const juce::String longestNumber = "0." + juce::String::repeatedString ("0", GuardedXml::longestNumberText - 3) + "1";

    const struct
    {
        juce::String text;
        std::optional<double> expected;
    } cases[] = {
        { "0.25", 0.25 },
        { "  +0.5", 0.5 },
        { "-0.75", -0.75 },
        { "1.0e-1", 0.1 },
        { "12abc", 12.0 },
        { "abc", 0.0 },
        { "", 0.0 },
        { "+-5", 0.0 },
        { "0.7e4294967296", std::nullopt },
        { "-1e400", std::nullopt },
        { "5e-4294967295", 0.0 },
        { "1e-400", 0.0 },
        { "1e400", std::nullopt },
        { "0.7e-4294967296", 0.0 },
        { tinyMantissa, std::nullopt },
        { tinyMantissa + "e999999999999", std::nullopt },
        { hugeMantissa, std::nullopt },
        { hugeMantissa + "e-999999999999", std::nullopt },
        { longestNumber, 1.0e-62 },
        { longestNumber + "0", std::nullopt },
        { "   " + longestNumber, 1.0e-62 },
        { "nan", std::nullopt },
        { "-Infinity", std::nullopt },
        { "0,6875", 0.6875 },
        { "-3,2", -3.2 },
        { "1,5e-7", 1.5e-7 },
        { "81,3 %", 81.3 },
        { ",5", 0.5 },
    };

    for (const auto& c : cases)
    {
        juce::XmlElement xml ("TOVAN470SETTINGS");
        xml.setAttribute ("eq50", c.text);
        EXPECT_EQ (GuardedXml::readNumber (xml, "eq50"), c.expected) << c.text.substring (0, 40);
    }

    EXPECT_EQ (GuardedXml::readNumber (juce::XmlElement ("TOVAN470SETTINGS"), "eq50"), std::nullopt) << "missing";
}
