#include "SheetLayout.h"

#include "SheetFont.h"

#include <QFontMetricsF>
#include <QWidget>

#include <algorithm>
#include <numeric>

namespace {

constexpr double HeaderHeight = 75;
constexpr double BoardWidth = 520;
constexpr double BoardTop = SheetLayout::Margin + HeaderHeight;
constexpr double PortLeft = SheetLayout::Margin + BoardWidth + 40;
constexpr double PortGap = 15;
constexpr double OptionGap = 20;
constexpr double BlockLeft = SheetLayout::Margin + 40 + SheetLayout::TextWidth + 20;
// The drawn controls are never shown larger than this many page units per panel pixel:
// larger, a jumper would dwarf the text beside it.
constexpr double MaxBlockScale = 2.2;
// Room kept under an option's last line of words, above the next row's rule.
constexpr double TextBottomGap = 6;

// A sheet without the board picture keeps the picture's place.
QSizeF pictureSize(const SheetContent &content)
{
    // The substitute size also keeps boardRect and boardTransform from dividing by a width of
    // zero.
    return content.board.isNull() ? QSizeF(600, 437) : QSizeF(content.board.size());
}

// A union ignores the null rectangle it starts from. Without controls the result stays empty,
// which blockTransform tests before dividing by it.
QRectF hardwareBounds(const SheetOption &option)
{
    QRectF bounds;
    for (const QWidget *control : option.hardware)
        bounds |= QRectF(control->geometry());
    return bounds;
}

} // namespace

SheetLayout::SheetLayout(const SheetContent &content, const QSizeF &pageShape)
    : content(content),
      height(pageShape.isEmpty() ? LogicalWidth : int(LogicalWidth * pageShape.height() / pageShape.width()))
{
    const int count = int(content.options.size());
    QList<double> needed;
    for (const SheetOption &option : content.options)
        needed << textHeight(option) + TextBottomGap;
    const double optionsNeed = std::accumulate(needed.begin(), needed.end(), 0.0);
    double top = placeList(listFontSize);
    while (top + optionsNeed > height - Margin && listFontSize > MinListFont)
        top = placeList(--listFontSize);
    // Rows that need more than an even share of what is left get what they need; the rest share
    // the remainder evenly, which may push further rows over their share.
    QList<bool> fixed(count, false);
    double even = 0;
    for (bool settled = false; !settled;) {
        settled = true;
        double left = height - Margin - top;
        int shared = 0;
        for (int i = 0; i < count; ++i) {
            if (fixed[i])
                left -= needed[i];
            else
                ++shared;
        }
        even = shared > 0 ? left / shared : 0;
        for (int i = 0; i < count; ++i) {
            if (!fixed[i] && needed[i] > even) {
                fixed[i] = true;
                settled = false;
            }
        }
    }
    double rowTop = top;
    for (int i = 0; i < count; ++i) {
        const double rowHeight = fixed[i] ? needed[i] : even;
        rows.append({rowTop, rowHeight});
        rowTop += rowHeight;
    }
}

// Pairs each text with its font, so that measuring and drawing cannot disagree on either.
QList<QPair<QString, QFont>> SheetLayout::notes(const SheetOption &option)
{
    QList<QPair<QString, QFont>> notes;
    if (!option.positions.isEmpty())
        notes.append({option.positions, sheetFont(13)});
    if (!option.warning.isEmpty())
        notes.append({QStringLiteral("Warning: ") + option.warning, sheetFont(13, true)});
    return notes;
}

double SheetLayout::textHeight(const SheetOption &option)
{
    double bottom = ChoicesTop + option.choices.size() * ChoiceHeight + TextGap;
    for (const auto &[text, font] : notes(option)) {
        // The huge height leaves the width as the only limit, so the box grows with the wrapped
        // lines.
        const QRectF box = QFontMetricsF(font).boundingRect(QRectF(0, 0, TextWidth, 1e6),
                                                            Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
        bottom += box.height() + TextGap;
    }
    return bottom;
}

QFont SheetLayout::listTitleFont()
{
    return sheetFont(17, true);
}

QFont SheetLayout::listFont() const
{
    return sheetFont(listFontSize);
}

double SheetLayout::listNoteHeight(const QString &note, double width) const
{
    return QFontMetricsF(listFont())
               .boundingRect(QRectF(0, 0, width - BulletIndent, 1e6), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                             note)
               .height() +
           TextGap;
}

double SheetLayout::placeList(int fontSize)
{
    listFontSize = fontSize;
    parts.clear();
    const double boardBottom = boardRect().bottom();
    const QStringList &notes = content.beforeInstall;
    if (notes.isEmpty())
        return boardBottom + OptionGap;
    double top = BoardTop;
    for (const SheetPort &port : content.ports)
        top += (port.rows.size() + 1) * PortRowHeight + PortGap;
    const double columnWidth = LogicalWidth - Margin - PortLeft;
    double bottom = top + ListTitleHeight;
    qsizetype beside = 0;
    for (; beside < notes.size(); ++beside) {
        const double noteHeight = listNoteHeight(notes.at(beside), columnWidth);
        if (bottom + noteHeight > boardBottom)
            break;
        bottom += noteHeight;
    }
    if (beside > 0)
        parts.append({QRectF(PortLeft, top, columnWidth, bottom - top), true, 0, beside});
    if (beside == notes.size())
        return boardBottom + OptionGap;
    const double width = LogicalWidth - 2 * Margin;
    const double restTop = boardBottom + TextGap;
    double restBottom = restTop + (beside == 0 ? ListTitleHeight : 0);
    for (qsizetype i = beside; i < notes.size(); ++i)
        restBottom += listNoteHeight(notes.at(i), width);
    parts.append({QRectF(Margin, restTop, width, restBottom - restTop), beside == 0, beside, notes.size() - beside});
    return restBottom + OptionGap;
}

QRectF SheetLayout::headerRect() const
{
    return QRectF(Margin, Margin, LogicalWidth - 2 * Margin, HeaderHeight - 15);
}

QRectF SheetLayout::boardRect() const
{
    const QSizeF picture = pictureSize(content);
    // The height keeps the picture's proportions: 600 by 437 becomes 520 by about 379.
    return QRectF(Margin, BoardTop, BoardWidth, BoardWidth * picture.height() / picture.width());
}

QRectF SheetLayout::portRect(int port) const
{
    double top = BoardTop;
    // Tables are stacked, so the top of one depends on the row counts of those before it, each
    // with one more row for its title.
    for (int i = 0; i < port; ++i)
        top += (content.ports.at(i).rows.size() + 1) * PortRowHeight + PortGap;
    return QRectF(PortLeft, top, LogicalWidth - Margin - PortLeft,
                  (content.ports.at(port).rows.size() + 1) * PortRowHeight);
}

QRectF SheetLayout::optionRect(int option) const
{
    const auto &[top, rowHeight] = rows.at(option);
    return QRectF(Margin, top, LogicalWidth - 2 * Margin, rowHeight);
}

QTransform SheetLayout::blockTransform(int option) const
{
    const QRectF row = optionRect(option);
    const QRectF area(BlockLeft, row.top() + 8, row.right() - BlockLeft, row.height() - 16);
    const QRectF bounds = hardwareBounds(content.options.at(option));
    if (bounds.isEmpty())
        return QTransform::fromTranslate(area.left(), area.top());
    // The tightest limit wins: controls of 100 by 50 in an area of 150 by 200 allow 1.5 across and
    // 4 down, so the scale is 1.5.
    const double scale = std::min({MaxBlockScale, area.width() / bounds.width(), area.height() / bounds.height()});
    QTransform transform;
    // Points pass through these steps in reverse: the controls' corner moves to the origin, is
    // scaled, then goes to the area's left edge, centred in its height.
    transform.translate(area.left(), area.top() + (area.height() - bounds.height() * scale) / 2);
    transform.scale(scale, scale);
    transform.translate(-bounds.left(), -bounds.top());
    return transform;
}

QTransform SheetLayout::boardTransform() const
{
    const QRectF target = boardRect();
    const double scale = target.width() / pictureSize(content).width();
    QTransform transform;
    transform.translate(target.left(), target.top());
    transform.scale(scale, scale);
    return transform;
}
