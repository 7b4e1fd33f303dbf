#pragma once

#include "LookAndFeel_OrvEuro.h"

// Draws a slider as one frame of a picture strip: frames stacked top to
// bottom, the first showing the lowest value. The frame is drawn at half
// size at the slider's origin, whatever the slider's bounds.
class LookAndFeel_OrvFilmstripSlider : public LookAndFeel_OrvEuro
{
public:
    LookAndFeel_OrvFilmstripSlider (juce::Image filmstrip, int numFrames);
    ~LookAndFeel_OrvFilmstripSlider() override;

    void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height,
                           float sliderPos, float rotaryStartAngle, float rotaryEndAngle,
                           juce::Slider&) override;

private:
    double scale;
    int numFrames;
    juce::Image filmstrip;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LookAndFeel_OrvFilmstripSlider)
};
