/*
 * Checks the base look of the interface: its colour table, the typeface it gives to fonts, the
 * text box it creates for sliders and the way it divides a slider between text box and track.
 * Fonts and new sliders ask the default look, so several tests install the look as the default
 * before they create any. The layout test runs from a table of cases, each holding a slider's
 * style and size and the rectangles expected for it.
 */
#include <JuceHeader.h>
#include <gtest/gtest.h>
#include "LookAndFeel_OrvEuro.h"
#include "PanelsTestKit.h"

using namespace tovan_test;

namespace
{
// Resolves the font to the typeface really used, which can differ from the name the font was asked
// for.
juce::String typefaceName (const juce::Font& font)
{
    return font.getTypefacePtr()->getName();
}
} // namespace

TEST (OrvEuroPalette, SetsTheTableAndLeavesOtherIdsToTheFramework)
{
    LookAndFeel_OrvEuro orvEuro;
    // A plain V3 look serves as the reference for the ids that the table leaves alone.
    juce::LookAndFeel_V3 framework;

    struct Expected { int id; juce::uint32 argb; };
    const Expected samples[] = {
        { juce::TextButton::buttonColourId, 0xff222223 },
        { juce::ToggleButton::tickColourId, 0xccffffff },
        { juce::PopupMenu::highlightedBackgroundColourId, 0xffdedcd4 },
        { juce::Slider::textBoxTextColourId, 0xffb9b9b9 },
        { juce::DirectoryContentsDisplayComponent::textColourId, 0xffdddddd },
        { 0x1005007, 0xff000000 },
        { 0x1005008, 0x4c000000 },
        { juce::FileChooserDialogBox::titleTextColourId, 0xff000000 },
    };
    for (const auto& sample : samples)
        EXPECT_EQ (orvEuro.findColour (sample.id).getARGB(), sample.argb) << std::hex << sample.id;

    // The casts give the ids one common type, since they come from different enums and the list
    // could not be deduced otherwise.
    for (int untouched : { (int) juce::ToggleButton::tickDisabledColourId, (int) juce::ComboBox::focusedOutlineColourId,
                           (int) juce::DirectoryContentsDisplayComponent::highlightedTextColourId,
                           (int) juce::FileBrowserComponent::currentPathBoxBackgroundColourId })
        EXPECT_EQ (orvEuro.findColour (untouched), framework.findColour (untouched)) << std::hex << untouched;
}

TEST (OrvEuroPalette, ButtonsDrawWithTheDarkColours)
{
    LookAndFeel_OrvEuro orvEuro;
    juce::TextButton button ("b");
    button.setLookAndFeel (&orvEuro);
    button.setSize (40, 30);
    const auto image = render (button);
    button.setLookAndFeel (nullptr);

    // The V3 button face is a gentle gradient around the button colour.
    const auto centre = image.getPixelAt (20, 15);
    // The tolerance of 16 leaves room for the gradient and still excludes a light button face.
    EXPECT_NEAR (centre.getRed(), 0x22, 16);
    EXPECT_NEAR (centre.getBlue(), 0x23, 16);
}

TEST (OrvEuroTypeface, EveryFontWithoutATypefaceGetsTheInterfaceFace)
{
    LookAndFeel_OrvEuro orvEuro;
    // Must come before the fonts are resolved, as a font finds its typeface through the default
    // look.
    ScopedDefaultLookAndFeel asDefault (orvEuro);

    // Asks for a face by name and in bold; both must give way to the interface face while the
    // height is kept.
    const juce::Font asked ("Some Other Face", 30.0f, juce::Font::bold);
    const juce::Font plain (12.0f);
    // Pointers are compared, so an equal but separately loaded typeface would fail.
    EXPECT_EQ (asked.getTypefacePtr().get(), orvEuro.getTypefaceForFont (asked).get());
    EXPECT_EQ (plain.getTypefacePtr().get(), orvEuro.getTypefaceForFont (plain).get());
    EXPECT_FLOAT_EQ (asked.getHeight(), 30.0f);

    // Geometric, technical face embedded in the module, not a system font.
    EXPECT_EQ (typefaceName (asked), "Jura");

    // A second look must hand out the same typeface object and not load its own.
    LookAndFeel_OrvEuro second;
    EXPECT_EQ (second.getTypefaceForFont (plain).get(), orvEuro.getTypefaceForFont (plain).get());
}

TEST (OrvEuroTypeface, TextDrawsInTheInterfaceFaceAtTheAskedHeight)
{
    LookAndFeel_OrvEuro orvEuro;
    ScopedDefaultLookAndFeel asDefault (orvEuro);

    const auto drawText = [] (const juce::Font& font)
    {
        auto image = blankImage (200, 50);
        juce::Graphics g (image);
        g.setColour (juce::Colours::white);
        g.setFont (font);
        // The sample has a tall letter, a low one and one that reaches below the baseline at row
        // 38, so its bounds show the full height of the face.
        g.drawSingleLineText ("Hxg", 5, 38);
        return image;
    };
    const auto byName = drawText (juce::Font ("Some Other Face", 30.0f, juce::Font::bold));
    const auto explicitFace = drawText (juce::Font (orvEuro.getTypefaceForFont ({})).withHeight (30.0f));

    // Equal ink bounds mean that asking by an unknown name draws in the same face and size as
    // using the typeface directly.
    EXPECT_EQ (boundsOfPixels (byName, isVisible), boundsOfPixels (explicitFace, isVisible));
    EXPECT_NEAR (boundsOfPixels (byName, isVisible).getHeight(), 30, 8);
}

TEST (OrvEuroSliderTextBox, IsAnInconsolataLabelThatIgnoresTheWheel)
{
    LookAndFeel_OrvEuro orvEuro;
    ScopedDefaultLookAndFeel asDefault (orvEuro);

    // Created after the default look is set, because a slider makes its text box from the look it
    // finds.
    juce::Slider slider;
    slider.setRange (0.0, 10.0, 0.1);
    slider.setValue (5.0);
    slider.setSize (200, 30);

    // The cast confirms the label's class as well as its presence. A null result ends the test
    // before the box is used.
    auto* box = dynamic_cast<LookAndFeel_OrvEuro::SliderLabelComp*> (slider.getChildComponent (0));
    ASSERT_NE (box, nullptr);
    EXPECT_EQ (slider.getTextBoxPosition(), juce::Slider::TextBoxLeft);
    EXPECT_EQ (typefaceName (box->getFont()), "Inconsolata");
    EXPECT_FLOAT_EQ (box->getFont().getHeight(), 14.0f);
    EXPECT_EQ (box->getJustificationType(), juce::Justification::centred);
    EXPECT_EQ (box->findColour (juce::Label::textColourId).getARGB(), 0xffb9b9b9u);
    EXPECT_EQ (box->findColour (juce::Label::backgroundColourId).getARGB(), 0xff222222u);

    const juce::MouseWheelDetails wheel { 0.0f, 1.0f, false, false, false };
    const auto wheelOver = [&] (juce::Component& target)
    {
        const juce::Point<float> position { 5.0f, 5.0f };
        target.mouseWheelMove (mouseEventOn (target, position, position, 0, {}), wheel);
    };
    // The label must swallow the turn, so the value stays at 5.
    wheelOver (*box);
    EXPECT_DOUBLE_EQ (slider.getValue(), 5.0);

    // An ordinary label in its place would hand the turn on to the slider.
    juce::Label ordinary;
    // Proves that the same event does move the slider when a label lets it through; without this
    // the check above could pass for the wrong reason.
    slider.addAndMakeVisible (ordinary);
    wheelOver (ordinary);
    EXPECT_GT (slider.getValue(), 5.0);
    slider.removeChildComponent (&ordinary);

    // Without a text box the label must be gone. The ordinary label was removed before, so no
    // child may remain.
    slider.setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
    EXPECT_EQ (slider.getNumChildComponents(), 0);
}

TEST (OrvEuroSliderTextBox, BarsGetAClearLabelOverATranslucentEditor)
{
    LookAndFeel_OrvEuro orvEuro;
    juce::Slider slider (juce::Slider::LinearBar, juce::Slider::TextBoxLeft);
    // The look hands over a new label, which the caller has to delete.
    std::unique_ptr<juce::Label> box (orvEuro.createSliderTextBox (slider));

    EXPECT_EQ (box->findColour (juce::Label::backgroundColourId), juce::Colours::transparentBlack);
    // 0xb2 is 178 of 255, so about 70 percent opaque.
    EXPECT_EQ (box->findColour (juce::TextEditor::backgroundColourId).getAlpha(), 0xb2);
}

namespace
{
// One slider setup and its expected layout. sliderBeforeThumbIndent is the track area before the
// thumb radius is taken off, and indent names the axis on which that happens.
struct LayoutCase
{
    const char* name;
    juce::Slider::SliderStyle style;
    juce::Slider::TextEntryBoxPosition position;
    int width, height, boxWidth, boxHeight;
    juce::Rectangle<int> textBox;
    juce::Rectangle<int> sliderBeforeThumbIndent;
    enum Indent { none, horizontal, vertical } indent;
};

class OrvEuroSliderLayout : public ::testing::TestWithParam<LayoutCase> {};
} // namespace

TEST_P (OrvEuroSliderLayout, PlacesTextBoxAndTrack)
{
    const auto& c = GetParam();
    LookAndFeel_OrvEuro orvEuro;
    juce::Slider slider (c.style, c.position);
    slider.setLookAndFeel (&orvEuro);
    slider.setTextBoxStyle (c.position, false, c.boxWidth, c.boxHeight);
    slider.setSize (c.width, c.height);

    const auto layout = orvEuro.getSliderLayout (slider);
    // The radius is asked from the look and not written into the table, so the cases hold for
    // whatever radius it returns.
    const int r = orvEuro.getSliderThumbRadius (slider);
    auto expected = c.sliderBeforeThumbIndent;
    // The radius comes off both ends, so the centre of the thumb can reach either end of the track
    // without being cut off.
    if (c.indent == LayoutCase::horizontal)
        expected = expected.reduced (r, 0);
    if (c.indent == LayoutCase::vertical)
        expected = expected.reduced (0, r);

    EXPECT_EQ (layout.textBoxBounds, c.textBox);
    EXPECT_EQ (layout.sliderBounds, expected);
    // Detached before the look goes out of scope.
    slider.setLookAndFeel (nullptr);
}

// A text box that asks for too much is cut to leave room for the track. At width 100 a box of 80
// gets 70 and leaves 30; at height 20 a box of 20 gets 5 and leaves 15. Smaller boxes keep their
// size and are centred, as with (40 - 20) / 2 = 10. The bar's track lies 1 pixel inside the
// bounds, so a width of 1 becomes 0 and not negative.
INSTANTIATE_TEST_SUITE_P (
    Cases, OrvEuroSliderLayout,
    ::testing::Values (
        LayoutCase { "NoTextBoxRotary", juce::Slider::RotaryVerticalDrag, juce::Slider::NoTextBox, 79, 305, 82, 15,
                     {}, { 0, 0, 79, 305 }, LayoutCase::none },
        LayoutCase { "LeftOfHorizontal", juce::Slider::LinearHorizontal, juce::Slider::TextBoxLeft, 100, 40, 80, 20,
                     { 0, 10, 70, 20 }, { 70, 0, 30, 40 }, LayoutCase::horizontal },
        LayoutCase { "RightOfHorizontal", juce::Slider::LinearHorizontal, juce::Slider::TextBoxRight, 100, 40, 50, 20,
                     { 50, 10, 50, 20 }, { 0, 0, 50, 40 }, LayoutCase::horizontal },
        LayoutCase { "BelowShortSlider", juce::Slider::LinearHorizontal, juce::Slider::TextBoxBelow, 100, 20, 40, 20,
                     { 30, 15, 40, 5 }, { 0, 0, 100, 15 }, LayoutCase::horizontal },
        LayoutCase { "AboveVertical", juce::Slider::LinearVertical, juce::Slider::TextBoxAbove, 60, 200, 50, 20,
                     { 5, 0, 50, 20 }, { 0, 20, 60, 180 }, LayoutCase::vertical },
        LayoutCase { "OnePixelBar", juce::Slider::LinearBar, juce::Slider::TextBoxLeft, 1, 30, 80, 20,
                     { 0, 0, 1, 30 }, { 1, 1, 0, 28 }, LayoutCase::none }),
    [] (const auto& testCase) { return std::string (testCase.param.name); });
