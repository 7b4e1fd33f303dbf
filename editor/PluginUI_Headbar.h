#pragma once

#include <JuceHeader.h>

// The dark header bar across the top of the editor, with a soft shadow along
// its lower edge that falls on the top of the EQ front panel.
class PluginUI_Headbar : public juce::Component
{
public:
    PluginUI_Headbar();

    void paint (juce::Graphics&) override;
    void resized() override;
};
