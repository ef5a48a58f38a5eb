#pragma once

#include <QObject>
#include <QRect>
#include <QTimer>

class QScreen;

// Brings the program's shown windows back inside the work area of their screens after the
// screens change: a monitor added or taken away, a screen made smaller, a panel taking room.
// A window larger than its area is cut to it; one with its frame partly off is moved in. The
// windows are looked at once the changes have settled; a maximised window is left to the window
// manager, which fits it to the changed screen itself.
class WorkAreaKeeper : public QObject
{
    Q_OBJECT

public:
    explicit WorkAreaKeeper(QObject *parent);

    // Where a frame of `outer` size placed at `place` stands inside `area`, moved as little as
    // possible; a frame larger than the area keeps its top-left corner, with the caption, on it.
    static QPoint PlaceInside(const QPoint &place, const QSize &outer, const QRect &area);

private:
    void Watch(QScreen *screen);
    void KeepInside();

    QTimer m_settle;
};
