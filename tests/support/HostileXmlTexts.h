#pragma once

#include "GuardedXml.h"
#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// Texts that have crashed, hung, slowed or misled the framework's XML parser
// and number reader, wrapped around a root element of the reader's own kind,
// and texts at the guard's bounds.
namespace tovan_test
{
enum class Outcome
{
    refused,        // counts as text that does not parse
    valueMissing,   // the element applies, the attribute as if absent
    valueZero,      // the element applies, the attribute reads as 0
    valueAsWritten  // the element applies, the attribute reads as writtenValue
};

constexpr float writtenValue = 0.8f;

struct Case
{
    const char* what;
    std::string text;
    Outcome outcome;
};

inline void PrintTo (const Case& c, std::ostream* out) { *out << c.what; }

// A test-name suffix made of the letters and digits of a case's description.
inline std::string caseName (const ::testing::TestParamInfo<Case>& info)
{
    std::string name;
    for (const char* c = info.param.what; *c != 0; ++c)
        if (std::isalnum ((unsigned char) *c))
            name += *c;
    return name;
}

inline std::string repeated (const std::string& piece, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += piece;
    return text;
}

// `others` are attributes that show whether the element applied; `attribute`
// carries the value under test.
inline std::vector<Case> cases (const std::string& tag, const std::string& attribute, const std::string& others)
{
    const std::string declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

    auto element = [&] (const std::string& value, const std::string& ending = "/>")
    {
        return "<" + tag + " " + others + " " + attribute + "=\"" + value + "\"" + ending;
    };

    auto withContent = [&] (const std::string& content)
    {
        return element ("0.8", ">" + content + "</" + tag + ">");
    };

    // Enough elements, one inside the other, to overflow an 8 MiB stack in
    // the parser's recursion.
    const auto deepMarkup = repeated ("<c>", 40000);

    // The element with `count` further attributes.
    auto withAttributes = [&] (int count)
    {
        std::string more;
        for (int i = 0; i < count; ++i)
            more += " a" + std::to_string (i) + "=\"1\"";
        return element ("0.8", more + "/>");
    };
    const auto equalsSignsOfTheElement = (int) std::count (others.begin(), others.end(), '=') + 1;

    // A `note` of `references` character references after plain text, the
    // whole text `size` bytes long.
    auto withReferencesIn = [&] (int references, size_t size)
    {
        const auto shortest = element ("0.8", " note=\"" + repeated ("&#65;", references) + "\"/>");
        return element ("0.8", " note=\"" + std::string (size - shortest.size(), 'x') + repeated ("&#65;", references) + "\"/>");
    };
    const auto referencesInTheLargestText = (int) (GuardedXml::mostReferenceWork / GuardedXml::largestText);

    auto nested = [&] (int depth)
    {
        return withContent (repeated ("<a>", depth) + repeated ("</a>", depth));
    };

    return {
        { "valid control", declaration + element ("0.8"), Outcome::valueAsWritten },
        { "nested 20000 deep", nested (20000), Outcome::refused },
        { "nested 100000 deep", nested (100000), Outcome::refused },
        { "self-referencing entity", "<!DOCTYPE " + tag + " [<!ENTITY a \"&a;\">]>" + element ("0.8", " note=\"&a;\"/>"), Outcome::refused },
        { "processing instruction then text", element ("0.8", "><?p?>t</" + tag + ">"), Outcome::refused },
        { "cut UTF-8 inside a value at the end", element ("0.8", " y=\"\xfa"), Outcome::refused },
        { "cut UTF-8 after the element", element ("0.8") + "<x y=\"\xfa", Outcome::refused },
        { "DOCTYPE", declaration + "<!DOCTYPE " + tag + ">\n" + element ("0.8"), Outcome::refused },
        { "exponent past the range", element ("0.7e4294967296"), Outcome::valueMissing },
        { "exponent below the range", element ("5e-4294967295"), Outcome::valueZero },

        // Quotes the parser does not take as quotes: it ends the tag there and
        // reads on as markup what looked like a quoted value.
        { "stray double quote in the root tag before deep markup", element ("0.8", " \"" + deepMarkup + "\"/>"), Outcome::refused },
        { "stray single quote in the root tag before deep markup", element ("0.8", " '" + deepMarkup + "'/>"), Outcome::refused },
        { "stray double quote in a child before deep markup", withContent ("<b \"" + deepMarkup + "\">"), Outcome::refused },
        { "stray single quote in a child before deep markup", withContent ("<b '" + deepMarkup + "'>"), Outcome::refused },
        { "quote after a name without equals sign before deep markup", withContent ("<b x\"" + deepMarkup + "\">"), Outcome::refused },
        { "unquoted value before deep markup", withContent ("<b x=y\"" + deepMarkup + "\">"), Outcome::refused },
        { "less-than sign inside a value", element ("0.8", " note=\"a<b\"/>"), Outcome::refused },

        // References the parser reads its own way.
        { "unknown entity hiding deep markup", withContent ("&<!--;" + deepMarkup + "-->"), Outcome::refused },
        { "unknown entity hiding a processing instruction then text", withContent ("&<!--;<?p?>t-->"), Outcome::refused },
        { "hexadecimal reference cut by the end", element ("0.8", "><a>&#x"), Outcome::refused },
        { "number reference taking a quote", element ("0.8", " note=\"&#1\" b=\"2\"/>"), Outcome::refused },
        { "unknown entity", element ("0.8", " note=\"&nbsp;\"/>"), Outcome::refused },
        { "reference past the last character", element ("0.8", " note=\"&#x110000;\"/>"), Outcome::refused },
        { "references the framework writes", element ("0.8", " note=\"&amp;&lt;&gt;&quot;&apos;&#1;&#233;&#128512;&#x1F600;\"/>"), Outcome::valueAsWritten },

        // The bounds on what a text may hold, just under and just over.
        { "elements up to the bound", withContent (repeated ("<a/>", GuardedXml::mostMarkup - 1)), Outcome::valueAsWritten },
        { "elements past the bound", withContent (repeated ("<a/>", GuardedXml::mostMarkup)), Outcome::refused },
        { "CDATA sections past the bound", withContent (repeated ("<![CDATA[x]]>", GuardedXml::mostMarkup)), Outcome::refused },
        { "attributes up to the bound", withAttributes (GuardedXml::mostEqualsSigns - equalsSignsOfTheElement), Outcome::valueAsWritten },
        { "attributes past the bound", withAttributes (GuardedXml::mostEqualsSigns - equalsSignsOfTheElement + 1), Outcome::refused },
        { "references up to the bound", element ("0.8", " note=\"" + repeated ("&amp;", GuardedXml::mostReferences) + "\"/>"), Outcome::valueAsWritten },
        { "references past the bound", element ("0.8", " note=\"" + repeated ("&amp;", GuardedXml::mostReferences + 1) + "\"/>"), Outcome::refused },
        { "references in the largest text", withReferencesIn (referencesInTheLargestText, GuardedXml::largestText), Outcome::valueAsWritten },
        { "references times length past the bound", withReferencesIn (referencesInTheLargestText + 1, GuardedXml::mostReferenceWork / (size_t) (referencesInTheLargestText + 1) + 1), Outcome::refused },
    };
}
} // namespace tovan_test
