/*
 * Carries user actions from the controls, through JUCE's listener callbacks, into the processor's
 * parameters and the comparison slots, while a timer brings processor changes back to the
 * controls. The timer sets controls without notification, so a polled value does not return as a
 * user edit. Presets take their own route: the stepper selects an item in the preset box, the
 * box's change message loads the file behind it, and a remembered name and modified flag tell the
 * timer when the processor's preset has changed from elsewhere. Tick counters hold back some
 * reactions just after construction or a load. Dialogs answer later, through callbacks that first
 * check that the editor still exists.
 */
#include "PluginEditor.h"
#include "BinaryData.h"
#include "OrvWidget.h"

namespace
{
constexpr int tooltipDelayMs = 700;

void trace (const juce::String& line) { juce::Logger::outputDebugString (line); }
} // namespace

//==============================================================================
void Tovan470AudioProcessorEditor::EditorTooltipWindow::setTipsEnabled (bool shouldShowTips)
{
    tipsEnabled = shouldShowTips;
    setMillisecondsBeforeTipAppears (tooltipDelayMs);

    // A tip may already be on screen when the setting changes, so switching off takes it down at
    // once. The timer repeats this call on each tick, which is harmless when no tip is showing.
    if (! tipsEnabled)
        hideTip();
}

juce::String Tovan470AudioProcessorEditor::EditorTooltipWindow::getTipFor (juce::Component& component)
{
    // A window without a parent would otherwise serve every component in the
    // process, including the controls of other open editors.
    if (! tipsEnabled || ! (&component == &owner || owner.isParentOf (&component)))
        return {};

    return juce::TooltipWindow::getTipFor (component);
}

//==============================================================================
Tovan470AudioProcessorEditor::Tovan470AudioProcessorEditor (Tovan470AudioProcessor& p)
    : AudioProcessorEditor (&p), audioProcessor (p)
{
    // Capturing the bare pointer is enough here because the function is a member and goes with the
    // editor. Its answer may come much later, so launchSaveDialog guards that part separately.
    chooseFileToSave = [this] (const juce::File& initialFile, std::function<void (const juce::File&)> onChosen)
    {
        launchSaveDialog (initialFile, std::move (onChosen));
    };

    pluginUI = std::make_unique<PluginUI1x>();
    addAndMakeVisible (*pluginUI, -1);

    // Binding fills the parallel lists that the timer and the listener callbacks walk, so it comes
    // after the panel tree exists and before the timer starts.
    bindControls();
    listenToControls();
    disableOfflineRateInHostsThatIgnoreIt();

    pluginUI->geekTweaks->setVisible (false);
    pluginUI->geekTweaks->setEnabled (false);

    // The oversampling boxes and the preset box post their change messages asynchronously from
    // here, so comboBoxChanged runs for them only after construction has finished.
    refreshUIState();
    refreshUITheme();
    populatePresetBrowser();

    // The guard period in milliseconds. With a 50 ms step it takes five ticks, 5 x 50 = 250,
    // before a counter that starts at 0 satisfies the >= tests.
    actionDelayMs = 250;
    msSincePresetLoaded = 0;
    msSinceEditorCreated = 0;
    timerStepMs = 50;
    startTimer (1, timerStepMs);

    showActiveComparisonSlot();
    // Takes the name and flag once more after the edit slot has been chosen, so the first tick
    // compares against the slot that is really active.
    rememberShownPreset();

    // The size comes before the disk-error alert: the alert no longer holds
    // up construction, and the host should get a window of the right size.
    setSize (pluginUI->getWidth(), pluginUI->getHeight());
    showDiskErrors();
}

Tovan470AudioProcessorEditor::~Tovan470AudioProcessorEditor()
{
    // The destructor body runs before the members are destroyed, so saveChooser and its dialog
    // still exist here. Once saveChooser is gone, the boxes above its dialog could no longer be
    // told apart by their position over it.
    closeQuestionsOfTheSaveDialog();
}

void Tovan470AudioProcessorEditor::bindControls()
{
    // Sliders, parameters and eqBandTable are matched by index alone. All three must keep the same
    // band order, or a knob would drive one band while its tip describes another.
    const auto sliders = pluginUI->eqPanel->bandSliders();
    const auto parameters = audioProcessor.bandParameters();
    for (size_t i = 0; i < numEqBands; ++i)
        OrvWidget::addWidget (sliders[i], parameters[i], 500, this, &boundSliders, &boundSliderParams,
                              juce::translate (eqBandTable[i].tooltip), false);

    OrvWidget::addWidget (pluginUI->geekTweaks->themeGray.get(), audioProcessor.isThemeGray, this,
                          &boundButtons, &boundButtonParams, juce::translate ("Set theme to Gray or Black."));
    OrvWidget::addWidget (pluginUI->bypass.get(), audioProcessor.pluginEnabled, this,
                          &boundButtons, &boundButtonParams, juce::translate ("Internal bypass, latency compensated."));
}

void Tovan470AudioProcessorEditor::listenToControls()
{
    auto& ui = *pluginUI;
    ui.presetSelect->addListener (this);
    ui.presetA->addListener (this);
    ui.presetB->addListener (this);
    ui.presetSwap->addListener (this);
    ui.savePreset->addListener (this);
    // The stepper gets a listener but no parameter, so it is absent from boundSliders. The slider
    // callbacks therefore open no host gesture for it, and sliderValueChanged handles it after its
    // loop.
    ui.presetIncDec->addListener (this);
    ui.savePreset->setTooltip (juce::translate ("Save the current preset."));
    ui.geekTweaksButton->addListener (this);

    auto& settings = *ui.geekTweaks;
    settings.SaveSettings->addListener (this);
    settings.showTooltips->addListener (this);
    settings.oversamplingOnline->addListener (this);
    settings.oversamplingOffline->addListener (this);
}

void Tovan470AudioProcessorEditor::disableOfflineRateInHostsThatIgnoreIt()
{
    if (audioProcessor.hostHonoursOfflineRate())
        return;

    auto& settings = *pluginUI->geekTweaks;
    settings.oversamplingOffline->setEnabled (false);
    settings.osOfflineLabel->setText ("Offline Unsupported", juce::dontSendNotification);
    settings.oversamplingOffline->setTooltip (juce::String ("Your host does NOT refresh latency compensation values when running offline.")
                                              + " \r"
                                              + "Offline renders will use the online rate, to ensure that rendered tracks are phase aligned.");
}

void Tovan470AudioProcessorEditor::showActiveComparisonSlot()
{
    auto& lit = audioProcessor.isPresetB->get() ? *pluginUI->presetB : *pluginUI->presetA;
    lit.setToggleState (true, juce::dontSendNotification);
    editTheLitSlot();
}

void Tovan470AudioProcessorEditor::editTheLitSlot()
{
    // False selects slot A and true slot B, so the state of A's button alone decides: A lit gives
    // false, A unlit gives true.
    comparisonSlots.setEditSlot (! pluginUI->presetA->getToggleState());
}

void Tovan470AudioProcessorEditor::showDiskErrors()
{
    if (audioProcessor.diskErrorMessages.isEmpty())
        return;

    showError ("File Permissions Error", audioProcessor.diskErrorMessages);
}

//==============================================================================
void Tovan470AudioProcessorEditor::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff1e1e20));
}

void Tovan470AudioProcessorEditor::resized() {}

//==============================================================================
void Tovan470AudioProcessorEditor::timerCallback (int timerID)
{
    if (timerID != 1)
        return;

    // Time is counted in ticks, not read from a clock. When the message thread stalls, the guard
    // periods grow longer instead of running out before the delayed messages are handled.
    msSincePresetLoaded += (unsigned long) timerStepMs;
    msSinceEditorCreated += (unsigned long) timerStepMs;

    // Index i pairs a slider with its parameter in both lists. With a notification, each value
    // moved by host automation would reach sliderValueChanged, be recorded as an edit and mark the
    // preset as modified.
    for (int i = 0; i < boundSliders.size(); ++i)
        boundSliders[i]->setValue (boundSliderParams[i]->get(), juce::dontSendNotification);

    for (int i = 0; i < boundButtons.size(); ++i)
        boundButtons[i]->setToggleState (boundButtonParams[i]->get(), juce::dontSendNotification);

    // This button is not in the bound lists, so it is synchronised by hand. The tooltip window
    // takes the same value, which lets a change made outside the editor take effect within one
    // tick.
    const bool tipsShown = audioProcessor.showTooltips->get();
    pluginUI->geekTweaks->showTooltips->setToggleState (tipsShown, juce::dontSendNotification);
    tooltipWindow.setTipsEnabled (tipsShown);

    refreshUITheme();
    followProcessorPreset();
}

void Tovan470AudioProcessorEditor::refreshUIState()
{
    trace ("Calling Editor: refreshUIState");

    auto& settings = *pluginUI->geekTweaks;
    // The parameter's value serves directly as the item id, the reverse of what
    // setOversamplingRate does. A JUCE box sends a change only when its selection or text differs,
    // so although comboBoxChanged calls this method again, the exchange stops once box and
    // parameter agree.
    settings.oversamplingOnline->setSelectedId ((int) audioProcessor.oversamplingOnline->get(), juce::sendNotificationAsync);
    settings.oversamplingOffline->setSelectedId ((int) audioProcessor.oversamplingOffline->get(), juce::sendNotificationAsync);
    settings.latency->setText (juce::translate ("Realtime Latency: ") + juce::String (audioProcessor.getLatencySamples())
                                   + juce::translate (" samples"),
                               juce::dontSendNotification);

    pluginUI->blackBox->setEnabled (false);
    // Besides being disabled, the component lets the mouse through, for itself and its children,
    // so clicks reach whatever lies beneath it.
    pluginUI->blackBox->setInterceptsMouseClicks (false, false);

    repaint();
}

void Tovan470AudioProcessorEditor::refreshUITheme()
{
    // The timer asks on every tick, so the panel's own flag is compared first. Without the early
    // return, each tick would replace the logo and repaint the whole window.
    const bool gray = audioProcessor.isThemeGray->get();
    if (gray == pluginUI->eqPanel->grayTheme)
        return;

    // A black logo on the grey plate, a white one on the black plate.
    const auto logo = gray ? juce::ImageCache::getFromMemory (BinaryData::tesmirLogo_black_png, BinaryData::tesmirLogo_black_pngSize)
                           : juce::ImageCache::getFromMemory (BinaryData::tesmirLogo_png, BinaryData::tesmirLogo_pngSize);
    const auto none = juce::Colours::transparentBlack;
    // The same image, opacity and empty overlay serve the normal, hover and pressed states, so the
    // logo does not react to the mouse. The button keeps its size, and the image is scaled into it
    // with its proportions preserved.
    pluginUI->tesmirLogo->setImages (false, true, true,
                                     logo, 0.75f, none,
                                     logo, 0.75f, none,
                                     logo, 0.75f, none,
                                     0.0f);

    pluginUI->eqPanel->setGrayTheme (gray);
    repaint();
}

//==============================================================================
// User actions

void Tovan470AudioProcessorEditor::buttonClicked (juce::Button* button)
{
    // The order matters: a new transaction is opened and the slot to edit is chosen before
    // handleBoundButton records anything, so the edit lands in the lit slot and apart from the
    // previous action.
    comparisonSlots.beginGesture();
    editTheLitSlot();
    handleBoundButton (button);

    auto& ui = *pluginUI;
    auto& settings = *ui.geekTweaks;
    // During the first 250 ms a click on A or B matches neither of their branches. The last branch
    // excludes both buttons by name, so such a click does not mark the preset as modified either.
    const bool guardTimePassed = msSinceEditorCreated >= (unsigned long) actionDelayMs;

    if (button == ui.presetA.get() && guardTimePassed)
        switchComparisonSlot (false);
    else if (button == ui.presetB.get() && guardTimePassed)
        switchComparisonSlot (true);
    else if (button == ui.presetSwap.get())
        copyActiveSlotOntoOther();
    else if (button == ui.savePreset.get())
        savePresetAs();
    else if (button == ui.geekTweaksButton.get())
        toggleSettingsPanel();
    else if (button == settings.SaveSettings.get())
    {
        toggleSettingsPanel();
        savePreferences();
    }
    else if (button == settings.showTooltips.get())
    {
        // Applied to the tooltip window immediately instead of at the next tick. The parameter has
        // to follow, because the timer copies it back over the button and would otherwise undo the
        // click.
        const bool shown = button->getToggleState();
        tooltipWindow.setTipsEnabled (shown);
        audioProcessor.showTooltips->setValueNotifyingHost (shown ? 1.0f : 0.0f);
    }
    else if (button == settings.themeGray.get())
        refreshUIState();
    else if (button != ui.presetA.get() && button != ui.presetB.get())
        setPresetModified();
}

// Called for every click; a button outside the bound list passes through without effect. For a
// bound one the toggle state becomes a normalised value, sent to the host inside a gesture and
// then recorded in the active slot under the parameter's id.
void Tovan470AudioProcessorEditor::handleBoundButton (juce::Button* button)
{
    for (int i = 0; i < boundButtons.size(); ++i)
    {
        if (boundButtons[i] != button)
            continue;

        auto* parameter = boundButtonParams[i];
        const auto value = parameter->convertTo0to1 (button->getToggleState() ? 1.0f : 0.0f);
        // Only a parameter the host knows can take part in a gesture.
        const bool hostSeesIt = parameter->getParameterIndex() >= 0;
        if (hostSeesIt)
            parameter->beginChangeGesture();
        parameter->setValueNotifyingHost (value);
        if (hostSeesIt)
            parameter->endChangeGesture();

        comparisonSlots.recordEdit (parameter->paramID, (double) value);
    }
}

void Tovan470AudioProcessorEditor::switchComparisonSlot (bool toB)
{
    const auto& button = toB ? *pluginUI->presetB : *pluginUI->presetA;
    const juce::String letter = toB ? "B" : "A";

    // Acts only when the clicked button has ended up lit. Otherwise the slot and the preset box
    // stay as they are, and just the general state is refreshed.
    if (button.getToggleState())
    {
        if (const auto xml = comparisonSlots.switchTo (toB))
            showSlotPreset (toB, *xml);
        else
            trace ("Preset " + letter + " XML is null");

        // showSlotPreset may leave the box blank for a preset with no file in the library.
        // Recording the name and flag now keeps the next tick from taking the switch for an
        // outside change and writing the name into the box.
        rememberShownPreset();
    }

    refreshUIState();
    trace ("Editor Preset" + letter + " - Force Refreshed cabinets. msSinceEditorCreated: " + juce::String ((juce::uint64) msSinceEditorCreated));
}

void Tovan470AudioProcessorEditor::showSlotPreset (bool b, const juce::XmlElement& applied)
{
    auto& box = *pluginUI->presetSelect;
    // The name is shown only if its file exists at the library's top level. A modified slot
    // without such a file therefore shows just the mark: the empty text becomes "* ".
    const bool listed = presetLibrary.topLevelFile (audioProcessor.getPresetName()).existsAsFile();
    box.setText (listed ? applied.getStringAttribute ("presetName") : juce::String(), juce::dontSendNotification);

    const auto text = box.getText();
    if (comparisonSlots.isModified (b))
    {
        if (! text.startsWith ("*"))
        {
            box.setText ("* " + text, juce::dontSendNotification);
            repaint();
        }
    }
    else if (text.startsWith ("* "))
    {
        trace (juce::String ("Calling Editor: preset ") + (b ? "B" : "A") + " star check - does this ever get called?");
        // Strips every leading star and space, not just one pair, so "* Warm" becomes "Warm".
        box.setText (text.trimCharactersAtStart ("* "), juce::dontSendNotification);
        repaint();
    }

    stepFromShownPreset();
}

void Tovan470AudioProcessorEditor::copyActiveSlotOntoOther()
{
    comparisonSlots.copyActiveOntoOther();
}

void Tovan470AudioProcessorEditor::toggleSettingsPanel()
{
    auto& settings = *pluginUI->geekTweaks;
    // Visibility is the only record of whether the panel is open. The enabled state follows it, so
    // the controls of a hidden panel cannot be operated.
    const bool open = ! settings.isVisible();
    settings.setVisible (open);
    settings.setEnabled (open);
}

void Tovan470AudioProcessorEditor::sliderValueChanged (juce::Slider* slider)
{
    for (int i = 0; i < boundSliders.size(); ++i)
    {
        if (boundSliders[i] != slider)
            continue;

        // A change by mouse wheel, keyboard or text entry has no drag around it and opens its own
        // transaction. During a drag, sliderDragStarted has already opened one, and all the
        // movement joins it as a single step.
        if (slider != draggedSlider)
            comparisonSlots.beginGesture();

        auto* parameter = boundSliderParams[i];
        // The host and the slot's record both take the normalised 0 to 1 value, whereas the slider
        // works in the parameter's real units.
        const auto value = parameter->convertTo0to1 ((float) slider->getValue());
        parameter->setValueNotifyingHost (value);

        comparisonSlots.recordEdit (parameter->paramID, (double) value);
        setPresetModified();
    }

    // The stepper's value is an item id. Moving from 2 to 3 selects item 3, and the change message
    // from the box then makes comboBoxChanged load presetFiles[2]. Code that moves the stepper
    // merely to match the box must therefore suppress its notification.
    if (slider == pluginUI->presetIncDec.get())
        pluginUI->presetSelect->setSelectedId ((int) slider->getValue(), juce::sendNotification);
}

void Tovan470AudioProcessorEditor::sliderDragStarted (juce::Slider* slider)
{
    for (int i = 0; i < boundSliders.size(); ++i)
    {
        if (boundSliders[i] != slider)
            continue;

        comparisonSlots.beginGesture();
        draggedSlider = slider;
        // Must be paired with endChangeGesture in sliderDragEnded, since hosts use the pair to
        // bracket automation recording. Both methods search the same list, so a slider that gets
        // the start also gets the end.
        boundSliderParams[i]->beginChangeGesture();
    }
}

void Tovan470AudioProcessorEditor::sliderDragEnded (juce::Slider* slider)
{
    for (int i = 0; i < boundSliders.size(); ++i)
    {
        if (boundSliders[i] != slider)
            continue;

        draggedSlider = nullptr;
        boundSliderParams[i]->endChangeGesture();
    }
}

void Tovan470AudioProcessorEditor::comboBoxChanged (juce::ComboBox* box)
{
    comparisonSlots.beginGesture();
    auto& settings = *pluginUI->geekTweaks;

    if (box == pluginUI->presetSelect.get())
    {
        // The change a save leaves pending may only reload the file just written.
        const auto justSaved = std::exchange (lastSavedPreset, juce::File());

        // Filling the box during construction posts changes too. Within the guard period they are
        // ignored, because loading a file then would replace the state the processor already
        // holds, unsaved edits included.
        if (msSinceEditorCreated >= (unsigned long) actionDelayMs)
        {
            // With no save pending, any selection loads. After a save, the refill's own message
            // may load only the saved file: if the box has ended up on another item or on none,
            // what is playing stays untouched.
            if (justSaved == juce::File() || selectedPresetFile() == justSaved)
                loadPreset (box->getText());

            // Not reset(): that clears what is playing; a load fades instead.
            audioProcessor.updateParameters();
        }
    }
    else if (box == settings.oversamplingOnline.get() || box == settings.oversamplingOffline.get())
    {
        setOversamplingRate (box);
    }

    refreshUIState();
}

void Tovan470AudioProcessorEditor::savePreferences()
{
    // Told now, as the start-up errors are told: the user expects the
    // settings to be kept.
    if (const auto saved = audioProcessor.savePrefs(); saved.failed())
        showError ("File Permissions Error", saved.getErrorMessage() + "\r");
}

void Tovan470AudioProcessorEditor::setOversamplingRate (juce::ComboBox* box)
{
    auto* parameter = box == pluginUI->geekTweaks->oversamplingOnline.get() ? audioProcessor.oversamplingOnline
                                                                            : audioProcessor.oversamplingOffline;
    // The item id is the real value, so it is normalised first. The parameter must be written
    // before the engine is checked below, or the comparison would still use the old rate.
    parameter->setValueNotifyingHost (parameter->getNormalisableRange().convertTo0to1 ((float) box->getSelectedId()));

    // Only a new rate in force is worth an engine, not a box that merely
    // shows the current one.
    if (! audioProcessor.engineMatchesRateInForce())
        audioProcessor.suspendAndRefreshProcessor();
}

//==============================================================================
// Preset browser

void Tovan470AudioProcessorEditor::populatePresetBrowser()
{
    trace ("Calling Editor: populatePresetBrowser");

    auto& box = *pluginUI->presetSelect;
    // The message is delivered after this method returns, so comboBoxChanged sees the refilled box
    // and its final selection, not the empty box in between.
    box.clear (juce::sendNotificationAsync);
    presetFiles.clear();

    const auto files = presetLibrary.findPresetFiles();
    const auto currentName = audioProcessor.getPresetName();

    int id = 1;
    for (const auto& file : files)
    {
        // Skipped entries use up no id, which keeps id - 1 equal to the index in presetFiles. If
        // the second of three files is gone, the others get ids 1 and 2 and sit at indices 0 and
        // 1.
        if (file == juce::File() || ! file.exists())
            continue;

        const auto name = file.getFileNameWithoutExtension();
        box.addItem (name, id);
        presetFiles.add (file);

        if (name == currentName)
        {
            // If several files share the current name, each match selects again and the last one
            // stands. itemIdNamed searches from the end and so arrives at the same item.
            box.setSelectedId (id, juce::dontSendNotification);

            const auto flag = comparisonSlots.activeModifiedFlag();
            trace (juce::String ("Calling Editor: populatePresetBrowser: get preset") + (comparisonSlots.activeIsB() ? "B" : "A")
                   + " is modified?" + flag.toString());

            if ((bool) flag && ! box.getText().startsWith ("*"))
            {
                // The marked text matches no item, so the box's selected id drops to 0. The change
                // this posts loads nothing, and stepFromShownPreset finds the item again by its
                // unmarked name.
                box.setText ("* " + box.getText(), juce::sendNotificationAsync);
                repaint();
            }
        }

        ++id;
    }

    // Position 0 means that no item is shown; with three presets the stepper runs from 0 to 3. The
    // range is set before the value, because a slider clamps its value to the current range.
    pluginUI->presetIncDec->setRange (0.0, (double) box.getNumItems(), 1.0);
    stepFromShownPreset();

    rememberShownPreset();
}

void Tovan470AudioProcessorEditor::loadPreset (juce::String presetName)
{
    trace ("Calling Editor: loadPreset");

    // When the text belongs to the selected item, the file comes from the list by id, so presets
    // with equal names stay distinct. Any other text is looked up by name at the library's top
    // level.
    const bool chosen = isChosenItem (presetName);
    const auto file = chosen ? selectedPresetFile() : presetLibrary.topLevelFile (presetName);
    const auto xml = PresetLibrary::read (file);
    if (xml == nullptr)
    {
        // Texts that name no item (the marked name, nothing) load nothing
        // by design; an item whose file is gone or spoilt is worth a word.
        if (chosen)
            reportUnreadablePreset (file);
        return;
    }

    comparisonSlots.loadPreset (*xml, file.getFileNameWithoutExtension());
    stepFromShownPreset();
    // Restarts the guard in setPresetModified, so for the next five ticks a control change does
    // not mark the freshly loaded preset as modified.
    msSincePresetLoaded = 0;
    rememberShownPreset();
}

void Tovan470AudioProcessorEditor::reportUnreadablePreset (const juce::File& file)
{
    // The box already shows the item that failed to load, so it first goes back to the preset
    // still in force. That happens without notification and triggers no second load.
    showPresetInForce();
    showError (juce::translate ("Load Error"), juce::translate ("The preset could not be read from") + "\r" + file.getFullPathName());
}

juce::File Tovan470AudioProcessorEditor::selectedPresetFile() const
{
    // With nothing selected the id is 0 and the index -1. juce::Array answers an index out of
    // range with a default object, so the result is File() and no bounds check is needed.
    return presetFiles[pluginUI->presetSelect->getSelectedId() - 1];
}

bool Tovan470AudioProcessorEditor::isChosenItem (const juce::String& name) const
{
    const auto& box = *pluginUI->presetSelect;
    // The id test turns away marked or free text: "* Warm" has id 0 even when an item "Warm"
    // exists.
    return box.getSelectedId() > 0 && box.getText() == name;
}

int Tovan470AudioProcessorEditor::itemIdNamed (const juce::String& name) const
{
    // From the end, as the box itself selects an item by its text.
    const auto& box = *pluginUI->presetSelect;
    for (int i = box.getNumItems(); --i >= 0;)
        if (box.getItemText (i) == name)
            return box.getItemId (i);

    return 0;
}

void Tovan470AudioProcessorEditor::stepFromShownPreset()
{
    // The item the box names, marked as modified or not; 0 for none.
    const auto& box = *pluginUI->presetSelect;
    const auto text = box.getText();
    auto id = box.getSelectedId();
    // For "* Warm" the id is 0, so the two mark characters are cut off and "Warm" is looked up.
    // Stepping up or down then continues from that item and does not start again at 0.
    if (id == 0 && text.startsWith ("* "))
        id = itemIdNamed (text.substring (2));

    pluginUI->presetIncDec->setValue (id, juce::dontSendNotification);
}

void Tovan470AudioProcessorEditor::savePresetAs()
{
    const auto initialFile = presetLibrary.topLevelFile (audioProcessor.getPresetName());

    // The dialog may be answered after the host has deleted the editor. This check is needed
    // besides the one in launchSaveDialog, because chooseFileToSave can be replaced by another
    // function.
    juce::Component::SafePointer<Tovan470AudioProcessorEditor> safeThis (this);
    chooseFileToSave (initialFile != juce::File() ? initialFile : audioProcessor.pluginFolder,
                      [safeThis] (const juce::File& chosen)
                      {
                          if (safeThis != nullptr)
                              safeThis->saveChosenFile (chosen);
                      });
}

void Tovan470AudioProcessorEditor::saveChosenFile (const juce::File& chosen)
{
    if (chosen == juce::File())
        return;

    // Every later step works with this name, not the typed one: "Warm" becomes "Warm.xml" before
    // its length, its existence and the writing are dealt with.
    const auto target = chosen.withFileExtension ("xml");

    // Refused up front: the file system would refuse it with no reason given.
    if (PresetLibrary::isNameTooLong (target))
    {
        showError (juce::translate ("Save Error"),
                   juce::translate ("The preset name is too long. A preset's file name, \".xml\" included, holds at most ")
                       + juce::String (PresetLibrary::longestFileName) + juce::translate (" bytes."));
        return;
    }

    // The dialog asked about the name the user typed, not about this one.
    if (target != chosen && target.exists())
    {
        showAlert (audioProcessor.getName() + " - " + juce::translate ("Replace Preset"),
                   juce::translate ("A file named \"") + target.getFileName()
                       + juce::translate ("\" already exists. Do you want to replace it?"),
                   { "Replace", "Cancel" },
                   [this, target] (int result)
                   {
                       // 1 is Replace; Cancel and Escape give 0 and write nothing. The bare
                       // pointer captured above is valid at this point because showAlert calls
                       // back only while the editor exists.
                       if (result == 1)
                           writePreset (target);
                   });
        return;
    }

    writePreset (target);
}

void Tovan470AudioProcessorEditor::writePreset (const juce::File& target)
{
    if (! comparisonSlots.saveAsPreset (target))
    {
        showError (juce::translate ("Save Error"), juce::translate ("The preset could not be written to") + "\r" + target.getFullPathName());
        return;
    }

    // Set before the refill, whose change message consumes it in comboBoxChanged. A failed write
    // returns earlier and leaves both the mark and the browser as they were.
    lastSavedPreset = target;
    populatePresetBrowser();

    // A box that already showed nothing sends no change at all; whatever it
    // sends comes before this, and any change after it is the user's own.
    juce::Component::SafePointer<Tovan470AudioProcessorEditor> safeThis (this);
    juce::MessageManager::callAsync ([safeThis, target]
    {
        // The target is compared because another save may have set its own mark before this runs;
        // clearing that one would let the later refill load a file other than the one just
        // written.
        if (safeThis != nullptr && safeThis->lastSavedPreset == target)
            safeThis->lastSavedPreset = juce::File();
    });
}

void Tovan470AudioProcessorEditor::setPresetModified()
{
    trace ("Calling Editor: setPresetModified");

    // The time test comes first, so within the guard period markModified is not called at all and
    // the slot's flag stays as it was. A false answer from markModified also leaves the box alone.
    if (msSincePresetLoaded < (unsigned long) actionDelayMs || ! comparisonSlots.markModified())
        return;

    auto& box = *pluginUI->presetSelect;
    if (! box.getText().startsWith ("*"))
        box.setText ("* " + box.getText(), juce::dontSendNotification);

    refreshUIState();
    rememberShownPreset();
}

void Tovan470AudioProcessorEditor::followProcessorPreset()
{
    // A host restore changes the name or the flag behind the editor's back;
    // what the editor itself changed it has already shown.
    if (audioProcessor.getPresetName() == shownPresetName && comparisonSlots.isActiveModified() == shownPresetModified)
        return;

    showPresetInForce();
}

void Tovan470AudioProcessorEditor::showPresetInForce()
{
    const auto name = audioProcessor.getPresetName();
    const bool modified = comparisonSlots.isActiveModified();
    // A plain name that matches an item also selects it, while a marked one leaves no item
    // selected. stepFromShownPreset copes with both, which is why it runs after the text is set.
    pluginUI->presetSelect->setText (modified ? "* " + name : name, juce::dontSendNotification);
    shownPresetName = name;
    shownPresetModified = modified;
    stepFromShownPreset();
}

// Records the state without drawing anything. Code that has updated the box itself calls this
// afterwards, or the next tick would treat the change as foreign and rewrite the text.
void Tovan470AudioProcessorEditor::rememberShownPreset()
{
    shownPresetName = audioProcessor.getPresetName();
    shownPresetModified = comparisonSlots.isActiveModified();
}

//==============================================================================
// Dialogs, without modal loops: the host may delete the editor while one is open.

void Tovan470AudioProcessorEditor::showAlert (const juce::String& title, const juce::String& message,
                                              const juce::StringArray& buttons, std::function<void (int)> onClosed)
{
    // A second alert replaces and destroys the first. The new window is created while the old one
    // still exists, so their addresses differ, and the old callback recognises from this that it
    // no longer counts.
    openAlert = std::make_unique<juce::AlertWindow> (title, message, juce::MessageBoxIconType::WarningIcon, this);

    // The first button answers 1 with Return; a second answers 0 with Escape.
    for (int i = 0; i < buttons.size(); ++i)
        openAlert->addButton (juce::translate (buttons[i]), i == 0 ? 1 : 0,
                              juce::KeyPress (i == 0 ? juce::KeyPress::returnKey : juce::KeyPress::escapeKey));

    juce::Component::SafePointer<Tovan470AudioProcessorEditor> safeThis (this);
    auto* alert = openAlert.get();
    // The last argument, false, keeps JUCE from deleting the window when it is dismissed;
    // openAlert owns it, and a second deletion would follow otherwise.
    alert->enterModalState (true,
                            juce::ModalCallbackFunction::create ([safeThis, alert, onClosed] (int result)
                            {
                                if (safeThis == nullptr || safeThis->openAlert.get() != alert)
                                    return;

                                // Ownership moves to a local first, so onClosed may open another
                                // alert. If Replace is chosen and the write fails, showError fills
                                // openAlert again while the closing window lives on until this
                                // callback ends.
                                const auto closing = std::move (safeThis->openAlert);
                                if (onClosed != nullptr)
                                    onClosed (result);
                            }),
                            false);
}

void Tovan470AudioProcessorEditor::showError (const juce::String& title, const juce::String& message)
{
    showAlert (audioProcessor.getName() + " - " + title, message, { "OK" }, {});
}

void Tovan470AudioProcessorEditor::launchSaveDialog (const juce::File& initialFile, std::function<void (const juce::File&)> onChosen)
{
    // Held as a member because launchAsync returns at once and the chooser must live until the
    // user answers. A cancelled dialog yields File(), which saveChosenFile ignores.
    saveChooser = std::make_unique<juce::FileChooser> (juce::translate ("Save preset to the desired location..."),
                                                       initialFile, "*.xml", true, false, nullptr);

    // Comparing the count before and after the launch shows whether a modal window of this process
    // was added. If so it is the topmost, at index 0; if not, saveDialog stays null and the
    // destructor has nothing to close.
    const int modalBefore = juce::ModalComponentManager::getInstance()->getNumModalComponents();
    juce::Component::SafePointer<Tovan470AudioProcessorEditor> safeThis (this);
    saveChooser->launchAsync (juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::canSelectFiles
                                  | juce::FileBrowserComponent::warnAboutOverwriting,
                              [safeThis, onChosen] (const juce::FileChooser& chooser)
                              {
                                  if (safeThis != nullptr)
                                      onChosen (chooser.getResult());
                              });

    // The framework's own dialog is a modal window of this process; a native
    // one may not be.
    auto& modal = *juce::ModalComponentManager::getInstance();
    saveDialog = modal.getNumModalComponents() > modalBefore ? modal.getModalComponent (0) : nullptr;
}

void Tovan470AudioProcessorEditor::closeQuestionsOfTheSaveDialog()
{
    // The framework's dialog asks about replacing a file or naming a new
    // folder in boxes of its own, above it. Ending the dialog leaves them
    // open, answering to nobody, so they end here first.
    auto& modal = *juce::ModalComponentManager::getInstance();
    // The count is taken once, which bounds the loop whatever closing a box does to the stack.
    // With two boxes above the dialog, the first two passes end them from the top down and the
    // third finds the dialog itself on top and returns.
    for (int i = modal.getNumModalComponents(); --i >= 0;)
    {
        // Passing false asks whether the dialog is modal anywhere in the stack, not just in front.
        // With true, a box above it would make the test fail and the loop would stop before
        // closing anything.
        if (saveDialog == nullptr || ! saveDialog->isCurrentlyModal (false) || modal.getModalComponent (0) == saveDialog)
            return;

        // Result 0 is the dismissed answer, so ending a question this way does not count as
        // agreeing to it.
        modal.getModalComponent (0)->exitModalState (0);
    }
}
