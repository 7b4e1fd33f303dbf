// Cost of the whole processBlock against plain framework parts measured in the
// same run: the oversampler alone at each factor, and at factor 1 seven
// single-precision framework biquads per channel.
#include "ProcessorTestKit.h"
#include "TempHome.h"
#include <benchmark/benchmark.h>
#include <chrono>
#include <map>

namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;
constexpr int numChannels = 2;

using namespace tovan_test;

juce::AudioBuffer<float> noiseBlock() { return noise (numChannels, blockSize, 0.25f); }

void countSamples (benchmark::State& state)
{
    // Counts sample frames, not frames times channels: 1000 iterations give 512 000 items for the
    // stereo block. The benchmarks that printRatios() compares all count this way.
    state.SetItemsProcessed ((int64_t) state.iterations() * blockSize);
}

// Prepares the processor and times its processBlock on one noise block,
// calling `beforeBlock` ahead of each.
template <typename BeforeBlock>
void timeBlocks (benchmark::State& state, Tovan470AudioProcessor& processor, BeforeBlock&& beforeBlock)
{
    prepare (processor, sampleRate, blockSize);
    const auto source = noiseBlock();
    juce::AudioBuffer<float> buffer (numChannels, blockSize);
    juce::MidiBuffer midi;

    for (auto _ : state)
    {
        beforeBlock();
        // processBlock works in place, so without a fresh copy each pass would filter the output
        // of the last one and the level would drift. `true` keeps the buffer's memory instead of
        // allocating it again while the clock runs.
        buffer.makeCopyOf (source, true);
        processor.processBlock (buffer, midi);
        benchmark::DoNotOptimize (buffer.getReadPointer (0));
    }
    countSamples (state);
}

void processBlockChain (benchmark::State& state)
{
    Tovan470AudioProcessor processor;
    // The benchmark argument is the rate index, not the factor: 1 is 1x, 2 is 2x and 6 is 32x.
    setPlain (*processor.oversamplingOnline, (float) state.range (0));
    setBands (processor, { 3.0f, -2.0f, 4.0f, -5.0f, 2.0f, -3.0f, 6.0f });
    timeBlocks (state, processor, [] {});
}

// Switched off, the chain runs on unheard while the delayed input leaves, so
// this costs what a block switched on costs.
void processBlockSwitchedOff (benchmark::State& state)
{
    Tovan470AudioProcessor processor;
    setPlain (*processor.oversamplingOnline, (float) state.range (0));
    processor.pluginEnabled->setValueNotifyingHost (0.0f);
    timeBlocks (state, processor, [] {});
}

// One block off, one block on: every block fades between chain and delay.
void processBlockSwitchingEveryBlock (benchmark::State& state)
{
    Tovan470AudioProcessor processor;
    setPlain (*processor.oversamplingOnline, (float) state.range (0));
    bool on = false;
    timeBlocks (state, processor, [&] {
        processor.pluginEnabled->setValueNotifyingHost (on ? 1.0f : 0.0f);
        on = ! on;
    });
}

//==============================================================================
// The dearest of the blocks that follow a change, against as many steady
// blocks: short host blocks, where a spike in one block is a dropout.
constexpr int shortBlock = 32;

// Reports the slowest single block after a change, averaged over the iterations. Each iteration
// applies `change` off the clock, times the following blocks one by one and hands in the largest
// time, which counts only if the benchmark is registered with UseManualTime(), as changeCases()
// does. The function passed to `change` runs untimed blocks for the given seconds.
template <typename Change>
void timeWorstBlockAfter (benchmark::State& state, Change&& change)
{
    Tovan470AudioProcessor processor;
    const auto rateIndex = (int) state.range (0);
    const auto hostRate = (double) state.range (1);
    setPlain (*processor.oversamplingOnline, (float) rateIndex);
    setBands (processor, { 3.0f, -2.0f, 4.0f, -5.0f, 2.0f, -3.0f, 6.0f });
    prepare (processor, hostRate, shortBlock);

    const auto source = noise (numChannels, shortBlock, 0.25f);
    juce::AudioBuffer<float> buffer (numChannels, shortBlock);
    juce::MidiBuffer midi;
    const auto runBlock = [&] {
        buffer.makeCopyOf (source, true);
        processor.processBlock (buffer, midi);
    };
    // Rounds down to whole blocks and adds one, so the time is covered and at least one block
    // runs: 0.03 s at 48 kHz is 1440 samples or 45 blocks of 32, which makes 46; at 96 kHz it is
    // 91.
    const auto blocksIn = [&] (double seconds) { return (int) (seconds * hostRate) / shortBlock + 1; };
    for (int i = blocksIn (0.05); --i >= 0;)
        runBlock();

    // A change's fade-out, its trough and its fade-in, with room to spare.
    const auto blocksAfter = blocksIn (0.03);
    for (auto _ : state)
    {
        change (processor, rateIndex, [&] (double seconds) { for (int i = blocksIn (seconds); --i >= 0;) runBlock(); });

        double worst = 0.0;
        for (int i = 0; i < blocksAfter; ++i)
        {
            const auto started = std::chrono::steady_clock::now();
            runBlock();
            worst = juce::jmax (worst, std::chrono::duration<double> (std::chrono::steady_clock::now() - started).count());
        }
        state.SetIterationTime (worst);
    }
}

// Taking the maximum over as many blocks gives this baseline the same chance of a random timing
// spike as the cases with a change.
void worstSteadyBlock (benchmark::State& state)
{
    timeWorstBlockAfter (state, [] (auto&, int, auto&&) {});
}

void worstBlockAfterSwitchOn (benchmark::State& state)
{
    timeWorstBlockAfter (state, [] (Tovan470AudioProcessor& processor, int, auto&& runFor) {
        processor.pluginEnabled->setValueNotifyingHost (0.0f);
        // Without blocks between the two writes, none would run switched off and there would be no
        // switch-on to measure. At 48 kHz this is 31 blocks.
        runFor (0.02);
        processor.pluginEnabled->setValueNotifyingHost (1.0f);
    });
}

void worstBlockAfterReprepare (benchmark::State& state)
{
    timeWorstBlockAfter (state, [] (Tovan470AudioProcessor& processor, int, auto&&) {
        prepare (processor, processor.getSampleRate(), shortBlock);
    });
}

// Between the factor measured and the one below it, each way in turn.
void worstBlockAfterFactorChange (benchmark::State& state)
{
    // The flag lives in the closure, which lasts for the whole run, so with index 6 the iterations
    // switch to 5, 6, 5, 6 and the reported mean mixes both directions. The cases start at index 2
    // because 1 has no factor below it.
    timeWorstBlockAfter (state, [lower = false] (Tovan470AudioProcessor& processor, int rateIndex, auto&&) mutable {
        lower = ! lower;
        setPlain (*processor.oversamplingOnline, (float) (lower ? rateIndex - 1 : rateIndex));
        processor.suspendAndRefreshProcessor();
    });
}

void changeCases (benchmark::internal::Benchmark* benchmark)
{
    // The values are read as range(0) and range(1), in this order. A block of 32 samples lasts
    // about 0.67 ms at 48 kHz and 0.33 ms at 96 kHz, the time a worst block must stay below.
    benchmark->ArgNames ({ "rateIndex", "hostRate" })->Args ({ 2, 48000 })->Args ({ 6, 48000 })->Args ({ 6, 96000 });
    benchmark->UseManualTime();
}

void oversamplerAlone (benchmark::State& state)
{
    const auto rateIndex = (int) state.range (0);
    const auto oversampler = referenceOversampler (rateIndex, blockSize, false);
    const auto source = noiseBlock();
    juce::AudioBuffer<float> buffer (numChannels, blockSize);

    for (auto _ : state)
    {
        buffer.makeCopyOf (source, true);
        juce::dsp::AudioBlock<float> block (buffer);
        benchmark::DoNotOptimize (oversampler->processSamplesUp (block).getChannelPointer (0));
        oversampler->processSamplesDown (block);
        benchmark::DoNotOptimize (buffer.getReadPointer (0));
    }
    countSamples (state);
}

void sevenFrameworkBiquads (benchmark::State& state)
{
    using Filter = juce::dsp::IIR::Filter<float>;
    std::vector<std::array<Filter, 7>> filters ((size_t) numChannels);
    // One channel, because the framework's filter is mono; each channel therefore gets seven
    // filters with their own state.
    const juce::dsp::ProcessSpec spec { sampleRate, (juce::uint32) blockSize, 1 };
    for (auto& channel : filters)
        for (size_t band = 0; band < channel.size(); ++band)
        {
            // The last argument is a linear gain, not decibels: 1.4 is about +2.9 dB.
            channel[band].coefficients = juce::dsp::IIR::Coefficients<float>::makePeakFilter (sampleRate, bandShapes[band].frequency, 0.5f, 1.4f);
            channel[band].prepare (spec);
        }

    const auto source = noiseBlock();
    juce::AudioBuffer<float> buffer (numChannels, blockSize);

    for (auto _ : state)
    {
        buffer.makeCopyOf (source, true);
        juce::dsp::AudioBlock<float> block (buffer);
        for (size_t ch = 0; ch < filters.size(); ++ch)
        {
            auto channelBlock = block.getSingleChannelBlock (ch);
            for (auto& filter : filters[ch])
                filter.process (juce::dsp::ProcessContextReplacing<float> (channelBlock));
        }
        benchmark::DoNotOptimize (buffer.getReadPointer (0));
    }
    countSamples (state);
}

// printRatios() looks the results up by this name followed by a slash and the index, so a changed
// name or a narrower range leaves zeros in its table.
BENCHMARK (processBlockChain)->DenseRange (1, 6)->Name ("processBlock/rateIndex");
BENCHMARK (processBlockSwitchedOff)->Arg (2)->Arg (6)->Name ("processBlockSwitchedOff/rateIndex");
BENCHMARK (processBlockSwitchingEveryBlock)->Arg (2)->Arg (6)->Name ("processBlockSwitchingEveryBlock/rateIndex");
BENCHMARK (worstSteadyBlock)->Apply (changeCases);
BENCHMARK (worstBlockAfterSwitchOn)->Apply (changeCases);
BENCHMARK (worstBlockAfterReprepare)->Apply (changeCases);
BENCHMARK (worstBlockAfterFactorChange)->Apply (changeCases);
BENCHMARK (oversamplerAlone)->DenseRange (1, 6)->Name ("oversamplerAlone/rateIndex");
BENCHMARK (sevenFrameworkBiquads)->Name ("sevenFrameworkBiquads");

// Keeps every run's samples per second so the ratios can follow the listing.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    // Single runs and their median share one key, as run_name leaves out the aggregate's suffix,
    // and the median arrives later and overwrites. The worst-block benchmarks set no item count,
    // so they lack this counter and are passed over.
    void ReportRuns (const std::vector<Run>& runs) override
    {
        // With repetitions the median replaces the single runs.
        for (const auto& run : runs)
            if ((run.run_type == Run::RT_Iteration || run.aggregate_name == "median")
                && run.counters.count ("items_per_second") > 0)
                samplesPerSecond[run.run_name.str()] = run.counters.at ("items_per_second");
        ConsoleReporter::ReportRuns (runs);
    }

    void printRatios() const
    {
        // Gives 0 for a benchmark that did not run, for instance one filtered out on the command
        // line; the divisions below check their divisor for it.
        const auto rate = [this] (const std::string& name) {
            const auto found = samplesPerSecond.find (name);
            return found != samplesPerSecond.end() ? found->second : 0.0;
        };
        const auto biquads = rate ("sevenFrameworkBiquads");

        std::printf ("\n| factor | processBlock (Msamples/s) | oversampler alone (Msamples/s) | chain / oversampler |\n");
        std::printf ("|---|---|---|---|\n");
        for (int index = 1; index <= 6; ++index)
        {
            // Throughputs are divided the other way round to give a ratio of costs: with the chain
            // at 100 Msamples/s and the oversampler at 150, the table shows 1.50, so the chain
            // takes one and a half times as long per sample.
            const auto chain = rate ("processBlock/rateIndex/" + std::to_string (index));
            const auto alone = rate ("oversamplerAlone/rateIndex/" + std::to_string (index));
            // At 1x the engine only copies; the biquad baseline below applies there.
            const auto ratio = index == 1 ? std::string ("(pass-through)") : juce::String (chain > 0.0 ? alone / chain : 0.0, 2).toStdString();
            std::printf ("| %dx | %.2f | %.2f | %s |\n", 1 << (index - 1), chain * 1e-6, alone * 1e-6, ratio.c_str());
        }
        const auto chainAtOne = rate ("processBlock/rateIndex/1");
        std::printf ("\nseven framework biquads per channel: %.2f Msamples/s; chain at 1x / biquads = %.2f\n",
                     biquads * 1e-6, chainAtOne > 0.0 ? biquads / chainAtOne : 0.0);
    }

private:
    std::map<std::string, double> samplesPerSecond;
};
} // namespace

int main (int argc, char** argv)
{
    // Declared first so that JUCE is set up before a processor exists and shut down after main's
    // other objects are gone.
    juce::ScopedJuceInitialiser_GUI juceInitialiser;
    TempHome home;
    benchmark::Initialize (&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks (&reporter);
    // Needs the finished runs: before them the map is empty and the figures would be 0.
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
