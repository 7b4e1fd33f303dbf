#pragma once

#include <JuceHeader.h>

// The preset files under the preset folder: which there are, which one a
// name stands for, and reading and writing them. Knows nothing of the
// processor's state or of any window.
class PresetLibrary
{
public:
    // How much of the disk one listing may read. Users link their preset
    // folders in, and a link to a large tree (a whole disk, /usr) would
    // otherwise stall every editor opening and every save.
    struct WalkBounds
    {
        int deepestSubfolder; // levels below the preset folder
        int folders;          // folders read
        int entries;          // files and folders met in them
    };

    static constexpr WalkBounds defaultWalkBounds { 16, 2000, 20000 };

    explicit PresetLibrary (juce::File presetFolder, WalkBounds walkBounds = defaultWalkBounds)
        : folder (std::move (presetFolder)),
          bounds (walkBounds)
    {
    }

    // Every "*.xml" file below the folder, subfolders and hidden files
    // included, in order of full path without regard to case. Folders are
    // read shallowest first, so when the bounds end the walk what is left out
    // lies deepest.
    juce::Array<juce::File> findPresetFiles() const;

    // The file a preset name stands for at the top level of the folder, or
    // File() when the name is empty or would reach outside the folder.
    juce::File topLevelFile (const juce::String& name) const;

    // The state element of a preset file, or none when the file is not a
    // small regular file, does not parse or holds another root element.
    static std::unique_ptr<juce::XmlElement> read (const juce::File& file);

    // Writes the element in preset-file form, under any name the file
    // system takes. A write that fails leaves whatever file was there before
    // as it was.
    static bool write (const juce::XmlElement& state, const juce::File& target);

    // The longest file name, in UTF-8 bytes, that the file systems the
    // plug-in runs on all take.
    static constexpr int longestFileName = 255;
    static bool isNameTooLong (const juce::File& file) { return (int) file.getFileName().getNumBytesAsUTF8() > longestFileName; }

    const juce::File& getFolder() const noexcept { return folder; }

private:
    juce::File folder;
    WalkBounds bounds;
};
