/*
 * Counts a position between 0 and length and multiplies the audio by their ratio. The direction
 * moves it one step per sample. A finished fade-in turns into standing still, while a finished
 * fade-out keeps its direction, so isAtTrough stays true until the caller acts.
 */
#include "LevelFade.h"

void LevelFade::prepare (double sampleRate, double seconds) noexcept
{
    // At least one step, as process divides by it.
    length = juce::jmax (1, (int) (sampleRate * seconds));
    reset();
}

void LevelFade::reset() noexcept
{
    position = length;
    direction = 0;
}

void LevelFade::fadeOut() noexcept { direction = -1; }
void LevelFade::fadeIn() noexcept { direction = 1; }

void LevelFade::silence() noexcept
{
    position = 0;
    direction = 0;
}

int LevelFade::samplesUntilSilent() const noexcept
{
    return isFadingOut() ? position : std::numeric_limits<int>::max();
}

void LevelFade::process (juce::AudioBuffer<float>& buffer, int numChannels) noexcept
{
    numChannels = juce::jmin (numChannels, buffer.getNumChannels());
    const auto numSamples = buffer.getNumSamples();
    const auto standing = direction == 0 || position == (direction > 0 ? length : 0);

    if (standing)
    {
        // A fade-out that reached silence waits there for its fade-in.
        if (direction > 0)
            direction = 0;
        if (position == 0)
            for (int ch = 0; ch < numChannels; ++ch)
                buffer.clear (ch, 0, numSamples);
        return;
    }

    auto* const* samples = buffer.getArrayOfWritePointers();
    for (int i = 0; i < numSamples; ++i)
    {
        // Stepping before the gain is taken makes a fade-out of length 4 give 0.75, 0.5, 0.25, 0:
        // silent on the fourth sample, as samplesUntilSilent counts.
        position = juce::jlimit (0, length, position + direction);
        const auto gain = (float) position / (float) length;
        for (int ch = 0; ch < numChannels; ++ch)
            samples[ch][i] *= gain;
    }
}
