/*
 * Pins down what the processor shows to the outside: the bus layouts it accepts, the parameters a
 * host sees and their order, the ones kept out of the host's list, and how values snap to their
 * steps. Each test holds a newly built processor against a table of expected values; none prepares
 * it or runs audio. Hosts store sessions and automation against these parameters, so a changed id,
 * order or range can break saved projects.
 */
#include "ProcessorTestKit.h"
#include <gtest/gtest.h>

using namespace tovan_test;

TEST (BusLayouts, OnlyMatchingMonoOrStereo)
{
    using Set = juce::AudioChannelSet;
    struct Case { Set input, output; bool accepted; };
    // Two discrete channels are refused although stereo also has two: the channel set decides, not
    // the count. A disabled set stands for a bus that is there but has no channels.
    const Case cases[] = {
        { Set::stereo(), Set::stereo(), true },
        { Set::mono(), Set::mono(), true },
        { Set::mono(), Set::stereo(), false },
        { Set::stereo(), Set::mono(), false },
        { Set::disabled(), Set::stereo(), false },
        { Set::stereo(), Set::disabled(), false },
        { Set::discreteChannels (2), Set::discreteChannels (2), false },
        { Set::create5point1(), Set::create5point1(), false },
    };

    Tovan470AudioProcessor processor;
    for (const auto& c : cases)
    {
        juce::AudioProcessor::BusesLayout layout;
        layout.inputBuses.add (c.input);
        layout.outputBuses.add (c.output);
        EXPECT_EQ (processor.checkBusesLayoutSupported (layout), c.accepted)
            << c.input.getDescription() << " -> " << c.output.getDescription();
    }

    // Unlike the disabled bus above, this layout has no input entry at all, so the list of input
    // buses is empty.
    juce::AudioProcessor::BusesLayout noInputBus;
    noInputBus.outputBuses.add (Set::stereo());
    EXPECT_FALSE (processor.checkBusesLayoutSupported (noInputBus));
}

TEST (ParameterSet, HostSeesTenParametersInOrder)
{
    struct Expected { const char* id; const char* label; float defaultValue; };
    // Defaults are normalised here. 0.5 is the middle of the EQ range from -8 to 8, so 0 dB, and
    // 1.0 for the mix is 100.
    const Expected expected[] = {
        { "mix", "Mix", 1.0f }, { "pluginEnabled", "Plugin Enabled", 1.0f },
        { "eq50", "EQ 50", 0.5f }, { "eq130", "EQ 130", 0.5f }, { "eq320", "EQ 320", 0.5f },
        { "eq800", "EQ 800", 0.5f }, { "eq2000", "EQ 2000", 0.5f }, { "eq5000", "EQ 5000", 0.5f },
        { "eq12500", "EQ 12500", 0.5f }, { "masterPresetModified", "Is Preset Modified", 0.0f },
    };

    Tovan470AudioProcessor processor;
    const auto& parameters = processor.getParameters();
    // Must stop the test on a mismatch: the loop runs over the processor's list and would read
    // past the end of the table if that list were longer.
    ASSERT_EQ (parameters.size(), (int) std::size (expected));

    for (int i = 0; i < parameters.size(); ++i)
    {
        // The plain AudioProcessorParameter has no getParameterID, hence the cast.
        auto* parameter = dynamic_cast<juce::RangedAudioParameter*> (parameters[i]);
        ASSERT_NE (parameter, nullptr);
        const auto& e = expected[i];
        EXPECT_EQ (parameter->getParameterID(), juce::String (e.id));
        // The name a host gets is the id itself, and the readable wording sits in the label. The
        // limit of 100 characters is longer than any name here, so nothing is cut.
        EXPECT_EQ (parameter->getName (100), juce::String (e.id));
        EXPECT_EQ (parameter->getLabel(), juce::String (e.label));
        EXPECT_FLOAT_EQ (parameter->getDefaultValue(), e.defaultValue) << e.id;
        // A new processor must also start at its defaults, not only declare them.
        EXPECT_FLOAT_EQ (parameter->getValue(), e.defaultValue) << e.id;
        EXPECT_TRUE (parameter->isAutomatable());
    }
}

TEST (ParameterSet, PrivateParametersAndRanges)
{
    Tovan470AudioProcessor processor;
    // Start, end, interval and value are in plain units, not normalised as in the host's table.
    struct Expected { juce::AudioParameterFloat* parameter; const char* id; const char* label; float start, end, interval, value; };
    // The two gains and the two oversampling rates are not among the ten parameters the host sees.
    // The test reaches them through the processor's own members.
    const Expected floats[] = {
        { processor.inGain, "inGain", "Input Gain", -8, 8, 0.1f, 0 },
        { processor.outGain, "outGain", "Output Gain", -8, 8, 0.1f, 0 },
        { processor.mix, "mix", "Mix", 0, 100, 0.1f, 100 },
        { processor.eq800, "eq800", "EQ 800", -8, 8, 0.1f, 0 },
        { processor.oversamplingOnline, "oversamplingOnline", "Online Oversampling Rate", 1, 6, 1, 2 },
        { processor.oversamplingOffline, "oversamplingOffline", "Offline Oversampling Rate", 1, 6, 1, 3 },
    };
    for (const auto& e : floats)
    {
        const auto& range = e.parameter->getNormalisableRange();
        EXPECT_EQ (e.parameter->getName (100), juce::String (e.id));
        EXPECT_EQ (e.parameter->getLabel(), juce::String (e.label));
        EXPECT_EQ (range.start, e.start) << e.id;
        EXPECT_EQ (range.end, e.end) << e.id;
        EXPECT_FLOAT_EQ (range.interval, e.interval) << e.id;
        // A skew of 1 makes the mapping linear, which the normalised values in the snapping test
        // below rely on.
        EXPECT_EQ (range.skew, 1.0f) << e.id;
        EXPECT_EQ (e.parameter->get(), e.value) << e.id;
    }

    struct Switch { juce::AudioParameterBool* parameter; const char* id; const char* label; bool value; };
    const Switch switches[] = {
        { processor.showTooltips, "showTooltips", "Show Tooltips", true },
        { processor.isThemeGray, "isThemeGray", "Is Theme Gray", false },
        { processor.isPresetB, "isPresetB", "Is Preset B Selected", false },
    };
    for (const auto& s : switches)
    {
        EXPECT_EQ (s.parameter->getName (100), juce::String (s.id));
        EXPECT_EQ (s.parameter->getLabel(), juce::String (s.label));
        EXPECT_EQ (s.parameter->get(), s.value) << s.id;
        // The host must not find these switches in its list, so it cannot automate them.
        EXPECT_FALSE (processor.getParameters().contains (s.parameter)) << s.id;
    }
}

TEST (ParameterSet, ValuesSnapToTheirGrid)
{
    Tovan470AudioProcessor processor;
    struct Case { juce::AudioParameterFloat* parameter; float normalised, expected; };
    // Normalised input is (value - start) / (end - start). For eq800, 2.34 becomes 10.34 / 16 =
    // 0.64625, which maps back to 2.34 and snaps to 2.3. For the mix, 0.12345 is 12.345 and snaps
    // to 12.3. The rates have a step of 1, so 2.6 goes up to 3 and 5.4 down to 5.
    const Case cases[] = {
        { processor.eq800, (2.34f + 8.0f) / 16.0f, 2.3f },
        { processor.eq800, (-7.96f + 8.0f) / 16.0f, -8.0f },
        { processor.mix, 0.12345f, 12.3f },
        { processor.oversamplingOnline, (2.6f - 1.0f) / 5.0f, 3.0f },
        { processor.oversamplingOffline, (5.4f - 1.0f) / 5.0f, 5.0f },
    };
    for (const auto& c : cases)
    {
        c.parameter->setValueNotifyingHost (c.normalised);
        // Steps of 0.1 have no exact float form, so the comparison allows a small error.
        EXPECT_NEAR (c.parameter->get(), c.expected, 1.0e-5f) << c.parameter->getName (100);
    }
}
