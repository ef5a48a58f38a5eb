#pragma once

class QByteArray;
class QWidget;

// Whether something on this display decides where windows go. On X11 that is a window manager,
// which adds frames and may refuse positions; on a bare X server windows stand exactly where
// the program puts them. Wayland compositors always place windows themselves.
namespace WindowManager {

bool placesWindows();

// Whether the running X11 window manager announces no frames (_NET_FRAME_EXTENTS), so that the
// toolkit's measured frames hold shadows and borders besides (see setFramesUntold).
bool framesUntold();

// Whether a window mapped with the request not to be activated is marked as asking for the user's
// attention instead. Qt makes that request on X11 with a user time of 0 (_NET_WM_USER_TIME), and
// KWin and mutter mark such a window when they refuse it the focus, while a window that refuses the
// focus itself (its WM_HINTS input field false) keeps the keyboard where it is under every manager.
bool quietShowMarksAttention();

// Asked before the application connects: whether windows on the X display `display` stand where
// the program puts them (no manager, or one that announces its frames, as the X11 managers and
// mutter's for XWayland do) rather than piling up at the screen's corner (weston's for XWayland).
// Also true when the display cannot be reached.
bool x11PlacesWindows(const QByteArray &display);

// Asks the window manager to leave `window` off the taskbar and the pager, as one of the program's
// tool windows. Its state is read when the window is mapped, so this is called before every
// showing; on other platforms it does nothing.
void keepOffTaskbar(QWidget *window);

} // namespace WindowManager
