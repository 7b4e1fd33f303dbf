#pragma once

#include <JuceHeader.h>

// True when the preset folder's top level holds a preset file: a file whose
// name ends in ".xml" (matched as the platform matches file names). Stops at
// the first one found, so a folder of any size answers at once.
bool holdsTopLevelPreset (const juce::File& presetFolder);

// True when the factory presets are to be installed: the top level holds no
// preset file, or an install begun earlier never completed (a full disk),
// even if the user has saved presets there since.
bool factoryPresetsNeeded (const juce::File& presetFolder);

// Unpacks the embedded factory presets into the preset folder, all of them or
// none: each is first written in full to a temporary file beside its place,
// and only when every one is complete are they moved into place. A disk that
// fills up part-way leaves no preset of the install behind and the install
// marked as pending, so a later start with room completes it. Nothing already
// in the folder is replaced. False when a file could not be written or moved
// in full.
bool installFactoryPresets (const juce::File& presetFolder);
