/*
 * Checks what a host sees of the built plug-in: its identity, parameter list, reported latency,
 * bypass and reset. The audio tests feed a generated signal through run in blocks of 512 and
 * compare the output with the input delayed by the latency, or with silence. Each test loads
 * instances of its own, so no setting carries over.
 */
#include "SignalTestKit.h"
#include "VST3HostTestKit.h"
#include <gtest/gtest.h>

using namespace tovan_test;

namespace
{
constexpr double rate = 48000.0;
constexpr int blockSize = 512;

// Gives both channels the same tone.
juce::AudioBuffer<float> stereoSine (int numSamples, double frequency, float amplitude)
{
    return sines ({ frequency, frequency }, rate, numSamples, amplitude);
}
} // namespace

TEST (VST3Host, IdentityAndParameters)
{
    juce::String error;
    auto plugin = tovan_test::loadBuiltPlugin (rate, blockSize, &error);
    ASSERT_NE (plugin, nullptr) << error;

    const auto description = plugin->getPluginDescription();
    EXPECT_EQ (plugin->getName(), juce::String ("Tovan 470"));
    EXPECT_EQ (description.manufacturerName, juce::String ("Orvane"));
    EXPECT_EQ (description.version, juce::String ("1.0.1"));
    EXPECT_TRUE (description.category.contains ("EQ")) << description.category;
    EXPECT_FALSE (description.isInstrument);

    // Order matters as much as the names: the loop below compares by index, so a parameter moved
    // or inserted among these ten fails.
    const char* const names[] = { "mix", "pluginEnabled", "eq50", "eq130", "eq320", "eq800",
                                  "eq2000", "eq5000", "eq12500", "masterPresetModified" };
    const auto& parameters = plugin->getParameters();
    // Guards the fixed indexes used below; more than ten are allowed for the bypass switch.
    ASSERT_GE (parameters.size(), 10);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ (parameters[i]->getName (100), juce::String (names[i])) << "index " << i;
    // Beyond ours, only the adapter's own bypass switch may follow.
    for (int i = 10; i < parameters.size(); ++i)
        EXPECT_EQ (parameters[i], plugin->getBypassParameter()) << parameters[i]->getName (100);

    // By the list above, index 5 is eq800, 0 is mix and 4 is eq320: mix starts fully up and the
    // band in the middle of its range.
    EXPECT_EQ (parameters[5]->getLabel(), juce::String ("EQ 800"));
    EXPECT_FLOAT_EQ (parameters[0]->getValue(), 1.0f);
    EXPECT_FLOAT_EQ (parameters[4]->getValue(), 0.5f);
}

TEST (VST3Host, ProcessesSineWithReportedLatency)
{
    auto plugin = tovan_test::loadBuiltPlugin (rate, blockSize);
    ASSERT_NE (plugin, nullptr);
    const auto latency = plugin->getLatencySamples();
    EXPECT_EQ (latency, referenceLatency (2, false)) << "the default real-time rate: 2x, normal-quality filters";
    EXPECT_GT (latency, 0);

    // Flat bands and a signal below the knee: the sine comes back delayed by
    // the reported latency once the start-up fade is over.
    const auto input = stereoSine (16 * blockSize, 1000.0, 0.1f);
    const auto output = run (*plugin, input, blockSize);
    // Skips the first 4 * 512 = 2048 samples, leaving 6144 of the 8192 to compare.
    EXPECT_LT (maxDifference (output, delayedBy (input, latency), 4 * blockSize, output.getNumSamples()), 1.0e-3f);
}

TEST (VST3Host, HostBypassKeepsTheLatency)
{
    auto plugin = tovan_test::loadBuiltPlugin (rate, blockSize);
    ASSERT_NE (plugin, nullptr);
    auto* bypass = plugin->getBypassParameter();
    ASSERT_NE (bypass, nullptr);
    bypass->setValueNotifyingHost (1.0f);

    // Read after the bypass is requested, so the delay compared below is the one reported at that
    // point.
    const auto latency = plugin->getLatencySamples();
    const auto input = stereoSine (8 * blockSize, 440.0, 0.5f);
    const auto output = run (*plugin, input, blockSize);
    // Bypass must be a pure delay: the tolerance is exactly zero, and the comparison starts where
    // the first input sample comes out.
    EXPECT_EQ (maxDifference (output, delayedBy (input, latency), latency, output.getNumSamples()), 0.0f);
}

// A host that stops or relocates resets the plug-in: nothing played before
// comes out after it, with the chain on or switched off.
TEST (VST3Host, ResetLeavesNothingOfWhatCameBefore)
{
    for (const auto enabled : { true, false })
    {
        auto plugin = tovan_test::loadBuiltPlugin (rate, blockSize);
        ASSERT_NE (plugin, nullptr);
        // Bands at the top of their range and loud noise leave plenty in the filters and delays
        // for the reset to clear.
        for (const auto* band : { "eq50", "eq130", "eq12500" })
            parameterNamed (*plugin, band)->setValueNotifyingHost (1.0f);
        parameterNamed (*plugin, "pluginEnabled")->setValueNotifyingHost (enabled ? 1.0f : 0.0f);
        run (*plugin, noise (2, 8 * blockSize, 0.9f), blockSize);

        plugin->reset();
        juce::AudioBuffer<float> silence (2, 8 * blockSize);
        silence.clear();
        const auto after = run (*plugin, silence, blockSize);
        // Covers the whole output from sample 0, where a leftover would be strongest; 1.0e-6 is
        // -120 dB relative to full scale.
        EXPECT_LT (after.getMagnitude (0, after.getNumSamples()), 1.0e-6f) << (enabled ? "on" : "off");
    }
}
