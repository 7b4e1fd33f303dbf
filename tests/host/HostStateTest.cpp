/*
 * Drives the built plug-in as a host does: loads it, sets parameters, runs blocks, saves and
 * restores state. The saved host block is unpacked to the processor's own XML, which the tests
 * compare attribute by attribute or as a whole. Outside the playback test, runOneBlock stands
 * between a parameter change or restore and the next save. A TempHome opens each test, before the
 * first instance is loaded.
 */
#include "VST3HostTestKit.h"
#include "SignalTestKit.h"
#include "BinaryXmlBlock.h"
#include "HostileXmlTexts.h"
#include "LocaleTestKit.h"
#include "TempHome.h"
#include <gtest/gtest.h>

using namespace tovan_test;

namespace
{
// One block, so the wrapper hands the parameter changes to the processor.
void runOneBlock (juce::AudioPluginInstance& plugin)
{
    // Silent stereo input of 512 samples, the block size the instances here are loaded with; the
    // output is dropped, as the block serves just to carry the parameter changes across.
    juce::AudioBuffer<float> buffer (2, 512);
    buffer.clear();
    juce::MidiBuffer midi;
    plugin.processBlock (buffer, midi);
}

} // namespace

TEST (HostState, SavedThroughTheWrapperAndRestoredIntoASecondInstance)
{
    // Declared before the instances and so destroyed after them: their teardown still runs inside
    // the temporary home.
    TempHome home;
    juce::String error;
    auto first = tovan_test::loadBuiltPlugin (48000.0, 512, &error);
    ASSERT_NE (first, nullptr) << error;

    // Both ends of the range and values between them. For eq50, 0.1375 stands for 0.1375 * 16 - 8
    // = -5.8 on the band's -8 to 8 scale.
    const std::pair<const char*, float> settings[] = { { "mix", 0.625f }, { "pluginEnabled", 0.0f },
                                                       { "eq50", 0.1375f }, { "eq800", 0.56875f },
                                                       { "eq12500", 0.93125f }, { "masterPresetModified", 1.0f } };
    for (const auto& [name, value] : settings)
    {
        auto* parameter = tovan_test::parameterNamed (*first, name);
        ASSERT_NE (parameter, nullptr) << name;
        parameter->setValueNotifyingHost (value);
    }
    runOneBlock (*first);

    juce::MemoryBlock saved;
    first->getStateInformation (saved);

    const auto inner = tovan_test::processorStateInside (saved);
    ASSERT_NE (inner, nullptr);
    EXPECT_EQ (inner->getTagName(), "TOVAN470SETTINGS");
    EXPECT_EQ (inner->getStringAttribute ("pluginVersion"), "1.0.1");
    // The text is the float widened to double: the float nearest 0.56875 is 0.5687500238418579, so
    // these digits bring back the same float on reading.
    EXPECT_EQ (inner->getStringAttribute ("eq800"), "0.5687500238418579");
    EXPECT_EQ (inner->getStringAttribute ("pluginEnabled"), "0.0");

    auto second = tovan_test::loadBuiltPlugin (48000.0, 512, &error);
    ASSERT_NE (second, nullptr) << error;
    second->setStateInformation (saved.getData(), (int) saved.getSize());
    runOneBlock (*second);

    // Must hold before the loop, which indexes the second instance's list by the first one's size.
    ASSERT_EQ (second->getParameters().size(), first->getParameters().size());
    for (int i = 0; i < first->getParameters().size(); ++i)
        EXPECT_FLOAT_EQ (second->getParameters()[i]->getValue(), first->getParameters()[i]->getValue())
            << first->getParameters()[i]->getName (256);

    // The loop above would also pass if both instances had lost a value alike; this one compares
    // with the numbers first set.
    for (const auto& [name, value] : settings)
        EXPECT_FLOAT_EQ (tovan_test::parameterNamed (*second, name)->getValue(), value) << name;

    juce::MemoryBlock resaved;
    second->getStateInformation (resaved);
    const auto innerAgain = tovan_test::processorStateInside (resaved);
    ASSERT_NE (innerAgain, nullptr);
    // With false the order of attributes counts too, so the second save must list the same
    // attributes in the same order.
    EXPECT_TRUE (innerAgain->isEquivalentTo (inner.get(), false));
}

TEST (HostState, FirstLoadWritesFoldersPresetsAndPreferences)
{
    TempHome home;
    juce::String error;
    auto plugin = tovan_test::loadBuiltPlugin (48000.0, 512, &error);
    ASSERT_NE (plugin, nullptr) << error;

    // Counts the folder's direct children only, so presets in subfolders would not add to the 34.
    EXPECT_EQ (home.pluginFolder().getNumberOfChildFiles (juce::File::findFiles, "*.xml"), 34);
    EXPECT_TRUE (home.pluginFolder().getChildFile ("Init.xml").existsAsFile());
    EXPECT_FALSE (home.pluginFolder().getChildFile ("presets.zip").exists());
    EXPECT_TRUE (home.prefsFile().existsAsFile());
}

// Texts the plug-in refuses, some of which crashed or hung it, handed to the
// built module inside a host state: the module's state stays as it was.
TEST (HostState, RefusedTextsInsideAHostStateChangeNothing)
{
    TempHome home;
    juce::String error;
    auto plugin = tovan_test::loadBuiltPlugin (48000.0, 512, &error);
    ASSERT_NE (plugin, nullptr) << error;
    // 0.3 lies away from the flat 0.5, so a refused text that flattened the band would show in the
    // comparison.
    tovan_test::parameterNamed (*plugin, "eq50")->setValueNotifyingHost (0.3f);
    runOneBlock (*plugin);

    juce::MemoryBlock saved;
    plugin->getStateInformation (saved);
    // Taken once, ahead of the loop. The same instance then meets one refused text after another,
    // so a change made by one of them shows at once in its own round.
    const auto before = tovan_test::processorStateInside (saved);
    ASSERT_NE (before, nullptr);

    for (const auto& c : tovan_test::cases ("TOVAN470SETTINGS", "eq50", "presetName=\"Applied\""))
    {
        // Texts with another outcome may rightly change the state, which would spoil the
        // comparison with the one kept in "before".
        if (c.outcome != tovan_test::Outcome::refused)
            continue;

        SCOPED_TRACE (c.what);
        // The text goes in with its explicit size, so a NUL inside it does not cut it short here.
        const auto state = hostStateHolding (hostBlockWith ({ c.text.data(), c.text.size() }));
        plugin->setStateInformation (state.getData(), (int) state.getSize());
        // Without this block a parameter change wrongly taken from the text might not have reached
        // the processor when the state is saved.
        runOneBlock (*plugin);

        juce::MemoryBlock after;
        plugin->getStateInformation (after);
        const auto inner = tovan_test::processorStateInside (after);
        ASSERT_NE (inner, nullptr);
        EXPECT_TRUE (inner->isEquivalentTo (before.get(), false)) << inner->toString();
    }
}

// The host restores a state while a tone plays through the built module:
// the one in force, one with every band boosted, then the first again. The
// output moves to each without a cut or a step.
TEST (HostState, RestoresWhilePlayingKeepTheAudioWhole)
{
    TempHome home;
    constexpr double rate = 48000.0;
    // The block runOneBlock hands over: the wrapper holds no room for longer ones.
    constexpr int blockSize = 512, numBlocks = 80;
    const auto input = sines ({ 997.0, 1511.0 }, rate, numBlocks * blockSize, 0.08f);

    for (const auto enabled : { true, false })
    {
        juce::String error;
        // Sets the seven bands and the switch, runs a block so that the processor takes them, then
        // resets so that the block leaves nothing in the audio measured later.
        const auto instanceWith = [&] (float bandValue) {
            auto plugin = loadBuiltPlugin (rate, blockSize, &error);
            EXPECT_NE (plugin, nullptr) << error;
            for (const auto* name : { "eq50", "eq130", "eq320", "eq800", "eq2000", "eq5000", "eq12500" })
                parameterNamed (*plugin, name)->setValueNotifyingHost (bandValue);
            parameterNamed (*plugin, "pluginEnabled")->setValueNotifyingHost (enabled ? 1.0f : 0.0f);
            runOneBlock (*plugin);
            plugin->reset();
            return plugin;
        };
        const auto stateOf = [] (juce::AudioPluginInstance& plugin) {
            juce::MemoryBlock state;
            plugin.getStateInformation (state);
            return state;
        };

        auto flat = instanceWith (0.5f), boosted = instanceWith (1.0f);
        // Saved before the long runs, from instances that differ in their bands alone: 0.5 is the
        // middle of the scale, 1.0 its top.
        const auto inForce = stateOf (*flat), boostedState = stateOf (*boosted);
        // The same input played through each setting without any restore gives the two outputs
        // that the restored one may match.
        const auto steadyFlat = run (*flat, input, blockSize), steadyBoosted = run (*boosted, input, blockSize);

        auto playing = instanceWith (0.5f);
        // Keyed by block index: block 20 starts at sample 10240, 40 at 20480 and 60 at 30720. The
        // first restore brings the values already in force, so it should leave the sound alone.
        // The map holds pointers, so both states must outlive the run.
        const std::map<int, const juce::MemoryBlock*> restores { { 20, &inForce }, { 40, &boostedState }, { 60, &inForce } };
        const auto output = runCalling (*playing, input, blockSize, [&] (int block) {
            if (const auto restore = restores.find (block); restore != restores.end())
                playing->setStateInformation (restore->second->getData(), (int) restore->second->getSize());
        });

        // 10 * blockSize is sample 5120, half way to the first restore.
        const auto whole = wholenessAgainst (output, { &steadyFlat, &steadyBoosted }, 10 * blockSize, 48);
        EXPECT_LT (whole.stepRatio, 1.5f) << (enabled ? "on" : "off");
        EXPECT_LE (whole.longestDip, 480) << (enabled ? "on" : "off");
    }
}

// A host state whose preset name, in single quotes, holds 1100 '"': the
// module's own save of it, each one written "&quot;", is restored into a
// second instance with every value.
TEST (HostState, AStateTheModuleAcceptsIsRestoredFromItsOwnSave)
{
    TempHome home;
    juce::String error;
    auto first = tovan_test::loadBuiltPlugin (48000.0, 512, &error);
    ASSERT_NE (first, nullptr) << error;

    const auto quotes = repeated ("\"", 1100);
    // Single quotes around the name let the '"' characters stand unescaped. In the module's save
    // each takes six characters, so 1100 of them grow to 6600, and the second instance must still
    // read the attributes that come with such a name.
    const auto text = "<TOVAN470SETTINGS presetName='" + quotes + "' mix='0.3' pluginEnabled='0.0' eq50='0.125'"
                      " eq800='0.625' eq12500='1.0' masterPresetModified='1.0'/>";
    const auto state = hostStateHolding (hostBlockWith ({ text.data(), text.size() }));
    first->setStateInformation (state.getData(), (int) state.getSize());
    runOneBlock (*first);

    juce::MemoryBlock saved;
    first->getStateInformation (saved);
    auto second = tovan_test::loadBuiltPlugin (48000.0, 512, &error);
    ASSERT_NE (second, nullptr) << error;
    second->setStateInformation (saved.getData(), (int) saved.getSize());
    runOneBlock (*second);

    // Lists just the values the text sets; the bands it leaves out are not checked.
    const std::pair<const char*, float> expected[] = { { "mix", 0.3f }, { "pluginEnabled", 0.0f }, { "eq50", 0.125f },
                                                       { "eq800", 0.625f }, { "eq12500", 1.0f }, { "masterPresetModified", 1.0f } };
    for (const auto& [name, value] : expected)
        EXPECT_FLOAT_EQ (tovan_test::parameterNamed (*second, name)->getValue(), value) << name;

    juce::MemoryBlock resaved;
    second->getStateInformation (resaved);
    const auto inner = tovan_test::processorStateInside (resaved);
    ASSERT_NE (inner, nullptr);
    // The name comes back cut to its first 255 characters, counted as quotes and not in their
    // escaped form.
    EXPECT_EQ (inner->getStringAttribute ("presetName"), juce::String (quotes.substr (0, 255)));
}

// The host shows a band's value and reads typed text through the module,
// under a process locale with a decimal comma.
TEST (HostState, ParameterTextUnderACommaLocale)
{
    TempHome home;
    juce::String error;
    auto plugin = tovan_test::loadBuiltPlugin (48000.0, 512, &error);
    ASSERT_NE (plugin, nullptr) << error;
    auto* eq50 = tovan_test::parameterNamed (*plugin, "eq50");
    auto* mix = tovan_test::parameterNamed (*plugin, "mix");
    ASSERT_NE (eq50, nullptr);
    ASSERT_NE (mix, nullptr);

    // Set after loading, so the text conversions below run under the comma locale while the
    // plug-in's start-up does not.
    const GlobalLocale comma (commaLocale());
    // Maps the band's -8 to 8 onto 0 to 1: (-3.2 + 8) / 16 = 0.3.
    const auto minus3point2 = (-3.2f + 8.0f) / 16.0f;
    // Shown text keeps the decimal point whatever the locale; typed text may use either sign.
    EXPECT_EQ (eq50->getText (minus3point2, 1024), "-3.2");
    for (const auto* typed : { "-3.2", "-3,2" })
        EXPECT_NEAR (eq50->getValueForText (typed), minus3point2, 1.0e-5f) << typed;
    // Mix is typed as a percentage: "81,3" becomes 0.813.
    EXPECT_NEAR (mix->getValueForText ("81,3"), 0.813f, 1.0e-5f);
}
