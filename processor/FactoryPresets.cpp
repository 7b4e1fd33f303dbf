#include "FactoryPresets.h"
#include "BinaryData.h"
#include "StagedFile.h"

namespace
{
// Stands in the preset folder from the start of an install until it
// completes. Empty, so that it needs no room on a full disk; hidden, and not
// named like a preset.
juce::File pendingInstallMarker (const juce::File& presetFolder)
{
    return presetFolder.getChildFile (".factory-presets-pending");
}

// The entry inflated whole, or false when it does not come out at its size.
bool inflate (juce::ZipFile& archive, int index, juce::MemoryBlock& data)
{
    const std::unique_ptr<juce::InputStream> in (archive.createStreamForEntry (index));
    return in != nullptr && (juce::int64) in->readIntoMemoryBlock (data) == archive.getEntry (index)->uncompressedSize;
}

bool stage (juce::ZipFile& archive, int index, const juce::File& folder, std::vector<StagedFile>& staged)
{
    const auto* entry = archive.getEntry (index);
    const auto target = folder.getChildFile (entry->filename);
    if (target.getParentDirectory() != folder)
        return true; // only ever top-level entries

    juce::MemoryBlock data;
    if (! inflate (archive, index, data))
        return false;

    staged.emplace_back (target);
    if (! staged.back().write (data.getData(), data.getSize()))
        return false;

    // The times the archive gives, as unpacking it would set them.
    const auto& temporary = staged.back().getTemporary();
    temporary.setLastModificationTime (entry->fileTime);
    temporary.setLastAccessTime (entry->fileTime);
    return true;
}

// Every staged file moved into place, except where something already stands;
// when a move fails, those already moved are taken back.
bool placeAll (std::vector<StagedFile>& staged)
{
    juce::Array<juce::File> placed;
    for (auto& file : staged)
    {
        if (file.getTarget().exists())
            continue;

        if (! file.replaceTarget())
        {
            for (const auto& done : placed)
                done.deleteFile();
            return false;
        }

        placed.add (file.getTarget());
    }

    return true;
}
} // namespace

bool holdsTopLevelPreset (const juce::File& presetFolder)
{
    juce::RangedDirectoryIterator files (presetFolder, false, "*.xml", juce::File::findFiles);
    return files != juce::RangedDirectoryIterator();
}

bool factoryPresetsNeeded (const juce::File& presetFolder)
{
    return pendingInstallMarker (presetFolder).existsAsFile() || ! holdsTopLevelPreset (presetFolder);
}

bool installFactoryPresets (const juce::File& presetFolder)
{
    // Should the marker not fit, the install is still worth trying.
    const auto marker = pendingInstallMarker (presetFolder);
    marker.create();

    juce::MemoryInputStream archiveData (BinaryData::presets_zip, (size_t) BinaryData::presets_zipSize, false);
    juce::ZipFile archive (archiveData);

    // Whatever the install comes to, no temporary file stays.
    std::vector<StagedFile> staged;
    staged.reserve ((size_t) archive.getNumEntries());

    for (int i = 0; i < archive.getNumEntries(); ++i)
        if (! stage (archive, i, presetFolder, staged))
            return false;

    if (! placeAll (staged))
        return false;

    marker.deleteFile();
    return true;
}
