#pragma once

#include <JuceHeader.h>

// A translucent black backdrop behind the EQ front panel.
class PluginUI_BlackBox : public juce::Component
{
public:
    PluginUI_BlackBox();

    void paint (juce::Graphics&) override;
    void resized() override;
};
