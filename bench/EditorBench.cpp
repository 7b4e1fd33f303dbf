// Opening the editor: construction time and resident-memory growth, the first
// time (image cache emptied, every strip decoded) and again while the cache
// still holds the decoded strips.
#include "PluginEditor.h"
#include "PluginProcessor.h"
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

namespace
{
// Resident set size in MiB, from the kernel's page count.
double residentMiB()
{
    long totalPages = 0, residentPages = 0;
    if (auto* statm = std::fopen ("/proc/self/statm", "r"))
    {
        if (std::fscanf (statm, "%ld %ld", &totalPages, &residentPages) != 2)
            residentPages = 0;
        std::fclose (statm);
    }
    return (double) residentPages * (double) ::sysconf (_SC_PAGESIZE) / (1024.0 * 1024.0);
}

// Large blocks (the decoded strips) straight from the kernel and back to it
// when freed, whichever thread allocates them: glibc would otherwise raise its
// threshold after the first free and keep later strips in its arenas, where
// they stay resident between openings and blur the growth of the next one.
void keepLargeBlocksOutOfTheArenas()
{
    ::mallopt (M_MMAP_THRESHOLD, 1024 * 1024);
}

// Times one construction and records how much resident memory it added, while
// the editor is still open.
void openOnce (benchmark::State& state, Tovan470AudioProcessor& processor, double& growthMiB)
{
    // Pages the last editor freed in small blocks would otherwise stay
    // resident in the allocator and hide the growth of this one.
    ::malloc_trim (0);
    const auto residentBefore = residentMiB();
    const auto start = std::chrono::steady_clock::now();
    std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditor());
    const auto elapsed = std::chrono::steady_clock::now() - start;
    growthMiB += residentMiB() - residentBefore;
    benchmark::DoNotOptimize (editor.get());
    state.SetIterationTime (std::chrono::duration<double> (elapsed).count());
}

void reportGrowth (benchmark::State& state, double growthMiB)
{
    state.counters["residentGrowthMiB"] = benchmark::Counter (growthMiB, benchmark::Counter::kAvgIterations);
}

void editorFirstOpening (benchmark::State& state)
{
    keepLargeBlocksOutOfTheArenas();
    Tovan470AudioProcessor processor;
    double growthMiB = 0.0;
    for (auto _ : state)
    {
        juce::ImageCache::releaseUnusedImages();
        openOnce (state, processor, growthMiB);
    }
    juce::ImageCache::releaseUnusedImages();
    reportGrowth (state, growthMiB);
}

void editorSecondOpening (benchmark::State& state)
{
    keepLargeBlocksOutOfTheArenas();
    Tovan470AudioProcessor processor;
    // The first opening fills the image cache; it keeps the strips afterwards.
    std::unique_ptr<juce::AudioProcessorEditor> (processor.createEditor()).reset();
    double growthMiB = 0.0;
    for (auto _ : state)
        openOnce (state, processor, growthMiB);
    juce::ImageCache::releaseUnusedImages();
    reportGrowth (state, growthMiB);
}
} // namespace

BENCHMARK (editorFirstOpening)->UseManualTime()->Unit (benchmark::kMillisecond)->Iterations (5);
BENCHMARK (editorSecondOpening)->UseManualTime()->Unit (benchmark::kMillisecond)->Iterations (5);
