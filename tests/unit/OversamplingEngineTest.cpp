#include "AllocationCounter.h"
#include "OversamplingEngine.h"
#include "SignalTestKit.h"
#include <gtest/gtest.h>

using namespace tovan_test;

namespace
{
using Spec = OversamplingEngine::Spec;
constexpr Spec twoTimes { 2, false, 256, 2 }, thirtyTwoTimes { 32, false, 256, 2 };

size_t countOf (const OversamplingEngine::Retired& retired)
{
    return (size_t) std::count_if (retired.begin(), retired.end(), [] (const auto& engine) { return engine != nullptr; });
}
} // namespace

// An offered engine waits while the one in use runs on; the host is told the
// newest one's latency. Taking over costs no allocation, and the engine it
// replaces waits to be freed elsewhere.
TEST (OversamplingEngine, AnOfferWaitsUntilTakenOverAndTheOldOneUntilFreed)
{
    OversamplingEngine engine;
    EXPECT_EQ (countOf (engine.install (OversamplingEngine::build (twoTimes), twoTimes)), 0u);
    EXPECT_EQ (engine.latency(), referenceLatency (2, false));

    EXPECT_EQ (countOf (engine.offer (OversamplingEngine::build (thirtyTwoTimes), thirtyTwoTimes)), 0u);
    EXPECT_TRUE (engine.hasOffer());
    EXPECT_EQ (engine.spec(), twoTimes);
    EXPECT_EQ (engine.latency(), referenceLatency (2, false));
    EXPECT_EQ (engine.newestSpec(), thirtyTwoTimes);
    EXPECT_EQ (engine.newestLatency(), referenceLatency (6, false));

    {
        AllocationCountingScope scope;
        engine.takeOver();
        EXPECT_EQ (scope.count(), 0u);
    }
    EXPECT_FALSE (engine.hasOffer());
    EXPECT_EQ (engine.spec(), thirtyTwoTimes);
    EXPECT_EQ (engine.latency(), referenceLatency (6, false));
    EXPECT_EQ (countOf (engine.takeRetired()), 1u);
    EXPECT_EQ (countOf (engine.takeRetired()), 0u);
}

// A new offer replaces one not taken yet, and takes the retired engine along;
// an install replaces everything.
TEST (OversamplingEngine, LaterHandoversReplaceWhatWasNotTaken)
{
    OversamplingEngine engine;
    auto first = engine.install (OversamplingEngine::build (twoTimes), twoTimes);
    auto second = engine.offer (OversamplingEngine::build (thirtyTwoTimes), thirtyTwoTimes);
    engine.takeOver();

    EXPECT_EQ (countOf (engine.offer (OversamplingEngine::build (twoTimes), twoTimes)), 1u) << "the retired one";
    EXPECT_EQ (countOf (engine.offer (OversamplingEngine::build (thirtyTwoTimes), thirtyTwoTimes)), 1u) << "the untaken offer";
    EXPECT_EQ (countOf (engine.install (OversamplingEngine::build (twoTimes), twoTimes)), 2u) << "in use and offered";
    EXPECT_FALSE (engine.hasOffer());
    EXPECT_EQ (engine.newestSpec(), twoTimes);
}

// The engine in use filters as the framework's oversampler of its spec does.
TEST (OversamplingEngine, ProcessesAsTheFrameworksOversampler)
{
    OversamplingEngine engine;
    auto retired = engine.install (OversamplingEngine::build (thirtyTwoTimes), thirtyTwoTimes);
    const auto reference = referenceOversampler (6, 256, false);

    auto input = noise (2, 1024, 0.5f);
    auto expected = input;
    oversampleInBlocks (*reference, expected, 256, [] (auto&) {});
    for (int start = 0; start < input.getNumSamples(); start += 256)
    {
        auto block = juce::dsp::AudioBlock<float> (input).getSubBlock ((size_t) start, 256);
        EXPECT_EQ (engine.processSamplesUp (block).getNumSamples(), 256u * 32u);
        engine.processSamplesDown (block);
    }
    EXPECT_EQ (maxDifference (input, expected, 0, input.getNumSamples()), 0.0f);
}

// An engine set aside at a takeover comes back only for its own spec, and
// only while nothing else is offered; an install lets it go.
TEST (OversamplingEngine, AnEngineSetAsideComesBackForItsSpec)
{
    OversamplingEngine engine;
    auto first = engine.install (OversamplingEngine::build (twoTimes), twoTimes);
    auto second = engine.offer (OversamplingEngine::build (thirtyTwoTimes), thirtyTwoTimes);
    engine.takeOverSettingAside();
    EXPECT_EQ (countOf (engine.takeRetired()), 0u);

    EXPECT_FALSE (engine.offerSetAside (thirtyTwoTimes));
    {
        AllocationCountingScope scope;
        EXPECT_TRUE (engine.offerSetAside (twoTimes));
        engine.takeOver();
        EXPECT_EQ (scope.count(), 0u);
    }
    EXPECT_EQ (engine.spec(), twoTimes);
    EXPECT_FALSE (engine.offerSetAside (twoTimes)) << "taken back already";

    auto third = engine.offer (OversamplingEngine::build (thirtyTwoTimes), thirtyTwoTimes);
    engine.takeOverSettingAside();
    EXPECT_EQ (countOf (engine.install (OversamplingEngine::build (twoTimes), twoTimes)), 2u) << "in use and set aside";
}
