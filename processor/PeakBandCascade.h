#pragma once

#include <JuceHeader.h>
#include "EqBandTable.h"
#include "VectorClones.h"

// The seven peak bands as one cascade, run sample by sample through all
// bands. Coefficients and filter state are double precision: at high
// oversampling factors the low bands sit at a tiny fraction of the rate,
// where single precision visibly bends their response.
class PeakBandCascade
{
public:
    static constexpr size_t numBands = numEqBands;

    // One filter state per channel of the spec; rate and block size play no part.
    void prepare (const juce::dsp::ProcessSpec& spec);
    void reset() noexcept;
    // Takes raw {b0, b1, b2, a0, a1, a2} and normalises them.
    void setCoefficients (size_t band, const std::array<double, 6>& raw) noexcept;
    void process (const juce::dsp::ProcessContextReplacing<float>& context) noexcept;

private:
    struct Coefficients { double b0 = 1.0, b1 = 0.0, b2 = 0.0, a1 = 0.0, a2 = 0.0; };
    // Per band the two transposed direct form II states.
    using ChannelState = std::array<double, 2 * numBands>;

    void processSingle (float* samples, size_t numSamples, ChannelState& channel) const noexcept;
    TOVAN_VECTOR_CLONES void processPair (float* left, float* right, size_t numSamples, ChannelState& leftState, ChannelState& rightState) const noexcept;

    std::array<Coefficients, numBands> coefficients {};
    std::vector<ChannelState> state;
};
