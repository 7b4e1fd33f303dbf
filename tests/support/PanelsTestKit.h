#pragma once

#include <JuceHeader.h>
#include <functional>
#include <vector>

// Helpers for the look-and-feel and panel tests: software rendering into an
// image, pixel checks and real clicks.
namespace tovan_test
{
// A transparent image for the software renderer.
inline juce::Image blankImage (int width, int height)
{
    return juce::Image (juce::Image::ARGB, width, height, true, juce::SoftwareImageType());
}

// The component and its children painted by the software renderer onto a
// transparent image of the component's size.
inline juce::Image render (juce::Component& component)
{
    auto image = blankImage (component.getWidth(), component.getHeight());
    juce::Graphics g (image);
    component.paintEntireComponent (g, false);
    return image;
}

// -1 when the sizes differ.
inline int countDifferentPixels (const juce::Image& a, const juce::Image& b)
{
    if (a.getWidth() != b.getWidth() || a.getHeight() != b.getHeight())
        return -1;
    int different = 0;
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (a.getPixelAt (x, y).getARGB() != b.getPixelAt (x, y).getARGB())
                ++different;
    return different;
}

// A strip's frame drawn the way a filmstrip slider must draw it: at the
// origin, half size, high-quality resampling.
inline juce::Image halfSizeFrame (const juce::Image& strip, int frame, int numFrames, int width, int height)
{
    auto image = blankImage (width, height);
    juce::Graphics g (image);
    g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);
    const int frameHeight = strip.getHeight() / numFrames;
    g.drawImageTransformed (strip.getClippedImage ({ 0, frame * frameHeight, strip.getWidth(), frameHeight }),
                            juce::AffineTransform::scale (0.5f));
    return image;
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
    const auto folder = juce::SystemStats::getEnvironmentVariable ("TOVAN_TEST_PICTURES", {});
    if (folder.isEmpty())
        return;

    const int zoom = juce::jmax (1, 240 / juce::jmax (original.getWidth(), original.getHeight()));
    juce::Image image (juce::Image::RGB, original.getWidth() * zoom, original.getHeight() * zoom, true);
    {
        juce::Graphics g (image);
        g.fillAll (juce::Colour (0xff808080));
        g.setImageResamplingQuality (juce::Graphics::lowResamplingQuality);
        g.drawImageTransformed (original, juce::AffineTransform::scale ((float) zoom));
    }
    const auto file = juce::File (folder).getChildFile (name + ".png");
    file.deleteFile();
    juce::FileOutputStream out (file);
    juce::PNGImageFormat().writeImageToStream (image, out);
}

// A mouse event on a component, in its own coordinates, as the framework
// would deliver it from the main mouse.
inline juce::MouseEvent mouseEventOn (juce::Component& component, juce::Point<float> position,
                                      juce::Point<float> downPosition, int clicks = 1,
                                      juce::ModifierKeys mods = juce::ModifierKeys::leftButtonModifier)
{
    const auto now = juce::Time::getCurrentTime();
    return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), position, mods,
                             juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                             juce::MouseInputSource::defaultRotation, juce::MouseInputSource::defaultTiltX,
                             juce::MouseInputSource::defaultTiltY, &component, &component, now, downPosition, now,
                             clicks, position != downPosition);
}

// A press and release of the main mouse button over the component's centre,
// delivered straight to it as the framework would.
inline void click (juce::Component& component)
{
    const auto centre = component.getLocalBounds().getCentre().toFloat();
    const auto down = mouseEventOn (component, centre, centre);
    const auto up = mouseEventOn (component, centre, centre, 1, {});
    component.mouseEnter (down);
    component.mouseDown (down);
    component.mouseUp (up);
}

// Every component of this type inside `parent`, nearest first: all children
// before any grandchild, so a direct child is found ahead of its own parts.
template <typename ComponentType>
std::vector<ComponentType*> descendantsOfType (juce::Component& parent)
{
    std::vector<ComponentType*> found;
    std::vector<juce::Component*> queue (parent.getChildren().begin(), parent.getChildren().end());
    for (size_t i = 0; i < queue.size(); ++i)
    {
        auto* component = queue[i];
        if (auto* match = dynamic_cast<ComponentType*> (component))
            found.push_back (match);
        queue.insert (queue.end(), component->getChildren().begin(), component->getChildren().end());
    }
    return found;
}

template <typename ComponentType>
ComponentType* findDescendant (juce::Component& parent)
{
    const auto found = descendantsOfType<ComponentType> (parent);
    return found.empty() ? nullptr : found.front();
}

inline juce::Button* findButton (juce::Component& parent, const juce::String& text)
{
    for (auto* button : descendantsOfType<juce::Button> (parent))
        if (button->getButtonText() == text)
            return button;
    return nullptr;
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
} // namespace tovan_test
