#pragma once

#include "PluginUI_470.h"

namespace tovan_test
{
// The panel's band sliders, 50 Hz first.
inline std::vector<juce::Slider*> bandSliders (PluginUI_470& panel)
{
    return panel.bandSliders();
}
} // namespace tovan_test
