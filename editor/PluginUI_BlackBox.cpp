/*
 * Fills its whole area with black at alpha 0x80, about half opaque.
 */
#include "PluginUI_BlackBox.h"

PluginUI_BlackBox::PluginUI_BlackBox()
{
    setSize (1290, 480);
}

void PluginUI_BlackBox::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0x80000000));
}

void PluginUI_BlackBox::resized() {}
