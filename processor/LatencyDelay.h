#pragma once

#include <JuceHeader.h>

// Delays the host signal by the reported latency while the chain is switched
// off or the host bypasses the plug-in, and meanwhile remembers the latest
// input so a switch-off continues the signal seamlessly.
class LatencyDelay
{
public:
    // Room for the longest engine's latency; keeps the history when it is
    // already large enough, so a new latency reads further back into the same
    // signal instead of starting from silence.
    void prepare (int numChannels, int delaySamples);
    // Within the room prepared: allocates nothing.
    void setDelay (int delaySamples) noexcept;
    int getDelay() const noexcept { return delay; }
    // Forgets the signal heard so far.
    void reset() noexcept;
    // Feeds the history while the chain runs and the delay does not.
    void remember (const juce::AudioBuffer<float>& buffer, int numChannels) noexcept;
    void process (juce::AudioBuffer<float>& buffer, int numChannels) noexcept;

private:
    void append (float* past, const float* in, int n) const noexcept;
    static int historyLength();

    int delay = 0;
    juce::AudioBuffer<float> history, scratch;
};
