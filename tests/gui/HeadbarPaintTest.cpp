/*
 * Renders the header bar and the backdrop and checks their pixels against the gradients and
 * colours they should show. The bar's picture is read in two parts: rows 0 to 59 hold the bar with
 * its outline, and rows 60 to 68 the shadow beneath it.
 */
#include <JuceHeader.h>
#include <gtest/gtest.h>
#include "PanelsTestKit.h"
#include "PluginUI_BlackBox.h"
#include "PluginUI_Headbar.h"

using namespace tovan_test;

TEST (Headbar, ConstructionSizes)
{
    PluginUI_Headbar headbar;
    PluginUI_BlackBox blackBox;
    EXPECT_EQ (headbar.getBounds(), juce::Rectangle<int> (0, 0, 1290, 69));
    EXPECT_EQ (blackBox.getBounds(), juce::Rectangle<int> (0, 0, 1290, 480));
}

TEST (Headbar, BarRunsFromGreyToNearBlackWithALightTopEdge)
{
    PluginUI_Headbar headbar;
    headbar.setSize (980, 69);
    const auto image = render (headbar);
    keepPicture (image, "headbar");

    // Rows inside the outline follow the vertical gradient 0x49 -> 0x1e over 60 rows.
    int previous = 256;
    for (int y = 1; y < 59; ++y)
    {
        const auto pixel = image.getPixelAt (490, y);
        EXPECT_EQ (pixel.getAlpha(), 0xff) << y;
        // The 0.5 takes the gradient at the middle of the pixel row: row 1 expects about 71.9 and
        // row 58 about 31.1.
        const double expected = 0x49 + (0x1e - 0x49) * ((y + 0.5) / 60.0);
        EXPECT_NEAR (pixel.getRed(), expected, 1.5) << y;
        EXPECT_EQ (pixel.getRed(), pixel.getGreen()) << y;
        // Equal neighbours are allowed, since 43 levels spread over 60 rows must repeat. The start
        // value 256 lets the first row pass.
        EXPECT_LE (pixel.getRed(), previous) << y;
        previous = pixel.getRed();
        // The same across the bar.
        EXPECT_EQ (image.getPixelAt (100, y), pixel) << y;
    }

    // The outline: light at the top, black from a few rows down, on both sides and at the bottom.
    EXPECT_GE (image.getPixelAt (490, 0).getRed(), 0x70);
    for (const auto& p : { juce::Point<int> (0, 30), juce::Point<int> (979, 30), juce::Point<int> (490, 59) })
        EXPECT_EQ (image.getPixelAt (p.x, p.y).getARGB(), 0xff000000u) << p.toString();
    // Column 0 is the outline itself, which must darken over its first rows.
    EXPECT_GT (image.getPixelAt (0, 1).getRed(), image.getPixelAt (0, 4).getRed());
}

TEST (Headbar, ShadowBandFadesBelowTheBar)
{
    PluginUI_Headbar headbar;
    headbar.setSize (980, 69);
    const auto image = render (headbar);

    // One above the shadow's peak of 0x82, so the first row can pass the strict comparison below.
    int previous = 0x83;
    for (int y = 60; y < 69; ++y)
    {
        const auto pixel = image.getPixelAt (490, y);
        EXPECT_EQ (pixel.getRed(), 0) << y;
        // The renderer's gradient table lags a little behind the exact ramp.
        const double expected = 0x82 * (1.0 - (y - 60 + 0.5) / 10.0);
        EXPECT_NEAR (pixel.getAlpha(), expected, 8.0) << y;
        EXPECT_LT (pixel.getAlpha(), previous) << y;
        previous = pixel.getAlpha();
    }
    EXPECT_GT (image.getPixelAt (490, 60).getAlpha(), 0x70);
}

TEST (Headbar, BackdropIsHalfTransparentBlack)
{
    PluginUI_BlackBox blackBox;
    blackBox.setSize (50, 40);
    const auto image = render (blackBox);
    // Two opposite corners and the middle show that the fill reaches the edges.
    for (const auto& p : { juce::Point<int> (0, 0), juce::Point<int> (25, 20), juce::Point<int> (49, 39) })
        EXPECT_EQ (image.getPixelAt (p.x, p.y).getARGB(), 0x80000000u);
}
