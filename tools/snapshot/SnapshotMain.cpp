// Renders the plug-in's top panel, as the editor shows it, into PNG files:
// one picture in the black and one in the grey theme. No host needed.
//
//   tovan_snapshot OUTDIR [GAINS]
//
// GAINS: seven band gains in dB, comma separated, 50 Hz first (default: all 0).
// Writes OUTDIR/tovan470_black.png and OUTDIR/tovan470_gray.png, and the
// whole editor as tovan470_editor_{black,gray}{,_settings}.png.

#include <JuceHeader.h>
#include "BinaryData.h"
#include "PluginUI1x.h"
#include "EditorSnapshot.h"

#include <iostream>

namespace
{
std::vector<juce::Slider*> bandSliders (PluginUI_470& panel)
{
    return { panel.eq50.get(), panel.eq130.get(), panel.eq320.get(), panel.eq800.get(),
             panel.eq2000.get(), panel.eq5000.get(), panel.eq12500.get() };
}

// What the editor does to the panel: band knobs on the gain range, settings
// panel hidden, the partner logo and the front panel in the theme's colours.
void prepareLikeTheEditor (PluginUI1x& ui, const juce::Array<double>& gains, bool gray)
{
    const auto sliders = bandSliders (*ui.eqPanel);
    for (size_t i = 0; i < sliders.size(); ++i)
    {
        sliders[i]->setRange (-8.0, 8.0, 0.1);
        sliders[i]->setValue (gains[(int) i], juce::dontSendNotification);
    }
    ui.geekTweaks->setVisible (false);

    const auto logo = gray ? juce::ImageCache::getFromMemory (BinaryData::tesmirLogo_black_png, BinaryData::tesmirLogo_black_pngSize)
                           : juce::ImageCache::getFromMemory (BinaryData::tesmirLogo_png, BinaryData::tesmirLogo_pngSize);
    ui.tesmirLogo->setImages (false, true, true, logo, 0.75f, juce::Colours::transparentBlack,
                              logo, 0.75f, juce::Colours::transparentBlack,
                              logo, 0.75f, juce::Colours::transparentBlack, 0.0f);
    ui.eqPanel->setGrayTheme (gray);
}

bool writeSnapshot (const juce::Array<double>& gains, bool gray, const juce::File& file)
{
    PluginUI1x ui;
    prepareLikeTheEditor (ui, gains, gray);

    juce::Image picture (juce::Image::ARGB, ui.getWidth(), ui.getHeight(), true, juce::SoftwareImageType());
    {
        juce::Graphics g (picture);
        ui.paintEntireComponent (g, false);
    }
    file.deleteFile();
    juce::FileOutputStream out (file);
    if (! out.openedOk() || ! juce::PNGImageFormat().writeImageToStream (picture, out))
        return false;
    out.flush();

    const auto readBack = juce::ImageFileFormat::loadFrom (file);
    return readBack.getWidth() == 980 && readBack.getHeight() == 397;
}

juce::Array<double> parseGains (const juce::String& text)
{
    juce::Array<double> gains;
    for (const auto& item : juce::StringArray::fromTokens (text, ",", {}))
        gains.add (juce::jlimit (-8.0, 8.0, item.trim().getDoubleValue()));
    return gains;
}
} // namespace

int main (int argc, char** argv)
{
    if (argc < 2 || argc > 3)
    {
        std::cerr << "usage: tovan_snapshot OUTDIR [GAINS]\n";
        return 2;
    }
    const auto gains = parseGains (argc == 3 ? argv[2] : "0,0,0,0,0,0,0");
    if (gains.size() != 7)
    {
        std::cerr << "GAINS needs seven values, 50 Hz first\n";
        return 2;
    }

    juce::ScopedJuceInitialiser_GUI framework;
    const auto folder = juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]);
    folder.createDirectory();
    for (const bool gray : { false, true })
    {
        const auto file = folder.getChildFile (gray ? "tovan470_gray.png" : "tovan470_black.png");
        if (! writeSnapshot (gains, gray, file))
        {
            std::cerr << "could not write " << file.getFullPathName() << "\n";
            return 1;
        }
        std::cout << file.getFullPathName() << "\n";
    }

    juce::StringArray editorFiles;
    if (! writeEditorSnapshots (folder, gains, editorFiles))
    {
        std::cerr << "could not write the editor pictures\n";
        return 1;
    }
    for (const auto& path : editorFiles)
        std::cout << path << "\n";
    return 0;
}
