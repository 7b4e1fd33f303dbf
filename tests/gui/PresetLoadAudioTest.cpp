// Presets picked in the preset box and the A/B buttons while a tone plays:
// the processor moves to the new settings without a cut or a step.
#include "EditorTestKit.h"
#include "ProcessorTestKit.h"

using namespace tovan_test;

namespace
{
constexpr double rate = 48000.0;
constexpr int blockSize = 256;
constexpr int numBlocks = 160, settledBlocks = 20;
// Both are counts of samples at the 48 kHz rate above: 480 / 48000 s is 10 ms and 48 / 48000 s is
// 1 ms.
constexpr int tenMilliseconds = 480, millisecond = 48;

using Bands = std::array<float, 7>;
// Empty braces zero every element, so all seven bands sit at 0 in the parameters' plain units, not
// at normalised 0.
constexpr Bands flat {};
constexpr Bands allBoosted { 8, 8, 8, 8, 8, 8, 8 };

enum class LoadRoute { presetBox, comparisonButtons };
} // namespace

class PresetLoadAudio : public EditorTest
{
protected:
    // Flat and Boosted presets; the processor at the rate index, flat, with
    // the switch as given, its editor past the guard time.
    void startAt (int rateIndex, bool enabled)
    {
        // The editor is attached to the old processor, so it has to go before the next line
        // destroys that processor.
        closeEditor();
        processor = std::make_unique<Tovan470AudioProcessor>();
        // Rate index and switch are set before prepare, so the processor starts out with them and
        // the run measures preset loads alone, not a rate or bypass change.
        setPlain (*processor->oversamplingOnline, (float) rateIndex);
        processor->pluginEnabled->setValueNotifyingHost (enabled ? 1.0f : 0.0f);
        prepare (*processor, rate, blockSize);
        writePresetWith ("Flat", flat, enabled);
        writePresetWith ("Boosted", allBoosted, enabled);
        openEditor();
        passGuardTime();
        // Lists the two files just written; chooseItem finds its presets in this list.
        refresh();
    }

    void writePresetWith (const char* name, const Bands& bands, bool enabled)
    {
        juce::XmlElement xml ("TOVAN470SETTINGS");
        xml.setAttribute ("presetName", name);
        xml.setAttribute ("mix", 1.0);
        // Stored as the run has it, so that loading either preset leaves the switch where it was.
        xml.setAttribute ("pluginEnabled", enabled ? 1.0 : 0.0);
        const auto parameters = bandsOf (*processor);
        // The file holds normalised values, hence the conversion from the plain ones in bands.
        for (size_t i = 0; i < parameters.size(); ++i)
            xml.setAttribute (parameters[i]->paramID, (double) parameters[i]->convertTo0to1 (bands[i]));
        xml.setAttribute ("masterPresetModified", 0.0);
        ASSERT_TRUE (xml.writeTo (presetFolder().getChildFile (juce::String (name) + ".xml")));
    }

    // The three loads (the state in force, every band boosted, back), before
    // the blocks they are named by.
    std::map<int, std::function<void()>> loadsThrough (LoadRoute path)
    {
        if (path == LoadRoute::presetBox)
            return { { 40, [this] { chooseItem ("Flat"); } },
                     { 80, [this] { chooseItem ("Boosted"); } },
                     { 120, [this] { chooseItem ("Flat"); } } };

        // Slot A holds Flat and slot B Boosted; A is in force.
        chooseItem ("Flat");
        // A load goes into the active slot, so B must be active before Boosted is chosen. The last
        // click returns to A, which leaves Flat in force when the run starts.
        click (*ui().presetB);
        chooseItem ("Boosted");
        click (*ui().presetA);
        return { { 40, [this] { click (*ui().presetA); } },
                 { 80, [this] { click (*ui().presetB); } },
                 { 120, [this] { click (*ui().presetA); } } };
    }

    // The reference for one setting: a fresh processor that has the bands from the start and never
    // loads a preset, fed the same input at the same rate index.
    static juce::AudioBuffer<float> steadyRun (int rateIndex, const Bands& bands, bool enabled, const juce::AudioBuffer<float>& input)
    {
        Tovan470AudioProcessor steady;
        setPlain (*steady.oversamplingOnline, (float) rateIndex);
        setBands (steady, bands);
        steady.pluginEnabled->setValueNotifyingHost (enabled ? 1.0f : 0.0f);
        prepare (steady, rate, blockSize);
        return run (steady, input, blockSize);
    }
};

TEST_F (PresetLoadAudio, PresetBoxAndComparisonButtonsKeepTheAudioWhole)
{
    const auto input = sines ({ 997.0, 1511.0 }, rate, numBlocks * blockSize, 0.08f);
    for (const auto path : { LoadRoute::presetBox, LoadRoute::comparisonButtons })
        for (const auto rateIndex : { 1, 2, 4, 6 })
            for (const auto enabled : { true, false })
            {
                startAt (rateIndex, enabled);
                // For the A/B route this call already fills both slots, so it must come before the
                // run; the returned functions only switch.
                const auto loads = loadsThrough (path);
                ASSERT_FLOAT_EQ (processor->eq50->get(), 0.0f);

                const auto output = runCalling (*processor, input, blockSize, [&] (int block) {
                    if (const auto load = loads.find (block); load != loads.end())
                        load->second();
                });
                // The load before block 120 went back to Flat.
                EXPECT_FLOAT_EQ (processor->eq50->get(), 0.0f);

                // Two references are needed because the output should follow Flat up to block 80,
                // Boosted from 80 to 120, then Flat again.
                const auto steadyFlat = steadyRun (rateIndex, flat, enabled, input);
                const auto steadyBoosted = steadyRun (rateIndex, allBoosted, enabled, input);
                // The first 20 blocks, 5120 samples, are left out as settling time; the first load
                // comes later, at sample 40 * 256 = 10240.
                const auto whole = wholenessAgainst (output, { &steadyFlat, &steadyBoosted }, settledBlocks * blockSize, millisecond);
                const auto what = std::string (path == LoadRoute::presetBox ? "preset box" : "A/B buttons") + ", index "
                                  + std::to_string (rateIndex) + (enabled ? ", on" : ", off");
                EXPECT_LT (whole.stepRatio, 1.5f) << what;
                EXPECT_LE (whole.longestDip, tenMilliseconds) << what;
            }
}
