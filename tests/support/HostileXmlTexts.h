#pragma once

#include <cctype>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// Texts that have crashed, hung or misled the framework's XML parser and
// number reader, wrapped around a root element of the reader's own kind.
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

// `others` are attributes that show whether the element applied; `attribute`
// carries the value under test.
inline std::vector<Case> cases (const std::string& tag, const std::string& attribute, const std::string& others)
{
    const std::string declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

    auto element = [&] (const std::string& value, const std::string& ending = "/>")
    {
        return "<" + tag + " " + others + " " + attribute + "=\"" + value + "\"" + ending;
    };

    auto nested = [&] (int depth)
    {
        std::string text = element ("0.8", ">");
        for (int i = 0; i < depth; ++i)
            text += "<a>";
        for (int i = 0; i < depth; ++i)
            text += "</a>";
        return text + "</" + tag + ">";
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
    };
}
} // namespace tovan_test
