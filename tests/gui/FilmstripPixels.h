/*
 * Draws components and strip frames into software images and compares them exactly, so tests can
 * check painting without a window. Typically renderComponent supplies the actual picture,
 * halfSizeFrame the expected one, and countDifferentPixels the verdict. Both pictures start fully
 * transparent, so areas left unpainted match too.
 */
#pragma once

#include <JuceHeader.h>

// Software-rendered pictures of components, and pixel comparisons.
namespace filmstrip_pixels
{
inline juce::Image renderComponent (juce::Component& component)
{
    juce::Image image (juce::Image::ARGB, component.getWidth(), component.getHeight(), true, juce::SoftwareImageType());
    juce::Graphics g (image);
    component.paintEntireComponent (g, false);
    return image;
}

inline int countDifferentPixels (const juce::Image& a, const juce::Image& b)
{
    // Images of different size give -1, which satisfies neither a check for 0 differences nor one
    // for more than 0.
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
    juce::Image image (juce::Image::ARGB, width, height, true, juce::SoftwareImageType());
    juce::Graphics g (image);
    g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);
    // With 31161 rows and 51 frames this is 611, so frame 25 starts at row 15275.
    const int frameHeight = strip.getHeight() / numFrames;
    g.drawImageTransformed (strip.getClippedImage ({ 0, frame * frameHeight, strip.getWidth(), frameHeight }),
                            juce::AffineTransform::scale (0.5f));
    return image;
}

// An image without pixels counts as transparent.
inline bool isFullyTransparent (const juce::Image& image)
{
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (image.getPixelAt (x, y).getAlpha() != 0)
                return false;
    return true;
}
} // namespace filmstrip_pixels
