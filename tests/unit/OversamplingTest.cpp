/*
 * Checks which oversampling factor the processor picks and the latency it then reports, through
 * offline switches, explicit refreshes, overlong blocks and mono layouts. The rendering tests set
 * parameters, call prepare and then run audio. A later change takes effect either through
 * setNonRealtime and the next block or through suspendAndRefreshProcessor. Expected latencies come
 * from referenceLatency, which takes a rate index and whether offline quality applies. The other
 * tests compare two renders with each other, so no recorded output is needed.
 */
#include "ProcessorTestKit.h"
#include <gtest/gtest.h>

using namespace tovan_test;
using HostType = juce::PluginHostType::HostType;

namespace
{
constexpr double rate = 48000.0;

// The output is dropped: callers only need a block to have passed through before they read the
// latency again.
void processOneBlock (Tovan470AudioProcessor& processor, int blockSize = 512)
{
    run (processor, noise (2, blockSize, 0.1f), blockSize);
}
} // namespace

TEST (Oversampling, FactorForIndex)
{
    Tovan470AudioProcessor processor;
    // Indexes 1 to 6 give 2^(index - 1), so index 4 gives 8. Anything outside falls back to 2 and
    // is not clamped to the nearest end: 7 does not become 32, nor 0 become 1.
    const std::pair<int, int> table[] = { { 1, 1 }, { 2, 2 }, { 3, 4 }, { 4, 8 }, { 5, 16 }, { 6, 32 }, { 0, 2 }, { 7, 2 }, { -1, 2 } };
    for (const auto& [index, factor] : table)
        EXPECT_EQ (processor.oversamplingFactorForIndex (index), factor) << "index " << index;
}

TEST (Oversampling, ReportedLatencyIsTheRoundedEngineLatency)
{
    for (int index = 1; index <= 6; ++index)
    {
        Tovan470AudioProcessor processor;
        setPlain (*processor.oversamplingOnline, (float) index);
        prepare (processor, rate, 512);
        EXPECT_EQ (processor.getLatencySamples(), referenceLatency (index, false)) << "index " << index;

        // The offline index is set only after the switch, so the processor must have picked it up
        // by the end of the next block.
        processor.setNonRealtime (true);
        setPlain (*processor.oversamplingOffline, (float) index);
        processOneBlock (processor);
        EXPECT_EQ (processor.getLatencySamples(), referenceLatency (index, true)) << "offline index " << index;
    }

    // Halves go to the even neighbour, as the framework's rounding does.
    EXPECT_EQ (juce::roundToInt (30.5f), 30);
    EXPECT_EQ (juce::roundToInt (31.5f), 32);
    // Index 1 is factor 1: nothing is resampled, so there is no delay to report.
    EXPECT_EQ (referenceLatency (1, false), 0);
}

TEST (Oversampling, UnusableIndexMeansFactorTwo)
{
    Tovan470AudioProcessor processor;
    // AudioParameterFloat makes setValue private, so the call goes through the base class, where
    // it is public.
    static_cast<juce::AudioProcessorParameter*> (processor.oversamplingOnline)->setValue (std::numeric_limits<float>::quiet_NaN());
    // Proves that the NaN survived the range conversion. The parameter's default is 2 as well, so
    // without this check a NaN turned back into the default would pass unnoticed.
    ASSERT_TRUE (std::isnan (processor.oversamplingOnline->get()));
    prepare (processor, rate, 512);
    EXPECT_EQ (processor.getLatencySamples(), referenceLatency (2, false));
    processOneBlock (processor);
    EXPECT_EQ (processor.getLatencySamples(), referenceLatency (2, false));
}

// Switching to offline rendering uses the offline rate, except in the hosts
// that do not refresh latency compensation for offline renders.
TEST (Oversampling, OfflineSwitchPerHost)
{
    // offlineLatency is what the host should be told after the switch. Reaper has index 2 for both
    // modes and still changes, because offline quality differs. Logic and Pro Tools keep index and
    // quality of the online setting: Pro Tools stays at index 4 although 6 is set for offline.
    struct Case { HostType host; int online, offline; int offlineLatency; };
    const Case cases[] = {
        { HostType::UnknownHost, 2, 3, referenceLatency (3, true) },
        { HostType::Reaper, 2, 2, referenceLatency (2, true) },
        { HostType::AppleLogic, 2, 3, referenceLatency (2, false) },
        { HostType::AvidProTools, 4, 6, referenceLatency (4, false) },
    };

    for (const auto& c : cases)
    {
        Tovan470AudioProcessor processor;
        // Set before prepare, so that the case does not depend on the program the tests run in.
        processor.hostType.type = c.host;
        setPlain (*processor.oversamplingOnline, (float) c.online);
        setPlain (*processor.oversamplingOffline, (float) c.offline);
        prepare (processor, rate, 512);
        processOneBlock (processor);
        EXPECT_EQ (processor.getLatencySamples(), referenceLatency (c.online, false));

        processor.setNonRealtime (true);
        processOneBlock (processor);
        EXPECT_EQ (processor.getLatencySamples(), c.offlineLatency) << "host " << (int) c.host;
        // A processor left suspended after the switch would no longer be asked for audio by its
        // host.
        EXPECT_FALSE (processor.isSuspended());

        // The way back matters too: the online latency must return once the render is over.
        processor.setNonRealtime (false);
        processOneBlock (processor);
        EXPECT_EQ (processor.getLatencySamples(), referenceLatency (c.online, false)) << "host " << (int) c.host;
    }
}

// Where the mode switch leaves factor and quality alone, nothing is rebuilt:
// the output runs on exactly as if the host had never switched.
TEST (Oversampling, ModeSwitchWithoutNewEngineKeepsTheChainRunning)
{
    auto input = noise (2, 8192, 0.5f);
    const auto render = [&] (HostType host, bool switchMidway) {
        Tovan470AudioProcessor processor;
        processor.hostType.type = host;
        setBands (processor, { 4, -3, 2, 0, 5, -6, 3 });
        prepare (processor, rate, 512);
        // Both buffers are views into input, not copies: samples 0 to 4095, then 4096 to 8191.
        // Each half is eight blocks of 512, so the switch falls on a block border. Only the second
        // half is returned, since the renders do not differ before it.
        auto first = run (processor, juce::AudioBuffer<float> (input.getArrayOfWritePointers(), 2, 0, 4096), 512);
        // The control render passes false, the mode the processor is in already, so it makes the
        // same calls without a switch.
        processor.setNonRealtime (switchMidway);
        auto second = run (processor, juce::AudioBuffer<float> (input.getArrayOfWritePointers(), 2, 4096, 4096), 512);
        return second;
    };

    for (const auto host : { HostType::AppleLogic, HostType::AvidProTools })
        EXPECT_EQ (maxDifference (render (host, true), render (host, false), 0, 4096), 0.0f) << "host " << (int) host;

    // The counter-check: with the default indexes, 2 online and 3 offline, this host does get a
    // new engine. The difference shows that the comparison above would notice a rebuild.
    EXPECT_GT (maxDifference (render (HostType::UnknownHost, true), render (HostType::UnknownHost, false), 0, 4096), 1.0e-3f);
}

TEST (Oversampling, RefreshRebuildsForNewRate)
{
    Tovan470AudioProcessor processor;
    prepare (processor, rate, 512);
    processOneBlock (processor);

    setPlain (*processor.oversamplingOnline, 5.0f);
    // The latency is read straight afterwards, with no block in between, so the refresh itself has
    // to put the new engine in place. The later block must not undo it.
    processor.suspendAndRefreshProcessor();
    EXPECT_EQ (processor.getLatencySamples(), referenceLatency (5, false));
    EXPECT_FALSE (processor.isSuspended());
    processOneBlock (processor);
    EXPECT_EQ (processor.getLatencySamples(), referenceLatency (5, false));
}

// Hosts may hand over blocks longer than they announced; the engine holds
// buffers for the announced length only, so longer blocks run in pieces and
// give exactly what short blocks give. This holds after every kind of rebuild.
TEST (Oversampling, BlocksLongerThanAnnouncedRunInPieces)
{
    enum class Rebuild { none, refresh, modeSwitch, release };
    const auto input = noise (2, 12000, 0.8f);

    const auto render = [&] (Rebuild rebuild, int hostBlock) {
        Tovan470AudioProcessor processor;
        setBands (processor, { 4, -3, 2, 0, 5, -6, 3 });
        prepare (processor, rate, 256);
        // Fills the filters with signal at the announced block length, so each kind of rebuild
        // meets a chain that is already running.
        run (processor, noise (2, 1024, 0.3f, 1), 256);

        switch (rebuild)
        {
            case Rebuild::none: break;
            case Rebuild::refresh: setPlain (*processor.oversamplingOnline, 4.0f); processor.suspendAndRefreshProcessor(); break;
            case Rebuild::modeSwitch: processor.setNonRealtime (true); break;
            // No prepare follows the release, yet the processor must still render.
            case Rebuild::release: processor.releaseResources(); break;
        }
        return run (processor, input, hostBlock);
    };

    for (const auto rebuild : { Rebuild::none, Rebuild::refresh, Rebuild::modeSwitch, Rebuild::release })
    {
        // Blocks of 250 fit the announced 256, while blocks of 1000 do not. Both divide 12000
        // evenly, into 48 and 12 blocks, so neither render ends on a short block.
        const auto pieces = render (rebuild, 250);
        const auto whole = render (rebuild, 1000);
        // Two silent renders would be equal as well, so the output must carry signal.
        EXPECT_GT (pieces.getMagnitude (0, pieces.getNumSamples()), 0.1f);
        EXPECT_EQ (maxDifference (whole, pieces, 0, input.getNumSamples()), 0.0f) << "rebuild " << (int) rebuild;
    }
}

TEST (Oversampling, MonoLayoutRunsLikeOneStereoChannel)
{
    const auto stereoInput = noise (2, 6000, 0.8f);
    juce::AudioBuffer<float> monoInput (1, 6000);
    // The mono processor gets the left channel of the stereo noise, so its output can be held
    // against the stereo render.
    monoInput.copyFrom (0, 0, stereoInput, 0, 0, 6000);

    Tovan470AudioProcessor stereo, mono;
    // The layout has to be in place before prepare, which sets the processor up for its channels.
    ASSERT_TRUE (mono.setBusesLayout ({ { juce::AudioChannelSet::mono() }, { juce::AudioChannelSet::mono() } }));
    for (auto* processor : { &stereo, &mono })
    {
        setPlain (*processor->oversamplingOnline, 3.0f);
        setBands (*processor, { 4, -3, 2, 0, 5, -6, 3 });
        prepare (*processor, rate, 512);
    }

    const auto stereoOut = run (stereo, stereoInput, 512);
    const auto monoOut = run (mono, monoInput, 512);
    EXPECT_EQ (mono.getLatencySamples(), stereo.getLatencySamples());
    EXPECT_LT (maxDifference (monoOut, stereoOut, 0, 6000), 1.0e-6f);
}
