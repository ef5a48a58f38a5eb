#include "SetupSheet.h"

#include "ControlFaces.h"
#include "SheetLayout.h"

#include <QBuffer>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>

namespace {

const QColor ChangedColor(0xC0, 0x00, 0x00);
const QColor ShippedColor(0x00, 0x46, 0xA0);
const QColor RuleColor(0xB0, 0xB0, 0xB0);

QFont sheetFont(int pixels, bool bold = false)
{
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QColor markColor(const SheetOption &option)
{
    return option.changed ? ChangedColor : ShippedColor;
}

// The option's number in a filled disc, the same on the board and in the option's row.
void badge(QPainter &p, const QPointF &centre, double radius, int number, const QColor &color)
{
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(centre, radius, radius);
    p.setPen(Qt::white);
    p.setFont(sheetFont(int(radius * 1.3), true));
    p.drawText(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), Qt::AlignCenter,
               QString::number(number));
}

void header(QPainter &p, const SheetContent &content, const QRectF &area)
{
    p.setPen(Qt::black);
    p.setFont(sheetFont(28, true));
    p.drawText(area, Qt::AlignLeft | Qt::AlignTop, content.cardName + QStringLiteral(" setup sheet"));
    p.setFont(sheetFont(16));
    p.drawText(area, Qt::AlignRight | Qt::AlignTop, QStringLiteral("Date: ") + content.date.toString(Qt::ISODate));
    p.setFont(sheetFont(14));
    p.drawText(area, Qt::AlignLeft | Qt::AlignBottom,
               QStringLiteral("Set each jumper and the address switch as drawn; options marked in red differ from "
                              "the card as shipped."));
}

void board(QPainter &p, const SheetContent &content, const SheetLayout &layout)
{
    p.save();
    p.setTransform(layout.boardTransform(), true);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!content.board.isNull())
        p.drawImage(QPointF(0, 0), content.board);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < content.options.size(); ++i) {
        const SheetOption &option = content.options.at(i);
        for (const QRect &site : option.sites) {
            p.setPen(QPen(markColor(option), 3));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QRectF(site).adjusted(-4, -4, 4, 4));
            badge(p, QPointF(site.left() - 6, site.top() - 6), 9, i + 1, markColor(option));
        }
    }
    p.restore();
}

void port(QPainter &p, const SheetPort &port, const QRectF &area)
{
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    p.drawRect(area);
    const double rowHeight = area.height() / 4;
    p.fillRect(QRectF(area.left(), area.top(), area.width(), rowHeight), QColor(0xE8, 0xE8, 0xE8));
    p.setFont(sheetFont(17, true));
    p.drawText(QRectF(area.left() + 10, area.top(), area.width() - 20, rowHeight), Qt::AlignLeft | Qt::AlignVCenter,
               port.name);
    const QList<QPair<QString, QString>> rows{{QStringLiteral("Protocol"), port.protocol},
                                              {QStringLiteral("IRQ level"), port.irqLevel},
                                              {QStringLiteral("Base address"), port.baseAddress}};
    for (int i = 0; i < rows.size(); ++i) {
        const QRectF row(area.left() + 10, area.top() + (i + 1) * rowHeight, area.width() - 20, rowHeight);
        p.setFont(sheetFont(15));
        p.drawText(row, Qt::AlignLeft | Qt::AlignVCenter, rows.at(i).first);
        p.setFont(sheetFont(15, true));
        p.drawText(row.adjusted(area.width() * 0.45, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, rows.at(i).second);
    }
}

void option(QPainter &p, const SheetOption &option, int number, const QRectF &row, const QTransform &block)
{
    p.setPen(QPen(RuleColor, 1));
    p.drawLine(row.topLeft(), row.topRight());

    badge(p, QPointF(row.left() + 15, row.top() + 22), 14, number, markColor(option));

    p.setPen(Qt::black);
    p.setFont(sheetFont(19, true));
    const QRectF nameBox(row.left() + 40, row.top() + 10, 260, 26);
    p.drawText(nameBox, Qt::AlignLeft | Qt::AlignVCenter, option.name);

    const QRectF markBox(row.left() + 310, row.top() + 10, 110, 26);
    if (option.changed) {
        p.setPen(QPen(ChangedColor, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(markBox, 5, 5);
        p.setFont(sheetFont(16, true));
        p.drawText(markBox, Qt::AlignCenter, QLatin1String(SetupSheet::ChangedMark));
    } else {
        p.setPen(QColor(0x60, 0x60, 0x60));
        p.setFont(sheetFont(15));
        p.drawText(markBox, Qt::AlignCenter, QLatin1String(SetupSheet::ShippedMark));
    }

    p.setPen(Qt::black);
    for (int i = 0; i < option.choices.size(); ++i) {
        const SheetChoice &choice = option.choices.at(i);
        const QRectF line(row.left() + 40, row.top() + 40 + 22 * i, 440, 22);
        p.setFont(sheetFont(15));
        p.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, choice.ports + QStringLiteral(":"));
        p.setFont(sheetFont(15, true));
        p.drawText(line.adjusted(130, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, choice.value);
    }

    p.save();
    p.setTransform(block, true);
    for (const QWidget *control : option.hardware)
        ControlFaces::paint(p, control);
    p.restore();
}

} // namespace

QPageSize SetupSheet::pageSizeFor(const QLocale &locale)
{
    if (locale.measurementSystem() == QLocale::ImperialUSSystem)
        return QPageSize(QPageSize::Letter);
    // Countries that keep Letter paper although they measure in metric units.
    switch (locale.territory()) {
    case QLocale::Canada:
    case QLocale::Mexico:
    case QLocale::Philippines:
    case QLocale::Chile:
    case QLocale::Colombia:
    case QLocale::Venezuela:
        return QPageSize(QPageSize::Letter);
    default:
        return QPageSize(QPageSize::A4);
    }
}

void SetupSheet::render(const SheetContent &content, QPaintDevice *device)
{
    QPainter painter(device);
    render(content, painter, QRectF(0, 0, device->width(), device->height()));
}

void SetupSheet::render(const SheetContent &content, QPainter &painter, const QRectF &page)
{
    const SheetLayout layout(content, page.size());
    painter.save();
    painter.translate(page.topLeft());
    painter.scale(page.width() / SheetLayout::LogicalWidth, page.width() / SheetLayout::LogicalWidth);

    header(painter, content, layout.headerRect());
    board(painter, content, layout);
    for (int i = 0; i < content.ports.size(); ++i)
        port(painter, content.ports.at(i), layout.portRect(i));
    for (int i = 0; i < content.options.size(); ++i)
        option(painter, content.options.at(i), i + 1, layout.optionRect(i), layout.blockTransform(i));
    painter.restore();
}

QByteArray SetupSheet::pdf(const SheetContent &content, const QPageSize &pageSize)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(pageSize);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setResolution(600);
        writer.setTitle(content.cardName + QStringLiteral(" setup sheet"));
        writer.setCreator(QStringLiteral("Setup"));
        render(content, &writer);
    }
    return buffer.data();
}
