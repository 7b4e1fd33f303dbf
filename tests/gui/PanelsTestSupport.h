#pragma once

#include <JuceHeader.h>
#include <functional>

// Helpers for the look-and-feel and panel tests: software rendering into an
// image, pixel searches and real clicks.
namespace panels_test
{
// The component and its children painted by the software renderer onto a
// transparent image of the component's size.
inline juce::Image render (juce::Component& component)
{
    juce::Image image (juce::Image::ARGB, component.getWidth(), component.getHeight(), true,
                       juce::SoftwareImageType());
    juce::Graphics g (image);
    component.paintEntireComponent (g, false);
    return image;
}

inline juce::Image blankImage (int width, int height)
{
    return juce::Image (juce::Image::ARGB, width, height, true, juce::SoftwareImageType());
}

// The smallest rectangle holding every pixel that matches, empty if none does.
inline juce::Rectangle<int> boundsOfPixels (const juce::Image& image,
                                            const std::function<bool (juce::Colour)>& matches)
{
    juce::Rectangle<int> found;
    bool any = false;
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (matches (image.getPixelAt (x, y)))
            {
                const juce::Rectangle<int> pixel (x, y, 1, 1);
                found = any ? found.getUnion (pixel) : pixel;
                any = true;
            }
    return found;
}

inline bool isVisible (juce::Colour c) { return c.getAlpha() > 0; }

inline juce::uint8 maxAlpha (const juce::Image& image)
{
    juce::uint8 alpha = 0;
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            alpha = juce::jmax (alpha, image.getPixelAt (x, y).getAlpha());
    return alpha;
}

// Writes the image as PNG into $TOVAN_TEST_PICTURES, when that is set, for
// looking at a rendering by eye: small ones enlarged pixel for pixel, on a
// mid-grey ground so that both white and black drawing show.
inline void keepPicture (const juce::Image& original, const juce::String& name)
{
    const int zoom = juce::jmax (1, 240 / juce::jmax (original.getWidth(), original.getHeight()));
    juce::Image image (juce::Image::RGB, original.getWidth() * zoom, original.getHeight() * zoom, true);
    {
        juce::Graphics g (image);
        g.fillAll (juce::Colour (0xff808080));
        g.setImageResamplingQuality (juce::Graphics::lowResamplingQuality);
        g.drawImageTransformed (original, juce::AffineTransform::scale ((float) zoom));
    }
    const auto folder = juce::SystemStats::getEnvironmentVariable ("TOVAN_TEST_PICTURES", {});
    if (folder.isEmpty())
        return;
    const auto file = juce::File (folder).getChildFile (name + ".png");
    file.deleteFile();
    juce::FileOutputStream out (file);
    juce::PNGImageFormat().writeImageToStream (image, out);
}

// A press and release of the main mouse button over the component's centre,
// delivered straight to it as the framework would.
inline void click (juce::Component& component)
{
    auto source = juce::Desktop::getInstance().getMainMouseSource();
    const auto centre = component.getLocalBounds().getCentre().toFloat();
    const auto now = juce::Time::getCurrentTime();
    const juce::MouseEvent down (source, centre, juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier),
                                 juce::MouseInputSource::defaultPressure, 0.0f, 0.0f, 0.0f, 0.0f, &component,
                                 &component, now, centre, now, 1, false);
    const juce::MouseEvent up (source, centre, juce::ModifierKeys(), juce::MouseInputSource::defaultPressure,
                               0.0f, 0.0f, 0.0f, 0.0f, &component, &component, now, centre, now, 1, false);
    component.mouseEnter (down);
    component.mouseDown (down);
    component.mouseUp (up);
}

// Makes the look-and-feel the process-wide default for the scope, with a fresh
// typeface cache on entry and exit, and gives the framework's default back.
class ScopedDefaultLookAndFeel
{
public:
    explicit ScopedDefaultLookAndFeel (juce::LookAndFeel& lookAndFeel)
    {
        juce::LookAndFeel::setDefaultLookAndFeel (&lookAndFeel);
        juce::Typeface::clearTypefaceCache();
    }

    ~ScopedDefaultLookAndFeel()
    {
        juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
        juce::Typeface::clearTypefaceCache();
    }
};
} // namespace panels_test
