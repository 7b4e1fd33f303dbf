#pragma once

#include <JuceHeader.h>
#include "LookAndFeel_WavBrowser.h"

// The settings panel: oversampling rates for real-time and offline rendering,
// the latency line, the tool-tip and theme switches and "Save". It only builds
// and paints its controls; the editor binds and reacts to them.
class GeekTweaks : public juce::Component,
                   public juce::Button::Listener,
                   public juce::ComboBox::Listener
{
public:
    GeekTweaks();
    ~GeekTweaks() override;

    void paint (juce::Graphics&) override;
    void resized() override;

    void buttonClicked (juce::Button*) override;
    void comboBoxChanged (juce::ComboBox*) override;

    // Declared first so that it outlives the two combo boxes that use it.
    std::unique_ptr<LookAndFeel_WavBrowser> browserLookAndFeel;

    std::unique_ptr<juce::GroupComponent> OversamplingSettings;
    std::unique_ptr<juce::Label> crushLabel;
    std::unique_ptr<juce::Label> osOnlineLabel;
    std::unique_ptr<juce::TextButton> SaveSettings;
    std::unique_ptr<juce::ComboBox> oversamplingOnline;
    std::unique_ptr<juce::Label> osOfflineLabel;
    std::unique_ptr<juce::ComboBox> oversamplingOffline;
    std::unique_ptr<juce::GroupComponent> UISettings;
    std::unique_ptr<juce::ToggleButton> showTooltips;
    std::unique_ptr<juce::Label> latency;
    std::unique_ptr<juce::GroupComponent> themeSettings;
    std::unique_ptr<juce::ToggleButton> themeGray;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GeekTweaks)
};
