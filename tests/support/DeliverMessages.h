#pragma once

#include <JuceHeader.h>

namespace juce
{
// The framework's own message pump (the one its modal loops use); declared
// here because no public header exposes it when modal loops are switched off.
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace juce

namespace tovan_test
{
// Delivers every message already queued: asynchronous notifications, clicks,
// modal callbacks, X events. Call on the message thread.
inline void deliverPendingMessages()
{
    for (int i = 0; i < 1000 && juce::dispatchNextMessageOnSystemQueue (true); ++i)
    {
    }
}
} // namespace tovan_test
