/*
 * Crossfades between a chain's output and the delayed input, steered by one smoothed share.
 * setEngaged moves the share's target, and fade advances it sample by sample; once settled at 0,
 * the delayed input is copied straight over the output.
 */
#include "ChainSwitch.h"

void ChainSwitch::prepare (double sampleRate, double fadeSeconds, int numChannels, int maxBlockSize)
{
    chainShare.reset (sampleRate, fadeSeconds);
    settlesAtNextBlock = true;
    delayed.setSize (numChannels, maxBlockSize);
    delay.prepare (numChannels, 0);
}

void ChainSwitch::makeRoomFor (int numChannels, int maxBlockSize)
{
    // The sample room never shrinks. Old contents need not survive, because process overwrites
    // this scratch buffer before reading it.
    if (numChannels != delayed.getNumChannels() || maxBlockSize > delayed.getNumSamples())
        delayed.setSize (numChannels, juce::jmax (maxBlockSize, delayed.getNumSamples()));
    delay.prepare (numChannels, delay.getDelay());
}

void ChainSwitch::setLatency (int samples) noexcept { delay.setDelay (samples); }

void ChainSwitch::reset() noexcept
{
    delay.reset();
    chainShare.setCurrentAndTargetValue (chainShare.getTargetValue());
}

void ChainSwitch::setEngaged (bool engaged) noexcept
{
    chainShare.setTargetValue (engaged ? 1.0f : 0.0f);
    if (std::exchange (settlesAtNextBlock, false))
        chainShare.setCurrentAndTargetValue (chainShare.getTargetValue());
}

bool ChainSwitch::isSettledAt (float share) const noexcept
{
    // Exact comparison works because setEngaged only ever sets targets of 1 or 0.
    return ! chainShare.isSmoothing() && chainShare.getTargetValue() == share;
}

void ChainSwitch::fade (juce::AudioBuffer<float>& chainOutput, const juce::AudioBuffer<float>& delayedInput) noexcept
{
    const auto numChannels = juce::jmin (chainOutput.getNumChannels(), delayedInput.getNumChannels());
    auto* const* out = chainOutput.getArrayOfWritePointers();
    const auto* const* in = delayedInput.getArrayOfReadPointers();

    if (isSettledAt (0.0f))
    {
        for (int ch = 0; ch < numChannels; ++ch)
            juce::FloatVectorOperations::copy (out[ch], in[ch], chainOutput.getNumSamples());
        return;
    }

    for (int i = 0; i < chainOutput.getNumSamples(); ++i)
    {
        // Taken once per sample, outside the channel loop, so all channels fade together. A share
        // of 0.25 gives a quarter chain and three quarters input.
        const auto share = chainShare.getNextValue();
        for (int ch = 0; ch < numChannels; ++ch)
            out[ch][i] = share * out[ch][i] + (1.0f - share) * in[ch][i];
    }
}
