#pragma once

#include <juce_graphics/juce_graphics.h>
#include "ArtworkGeometry.h"

namespace artwork
{
enum class Theme { black, gray };

// Faces of the legends, loaded from font files so every run draws the same.
struct LegendFonts
{
    juce::Typeface::Ptr bold, medium;
    static LegendFonts load (const juce::File& folder);
};

juce::Image renderPlate (Theme, const LegendFonts&);
juce::Image renderStrip (const Band&, Theme);
juce::Image renderMakerLogo (const LegendFonts&);
juce::Image renderPartnerLogo (juce::Colour ink, const LegendFonts&);

// The three icon-font glyphs in a 1000 x 1000 box, y pointing down, centred
// on (500, 500): "1" floppy disk, "2" cog wheel, "3" power symbol.
juce::Path floppyGlyph();
juce::Path cogGlyph();
juce::Path powerGlyph();
juce::String toSvgPathData (const juce::Path&);
}
