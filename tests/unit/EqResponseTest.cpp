// The small-signal response of the whole chain, measured with sines, against
// the peaking-EQ cookbook formula designed in double precision at the
// oversampled rate, times the output compensation, times the response of the
// framework's oversampler alone.
#include "ProcessorTestKit.h"
#include <gtest/gtest.h>

using namespace tovan_test;

namespace
{
constexpr double hostRate = 48000.0;
constexpr int blockSize = 512;
constexpr float amplitude = 0.05f;
constexpr double settleSeconds = 0.2, fitSeconds = 0.1;

// The bands work in series, so their linear magnitudes multiply, starting from the compensation.
// `rate` has to be the rate the coefficients are designed at, since a digital filter's curve near
// the top depends on it.
double formulaMagnitude (double f, double rate, const std::array<float, 7>& decibels)
{
    double magnitude = compensationGain (decibels);
    for (size_t i = 0; i < bandShapes.size(); ++i)
        magnitude *= cookbookPeakMagnitude (f, rate, bandShapes[i].frequency, qFor (bandShapes[i], decibels[i]), decibels[i]);
    return magnitude;
}

const std::vector<double> testFrequencies { 30, 31, 50, 100, 200, 400, 800, 1600, 3200, 6400, 12500, 17000 };

// Each run carries two test frequencies, one per channel.
template <typename Process>
std::vector<double> measureGains (Process&& process)
{
    // 0.3 s at 48 kHz is 14400 samples: the first 9600 let the filters settle, the last 4800 are
    // fitted.
    const auto numSamples = (int) ((settleSeconds + fitSeconds) * hostRate);
    std::vector<double> gains;
    // Gains come back in the order of testFrequencies, and the comparison indexes both lists
    // alike. Twelve frequencies make six runs; an odd one at the end would be left out, so the
    // list has to keep an even length.
    for (size_t i = 0; i + 1 < testFrequencies.size(); i += 2)
    {
        const std::vector<double> pair { testFrequencies[i], testFrequencies[i + 1] };
        const auto output = process (sines (pair, hostRate, numSamples, amplitude));
        for (int ch = 0; ch < 2; ++ch)
            gains.push_back (fittedAmplitude (output.getReadPointer (ch), (int) (settleSeconds * hostRate),
                                              (int) (fitSeconds * hostRate), pair[(size_t) ch], hostRate) / amplitude);
    }
    return gains;
}

std::vector<double> oversamplerAloneGains (int rateIndex)
{
    const auto oversampler = referenceOversampler (rateIndex, blockSize, false);
    return measureGains ([&] (juce::AudioBuffer<float> signal) {
        // Reset for each pair, so the tail of the previous sines can't leak into the next
        // measurement. The empty callback leaves the oversampled signal as it is, and what remains
        // is the gain of going up and back down.
        oversampler->reset();
        oversampleInBlocks (*oversampler, signal, blockSize, [] (juce::dsp::AudioBlock<float>&) {});
        return signal;
    });
}

struct Setting { const char* name; std::array<float, 7> decibels; };
// The equal settings drive the compensation to -8 and +8 dB. The mixed one sums to -2 dB, a mean
// of -0.286, and so gets +0.3 dB.
const std::vector<Setting> settings {
    { "all +8 dB", { 8, 8, 8, 8, 8, 8, 8 } },
    { "all -8 dB", { -8, -8, -8, -8, -8, -8, -8 } },
    { "mixed", { 6.3f, -4.7f, 2.1f, -8.0f, 0.1f, 5.5f, -3.3f } },
};

void expectMatchesFormula (Tovan470AudioProcessor& processor, int rateIndex, const Setting& setting, const std::vector<double>& oversamplerGains)
{
    const auto measured = measureGains ([&] (const juce::AudioBuffer<float>& signal) { return run (processor, signal, blockSize); });
    const auto coefficientRate = oversampledRate (rateIndex, hostRate);

    for (size_t i = 0; i < testFrequencies.size(); ++i)
    {
        // The factors are linear but the comparison is in decibels, so 0.05 dB allows the same
        // relative error at a boosted frequency as at a cut one.
        const auto expected = formulaMagnitude (testFrequencies[i], coefficientRate, setting.decibels) * oversamplerGains[i];
        EXPECT_NEAR (toDecibels (measured[i]), toDecibels (expected), 0.05)
            << setting.name << ", factor " << (1 << (rateIndex - 1)) << ", " << testFrequencies[i] << " Hz";
    }
}

class EqResponse : public ::testing::TestWithParam<int> {};
} // namespace

TEST_P (EqResponse, MatchesCookbookFormula)
{
    const auto rateIndex = GetParam();
    // The oversampler's response doesn't depend on the band gains, so one measurement per rate
    // index serves all settings.
    const auto oversamplerGains = oversamplerAloneGains (rateIndex);

    for (const auto& setting : settings)
    {
        Tovan470AudioProcessor processor;
        setPlain (*processor.oversamplingOnline, (float) rateIndex);
        setBands (processor, setting.decibels);
        prepare (processor, hostRate, blockSize);
        expectMatchesFormula (processor, rateIndex, setting, oversamplerGains);
    }
}

TEST_P (EqResponse, MatchesCookbookFormulaAfterSecondPrepare)
{
    const auto rateIndex = GetParam();
    const auto oversamplerGains = oversamplerAloneGains (rateIndex);

    Tovan470AudioProcessor processor;
    setPlain (*processor.oversamplingOnline, (float) rateIndex);
    // This first round leaves the processor with coefficients for 44.1 kHz and noise in its
    // filters. If the second prepare() kept the old coefficients, the response would miss the
    // formula.
    prepare (processor, 44100.0, 256);
    run (processor, noise (2, 4096, 0.3f), 256);

    setBands (processor, settings.front().decibels);
    prepare (processor, hostRate, blockSize);
    expectMatchesFormula (processor, rateIndex, settings.front(), oversamplerGains);
}

// Indices 1 to 6 become factor1, factor2, factor4 and so on up to factor32; the 7 in Range is
// exclusive.
std::string factorName (const ::testing::TestParamInfo<int>& rateIndex) { return "factor" + std::to_string (1 << (rateIndex.param - 1)); }
INSTANTIATE_TEST_SUITE_P (EveryRateIndex, EqResponse, ::testing::Range (1, 7), factorName);

// At factor 1 below 26864 Hz the top band's centre lies above half the rate;
// it must still give a stable filter that lifts or cuts the top.
TEST (EqResponseLowRate, TopBandStaysStableAt22050Hz)
{
    constexpr double rate = 22050.0;
    for (const auto decibels : { 8.0f, -8.0f })
    {
        Tovan470AudioProcessor processor;
        setPlain (*processor.oversamplingOnline, 1.0f);
        setPlain (*processor.eq12500, decibels);
        prepare (processor, rate, blockSize);

        // An unstable filter would grow from sample to sample, and two seconds of quiet noise give
        // it time to pass the limit of 1.
        const auto output = run (processor, noise (2, (int) (2 * rate), 0.05f), blockSize);
        EXPECT_LT (output.getMagnitude (0, output.getNumSamples()), 1.0f) << decibels << " dB";

        const auto tone = run (processor, sines ({ 9900.0, 2000.0 }, rate, (int) rate, amplitude), blockSize);
        // Dividing by the 2000 Hz tone takes out the output compensation, which shifts both tones
        // alike. copysign then turns the negative ratio of a cut positive, so one bound serves +8
        // and -8 dB.
        const auto high = fittedAmplitude (tone.getReadPointer (0), (int) (0.5 * rate), (int) (0.25 * rate), 9900.0, rate) / amplitude;
        const auto low = fittedAmplitude (tone.getReadPointer (1), (int) (0.5 * rate), (int) (0.25 * rate), 2000.0, rate) / amplitude;
        // The knob still moves the top of the spectrum by most of its gain.
        EXPECT_GT (std::copysign (1.0, decibels) * toDecibels (high / low), 6.0) << decibels << " dB";
    }
}
