#pragma once

class QWidget;

// A window shown because the pointer passed over something (a popup opened by hovering) leaves
// the keyboard where the user is typing: it refuses the focus. Where the window system also has
// a request to map a window without activating it that does not make the window ask for the
// user's attention instead, the window makes that request as well.
namespace PassingWindow {

// Prepares `window` for its next showing, in passing or at the user's request (which takes the
// keyboard). Called before the native window is mapped: from the widget's own show event.
void prepareShow(QWidget *window, bool inPassing);

// Set by the shell where a window mapped without activation is marked as asking for attention
// (on X11 such a window carries a user time of 0, which KWin and mutter read that way).
void setQuietShowMarksAttention(bool marks);

} // namespace PassingWindow
