#pragma once

#include "PluginUI_470.h"

namespace tovan_test
{
// The panel's band sliders, 50 Hz first.
inline std::vector<juce::Slider*> bandSliders (PluginUI_470& panel)
{
    return { panel.eq50.get(), panel.eq130.get(), panel.eq320.get(), panel.eq800.get(),
             panel.eq2000.get(), panel.eq5000.get(), panel.eq12500.get() };
}
} // namespace tovan_test
