#include "TwoJumper.h"

#include "Canvas.h"
#include "ClassName.h"
#include "RadioPanel.h"
#include "StoreAndRepaint.h"

#include <algorithm>

TTwoJumper::TTwoJumper(QWidget *parent) : JumperControl(parent)
{
    resize(34, 18);
    UpdateAccessibleName();
}

bool TTwoJumper::Closed() const
{
    return closed;
}

void TTwoJumper::setClosed(bool value)
{
    if (storeAndRepaint(this, closed, value))
        UpdateAccessibleName();
}

QString TTwoJumper::StateText() const
{
    return closed ? QStringLiteral("closed") : QStringLiteral("open");
}

void TTwoJumper::Click()
{
    // The reversal comes before the radio group is settled: a click on the group's closed jumper
    // opens it here and SelectJumper closes it again, so the group keeps its choice.
    setClosed(!closed);
    if (IsClass(parentWidget(), "TRadioPanel")) {
        auto *panel = static_cast<TRadioPanel *>(parentWidget());
        if (panel->RadioEnabled())
            panel->SelectJumper(this);
    }
}

void TTwoJumper::drawUpFace(Canvas &canvas, QSize face) const
{
    const int w = face.width();
    const int h = face.height();

    // Closed, the shunt covers the whole face; open, the bare block shows inside it.
    startFace(canvas, face, closed ? JumperColor() : BaseColor());
    if (closed)
        canvas.rectangle(0, 0, w, h);
    else
        canvas.roundRect(1, 1, w - 1, h - 1, h / 2, h / 2);

    canvas.setPenStyle(Canvas::PenStyle::Clear);
    canvas.setBrush(PinColor());
    const int r = Canvas::round(w / 3.5);
    const int cx = r + 1;
    const int cy = h / 2;
    const int d = std::min(r / 3, Canvas::round(h / 4.0));
    canvas.ellipse(cx - d, cy - d, cx + d, cy + d);
    canvas.ellipse(w - cx - d, cy - d, w - cx + d, cy + d);
}
