#pragma once

#include <JuceHeader.h>

// A gain that moves in a straight line between silence and unity over a fixed
// time, for changes made behind it: fade out, change at the trough, fade in.
class LevelFade
{
public:
    void prepare (double sampleRate, double seconds) noexcept;
    // At unity, standing still.
    void reset() noexcept;
    // Both start from wherever the gain stands.
    void fadeOut() noexcept;
    void fadeIn() noexcept;
    // Silent at once; an empty engine then fades in from nothing.
    void silence() noexcept;

    bool isFadingOut() const noexcept { return direction < 0; }
    // A fade-out has reached silence: the time to change what lies behind it.
    bool isAtTrough() const noexcept { return direction < 0 && position == 0; }
    // Samples until a fade-out reaches silence; the most an int holds otherwise.
    int samplesUntilSilent() const noexcept;

    void process (juce::AudioBuffer<float>& buffer, int numChannels) noexcept;

private:
    int length = 1, position = 1, direction = 0;
};
