#include "SetupSheet.h"

#include "ControlFaces.h"
#include "SheetFont.h"
#include "SheetLayout.h"

#include <QBuffer>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QProcessEnvironment>

namespace {

const QColor ChangedColor(0xC0, 0x00, 0x00);
const QColor ShippedColor(0x00, 0x46, 0xA0);
const QColor RuleColor(0xB0, 0xB0, 0xB0);

QColor markColor(const SheetOption &option)
{
    return option.changed ? ChangedColor : ShippedColor;
}

// The option's number, the same on the board and in the option's row. A changed option has it
// white in a filled disc, one as shipped dark in a white disc with a ring: told apart by their
// lightness, which a black-and-white print keeps, and not by hue alone. The white edge keeps
// either apart from a dark board.
void badge(QPainter &p, const QPointF &centre, double radius, int number, const SheetOption &option)
{
    // With radius 14 the ring is 2.8 wide. The white edge then covers 14 to 16.8 from the centre
    // and the coloured ring 11.2 to 14, so the two meet without overlapping.
    const double ring = radius / 5;
    p.setPen(QPen(Qt::white, ring));
    p.setBrush(option.changed ? markColor(option) : QColor(Qt::white));
    p.drawEllipse(centre, radius + ring / 2, radius + ring / 2);
    if (!option.changed) {
        p.setPen(QPen(markColor(option), ring));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(centre, radius - ring / 2, radius - ring / 2);
    }
    p.setPen(option.changed ? QColor(Qt::white) : markColor(option));
    // Cut to whole pixels: radius 14 gives 18, radius 9 gives 11.
    p.setFont(sheetFont(int(radius * 1.3), true));
    p.drawText(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), Qt::AlignCenter,
               QString::number(number));
}

// The ring round an option's site on the board: solid and heavy where the option changed,
// dashed and light where it is as shipped, on a white halo that the dark board cannot hide.
void siteRing(QPainter &p, const QRectF &site, const SheetOption &option)
{
    const QRectF ring = site.adjusted(-4, -4, 4, 4);
    const double width = option.changed ? 5 : 2.5;
    p.setBrush(Qt::NoBrush);
    // The halo goes first and is 3 wider than the line, so 1.5 of white shows on either side of
    // it. It is solid, so white also fills the gaps of a dashed ring.
    p.setPen(QPen(Qt::white, width + 3));
    p.drawEllipse(ring);
    p.setPen(QPen(markColor(option), width, option.changed ? Qt::SolidLine : Qt::DashLine));
    p.drawEllipse(ring);
}

// The three texts share one rectangle and are kept apart by their alignment alone: title top left,
// date top right, instruction at the bottom.
void header(QPainter &p, const SheetContent &content, const QRectF &area)
{
    p.setPen(Qt::black);
    p.setFont(sheetFont(28, true));
    p.drawText(area, Qt::AlignLeft | Qt::AlignTop, content.cardName + QStringLiteral(" setup sheet"));
    p.setFont(sheetFont(16));
    p.drawText(area, Qt::AlignRight | Qt::AlignTop, QStringLiteral("Date: ") + content.date.toString(Qt::ISODate));
    p.setFont(sheetFont(14));
    p.drawText(area, Qt::AlignLeft | Qt::AlignBottom,
               QStringLiteral("Set the jumpers and the switch as drawn. Options marked CHANGED (number in a filled "
                              "disc) differ from the card as shipped."));
}

void board(QPainter &p, const SheetContent &content, const SheetLayout &layout)
{
    p.save();
    // Combined with the page's transform, not put in its place. From here to the restore, units
    // are picture pixels, so the sites need no conversion, and ring widths and badge sizes scale
    // with the picture.
    p.setTransform(layout.boardTransform(), true);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Without a picture the rings and badges are still drawn, at the places they would have on it.
    if (!content.board.isNull())
        p.drawImage(QPointF(0, 0), content.board);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < content.options.size(); ++i) {
        const SheetOption &option = content.options.at(i);
        for (const QRect &site : option.sites) {
            siteRing(p, site, option);
            // Centred just outside the site's top left corner, so that the number covers little of
            // the jumper it names.
            badge(p, QPointF(site.left() - 6, site.top() - 6), 9, i + 1, option);
        }
    }
    p.restore();
}

void port(QPainter &p, const SheetPort &port, const QRectF &area)
{
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    p.drawRect(area);
    const double rowHeight = SheetLayout::PortRowHeight;
    p.fillRect(QRectF(area.left(), area.top(), area.width(), rowHeight), QColor(0xE8, 0xE8, 0xE8));
    p.setFont(sheetFont(17, true));
    p.drawText(QRectF(area.left() + 10, area.top(), area.width() - 20, rowHeight), Qt::AlignLeft | Qt::AlignVCenter,
               port.name);
    for (int i = 0; i < port.rows.size(); ++i) {
        // Row 0 is the title band, hence i + 1. SheetLayout::portRect counts the same extra row
        // when it sizes the table.
        const QRectF row(area.left() + 10, area.top() + (i + 1) * rowHeight, area.width() - 20, rowHeight);
        p.setFont(sheetFont(15));
        p.drawText(row, Qt::AlignLeft | Qt::AlignVCenter, port.rows.at(i).first);
        p.setFont(sheetFont(15, true));
        p.drawText(row.adjusted(area.width() * 0.45, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                   port.rows.at(i).second);
    }
}

// The title over the list's first part, and each note behind a bullet.
void beforeInstall(QPainter &p, const QStringList &notes, const SheetLayout &layout)
{
    p.setPen(Qt::black);
    for (const SheetLayout::ListPart &part : layout.listParts()) {
        double top = part.area.top();
        if (part.titled) {
            p.setFont(SheetLayout::listTitleFont());
            p.drawText(QRectF(part.area.left(), top, part.area.width(), SheetLayout::ListTitleHeight),
                       Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Before you install"));
            top += SheetLayout::ListTitleHeight;
        }
        p.setFont(layout.listFont());
        for (qsizetype i = part.first; i < part.first + part.count; ++i) {
            const double height = layout.listNoteHeight(notes.at(i), part.area.width());
            p.drawText(QRectF(part.area.left(), top, SheetLayout::BulletIndent, height), Qt::AlignLeft | Qt::AlignTop,
                       QStringLiteral("\u2022"));
            p.drawText(QRectF(part.area.left() + SheetLayout::BulletIndent, top,
                              part.area.width() - SheetLayout::BulletIndent, height),
                       Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextDontClip, notes.at(i));
            top += height;
        }
    }
}

// Draws the words down the left side and the hardware on the right. The name and mark sit at fixed
// offsets; below them `top` moves down past the choices and notes. Its steps must match those
// SheetLayout::textHeight adds up, because the row's height was reserved from that sum.
void option(QPainter &p, const SheetOption &option, int number, const QRectF &row, const QTransform &block)
{
    p.setPen(QPen(RuleColor, 1));
    p.drawLine(row.topLeft(), row.topRight());

    badge(p, QPointF(row.left() + 15, row.top() + 22), 14, number, option);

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
    double top = row.top() + SheetLayout::ChoicesTop;
    for (const SheetChoice &choice : option.choices) {
        const QRectF line(row.left() + 40, top, SheetLayout::TextWidth, SheetLayout::ChoiceHeight);
        p.setFont(sheetFont(15));
        p.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, choice.ports + QStringLiteral(":"));
        p.setFont(sheetFont(15, true));
        p.drawText(line.adjusted(130, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, choice.value);
        top += SheetLayout::ChoiceHeight;
    }
    top += SheetLayout::TextGap;
    // The row is laid out tall enough for its notes; were the printer's fonts to wrap a line more,
    // the words still show rather than being cut off.
    for (const auto &[text, font] : SheetLayout::notes(option)) {
        p.setFont(font);
        QRectF box(row.left() + 40, top, SheetLayout::TextWidth, row.bottom() - top);
        // drawText writes the rectangle the text really took back into `box`, so the next note
        // starts below the last line drawn, even if it wrapped further than measured.
        p.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextDontClip, text, &box);
        top = box.bottom() + SheetLayout::TextGap;
    }

    p.save();
    // Maps the panel's pixels into the right part of the row, on top of the page's transform. The
    // controls keep their positions relative to each other because they share this one mapping.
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

// Example: with LC_ALL unset and LC_PAPER "en_CA.UTF-8", the name becomes "en_CA" and the paper is
// Letter, whatever LANG says.
QPageSize SetupSheet::paperFor(const QProcessEnvironment &environment, const QLocale &fallback)
{
    QString name;
    for (const char *variable : {"LC_ALL", "LC_PAPER", "LANG"}) {
        name = environment.value(QLatin1String(variable));
        // The first variable that is not empty decides, even if it names no country: LC_ALL set to
        // "C" leads to the fallback without a look at LC_PAPER.
        if (!name.isEmpty())
            break;
    }
    // "de_DE.UTF-8@euro" names the locale de_DE.
    name = name.section(u'.', 0, 0).section(u'@', 0, 0);
    const QLocale locale(name);
    if (name.isEmpty() || locale.territory() == QLocale::AnyTerritory)
        return pageSizeFor(fallback);
    return pageSizeFor(locale);
}

QPageSize SetupSheet::systemPaper()
{
    return paperFor(QProcessEnvironment::systemEnvironment(), QLocale::system());
}

// The page is the device's full size in its own pixels, so the resolution must be set before this
// call.
void SetupSheet::render(const SheetContent &content, QPaintDevice *device)
{
    QPainter painter(device);
    render(content, painter, QRectF(0, 0, device->width(), device->height()));
}

void SetupSheet::render(const SheetContent &content, QPainter &painter, const QRectF &page)
{
    painter.save();
    // The sheet is laid out upright only: on a page wider than tall it is turned a quarter
    // clockwise, so that the paper held upright reads as the upright sheet.
    QSizeF upright = page.size();
    if (page.width() > page.height()) {
        painter.translate(page.topRight());
        painter.rotate(90);
        upright.transpose();
    } else {
        painter.translate(page.topLeft());
    }
    const SheetLayout layout(content, upright);
    painter.scale(upright.width() / SheetLayout::LogicalWidth, upright.width() / SheetLayout::LogicalWidth);

    header(painter, content, layout.headerRect());
    board(painter, content, layout);
    for (int i = 0; i < content.ports.size(); ++i)
        port(painter, content.ports.at(i), layout.portRect(i));
    beforeInstall(painter, content.beforeInstall, layout);
    for (int i = 0; i < content.options.size(); ++i)
        option(painter, content.options.at(i), i + 1, layout.optionRect(i), layout.blockTransform(i));
    painter.restore();
}

QByteArray SetupSheet::pdf(const SheetContent &content, const QPageSize &pageSize)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner block destroys the writer before the buffer is read, so the bytes returned are
        // those of a finished document.
        QPdfWriter writer(&buffer);
        writer.setPageSize(pageSize);
        // Without margins the writer's width and height span the whole paper; the layout keeps its
        // own margin inside that.
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        // At 600 dots per inch a Letter page measures 5100 by 6600 pixels. Since the sheet is
        // scaled to the page width, another resolution would change precision, not the
        // arrangement.
        writer.setResolution(600);
        writer.setTitle(content.cardName + QStringLiteral(" setup sheet"));
        writer.setCreator(QStringLiteral("Setup"));
        render(content, &writer);
    }
    return buffer.data();
}
