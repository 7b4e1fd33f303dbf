/*
 * Moves parameter states between the processor and two undoable value trees, A and B. Edits are
 * recorded in the slot chosen for editing, while loads, saves and the modified flag use the one
 * the isPresetB parameter selects. Loading runs through one helper that compares parameter values
 * before and after and announces the differences. Host notifications and state loads happen
 * outside the state lock, which is held just for the access to a tree.
 */
#include "ComparisonSlots.h"
#include "PluginProcessor.h"
#include "PresetLibrary.h"
#include "StoredNumbers.h"

namespace
{
const juce::Identifier modifiedProperty { "masterPresetModified" };
} // namespace

// editB can be initialised through activeIsB because the processor reference is declared, and so
// initialised, before it.
ComparisonSlots::ComparisonSlots (Tovan470AudioProcessor& p, juce::UndoManager& undoManagerA, juce::UndoManager& undoManagerB)
    : processor (p), undoA (undoManagerA), undoB (undoManagerB), editB (activeIsB())
{
}

bool ComparisonSlots::activeIsB() const { return processor.isPresetB->get(); }

// Call with the state lock held.
juce::ValueTree& ComparisonSlots::slot (bool b) const { return b ? processor.presetB : processor.presetA; }

void ComparisonSlots::beginGesture()
{
    // Without transactions every edit joins one endless transaction, which
    // the managers' size limit can never trim.
    undoA.beginNewTransaction();
    undoB.beginNewTransaction();
}

void ComparisonSlots::recordEdit (const juce::Identifier& parameterID, double normalisedValue)
{
    const bool b = editB;
    const juce::ScopedLock lock (processor.getStateLock());
    slot (b).setProperty (parameterID, normalisedValue, &undoManager (b));
}

bool ComparisonSlots::markModified()
{
    if (processor.masterPresetModified->get())
        return false;

    // Notified before the lock is taken, so that no listener runs while the state lock is held.
    processor.masterPresetModified->setValueNotifyingHost (1.0f);

    const bool b = activeIsB();
    const juce::ScopedLock lock (processor.getStateLock());
    slot (b).setProperty (modifiedProperty, true, &undoManager (b));
    return true;
}

juce::var ComparisonSlots::activeModifiedFlag() const
{
    const bool b = activeIsB();
    const juce::ScopedLock lock (processor.getStateLock());
    return slot (b).getProperty (modifiedProperty);
}

bool ComparisonSlots::isModified (bool b) const
{
    const juce::ScopedLock lock (processor.getStateLock());
    return isModified (slot (b));
}

bool ComparisonSlots::isModified (const juce::ValueTree& tree)
{
    // A missing property reads as false, so a slot that was never marked counts as unmodified.
    return (bool) tree.getProperty (modifiedProperty);
}

std::unique_ptr<juce::XmlElement> ComparisonSlots::switchTo (bool b)
{
    // The parameter has to change before the load, because the processor stores a new state into
    // whichever slot is active at that moment.
    processor.isPresetB->setValueNotifyingHost (b ? 1.0f : 0.0f);

    std::unique_ptr<juce::XmlElement> xml;
    {
        const juce::ScopedLock lock (processor.getStateLock());
        xml = StoredNumbers::createXml (slot (b));
    }

    // Applied outside the state lock: the load takes the callback lock.
    if (xml != nullptr)
        loadStateTellingHost (*xml);

    return xml;
}

void ComparisonSlots::copyActiveOntoOther()
{
    const bool fromB = activeIsB();
    const juce::ScopedLock lock (processor.getStateLock());
    // Properties the source lacks are removed from the target, and the modified flag travels with
    // the rest. The change lands in the target slot's undo history, not in the active one's.
    slot (! fromB).copyPropertiesFrom (slot (fromB), &undoManager (! fromB));
}

void ComparisonSlots::loadPreset (const juce::XmlElement& state, const juce::String& name)
{
    loadStateTellingHost (state);
    // Name and flag are set after the load, so they win over whatever the load left in them.
    processor.setPresetName (name);
    processor.masterPresetModified->setValueNotifyingHost (0.0f);

    const auto loaded = processor.keptStateOf (state);
    const bool b = activeIsB();
    const juce::ScopedLock lock (processor.getStateLock());
    slot (b).copyPropertiesFrom (loaded, &undoManager (b));
}

bool ComparisonSlots::saveAsPreset (const juce::File& target)
{
    const auto previousName = processor.getPresetName();
    const auto previousModified = processor.masterPresetModified->get() ? 1.0f : 0.0f;
    const bool b = activeIsB();
    // A value tree is a handle to shared data, so a plain copy would follow later changes;
    // createCopy gives an independent snapshot to return to.
    auto previousSlot = [&]
    {
        const juce::ScopedLock lock (processor.getStateLock());
        return slot (b).createCopy();
    }();

    // Flag and name must change before the write, since the file is made from the processor's
    // current state.
    processor.masterPresetModified->setValueNotifyingHost (0.0f);
    processor.setPresetName (target.getFileNameWithoutExtension());

    if (PresetLibrary::write (processor.getStateAsXml(), target))
        return true;

    processor.setPresetName (previousName);
    processor.masterPresetModified->setValueNotifyingHost (previousModified);
    {
        // The tree it replaces is freed after the lock.
        const juce::ScopedLock lock (processor.getStateLock());
        std::swap (slot (b), previousSlot);
    }
    return false;
}

void ComparisonSlots::loadStateTellingHost (const juce::XmlElement& state)
{
    // The processor applies a state silently, as a host's own restore must
    // be; a load the user made has to reach the host's controls, automation
    // and saved values, so each value that moved is announced, outside any
    // gesture.
    const auto& parameters = processor.getParameters();
    // Values are matched by index, so this array has to keep the order of the parameter list.
    juce::Array<float> before;
    for (auto* parameter : parameters)
        before.add (parameter->getValue());

    processor.loadStateFromXml (&state);

    // A parameter that went from 0.25 to 0.4 is announced with 0.4; one that came out exactly as
    // before stays silent.
    for (int i = 0; i < parameters.size(); ++i)
        if (const auto value = parameters[i]->getValue(); value != before[i])
            parameters[i]->setValueNotifyingHost (value);
}
