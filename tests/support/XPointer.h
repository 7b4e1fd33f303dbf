#pragma once

namespace tovan_test
{
// The real pointer, moved and pressed through the X server (XTest), so that
// whichever window lies under it, in this process's framework or in a loaded
// plug-in's own copy, receives the events as from a mouse.
// False when there is no display to talk to.
bool movePointerTo (int screenX, int screenY);
bool setPointerButtonDown (bool down);
} // namespace tovan_test
