/*
 * Mixes a processed block with a copy of its input taken beforehand. captureDry runs ahead of the
 * wet path and process after it; the view `dry` carries the copy between them, and an empty view
 * tells process to apply the output gain alone.
 */
#include "DryWetBlend.h"
#include "GainPieces.h"

void DryWetBlend::prepare (const juce::dsp::ProcessSpec& spec, double rampSeconds)
{
    for (auto* gain : { &outputGain, &wetGain, &dryGain })
        tovan::prepareGain (*gain, spec, rampSeconds);
}

void DryWetBlend::setDryCapacity (int numChannels, int numSamples)
{
    dryBuffer.setSize (numChannels, juce::jmax (0, numSamples));
    // The view points into dryBuffer, whose memory setSize may have replaced.
    dry = {};
}

void DryWetBlend::setTargets (float outputLinear, float wetLevel)
{
    // A target offered mid-ramp is dropped, not queued, so it must be offered again once the ramp
    // ends.
    tovan::setTargetWhenSettled (outputGain, outputLinear);
    tovan::setTargetWhenSettled (wetGain, wetLevel);
    tovan::setTargetWhenSettled (dryGain, 1.0f - wetLevel);
}

void DryWetBlend::reset() noexcept
{
    for (auto* gain : { &outputGain, &wetGain, &dryGain })
        gain->reset();
    dry = {};
}

bool DryWetBlend::needsDry() const
{
    return wetGain.isSmoothing() || dryGain.isSmoothing()
           || wetGain.getGainLinear() != 1.0f || dryGain.getGainLinear() != 0.0f;
}

void DryWetBlend::captureDry (const juce::dsp::AudioBlock<float>& block)
{
    const auto numChannels = block.getNumChannels();
    const auto numSamples = block.getNumSamples();
    const auto fits = (size_t) dryBuffer.getNumChannels() >= numChannels && (size_t) dryBuffer.getNumSamples() >= numSamples;

    dry = {};
    if (needsDry() && fits)
    {
        dry = juce::dsp::AudioBlock<float> (dryBuffer).getSubsetChannelBlock (0, numChannels).getSubBlock (0, numSamples);
        dry.copyFrom (block);
    }
}

void DryWetBlend::process (const juce::dsp::ProcessContextReplacing<float>& context)
{
    const auto& wet = context.getOutputBlock();
    if (dry.getNumChannels() == 0)
        tovan::applyGain (outputGain, wet);
    else
        blend (wet);
    // Without this, a process call with no new capture would blend in old input.
    dry = {};
}

void DryWetBlend::blend (const juce::dsp::AudioBlock<float>& wet)
{
    // Ramps advance only inside the gain stages, while getGainLinear gives the ramp's target, so a
    // moving gain cannot use the single pass below.
    if (outputGain.isSmoothing() || wetGain.isSmoothing() || dryGain.isSmoothing())
    {
        tovan::applyGain (outputGain, wet);
        tovan::applyGain (wetGain, wet);
        tovan::applyGain (dryGain, dry);
        wet.add (dry);
        return;
    }

    // Settled: one branch-free pass that vectorises.
    const auto wetLevel = outputGain.getGainLinear() * wetGain.getGainLinear();
    // With output 0.5 and wet 0.25, wetLevel is 0.125 and dryLevel 0.75: samples 0.8 wet and 0.4
    // dry give 0.1 + 0.3 = 0.4.
    const auto dryLevel = dryGain.getGainLinear();
    const auto numSamples = wet.getNumSamples();
    for (size_t ch = 0; ch < wet.getNumChannels(); ++ch)
    {
        auto* out = wet.getChannelPointer (ch);
        const auto* in = dry.getChannelPointer (ch);
        for (size_t i = 0; i < numSamples; ++i)
            out[i] = out[i] * wetLevel + in[i] * dryLevel;
    }
}
