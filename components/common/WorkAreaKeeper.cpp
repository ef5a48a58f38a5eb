#include "WorkAreaKeeper.h"

#include "ErrorReport.h"
#include "WindowFrame.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

// Long enough for a window manager to have placed its windows on the changed screens again.
constexpr int SettleMs = 500;

} // namespace

WorkAreaKeeper::WorkAreaKeeper(QObject *parent) : QObject(parent)
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(SettleMs);
    connect(&m_settle, &QTimer::timeout, this, [this] { ErrorReport::guard([this] { KeepInside(); }); });
    for (QScreen *screen : QGuiApplication::screens())
        Watch(screen);
    connect(qApp, &QGuiApplication::screenAdded, this, [this](QScreen *screen) {
        Watch(screen);
        m_settle.start();
    });
    connect(qApp, &QGuiApplication::screenRemoved, &m_settle, qOverload<>(&QTimer::start));
    connect(qApp, &QGuiApplication::primaryScreenChanged, &m_settle, qOverload<>(&QTimer::start));
}

void WorkAreaKeeper::Watch(QScreen *screen)
{
    connect(screen, &QScreen::geometryChanged, &m_settle, qOverload<>(&QTimer::start));
    connect(screen, &QScreen::availableGeometryChanged, &m_settle, qOverload<>(&QTimer::start));
}

void WorkAreaKeeper::KeepInside()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        // Menus and dropped-down lists close by themselves; a maximised or full-screen window is
        // the window manager's to fit to the changed screen.
        if (!window->isVisible() || window->windowType() == Qt::Popup || window->windowType() == Qt::ToolTip ||
            (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
            continue;
        const QScreen *screen = window->screen();
        if (!screen)
            continue;
        const QRect area = screen->availableGeometry();
        const QMargins frame = frameOf(window);
        const QRect outer = window->geometry().marginsAdded(frame);
        if (area.contains(outer))
            continue;
        const QSize size = outer.size().boundedTo(area.size());
        if (size != outer.size())
            window->resize(size.shrunkBy(frame));
        // The size the window took: its smallest size may be larger than the area.
        window->move(PlaceInside(outer.topLeft(), window->size().grownBy(frame), area));
    }
}

QPoint WorkAreaKeeper::PlaceInside(const QPoint &place, const QSize &outer, const QRect &area)
{
    const auto clamp = [](int position, int extent, int first, int last) {
        return std::max(first, std::min(position, last + 1 - extent));
    };
    return QPoint(clamp(place.x(), outer.width(), area.left(), area.right()),
                  clamp(place.y(), outer.height(), area.top(), area.bottom()));
}
