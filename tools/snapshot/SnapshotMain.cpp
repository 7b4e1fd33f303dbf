// Renders the plug-in's editor, as a host shows it, into PNG files: the top
// panel and the whole editor, in the black and the grey theme. No host needed.
//
//   tovan_snapshot OUTDIR [GAINS]
//
// GAINS: seven band gains in dB, comma separated, 50 Hz first (default: all 0).
// Writes OUTDIR/tovan470_black.png and OUTDIR/tovan470_gray.png, and the
// whole editor as tovan470_editor_{black,gray}{,_settings}.png.

#include <JuceHeader.h>
#include "EditorSnapshot.h"

#include <iostream>

namespace
{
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

    juce::StringArray written;
    if (! writeSnapshots (folder, gains, written))
    {
        std::cerr << "could not write the pictures into " << folder.getFullPathName() << "\n";
        return 1;
    }
    for (const auto& path : written)
        std::cout << path << "\n";
    return 0;
}
