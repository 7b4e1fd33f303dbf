#include "OrvWidget.h"

namespace OrvWidget
{
void addWidget (juce::Slider* slider,
                juce::AudioParameterFloat* parameter,
                int dragSensitivity,
                juce::Slider::Listener* listener,
                juce::Array<juce::Slider*>* sliders,
                juce::Array<juce::AudioParameterFloat*>* parameters,
                juce::String tooltip,
                bool showPopupOnHover)
{
    const auto& range = parameter->getNormalisableRange();
    slider->setRange (range.start, range.end, range.interval);

    // The normalised default is public only through the base class.
    const auto& asParameter = static_cast<const juce::AudioProcessorParameter&> (*parameter);
    const auto defaultValue = parameter->convertFrom0to1 (asParameter.getDefaultValue());
    slider->setDoubleClickReturnValue (true, defaultValue, juce::ModifierKeys::altModifier);
    slider->setMouseDragSensitivity (dragSensitivity);

    if (listener != nullptr)
        slider->addListener (listener);

    slider->setTooltip (tooltip);

    sliders->add (slider);
    parameters->add (parameter);

    // Bound while the editor is built, before a host window exists, so the
    // top-level component is the editor and the bubble is drawn inside it.
    slider->setPopupDisplayEnabled (true, showPopupOnHover, slider->getTopLevelComponent(), 2000);
}

void addWidget (juce::Button* button,
                juce::AudioParameterBool* parameter,
                juce::Button::Listener* listener,
                juce::Array<juce::Button*>* buttons,
                juce::Array<juce::AudioParameterBool*>* parameters,
                juce::String tooltip)
{
    button->setClickingTogglesState (true);

    if (listener != nullptr)
        button->addListener (listener);

    button->setTooltip (tooltip);

    buttons->add (button);
    parameters->add (parameter);
}
} // namespace OrvWidget
