/*
 * Interns a fixed list of atom names over one X connection that is opened on the first call and
 * never closed.
 */
#include "XAtoms.h"
#include <X11/Xlib.h>

namespace tovan_test
{
void keepWindowManagerAtomsAlive()
{
    // A failed open is kept too: later calls find the same null and return without trying again.
    static Display* display = XOpenDisplay (nullptr);
    if (display == nullptr)
        return;

    const char* names[] = { "WM_PROTOCOLS", "WM_DELETE_WINDOW", "WM_TAKE_FOCUS", "WM_STATE",
                            "_NET_WM_PING", "_NET_WM_STATE", "_NET_WM_NAME", "_NET_WM_ICON",
                            "_NET_WM_PID", "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_NORMAL",
                            "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_ABOVE", "_NET_FRAME_EXTENTS",
                            "_NET_ACTIVE_WINDOW", "_NET_SUPPORTED", "_MOTIF_WM_HINTS", "XdndAware",
                            "UTF8_STRING", "CLIPBOARD", "TARGETS" };
    // False means "not only if it exists", so a missing atom is created.
    for (auto* name : names)
        XInternAtom (display, name, False);
    XSync (display, False);
}
} // namespace tovan_test
