/*
 * Pins the name, the single program and the parameter count a fresh processor reports.
 */
#include "PluginProcessor.h"
#include <gtest/gtest.h>

TEST (ProcessorBasics, FixedAnswers)
{
    Tovan470AudioProcessor processor;
    EXPECT_EQ (processor.getName(), juce::String ("Tovan 470"));
    EXPECT_EQ (processor.getNumPrograms(), 1);
    EXPECT_EQ (processor.getParameters().size(), 10);
}
