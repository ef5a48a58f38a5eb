#pragma once

class QByteArray;
class QWidget;

// The questions the program asks of the window system. Each platform answers them in a file of
// its own, which the build chooses (WindowSystemX11.cpp, WindowSystemPlain.cpp, ...).
namespace WindowSystem {

// Whether something on this display decides where windows go: a window manager on X11 (which
// adds frames and may refuse positions), a compositor on Wayland. On a bare X server, and on the
// headless platforms, windows go exactly where the program puts them.
bool managerPlacesWindows();

// Whether the window manager reports the frames it puts round windows. Where it does not, the
// frames Qt measures may include drop shadows and resize borders, and are better ignored.
bool managerReportsFrames();

// Whether a window mapped with the request not to be activated is marked as asking for the user's
// attention instead. Qt makes that request on X11 with a user time of 0 (_NET_WM_USER_TIME), and
// KWin and mutter mark such a window when they refuse it the focus, while a window that refuses
// the focus itself (its WM_HINTS input field false) keeps the keyboard where it is.
bool quietShowMarksAttention();

// Asked before the QApplication exists: whether windows on the X display `display` go where the
// program puts them (no manager, or one that reports its frames) rather than piling up in a
// corner of the screen, as a Wayland compositor's minimal manager for X clients does. Also true
// when the display cannot be reached, and on every platform without X11.
bool x11DisplayPlacesWindows(const QByteArray &display);

// Asks the window manager to leave `window` off the taskbar and the pager. Managers read this
// when the window is mapped, so it is called before each showing of a tool window.
void keepOffTaskbar(QWidget *window);

} // namespace WindowSystem
