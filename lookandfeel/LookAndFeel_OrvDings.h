#pragma once

#include "LookAndFeel_OrvEuro.h"
#include "BinaryData.h"

// Draws a text button's text in the icon font, so the one-character texts
// "1", "2" and "3" show as the save, settings and power symbols.
class LookAndFeel_OrvDings : public LookAndFeel_OrvEuro
{
public:
    LookAndFeel_OrvDings()
        : dingsFont (juce::Typeface::createSystemTypefaceFor (BinaryData::OrvHackDings_ttf,
                                                              (size_t) BinaryData::OrvHackDings_ttfSize))
    {
    }

    ~LookAndFeel_OrvDings() override = default;

    // The shared font takes the height of every button it is asked for.
    juce::Font getTextButtonFont (juce::TextButton&, int buttonHeight) override
    {
        dingsFont.setHeight (juce::jmin ((float) buttonHeight * fontHeightFactor, 18.0f));
        return dingsFont;
    }

    void drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool) override
    {
        const int width = button.getWidth();
        const int height = button.getHeight();

        const auto font = getTextButtonFont (button, height);
        g.setFont (font);
        g.setColour (button.findColour (button.getToggleState() ? juce::TextButton::textColourOnId
                                                                : juce::TextButton::textColourOffId)
                         .withMultipliedAlpha (button.isEnabled() ? 1.0f : 0.5f));

        // Unlike the framework's text, the glyph keeps the full font height and
        // only small corner indents, so it fills the square button.
        const int yIndent = juce::jmin (4, juce::roundToInt ((float) height * (float) (fontHeightFactor * 0.5)));
        const int cornerSize = juce::jmin (width, height) / 8;
        const int fontHeight = juce::roundToInt (font.getHeight());
        const int leftIndent = juce::jmin (fontHeight, 2 + cornerSize / (button.isConnectedOnLeft() ? 4 : 2));
        const int rightIndent = juce::jmin (fontHeight, 2 + cornerSize / (button.isConnectedOnRight() ? 4 : 2));
        const int textWidth = width - leftIndent - rightIndent;

        if (textWidth > 0)
            g.drawFittedText (button.getButtonText(), leftIndent, yIndent, textWidth, height - yIndent * 2,
                              juce::Justification::centred, 2);
    }

private:
    // Font height as a fraction of the button height; half of it is the
    // text's top and bottom indent.
    float fontHeightFactor = 0.9f;
    juce::Font dingsFont;
};
