#include <JuceHeader.h>
#include <gtest/gtest.h>
#include "PanelsTestKit.h"
#include "TarnoLookAndFeel.h"

using namespace tovan_test;

namespace
{
const juce::Colour track (0xffff0000);
const juce::Colour value (0xff00ff00);

// A rotary knob of the given size, with the track (and body) red and the
// value arc (and pointer) green.
struct Knob
{
    explicit Knob (int size, double proportion = 0.5)
    {
        slider.setLookAndFeel (&tarno);
        slider.setSliderStyle (juce::Slider::RotaryVerticalDrag);
        slider.setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
        slider.setRange (0.0, 1.0);
        slider.setValue (proportion);
        slider.setColour (juce::Slider::rotarySliderOutlineColourId, track);
        slider.setColour (juce::Slider::rotarySliderFillColourId, value);
        slider.setSize (size, size);
    }
    ~Knob() { slider.setLookAndFeel (nullptr); }

    TarnoLookAndFeel tarno;
    juce::Slider slider;
};

// The pixel at a distance from the centre of a 40 x 40 knob, in a direction
// given clockwise from twelve o'clock.
juce::Colour pixelAt (const juce::Image& image, float radius, float angle)
{
    const auto x = 20.0f + radius * std::sin (angle);
    const auto y = 20.0f - radius * std::cos (angle);
    return image.getPixelAt ((int) std::floor (x), (int) std::floor (y));
}

constexpr float pi = juce::MathConstants<float>::pi;
} // namespace

TEST (Tarno, ColoursOverTheBase)
{
    TarnoLookAndFeel tarno;
    EXPECT_EQ (tarno.findColour (juce::Slider::rotarySliderFillColourId).getARGB(), 0xffffffffu);
    EXPECT_EQ (tarno.findColour (juce::Slider::textBoxOutlineColourId).getARGB(), 0x00ffffffu);
    EXPECT_EQ (tarno.findColour (juce::Slider::rotarySliderOutlineColourId).getARGB(), 0xff333336u);
}

TEST (Tarno, FortyPixelKnobGeometry)
{
    Knob knob (40);  // half way: the pointer is at twelve o'clock
    const auto image = render (knob.slider);
    keepPicture (image, "tarno40");

    // Arc of radius 18, 4 wide: value in green up to twelve o'clock, track in red after it.
    EXPECT_EQ (pixelAt (image, 18.0f, -pi / 2), value);
    EXPECT_EQ (pixelAt (image, 18.0f, pi / 2), track);
    EXPECT_EQ (pixelAt (image, 18.0f, pi), juce::Colours::transparentBlack);  // the gap at the bottom

    // Nothing between the arc's inner edge (16) and the body (12).
    EXPECT_EQ (pixelAt (image, 14.0f, pi / 2), juce::Colours::transparentBlack);
    EXPECT_EQ (pixelAt (image, 14.0f, -pi / 2), juce::Colours::transparentBlack);

    // Body of radius 12 in the track colour, pointer 2 wide from 12 to 6 in the value colour.
    EXPECT_EQ (pixelAt (image, 10.0f, pi / 2), track);
    EXPECT_EQ (image.getPixelAt (19, 10), value);
    EXPECT_EQ (image.getPixelAt (20, 10), value);
    EXPECT_EQ (image.getPixelAt (19, 15), track);
    EXPECT_EQ (image.getPixelAt (17, 10), track);

    // The whole square is used, without an inset: the arc's outer edge touches it.
    const auto painted = boundsOfPixels (image, isVisible);
    EXPECT_EQ (painted.getX(), 0);
    EXPECT_EQ (painted.getY(), 0);
    EXPECT_EQ (painted.getRight(), 40);
}

TEST (Tarno, EndsOfTheRange)
{
    Knob atStart (40, 0.0);
    const auto start = render (atStart.slider);
    // No value arc: the start of the track stays red; the pointer points at the start angle.
    const auto startAngle = atStart.slider.getRotaryParameters().startAngleRadians;
    EXPECT_EQ (pixelAt (start, 18.0f, startAngle + 0.3f), track);
    const auto pointer = pixelAt (start, 9.0f, startAngle);
    EXPECT_GT (pointer.getGreen(), pointer.getRed());

    Knob atEnd (40, 1.0);
    const auto end = render (atEnd.slider);
    EXPECT_EQ (pixelAt (end, 18.0f, pi / 2), value);
    EXPECT_EQ (pixelAt (end, 18.0f, -pi / 2), value);
}

TEST (Tarno, DisabledKnobHasNoValueArc)
{
    Knob knob (40);
    knob.slider.setEnabled (false);
    const auto image = render (knob.slider);
    EXPECT_EQ (pixelAt (image, 18.0f, -pi / 2), track);
    EXPECT_EQ (pixelAt (image, 10.0f, pi / 2), track);
    EXPECT_EQ (image.getPixelAt (19, 10), value);
}

TEST (Tarno, SmallKnobDrawsOnlyTheArcs)
{
    Knob knob (16);
    const auto image = render (knob.slider);
    keepPicture (image, "tarno16");
    // Radius 8: line 4, arc radius 6, body radius 0; the centre stays empty.
    for (int y = 6; y < 10; ++y)
        for (int x = 6; x < 10; ++x)
            EXPECT_EQ (image.getPixelAt (x, y).getAlpha(), 0) << x << "," << y;
    EXPECT_EQ (image.getPixelAt (2, 8), value);
}
