/*
 * Paints a rotary slider from vector shapes, back to front: track arc, value arc, knob body,
 * pointer. All sizes derive from the smaller side of the rectangle, and the colours are looked up
 * through the slider.
 */
#include "TarnoLookAndFeel.h"

TarnoLookAndFeel::TarnoLookAndFeel()
{
    setColour (juce::Slider::rotarySliderFillColourId, juce::Colour (0xffffffff));
    // Zero alpha makes the outline around the text box invisible.
    setColour (juce::Slider::textBoxOutlineColourId, juce::Colour (0x00ffffff));
}

void TarnoLookAndFeel::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height,
                                         float sliderPosProportional, float rotaryStartAngle,
                                         float rotaryEndAngle, juce::Slider& slider)
{
    // The whole rectangle is used, with a thinner line than the framework's V4
    // knob, which insets by 10 pixels and caps the line at 8.
    const float radius = (float) juce::jmin (width, height) * 0.5f;
    const float toAngle = rotaryStartAngle + sliderPosProportional * (rotaryEndAngle - rotaryStartAngle);
    const float lineW = juce::jmin (4.0f, radius * 0.5f);
    const float arcRadius = radius - lineW * 0.5f;
    const float cx = (float) x + (float) width * 0.5f;
    const float cy = (float) y + (float) height * 0.5f;
    const juce::PathStrokeType stroke (lineW, juce::PathStrokeType::curved, juce::PathStrokeType::rounded);

    const auto strokeArc = [&] (float endAngle, juce::Colour colour)
    {
        juce::Path arc;
        arc.addCentredArc (cx, cy, arcRadius, arcRadius, 0.0f, rotaryStartAngle, endAngle, true);
        g.setColour (colour);
        g.strokePath (arc, stroke);
    };

    strokeArc (rotaryEndAngle, slider.findColour (juce::Slider::rotarySliderOutlineColourId));

    // A disabled slider loses its value arc but keeps the pointer.
    if (slider.isEnabled())
        strokeArc (toAngle, slider.findColour (juce::Slider::rotarySliderFillColourId));

    // Leaves a gap one line wide inside the arc: 18 - 6 = 12 in a 40 pixel square. At a radius of
    // 8 or less this comes to 0.
    const float knobRadius = arcRadius - 1.5f * lineW;
    g.setColour (slider.findColour (juce::Slider::rotarySliderOutlineColourId));
    g.fillEllipse (cx - knobRadius, cy - knobRadius, 2.0f * knobRadius, 2.0f * knobRadius);

    juce::Path pointer;
    pointer.addRoundedRectangle (-1.0f, -knobRadius, 2.0f, knobRadius * 0.5f, 1.0f);
    g.setColour (slider.findColour (juce::Slider::rotarySliderFillColourId));
    // The pointer is drawn upright around the origin, so it must be rotated before it is moved to
    // the centre.
    g.fillPath (pointer, juce::AffineTransform::rotation (toAngle).translated (cx, cy));
}
