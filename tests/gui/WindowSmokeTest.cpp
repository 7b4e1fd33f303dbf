#include <JuceHeader.h>
#include <gtest/gtest.h>

// The display and the framework's windowing work at all in this environment.
TEST (Window, OpensOnTheDesktopAndCloses)
{
    juce::Component component;
    component.setSize (120, 80);
    component.addToDesktop (0);
    component.setVisible (true);
    EXPECT_TRUE (component.isOnDesktop());
    EXPECT_NE (component.getPeer(), nullptr);
    component.removeFromDesktop();
}
