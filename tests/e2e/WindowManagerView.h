#pragma once

#include <QMargins>
#include <QRect>
#include <QString>
#include <QStringList>

// The X server's view of windows that a window manager may have framed. xdotool's geometry
// counts the frame's offset twice for a reparented window, so places come from xwininfo and
// frames from the _NET_FRAME_EXTENTS the manager publishes. Without a window manager there are
// no frames and every frame here is empty.
namespace WindowManagerView {

bool managerRuns();

// The window's own area on the screen, without the frame; empty when the window is gone.
QRect clientGeometry(const QString &window);
QMargins frameExtents(const QString &window);
// The area the window covers on the screen, frame included.
QRect outerGeometry(const QString &window);
// The frame the window asks of the window manager (_MOTIF_WM_HINTS). openbox lists minimise
// and maximise among the allowed actions of any window, but draws only the buttons asked for.
struct Decoration
{
    bool title = false;
    bool close = false;
    bool minimise = false;
    bool maximise = false;
};
Decoration decorationAsked(const QString &window);

// The area the desktop's panels leave free (_NET_WORKAREA of the first desktop); the whole
// screen where no manager or panel announces one.
QRect workArea();
// The windows the manager manages, bottom first (_NET_CLIENT_LIST_STACKING), in xdotool's
// decimal ids.
QStringList stackingOrder();
// The entries of the window's _NET_WM_STATE, such as "_NET_WM_STATE_SKIP_TASKBAR".
QStringList states(const QString &window);

// The request the window manager's close button sends: WM_DELETE_WINDOW. With a manager it is
// asked to close the window; without one the message goes to the window directly, as a manager
// would send it.
void requestClose(const QString &window);
// Takes the window out of its maximised state through the window manager.
void restore(const QString &window);
// Maximises the window through the window manager.
void maximise(const QString &window);
// Asks the window manager to move the window's frame to `topLeft`, as a user dragging it does.
void moveTo(const QString &window, const QPoint &topLeft);

} // namespace WindowManagerView
