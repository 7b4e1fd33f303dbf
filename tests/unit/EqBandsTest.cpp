#include "ProcessorTestKit.h"
#include <gtest/gtest.h>
#include <complex>

using namespace tovan_test;

TEST (OutputCompensation, MinusTheMeanBandGainOnItsGrid)
{
    struct Case { std::array<float, 7> bands; float expected; };
    const Case cases[] = {
        { { 0, 0, 0, 0, 0, 0, 0 }, 0.0f },
        { { 8, 0, 0, 0, 0, 0, 0 }, -1.1f },
        { { 8, 8, 8, 8, 8, 8, 8 }, -8.0f },
        { { -8, -8, -8, -8, -8, -8, -8 }, 8.0f },
        { { 3, -1, 0, 2.5f, 0, -4, 1 }, -0.2f },
    };

    for (const auto& c : cases)
    {
        Tovan470AudioProcessor processor;
        setBands (processor, c.bands);
        processor.updateParameters();
        EXPECT_NEAR (processor.outGain->get(), c.expected, 1.0e-5f);
    }
}

namespace
{
double cookbookPeakMagnitude (double f, double rate, double centre, double q, double decibels)
{
    const auto a = std::pow (10.0, decibels / 40.0);
    const auto w0 = juce::MathConstants<double>::twoPi * centre / rate;
    const auto alpha = std::sin (w0) / (2.0 * q);
    const auto z1 = std::polar (1.0, -juce::MathConstants<double>::twoPi * f / rate);
    const auto num = (1.0 + alpha * a) - 2.0 * std::cos (w0) * z1 + (1.0 - alpha * a) * z1 * z1;
    const auto den = (1.0 + alpha / a) - 2.0 * std::cos (w0) * z1 + (1.0 - alpha / a) * z1 * z1;
    return std::abs (num / den);
}
} // namespace

// The band's quality factor follows its gain; measured through the chain at
// factor 1 one octave below and half an octave above the centre.
TEST (EqBands, QualityFactorFollowsGain)
{
    constexpr double rate = 48000.0;
    struct Case { size_t band; float centre; float decibels; double q; };
    const Case cases[] = {
        { 0, 51.596f, 2, 0.330 }, { 0, 51.596f, -4, 0.492 }, { 0, 51.596f, 6, 0.669 }, { 0, 51.596f, -8, 0.856 },
        { 6, 13432.0f, -2, 0.200 }, { 6, 13432.0f, 4, 0.407 }, { 6, 13432.0f, -6, 0.789 }, { 6, 13432.0f, 8, 1.363 },
    };

    for (const auto& c : cases)
    {
        Tovan470AudioProcessor processor;
        setPlain (*processor.oversamplingOnline, 1.0f);
        setPlain (*bandsOf (processor)[c.band], c.decibels);
        prepare (processor, rate, 512);

        const std::vector<double> probes { c.centre * 0.5, c.centre * 1.41 };
        const auto seconds = c.band == 0 ? 1.0 : 0.1;
        const auto output = run (processor, sines (probes, rate, (int) (seconds * rate), 0.05f), 512);
        const auto compensation = std::pow (10.0, std::round (-c.decibels / 7.0 * 10.0) / 10.0 / 20.0);

        for (size_t ch = 0; ch < probes.size(); ++ch)
        {
            const auto measured = fittedAmplitude (output.getReadPointer ((int) ch), (int) (0.5 * seconds * rate),
                                                   (int) (0.5 * seconds * rate), probes[ch], rate) / 0.05;
            const auto expected = compensation * cookbookPeakMagnitude (probes[ch], rate, c.centre, c.q, c.decibels);
            EXPECT_NEAR (toDecibels (measured), toDecibels (expected), 0.01)
                << "band " << c.band << " at " << c.decibels << " dB, " << probes[ch] << " Hz";
        }
    }
}
