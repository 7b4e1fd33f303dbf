#pragma once

#include <JuceHeader.h>

// Binds a control to a parameter: the control takes what it needs from the
// parameter and is recorded, with it, in two parallel lists the caller owns.
// The caller's listener callbacks carry control changes to the parameter;
// its timer carries parameter changes back to the control.
namespace OrvWidget
{
void addWidget (juce::Slider* slider,
                juce::AudioParameterFloat* parameter,
                int dragSensitivity,
                juce::Slider::Listener* listener,
                juce::Array<juce::Slider*>* sliders,
                juce::Array<juce::AudioParameterFloat*>* parameters,
                juce::String tooltip,
                bool showPopupOnHover);

void addWidget (juce::Button* button,
                juce::AudioParameterBool* parameter,
                juce::Button::Listener* listener,
                juce::Array<juce::Button*>* buttons,
                juce::Array<juce::AudioParameterBool*>* parameters,
                juce::String tooltip);
} // namespace OrvWidget
