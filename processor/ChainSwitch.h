#pragma once

#include <JuceHeader.h>
#include "LatencyDelay.h"

// The enable switch and the host's bypass. The chain runs whichever way the
// switch stands, so it comes back on as if it had never stopped, at the cost
// of running it while its output goes unheard. The switch fades between the
// chain's output and the input delayed by the latency the host compensates
// for, so the signal leaves equally late either way.
class ChainSwitch
{
public:
    // The fade's time, and room for blocks up to `maxBlockSize`. The delay
    // keeps the input it heard when it already has room.
    void prepare (double sampleRate, double fadeSeconds, int numChannels, int maxBlockSize);
    // Grows the room for blocks, keeping what the delay heard.
    void makeRoomFor (int numChannels, int maxBlockSize);
    void setLatency (int samples) noexcept;
    // Forgets the input heard and ends the fade at its target.
    void reset() noexcept;

    void setEngaged (bool engaged) noexcept;

    // The chain runs on `piece` in place; the piece then leaves as the
    // switch's share of it and of the delayed input.
    template <typename RunChain>
    void process (juce::AudioBuffer<float>& piece, int numChannels, RunChain&& runChain) noexcept
    {
        if (isSettledAt (1.0f))
        {
            delay.remember (piece, numChannels);
            runChain (piece);
            return;
        }

        juce::AudioBuffer<float> delayedInput (delayed.getArrayOfWritePointers(), juce::jmin (numChannels, delayed.getNumChannels()),
                                               piece.getNumSamples());
        for (int ch = 0; ch < delayedInput.getNumChannels(); ++ch)
            delayedInput.copyFrom (ch, 0, piece, ch, 0, piece.getNumSamples());
        delay.process (delayedInput, numChannels);

        runChain (piece);
        fade (piece, delayedInput);
    }

private:
    bool isSettledAt (float share) const noexcept;
    void fade (juce::AudioBuffer<float>& chainOutput, const juce::AudioBuffer<float>& delayedInput) noexcept;

    LatencyDelay delay;
    // The share of the output that comes from the chain: 1 while engaged, 0
    // otherwise, moving over the fade time at each change.
    juce::SmoothedValue<float> chainShare { 1.0f };
    // Nothing was heard through a newly prepared chain: the first block takes
    // the switch as it finds it, without a fade.
    bool settlesAtNextBlock = true;
    juce::AudioBuffer<float> delayed;
};
