#pragma once

#include <JuceHeader.h>
#include <cstdlib>

namespace tovan_test
{
// Points HOME at a fresh temporary folder for as long as it lives, so the
// plug-in's data folders (~/.config/Orvane/...) land somewhere disposable.
class TempHome
{
public:
    TempHome()
        : previousHome (juce::SystemStats::getEnvironmentVariable ("HOME", {})),
          folder (juce::File::createTempFile ("tovan-home"))
    {
        folder.createDirectory();
        ::setenv ("HOME", folder.getFullPathName().toRawUTF8(), 1);
        ::unsetenv ("XDG_CONFIG_HOME");
    }

    ~TempHome()
    {
        ::setenv ("HOME", previousHome.toRawUTF8(), 1);
        folder.deleteRecursively();
    }

    juce::File configFolder() const { return folder.getChildFile (".config"); }
    juce::File pluginFolder() const { return configFolder().getChildFile ("Orvane").getChildFile ("Tovan 470"); }
    juce::File prefsFile() const { return configFolder().getChildFile ("Orvane").getChildFile ("Preferences").getChildFile ("tovan470_prefs.xml"); }

    const juce::String previousHome;
    const juce::File folder;

    JUCE_DECLARE_NON_COPYABLE (TempHome)
};
} // namespace tovan_test
