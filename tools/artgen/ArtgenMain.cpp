// Draws every picture of the interface and the outlines of the icon font.
//
//   tovan_artgen write DIR    writes the PNG files into DIR
//   tovan_artgen check DIR    exits 1 unless the PNG files in DIR are exactly
//                             what this program draws
//   tovan_artgen glyphs DIR   writes the icon-font glyphs as SVG files

#include <juce_graphics/juce_graphics.h>
#include "ArtworkPictures.h"
#include "PngWriter.h"

#include <functional>
#include <iostream>

namespace
{
using namespace artwork;

// A file name with the function that draws it. Nothing is drawn until render is called, so
// building the list is cheap.
struct Picture
{
    juce::String fileName;
    std::function<juce::Image()> render;
};

// The drawing functions keep a reference to fonts, so the list must not outlive them.
std::vector<Picture> allPictures (const LegendFonts& fonts)
{
    std::vector<Picture> pictures;
    for (const auto theme : { Theme::black, Theme::gray })
    {
        const juce::String themeName = theme == Theme::black ? "Black" : "Gray";
        // A band with hz 800 in the black theme gives eq470Black800_stitched51f.png. The lambda
        // refers to the element of bands itself but copies theme, a loop variable that is gone by
        // the time the picture is drawn.
        for (const auto& band : bands)
            pictures.push_back ({ "eq470" + themeName + juce::String (band.hz) + "_stitched51f.png",
                                  [&band, theme] { return renderStrip (band, theme); } });
    }
    pictures.push_back ({ "eq470_bg_black.png", [&fonts] { return renderPlate (Theme::black, fonts); } });
    pictures.push_back ({ "eq470_bg_gray.png", [&fonts] { return renderPlate (Theme::gray, fonts); } });
    pictures.push_back ({ "orvaneLogo.png", [&fonts] { return renderMakerLogo (fonts); } });
    pictures.push_back ({ "tesmirLogo.png", [&fonts] { return renderPartnerLogo (juce::Colours::white, fonts); } });
    pictures.push_back ({ "tesmirLogo_black.png", [&fonts] { return renderPartnerLogo (juce::Colours::black, fonts); } });
    return pictures;
}

// Returns the exit code: 0 when everything was written or matched, otherwise 1.
int writeOrCheck (const juce::File& folder, bool check, const LegendFonts& fonts)
{
    int mismatches = 0;
    for (const auto& picture : allPictures (fonts))
    {
        const auto png = encodePng (picture.render());
        const auto file = folder.getChildFile (picture.fileName);
        if (! check)
        {
            // The first failed write ends the run; pictures written before it stay in the folder.
            if (! file.replaceWithData (png.getData(), png.getSize()))
                return 1;
            std::cout << picture.fileName << ": " << png.getSize() << " bytes\n";
            continue;
        }
        juce::MemoryBlock existing;
        // A file that is missing or unreadable counts as different. The encoded bytes are
        // compared, not the pixels, so the same image compressed in another way also differs.
        if (! file.loadFileAsData (existing) || existing != png)
        {
            std::cout << picture.fileName << " differs from what the generator draws\n";
            // Checking goes on after a mismatch, so one run names every picture that is out of
            // date.
            ++mismatches;
        }
    }
    return mismatches == 0 ? 0 : 1;
}

int writeGlyphs (const juce::File& folder)
{
    const std::pair<const char*, juce::Path> glyphs[] { { "glyph1.svg", floppyGlyph() },
                                                        { "glyph2.svg", cogGlyph() },
                                                        { "glyph3.svg", powerGlyph() } };
    for (const auto& [name, path] : glyphs)
    {
        // The path goes in unscaled, so the glyphs have to be drawn in the 1000 by 1000 box. With
        // the even-odd rule, an outline inside another cuts a hole whatever its direction.
        const auto svg = juce::String ("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1000\" height=\"1000\" viewBox=\"0 0 1000 1000\">\n")
                       + "<path fill-rule=\"evenodd\" d=\"" + toSvgPathData (path) + "\"/>\n</svg>\n";
        if (! folder.getChildFile (name).replaceWithText (svg))
            return 1;
    }
    return 0;
}
} // namespace

int main (int argc, char** argv)
{
    if (argc != 3)
    {
        std::cerr << "usage: tovan_artgen write|check|glyphs DIR\n";
        return 2;
    }
    const juce::String mode (argv[1]);
    // A relative DIR is resolved against the working directory; an absolute one is taken as it is.
    const juce::File folder (juce::File::getCurrentWorkingDirectory().getChildFile (argv[2]));
    folder.createDirectory();

    // Handled before the fonts are loaded, because the glyphs are plain paths and need none.
    if (mode == "glyphs")
        return writeGlyphs (folder);
    // Lives until main returns, which keeps the references held by the drawing functions valid.
    const auto fonts = LegendFonts::load (juce::File (TOVAN_LEGEND_FONT_DIR));
    if (fonts.bold == nullptr || fonts.medium == nullptr)
    {
        std::cerr << "legend fonts missing in " << TOVAN_LEGEND_FONT_DIR << "\n";
        return 1;
    }
    if (mode == "write" || mode == "check")
        return writeOrCheck (folder, mode == "check", fonts);
    std::cerr << "unknown mode " << mode << "\n";
    return 2;
}
