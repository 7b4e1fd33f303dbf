#pragma once

#include <JuceHeader.h>

class Tovan470AudioProcessor;

// The rules of the two comparison slots, the processor's presetA and
// presetB: which one is active, which one takes the user's edits, the
// modified flag, the copy of one onto the other, and the loads and saves
// that pass through the active one. Every change of a slot goes through that
// slot's undo manager; every read or write of a slot happens under the
// processor's state lock, which is never held while the callback lock is
// taken.
class ComparisonSlots
{
public:
    ComparisonSlots (Tovan470AudioProcessor&, juce::UndoManager& undoManagerA, juce::UndoManager& undoManagerB);

    // The slot the processor stores each new state into: B while isPresetB
    // is on.
    bool activeIsB() const;

    // The slot whose button is lit. It differs from the active slot only
    // after a switch the editor did not act on yet.
    bool editIsB() const noexcept { return editB; }
    void setEditSlot (bool b) noexcept { editB = b; }

    // What follows, in either slot, is one user gesture: one undo step.
    void beginGesture();

    // A parameter's new normalised value, into the slot that takes edits.
    void recordEdit (const juce::Identifier& parameterID, double normalisedValue);

    // Marks the preset modified, in the parameter and in the active slot.
    // False, and nothing changes, when it is already marked.
    bool markModified();

    juce::var activeModifiedFlag() const;
    bool isModified (bool b) const;
    bool isActiveModified() const { return isModified (activeIsB()); }
    // The flag is the Boolean true, or the text of a number ("1", "1.0").
    static bool isModified (const juce::ValueTree& slot);

    // Makes slot b the active one and applies it, telling the host of every
    // parameter it moves. Gives the applied element, or none (and applies
    // nothing) when the slot's tree is invalid.
    std::unique_ptr<juce::XmlElement> switchTo (bool b);

    // The other slot takes every property of the active one; nothing is
    // applied.
    void copyActiveOntoOther();

    // Applies a preset's state element under the given name, telling the
    // host; the preset is then unmodified and the active slot holds exactly
    // the element's attributes that the processor keeps.
    void loadPreset (const juce::XmlElement& state, const juce::String& name);

    // Writes the current state, unmodified and under the target's name, to
    // the target. When the file cannot be written, the name, the flag and
    // the active slot are put back as they were, and the result is false.
    bool saveAsPreset (const juce::File& target);

private:
    juce::ValueTree& slot (bool b) const;
    juce::UndoManager& undoManager (bool b) const noexcept { return b ? undoB : undoA; }
    void loadStateTellingHost (const juce::XmlElement& state);

    Tovan470AudioProcessor& processor;
    juce::UndoManager& undoA;
    juce::UndoManager& undoB;
    bool editB = false;
};
