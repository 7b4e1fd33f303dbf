/*
 * Holds PeakBandCascade against a chain of separate double-precision framework filters with the
 * same seven bands. The parameterised test feeds both the same noise block by block, sets the same
 * gains on both before each block, and expects nearly equal output. The last test needs no
 * reference: it checks that reset clears the filter state and that a bypassed context is left
 * unchanged. The cascade is prepared before it gets coefficients or audio.
 */
#include "PeakBandCascade.h"
#include "ProcessorTestKit.h"
#include <gtest/gtest.h>

using namespace tovan_test;

namespace
{
using tovan_test::bandShapes;

constexpr double rate = 88200.0;

// Boosts and cuts are mixed, so both kinds of bell are covered. A negative scale swaps them: at
// -0.5 the first band goes from 8 dB to -4 dB and the second from -6 dB to 3 dB.
std::array<double, numEqBands> gainsDb (double scale)
{
    return { 8.0 * scale, -6.0 * scale, 3.5 * scale, -8.0 * scale, 5.0 * scale, -2.5 * scale, 7.0 * scale };
}

// The same seven bells as separate double-precision framework filters.
struct ReferenceChain
{
    // Each channel has its own seven filters, because a framework filter keeps the state of a
    // single channel.
    explicit ReferenceChain (int numChannels) : filters ((size_t) numChannels) {}

    void setGains (const std::array<double, numEqBands>& decibels)
    {
        for (size_t band = 0; band < numEqBands; ++band)
        {
            // The channels share one coefficient object per band; only the filter state is
            // separate.
            auto coefficients = juce::dsp::IIR::Coefficients<double>::makePeakFilter (
                rate, bandShapes[band].frequency, tovan_test::qFor (bandShapes[band], decibels[band]),
                juce::Decibels::decibelsToGain (decibels[band]));
            for (auto& channel : filters)
                channel[band].coefficients = coefficients; // state carries over, as in the cascade
        }
    }

    // Works in place on samples start to start + count - 1. The signal stays in double through all
    // seven bands and is rounded to float once, at the end.
    void process (juce::AudioBuffer<float>& buffer, int start, int count)
    {
        for (size_t ch = 0; ch < filters.size(); ++ch)
            for (int i = start; i < start + count; ++i)
            {
                auto x = (double) buffer.getSample ((int) ch, i);
                for (auto& filter : filters[ch])
                    x = filter.processSample (x);
                buffer.setSample ((int) ch, i, (float) x);
            }
    }

    std::vector<std::array<juce::dsp::IIR::Filter<double>, numEqBands>> filters;
};

// Takes the same rate, frequency, Q and gain as the reference, so a difference in output comes
// from the processing and not from the settings. ArrayCoefficients returns a plain array instead
// of an allocated object.
void setGains (PeakBandCascade& cascade, const std::array<double, numEqBands>& decibels)
{
    for (size_t band = 0; band < numEqBands; ++band)
        cascade.setCoefficients (band, juce::dsp::IIR::ArrayCoefficients<double>::makePeakFilter (
                                           rate, bandShapes[band].frequency, tovan_test::qFor (bandShapes[band], decibels[band]),
                                           juce::Decibels::decibelsToGain (decibels[band])));
}

struct CascadeCase
{
    int numChannels;
    int blockSize;
};

class PeakBandCascadeAgainstFramework : public ::testing::TestWithParam<CascadeCase> {};
} // namespace

// Channels in pairs and a lone one, blocks of one sample up to whole seconds;
// the gains change halfway, as they do from block to block.
TEST_P (PeakBandCascadeAgainstFramework, MatchesSevenDoubleFiltersInARow)
{
    const auto c = GetParam();
    const int numSamples = 8820;
    const auto input = tovan_test::noise (c.numChannels, numSamples, 0.5f);

    PeakBandCascade cascade;
    cascade.prepare ({ rate, (juce::uint32) c.blockSize, (juce::uint32) c.numChannels });
    ReferenceChain reference (c.numChannels);

    auto output = input, expected = input;
    for (int start = 0; start < numSamples; start += c.blockSize)
    {
        // The last block may be short: with 256 samples per block, 34 full blocks leave 116.
        const auto count = juce::jmin (c.blockSize, numSamples - start);
        // Gains are chosen by where a block starts, so the change comes with the first block at or
        // after sample 4410: at 4410 for blocks of 441, at 4608 for blocks of 256. A single block
        // of 8820 keeps the first set throughout.
        const auto gains = gainsDb (start < numSamples / 2 ? 1.0 : -0.5);
        setGains (cascade, gains);
        reference.setGains (gains);

        // The block refers to the samples in output, so the cascade writes its result straight
        // into that buffer.
        auto block = juce::dsp::AudioBlock<float> (output).getSubBlock ((size_t) start, (size_t) count);
        cascade.process (juce::dsp::ProcessContextReplacing<float> (block));
        reference.process (expected, start, count);
    }

    EXPECT_LT (tovan_test::maxDifference (output, expected, 0, numSamples), 1.0e-5f);
    // Without this, two chains that passed the input straight through would agree and the test
    // would still succeed.
    EXPECT_GT (tovan_test::maxDifference (output, input, 0, numSamples), 0.1f) << "the bands did something";
}

INSTANTIATE_TEST_SUITE_P (Layouts, PeakBandCascadeAgainstFramework,
                          ::testing::Values (CascadeCase { 1, 1 }, CascadeCase { 1, 441 }, CascadeCase { 2, 1 },
                                             CascadeCase { 2, 256 }, CascadeCase { 3, 97 }, CascadeCase { 2, 8820 }));

TEST (PeakBandCascade, ResetForgetsTheRingingAndABypassedContextIsLeftAlone)
{
    PeakBandCascade cascade;
    cascade.prepare ({ rate, 512, 2 });
    setGains (cascade, gainsDb (1.0));

    // Loud noise leaves the filters ringing, which gives the reset something to clear.
    auto loud = tovan_test::noise (2, 512, 0.9f, 1);
    juce::dsp::AudioBlock<float> loudBlock (loud);
    cascade.process (juce::dsp::ProcessContextReplacing<float> (loudBlock));
    cascade.reset();

    juce::AudioBuffer<float> silence (2, 512);
    silence.clear();
    juce::dsp::AudioBlock<float> silentBlock (silence);
    cascade.process (juce::dsp::ProcessContextReplacing<float> (silentBlock));
    // Exactly zero is a fair demand: with cleared state and silent input each product and sum is
    // zero, while any state left over would ring on into the output.
    EXPECT_EQ (silence.getMagnitude (0, 512), 0.0f);

    auto input = tovan_test::noise (2, 512, 0.5f);
    auto bypassed = input;
    juce::dsp::AudioBlock<float> bypassedBlock (bypassed);
    juce::dsp::ProcessContextReplacing<float> context (bypassedBlock);
    // A replacing context reads and writes the same samples, so bypassing means not touching them,
    // and the cascade has to look at this flag itself.
    context.isBypassed = true;
    cascade.process (context);
    EXPECT_EQ (tovan_test::maxDifference (bypassed, input, 0, 512), 0.0f);
}
