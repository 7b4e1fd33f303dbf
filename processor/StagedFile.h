#pragma once

#include <JuceHeader.h>

// A file written in full under a short temporary name in its target's
// folder, and only then renamed into the target's place, so that a write
// that fails (a full disk) never leaves the target half written or gone.
// The framework's own temporary adds a dozen characters to the target's
// name, which a name near the file system's limit cannot take; this one is
// short whatever the target is called, hidden, and ends in no extension the
// plug-in reads. A temporary not moved into place is deleted with the object.
class StagedFile
{
public:
    explicit StagedFile (const juce::File& target);
    ~StagedFile();

    StagedFile (StagedFile&&) noexcept;
    StagedFile& operator= (StagedFile&&) = delete;

    // Writes the temporary, flushed to the disk; false unless all of it is
    // there.
    bool write (const void* data, size_t numBytes);
    bool write (const juce::XmlElement& xml, const juce::XmlElement::TextFormat& format);

    // Renames the temporary over the target, replacing whatever file stands
    // there in one step; false, and the target as it was, when that fails.
    bool replaceTarget();

    const juce::File& getTemporary() const noexcept { return temporary; }
    const juce::File& getTarget() const noexcept { return target; }

private:
    juce::File target, temporary;

    JUCE_DECLARE_NON_COPYABLE (StagedFile)
};

// The element written to the file through a StagedFile.
bool writeXmlReplacing (const juce::XmlElement& xml, const juce::XmlElement::TextFormat& format, const juce::File& target);
