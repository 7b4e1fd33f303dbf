#pragma once

#include <JuceHeader.h>
#include <gtest/gtest.h>
#include "PluginEditor.h"
#include "PluginProcessor.h"
#include "DeliverMessages.h"
#include "HostRecorder.h"
#include "PanelsTestKit.h"
#include "TempHome.h"

namespace tovan_test
{
// Presses the mouse on a knob, drags it up by each of the given distances in
// turn (pixels from the press) and lets go.
inline void dragUp (juce::Slider& slider, std::initializer_list<float> distances)
{
    const juce::Point<float> down { slider.getWidth() / 2.0f, slider.getHeight() / 2.0f };
    slider.mouseDown (mouseEventOn (slider, down, down));
    for (auto distance : distances)
        slider.mouseDrag (mouseEventOn (slider, down.translated (0.0f, -distance), down));
    slider.mouseUp (mouseEventOn (slider, down.translated (0.0f, -*std::prev (distances.end())), down));
}

// A real processor in a disposable HOME and its real editor. The editor's own
// timer is stopped so that each test drives the ticks itself: nominal time,
// exact and fast.
class EditorTest : public ::testing::Test
{
protected:
    using Editor = Tovan470AudioProcessorEditor;

    void SetUp() override { processor = std::make_unique<Tovan470AudioProcessor>(); }

    void TearDown() override
    {
        closeEditor();
        processor.reset();
    }

    Editor& openEditor()
    {
        editor.reset (dynamic_cast<Editor*> (processor->createEditor()));
        EXPECT_NE (editor, nullptr);
        editor->stopTimer (1);
        return *editor;
    }

    void closeEditor()
    {
        editor.reset();
        deliverPendingMessages();
    }

    void tick (int count = 1)
    {
        for (int i = 0; i < count; ++i)
            editor->timerCallback (1);
    }

    // Past the 250 ms guard, with the notifications of construction delivered.
    void passGuardTime()
    {
        tick (5);
        deliverPendingMessages();
    }

    PluginUI1x& ui() { return *editor->pluginUI; }
    GeekTweaks& settings() { return *editor->pluginUI->geekTweaks; }
    juce::ComboBox& presetBox() { return *editor->pluginUI->presetSelect; }

    // A real click, reported to the listeners as the framework reports it.
    static void click (juce::Button& button)
    {
        button.triggerClick();
        deliverPendingMessages();
    }

    static void choose (juce::ComboBox& box, int itemId)
    {
        box.setSelectedId (itemId, juce::sendNotificationAsync);
        deliverPendingMessages();
    }

    // The preset box's item of this text (the later ones by `occurrence`).
    void chooseItem (const juce::String& name, int occurrence = 0)
    {
        int found = 0;
        for (int i = 0; i < presetBox().getNumItems(); ++i)
            if (presetBox().getItemText (i) == name && found++ == occurrence)
                return choose (presetBox(), presetBox().getItemId (i));
        FAIL() << "no item " << name;
    }

    // The preset box filled again from the folder.
    void refresh()
    {
        editor->populatePresetBrowser();
        deliverPendingMessages();
    }

    // Save As, with the dialog answering `answer` (File() for Cancel).
    void saveAs (const juce::File& answer)
    {
        answerSaveDialogWith (answer);
        click (*ui().savePreset);
    }

    juce::File presetFolder() const { return processor->pluginFolder; }

    // Leaves only the given files in the preset folder, each a preset of
    // that relative path whose eq50 holds the given normalised value.
    void replacePresets (std::initializer_list<std::pair<const char*, float>> files)
    {
        for (const auto& child : presetFolder().findChildFiles (juce::File::findFilesAndDirectories, false))
            child.deleteRecursively();

        for (const auto& [path, eq50] : files)
            writePreset (presetFolder().getChildFile (path), eq50);
    }

    static void writePreset (const juce::File& file, float eq50)
    {
        juce::XmlElement xml ("TOVAN470SETTINGS");
        xml.setAttribute ("pluginVersion", "1.0.1");
        xml.setAttribute ("presetName", file.getFileNameWithoutExtension());
        xml.setAttribute ("eq50", (double) eq50);
        xml.setAttribute ("masterPresetModified", 0.0);
        file.getParentDirectory().createDirectory();
        ASSERT_TRUE (xml.writeTo (file));
    }

    juce::StringArray boxItems()
    {
        juce::StringArray items;
        for (int i = 0; i < presetBox().getNumItems(); ++i)
            items.add (presetBox().getItemText (i));
        return items;
    }

    juce::StringArray alertButtons()
    {
        juce::StringArray texts;
        if (editor->openAlert != nullptr)
            for (auto* button : tovan_test::descendantsOfType<juce::Button> (*editor->openAlert))
                texts.add (button->getButtonText());
        return texts;
    }

    // The editor's message box, answered with the button of this text.
    void answerAlert (const juce::String& buttonText)
    {
        ASSERT_NE (editor->openAlert, nullptr);
        auto* button = tovan_test::findButton (*editor->openAlert, buttonText);
        ASSERT_NE (button, nullptr) << "no button " << buttonText;
        click (*button);
    }

    // The save dialog answers with this file (File() for Cancel) and
    // remembers which file it was opened on.
    void answerSaveDialogWith (const juce::File& answer)
    {
        editor->chooseFileToSave = [this, answer] (const juce::File& initialFile, std::function<void (const juce::File&)> onChosen)
        {
            saveDialogOpenedOn = initialFile;
            onChosen (answer);
        };
    }

    void openSettingsPanel()
    {
        if (! settings().isVisible())
            click (*ui().geekTweaksButton);
    }

    // Values as they are kept outside the parameters (slots, files).
    static double normalised (juce::AudioParameterFloat& p, float value) { return (double) p.convertTo0to1 (value); }

    // What the preset files and the host see of the 50 Hz band.
    float normalisedEq50() const { return processor->eq50->convertTo0to1 (processor->eq50->get()); }

    juce::File saveDialogOpenedOn;
    TempHome home;
    std::unique_ptr<Tovan470AudioProcessor> processor;
    std::unique_ptr<Editor> editor;
};
} // namespace tovan_test
