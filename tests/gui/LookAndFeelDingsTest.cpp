/*
 * Checks the icon button look: the font it picks for a button, the rectangle it fits the text
 * into, and the colours for normal, disabled and toggled buttons. Most checks draw just the
 * button's text on a blank image through drawText and then measure the visible pixels, so the
 * button's background never disturbs the result. IconButton ties a button to a look for the length
 * of a test.
 */
#include <JuceHeader.h>
#include <gtest/gtest.h>
#include "LookAndFeel_OrvDings.h"
#include "PanelsTestKit.h"

using namespace tovan_test;

namespace
{
// The icon font has only a few glyphs; this look draws a wide text face
// instead, through the same virtual font call, so the text rectangle shows.
class WideTextDings : public LookAndFeel_OrvDings
{
public:
    // Takes the height from the real look and swaps the face alone, so the text is laid out with
    // the size under test.
    juce::Font getTextButtonFont (juce::TextButton& button, int height) override
    {
        const auto iconFont = LookAndFeel_OrvDings::getTextButtonFont (button, height);
        return LookAndFeel_OrvEuro::makeInconsolataBold (iconFont.getHeight());
    }
};

juce::Image drawText (juce::LookAndFeel& lookAndFeel, juce::TextButton& button)
{
    auto image = blankImage (button.getWidth(), button.getHeight());
    juce::Graphics g (image);
    lookAndFeel.drawButtonText (g, button, false, false);
    return image;
}

struct IconButton
{
    // The look is borrowed and must outlive this object, so declare it first.
    IconButton (juce::LookAndFeel& lookAndFeel, const juce::String& text, int width, int height)
    {
        button.setButtonText (text);
        button.setLookAndFeel (&lookAndFeel);
        button.setSize (width, height);
    }
    ~IconButton() { button.setLookAndFeel (nullptr); }
    juce::TextButton button;
};
} // namespace

TEST (Dings, FontHeightFollowsEachButton)
{
    LookAndFeel_OrvDings dings;
    juce::TextButton tall, small;
    // Height 30 gives 18 and height 10 gives 9, so the size is not one fixed share of the height.
    // Asking for 30 again afterwards shows that the previous button leaves no trace.
    EXPECT_FLOAT_EQ (dings.getTextButtonFont (tall, 30).getHeight(), 18.0f);
    EXPECT_FLOAT_EQ (dings.getTextButtonFont (small, 10).getHeight(), 9.0f);
    EXPECT_FLOAT_EQ (dings.getTextButtonFont (tall, 30).getHeight(), 18.0f);
    EXPECT_EQ (dings.getTextButtonFont (tall, 30).getTypefaceName(), "OrvHackDings");
}

TEST (Dings, TextRectangleOfAThirtyPixelButton)
{
    WideTextDings dings;
    IconButton wide (dings, "WWWWWWWWWWWW", 30, 30);
    wide.button.setColour (juce::TextButton::textColourOffId, juce::Colours::white);
    const auto image = drawText (dings, wide.button);
    keepPicture (image, "dings-text-rect");

    // Fitted into (3, 4, 24, 22): a long text fills the width but stays inside.
    const auto ink = boundsOfPixels (image, isVisible);
    // The rectangle spans x from 3 to 27 and y from 4 to 26. The ink may fall up to 2 pixels short
    // at either side, as glyphs carry some space of their own.
    EXPECT_GE (ink.getX(), 3);
    EXPECT_LE (ink.getX(), 5);
    EXPECT_LE (ink.getRight(), 27);
    EXPECT_GE (ink.getRight(), 25);
    EXPECT_GE (ink.getY(), 4);
    EXPECT_LE (ink.getBottom(), 26);
}

TEST (Dings, IconGlyphsAreDrawnCentred)
{
    LookAndFeel_OrvDings dings;
    for (const auto* text : { "1", "2", "3" })
    {
        IconButton icon (dings, text, 30, 30);
        icon.button.setColour (juce::TextButton::textColourOffId, juce::Colours::white);
        const auto image = drawText (dings, icon.button);
        keepPicture (image, juce::String ("dings-glyph-") + text);
        const auto ink = boundsOfPixels (image, isVisible);
        // An empty result would make the position checks below meaningless, so the test stops
        // here.
        ASSERT_FALSE (ink.isEmpty()) << text;
        EXPECT_TRUE (juce::Rectangle<int> (3, 4, 24, 22).contains (ink)) << text << " " << ink.toString();
        // 15 is the middle of the span from 3 to 27.
        EXPECT_NEAR (ink.getCentreX(), 15, 2) << text;
        EXPECT_GE (ink.getWidth(), 10) << text;
    }
}

TEST (Dings, DisabledTextIsHalfTransparentAndToggledUsesTheOnColour)
{
    LookAndFeel_OrvDings dings;
    IconButton power (dings, "3", 30, 30);
    power.button.setColour (juce::TextButton::textColourOffId, juce::Colours::white);

    EXPECT_EQ (maxAlpha (drawText (dings, power.button)), 0xff);

    // A disabled parent disables the button too.
    juce::Component parent;
    // A component counts as enabled only while its parents are too, so the button itself needs no
    // change.
    parent.addAndMakeVisible (power.button);
    parent.setEnabled (false);
    const auto disabled = drawText (dings, power.button);
    EXPECT_EQ (maxAlpha (disabled), 0x80);
    // Still white, give or take the premultiplied storage's rounding.
    EXPECT_FALSE (boundsOfPixels (disabled, [] (juce::Colour c)
                                  { return c.getAlpha() == 0x80 && c.getRed() >= 0xfc && c.getBlue() >= 0xfc; })
                      .isEmpty());
    parent.setEnabled (true);

    // The button was given an off colour only, so the on colour must come from the look.
    power.button.setToggleState (true, juce::dontSendNotification);
    const auto on = drawText (dings, power.button);
    EXPECT_EQ (maxAlpha (on), 0xff);
    EXPECT_FALSE (boundsOfPixels (on, [] (juce::Colour c) { return c.getARGB() == 0xff111112; }).isEmpty());
    // The parent is destroyed before the button, so the button is taken out first.
    parent.removeChildComponent (&power.button);
}

TEST (Dings, NarrowButtonDrawsNothing)
{
    LookAndFeel_OrvDings dings;
    // The 30 pixel button loses 3 pixels on each side; the same indents leave nothing of a width
    // of 4.
    IconButton narrow (dings, "1", 4, 30);
    narrow.button.setColour (juce::TextButton::textColourOffId, juce::Colours::white);
    EXPECT_EQ (maxAlpha (drawText (dings, narrow.button)), 0);
}
