#pragma once

#include <JuceHeader.h>

// Renders the editor, as a host shows it, on a real processor whose bands are
// set to `gains` (dB, 50 Hz first), in the black and the grey theme: the top
// panel alone (tovan470_black.png, tovan470_gray.png) and the whole editor
// with the settings panel closed and open (tovan470_editor_black.png,
// tovan470_editor_black_settings.png and the same for gray). Writes them into
// `folder` and lists them in `written`. The processor's data folders go to a
// temporary HOME, not the user's.
bool writeSnapshots (const juce::File& folder, const juce::Array<double>& gains, juce::StringArray& written);
