/*
 * Builds a GeekTweaks panel on its own and checks its children, texts, starting values, layout and
 * painted picture. Each test creates its own Panel fixture, so no panel state carries over to the
 * next. The panel starts at 450 by 320; tests that need other coordinates resize it first, which
 * lays the children out at once.
 */
#include <JuceHeader.h>
#include <gtest/gtest.h>
#include "GeekTweaks.h"
#include "PanelsTestKit.h"

using namespace tovan_test;
using R = juce::Rectangle<int>;

namespace
{
// Member order matters: the look is built first, then made the default, and the panel comes last,
// in the constructor body. Destruction runs the other way, so the panel goes while the look is
// still alive.
struct Panel
{
    Panel() { panel = std::make_unique<GeekTweaks>(); }
    LookAndFeel_OrvEuro orvEuro;
    ScopedDefaultLookAndFeel asDefault { orvEuro };
    std::unique_ptr<GeekTweaks> panel;
};
} // namespace

TEST (SettingsPanel, BuildsItsChildrenBackToFront)
{
    Panel p;
    auto& panel = *p.panel;
    EXPECT_EQ (panel.getBounds(), R (0, 0, 450, 320));

    const char* const order[] = { "OversamplingSettings", "crushLabel", "osOnlineLabel", "SaveSettings",
                                  "oversamplingOnline", "osOfflineLabel", "oversamplingOffline", "UISettings",
                                  "showTooltips", "latency", "themeSettings", "themeGray" };
    // Index 0 is the rearmost child. A wrong count stops the test here, since getChildComponent
    // returns null past the end and the loop would dereference it.
    ASSERT_EQ (panel.getNumChildComponents(), 12);
    for (int i = 0; i < 12; ++i)
    {
        auto* child = panel.getChildComponent (i);
        EXPECT_EQ (child->getName(), order[i]);
        EXPECT_TRUE (child->isVisible()) << order[i];
        const bool isRateBox = child == panel.oversamplingOnline.get() || child == panel.oversamplingOffline.get();
        // The two rate boxes have a look of their own; the other children resolve to the
        // process-wide default. The casts give both branches one pointer type.
        EXPECT_EQ (&child->getLookAndFeel(), isRateBox ? (juce::LookAndFeel*) panel.browserLookAndFeel.get()
                                                       : (juce::LookAndFeel*) &p.orvEuro) << order[i];
    }
}

TEST (SettingsPanel, TextsItemsAndSwitches)
{
    Panel p;
    auto& panel = *p.panel;
    EXPECT_EQ (panel.OversamplingSettings->getText(), "Oversampling");
    EXPECT_EQ (panel.UISettings->getText(), "User Interface");
    EXPECT_EQ (panel.themeSettings->getText(), "Theme");
    EXPECT_EQ (panel.crushLabel->getText(), "Settings");
    EXPECT_FLOAT_EQ (panel.crushLabel->getFont().getHeight(), 22.0f);
    EXPECT_EQ (panel.osOnlineLabel->getText(), "Online");
    EXPECT_EQ (panel.osOfflineLabel->getText(), "Offline");
    EXPECT_EQ (panel.latency->getText(), "Realtime Latency: x Samples");
    EXPECT_EQ (panel.latency->getJustificationType(), juce::Justification::centred);
    EXPECT_EQ (panel.SaveSettings->getButtonText(), "Save");
    EXPECT_EQ (panel.SaveSettings->findColour (juce::TextButton::buttonColourId).getARGB(), 0xff263238u);
    EXPECT_EQ (panel.OversamplingSettings->findColour (juce::GroupComponent::outlineColourId).getARGB(), 0x58cacacau);

    const char* const items[] = { "1x (none)", "2x", "4x", "8x", "16x", "32x" };
    for (auto* box : { panel.oversamplingOnline.get(), panel.oversamplingOffline.get() })
    {
        ASSERT_EQ (box->getNumItems(), 6);
        for (int i = 0; i < 6; ++i)
        {
            // Item ids start at 1 because a ComboBox uses 0 for no selection: "8x" at index 3 has
            // id 4, and the selected id of 0 below means nothing is chosen yet.
            EXPECT_EQ (box->getItemId (i), i + 1);
            EXPECT_EQ (box->getItemText (i), items[i]);
        }
        EXPECT_EQ (box->getSelectedId(), 0);
        EXPECT_EQ (box->getTextWhenNoChoicesAvailable(), "(no choices)");
        EXPECT_EQ (box->getTooltip(), "Changes to this setting are refreshed when you click the Save button below.");
    }

    for (auto* toggle : { panel.showTooltips.get(), panel.themeGray.get() })
    {
        EXPECT_TRUE (toggle->getToggleState());
        EXPECT_EQ (toggle->findColour (juce::ToggleButton::textColourId), juce::Colours::white);
        EXPECT_EQ (toggle->findColour (juce::ToggleButton::tickColourId).getARGB(), 0xccffffffu);
    }
    EXPECT_EQ (panel.showTooltips->getButtonText(), "Show Tooltips");
    EXPECT_EQ (panel.themeGray->getButtonText(), "Use Grey '815' Theme");
    EXPECT_EQ (panel.themeGray->getTooltip(), "Use Gray '815' theme");

    // Its own callbacks do nothing: a click only flips the switch on screen.
    click (*panel.showTooltips);
    EXPECT_FALSE (panel.showTooltips->getToggleState());
}

TEST (SettingsPanel, LayoutAtTheSizeInUseAndAtConstruction)
{
    Panel p;
    auto& panel = *p.panel;

    EXPECT_EQ (panel.oversamplingOffline->getX(), 228);
    // At width 450 the button starts at 450 / 2 - 25 = 200, at 350 at 150. The latency label
    // shifts by the same 50, but oversamplingOffline only from 228 to 188, so it does not follow
    // the centre.
    EXPECT_EQ (panel.SaveSettings->getBounds(), R (200, 279, 50, 26));
    EXPECT_EQ (panel.latency->getBounds(), R (89, 113, 268, 18));

    panel.setSize (350, 320);
    const std::pair<juce::Component*, R> expected[] = {
        { panel.OversamplingSettings.get(), { 20, 46, 306, 94 } },
        { panel.crushLabel.get(), { 10, 10, 176, 24 } },
        { panel.osOnlineLabel.get(), { 40, 66, 122, 18 } },
        { panel.SaveSettings.get(), { 150, 279, 50, 26 } },
        { panel.oversamplingOnline.get(), { 40, 84, 122, 24 } },
        { panel.osOfflineLabel.get(), { 188, 66, 122, 18 } },
        { panel.oversamplingOffline.get(), { 188, 84, 122, 24 } },
        { panel.UISettings.get(), { 20, 145, 306, 59 } },
        { panel.showTooltips.get(), { 40, 167, 150, 24 } },
        { panel.latency.get(), { 39, 113, 268, 18 } },
        { panel.themeSettings.get(), { 20, 209, 306, 59 } },
        { panel.themeGray.get(), { 40, 231, 224, 24 } },
    };
    for (const auto& [component, bounds] : expected)
        EXPECT_EQ (component->getBounds(), bounds) << component->getName();

    // Odd widths pin down the integer halving: 351 / 2 is 175, so Save starts at 150. Its top
    // stays 41 pixels above the lower edge: 400 - 41 = 359 here, 320 - 41 = 279 above.
    for (int width : { 351, 500, 777 })
    {
        panel.setSize (width, 400);
        EXPECT_EQ (panel.SaveSettings->getBounds(), R (width / 2 - 25, 359, 50, 26)) << width;
        EXPECT_EQ (panel.crushLabel->getBounds(), R (10, 10, 176, 24)) << width;
    }
}

TEST (SettingsPanel, PaintsARoundedGradientPanelWithAMargin)
{
    Panel p;
    auto& panel = *p.panel;
    panel.setSize (350, 320);
    const auto image = render (panel);
    keepPicture (image, "settings-panel");

    // The image starts transparent, so alpha 0 means nothing was painted there. The point (5, 5)
    // is clear although (5, 160) lies on the outline, which shows that the corner is rounded.
    for (const auto& margin : { juce::Point<int> (2, 160), juce::Point<int> (175, 317), juce::Point<int> (5, 5) })
        EXPECT_EQ (image.getPixelAt (margin.x, margin.y).getAlpha(), 0) << margin.toString();

    // Light at the top, dark at the bottom, an almost black outline.
    const auto top = image.getPixelAt (300, 8);
    // Column 300 passes to the right of the title and the Save button, so rows 8 and 312 show bare
    // background.
    const auto bottom = image.getPixelAt (300, 312);
    EXPECT_EQ (top.getAlpha(), 0xff);
    EXPECT_NEAR (top.getRed(), 0x44, 3);
    EXPECT_NEAR (bottom.getRed(), 0x20, 3);
    EXPECT_LT (image.getPixelAt (5, 160).getRed(), 0x10);
    // A transparent pixel would read as red 0 and pass the darkness check, so the alpha check is
    // what proves that an outline was drawn.
    EXPECT_GT (image.getPixelAt (5, 160).getAlpha(), 0xa0);

    // White switch texts over the dark panel.
    const auto text = boundsOfPixels (image.getClippedImage (panel.showTooltips->getBounds()),
                                      [] (juce::Colour c) { return c.getBrightness() > 0.9f; });
    EXPECT_GT (text.getWidth(), 60);
}
