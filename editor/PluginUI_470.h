#pragma once

#include <JuceHeader.h>
#include "LookAndFeel_OrvFilmstripSlider.h"

// The equaliser's front plate with its seven band faders. Each fader is a
// slider drawn as one frame of a picture strip; the black and the grey theme
// each have a plate and seven strips of their own. The panel knows nothing
// of parameters: the editor binds the sliders and switches the theme.
class PluginUI_470 : public juce::Component,
                     public juce::Slider::Listener
{
public:
    PluginUI_470();
    ~PluginUI_470() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void sliderValueChanged (juce::Slider*) override;

    void setGrayTheme (bool gray);
    // eq50 ... eq12500, in the order of eqBandTable.
    std::vector<juce::Slider*> bandSliders();

    // Declared before the sliders, so they outlive every slider using them.
    std::unique_ptr<LookAndFeel_OrvFilmstripSlider> lookAndFeelBlack50, lookAndFeelGray50,
        lookAndFeelBlack130, lookAndFeelGray130, lookAndFeelBlack320, lookAndFeelGray320,
        lookAndFeelBlack800, lookAndFeelGray800, lookAndFeelBlack2000, lookAndFeelGray2000,
        lookAndFeelBlack5000, lookAndFeelGray5000, lookAndFeelBlack12500, lookAndFeelGray12500;

    bool grayTheme = false;
    int numFrames = 51;

    juce::Image filmstripBlack50, filmstripBlack130, filmstripBlack320, filmstripBlack800,
        filmstripBlack2000, filmstripBlack5000, filmstripBlack12500,
        filmstripGray50, filmstripGray130, filmstripGray320, filmstripGray800,
        filmstripGray2000, filmstripGray5000, filmstripGray12500;

    std::unique_ptr<juce::Slider> eq50, eq130, eq320, eq800, eq2000, eq5000, eq12500;

    std::unique_ptr<juce::Drawable> backgroundGray;
    std::unique_ptr<juce::Drawable> backgroundBlack;

private:
    struct BandParts
    {
        std::unique_ptr<juce::Slider>& slider;
        juce::Image& blackStrip;
        juce::Image& grayStrip;
        std::unique_ptr<LookAndFeel_OrvFilmstripSlider>& blackLook;
        std::unique_ptr<LookAndFeel_OrvFilmstripSlider>& grayLook;
    };
    std::vector<BandParts> bandsInOrder();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PluginUI_470)
};
