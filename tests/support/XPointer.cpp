/*
 * Sends fake pointer events over one lazily opened X connection shared by both functions.
 */
#include "XPointer.h"
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace
{
Display* display()
{
    static Display* connection = XOpenDisplay (nullptr);
    return connection;
}

bool sent (bool ok)
{
    // Xlib buffers requests; this flushes the event and waits until the server has processed it.
    XSync (display(), False);
    return ok;
}
} // namespace

namespace tovan_test
{
bool movePointerTo (int screenX, int screenY)
{
    // The null test must come first, as sent() uses the connection unchecked.
    return display() != nullptr && sent (XTestFakeMotionEvent (display(), -1, screenX, screenY, CurrentTime) != 0);
}

bool setPointerButtonDown (bool down)
{
    return display() != nullptr && sent (XTestFakeButtonEvent (display(), 1, down ? True : False, CurrentTime) != 0);
}
} // namespace tovan_test
