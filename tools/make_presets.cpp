// Writes the factory presets (resources/presets/*.xml) from the table below,
// through the framework's own XML writer so the files have exactly the layout
// the plug-in itself writes.
//
//   make_presets <folder>           writes the 34 files into <folder>
//   make_presets --check <folder>   fails unless <folder> holds exactly them

#include <JuceHeader.h>
#include "PluginProcessor.h"
#include "StoredNumbers.h"
#include <iostream>
#include <numeric>

namespace
{
// Author and title together form the stored preset name and the file name, as in "Orvane - Air
// Lift.xml", so each pair must be unique and free of path separators.
struct FactoryPreset
{
    const char* author;
    const char* title;
    // Band gains in dB, in the order of eqBandTable.
    std::array<double, numEqBands> bands;
};

// These 33 rows and the flat "Init" preset from writePresets make up the 34 files. Gains must stay
// within -8 to +8, because nothing later clamps them.
const FactoryPreset presets[] = {
    { "Orvane", "Gentle Warmth",         { +1.0, +1.5, +0.8,  0.0, -0.5, -0.8, -0.5 } },
    { "Orvane", "Air Lift",              {  0.0,  0.0,  0.0,  0.0, +0.5, +2.0, +6.9 } },
    { "Orvane", "Mud Cut",               {  0.0, -1.0, -5.8, -1.5,  0.0,  0.0,  0.0 } },
    { "Orvane", "Mix Bus Glue",          { +0.8, +0.5, -0.5, -0.3, +0.3, +0.6, +1.2 } },
    { "Orvane", "Mastering Sheen",       { +0.5,  0.0, -0.4,  0.0, +0.4, +1.0, +2.5 } },
    { "Orvane", "Smile Curve",           { +3.5, +2.0, -1.0, -2.0, -1.0, +2.0, +3.5 } },
    { "Orvane", "Telephone",             { -5.8, -5.5, -2.0, +4.5, +3.0, -4.5, -5.8 } },
    { "Orvane", "Low End Tighten",       { +2.0, -1.5, -2.0,  0.0,  0.0,  0.0,  0.0 } },
    { "Orvane", "De-Harsh",              {  0.0,  0.0,  0.0,  0.0, -1.5, -3.0, -1.0 } },
    { "Orvane", "Clarity",               {  0.0,  0.0, -2.0, -0.5, +1.5, +2.0, +1.0 } },
    { "Orvane", "Vintage Tone",          { -1.0, +1.5, +1.0, +0.5,  0.0, -1.5, -3.0 } },

    { "Tesmir", "Kick Weight",           { +5.0, +1.5, -3.0, -1.0, +1.0, +2.0,  0.0 } },
    { "Tesmir", "Kick Click",            { +1.0,  0.0, -2.5, -1.0, +3.5, +4.0,  0.0 } },
    { "Tesmir", "Snare Crack",           { -2.0, +1.0, +2.0, -1.5, +3.0, +3.5, +1.0 } },
    { "Tesmir", "Snare Body",            { -1.5, +2.5, +3.0,  0.0, +0.5, +1.0,  0.0 } },
    { "Tesmir", "Fat Toms",              { +1.0, +3.5, +1.0, -2.5, +1.0, +1.5,  0.0 } },
    { "Tesmir", "Drum Overheads",        { -3.0, -1.5, -1.5,  0.0, +0.5, +1.5, +4.0 } },
    { "Tesmir", "Drum Room",             { +1.0, +2.0, -2.0, -1.5, +1.0, +2.0, +1.5 } },
    { "Tesmir", "Bass Growl",            { +2.0, +1.0, -1.5, +3.0, +2.0,  0.0, -1.5 } },
    { "Tesmir", "Round Bass",            { +3.0, +2.5,  0.0, -1.5, -2.0, -2.5, -3.0 } },
    { "Tesmir", "Vocal Presence",        { -2.5, -1.0, -1.5,  0.0, +2.0, +3.0, +1.5 } },
    { "Tesmir", "Vocal Air",             { -2.0, -0.5, -1.0,  0.0, +0.5, +1.5, +5.0 } },
    { "Tesmir", "Vocal Box Removal",     {  0.0, -0.5, -2.0, -3.5, +1.0, +1.0,  0.0 } },
    { "Tesmir", "Acoustic Guitar Sparkle", { -4.0, -1.5, -2.0, 0.0, +1.0, +2.5, +3.5 } },
    { "Tesmir", "Electric Guitar Bite",  { -3.5, -1.0, +0.5, +1.5, +3.0, +1.0, -2.0 } },
    { "Tesmir", "Guitar Thickener",      {  0.0, +2.0, +2.5, +1.0, -1.0, -1.5,  0.0 } },
    { "Tesmir", "Piano Clarity",         { -1.0,  0.0, -2.0, -0.5, +1.5, +2.0, +1.5 } },
    { "Tesmir", "Warm Synth Pad",        { +0.5, +2.0, +1.5,  0.0, -1.0, -2.0, -1.5 } },
    { "Tesmir", "Silky Strings",         {  0.0, -1.0, -1.0, -0.5, -1.0, +1.0, +3.0 } },
    { "Tesmir", "Brass Punch",           { -2.0,  0.0, +1.0, +2.5, +2.0, -0.5, -1.0 } },
    { "Tesmir", "Radio Voice",           { -5.5, -4.0, -1.0, +3.5, +4.0, -2.0, -4.5 } },
    { "Tesmir", "Lo-Fi",                 { -4.5, +1.0, +2.0, +1.0, -1.0, -4.0, -5.5 } },
    { "Tesmir", "Loudness Contour",      { +4.0, +2.0,  0.0, -0.5,  0.0, +1.5, +3.0 } },
};

// Band gains are -8 to +8 dB in 0.1 dB steps: normalised k / 160.
double normalisedGain (double decibels)
{
    return std::round ((decibels + 8.0) * 10.0) / 160.0;
}

// The output gain is not applied on load; it records the level offset that
// balances the preset, snapped to one of four settings around 0 dB.
double balancingOutGain (const std::array<double, numEqBands>& bands)
{
    const double mean = std::accumulate (bands.begin(), bands.end(), 0.0) / (double) bands.size();
    const double choices[] = { -1.0, -0.5, 0.0, 0.5 };
    double best = 0.0;

    for (auto choice : choices)
        if (std::abs (choice + mean) < std::abs (best + mean))
            best = choice;

    return normalisedGain (best);
}

// Attributes are written in the order they are set, and --check compares whole files, so
// reordering, renaming or adding a line here makes every existing preset file count as different.
juce::XmlElement makePresetElement (const juce::String& name, const std::array<double, numEqBands>& bands)
{
    juce::XmlElement xml ("TOVAN470SETTINGS");
    xml.setAttribute ("pluginVersion", "1.0.0");
    xml.setAttribute ("presetName", name);
    StoredNumbers::setAttribute (xml, "inGain", 0.5);
    StoredNumbers::setAttribute (xml, "outGain", balancingOutGain (bands));
    StoredNumbers::setAttribute (xml, "mix", 1.0);
    StoredNumbers::setAttribute (xml, "pluginEnabled", 1.0);

    // Joins gains and identifiers by position alone: bands[i] belongs to eqBandTable[i]. If the
    // table is reordered, the columns of the presets must follow.
    for (size_t i = 0; i < bands.size(); ++i)
        StoredNumbers::setAttribute (xml, eqBandTable[i].id, normalisedGain (bands[i]));

    StoredNumbers::setAttribute (xml, "masterPresetLoaded", 1.0);
    StoredNumbers::setAttribute (xml, "masterPresetModified", 0.0);
    StoredNumbers::setAttribute (xml, "isThemeGray", 0.0);
    return xml;
}

bool writePresets (const juce::File& folder)
{
    const auto format = Tovan470AudioProcessor::fileFormat();

    auto write = [&] (const juce::String& name, const std::array<double, numEqBands>& bands)
    {
        return makePresetElement (name, bands).writeTo (folder.getChildFile (name + ".xml"), format);
    };

    // The only preset without an author prefix. All bands at 0 dB give a mean of 0, so its output
    // gain is 0 dB as well.
    bool ok = write ("Init", { 0, 0, 0, 0, 0, 0, 0 });

    for (const auto& preset : presets)
        ok = write (juce::String (preset.author) + " - " + preset.title, preset.bands) && ok;

    return ok;
}

// Equal counts together with a match for each expected name mean that the folder holds nothing
// else. Subfolders count as entries too, but are not searched.
bool folderHoldsExactly (const juce::File& expected, const juce::File& actual)
{
    const auto expectedFiles = expected.findChildFiles (juce::File::findFilesAndDirectories, false);
    const auto actualFiles = actual.findChildFiles (juce::File::findFilesAndDirectories, false);
    bool same = expectedFiles.size() == actualFiles.size();

    for (const auto& file : expectedFiles)
    {
        // Also true for a file that does not exist. The loop carries on after a mismatch, so one
        // run names all of them.
        if (! file.hasIdenticalContentTo (actual.getChildFile (file.getFileName())))
        {
            std::cerr << "differs or missing: " << file.getFileName() << "\n";
            same = false;
        }
    }

    if (! same)
        std::cerr << "regenerate with: make_presets " << actual.getFullPathName() << "\n";

    return same;
}
} // namespace

// Exit codes: 0 for success, 1 for a failed write or a difference, 2 for wrong arguments.
int main (int argc, char** argv)
{
    const bool check = argc == 3 && juce::String (argv[1]) == "--check";

    if (argc != 2 && ! check)
    {
        std::cerr << "usage: make_presets [--check] <folder>\n";
        return 2;
    }

    // The folder is the last argument in both forms. A relative path starts from the working
    // directory, while an absolute one is taken as it is.
    const juce::File target = juce::File::getCurrentWorkingDirectory().getChildFile (argv[argc - 1]);

    if (! check)
        return target.createDirectory().wasOk() && writePresets (target) ? 0 : 1;

    // Supplies only an unused name; the directory itself is made below. The presets are generated
    // there, so checking leaves the target folder untouched.
    juce::TemporaryFile scratch;
    const auto generated = scratch.getFile();
    const bool same = generated.createDirectory().wasOk() && writePresets (generated)
                   && folderHoldsExactly (generated, target);
    // The result is already stored in same, so the scratch directory is removed on success and on
    // failure alike.
    generated.deleteRecursively();
    return same ? 0 : 1;
}
