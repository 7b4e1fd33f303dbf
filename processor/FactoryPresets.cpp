#include "FactoryPresets.h"
#include "BinaryData.h"
#include <filesystem>

namespace
{
struct StagedFile
{
    juce::File temporary, target;
};

// A name beside the target that neither the listing nor the start-up check
// takes for a preset, as it does not end in ".xml"; random, so that two
// processors starting at once stage apart.
juce::File temporaryFor (const juce::File& target)
{
    const auto tag = juce::String::toHexString (juce::Random::getSystemRandom().nextInt());
    return target.getSiblingFile ("." + target.getFileName() + "." + tag + ".part").getNonexistentSibling (false);
}

// The entry inflated whole, or false when it does not come out at its size.
bool inflate (juce::ZipFile& archive, int index, juce::MemoryBlock& data)
{
    const std::unique_ptr<juce::InputStream> in (archive.createStreamForEntry (index));
    return in != nullptr && (juce::int64) in->readIntoMemoryBlock (data) == archive.getEntry (index)->uncompressedSize;
}

// Written, flushed to the disk and there at full size, or false.
bool writeInFull (const juce::File& file, const juce::MemoryBlock& data)
{
    juce::FileOutputStream out (file);
    if (out.failedToOpen())
        return false;

    const auto written = out.write (data.getData(), data.getSize());
    out.flush();
    return written && out.getStatus().wasOk() && file.getSize() == (juce::int64) data.getSize();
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

    staged.push_back ({ temporaryFor (target), target });
    if (! writeInFull (staged.back().temporary, data))
        return false;

    // The times the archive gives, as unpacking it would set them.
    const auto& temporary = staged.back().temporary;
    temporary.setLastModificationTime (entry->fileTime);
    temporary.setLastAccessTime (entry->fileTime);
    return true;
}

// Whatever the install came to, no temporary file stays: one that was moved
// into place is no longer there.
void deleteTemporaries (const std::vector<StagedFile>& staged)
{
    for (const auto& file : staged)
        file.temporary.deleteFile();
}

// A plain rename, which never falls back to a copy that could end half
// written.
bool moveInPlace (const StagedFile& file)
{
    std::error_code error;
    std::filesystem::rename (std::filesystem::u8path (file.temporary.getFullPathName().toRawUTF8()),
                             std::filesystem::u8path (file.target.getFullPathName().toRawUTF8()), error);
    return ! error;
}

// Every staged file moved into place, except where something already stands;
// when a move fails, those already moved are taken back.
bool placeAll (const std::vector<StagedFile>& staged)
{
    juce::Array<juce::File> placed;
    for (const auto& file : staged)
    {
        if (file.target.exists())
            continue;

        if (! moveInPlace (file))
        {
            for (const auto& done : placed)
                done.deleteFile();
            return false;
        }

        placed.add (file.target);
    }

    return true;
}
} // namespace

bool installFactoryPresets (const juce::File& presetFolder)
{
    juce::MemoryInputStream archiveData (BinaryData::presets_zip, (size_t) BinaryData::presets_zipSize, false);
    juce::ZipFile archive (archiveData);

    std::vector<StagedFile> staged;
    const juce::ScopeGuard discardTemporaries { [&] { deleteTemporaries (staged); } };

    for (int i = 0; i < archive.getNumEntries(); ++i)
        if (! stage (archive, i, presetFolder, staged))
            return false;

    return placeAll (staged);
}
