/*
 * Checks the pictures, icons and fonts compiled into the program, first byte for byte against the
 * files in the source tree, then by decoding them and looking at what they show. One table pairs
 * file names with the embedded bytes. The length comparison and the strip test walk it, and a
 * second table looks its entries up by name to add the expected pixel sizes. The tests share only
 * these constant tables, so they may run in any order. Strip geometry is written as plain numbers
 * in several places, which have to change together.
 */
#include <JuceHeader.h>
#include <gtest/gtest.h>
#include "BinaryData.h"
#include <cstring>
#include <stdexcept>

// The embedded resources as their users rely on them.
namespace
{
// Owns nothing: copies point at the same embedded bytes, so passing it by value is cheap. The size
// leaves out the NUL that follows the data.
struct Resource { const char* fileName; const char* data; int size; };

// The file name is given apart from the identifier because a dot cannot stand in one.
// OrvHackDings_ttf yields the pair OrvHackDings_ttf and OrvHackDings_ttfSize.
#define TOVAN_RESOURCE(file, name) Resource { file, BinaryData::name, BinaryData::name##Size }

// Has to stay above the pictures table, which searches it while being initialised; within one
// source file that happens in order of definition.
const Resource committedResources[] {
    TOVAN_RESOURCE ("OrvHackDings.ttf", OrvHackDings_ttf),
    TOVAN_RESOURCE ("eq470Black50_stitched51f.png", eq470Black50_stitched51f_png),
    TOVAN_RESOURCE ("eq470Black130_stitched51f.png", eq470Black130_stitched51f_png),
    TOVAN_RESOURCE ("eq470Black320_stitched51f.png", eq470Black320_stitched51f_png),
    TOVAN_RESOURCE ("eq470Black800_stitched51f.png", eq470Black800_stitched51f_png),
    TOVAN_RESOURCE ("eq470Black2000_stitched51f.png", eq470Black2000_stitched51f_png),
    TOVAN_RESOURCE ("eq470Black5000_stitched51f.png", eq470Black5000_stitched51f_png),
    TOVAN_RESOURCE ("eq470Black12500_stitched51f.png", eq470Black12500_stitched51f_png),
    TOVAN_RESOURCE ("eq470Gray50_stitched51f.png", eq470Gray50_stitched51f_png),
    TOVAN_RESOURCE ("eq470Gray130_stitched51f.png", eq470Gray130_stitched51f_png),
    TOVAN_RESOURCE ("eq470Gray320_stitched51f.png", eq470Gray320_stitched51f_png),
    TOVAN_RESOURCE ("eq470Gray800_stitched51f.png", eq470Gray800_stitched51f_png),
    TOVAN_RESOURCE ("eq470Gray2000_stitched51f.png", eq470Gray2000_stitched51f_png),
    TOVAN_RESOURCE ("eq470Gray5000_stitched51f.png", eq470Gray5000_stitched51f_png),
    TOVAN_RESOURCE ("eq470Gray12500_stitched51f.png", eq470Gray12500_stitched51f_png),
    TOVAN_RESOURCE ("eq470_bg_black.png", eq470_bg_black_png),
    TOVAN_RESOURCE ("eq470_bg_gray.png", eq470_bg_gray_png),
    TOVAN_RESOURCE ("folderIcon.svg", folderIcon_svg),
    TOVAN_RESOURCE ("audioIcon.svg", audioIcon_svg),
    TOVAN_RESOURCE ("orvaneLogo.png", orvaneLogo_png),
    TOVAN_RESOURCE ("tesmirLogo.png", tesmirLogo_png),
    TOVAN_RESOURCE ("tesmirLogo_black.png", tesmirLogo_black_png),
};

// A misspelt name stops the program at once rather than testing nothing.
const Resource& resourceNamed (const char* fileName)
{
    for (const auto& r : committedResources)
        if (std::strcmp (r.fileName, fileName) == 0)
            return r;
    // For the pictures table this is thrown before main, where nothing can catch it; thrown inside
    // a test body it fails that test.
    throw std::invalid_argument (fileName);
}

bool isKnobStrip (const Resource& r) { return juce::String (r.fileName).endsWith ("_stitched51f.png"); }

// Width and height are those of the whole image, so for a knob strip the height covers all its
// frames.
struct Picture { Resource resource; int width; int height; };

// A strip stacks 51 frames of 611 rows, hence 51 * 611 = 31161. The SVG icons and the font stay
// out, since the test over this table reads PNG header bytes.
const Picture pictures[] {
    { resourceNamed ("eq470Black50_stitched51f.png"), 157, 31161 },
    { resourceNamed ("eq470Black130_stitched51f.png"), 155, 31161 },
    { resourceNamed ("eq470Black320_stitched51f.png"), 155, 31161 },
    { resourceNamed ("eq470Black800_stitched51f.png"), 155, 31161 },
    { resourceNamed ("eq470Black2000_stitched51f.png"), 155, 31161 },
    { resourceNamed ("eq470Black5000_stitched51f.png"), 155, 31161 },
    { resourceNamed ("eq470Black12500_stitched51f.png"), 155, 31161 },
    { resourceNamed ("eq470Gray50_stitched51f.png"), 157, 31161 },
    { resourceNamed ("eq470Gray130_stitched51f.png"), 155, 31161 },
    { resourceNamed ("eq470Gray320_stitched51f.png"), 155, 31161 },
    { resourceNamed ("eq470Gray800_stitched51f.png"), 155, 31161 },
    { resourceNamed ("eq470Gray2000_stitched51f.png"), 155, 31161 },
    { resourceNamed ("eq470Gray5000_stitched51f.png"), 155, 31161 },
    { resourceNamed ("eq470Gray12500_stitched51f.png"), 155, 31161 },
    { resourceNamed ("eq470_bg_black.png"), 1960, 674 },
    { resourceNamed ("eq470_bg_gray.png"), 1960, 674 },
    { resourceNamed ("orvaneLogo.png"), 1200, 181 },
    { resourceNamed ("tesmirLogo.png"), 68, 210 },
    { resourceNamed ("tesmirLogo_black.png"), 68, 210 },
};

juce::File resourceFolder()
{
    // Climbs from this source file through gui and tests to the project's root. It needs the
    // compiler to record a full path, and the source tree to be present where the tests run.
    return juce::File (__FILE__).getParentDirectory().getParentDirectory().getParentDirectory().getChildFile ("resources");
}

juce::Typeface::Ptr typefaceOf (const char* data, int size)
{
    return juce::Typeface::createSystemTypefaceFor (data, (size_t) size);
}

bool glyphHasOutline (juce::Typeface& face, juce::juce_wchar character)
{
    juce::Array<int> glyphs;
    juce::Array<float> offsets;
    face.getGlyphPositions (juce::String::charToString (character), glyphs, offsets);
    juce::Path outline;
    // A character passes only if it maps to exactly one glyph whose outline has both width and
    // height, so a blank glyph fails.
    return glyphs.size() == 1 && face.getOutlineForGlyph (glyphs[0], outline) && ! outline.getBounds().isEmpty();
}
} // namespace

TEST (ArtworkResources, EachSizeIsItsFilesLengthAndIsFollowedByNul)
{
    for (const auto& r : committedResources)
    {
        SCOPED_TRACE (r.fileName);
        // A missing file has size 0 and so fails here as well.
        EXPECT_EQ ((juce::int64) r.size, resourceFolder().getChildFile (r.fileName).getSize());
        EXPECT_EQ (r.data[r.size], 0);
        // Made anew for each resource, because loading appends to what the block already holds.
        juce::MemoryBlock file;
        resourceFolder().getChildFile (r.fileName).loadFileAsData (file);
        EXPECT_TRUE (file.matches (r.data, (size_t) r.size));
    }
}

// 8-bit RGBA, not interlaced, at the size the panels draw them at.
TEST (ArtworkResources, PicturesHaveTheirPixelSizesAndFormat)
{
    for (const auto& p : pictures)
    {
        SCOPED_TRACE (p.resource.fileName);
        const auto* header = reinterpret_cast<const juce::uint8*> (p.resource.data);
        // Offsets count from the start of the PNG: 8 bytes of signature, 8 of chunk length and
        // type, then 4 each for width and height put the bit depth at 24. The raw bytes are read
        // because the decoded image's size says nothing of how the file stores its pixels.
        EXPECT_EQ (header[24], 8);   // bit depth
        EXPECT_EQ (header[25], 6);   // RGBA
        EXPECT_EQ (header[28], 0);   // no interlace
        const auto image = juce::ImageFileFormat::loadFrom (p.resource.data, (size_t) p.resource.size);
        ASSERT_TRUE (image.isValid());
        EXPECT_EQ (image.getWidth(), p.width);
        EXPECT_EQ (image.getHeight(), p.height);
    }
}

// Apart from the cap, a frame is transparent: a frame's top and bottom rows
// and its side columns show nothing, and each frame has its cap.
TEST (ArtworkResources, StripFramesAreTransparentAroundTheirCap)
{
    // Counted so that a changed name suffix, which would skip every entry, fails at the end
    // instead of passing with nothing checked.
    int strips = 0;
    for (const auto& r : committedResources)
    {
        if (! isKnobStrip (r))
            continue;
        ++strips;
        SCOPED_TRACE (r.fileName);
        const auto strip = juce::ImageFileFormat::loadFrom (r.data, (size_t) r.size);
        // Every fifth frame, which takes in both the first and the last, 50.
        for (int frame = 0; frame < 51; frame += 5)
        {
            const int top = frame * 611;
            for (int x = 0; x < strip.getWidth(); x += 4)
            {
                EXPECT_EQ (strip.getPixelAt (x, top).getAlpha(), 0);
                // Row 610 is the frame's last; one further would already belong to the next frame.
                EXPECT_EQ (strip.getPixelAt (x, top + 610).getAlpha(), 0);
            }
            for (int y = top; y < top + 611; y += 7)
                EXPECT_EQ (strip.getPixelAt (0, y).getAlpha(), 0);
            // The cap climbs 8 rows a frame, so the sampled row within the frame is 467 at frame
            // 0, 427 at frame 5 and 67 at frame 50. This check also catches a blank strip, which
            // the transparency checks alone would let through.
            EXPECT_EQ (strip.getPixelAt (strip.getWidth() / 2, top + 479 - 8 * frame - 12).getAlpha(), 255) << frame;
        }
    }
    EXPECT_EQ (strips, 14) << "seven bands in two colours";
}

TEST (ArtworkResources, GreyCapsHaveALighterRimThanBlackOnes)
{
    const auto black = juce::ImageFileFormat::loadFrom (BinaryData::eq470Black800_stitched51f_png, BinaryData::eq470Black800_stitched51f_pngSize);
    const auto gray = juce::ImageFileFormat::loadFrom (BinaryData::eq470Gray800_stitched51f_png, BinaryData::eq470Gray800_stitched51f_pngSize);
    // The middle frame, 25, in a strip 155 wide whose middle column is 77: column 48, and row 279
    // of the frame, which is row 15554 of the strip.
    const int rimX = 77 - 29, centreRow = 25 * 611 + 479 - 8 * 25;
    // Brightness runs from 0 to 1, so the grey rim must be lighter by almost a third of the range,
    // not merely by a shade.
    EXPECT_GT (gray.getPixelAt (rimX, centreRow).getBrightness(), black.getPixelAt (rimX, centreRow).getBrightness() + 0.3f);
}

TEST (ArtworkResources, FontsLoadWithTheirFamiliesAndGlyphs)
{
    const auto inconsolata = typefaceOf (BinaryData::InconsolataBold_ttf, BinaryData::InconsolataBold_ttfSize);
    ASSERT_NE (inconsolata, nullptr);
    EXPECT_EQ (inconsolata->getName(), "Inconsolata");
    EXPECT_EQ (inconsolata->getStyle(), "Bold");
    // Checked here because this font has no entry in the table that the length test walks.
    EXPECT_EQ (BinaryData::InconsolataBold_ttf[BinaryData::InconsolataBold_ttfSize], 0);

    const auto dings = typefaceOf (BinaryData::OrvHackDings_ttf, BinaryData::OrvHackDings_ttfSize);
    ASSERT_NE (dings, nullptr);
    EXPECT_EQ (dings->getName(), "OrvHackDings");
    for (const auto c : { '1', '2', '3' })
        EXPECT_TRUE (glyphHasOutline (*dings, c)) << c;
}

TEST (ArtworkResources, IconsAreGreyDrawings)
{
    for (const auto& r : { resourceNamed ("folderIcon.svg"), resourceNamed ("audioIcon.svg") })
    {
        SCOPED_TRACE (r.fileName);
        auto drawable = juce::Drawable::createFromImageData (r.data, (size_t) r.size);
        ASSERT_NE (drawable, nullptr);
        EXPECT_FALSE (drawable->getDrawableBounds().isEmpty());
        // An SVG is text, so its colour is looked for as written; the search minds case, and
        // "#6c6c6c" would not match.
        EXPECT_TRUE (juce::String (r.data, (size_t) r.size).contains ("#6C6C6C"));
    }
}
