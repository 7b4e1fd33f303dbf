#pragma once

#include <JuceHeader.h>
#include "ComparisonSlots.h"
#include "PluginProcessor.h"
#include "PresetLibrary.h"
#include "PluginUI1x.h"

// The plug-in's editor window: builds the panel tree, binds the controls to
// the processor's parameters and keeps them in step by polling every 50 ms.
// The host creates and deletes it; the processor outlives it.
class Tovan470AudioProcessorEditor : public juce::AudioProcessorEditor,
                                     public juce::Button::Listener,
                                     public juce::ComboBox::Listener,
                                     public juce::Slider::Listener,
                                     public juce::MultiTimer
{
public:
    explicit Tovan470AudioProcessorEditor (Tovan470AudioProcessor&);
    ~Tovan470AudioProcessorEditor() override;

    void paint (juce::Graphics&) override;
    void resized() override;

    void buttonClicked (juce::Button*) override;
    void comboBoxChanged (juce::ComboBox*) override;
    void sliderValueChanged (juce::Slider*) override;
    void sliderDragStarted (juce::Slider*) override;
    void sliderDragEnded (juce::Slider*) override;

    void timerCallback (int timerID) override;

    void refreshUITheme();
    void refreshUIState();

    void setPresetModified();
    void populatePresetBrowser();
    void loadPreset (juce::String presetName);
    void savePresetAs();

    // Tool-tips for this editor's own controls only, and none at all while
    // the user has switched them off.
    class EditorTooltipWindow : public juce::TooltipWindow
    {
    public:
        explicit EditorTooltipWindow (juce::Component& ownerToServe) : owner (ownerToServe) {}

        void setTipsEnabled (bool shouldShowTips);
        bool areTipsEnabled() const noexcept { return tipsEnabled; }
        juce::String getTipFor (juce::Component&) override;

    private:
        juce::Component& owner;
        bool tipsEnabled = true;
    };

    //==========================================================================
    int timerStepMs = 50;
    int actionDelayMs = 250;
    unsigned long msSincePresetLoaded = 0;
    unsigned long msSinceEditorCreated = 0;

    juce::Array<juce::Slider*> boundSliders;
    juce::Array<juce::AudioParameterFloat*> boundSliderParams;
    juce::Array<juce::Button*> boundButtons;
    juce::Array<juce::AudioParameterBool*> boundButtonParams;

    EditorTooltipWindow tooltipWindow { *this };
    juce::UndoManager undoManagerA;
    juce::UndoManager undoManagerB;

    Tovan470AudioProcessor& audioProcessor;
    std::unique_ptr<PluginUI1x> pluginUI;

    // The file behind each item of the preset box, at index (item id - 1).
    juce::Array<juce::File> presetFiles;

    // Asks where to save a preset and answers with the chosen file, or with
    // File() when the user cancels. Runs the platform's save dialog without a
    // modal loop; tests replace it to answer by themselves.
    std::function<void (const juce::File& initialFile, std::function<void (const juce::File&)> onChosen)> chooseFileToSave;

    // The message box on screen, if any. It belongs to the editor so closing
    // the editor closes it; its callback never outlives the editor.
    std::unique_ptr<juce::AlertWindow> openAlert;

private:
    void bindControls();
    void listenToControls();
    void disableOfflineRateInHostsThatIgnoreIt();
    void showActiveComparisonSlot();
    void editTheLitSlot();
    void showDiskErrors();

    void handleBoundButton (juce::Button*);
    void switchComparisonSlot (bool toB);
    void copyActiveSlotOntoOther();
    void toggleSettingsPanel();
    void savePreferences();
    void setOversamplingRate (juce::ComboBox*);
    void showSlotPreset (bool b, const juce::XmlElement& applied);

    juce::File selectedPresetFile() const;
    bool isChosenItem (const juce::String& name) const;
    int itemIdNamed (const juce::String& name) const;
    void stepFromShownPreset();
    void reportUnreadablePreset (const juce::File& file);
    void saveChosenFile (const juce::File& chosen);
    void writePreset (const juce::File& target);
    void followProcessorPreset();
    void showPresetInForce();
    void rememberShownPreset();

    void showAlert (const juce::String& title, const juce::String& message,
                    const juce::StringArray& buttons, std::function<void (int)> onClosed);
    // An alert with one "OK", titled with the plug-in's name and this title.
    void showError (const juce::String& title, const juce::String& message);
    void launchSaveDialog (const juce::File& initialFile, std::function<void (const juce::File&)> onChosen);
    void closeQuestionsOfTheSaveDialog();

    // The knob being dragged: its changes join the drag's transaction.
    juce::Slider* draggedSlider = nullptr;

    PresetLibrary presetLibrary { audioProcessor.pluginFolder };
    ComparisonSlots comparisonSlots { audioProcessor, undoManagerA, undoManagerB };

    juce::File lastSavedPreset;
    juce::String shownPresetName;
    bool shownPresetModified = false;
    std::unique_ptr<juce::FileChooser> saveChooser;
    juce::Component::SafePointer<juce::Component> saveDialog;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Tovan470AudioProcessorEditor)
};
