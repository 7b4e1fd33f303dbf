#include "LookAndFeel_OrvFilmstripSlider.h"

LookAndFeel_OrvFilmstripSlider::LookAndFeel_OrvFilmstripSlider (juce::Image strip, int frames)
{
    scale = 0.5;
    filmstrip = strip;
    numFrames = frames;
    jassert (numFrames >= 1);
}

LookAndFeel_OrvFilmstripSlider::~LookAndFeel_OrvFilmstripSlider() = default;

void LookAndFeel_OrvFilmstripSlider::drawRotarySlider (juce::Graphics& g, int, int, int, int, float, float, float,
                                                       juce::Slider& slider)
{
    const int width = filmstrip.isValid() ? filmstrip.getWidth() : 0;
    const int height = filmstrip.isValid() ? filmstrip.getHeight() : 0;

    // Single precision, as the frame positions were laid out; any value above
    // a frame's exact position shows the next frame up. Rounding the proportion
    // can lift a value that sits on a frame a float step or two above it, so
    // the ceiling forgives a few steps.
    const double proportion = (double) (float) slider.valueToProportionOfLength (slider.getValue());
    const double framePosition = (numFrames - 1.0) * proportion;
    const double roundingTolerance = (numFrames - 1.0) * 4.0 * std::numeric_limits<float>::epsilon();
    const int frameIndex = (int) std::ceil (framePosition - roundingTolerance);
    const int frameHeight = height / numFrames;

    g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);
    const auto frame = filmstrip.getClippedImage ({ 0, frameIndex * frameHeight, width, frameHeight });
    g.drawImageTransformed (frame, juce::AffineTransform::scale ((float) scale));
}
