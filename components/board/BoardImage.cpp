#include "BoardImage.h"

#include "BoardHighlight.h"
#include "DesignMode.h"
#include "ErrorReport.h"
#include "ShowFirstPopup.h"
#include "SystemColors.h"
#include "WindowFrame.h"

#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Long enough for a busy window manager to have announced the frame after a change of state.
constexpr int FrameSettleMs = 500;

} // namespace

TBoardImage::TBoardImage(QWidget *parent) : QWidget(parent)
{
    m_frameSettle.setSingleShot(true);
    m_frameSettle.setInterval(FrameSettleMs);
    connect(&m_frameSettle, &QTimer::timeout, this, [this] { ErrorReport::guard([this] { CenterOnParent(); }); });
    resize(105, 105);
}

void TBoardImage::setScale(bool scale)
{
    if (m_scale == scale)
        return;
    m_scale = scale;
    HandlePictureChange();
}

void TBoardImage::setCenter(bool center)
{
    if (m_center == center)
        return;
    m_center = center;
    HandlePictureChange();
}

void TBoardImage::setStretch(bool stretch)
{
    if (m_stretch == stretch)
        return;
    m_stretch = stretch;
    HandlePictureChange();
}

void TBoardImage::setTransparent(bool transparent)
{
    if (m_transparent == transparent)
        return;
    m_transparent = transparent;
    HandlePictureChange();
}

void TBoardImage::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    const QImage image = picture.toImage();
    const QRgb ground = image.isNull() ? 0 : image.pixel(0, image.height() - 1);
    const auto emptyRow = [&](int y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != ground)
                return false;
        }
        return true;
    };
    m_emptyBottom = 0;
    while (m_emptyBottom < image.height() && emptyRow(image.height() - 1 - m_emptyBottom))
        ++m_emptyBottom;
    HandlePictureChange();
}

void TBoardImage::setClearTop(int top)
{
    if (m_clearTop == top)
        return;
    m_clearTop = top;
    CenterOnParent();
}

void TBoardImage::HandlePictureChange()
{
    const int pw = m_picture.width();
    const int ph = m_picture.height();
    if (pw > 0 && ph > 0) {
        m_aspectRatio = static_cast<double>(static_cast<long double>(ph) / pw);
        if (m_autoSize)
            resize(pw, ph);
    }
    const bool covers = !m_picture.isNull() && !m_transparent &&
                        (m_stretch || (pw >= width() && ph >= height()));
    setAttribute(Qt::WA_OpaquePaintEvent, covers);
    if (!m_drawing)
        update();
}

QRect TBoardImage::PictureRect() const
{
    const int pw = m_picture.width();
    const int ph = m_picture.height();
    if (m_stretch)
        return rect();
    if (m_center)
        return QRect((width() - pw) / 2, (height() - ph) / 2, pw, ph);
    return QRect(0, 0, pw, ph);
}

void TBoardImage::DrawBoard(QPainter &painter) const
{
    if (!IsOpaque())
        painter.fillRect(rect(), clBtnFace());
    if (!m_picture.isNull())
        painter.drawPixmap(PictureRect(), m_picture);
}

QImage TBoardImage::RenderArea(const QRect &area) const
{
    QImage beneath(area.size(), QImage::Format_RGB32);
    beneath.fill(clBtnFace());
    QPainter painter(&beneath);
    painter.translate(-area.topLeft());
    DrawBoard(painter);
    return beneath;
}

QSize TBoardImage::ParentOuterSize() const
{
    // The main window's client area is its central widget, but the board centres on the
    // window's outer size, frame and menu bar included, as its layouts were made for.
    // The frame is the one the window manager announces now: the widget's own frame geometry may
    // still hold the frame of the window's previous state (a maximised window has a thinner one).
    const QWidget *container = parentWidget();
    if (container->isWindow())
        return container->size().grownBy(frameOf(container));
    if (const auto *mainWindow = qobject_cast<const QMainWindow *>(container->parentWidget());
        mainWindow && mainWindow->centralWidget() == container)
        return mainWindow->size().grownBy(frameOf(mainWindow));
    return container->size();
}

void TBoardImage::SavePosition()
{
    if (m_positionSaved)
        return;
    m_designLeft = x();
    m_designTop = y();
    m_positionSaved = true;
}

void TBoardImage::CenterOnParent()
{
    SavePosition();
    if (!m_centerOnForm || DesignMode::isOn() || !parentWidget())
        return;
    const QSize outer = ParentOuterSize();
    int top = (outer.height() - height()) / 2;
    // Lower, to clear the strip above, only while the picture's drawn part stays inside the parent:
    // where the parent is too low for both, as low as that allows, never higher than centred.
    if (top < m_clearTop) {
        const bool drawnAtItsSize = PictureRect() == rect() && m_picture.size() == size();
        const int drawnHeight = height() - (drawnAtItsSize ? m_emptyBottom : 0);
        top = std::max(top, std::min(m_clearTop, parentWidget()->height() - drawnHeight));
    }
    move((outer.width() - width()) / 2, top);
}

void TBoardImage::showEvent(QShowEvent *)
{
    // The board keeps itself centred on its window: it follows every change of the window's
    // size before that change is painted, so it is always drawn where it belongs.
    if (!m_watchingParent && parentWidget()) {
        window()->installEventFilter(this);
        if (parentWidget() != window())
            parentWidget()->installEventFilter(this);
        m_watchingParent = true;
    }
    CenterOnParent();
}

bool TBoardImage::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::WindowStateChange:
        CenterOnParent();
        // The window manager announces the frame of the window's new state after the change,
        // and nothing tells the window when it does: the board looks again once it has.
        m_frameSettle.start();
        break;
    default:
        break;
    }
    return false;
}

void TBoardImage::paintEvent(QPaintEvent *)
{
    SavePosition();
    QPainter painter(this);
    if (DesignMode::isOn()) {
        if (m_scale)
            resize(width(), static_cast<int>(std::nearbyint(width() * m_aspectRatio)));
        painter.setPen(Qt::DashLine);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    const bool wasDrawing = m_drawing;
    m_drawing = true;
    DrawBoard(painter);
    m_drawing = wasDrawing;
}

bool TBoardImage::event(QEvent *event)
{
    if (event->type() == WM_SHOWFIRSTPOPUP) {
        ErrorReport::guard([this] { ShowFirstPopup(); });
        return true;
    }
    return QWidget::event(event);
}

void TBoardImage::TakeKeyboard()
{
    window()->activateWindow();
    setFocus(Qt::OtherFocusReason);
}

void TBoardImage::StackHighlights(const TBoardHighlight *onTop)
{
    // Taken before the first ring is raised: nothing else changes the rings' stacking.
    if (m_layoutOrder.isEmpty()) {
        for (TBoardHighlight *ring : findChildren<TBoardHighlight *>(Qt::FindDirectChildrenOnly))
            m_layoutOrder << ring;
    }
    const QList<TBoardHighlight *> group = onTop ? onTop->LinkedHighlights() : QList<TBoardHighlight *>();
    for (const QPointer<TBoardHighlight> &ring : std::as_const(m_layoutOrder)) {
        if (ring && !group.contains(ring))
            ring->raise();
    }
    for (TBoardHighlight *member : group)
        member->raise();
}

void TBoardImage::keyPressEvent(QKeyEvent *event)
{
    const bool opens = event->modifiers() == Qt::NoModifier && (event->key() == Qt::Key_Return ||
                       event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space);
    if (!opens) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    ErrorReport::guard([this] { ShowFirstPopup(); });
}

void TBoardImage::ShowFirstPopup()
{
    if (!m_first)
        return;
    m_first->Click();
    m_first->MouseLeave(false);
}
