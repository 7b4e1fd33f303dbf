#pragma once

#include <JuceHeader.h>
#include "GeekTweaks.h"
#include "LookAndFeel_OrvDings.h"
#include "LookAndFeel_OrvEuro.h"
#include "LookAndFeel_WavBrowser.h"
#include "PluginUI_470.h"
#include "PluginUI_BlackBox.h"
#include "PluginUI_Headbar.h"
#include "TarnoLookAndFeel.h"

// The panel that fills the editor, 980 x 397: front panel, header, preset bar,
// buttons, logos and the settings panel. It owns the look-and-feels its
// children draw with and shares the process-wide default base look with every
// other top panel. It acts on nothing itself; the editor listens to its
// controls.
class PluginUI1x : public juce::Component,
                   public juce::ComboBox::Listener,
                   public juce::Slider::Listener,
                   public juce::Button::Listener
{
public:
    PluginUI1x();
    ~PluginUI1x() override;

    void paint (juce::Graphics&) override;
    void resized() override;

    void comboBoxChanged (juce::ComboBox*) override;
    void sliderValueChanged (juce::Slider*) override;
    void buttonClicked (juce::Button*) override;

    // The look-and-feels come first so that they outlive every child. The
    // base look is built, and made the default, before any child exists.
    juce::SharedResourcePointer<LookAndFeel_OrvEuroDefault> orvEuro;
    std::unique_ptr<TarnoLookAndFeel> tarnoLookAndFeel;
    std::unique_ptr<LookAndFeel_OrvDings> dingsLookAndFeel;
    std::unique_ptr<LookAndFeel_WavBrowser> browserLookAndFeel;

    // Children, bottom to top.
    std::unique_ptr<PluginUI_BlackBox> blackBox;
    std::unique_ptr<PluginUI_470> eqPanel;
    std::unique_ptr<PluginUI_Headbar> headbar;
    std::unique_ptr<juce::ComboBox> presetSelect;
    std::unique_ptr<juce::Label> pluginLogo;
    std::unique_ptr<juce::Slider> presetIncDec;
    std::unique_ptr<juce::Label> versionLabel;
    std::unique_ptr<juce::TextButton> presetA;
    std::unique_ptr<juce::TextButton> presetB;
    std::unique_ptr<juce::TextButton> presetSwap;
    std::unique_ptr<juce::TextButton> savePreset;
    std::unique_ptr<juce::TextButton> geekTweaksButton;
    std::unique_ptr<juce::TextButton> bypass;
    std::unique_ptr<juce::ImageButton> orvaneLogo;
    std::unique_ptr<GeekTweaks> geekTweaks;
    std::unique_ptr<juce::ImageButton> tesmirLogo;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PluginUI1x)
};
