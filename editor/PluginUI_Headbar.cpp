#include "PluginUI_Headbar.h"

namespace
{
constexpr int barHeight = 60;
constexpr int shadowHeight = 10;
constexpr int outlineFadeRows = 5;
} // namespace

PluginUI_Headbar::PluginUI_Headbar()
{
    setSize (1290, 69);
}

void PluginUI_Headbar::paint (juce::Graphics& g)
{
    const int width = getWidth();
    const int barWidth = juce::roundToInt ((float) width * 1.0f);
    const int x = width / 2 - barWidth / 2;
    const float centreX = (float) (width / 2);

    const auto fillVertical = [&] (juce::uint32 top, float topY, juce::uint32 bottom, float bottomY)
    {
        g.setGradientFill (juce::ColourGradient (juce::Colour (top), centreX, topY,
                                                 juce::Colour (bottom), centreX, bottomY, false));
    };

    // The shadow goes first; the component is 69 high, so its last row is cut.
    fillVertical (0x82000000, (float) barHeight, 0x00000000, (float) (barHeight + shadowHeight));
    g.fillRect (x, barHeight, barWidth, shadowHeight);

    fillVertical (0xff494949, 0.0f, 0xff1e1e1e, (float) barHeight);
    g.fillRect (x, 0, barWidth, barHeight);

    // A light top edge that fades to black within a few rows.
    fillVertical (0xff7e7e7e, 0.0f, 0xff000000, (float) outlineFadeRows);
    g.drawRect (x, 0, barWidth, barHeight, 1);
}

void PluginUI_Headbar::resized() {}
