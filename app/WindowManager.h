#pragma once

class QWidget;

// Whether something on this display decides where windows go. On X11 that is a window manager,
// which adds frames and may refuse positions; on a bare X server windows stand exactly where
// the program puts them. Wayland compositors always place windows themselves.
namespace WindowManager {

bool placesWindows();

// Asks the window manager to leave `window` off the taskbar and the pager, as one of the program's
// tool windows. Its state is read when the window is mapped, so this is called before every
// showing; on other platforms it does nothing.
void keepOffTaskbar(QWidget *window);

} // namespace WindowManager
