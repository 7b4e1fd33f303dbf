/*
 * Keeps the latest input of each channel in a plain buffer, newest sample last, and plays it back
 * a set number of samples late. Both remember and process feed that history, so it stays
 * continuous when the caller alternates between them, provided each block goes through just one of
 * the two. The room comes from prepare, and the other calls work inside it.
 */
#include "LatencyDelay.h"

void LatencyDelay::prepare (int numChannels, int delaySamples)
{
    delay = juce::jmax (0, delaySamples);

    const auto capacity = juce::jmax (delay, historyLength());
    if (history.getNumChannels() == numChannels && history.getNumSamples() >= capacity)
        return;

    history.setSize (numChannels, capacity);
    scratch.setSize (numChannels, capacity);
    reset();
}

void LatencyDelay::setDelay (int delaySamples) noexcept
{
    // Limited to the room, since process reads that far back from the end of the history.
    delay = juce::jlimit (0, history.getNumSamples(), delaySamples);
}

void LatencyDelay::reset() noexcept
{
    history.clear();
}

// The longest engine's latency, so any engine's delay fits without a new
// allocation.
int LatencyDelay::historyLength()
{
    static const auto length = juce::roundToInt (
        juce::dsp::Oversampling<float> (1, 5, juce::dsp::Oversampling<float>::filterHalfBandFIREquiripple, true, false)
            .getLatencyInSamples()) + 1;
    return length;
}

// Keeps the newest samples of the history followed by the input.
void LatencyDelay::append (float* past, const float* in, int n) const noexcept
{
    const auto capacity = history.getNumSamples();
    if (n >= capacity)
    {
        juce::FloatVectorOperations::copy (past, in + n - capacity, capacity);
    }
    else
    {
        // The ranges overlap, hence memmove: with room for 8 and 3 new samples, 3..7 move to 0..4
        // and the input fills 5..7.
        std::memmove (past, past + n, sizeof (float) * (size_t) (capacity - n));
        juce::FloatVectorOperations::copy (past + capacity - n, in, n);
    }
}

void LatencyDelay::remember (const juce::AudioBuffer<float>& buffer, int numChannels) noexcept
{
    numChannels = juce::jmin (numChannels, buffer.getNumChannels(), history.getNumChannels());
    for (int ch = 0; ch < numChannels; ++ch)
        append (history.getWritePointer (ch), buffer.getReadPointer (ch), buffer.getNumSamples());
}

void LatencyDelay::process (juce::AudioBuffer<float>& buffer, int numChannels) noexcept
{
    const auto n = buffer.getNumSamples();
    const auto leaving = juce::jmin (n, delay);
    numChannels = juce::jmin (numChannels, buffer.getNumChannels(), history.getNumChannels());

    for (int ch = 0; ch < numChannels; ++ch)
    {
        auto* past = history.getWritePointer (ch);
        auto* oldest = scratch.getWritePointer (ch);
        auto* io = buffer.getWritePointer (ch);

        // Saved first, because append shifts these samples. With a delay of 3 and 5 samples in,
        // the last 3 of the history come out first, then the first 2 of the input.
        juce::FloatVectorOperations::copy (oldest, past + history.getNumSamples() - delay, leaving);
        append (past, io, n);
        if (n > delay)
            std::memmove (io + delay, io, sizeof (float) * (size_t) (n - delay));
        juce::FloatVectorOperations::copy (io, oldest, leaving);
    }
}
