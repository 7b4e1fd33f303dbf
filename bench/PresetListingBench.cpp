// Listing a preset folder whose user linked a large tree into it: a tree made
// here (the same on every machine) and the machine's own /usr. The time is
// what every editor opening and every save waits for.
#include "PresetLibrary.h"
#include "TempHome.h"
#include <benchmark/benchmark.h>

namespace
{
using namespace tovan_test;

constexpr int branches = 40;
constexpr int foldersPerBranch = 100;
constexpr int filesPerFolder = 10;

void makeFiles (const juce::File& inFolder, int count)
{
    inFolder.createDirectory();
    for (int i = 0; i < count; ++i)
        inFolder.getChildFile (i % 5 == 0 ? "Preset " + juce::String (i) + ".xml" : "data " + juce::String (i) + ".bin").create();
}

// 4 041 folders, 40 410 files, a fifth of them "*.xml".
void makeLargeTree (const juce::File& root)
{
    makeFiles (root, filesPerFolder);
    for (int b = 0; b < branches; ++b)
    {
        const auto branch = root.getChildFile ("branch " + juce::String (b));
        makeFiles (branch, filesPerFolder);
        for (int f = 0; f < foldersPerBranch; ++f)
            makeFiles (branch.getChildFile ("folder " + juce::String (f)), filesPerFolder);
    }
}

void listWithLinkTo (benchmark::State& state, const juce::File& linked)
{
    const auto presets = linked.getParentDirectory().getChildFile ("Presets");
    makeFiles (presets, 50);
    linked.createSymbolicLink (presets.getChildFile ("Linked"), true);

    const PresetLibrary library (presets);
    int listed = 0;
    for (auto _ : state)
    {
        const auto files = library.findPresetFiles();
        listed = files.size();
        benchmark::DoNotOptimize (files.begin());
    }
    state.counters["listed"] = listed;
}

void presetListingLinkedToLargeTree (benchmark::State& state)
{
    TempHome home;
    const auto tree = home.folder.getChildFile ("Large tree");
    makeLargeTree (tree);
    listWithLinkTo (state, tree);
}

// One folder of 40 000 files: the entries read count, not only the folders.
void presetListingLinkedToHugeFolder (benchmark::State& state)
{
    TempHome home;
    const auto huge = home.folder.getChildFile ("Huge folder");
    makeFiles (huge, 40000);
    listWithLinkTo (state, huge);
}

void presetListingLinkedToUsr (benchmark::State& state)
{
    TempHome home;
    const auto usr = home.folder.getChildFile ("usr");
    juce::File ("/usr").createSymbolicLink (usr, true);
    listWithLinkTo (state, usr);
}
} // namespace

BENCHMARK (presetListingLinkedToLargeTree)->Unit (benchmark::kMillisecond);
BENCHMARK (presetListingLinkedToHugeFolder)->Unit (benchmark::kMillisecond);
BENCHMARK (presetListingLinkedToUsr)->Unit (benchmark::kMillisecond);

