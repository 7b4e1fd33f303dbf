#include <JuceHeader.h>
#include <gtest/gtest.h>
#include "EqPanelTestKit.h"
#include "PanelsTestKit.h"

using namespace tovan_test;

// The caps and the plate's scale are separate pictures; drawn by the panel
// they must agree: the cap's index line on the "8", "0" and "8" marks.
namespace
{
struct Mark { double gainDb; int panelRow; };

// Panel rows of the plate's marks (each mark is one panel row thick).
constexpr Mark marks[] { { 8.0, 70 }, { 0.0, 170 }, { -8.0, 270 } };

// Slot centres of the plate, in panel pixels.
constexpr float slotCentres[] { 121.75f, 244.5f, 367.25f, 489.75f, 612.5f, 735.25f, 857.75f };

bool isIndexLine (juce::Colour c) { return c.getRed() > 200 && c.getGreen() > 200 && c.getBlue() > 200; }
bool isRed (juce::Colour c) { return c.getRed() > 120 && c.getGreen() < 90 && c.getBlue() < 90; }

// The rows along the slot (panel rows 50 to 290) where the cap's index line
// crosses the column.
std::vector<int> indexLineRows (const juce::Image& picture, int column)
{
    std::vector<int> rows;
    for (int y = 50; y <= 290; ++y)
        if (isIndexLine (picture.getPixelAt (column, y)))
            rows.push_back (y);
    return rows;
}

} // namespace

TEST (EqPanelScale, CapsSitOnTheMarksInBothThemes)
{
    PluginUI_470 panel;
    const auto sliders = bandSliders (panel);
    for (auto* slider : sliders)
        slider->setRange (-8.0, 8.0, 0.1);

    for (const bool gray : { false, true })
    {
        panel.setGrayTheme (gray);
        for (const auto& mark : marks)
        {
            for (auto* slider : sliders)
                slider->setValue (mark.gainDb, juce::dontSendNotification);
            const auto picture = render (panel);

            for (size_t band = 0; band < sliders.size(); ++band)
            {
                const int centre = (int) slotCentres[band];
                SCOPED_TRACE (sliders[band]->getName() + (gray ? " grey " : " black ") + juce::String (mark.gainDb));
                EXPECT_EQ (indexLineRows (picture, centre + 8), std::vector<int> { mark.panelRow });
                EXPECT_TRUE (isRed (picture.getPixelAt (centre + 8, mark.panelRow - 4)));
                EXPECT_TRUE (isRed (picture.getPixelAt (centre - 8, mark.panelRow + 4)));
                // The cap is centred on its slot.
                EXPECT_TRUE (isRed (picture.getPixelAt (centre - 12, mark.panelRow - 2)));
                EXPECT_TRUE (isRed (picture.getPixelAt (centre + 12, mark.panelRow - 2)));
                EXPECT_FALSE (isRed (picture.getPixelAt (centre - 18, mark.panelRow - 2)));
                EXPECT_FALSE (isRed (picture.getPixelAt (centre + 18, mark.panelRow - 2)));
            }
        }
    }
}

TEST (EqPanelScale, PlateMarksAreWhereTheCapsStop)
{
    PluginUI_470 panel;
    for (auto* slider : bandSliders (panel))
        slider->setVisible (false);
    const auto picture = render (panel); // black theme: light marks on a dark plate

    for (const float slotCentre : slotCentres)
    {
        for (const int tickColumn : { (int) slotCentre - 20, (int) slotCentre + 20 })
        {
            for (const auto& mark : marks)
            {
                SCOPED_TRACE (juce::String (slotCentre) + " " + juce::String (mark.gainDb));
                EXPECT_GT (picture.getPixelAt (tickColumn, mark.panelRow).getBrightness(), 0.6f);
                EXPECT_LT (picture.getPixelAt (tickColumn, mark.panelRow - 3).getBrightness(), 0.3f);
                EXPECT_LT (picture.getPixelAt (tickColumn, mark.panelRow + 3).getBrightness(), 0.3f);
            }
        }
    }
}
