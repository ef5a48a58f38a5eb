#pragma once

// Whether something on this display decides where windows go. On X11 that is a window manager,
// which adds frames and may refuse positions; on a bare X server windows stand exactly where
// the program puts them. Wayland compositors always place windows themselves.
namespace WindowManager {

bool placesWindows();

} // namespace WindowManager
