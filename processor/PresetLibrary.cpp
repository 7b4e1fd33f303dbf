#include "PresetLibrary.h"
#include "GuardedXml.h"
#include "PluginProcessor.h"
#include "StagedFile.h"
#include <deque>
#include <filesystem>
#include <set>

namespace
{
// The folder with every link resolved; a folder that cannot be resolved
// stands for itself.
std::string realPathOf (const juce::File& folder)
{
    std::error_code error;
    const auto real = std::filesystem::canonical (folder.getFullPathName().toStdString(), error);
    return error ? folder.getFullPathName().toStdString() : real.string();
}

// Full paths in order without regard to case, on every platform. Paths that
// differ only in case keep the order a walk in path order meets them in,
// whatever order the file system hands entries out.
struct ByPathIgnoringCase
{
    static int compareElements (const juce::File& a, const juce::File& b)
    {
        const auto& pathA = a.getFullPathName();
        const auto& pathB = b.getFullPathName();
        const auto ignoringCase = pathA.compareIgnoreCase (pathB);
        return ignoringCase != 0 ? ignoringCase : pathA.compare (pathB);
    }
};

// The "*.xml" files below a folder, breadth first. Links are followed, but
// each real folder is walked once, by the shallowest path that reaches it:
// folders linking to each other would otherwise make the walk endless.
// Folders and entries are counted as they are read, so neither a large linked
// tree nor one huge folder can stall the editor.
class BoundedWalk
{
public:
    BoundedWalk (const juce::File& top, PresetLibrary::WalkBounds walkBounds)
        : bounds (walkBounds),
          foldersLeft (walkBounds.folders),
          entriesLeft (walkBounds.entries)
    {
        pending.emplace_back (top, 0);
    }

    juce::Array<juce::File> run()
    {
        while (! pending.empty() && foldersLeft > 0 && entriesLeft > 0)
        {
            const auto [current, depth] = pending.front();
            pending.pop_front();

            if (walked.insert (realPathOf (current)).second)
                read (current, depth);
        }

        return found;
    }

private:
    void read (const juce::File& current, int depth)
    {
        --foldersLeft;
        juce::Array<juce::File> subfolders;

        for (const auto& entry : juce::RangedDirectoryIterator (current, false, "*", juce::File::findFilesAndDirectories))
        {
            if (entriesLeft-- <= 0)
                break;

            if (entry.isDirectory())
            {
                if (depth < bounds.deepestSubfolder)
                    subfolders.add (entry.getFile());
            }
            else if (entry.getFile().getFileName().endsWithIgnoreCase (".xml"))
            {
                found.add (entry.getFile());
            }
        }

        // In path order, so the bounds cut the same folders on every file system.
        subfolders.sort();
        for (const auto& subfolder : subfolders)
            pending.emplace_back (subfolder, depth + 1);
    }

    const PresetLibrary::WalkBounds bounds;
    int foldersLeft, entriesLeft;
    std::set<std::string> walked;
    std::deque<std::pair<juce::File, int>> pending;
    juce::Array<juce::File> found;
};
} // namespace

juce::Array<juce::File> PresetLibrary::findPresetFiles() const
{
    if (folder == juce::File())
        return {};

    ByPathIgnoringCase order;
    auto found = BoundedWalk (folder, bounds).run();
    found.sort (order);
    return found;
}

juce::File PresetLibrary::topLevelFile (const juce::String& name) const
{
    // Names come from host states, preset files and the box: one that would
    // reach outside the preset folder names no file at all.
    if (folder == juce::File() || name.isEmpty() || name.containsAnyOf ("/\\"))
        return {};

    const auto file = folder.getChildFile (name + ".xml");
    return file.getParentDirectory() == folder ? file : juce::File();
}

std::unique_ptr<juce::XmlElement> PresetLibrary::read (const juce::File& file)
{
    auto xml = GuardedXml::parseFile (file);
    return Tovan470AudioProcessor::isStateElement (xml.get()) ? std::move (xml) : nullptr;
}

bool PresetLibrary::write (const juce::XmlElement& state, const juce::File& target)
{
    return writeXmlReplacing (state, Tovan470AudioProcessor::fileFormat(), target);
}
