#include "VST3HostFixture.h"
#include <gtest/gtest.h>

namespace
{
constexpr double rate = 48000.0;
constexpr int blockSize = 512;

juce::AudioBuffer<float> sine (int numSamples, double frequency, float amplitude)
{
    juce::AudioBuffer<float> buffer (2, numSamples);
    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < numSamples; ++i)
            buffer.setSample (ch, i, amplitude * (float) std::sin (juce::MathConstants<double>::twoPi * frequency * i / rate));
    return buffer;
}

juce::AudioBuffer<float> runBlocks (juce::AudioPluginInstance& plugin, const juce::AudioBuffer<float>& input)
{
    juce::AudioBuffer<float> output (2, input.getNumSamples());
    juce::AudioBuffer<float> block (2, blockSize);
    juce::MidiBuffer midi;
    for (int start = 0; start + blockSize <= input.getNumSamples(); start += blockSize)
    {
        for (int ch = 0; ch < 2; ++ch)
            block.copyFrom (ch, 0, input, ch, start, blockSize);
        plugin.processBlock (block, midi);
        for (int ch = 0; ch < 2; ++ch)
            output.copyFrom (ch, start, block, ch, 0, blockSize);
    }
    return output;
}

int expectedLatency()
{
    // The default real-time rate is 2x with the normal-quality filters.
    juce::dsp::Oversampling<float> engine (2, 1, juce::dsp::Oversampling<float>::filterHalfBandFIREquiripple, false, false);
    return juce::roundToInt (engine.getLatencyInSamples());
}
} // namespace

TEST (VST3Host, IdentityAndParameters)
{
    juce::String error;
    auto plugin = tovan_host::loadBuiltPlugin (rate, blockSize, &error);
    ASSERT_NE (plugin, nullptr) << error;

    const auto description = plugin->getPluginDescription();
    EXPECT_EQ (plugin->getName(), juce::String ("Tovan 470"));
    EXPECT_EQ (description.manufacturerName, juce::String ("Orvane"));
    EXPECT_EQ (description.version, juce::String ("1.0.1"));
    EXPECT_TRUE (description.category.contains ("EQ")) << description.category;
    EXPECT_FALSE (description.isInstrument);

    const char* const names[] = { "mix", "pluginEnabled", "eq50", "eq130", "eq320", "eq800",
                                  "eq2000", "eq5000", "eq12500", "masterPresetModified" };
    const auto& parameters = plugin->getParameters();
    ASSERT_GE (parameters.size(), 10);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ (parameters[i]->getName (100), juce::String (names[i])) << "index " << i;
    // Beyond ours, only the adapter's own bypass switch may follow.
    for (int i = 10; i < parameters.size(); ++i)
        EXPECT_EQ (parameters[i], plugin->getBypassParameter()) << parameters[i]->getName (100);

    EXPECT_EQ (parameters[5]->getLabel(), juce::String ("EQ 800"));
    EXPECT_FLOAT_EQ (parameters[0]->getValue(), 1.0f);
    EXPECT_FLOAT_EQ (parameters[4]->getValue(), 0.5f);
}

TEST (VST3Host, ProcessesSineWithReportedLatency)
{
    auto plugin = tovan_host::loadBuiltPlugin (rate, blockSize);
    ASSERT_NE (plugin, nullptr);
    const auto latency = plugin->getLatencySamples();
    EXPECT_EQ (latency, expectedLatency());
    EXPECT_GT (latency, 0);

    // Flat bands and a signal below the knee: the sine comes back delayed by
    // the reported latency once the start-up fade is over.
    const auto input = sine (16 * blockSize, 1000.0, 0.1f);
    const auto output = runBlocks (*plugin, input);
    float worst = 0.0f;
    for (int ch = 0; ch < 2; ++ch)
        for (int i = 4 * blockSize; i < output.getNumSamples(); ++i)
            worst = juce::jmax (worst, std::abs (output.getSample (ch, i) - input.getSample (ch, i - latency)));
    EXPECT_LT (worst, 1.0e-3f);
}

TEST (VST3Host, HostBypassKeepsTheLatency)
{
    auto plugin = tovan_host::loadBuiltPlugin (rate, blockSize);
    ASSERT_NE (plugin, nullptr);
    auto* bypass = plugin->getBypassParameter();
    ASSERT_NE (bypass, nullptr);
    bypass->setValueNotifyingHost (1.0f);

    const auto latency = plugin->getLatencySamples();
    const auto input = sine (8 * blockSize, 440.0, 0.5f);
    const auto output = runBlocks (*plugin, input);
    float worst = 0.0f;
    for (int ch = 0; ch < 2; ++ch)
        for (int i = latency; i < output.getNumSamples(); ++i)
            worst = juce::jmax (worst, std::abs (output.getSample (ch, i) - input.getSample (ch, i - latency)));
    EXPECT_EQ (worst, 0.0f);
}
