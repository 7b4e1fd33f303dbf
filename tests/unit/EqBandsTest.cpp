/*
 * Checks two rules that depend on the band gains: the output gain that offsets the seven bands,
 * and the quality factor that changes with a band's gain. The first test reads the parameter after
 * updateParameters(), without any audio. The second prepares the processor, runs sines through it
 * and compares the fitted level with the cookbook curve.
 */
#include "ProcessorTestKit.h"
#include <gtest/gtest.h>

using namespace tovan_test;

TEST (OutputCompensation, MinusTheMeanBandGainOnItsGrid)
{
    struct Case { std::array<float, 7> bands; float expected; };
    // Minus the mean, rounded to 0.1 dB: 8 / 7 = 1.143 gives -1.1, and 3 - 1 + 2.5 - 4 + 1 = 1.5
    // over 7 = 0.214 gives -0.2.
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

// The band's quality factor follows its gain; measured through the chain at
// factor 1 one octave below and half an octave above the centre.
TEST (EqBands, QualityFactorFollowsGain)
{
    constexpr double rate = 48000.0;
    struct Case { size_t band; float decibels; double q; };
    const Case cases[] = {
        { 0, 2, 0.330 }, { 0, -4, 0.492 }, { 0, 6, 0.669 }, { 0, -8, 0.856 },
        { 6, -2, 0.200 }, { 6, 4, 0.407 }, { 6, -6, 0.789 }, { 6, 8, 1.363 },
    };

    for (const auto& c : cases)
    {
        Tovan470AudioProcessor processor;
        setPlain (*processor.oversamplingOnline, 1.0f);
        setPlain (*bandsOf (processor)[c.band], c.decibels);
        prepare (processor, rate, 512);

        const double centre = bandShapes[c.band].frequency;
        const std::vector<double> probes { centre * 0.5, centre * 1.41 };
        // Band 0 runs for a second, band 6 for a tenth. The fit takes the second half, 24000 or
        // 2400 samples at 48 kHz, so the filter's start-up stays out of it.
        const auto seconds = c.band == 0 ? 1.0 : 0.1;
        const auto output = run (processor, sines (probes, rate, (int) (seconds * rate), 0.05f), 512);
        std::array<float, 7> decibels {};
        decibels[c.band] = c.decibels;
        // One band at 8 dB also takes 1.1 dB off the whole signal, so the formula for the band has
        // to be scaled by that.
        const auto compensation = compensationGain (decibels);

        for (size_t ch = 0; ch < probes.size(); ++ch)
        {
            const auto measured = fittedAmplitude (output.getReadPointer ((int) ch), (int) (0.5 * seconds * rate),
                                                   (int) (0.5 * seconds * rate), probes[ch], rate) / 0.05;
            const auto expected = compensation * cookbookPeakMagnitude (probes[ch], rate, centre, c.q, c.decibels);
            EXPECT_NEAR (toDecibels (measured), toDecibels (expected), 0.01)
                << "band " << c.band << " at " << c.decibels << " dB, " << probes[ch] << " Hz";
        }
    }
}
