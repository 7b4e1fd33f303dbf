/*
 * Builds the equaliser panel and checks its layout, the look each slider uses, the plate behind
 * the sliders and the strips behind the caps, in both themes. The helpers pair sliders, looks and
 * table rows purely by index, so bandSliders, looks and tableBounds have to list the bands in the
 * same order, from 50 up to 12500. Expected pictures are drawn separately from the embedded images
 * and compared pixel by pixel with what the panel renders. The plate test hides the sliders before
 * it renders, and tests that depend on a slider's value give the sliders their range first.
 */
#include <JuceHeader.h>
#include <gtest/gtest.h>
#include "BinaryData.h"
#include "EqPanelTestKit.h"
#include "PanelsTestKit.h"

using namespace tovan_test;

namespace
{
// Listed in band order, so entry i belongs to slider i of bandSliders. The panel keeps ownership
// of the looks, so the list must not outlive it.
std::vector<juce::LookAndFeel*> looks (PluginUI_470& panel, bool gray)
{
    if (gray)
        return { panel.lookAndFeelGray50.get(), panel.lookAndFeelGray130.get(), panel.lookAndFeelGray320.get(),
                 panel.lookAndFeelGray800.get(), panel.lookAndFeelGray2000.get(), panel.lookAndFeelGray5000.get(),
                 panel.lookAndFeelGray12500.get() };
    return { panel.lookAndFeelBlack50.get(), panel.lookAndFeelBlack130.get(), panel.lookAndFeelBlack320.get(),
             panel.lookAndFeelBlack800.get(), panel.lookAndFeelBlack2000.get(), panel.lookAndFeelBlack5000.get(),
             panel.lookAndFeelBlack12500.get() };
}

void expectLooks (PluginUI_470& panel, bool gray)
{
    const auto sliders = bandSliders (panel);
    const auto expected = looks (panel, gray);
    // Compares addresses, not types. A slider without a look of its own reports its parent's or
    // the default one, so it would fail here as well.
    for (size_t i = 0; i < sliders.size(); ++i)
        EXPECT_EQ (&sliders[i]->getLookAndFeel(), expected[i]) << sliders[i]->getName();
}

// The plate alone, as the panel must show it: fitted centred, half size.
juce::Image plateAtPanelSize (const void* data, int size)
{
    auto image = blankImage (980, 337);
    juce::Graphics g (image);
    auto plate = juce::Drawable::createFromImageData (data, (size_t) size);
    // Centred placement scales the plate to fit while keeping its proportions, so a plate of
    // another shape would leave a margin instead of being stretched.
    plate->drawWithin (g, { 0.0f, 0.0f, 980.0f, 337.0f }, juce::RectanglePlacement::centred, 1.0f);
    return image;
}

// Looks at one pixel in nine, which is enough to tell a dark plate from a light one. The image
// must not be empty, because the divisors would then be zero.
float meanBrightness (const juce::Image& image)
{
    double sum = 0;
    for (int y = 0; y < image.getHeight(); y += 3)
        for (int x = 0; x < image.getWidth(); x += 3)
            sum += image.getPixelAt (x, y).getBrightness();
    // Adding 2 before dividing rounds up to the number of rows and columns really visited. For 980
    // x 337 that is 113 rows (0 to 336) and 327 columns (0 to 978).
    return (float) (sum / ((image.getHeight() + 2) / 3) / ((image.getWidth() + 2) / 3));
}

// Painting skips invisible children, so a picture taken afterwards shows the plate without the
// caps.
void hideSliders (PluginUI_470& panel)
{
    for (auto* slider : bandSliders (panel))
        slider->setVisible (false);
}

// Sets the range the expected frames are worked out from; with it, 0 dB lies exactly in the
// middle.
void bindLikeTheEditor (PluginUI_470& panel)
{
    for (auto* slider : bandSliders (panel))
        slider->setRange (-8.0, 8.0, 0.1);
}

struct BandBounds { const char* name; juce::Rectangle<int> bounds; };
// Position and size in panel pixels, one row per slider in the order of bandSliders. Widths vary
// from 77 to 79, so a row cannot be derived from its neighbour.
const BandBounds tableBounds[] {
    { "eq50", { 82, 31, 79, 305 } },    { "eq130", { 206, 31, 77, 305 } },   { "eq320", { 329, 31, 77, 305 } },
    { "eq800", { 451, 31, 78, 305 } },  { "eq2000", { 574, 31, 78, 305 } },  { "eq5000", { 696, 31, 77, 305 } },
    { "eq12500", { 819, 31, 78, 305 } } };

void expectTableBounds (PluginUI_470& panel)
{
    const auto sliders = bandSliders (panel);
    for (size_t i = 0; i < sliders.size(); ++i)
    {
        // The name is checked along with the bounds, so a change in the order of bandSliders shows
        // up as a wrong name and not as a puzzling offset.
        EXPECT_EQ (sliders[i]->getName(), tableBounds[i].name);
        EXPECT_EQ (sliders[i]->getBounds(), tableBounds[i].bounds) << tableBounds[i].name;
    }
}
} // namespace

TEST (EqPanel, BuildsBlackWithEverySliderAtItsBounds)
{
    PluginUI_470 panel;
    EXPECT_EQ (panel.getBounds(), juce::Rectangle<int> (0, 0, 980, 337));
    EXPECT_FALSE (panel.grayTheme);
    // Must match the strips: each is 31161 rows high, which is 51 frames of 611 rows.
    EXPECT_EQ (panel.numFrames, 51);
    expectTableBounds (panel);
    expectLooks (panel, false);
    for (auto* slider : bandSliders (panel))
    {
        EXPECT_EQ (slider->getSliderStyle(), juce::Slider::RotaryVerticalDrag);
        EXPECT_EQ (slider->getTextBoxPosition(), juce::Slider::NoTextBox);
        EXPECT_EQ (slider->getParentComponent(), &panel);
        EXPECT_TRUE (slider->isVisible());
    }
}

TEST (EqPanel, AnotherLayoutPassKeepsTheTableBounds)
{
    PluginUI_470 panel;
    // The detour through another size is needed because setting the size the panel already has
    // triggers no layout. Both calls now run one, and the second must bring back the table's
    // bounds.
    panel.setSize (1200, 500);
    panel.setSize (980, 337);
    expectTableBounds (panel);
}

TEST (EqPanel, ThemeSwitchSwapsEveryStripBothWays)
{
    PluginUI_470 panel;
    panel.setGrayTheme (true);
    EXPECT_TRUE (panel.grayTheme);
    expectLooks (panel, true);
    // Asking for the current theme again must change nothing.
    panel.setGrayTheme (true);
    expectLooks (panel, true);
    panel.setGrayTheme (false);
    EXPECT_FALSE (panel.grayTheme);
    expectLooks (panel, false);
}

// Only the plate of the current theme is ever painted, filling the panel.
TEST (EqPanel, ShowsExactlyThePlateOfItsTheme)
{
    PluginUI_470 panel;
    hideSliders (panel);
    const auto black = plateAtPanelSize (BinaryData::eq470_bg_black_png, BinaryData::eq470_bg_black_pngSize);
    const auto gray = plateAtPanelSize (BinaryData::eq470_bg_gray_png, BinaryData::eq470_bg_gray_pngSize);

    const auto shownBlack = render (panel);
    EXPECT_EQ (countDifferentPixels (shownBlack, black), 0);
    // The brightness limits tie each resource to its theme. If the two plate images were swapped,
    // the pixel comparisons would still match, but this check would fail.
    EXPECT_LT (meanBrightness (shownBlack), 0.3f);

    panel.setGrayTheme (true);
    const auto shownGray = render (panel);
    EXPECT_EQ (countDifferentPixels (shownGray, gray), 0);
    EXPECT_GT (meanBrightness (shownGray), 0.6f);

    // Going back shows that nothing of the grey plate stays behind after a switch.
    panel.setGrayTheme (false);
    EXPECT_EQ (countDifferentPixels (render (panel), black), 0);
}

TEST (EqPanel, CapsShowTheirThemesStrip)
{
    PluginUI_470 panel;
    bindLikeTheEditor (panel);
    for (const bool gray : { false, true })
    {
        panel.setGrayTheme (gray);
        const auto& strip = gray ? panel.filmstripGray800 : panel.filmstripBlack800;
        // No value is set here: the slider rests at 0 dB, which is 8 / 16 of the range, and half
        // of the last frame index 50 is frame 25.
        const auto shown = render (*panel.eq800);
        EXPECT_EQ (countDifferentPixels (shown, halfSizeFrame (strip, 25, 51, 78, 305)), 0) << gray;
    }
}

TEST (EqPanel, ValueChangesLeaveThePanelAlone)
{
    PluginUI_470 panel;
    bindLikeTheEditor (panel);
    // Synchronous notification runs the listeners before the call returns, so whatever the change
    // sets off has happened by the time of the checks.
    panel.eq2000->setValue (4.0, juce::sendNotificationSync);
    EXPECT_FALSE (panel.grayTheme);
    expectTableBounds (panel);
    expectLooks (panel, false);
}

TEST (EqPanel, DeletingWhileEitherThemeIsAppliedIsClean)
{
    for (const bool gray : { false, true })
    {
        auto panel = std::make_unique<PluginUI_470>();
        panel->setGrayTheme (gray);
        render (*panel);
        panel.reset(); // the leak detector and sanitisers catch a slider outliving its look
    }
}

// Every strip is decoded while the panel is built, even from an empty image
// cache, lands in its own band's and theme's member, and is the cache's copy,
// which the next panel reuses.
TEST (EqPanel, DecodesEveryStripIntoItsOwnMemberThroughTheImageCache)
{
    using namespace BinaryData;
    // Drops the cached images that nobody else holds, so strips left over from earlier panels have
    // to be decoded again.
    juce::ImageCache::releaseUnusedImages();
    PluginUI_470 panel;
    const struct
    {
        // A reference into the panel, so the panel must outlive the table.
        const juce::Image& strip;
        const char* png;
        int pngSize;
        int width;
    } strips[] = {
        { panel.filmstripBlack50, eq470Black50_stitched51f_png, eq470Black50_stitched51f_pngSize, 157 },
        { panel.filmstripBlack130, eq470Black130_stitched51f_png, eq470Black130_stitched51f_pngSize, 155 },
        { panel.filmstripBlack320, eq470Black320_stitched51f_png, eq470Black320_stitched51f_pngSize, 155 },
        { panel.filmstripBlack800, eq470Black800_stitched51f_png, eq470Black800_stitched51f_pngSize, 155 },
        { panel.filmstripBlack2000, eq470Black2000_stitched51f_png, eq470Black2000_stitched51f_pngSize, 155 },
        { panel.filmstripBlack5000, eq470Black5000_stitched51f_png, eq470Black5000_stitched51f_pngSize, 155 },
        { panel.filmstripBlack12500, eq470Black12500_stitched51f_png, eq470Black12500_stitched51f_pngSize, 155 },
        { panel.filmstripGray50, eq470Gray50_stitched51f_png, eq470Gray50_stitched51f_pngSize, 157 },
        { panel.filmstripGray130, eq470Gray130_stitched51f_png, eq470Gray130_stitched51f_pngSize, 155 },
        { panel.filmstripGray320, eq470Gray320_stitched51f_png, eq470Gray320_stitched51f_pngSize, 155 },
        { panel.filmstripGray800, eq470Gray800_stitched51f_png, eq470Gray800_stitched51f_pngSize, 155 },
        { panel.filmstripGray2000, eq470Gray2000_stitched51f_png, eq470Gray2000_stitched51f_pngSize, 155 },
        { panel.filmstripGray5000, eq470Gray5000_stitched51f_png, eq470Gray5000_stitched51f_pngSize, 155 },
        { panel.filmstripGray12500, eq470Gray12500_stitched51f_png, eq470Gray12500_stitched51f_pngSize, 155 },
    };
    for (size_t i = 0; i < std::size (strips); ++i)
    {
        SCOPED_TRACE (i);
        const auto& s = strips[i];
        // Stops the test at the first strip that failed to decode, as its size and pixels would
        // mean nothing.
        ASSERT_TRUE (s.strip.isValid());
        EXPECT_EQ (s.strip.getBounds(), juce::Rectangle<int> (0, 0, s.width, 31161));
        // Image equality compares the shared pixel data, not the colours, so a decoded copy with
        // identical pixels would still fail.
        EXPECT_TRUE (s.strip == juce::ImageCache::getFromMemory (s.png, s.pngSize)) << "the cache's pixels";
    }

    // Built while the first panel still holds its strips, so the cache can hand out the same data
    // again.
    PluginUI_470 second;
    EXPECT_TRUE (second.filmstripGray800 == panel.filmstripGray800);
}
