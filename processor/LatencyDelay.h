#pragma once

#include <JuceHeader.h>

// Delays the host signal by the reported latency while the chain is switched
// off or the host bypasses the plug-in, and meanwhile remembers the latest
// input so a switch-off continues the signal seamlessly and a switch-on can
// refill the chain's filters.
class LatencyDelay
{
public:
    // Keeps the history when it is already large enough, so a new latency
    // reads further back into the same signal instead of starting from silence.
    void prepare (int numChannels, int delaySamples);
    // Forgets the signal heard so far.
    void reset() noexcept;
    // Feeds the history while the chain runs and the delay does not.
    void remember (const juce::AudioBuffer<float>& buffer, int numChannels) noexcept;
    void process (juce::AudioBuffer<float>& buffer, int numChannels) noexcept;
    // A copy of the newest input, oldest first: longer than any engine's
    // filters remember; empty when no input came since the last reset.
    // Valid until the next call.
    juce::AudioBuffer<float> recentInput() noexcept;

private:
    void append (float* past, const float* in, int n) const noexcept;
    static int historyLength();

    int delay = 0;
    bool heardInput = false;
    juce::AudioBuffer<float> history, scratch;
};
