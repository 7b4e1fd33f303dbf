#include "LocaleTestKit.h"
#include "StateTestKit.h"

using namespace tovan_test;

// What a host shows of a float parameter's value, and what it makes of text
// typed for one: the same under the classic locale and under one with a
// decimal comma.
namespace
{
std::vector<juce::AudioParameterFloat*> floatParameters (Tovan470AudioProcessor& p)
{
    return { p.inGain, p.outGain, p.mix, p.eq50, p.eq130, p.eq320, p.eq800, p.eq2000, p.eq5000, p.eq12500,
             p.oversamplingOnline, p.oversamplingOffline };
}

const std::locale* const bothLocales[] = { &std::locale::classic(), &commaLocale() };

// The parameter as a host reaches it.
const juce::AudioProcessorParameter& hostFacing (const juce::AudioParameterFloat& parameter) { return parameter; }

const char* nameOf (const std::locale* locale)
{
    return locale == &commaLocale() ? "the comma locale" : "the classic locale";
}
} // namespace

// Every step of every range shows as the framework's own parameter shows it
// under the classic locale, cut to any length, and reads back as that step.
TEST (ParameterText, EveryStepShowsAsUnderTheClassicLocaleAndReadsBack)
{
    Tovan470AudioProcessor processor;

    for (auto* parameter : floatParameters (processor))
    {
        const auto& range = parameter->getNormalisableRange();
        const auto steps = juce::roundToInt ((range.end - range.start) / range.interval);
        const juce::AudioParameterFloat framework (juce::ParameterID { "framework", 0 }, "framework", range, range.start);

        for (const auto maximumLength : { 0, 3, 1024 })
        {
            juce::StringArray expected;
            {
                const GlobalLocale classic (std::locale::classic());
                for (int step = 0; step <= steps; ++step)
                    expected.add (hostFacing (framework).getText ((float) step / (float) steps, maximumLength));
            }

            for (const auto* locale : bothLocales)
            {
                const GlobalLocale global (*locale);
                for (int step = 0; step <= steps; ++step)
                {
                    const auto value = (float) step / (float) steps;
                    const auto text = hostFacing (*parameter).getText (value, maximumLength);
                    ASSERT_EQ (text, expected[step]) << parameter->getName (256) << " under " << nameOf (locale);

                    if (maximumLength == 0)
                        ASSERT_EQ (parameter->convertFrom0to1 (hostFacing (*parameter).getValueForText (text)), parameter->convertFrom0to1 (value))
                            << parameter->getName (256) << " \"" << text << "\" under " << nameOf (locale);
                }
            }
        }
    }
}

// Text typed with either decimal mark reads as the number meant; text the
// framework reads as 0 still does.
TEST (ParameterText, TypedTextWithAPointOrACommaReadsAsMeant)
{
    Tovan470AudioProcessor processor;
    const struct
    {
        juce::AudioParameterFloat* parameter;
        const char* text;
        float value;
    } cases[] = {
        { processor.eq50, "-3.2", -3.2f },
        { processor.eq50, "-3,2", -3.2f },
        { processor.eq800, "0,8", 0.8f },
        { processor.eq130, " +2,5 dB", 2.5f },
        { processor.mix, "81,3", 81.3f },
        { processor.mix, "81.3 %", 81.3f },
        { processor.mix, "abc", 0.0f },
        { processor.eq2000, "nan", 0.0f },
        { processor.oversamplingOnline, "4", 4.0f },
    };

    for (const auto* locale : bothLocales)
    {
        const GlobalLocale global (*locale);
        for (const auto& c : cases)
            EXPECT_NEAR (c.parameter->convertFrom0to1 (hostFacing (*c.parameter).getValueForText (c.text)), c.value, 1.0e-4f)
                << c.parameter->getName (256) << " \"" << c.text << "\" under " << nameOf (locale);
    }
}
