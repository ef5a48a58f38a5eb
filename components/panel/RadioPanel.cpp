#include "RadioPanel.h"

#include "Canvas.h"
#include "ClassName.h"
#include "DesignMode.h"
#include "ErrorReport.h"
#include "StoreAndRepaint.h"
#include "SystemColors.h"
#include "TwoJumper.h"

#include <QApplication>
#include <QPainter>

#include <cmath>

TRadioPanel::TRadioPanel(QWidget *parent) : QWidget(parent), color(clBtnFace())
{
    setFocusPolicy(Qt::NoFocus);
    resize(194, 100);
    // A panel waits hidden on the main window until a popup takes it in.
    setVisible(false);
    connect(qApp, &QApplication::focusChanged, this, &TRadioPanel::focusChanged);
}

// Children that lose the focus while the panel is torn down must not reach a half-destroyed
// panel through the application's focus signal.
TRadioPanel::~TRadioPanel()
{
    disconnect(qApp, &QApplication::focusChanged, this, &TRadioPanel::focusChanged);
}

bool TRadioPanel::RadioEnabled() const
{
    return radioEnabled;
}

void TRadioPanel::setRadioEnabled(bool value)
{
    if (value == radioEnabled)
        return;
    radioEnabled = value;
}

QStringList TRadioPanel::Lines() const
{
    return lines;
}

void TRadioPanel::setLines(const QStringList &value)
{
    if (value == lines)
        return;
    lines = value;
}

int TRadioPanel::MemoHeight() const
{
    return memoHeight;
}

void TRadioPanel::setMemoHeight(int value)
{
    if (value == memoHeight)
        return;
    memoHeight = value;
}

Anchor::Anchors TRadioPanel::FinalAnchors() const
{
    return finalAnchors;
}

void TRadioPanel::setFinalAnchors(Anchor::Anchors value)
{
    if (value == finalAnchors)
        return;
    finalAnchors = value;
    if (hosted)
        Anchor::setAnchors(this, value);
}

QColor TRadioPanel::Color() const
{
    return color;
}

void TRadioPanel::setColor(const QColor &value)
{
    storeAndRepaint(this, color, value);
}

TRadioPanel::TBevelCut TRadioPanel::BevelOuter() const
{
    return bevelOuter;
}

void TRadioPanel::setBevelOuter(TBevelCut value)
{
    storeAndRepaint(this, bevelOuter, value);
}

bool TRadioPanel::Hosted() const
{
    return hosted;
}

void TRadioPanel::setHosted()
{
    hosted = true;
}

void TRadioPanel::SelectJumper(TTwoJumper *Jumper)
{
    bool changed = false;
    for (QObject *child : children()) {
        if (!IsClass(child, "TTwoJumper"))
            continue;
        auto *jumper = static_cast<TTwoJumper *>(child);
        const bool closed = jumper == Jumper;
        if (jumper->Closed() != closed)
            changed = true;
        jumper->setClosed(closed);
    }
    if (changed)
        Q_EMIT OnRadioChange(Jumper);
}

void TRadioPanel::paintEvent(QPaintEvent *)
{
    ErrorReport::guard([&] {
        // In a designer the panel marks itself hidden once, so that a saved layout keeps it
        // hidden on the main window.
        if (DesignMode::isOn() && !designHidden) {
            designHidden = true;
            setVisible(false);
        }
        QPainter painter(this);
        painter.fillRect(rect(), color);
        if (bevelOuter == bvNone)
            return;
        const QColor light = palette().color(QPalette::Light);
        const QColor dark = palette().color(QPalette::Dark);
        const QColor topLeft = bevelOuter == bvRaised ? light : dark;
        const QColor bottomRight = bevelOuter == bvRaised ? dark : light;
        // The bevel is a whole number of device pixels, as the drawn controls' strokes are, so
        // that on a 1.5x screen all four edges are equally thick; it is drawn in device pixels.
        const qreal dpr = painter.deviceTransform().m22();
        painter.scale(1 / dpr, 1 / dpr);
        const int line = Canvas::lineWidth(dpr);
        const int w = int(std::lround(width() * dpr));
        const int h = int(std::lround(height() * dpr));
        painter.fillRect(0, 0, w, line, topLeft);
        painter.fillRect(0, 0, line, h, topLeft);
        painter.fillRect(0, h - line, w, line, bottomRight);
        painter.fillRect(w - line, 0, line, h, bottomRight);
    });
}

bool TRadioPanel::contains(const QWidget *widget) const
{
    return widget && (widget == this || isAncestorOf(widget));
}

void TRadioPanel::focusChanged(QWidget *old, QWidget *now)
{
    // At shutdown the focus goes to nobody, possibly while the old holder is being destroyed.
    if (!now)
        return;
    ErrorReport::guard([&] {
        if (contains(now) && !contains(old))
            Q_EMIT OnEnter(this);
    });
}
