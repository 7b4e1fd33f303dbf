#include <JuceHeader.h>
#include <gtest/gtest.h>
#include "TempHome.h"

// The framework wants its message manager and singletons alive for the whole
// run; the test thread is the message thread. The whole run gets a disposable
// HOME so no test touches the real user's data folders.
int main (int argc, char** argv)
{
    ::testing::InitGoogleTest (&argc, argv);
    juce::ScopedJuceInitialiser_GUI juceInitialiser;
    tovan_test::TempHome runHome;
    return RUN_ALL_TESTS();
}
