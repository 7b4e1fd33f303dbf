#pragma once

#include <JuceHeader.h>

// Renders the whole editor, as a host shows it, on a real processor whose
// bands are set to `gains` (dB, 50 Hz first): black and grey theme, each with
// the settings panel closed and open. Writes tovan470_editor_black.png,
// tovan470_editor_black_settings.png, tovan470_editor_gray.png and
// tovan470_editor_gray_settings.png into `folder` and lists them in `written`.
// The processor's data folders go to a temporary HOME, not the user's.
bool writeEditorSnapshots (const juce::File& folder, const juce::Array<double>& gains, juce::StringArray& written);
