#pragma once

// Drives a real processor the way the framework's adapters do and measures
// what comes out.
#include "PluginProcessor.h"
#include "SignalTestKit.h"
#include <array>
#include <cmath>
#include <complex>

namespace tovan_test
{
inline void setPlain (juce::RangedAudioParameter& parameter, float value)
{
    parameter.setValueNotifyingHost (parameter.convertTo0to1 (value));
}

inline std::array<juce::AudioParameterFloat*, numEqBands> bandsOf (Tovan470AudioProcessor& processor)
{
    return processor.bandParameters();
}

inline void setBands (Tovan470AudioProcessor& processor, const std::array<float, 7>& decibels)
{
    const auto bands = bandsOf (processor);
    for (size_t i = 0; i < bands.size(); ++i)
        setPlain (*bands[i], decibels[i]);
}

// The adapters tell the base class the rate and block size, then prepare.
inline void prepare (Tovan470AudioProcessor& processor, double sampleRate, int blockSize)
{
    processor.setRateAndBufferSizeDetails (sampleRate, blockSize);
    processor.prepareToPlay (sampleRate, blockSize);
}

// Amplitude of the sinusoid of a known frequency in samples [start, start + count),
// by a least-squares fit of a sine and a cosine (exact for a pure sinusoid).
inline double fittedAmplitude (const float* samples, int start, int count, double frequency, double sampleRate)
{
    double ss = 0, cc = 0, sc = 0, xs = 0, xc = 0;
    for (int i = start; i < start + count; ++i)
    {
        const auto phase = juce::MathConstants<double>::twoPi * frequency * i / sampleRate;
        const auto s = std::sin (phase), c = std::cos (phase), x = (double) samples[i];
        ss += s * s; cc += c * c; sc += s * c; xs += x * s; xc += x * c;
    }
    const auto det = ss * cc - sc * sc;
    const auto a = (xs * cc - xc * sc) / det;
    const auto b = (xc * ss - xs * sc) / det;
    return std::sqrt (a * a + b * b);
}

inline double toDecibels (double gain) { return 20.0 * std::log10 (gain); }

//==============================================================================
// The bands as designed on paper, computed here in double precision without
// the processor's code.
struct BandShape { float frequency, qStart, qCentre, qEnd; };
inline constexpr std::array<BandShape, 7> bandShapes { {
    { 51.596f, 0.2f, 0.492f, 0.856f },
    { 139.0f, 0.1f, 0.295f, 0.862f },
    { 337.21f, 0.2f, 0.567f, 1.051f },
    { 817.37f, 0.117f, 0.431f, 1.06f },
    { 2405.2f, 0.27f, 0.602f, 1.191f },
    { 5793.7f, 0.131f, 0.425f, 1.036f },
    { 13432.0f, 0.143f, 0.407f, 1.363f },
} };

// Q grows with |gain|: start at 0 dB, centre at 4 dB, end at 8 dB.
inline double qFor (const BandShape& band, double decibels)
{
    const double start = band.qStart, centre = band.qCentre, end = band.qEnd;
    const auto skew = std::log (0.5) / std::log ((centre - start) / (end - start));
    return start + (end - start) * std::pow (std::abs (decibels) / 8.0, 1.0 / skew);
}

inline double peakGainFactor (double decibels) { return std::pow (10.0, decibels / 20.0); }

// The cookbook peaking filter's magnitude at frequency f.
inline double cookbookPeakMagnitude (double f, double rate, double centre, double q, double decibels)
{
    const auto a = std::sqrt (peakGainFactor (decibels));
    const auto w0 = juce::MathConstants<double>::twoPi * std::max (centre, 2.0) / rate;
    const auto alpha = std::sin (w0) / (2.0 * q);
    const auto z1 = std::polar (1.0, -juce::MathConstants<double>::twoPi * f / rate);
    const auto num = (1.0 + alpha * a) - 2.0 * std::cos (w0) * z1 + (1.0 - alpha * a) * z1 * z1;
    const auto den = (1.0 + alpha / a) - 2.0 * std::cos (w0) * z1 + (1.0 - alpha / a) * z1 * z1;
    return std::abs (num / den);
}

// Minus the mean band gain on the 0.1 dB grid, as a linear gain.
inline double compensationGain (const std::array<float, 7>& decibels)
{
    float sum = 0.0f;
    for (auto d : decibels)
        sum += d;
    return peakGainFactor (std::round (-(double) (sum / 7.0f) * 10.0) / 10.0);
}

} // namespace tovan_test
