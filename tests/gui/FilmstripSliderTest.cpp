/*
 * Checks which frame of a strip the filmstrip look draws for a slider value, and where and how
 * large it draws it. BandFader joins a look and a slider in the way the panel uses them; the tests
 * set a value, render the slider and compare the picture with halfSizeFrame. The frame tests take
 * their values from two parameter lists, one of chosen gains and one of the exact positions of all
 * 51 frames.
 */
#include <JuceHeader.h>
#include <gtest/gtest.h>
#include "BinaryData.h"
#include "LookAndFeel_OrvFilmstripSlider.h"
#include "PanelsTestKit.h"

using namespace tovan_test;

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
    explicit BandFader (juce::Image strip, double interval = 0.1) : look (strip, 51)
    {
        slider.setSliderStyle (juce::Slider::RotaryVerticalDrag);
        slider.setTextBoxStyle (juce::Slider::NoTextBox, false, 82, 15);
        slider.setRange (-8.0, 8.0, interval);
        slider.setLookAndFeel (&look);
        slider.setBounds (0, 0, 79, 305);
    }
    // The slider has to let go of the look before the look is destroyed.
    ~BandFader() { slider.setLookAndFeel (nullptr); }

    // Declared before the slider, so it is destroyed after it.
    LookAndFeel_OrvFilmstripSlider look;
    juce::Slider slider;
};

struct FrameCase
{
    double gainDb;
    int frame;
    double interval = 0.1;
};

// GoogleTest finds this by the type of its argument, so it must stay in the namespace of
// FrameCase.
void PrintTo (const FrameCase& c, std::ostream* os) { *os << c.gainDb << " dB (step " << c.interval << ")"; }

// Frame k's exact position, -8 + 0.32 k dB; a 0.01 dB step reaches all 51.
std::vector<FrameCase> everyExactFramePosition()
{
    std::vector<FrameCase> cases;
    // Runs from -8 dB at frame 0 to -8 + 0.32 * 50 = 8 dB at frame 50. Steps of 0.1 dB would snap
    // -7.68 to -7.7 and miss the position.
    for (int frame = 0; frame <= 50; ++frame)
        cases.push_back ({ -8.0 + 0.32 * frame, frame, 0.01 });
    return cases;
}

class FilmstripFrameChoice : public ::testing::TestWithParam<FrameCase> {};
} // namespace

// Values above a frame's exact position already show the next frame up; a
// value on it shows that frame.
TEST_P (FilmstripFrameChoice, ShowsTheStripsOwnSubImageForTheValue)
{
    const auto strip = blackStrip50();
    ASSERT_TRUE (strip.isValid());
    BandFader fader (strip, GetParam().interval);
    fader.slider.setValue (GetParam().gainDb, juce::dontSendNotification);

    const auto shown = render (fader.slider);
    const int frame = GetParam().frame;
    EXPECT_EQ (countDifferentPixels (shown, halfSizeFrame (strip, frame, 51, 79, 305)), 0);
    // Proves that adjacent frames really differ, so a match with the expected frame means
    // something. Frames 0 and 50 have a single neighbour.
    for (const int neighbour : { frame - 1, frame + 1 })
    {
        if (neighbour >= 0 && neighbour <= 50)
        {
            EXPECT_GT (countDifferentPixels (shown, halfSizeFrame (strip, neighbour, 51, 79, 305)), 0) << "frame " << neighbour;
        }
    }
}

// The frame is the position in the range times 50, rounded up: -7.9 dB gives 0.1 / 16 * 50 = 0.31,
// so frame 1, and 4.0 dB gives 37.5, so frame 38. -3.2 dB lands exactly on 15 and stays there.
INSTANTIATE_TEST_SUITE_P (BandRange, FilmstripFrameChoice,
                          ::testing::Values (FrameCase { -8.0, 0 }, FrameCase { -7.9, 1 }, FrameCase { -0.1, 25 },
                                             FrameCase { 0.0, 25 }, FrameCase { 0.1, 26 }, FrameCase { 7.9, 50 },
                                             FrameCase { 8.0, 50 }, FrameCase { -3.2, 15 }, FrameCase { 1.6, 30 },
                                             FrameCase { 4.0, 38 }, FrameCase { 4.8, 40 }));

INSTANTIATE_TEST_SUITE_P (ExactFramePositions, FilmstripFrameChoice, ::testing::ValuesIn (everyExactFramePosition()));

TEST (FilmstripSlider, DrawsAtTheOriginAtHalfSizeWhateverTheSliderBounds)
{
    const auto strip = blackStrip50();
    BandFader fader (strip);
    fader.slider.setValue (3.2, juce::dontSendNotification);
    const auto atTableSize = render (fader.slider);

    fader.slider.setBounds (40, 70, 200, 500);
    const auto large = render (fader.slider);
    EXPECT_EQ (countDifferentPixels (large.getClippedImage ({ 0, 0, 79, 305 }), atTableSize), 0);
    // A frame is 611 rows high, so at half size it ends at 305.5 and may still touch row 305.
    // Clear rows start at 306.
    EXPECT_EQ (maxAlpha (large.getClippedImage ({ 0, 306, 200, 194 })), 0);
    EXPECT_EQ (maxAlpha (large.getClippedImage ({ 79, 0, 121, 500 })), 0);
}

TEST (FilmstripSlider, InvalidStripPaintsNothing)
{
    // Braces are needed here; with round brackets this line would declare a function.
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
    // Here 5 is the middle, so the frame must follow the position within the range and not the
    // gain in dB.
    fader.slider.setRange (0.0, 10.0, 0.1);
    fader.slider.setValue (5.0, juce::dontSendNotification);
    EXPECT_EQ (countDifferentPixels (render (fader.slider), halfSizeFrame (strip, 25, 51, 79, 305)), 0);
}
