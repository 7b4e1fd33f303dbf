#pragma once

#include <JuceHeader.h>
#include <locale>
#include <string>

namespace tovan_test
{
// A decimal comma and grouped thousands, as a host or another plug-in may set
// for the whole process; made here, so no system locale is needed.
struct CommaPoint : std::numpunct<char>
{
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

inline const std::locale& commaLocale()
{
    static const std::locale locale (std::locale::classic(), new CommaPoint);
    return locale;
}

// Makes a locale the process's global C++ locale for as long as it lives.
class GlobalLocale
{
public:
    explicit GlobalLocale (const std::locale& locale)
        : previous (std::locale::global (locale))
    {}
    ~GlobalLocale() { std::locale::global (previous); }

private:
    const std::locale previous;

    JUCE_DECLARE_NON_COPYABLE (GlobalLocale)
};
} // namespace tovan_test
