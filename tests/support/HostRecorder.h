#pragma once

#include <JuceHeader.h>
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>

namespace tovan_test
{
// What a host hears from the processor: gestures and value changes of its
// parameters, by host index.
struct HostRecorder : juce::AudioProcessorListener
{
    struct Event
    {
        char kind; // 'b'egin, 'c'hange, 'e'nd
        int index;
        float value;
    };

    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float value) override { events.push_back ({ 'c', index, value }); }
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}
    void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int index) override { events.push_back ({ 'b', index, 0.0f }); }
    void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int index) override { events.push_back ({ 'e', index, 0.0f }); }

    // The kinds of the events about one parameter, in order, e.g. "bcce".
    std::string kindsFor (int index) const
    {
        std::string kinds;
        for (const auto& e : events)
            if (e.index == index)
                kinds += e.kind;
        return kinds;
    }

    std::vector<float> valuesFor (int index) const
    {
        std::vector<float> values;
        for (const auto& e : events)
            if (e.index == index && e.kind == 'c')
                values.push_back (e.value);
        return values;
    }

    std::vector<Event> events;
};

// What the host hears from the processor while `action` runs.
inline HostRecorder recordHostDuring (juce::AudioProcessor& processor, const std::function<void()>& action)
{
    HostRecorder host;
    processor.addListener (&host);
    action();
    processor.removeListener (&host);
    return host;
}

// One action and what the host should hear of one watched parameter.
struct HostHearingCase
{
    const char* name;
    std::function<void()> action;
    std::string events;       // kinds, as HostRecorder::kindsFor gives them
    std::vector<float> values;
};

// Runs each case in turn: the host hears exactly its events of `watched`
// and nothing of `unchanged`.
inline void expectHostHears (juce::AudioProcessor& processor, int watched, int unchanged,
                             std::initializer_list<HostHearingCase> cases)
{
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        const auto host = recordHostDuring (processor, c.action);
        EXPECT_EQ (host.kindsFor (watched), c.events);
        EXPECT_EQ (host.valuesFor (watched), c.values);
        EXPECT_EQ (host.kindsFor (unchanged), "") << "unchanged, so not announced";
    }
}
} // namespace tovan_test
