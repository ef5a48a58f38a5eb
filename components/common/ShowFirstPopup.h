#pragma once

#include <QEvent>

// Sent (synchronously) to a TBoardImage to open and pin the popup of its First highlight:
// the start of the guided walk. The number is the one the help window sends; it lies within
// Qt's user event range.
constexpr QEvent::Type WM_SHOWFIRSTPOPUP = QEvent::Type(1186);
