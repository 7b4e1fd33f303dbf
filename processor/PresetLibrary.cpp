#include "PresetLibrary.h"
#include "GuardedXml.h"
#include "PluginProcessor.h"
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
} // namespace

juce::Array<juce::File> PresetLibrary::findPresetFiles() const
{
    // Full paths in order without regard to case, on every platform.
    struct ByPathIgnoringCase
    {
        static int compareElements (const juce::File& a, const juce::File& b)
        {
            return a.getFullPathName().compareIgnoreCase (b.getFullPathName());
        }
    } order;

    juce::Array<juce::File> sorted;
    if (folder == juce::File())
        return sorted;

    // Links are followed, but each real folder is walked once, by the
    // shallowest path that reaches it: folders linking to each other would
    // otherwise make the walk endless. The depth bound keeps a very deep tree
    // from stalling the editor.
    constexpr int deepestSubfolder = 16;
    std::set<std::string> walked;
    std::deque<std::pair<juce::File, int>> pending { { folder, 0 } };

    while (! pending.empty())
    {
        const auto [current, depth] = pending.front();
        pending.pop_front();

        if (! walked.insert (realPathOf (current)).second)
            continue;

        auto children = current.findChildFiles (juce::File::findFilesAndDirectories, false);
        children.sort();

        for (const auto& child : children)
        {
            if (child.isDirectory())
            {
                if (depth < deepestSubfolder)
                    pending.emplace_back (child, depth + 1);
            }
            else if (child.getFileName().endsWithIgnoreCase (".xml"))
            {
                sorted.addSorted (order, child);
            }
        }
    }

    return sorted;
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
    // Written to a temporary file first, which then replaces the target.
    return state.writeTo (target, Tovan470AudioProcessor::fileFormat());
}
