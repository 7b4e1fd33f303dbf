/*
 * Drives a PluginUI1x panel with no editor around it and checks its looks, child order, layout,
 * texts, clicks and painting. Building the panel is what installs the default look and feel, so
 * the framework's own state is read before building or after the reset. The rendering test sets
 * the whole picture against the front panel rendered alone, and its sample points rely on the
 * positions the layout test fixes.
 */
#include <JuceHeader.h>
#include <gtest/gtest.h>
#include "PanelsTestKit.h"
#include "PluginUI1x.h"

using namespace tovan_test;
using R = juce::Rectangle<int>;

namespace
{
// The panels share the process-wide default; the framework's comes back when
// the last one goes.
struct TopPanel
{
    TopPanel() : panel (std::make_unique<PluginUI1x>()) {}
    ~TopPanel()
    {
        // Members outlive the destructor body, so without this reset the cache would be cleared
        // while the panel is still alive. It does nothing when a test has already reset the panel.
        panel.reset();
        juce::Typeface::clearTypefaceCache();
    }
    std::unique_ptr<PluginUI1x> panel;
};
} // namespace

TEST (TopPanel, PanelsShareTheDefaultBaseLookUntilTheLastGoes)
{
    TopPanel top;
    juce::LookAndFeel* const orvEuro = &top.panel->orvEuro.get();
    EXPECT_EQ (&juce::LookAndFeel::getDefaultLookAndFeel(), orvEuro);

    // A second panel, built later, uses the same base look, which stays the
    // default after it goes.
    {
        PluginUI1x second;
        EXPECT_EQ (&second.orvEuro.get(), orvEuro);
        EXPECT_EQ (&second.presetA->getLookAndFeel(), orvEuro);
    }
    EXPECT_EQ (&juce::LookAndFeel::getDefaultLookAndFeel(), orvEuro);
    EXPECT_EQ (&top.panel->presetA->getLookAndFeel(), orvEuro);

    top.panel.reset();
    // With no parent and no look of its own, the label takes its colour from the current default,
    // so a match with a fresh LookAndFeel_V4 shows that the framework's default is back.
    juce::Label orphan;
    juce::LookAndFeel_V4 framework;
    EXPECT_EQ (orphan.findColour (juce::Label::textColourId), framework.findColour (juce::Label::textColourId));
}

TEST (TopPanel, FontsWithoutATypefaceUseTheBaseFaceEvenIfLookedUpBefore)
{
    juce::Typeface::clearTypefaceCache();
    // This lookup puts the framework's face in the cache. The same font must give Jura once the
    // panel is built, which fails if the cached face survives.
    const auto before = juce::Font (20.0f).getTypefacePtr();
    ASSERT_NE (before->getName(), "Jura");

    TopPanel top;
    EXPECT_EQ (juce::Font (20.0f).getTypefacePtr()->getName(), "Jura");
    EXPECT_EQ (top.panel->pluginLogo->getFont().getTypefacePtr()->getName(), "Jura");
}

TEST (TopPanel, ChildrenBackToFrontWithTheirLooks)
{
    TopPanel top;
    auto& p = *top.panel;
    EXPECT_EQ (p.getBounds(), R (0, 0, 980, 397));

    const juce::Component* order[] = { p.blackBox.get(), p.eqPanel.get(), p.headbar.get(), p.presetSelect.get(),
                                       p.pluginLogo.get(), p.presetIncDec.get(), p.versionLabel.get(),
                                       p.presetA.get(), p.presetB.get(), p.presetSwap.get(), p.savePreset.get(),
                                       p.geekTweaksButton.get(), p.bypass.get(), p.orvaneLogo.get(),
                                       p.geekTweaks.get(), p.tesmirLogo.get() };
    ASSERT_EQ (p.getNumChildComponents(), 16);
    for (int i = 0; i < 16; ++i)
    {
        EXPECT_EQ (p.getChildComponent (i), order[i]) << i;
        EXPECT_TRUE (order[i]->isVisible()) << i;
        EXPECT_TRUE (order[i]->isEnabled()) << i;
    }

    for (auto* icon : { p.savePreset.get(), p.geekTweaksButton.get(), p.bypass.get() })
        EXPECT_EQ (&icon->getLookAndFeel(), p.dingsLookAndFeel.get()) << icon->getName();
    EXPECT_EQ (&p.presetSelect->getLookAndFeel(), p.browserLookAndFeel.get());
    for (auto* plain : { (juce::Component*) p.pluginLogo.get(), (juce::Component*) p.versionLabel.get(),
                         (juce::Component*) p.presetIncDec.get(), (juce::Component*) p.presetA.get(),
                         (juce::Component*) p.presetB.get(), (juce::Component*) p.presetSwap.get() })
        EXPECT_EQ (&plain->getLookAndFeel(), &p.orvEuro.get()) << plain->getName();
    EXPECT_NE (p.tarnoLookAndFeel, nullptr);
}

TEST (TopPanel, LayoutAtTheEditorSize)
{
    TopPanel top;
    auto& p = *top.panel;
    // Children may reach past the panel: blackBox spans x -131 to 1111 in a panel 980 wide. The
    // headbar ends at 69 while eqPanel starts at 60, and in these nine shared rows the rendering
    // test looks for the shadow.
    const std::pair<juce::Component*, R> expected[] = {
        { p.blackBox.get(), { -131, 60, 1242, 427 } },    { p.eqPanel.get(), { 0, 60, 980, 337 } },
        { p.headbar.get(), { 0, 0, 980, 69 } },           { p.presetSelect.get(), { 450, 14, 250, 30 } },
        { p.pluginLogo.get(), { 224, 10, 216, 20 } },     { p.presetIncDec.get(), { 705, 17, 35, 25 } },
        { p.versionLabel.get(), { 229, 30, 121, 12 } },   { p.presetA.get(), { 750, 14, 30, 30 } },
        { p.presetB.get(), { 820, 14, 30, 30 } },         { p.presetSwap.get(), { 780, 14, 40, 30 } },
        { p.savePreset.get(), { 860, 14, 30, 30 } },      { p.geekTweaksButton.get(), { 900, 14, 30, 30 } },
        { p.bypass.get(), { 940, 14, 30, 30 } },          { p.orvaneLogo.get(), { 10, 13, 201, 35 } },
        { p.geekTweaks.get(), { 580, 60, 350, 320 } },    { p.tesmirLogo.get(), { 16, 176, 34, 105 } },
    };
    for (const auto& [component, bounds] : expected)
        EXPECT_EQ (component->getBounds(), bounds) << component->getName();
}

TEST (TopPanel, PresetBarTextsAndVersion)
{
    TopPanel top;
    auto& p = *top.panel;

    ASSERT_EQ (p.presetSelect->getNumItems(), 3);
    EXPECT_EQ (p.presetSelect->getItemText (0), "Init");
    EXPECT_EQ (p.presetSelect->getItemText (1), "Init 4 Band");
    EXPECT_EQ (p.presetSelect->getItemText (2), "Master the Universe");
    // Nothing is selected at first; the "Init" on show is the text for an empty selection, not
    // item 0, though both read the same.
    EXPECT_EQ (p.presetSelect->getSelectedId(), 0);
    EXPECT_EQ (p.presetSelect->getTextWhenNothingSelected(), "Init");

    EXPECT_EQ (p.pluginLogo->getText(), "Tovan 470");
    EXPECT_EQ (p.versionLabel->getText(), "v 1.0.1");
    EXPECT_EQ (p.versionLabel->getFont().getTypefaceName(), "Inconsolata");
    EXPECT_FLOAT_EQ (p.versionLabel->getFont().getHeight(), 12.0f);
    EXPECT_EQ (p.versionLabel->findColour (juce::Label::textColourId).getARGB(), 0xff939399u);

    EXPECT_EQ (p.presetSwap->getButtonText(), "<->");
    EXPECT_EQ (p.savePreset->getTooltip(), "Save Preset");
    EXPECT_EQ (p.bypass->getTooltip(), "Plugin Bypass");
    EXPECT_EQ (p.presetIncDec->getSliderStyle(), juce::Slider::IncDecButtons);
    // presetA ends at 780 where presetSwap begins, and presetSwap ends at 820 where presetB
    // begins, so the joined edges match the layout.
    EXPECT_TRUE (p.presetA->isConnectedOnRight());
    EXPECT_TRUE (p.presetB->isConnectedOnLeft());
    EXPECT_TRUE (p.presetSwap->isConnectedOnLeft() && p.presetSwap->isConnectedOnRight());
}

TEST (TopPanel, ComparisonButtonsAreARadioPair)
{
    TopPanel top;
    auto& p = *top.panel;
    click (*p.presetA);
    EXPECT_TRUE (p.presetA->getToggleState());
    click (*p.presetB);
    EXPECT_TRUE (p.presetB->getToggleState());
    // Only presetB was clicked; presetA goes off as its radio partner. The bypass button below has
    // no such partner and goes off on its own second click.
    EXPECT_FALSE (p.presetA->getToggleState());
    click (*p.presetA);
    EXPECT_FALSE (p.presetB->getToggleState());

    click (*p.bypass);
    EXPECT_TRUE (p.bypass->getToggleState());
    click (*p.bypass);
    EXPECT_FALSE (p.bypass->getToggleState());
}

TEST (TopPanel, LogoClicksChangeNothingOnScreen)
{
    TopPanel top;
    auto& p = *top.panel;
    const auto before = p.orvaneLogo->createComponentSnapshot (p.orvaneLogo->getLocalBounds());
    click (*p.orvaneLogo);
    // The button's state does flip, so equal snapshots show that its drawing ignores that state.
    // tesmirLogo below stays off when clicked.
    EXPECT_TRUE (p.orvaneLogo->getToggleState());
    const auto after = p.orvaneLogo->createComponentSnapshot (p.orvaneLogo->getLocalBounds());
    ASSERT_EQ (countDifferentPixels (before, after), 0);
    click (*p.tesmirLogo);
    EXPECT_FALSE (p.tesmirLogo->getToggleState());
}

TEST (TopPanel, RendersTheHeaderOverTheFrontPanel)
{
    TopPanel top;
    auto& p = *top.panel;
    // The settings panel covers x 580 to 929 from y 60 down, which includes the sampled column
    // 600, so it is hidden in the picture that gets measured.
    p.geekTweaks->setVisible (false);
    const auto image = render (p);
    keepPicture (image, "top-panel");
    p.geekTweaks->setVisible (true);
    keepPicture (render (p), "top-panel-with-settings");

    // The header's shadow darkens the top rows of the front panel, fading out.
    const auto plateOnly = render (*p.eqPanel);
    for (int y = 60; y < 69; ++y)
    {
        const auto shaded = image.getPixelAt (600, y);
        // eqPanel sits at (0, 60), so row y of the whole picture is row y - 60 of the plate alone:
        // 64 pairs with 4.
        const auto plate = plateOnly.getPixelAt (600, y - 60);
        EXPECT_LE (shaded.getBrightness(), plate.getBrightness()) << y;
    }
    EXPECT_LT (image.getPixelAt (600, 60).getBrightness(), plateOnly.getPixelAt (600, 0).getBrightness() - 0.05f);
    // Row 69 is the first one below the header, so the plate must appear unchanged there.
    EXPECT_EQ (image.getPixelAt (600, 69), plateOnly.getPixelAt (600, 9));

    // The header bar itself, behind the preset bar.
    EXPECT_EQ (image.getPixelAt (445, 30).getAlpha(), 0xff);
    // Column 445 falls in the gap between pluginLogo, ending at 440, and presetSelect, starting at
    // 450, so the bar shows between them.
    EXPECT_NEAR (image.getPixelAt (445, 30).getRed(), 0x33, 3);

    // On the light plate too, the band darkens the rows right under the bar.
    p.eqPanel->setGrayTheme (true);
    const auto gray = render (p);
    keepPicture (gray, "top-panel-gray");
    // The theme changes the plate, so the earlier plateOnly no longer serves as the reference.
    const auto grayPlate = render (*p.eqPanel);
    EXPECT_LT (gray.getPixelAt (600, 60).getBrightness(), grayPlate.getPixelAt (600, 0).getBrightness() - 0.05f);
}
