#include <JuceHeader.h>
#include <gtest/gtest.h>
#include "BinaryData.h"
#include "LookAndFeel_OrvFilmstripSlider.h"
#include "PanelsTestSupport.h"

using namespace panels_test;

namespace
{
juce::Image blackStrip50()
{
    return juce::ImageCache::getFromMemory (BinaryData::eq470Black50_stitched51f_png,
                                            BinaryData::eq470Black50_stitched51f_pngSize);
}

// A band fader as the editor leaves it: -8 to +8 dB in 0.1 dB steps.
struct BandFader
{
    explicit BandFader (juce::Image strip) : look (strip, 51)
    {
        slider.setSliderStyle (juce::Slider::RotaryVerticalDrag);
        slider.setTextBoxStyle (juce::Slider::NoTextBox, false, 82, 15);
        slider.setRange (-8.0, 8.0, 0.1);
        slider.setLookAndFeel (&look);
        slider.setBounds (0, 0, 79, 305);
    }
    ~BandFader() { slider.setLookAndFeel (nullptr); }

    LookAndFeel_OrvFilmstripSlider look;
    juce::Slider slider;
};

struct FrameCase { double gainDb; int frame; };

class FilmstripFrameChoice : public ::testing::TestWithParam<FrameCase> {};
} // namespace

// Values above a frame's exact position already show the next frame up.
TEST_P (FilmstripFrameChoice, ShowsTheStripsOwnSubImageForTheValue)
{
    const auto strip = blackStrip50();
    ASSERT_TRUE (strip.isValid());
    BandFader fader (strip);
    fader.slider.setValue (GetParam().gainDb, juce::dontSendNotification);

    const auto shown = render (fader.slider);
    const int frame = GetParam().frame;
    EXPECT_EQ (countDifferentPixels (shown, halfSizeFrame (strip, frame, 51, 79, 305)), 0);
    for (const int neighbour : { frame - 1, frame + 1 })
    {
        if (neighbour >= 0 && neighbour <= 50)
        {
            EXPECT_GT (countDifferentPixels (shown, halfSizeFrame (strip, neighbour, 51, 79, 305)), 0) << "frame " << neighbour;
        }
    }
}

INSTANTIATE_TEST_SUITE_P (BandRange, FilmstripFrameChoice,
                          ::testing::Values (FrameCase { -8.0, 0 }, FrameCase { -7.9, 1 }, FrameCase { -0.1, 25 },
                                             FrameCase { 0.0, 25 }, FrameCase { 0.1, 26 }, FrameCase { 7.9, 50 },
                                             FrameCase { 8.0, 50 }));

TEST (FilmstripSlider, DrawsAtTheOriginAtHalfSizeWhateverTheSliderBounds)
{
    const auto strip = blackStrip50();
    BandFader fader (strip);
    fader.slider.setValue (3.2, juce::dontSendNotification);
    const auto atTableSize = render (fader.slider);

    fader.slider.setBounds (40, 70, 200, 500);
    const auto large = render (fader.slider);
    EXPECT_EQ (countDifferentPixels (large.getClippedImage ({ 0, 0, 79, 305 }), atTableSize), 0);
    EXPECT_EQ (maxAlpha (large.getClippedImage ({ 0, 306, 200, 194 })), 0);
    EXPECT_EQ (maxAlpha (large.getClippedImage ({ 79, 0, 121, 500 })), 0);
}

TEST (FilmstripSlider, InvalidStripPaintsNothing)
{
    BandFader fader { juce::Image() };
    for (const double value : { -8.0, 0.0, 8.0 })
    {
        fader.slider.setValue (value, juce::dontSendNotification);
        EXPECT_EQ (maxAlpha (render (fader.slider)), 0);
    }
}

TEST (FilmstripSlider, MiddleOfAnyRangeShowsTheMiddleFrame)
{
    const auto strip = blackStrip50();
    BandFader fader (strip);
    fader.slider.setRange (0.0, 10.0, 0.1);
    fader.slider.setValue (5.0, juce::dontSendNotification);
    EXPECT_EQ (countDifferentPixels (render (fader.slider), halfSizeFrame (strip, 25, 51, 79, 305)), 0);
}
