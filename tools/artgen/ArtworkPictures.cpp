/*
 * Paints the front plate, the fader strips and two logos as JUCE images, and builds three icon
 * outlines as paths. Plate and strips take the band positions and the dB scale from the shared
 * geometry, so a cap drawn for a gain lands on the plate's mark for that gain. A theme is turned
 * into a set of colours first, and small helpers then paint with them from back to front.
 * Lettering becomes outlines before it is measured or filled, so it is placed by its visible
 * shape. The grain uses a fixed random seed, which keeps repeated runs alike.
 */
#include "ArtworkPictures.h"

namespace artwork
{
namespace
{
using juce::Colour;

// Colours whose top byte is below ff, such as the two bevels, are translucent and blend with
// whatever is already painted.
struct PlateColours
{
    Colour base, ink, dimInk, accent, slotRim, bevelLight, bevelDark, screwLight, screwDark;
    // Largest random shift of a row's shade, in channel steps either way: 3 gives -3 to 3.
    int brushDepth;
};

// The values follow the declaration order of the struct. Nine of them share one type, so a swapped
// pair still compiles and only shows in the picture.
PlateColours plateColours (Theme theme)
{
    if (theme == Theme::gray)
        return { Colour (0xffb9bbbd), Colour (0xff1d1e20), Colour (0xff55585c), Colour (0xffb3241b),
                 Colour (0xff75787c), Colour (0x70ffffff), Colour (0x50000000),
                 Colour (0xffeeeeee), Colour (0xff7c7f83), 3 };
    return { Colour (0xff2a2b2e), Colour (0xffdcdcd8), Colour (0xff85868a), Colour (0xffd8392b),
             Colour (0xff111113), Colour (0x26ffffff), Colour (0x90000000),
             Colour (0xffb9bbbe), Colour (0xff4a4c50), 3 };
}

// Kerning is a fraction of the font height added between letters: 0.32 at height 27 spreads them
// by about 8.6 pixels.
juce::Font makeFont (juce::Typeface::Ptr face, float height, float kerning = 0.0f)
{
    juce::Font f (face);
    f.setHeight (height);
    f.setExtraKerningFactor (kerning);
    return f;
}

// The baseline starts at (0, 0), so most of the outline has negative y and the caller must move it
// into place. Bounds taken from the path cover the ink only, without side bearings or the letter
// spacing after the last glyph.
juce::Path textPath (const juce::String& text, const juce::Font& font)
{
    juce::GlyphArrangement glyphs;
    glyphs.addLineOfText (font, text, 0.0f, 0.0f);
    juce::Path p;
    glyphs.createPath (p);
    return p;
}

// Centres the text's outline horizontally on cx; vertically the outline of
// `heightReference` in the same font is centred on cy, so labels with and
// without descenders or symbols share one baseline.
void drawTextCentred (juce::Graphics& g, const juce::String& text, const juce::Font& font,
                      float cx, float cy, const juce::String& heightReference = "0")
{
    auto p = textPath (text, font);
    const auto ref = textPath (heightReference, font).getBounds();
    const auto b = p.getBounds();
    p.applyTransform (juce::AffineTransform::translation (cx - b.getCentreX(), cy - ref.getCentreY()));
    g.fillPath (p);
}

// Horizontal grain: each row has its own shade, broken by long streaks.
void brushSurface (juce::Image& image, const PlateColours& c)
{
    // The seed and the order of the draws below fix the whole pattern. One more, one fewer or a
    // reordered draw changes every row after it.
    juce::Random random (470);
    juce::Image::BitmapData pixels (image, juce::Image::BitmapData::writeOnly);
    for (int y = 0; y < pixels.height; ++y)
    {
        // A soft light from above: +5 in the top row, 0 half way down, close to -5 at the bottom.
        const float light = 5.0f * (1.0f - 2.0f * (float) y / (float) pixels.height);
        const int rowShade = (int) std::lround (light) + random.nextInt (2 * c.brushDepth + 1) - c.brushDepth;
        std::vector<int> shade ((size_t) pixels.width, rowShade);
        // Runs 0 to 3 times, since the counter is decremented before the test: a draw of 3 gives
        // passes 2, 1 and 0.
        for (int streak = random.nextInt (4); --streak >= 0;)
        {
            const int start = random.nextInt (pixels.width);
            const int length = 60 + random.nextInt (540);
            const int delta = random.nextBool() ? 2 : -2;
            // A streak is 60 to 599 pixels long and is cut at the right edge. Overlapping streaks
            // add up, so three of them can shift a pixel by 6.
            for (int x = start; x < std::min (pixels.width, start + length); ++x)
                shade[(size_t) x] += delta;
        }
        for (int x = 0; x < pixels.width; ++x)
        {
            // The sum is taken as int and clamped before it is narrowed, so a very light or dark
            // base cannot wrap round. Every pixel is written opaque.
            const auto channel = [&] (juce::uint8 v) { return (juce::uint8) juce::jlimit (0, 255, v + shade[(size_t) x]); };
            pixels.setPixelColour (x, y, Colour (channel (c.base.getRed()), channel (c.base.getGreen()),
                                                 channel (c.base.getBlue())));
        }
    }
}

// The colours are translucent, so order and overlap show: the dark edges blend over the ends of
// the light ones, and the bottom right 3 x 3 corner is darkened twice.
void drawBevel (juce::Graphics& g, const PlateColours& c)
{
    g.setColour (c.bevelLight);
    g.fillRect (0, 0, plateWidth, 2);
    g.fillRect (0, 0, 2, plateHeight);
    g.setColour (c.bevelDark);
    g.fillRect (0, plateHeight - 3, plateWidth, 3);
    g.fillRect (plateWidth - 3, 0, 3, plateHeight);
}

void drawScrew (juce::Graphics& g, const PlateColours& c, float cx, float cy, float slotAngle)
{
    constexpr float r = 13.0f;
    g.setColour (Colour (0x70000000));
    // The dark seat is 3 pixels wider than the head all round and sits 1 pixel lower, which makes
    // the screw look sunk.
    g.fillEllipse (cx - r - 3.0f, cy - r - 2.0f, 2 * r + 6.0f, 2 * r + 6.0f);
    juce::ColourGradient metal (c.screwLight, cx - r, cy - r, c.screwDark, cx + r, cy + r, false);
    g.setGradientFill (metal);
    g.fillEllipse (cx - r, cy - r, 2 * r, 2 * r);
    g.setColour (Colour (0x60000000));
    g.drawEllipse (cx - r, cy - r, 2 * r, 2 * r, 1.5f);

    // The cross is built around the origin so that the rotation, in radians, turns it about its
    // own centre; the move to the screw must come after it. Non-zero winding keeps the middle
    // filled where the two bars overlap.
    juce::Path cross;
    cross.addRoundedRectangle (-r + 3.0f, -2.0f, 2 * r - 6.0f, 4.0f, 1.5f);
    cross.addRoundedRectangle (-2.0f, -r + 3.0f, 4.0f, 2 * r - 6.0f, 1.5f);
    cross.setUsingNonZeroWinding (true);
    cross.applyTransform (juce::AffineTransform::rotation (slotAngle).translated (cx, cy));
    g.setColour (Colour (0xd0141414));
    g.fillPath (cross);
}

// Model name, divider and title are centred on the plate as one group. The widths are measured on
// the same outlines that drawTextCentred places, so the gap of 38 is exact between the inked
// edges, with the 4 pixel divider in its middle.
void drawTitle (juce::Graphics& g, const PlateColours& c, const LegendFonts& fonts)
{
    constexpr float cy = 47.0f;
    const auto modelFont = makeFont (fonts.bold, 34.0f, 0.06f);
    const auto titleFont = makeFont (fonts.medium, 27.0f, 0.32f);
    const juce::String model ("TOVAN 470"), title ("SEVEN BAND GRAPHIC EQUALIZER");

    const float gap = 38.0f;
    const float modelWidth = textPath (model, modelFont).getBounds().getWidth();
    const float titleWidth = textPath (title, titleFont).getBounds().getWidth();
    const float left = (float) plateWidth / 2.0f - (modelWidth + gap + titleWidth) / 2.0f;

    g.setColour (c.accent);
    drawTextCentred (g, model, modelFont, left + modelWidth / 2.0f, cy, "T");
    g.fillRect (left + modelWidth + gap / 2.0f - 2.0f, cy - 13.0f, 4.0f, 26.0f);
    g.setColour (c.ink);
    drawTextCentred (g, title, titleFont, left + modelWidth + gap + titleWidth / 2.0f, cy, "T");

    // The side rules start 150 pixels from the plate's edges and stop 40 short of the lettering.
    // They take what the text leaves, so a longer title shortens both equally.
    g.setColour (c.dimInk);
    g.fillRect (150.0f, cy - 1.0f, left - 40.0f - 150.0f, 2.0f);
    const float right = left + modelWidth + gap + titleWidth + 40.0f;
    g.fillRect (right, cy - 1.0f, (float) plateWidth - 150.0f - right, 2.0f);
}

void drawSlot (juce::Graphics& g, const PlateColours& c, const Band& band)
{
    const float w = slotWidth (band);
    // Both edges are whole pixels: a centre of 243.5 with width 45 gives 221 to 266, and 489 with
    // width 46 gives 466 to 512.
    const juce::Rectangle<float> slot (band.slotCentreX - w / 2.0f, (float) slotTop, w, (float) (slotBottom - slotTop));
    g.setColour (c.slotRim);
    g.fillRoundedRectangle (slot.expanded (3.0f), 9.0f);
    g.setColour (Colour (0xff040404));
    g.fillRoundedRectangle (slot, 7.0f);
    // Depth: the slot's far wall catches a little light at the bottom.
    g.setColour (Colour (0x1effffff));
    // Keeps the lowest 10 rows of the slot and insets them, which leaves a faint bar from y 572 to
    // 578.
    g.fillRoundedRectangle (slot.withTrimmedTop (slot.getHeight() - 10.0f).reduced (4.0f, 2.0f), 3.0f);
}

void drawScale (juce::Graphics& g, const PlateColours& c, const Band& band, const LegendFonts& fonts)
{
    // Half the slot plus its 3 pixel rim, so that marks and numerals keep their distance from the
    // rim and not from the opening.
    const float halfSlot = slotWidth (band) / 2.0f + 3.0f;
    const auto numeralFont = makeFont (fonts.medium, 23.0f);
    const auto wordFont = makeFont (fonts.bold, 19.0f, 0.12f);
    const float numeralX = band.slotCentreX - halfSlot - 40.0f;

    // Steps through whole dB. At 25 pixels each, +8 falls on y 141, 0 on 341 and -8 on 541.
    for (int db = 8; db >= -8; --db)
    {
        const float y = scaleY ((float) db);
        // Even values get a numeral and full ink. The test also holds below zero, where an odd
        // value leaves -1, not 1.
        const bool labelled = db % 2 == 0;
        const bool major = db == 0 || std::abs (db) == 8;
        const float length = major ? 18.0f : labelled ? 13.0f : 7.0f;
        g.setColour (labelled ? c.ink : c.dimInk);
        for (const float side : { -1.0f, 1.0f })
        {
            // The first pass goes left of the slot, the second right. For the band centred on
            // 243.5 the marks start at 214 and 273, and the longest left one ends at 196, 18
            // pixels from the numeral's centre.
            const float inner = band.slotCentreX + side * (halfSlot + 4.0f);
            const float outer = inner + side * length;
            // The smaller x is the left edge in both directions. Going from y - 1 to y + 1 fills
            // two whole rows, because y is a whole number here.
            g.fillRect (juce::Rectangle<float> (std::min (inner, outer), y - 1.0f, length, 2.0f));
        }
        if (labelled)
            drawTextCentred (g, juce::String (std::abs (db)), numeralFont, numeralX, y);
    }

    g.setColour (c.accent);
    drawTextCentred (g, "EQ", wordFont, numeralX, scaleY (maxGainDb) - 36.0f, "E");
    drawTextCentred (g, "AT", wordFont, numeralX, scaleY (minGainDb) + 36.0f, "A");
}

void drawBandLabel (juce::Graphics& g, const PlateColours& c, const Band& band, const LegendFonts& fonts)
{
    g.setColour (c.ink);
    // The default reference "0" sets the height, so the tilde in the label does not push the
    // digits up or down.
    drawTextCentred (g, band.label, makeFont (fonts.bold, 28.0f, 0.04f), band.slotCentreX, 624.0f);
}

// The rim is a plain ring; body is the base colour of the face, with lower and upper painted over
// parts of it.
struct CapColours { Colour rim, body, upper, lower; };

CapColours capColours (Theme theme)
{
    if (theme == Theme::gray)
        return { Colour (0xffe7c4bf), Colour (0xffc9261c), Colour (0xffdc3b2f), Colour (0xffa91b13) };
    return { Colour (0xff4c0a06), Colour (0xffc3231a), Colour (0xffd6372b), Colour (0xffa01911) };
}

// Paints one cap centred on (cx, cy), in the order shadow, stem, disc, shading, index line; later
// layers hide parts of earlier ones. The shadow reaches furthest, to 40 pixels right and about 45
// below the centre, so the target needs that much room.
void drawCap (juce::Graphics& g, Theme theme, float cx, float cy)
{
    constexpr float r = capRadius;

    // Shadow below and to the right, in a few flat steps.
    for (int step = 0; step < 4; ++step)
    {
        // Four shrinking ellipses lie on one another, so the edge is faint and the middle dark:
        // four layers of 0.16 cover about half, 1 - 0.84^4 = 0.50.
        const float grow = 6.0f - 2.0f * (float) step;
        g.setColour (juce::Colours::black.withAlpha (0.16f));
        g.fillEllipse (cx + 3.0f - r - grow, cy + 9.0f - r - grow * 0.8f, 2 * (r + grow), 2 * (r + grow * 0.8f));
    }

    // The stem, seen where it leaves the cap towards the slot.
    const juce::Rectangle<float> stem (cx - 8.0f, cy, 16.0f, r + 13.0f);
    g.setColour (Colour (0xffc9cacc));
    g.fillRoundedRectangle (stem, 6.0f);
    g.setColour (Colour (0xff9c9ea2));
    g.fillRoundedRectangle (stem.withTrimmedLeft (9.0f), 4.0f);
    g.setColour (Colour (0xffeeeeee));
    g.fillRect (stem.withWidth (3.0f).withTrimmedBottom (5.0f).translated (2.0f, 0.0f));

    const auto c = capColours (theme);
    g.setColour (c.rim);
    g.fillEllipse (cx - r, cy - r, 2 * r, 2 * r);

    const float br = r - 3.5f;
    juce::Path body;
    body.addEllipse (cx - br, cy - br, 2 * br, 2 * br);
    g.setColour (c.body);
    g.fillPath (body);
    {
        // The shading ellipses are larger than the face in places, and the clip cuts them to it.
        // The saved state ends with this block, so the clip does not stay on for later drawing.
        juce::Graphics::ScopedSaveState state (g);
        g.reduceClipRegion (body);
        g.setColour (c.lower);
        g.fillEllipse (cx - br * 1.1f, cy + br * 0.25f, 2.2f * br, 1.6f * br);
        g.setColour (c.upper);
        g.fillEllipse (cx - br * 0.85f, cy - br * 1.05f, 1.7f * br, 1.15f * br);
        g.setColour (juce::Colours::white.withAlpha (0.35f));
        g.fillEllipse (cx - br * 0.55f, cy - br * 0.78f, 0.55f * br, 0.3f * br);
    }

    // Index line across the cap: it is what the eye reads against the scale.
    g.setColour (Colour (0xfff2f2f0));
    // Two rows around cy, like the plate's marks. In the 0 dB frame, number 25, cy is 279 from the
    // frame's top, which is plate row 341 once the frame's offset of 62 is added.
    g.fillRect (juce::Rectangle<float> (cx - br + 4.0f, cy - 1.0f, 2.0f * br - 8.0f, 2.0f));
}
} // namespace

LegendFonts LegendFonts::load (const juce::File& folder)
{
    const auto face = [&folder] (const char* name)
    {
        juce::MemoryBlock data;
        folder.getChildFile (name).loadFileAsData (data);
        return juce::Typeface::createSystemTypefaceFor (data.getData(), data.getSize());
    };
    // Filled in declaration order, bold before medium. The two file names must exist under exactly
    // these names in the folder.
    return { face ("Jura-Bold.otf"), face ("Jura-Medium.otf") };
}

juce::Image renderPlate (Theme theme, const LegendFonts& fonts)
{
    const auto c = plateColours (theme);
    juce::Image image (juce::Image::ARGB, plateWidth, plateHeight, true);
    // The grain sets every pixel directly, so it must come before anything drawn. Its pixel access
    // also ends inside the call, before the Graphics object opens on the same image.
    brushSurface (image, c);

    juce::Graphics g (image);
    drawBevel (g, c);
    const float inset = 34.0f;
    drawScrew (g, c, inset, 44.0f, 0.35f);
    drawScrew (g, c, (float) plateWidth - inset, 44.0f, 1.1f);
    drawScrew (g, c, inset, (float) plateHeight - 40.0f, 0.8f);
    drawScrew (g, c, (float) plateWidth - inset, (float) plateHeight - 40.0f, 0.15f);
    drawTitle (g, c, fonts);
    for (const auto& band : bands)
    {
        drawScale (g, c, band, fonts);
        drawSlot (g, c, band);
        drawBandLabel (g, c, band, fonts);
    }
    return image;
}

// Stacks the 51 frames from top to bottom, from -8 dB in frame 0 to +8 dB in frame 50. The image
// starts out transparent and only caps are painted, so the plate shows through around them.
juce::Image renderStrip (const Band& band, Theme theme)
{
    juce::Image strip (juce::Image::ARGB, band.stripWidth, numFrames * frameHeight, true);
    juce::Graphics g (strip);
    for (int frame = 0; frame < numFrames; ++frame)
    {
        juce::Graphics::ScopedSaveState state (g);
        g.reduceClipRegion (0, frame * frameHeight, band.stripWidth, frameHeight);
        // The cap moves up 8 pixels per frame, from 479 in frame 0 to 79 in frame 50, measured
        // inside its own frame. The clip above keeps each drawing out of its neighbours.
        drawCap (g, theme, capCentreXInStrip (band), (float) (frame * frameHeight) + capCentreYInFrame (frame));
    }
    return strip;
}

juce::Image renderMakerLogo (const LegendFonts& fonts)
{
    juce::Image image (juce::Image::ARGB, 1200, 181, true);
    juce::Graphics g (image);

    // Emblem: a red disc with three fader slots, each cap at its own height.
    const float cx = 92.0f, cy = 90.5f, r = 74.0f;
    g.setColour (Colour (0xffd8392b));
    g.fillEllipse (cx - r, cy - r, 2 * r, 2 * r);
    // Positive offsets move a cap down, since y grows downwards: the centres lie at 106.5, 66.5
    // and 96.5.
    const float capOffsets[] { 16.0f, -24.0f, 6.0f };
    for (int i = 0; i < 3; ++i)
    {
        const float x = cx + 36.0f * (float) (i - 1);
        g.setColour (Colour (0xff6e110b));
        g.fillRoundedRectangle (x - 6.0f, cy - 46.0f, 12.0f, 92.0f, 6.0f);
        g.setColour (Colour (0xfff0f0ee));
        g.fillRoundedRectangle (x - 15.0f, cy + capOffsets[i] - 10.0f, 30.0f, 20.0f, 5.0f);
    }

    auto word = textPath ("ORVANE", makeFont (fonts.bold, 196.0f, 0.16f));
    const auto b = word.getBounds();
    const float height = 132.0f;
    // Moves the outline's top left corner to the origin first, so that scaling cannot shift it.
    // The height becomes 132 whatever the font size, and the width follows in proportion.
    word.applyTransform (juce::AffineTransform::translation (-b.getX(), -b.getY())
                             .scaled (height / b.getHeight())
                             .translated (200.0f, cy - height / 2.0f));
    g.setColour (Colour (0xfff0f0ee));
    g.fillPath (word);
    // The stroke thickens the letters by 2.5 pixels on each side, so the finished word stands 137
    // high.
    g.strokePath (word, juce::PathStrokeType (5.0f, juce::PathStrokeType::mitered));
    return image;
}

juce::Image renderPartnerLogo (juce::Colour ink, const LegendFonts& fonts)
{
    juce::Image image (juce::Image::ARGB, 68, 210, true);
    juce::Graphics g (image);
    g.setColour (ink);

    // Emblem at the top: a ring around a bold T.
    g.drawEllipse (9.0f, 4.0f, 50.0f, 50.0f, 4.0f);
    g.fillRect (20.0f, 15.0f, 28.0f, 6.0f);
    g.fillRect (31.0f, 15.0f, 6.0f, 29.0f);

    // The name runs upwards, as on the spine of a record sleeve.
    const auto placeRotated = [&g] (juce::Path p, float centreX, float bottomY, float length)
    {
        const auto b = p.getBounds();
        // Shrinks a name that is too long but never enlarges one: 200 pixels become 142 with s =
        // 0.71, while 100 stay 100.
        const float s = std::min (length / b.getWidth(), 1.0f);
        // The bottom left corner goes to the origin, then a quarter turn to the left makes the
        // text run upwards from there. Its height now extends to the left of x = 0, so half of it
        // is added to centre the line on centreX.
        p.applyTransform (juce::AffineTransform::translation (-b.getX(), -b.getBottom())
                              .scaled (s)
                              .rotated (-juce::MathConstants<float>::halfPi)
                              .translated (centreX + b.getHeight() * s / 2.0f, bottomY));
        g.fillPath (p);
    };
    placeRotated (textPath ("TESMIR", makeFont (fonts.bold, 40.0f, 0.08f)), 25.0f, 204.0f, 142.0f);
    placeRotated (textPath ("MUSIC GROUP", makeFont (fonts.bold, 17.0f, 0.10f)), 53.0f, 204.0f, 142.0f);
    return image;
}

// Relies on even-odd filling: the body counts one outline and is solid, the two cut-outs count two
// and are empty, and the window and label lines inside them count three and are solid again. All
// outlines run the same way, so non-zero filling would close the holes.
juce::Path floppyGlyph()
{
    juce::Path p;
    p.startNewSubPath (150, 150);
    p.lineTo (720, 150);
    p.lineTo (850, 280);
    p.lineTo (850, 850);
    p.lineTo (150, 850);
    p.closeSubPath();
    // Shutter with its window, and the label, cut out of the body.
    juce::Path holes;
    holes.addRectangle (290, 200, 380, 210);
    holes.addRectangle (250, 560, 500, 290);
    juce::Path shutterWindow;
    shutterWindow.addRectangle (540, 235, 80, 140);
    juce::Path glyph;
    glyph.addPath (p);
    glyph.setUsingNonZeroWinding (false);
    glyph.addPath (holes);
    glyph.addPath (shutterWindow);
    juce::Path labelLines;
    labelLines.addRectangle (310, 640, 380, 40);
    labelLines.addRectangle (310, 730, 380, 40);
    glyph.addPath (labelLines);
    return glyph;
}

// Each tooth takes four points spaced 11.25 degrees apart, two on the outer radius and two on the
// inner, joined by straight lines. This gives flat tips with sloping sides.
juce::Path cogGlyph()
{
    constexpr int teeth = 8;
    constexpr float outer = 390.0f, inner = 300.0f, hole = 130.0f;
    juce::Path p;
    for (int i = 0; i < teeth * 4; ++i)
    {
        const float angle = juce::MathConstants<float>::twoPi * ((float) i - 1.5f) / (float) (teeth * 4);
        const float radius = (i % 4 == 0 || i % 4 == 1) ? outer : inner;
        const auto point = juce::Point<float> (500.0f, 500.0f).getPointOnCircumference (radius, angle);
        if (i == 0)
            p.startNewSubPath (point);
        else
            p.lineTo (point);
    }
    p.closeSubPath();
    // Even-odd filling turns the circle added next into a hole.
    p.setUsingNonZeroWinding (false);
    p.addEllipse (500 - hole, 500 - hole, 2 * hole, 2 * hole);
    return p;
}

juce::Path powerGlyph()
{
    juce::Path arc;
    // Angles run clockwise from the top, so the ring is left open for 0.65 radians on either side
    // of twelve o'clock, where the upright bar passes.
    arc.addCentredArc (500, 530, 300, 300, 0.0f, 0.65f, juce::MathConstants<float>::twoPi - 0.65f, true);
    juce::Path glyph;
    juce::PathStrokeType (90.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded).createStrokedPath (glyph, arc);
    glyph.addRoundedRectangle (455, 120, 90, 400, 45);
    return glyph;
}

// Writes absolute SVG commands with two decimals, such as "M150.00 150.00 L720.00 150.00". The
// fill rule is not part of this text, so whoever draws the floppy or the cog from it must choose
// even-odd.
juce::String toSvgPathData (const juce::Path& path)
{
    juce::String d;
    const auto n = [] (float v) { return juce::String (v, 2) + " "; };
    for (juce::Path::Iterator it (path); it.next();)
    {
        switch (it.elementType)
        {
            case juce::Path::Iterator::startNewSubPath: d << "M" << n (it.x1) << n (it.y1); break;
            case juce::Path::Iterator::lineTo:          d << "L" << n (it.x1) << n (it.y1); break;
            case juce::Path::Iterator::quadraticTo:     d << "Q" << n (it.x1) << n (it.y1) << n (it.x2) << n (it.y2); break;
            case juce::Path::Iterator::cubicTo:         d << "C" << n (it.x1) << n (it.y1) << n (it.x2) << n (it.y2) << n (it.x3) << n (it.y3); break;
            case juce::Path::Iterator::closePath:       d << "Z "; break;
        }
    }
    return d.trim();
}
} // namespace artwork
