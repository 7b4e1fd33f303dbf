#pragma once

namespace tovan_test
{
// A bare Xvfb runs no window manager, so atoms such as WM_PROTOCOLS do not
// exist yet and the framework's first window fails with BadAtom. Interning
// them on a connection that stays open for the whole run makes them exist.
void keepWindowManagerAtomsAlive();
} // namespace tovan_test
