#include <JuceHeader.h>
#include <gtest/gtest.h>
#include "TempHome.h"
#include "XAtoms.h"

// Like the unit tests' main, for programs that open real windows (Xvfb).
int main (int argc, char** argv)
{
    ::testing::InitGoogleTest (&argc, argv);
    tovan_test::keepWindowManagerAtomsAlive();
    juce::ScopedJuceInitialiser_GUI juceInitialiser;
    tovan_test::TempHome runHome;
    return RUN_ALL_TESTS();
}
