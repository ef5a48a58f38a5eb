#pragma once

#include <QMargins>

class QWidget;

// Whether something on this display decides where windows go. On X11 that is a window manager,
// which adds frames and may refuse positions; on a bare X server windows stand exactly where
// the program puts them. Wayland compositors always place windows themselves.
namespace WindowManager {

bool placesWindows();

// The frame around a window on each side: none before the window manager has framed it, and
// none at all without a window manager.
QMargins frameOf(const QWidget *window);

} // namespace WindowManager
