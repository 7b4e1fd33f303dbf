/*
 * Filters each channel in place through a chain of second-order sections, each band feeding the
 * next. The filter state lives per channel between blocks, while the coefficients are shared by
 * all channels. Channels are taken in pairs through SIMD lanes, with a scalar path for one left
 * over, and both paths run the same runCascade. prepare must come before process, as it decides
 * how many channels have state.
 */
#include "PeakBandCascade.h"

void PeakBandCascade::prepare (const juce::dsp::ProcessSpec& spec)
{
    // Also clears the state of channels that were there before; the coefficients stay.
    state.assign ((size_t) spec.numChannels, ChannelState {});
}

void PeakBandCascade::reset() noexcept
{
    for (auto& channel : state)
        channel.fill (0.0);
}

void PeakBandCascade::setCoefficients (size_t band, const std::array<double, 6>& raw) noexcept
{
    // Dividing by a0, which must not be zero, lets the recursion leave it out: b0 = 3 with a0 = 2
    // is stored as 1.5.
    const auto a0 = raw[3];
    coefficients[band] = { raw[0] / a0, raw[1] / a0, raw[2] / a0, raw[4] / a0, raw[5] / a0 };
}

void PeakBandCascade::process (const juce::dsp::ProcessContextReplacing<float>& context) noexcept
{
    if (context.isBypassed)
        return;

    const auto& block = context.getOutputBlock();
    // Channels without state pass through unfiltered.
    const auto numChannels = juce::jmin (block.getNumChannels(), state.size());
    const auto numSamples = block.getNumSamples();
    // Shared by both loops: with three channels, 0 and 1 go as a pair and 2 goes alone.
    size_t ch = 0;

    // Two channels share one vector register.
    for (; ch + 1 < numChannels; ch += 2)
        processPair (block.getChannelPointer (ch), block.getChannelPointer (ch + 1), numSamples, state[ch], state[ch + 1]);

    for (; ch < numChannels; ++ch)
        processSingle (block.getChannelPointer (ch), numSamples, state[ch]);
}

namespace
{
// Transposed direct form II, one sample through all seven bands: run sample
// by sample, the bands' recursions overlap instead of each waiting for the last.
template <typename Value, typename BandCoefficients, size_t numBands>
forcedinline Value runCascade (Value x, const std::array<BandCoefficients, numBands>& k, std::array<Value, 2 * numBands>& s) noexcept
{
    for (size_t band = 0; band < numBands; ++band)
    {
        const auto& c = k[band];
        const auto y = c.b0 * x + s[2 * band];
        // Reads the second state before the next line replaces it. From silence, an input of 1
        // outputs b0 and leaves b1 - a1 * b0 here, which is what the next sample outputs if its
        // input is 0.
        s[2 * band] = c.b1 * x - c.a1 * y + s[2 * band + 1];
        s[2 * band + 1] = c.b2 * x - c.a2 * y;
        x = y;
    }
    return x;
}
} // namespace

void PeakBandCascade::processSingle (float* samples, size_t numSamples, ChannelState& channel) const noexcept
{
    auto s = channel;
    for (size_t i = 0; i < numSamples; ++i)
        samples[i] = (float) runCascade ((double) samples[i], coefficients, s);
    // The loop worked on a copy; without this the next block would start from the old state.
    channel = s;
}

TOVAN_VECTOR_CLONES void PeakBandCascade::processPair (float* left, float* right, size_t numSamples,
                                                           ChannelState& leftState, ChannelState& rightState) const noexcept
{
    using Vec = juce::dsp::SIMDRegister<double>;
    static_assert (Vec::size() >= 2, "two channels per register");

    struct VecCoefficients { Vec b0, b1, b2, a1, a2; };
    std::array<VecCoefficients, numBands> k;
    for (size_t band = 0; band < numBands; ++band)
    {
        const auto& c = coefficients[band];
        k[band] = { Vec::expand (c.b0), Vec::expand (c.b1), Vec::expand (c.b2), Vec::expand (c.a1), Vec::expand (c.a2) };
    }

    std::array<Vec, 2 * numBands> s;
    for (size_t j = 0; j < s.size(); ++j)
    {
        // A register may hold more than two doubles; the lanes beyond the pair stay at zero.
        s[j] = Vec::expand (0.0);
        s[j].set (0, leftState[j]);
        s[j].set (1, rightState[j]);
    }

    // Loading from and storing to a raw array needs register alignment.
    alignas (Vec::SIMDRegisterSize) double frame[Vec::size()] {};
    for (size_t i = 0; i < numSamples; ++i)
    {
        frame[0] = left[i];
        frame[1] = right[i];
        runCascade (Vec::fromRawArray (frame), k, s).copyToRawArray (frame);
        left[i] = (float) frame[0];
        right[i] = (float) frame[1];
    }

    for (size_t j = 0; j < s.size(); ++j)
    {
        leftState[j] = s[j].get (0);
        rightState[j] = s[j].get (1);
    }
}
