#pragma once

#include <JuceHeader.h>
#include "VectorClones.h"

namespace juce::dsp
{

// Asymmetric saturation stage: small signals pass, a soft knee starts above
// `threshold`, positive peaks stop at a hard `positiveCeiling` and negative
// peaks round off softly towards `negativeLimit`. Optional input and output
// gains in decibels ramp linearly to new targets.
template <typename SampleType>
class OrvDistortion
{
public:
    void prepare (const ProcessSpec& spec) noexcept
    {
        sampleRate = spec.sampleRate;
        inputGainDb.reset (sampleRate, rampSeconds);
        outputGainDb.reset (sampleRate, rampSeconds);
    }

    template <typename ProcessContext>
    void process (const ProcessContext& context) noexcept
    {
        if (context.isBypassed)
            return;

        const auto& input = context.getInputBlock();
        auto& output = context.getOutputBlock();
        const auto numChannels = jmin (input.getNumChannels(), output.getNumChannels());
        const auto numSamples = jmin (input.getNumSamples(), output.getNumSamples());

        if (numSamples == 0)
            return;

        if (inputGainDb.isSmoothing() || outputGainDb.isSmoothing())
            processRamping (input, output, numChannels, numSamples);
        else
            processSteady (input, output, numChannels, numSamples);
    }

    double sampleRate = 0.0;
    double rampSeconds = 0.01;
    SampleType positiveCeiling = static_cast<SampleType> (2.42);
    SampleType threshold = static_cast<SampleType> (0.2);
    SmoothedValue<SampleType, ValueSmoothingTypes::Linear> inputGainDb, outputGainDb;
    bool inputGainEnabled = false;
    bool outputGainEnabled = false;

    // +8 dB: the ceiling of the soft knee and the negative clamp.
    static inline const SampleType negativeLimit = static_cast<SampleType> (Decibels::decibelsToGain (8.0));

private:
    struct Shape
    {
        SampleType threshold, positiveCeiling, negativeLimit;

        SampleType operator() (SampleType x) const noexcept
        {
            return std::max (-negativeLimit, std::min (positiveCeiling, softClip (x, threshold, negativeLimit)));
        }
    };

    // Copied out of the members so the sample loops hold them in registers.
    Shape currentShape() const noexcept { return { threshold, positiveCeiling, negativeLimit }; }

    // Written without branches so the steady loop vectorises: below the knee
    // tanh(0) adds exactly nothing to |x|, and the sign is copied back.
    static SampleType softClip (SampleType x, SampleType t, SampleType c) noexcept
    {
        x = std::min (std::max (x, static_cast<SampleType> (-5)), static_cast<SampleType> (5));
        const auto a = std::abs (x);
        const auto range = c - t;
        const auto u = std::max (a - t, static_cast<SampleType> (0)) / range;
        const auto shaped = std::min (a, t) + range * FastMathApproximations::tanh (u);
        return std::copysign (shaped, x);
    }

    // Both gains are constant over the block: one conversion per block.
    template <typename InBlock, typename OutBlock>
    TOVAN_VECTOR_CLONES void processSteady (const InBlock& input, OutBlock& output, size_t numChannels, size_t numSamples) noexcept
    {
        const auto inGain = inputGainEnabled ? Decibels::decibelsToGain (inputGainDb.getNextValue()) : static_cast<SampleType> (1);
        const auto outGain = outputGainEnabled ? Decibels::decibelsToGain (outputGainDb.getNextValue()) : static_cast<SampleType> (1);

        const auto shape = currentShape();

        for (size_t ch = 0; ch < numChannels; ++ch)
        {
            const auto* in = input.getChannelPointer (ch);
            auto* out = output.getChannelPointer (ch);

            for (size_t i = 0; i < numSamples; ++i)
                out[i] = shape (in[i] * inGain) * outGain;
        }
    }

    // During a ramp each frame gets its own gains, shared by all channels.
    template <typename InBlock, typename OutBlock>
    void processRamping (const InBlock& input, OutBlock& output, size_t numChannels, size_t numSamples) noexcept
    {
        const auto shape = currentShape();

        for (size_t i = 0; i < numSamples; ++i)
        {
            const auto inDb = inputGainDb.getNextValue();
            const auto outDb = outputGainDb.getNextValue();
            const auto inGain = inputGainEnabled ? Decibels::decibelsToGain (inDb) : static_cast<SampleType> (1);
            const auto outGain = outputGainEnabled ? Decibels::decibelsToGain (outDb) : static_cast<SampleType> (1);

            for (size_t ch = 0; ch < numChannels; ++ch)
                output.getChannelPointer (ch)[i] = shape (input.getChannelPointer (ch)[i] * inGain) * outGain;
        }
    }
};

} // namespace juce::dsp
