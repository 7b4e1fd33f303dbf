#pragma once

#include <JuceHeader.h>
#include <cerrno>
#include <cstring>
#include <sys/mount.h>
#include <unistd.h>

namespace tovan_test
{
// A tmpfs of a few pages mounted on a folder for as long as it lives, so that
// writes into it really fail once it is full: each file that holds anything
// takes at least one page, folders take none. Mounting needs root (the tests
// run as root in CI); a test skips when `mounted()` is false.
class SmallDisk
{
public:
    SmallDisk (const juce::File& folder, int pages)
        : mountPoint (folder)
    {
        mountPoint.createDirectory();
        isMounted = ::mount ("tovan-small-disk", path(), "tmpfs", MS_NOSUID | MS_NODEV, options (pages).toRawUTF8()) == 0;
        if (! isMounted)
            whyNot = std::strerror (errno);
    }

    ~SmallDisk()
    {
        if (isMounted)
            ::umount2 (path(), MNT_DETACH);
    }

    bool mounted() const noexcept { return isMounted; }
    juce::String skipReason() const { return "cannot mount a small tmpfs here (" + whyNot + "): needs root"; }

    // A new size, keeping what the disk holds.
    bool resize (int pages) { return ::mount (nullptr, path(), nullptr, MS_REMOUNT | MS_NOSUID | MS_NODEV, options (pages).toRawUTF8()) == 0; }

private:
    const char* path() const { return mountPoint.getFullPathName().toRawUTF8(); }
    static juce::String options (int pages) { return "size=" + juce::String ((juce::int64) pages * ::sysconf (_SC_PAGESIZE)) + ",mode=0755"; }

    const juce::File mountPoint;
    bool isMounted = false;
    juce::String whyNot;

    JUCE_DECLARE_NON_COPYABLE (SmallDisk)
};
} // namespace tovan_test
