#pragma once

#include "LookAndFeel_OrvEuro.h"

// Rotary sliders as vector arc knobs: a track arc, a value arc, a round body
// and a pointer.
class TarnoLookAndFeel : public LookAndFeel_OrvEuro
{
public:
    TarnoLookAndFeel();

    void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height, float sliderPosProportional,
                           float rotaryStartAngle, float rotaryEndAngle, juce::Slider&) override;
};
