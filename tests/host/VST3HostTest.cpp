#include "VST3HostFixture.h"
#include <gtest/gtest.h>

TEST (VST3Host, LoadsBuiltBundle)
{
    juce::String error;
    auto plugin = tovan_host::loadBuiltPlugin (48000.0, 512, &error);
    ASSERT_NE (plugin, nullptr) << error;
    EXPECT_EQ (plugin->getName(), juce::String ("Tovan 470"));
}
