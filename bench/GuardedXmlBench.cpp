// The slowest texts the XML guard still accepts, each built just under one of
// its bounds (and one under all of them at once), read through
// GuardedXml::parse and restored through setStateInformation on a processor,
// beside the plug-in's own state text. The counter `accepted` must read 1:
// a text the guard refuses would measure nothing but the guard.
#include "BinaryXmlBlock.h"
#include "GuardedXml.h"
#include "PluginProcessor.h"
#include <benchmark/benchmark.h>
#include <functional>
#include <string>

namespace
{
using namespace tovan_test;

std::string repeated (const char* piece, int count)
{
    return juce::String::repeatedString (piece, count).toStdString();
}

const std::string declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
const std::string openTag = declaration + "<TOVAN470SETTINGS presetName=\"Bench\" eq50=\"0.8\"";
constexpr int equalsSignsOfTheTag = 2; // the declaration's are not counted

// Attribute names new to the process's string pool every time, as a host
// handing over ever different texts would make them.
std::string freshAttributes (int count)
{
    static int generation = 0;
    const auto prefix = " g" + std::to_string (++generation) + "a";
    std::string text;
    for (int i = 0; i < count; ++i)
        text += prefix + std::to_string (i) + "=\"1\"";
    return text;
}

// `references` character references at the end of a value that fills the
// text to `size` bytes, where each reference costs the most.
std::string referencesAtTheEnd (const std::string& start, const std::string& end, int references, size_t size)
{
    const auto tail = repeated ("&#65;", references) + "\"" + end;
    const auto head = start + " note=\"";
    return head + std::string (size - head.size() - tail.size(), 'x') + tail;
}

constexpr int mostAttributes = GuardedXml::mostEqualsSigns - equalsSignsOfTheTag;
const int referencesInTheLargestText = (int) (GuardedXml::mostReferenceWork / GuardedXml::largestText);

std::string ownState()
{
    static const auto text = []
    {
        Tovan470AudioProcessor processor;
        juce::MemoryBlock block;
        processor.getStateInformation (block);
        return hostBlockText (block).toStdString();
    }();
    return text;
}

std::string mostElements()
{
    return openTag + ">" + repeated ("<c/>", GuardedXml::mostMarkup - 1) + "</TOVAN470SETTINGS>";
}

std::string mostAttributesText() { return openTag + freshAttributes (mostAttributes) + "/>"; }

std::string mostReferencesText()
{
    return referencesAtTheEnd (openTag, "/>", GuardedXml::mostReferences,
                               GuardedXml::mostReferenceWork / (size_t) GuardedXml::mostReferences);
}

std::string referencesInTheLargestTextText()
{
    return referencesAtTheEnd (openTag, "/>", referencesInTheLargestText, GuardedXml::largestText);
}

std::string largestValue() { return referencesAtTheEnd (openTag, "/>", 0, GuardedXml::largestText); }

std::string everyBoundAtOnce()
{
    const auto children = ">" + repeated ("<c/>", GuardedXml::mostMarkup - 1) + "</TOVAN470SETTINGS>";
    return referencesAtTheEnd (openTag + freshAttributes (mostAttributes - 1), children,
                               referencesInTheLargestText, GuardedXml::largestText);
}

void reportText (benchmark::State& state, const std::string& text)
{
    state.counters["bytes"] = (double) text.size();
    state.counters["accepted"] = GuardedXml::parse (text.data(), text.size()) != nullptr ? 1.0 : 0.0;
}

// Each iteration gets a text of its own, made while the clock stands, and the
// pool is cleared of the names no element holds any more, as it is every 30 s.
void parseText (benchmark::State& state, std::function<std::string()> makeText)
{
    std::string text;
    for (auto _ : state)
    {
        state.PauseTiming();
        juce::StringPool::getGlobalPool().garbageCollect();
        text = makeText();
        state.ResumeTiming();

        benchmark::DoNotOptimize (GuardedXml::parse (text.data(), text.size()));
    }
    reportText (state, text);
}

void restoreText (benchmark::State& state, std::function<std::string()> makeText)
{
    Tovan470AudioProcessor processor;
    std::string text;
    for (auto _ : state)
    {
        state.PauseTiming();
        juce::StringPool::getGlobalPool().garbageCollect();
        text = makeText();
        const auto block = hostBlockWith ({ text.data(), text.size() });
        state.ResumeTiming();

        processor.setStateInformation (block.getData(), (int) block.getSize());
    }
    reportText (state, text);
}

#define BENCHMARK_TEXT(name, makeText)                                             \
    BENCHMARK_CAPTURE (parseText, name, makeText)->Unit (benchmark::kMillisecond); \
    BENCHMARK_CAPTURE (restoreText, name, makeText)->Unit (benchmark::kMillisecond);

BENCHMARK_TEXT (ownState, ownState)
BENCHMARK_TEXT (mostElements, mostElements)
BENCHMARK_TEXT (mostAttributes, mostAttributesText)
BENCHMARK_TEXT (mostReferences, mostReferencesText)
BENCHMARK_TEXT (referencesInTheLargestText, referencesInTheLargestTextText)
BENCHMARK_TEXT (largestValue, largestValue)
BENCHMARK_TEXT (everyBoundAtOnce, everyBoundAtOnce)
} // namespace
