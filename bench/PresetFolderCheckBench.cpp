// Building a processor whose preset folder holds a great many presets: every
// construction (each instance a host makes, the short-lived ones included)
// checks whether the folder's top level holds a preset.
#include "PluginProcessor.h"
#include "TempHome.h"
#include <benchmark/benchmark.h>

namespace
{
using namespace tovan_test;

void constructionWithPresetFolderOf (benchmark::State& state, int presets)
{
    TempHome home;
    const auto folder = home.pluginFolder();
    folder.createDirectory();
    for (int i = 0; i < presets; ++i)
        folder.getChildFile ("Preset " + juce::String (i) + ".xml").create();

    // The first start writes the preferences file; every later one reads it.
    { Tovan470AudioProcessor first; }

    for (auto _ : state)
    {
        Tovan470AudioProcessor processor;
        benchmark::DoNotOptimize (processor.diskErrorMessages.length());
    }
}

void constructionWithSmallPresetFolder (benchmark::State& state) { constructionWithPresetFolderOf (state, 34); }
void constructionWithHugePresetFolder (benchmark::State& state) { constructionWithPresetFolderOf (state, 100000); }
} // namespace

BENCHMARK (constructionWithSmallPresetFolder)->Unit (benchmark::kMillisecond);
BENCHMARK (constructionWithHugePresetFolder)->Unit (benchmark::kMillisecond);
