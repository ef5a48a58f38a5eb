#pragma once

#include "SheetContent.h"

#include <QFont>
#include <QList>
#include <QPair>
#include <QRectF>
#include <QSizeF>
#include <QTransform>

// Where everything goes on the sheet. The page is laid out in logical units, a fixed
// LogicalWidth across and as many down as the page's shape gives, so one layout serves
// A4 and Letter and any resolution.
class SheetLayout
{
public:
    static constexpr int LogicalWidth = 1000;
    static constexpr int Margin = 50;
    // The width of an option's texts, left of its drawing.
    static constexpr int TextWidth = 480;
    // The height of each line of a summary table, its title line included.
    static constexpr int PortRowHeight = 32;
    // An option's choices begin this far below its row's top, one line each; a small gap
    // follows them and each note.
    static constexpr int ChoicesTop = 40;
    static constexpr int ChoiceHeight = 22;
    static constexpr int TextGap = 2;

    // What an option says under its choices, each with its font: what its drawing shows in
    // words, then its warning.
    static QList<QPair<QString, QFont>> notes(const SheetOption &option);
    // How far below its row's top an option's words reach, wrapped as they are drawn.
    static double textHeight(const SheetOption &option);
    // The "Before you install" list: a title, then each note behind a bullet. The notes fill the
    // room beside the board under the summary tables; those that do not fit there follow across
    // the page under the board. Its font is the largest, from ListFont down to MinListFont, with
    // which the options below still get the room their words need.
    static constexpr int ListTitleHeight = 26;
    static constexpr int BulletIndent = 14;
    static constexpr int ListFont = 13;
    static constexpr int MinListFont = 9;
    static QFont listTitleFont();
    // One part of the list: where it stands, whether the title heads it, and its notes.
    struct ListPart
    {
        QRectF area;
        bool titled;
        qsizetype first;
        qsizetype count;
    };

    // `pageShape` is only read for its width-to-height ratio. The options share the page below
    // the board evenly, except that a row whose words need more gets what they need.
    SheetLayout(const SheetContent &content, const QSizeF &pageShape);

    int logicalHeight() const { return height; }
    QRectF headerRect() const;
    QRectF boardRect() const;
    QRectF portRect(int port) const;
    // The list's parts, none without notes, and its notes' font.
    const QList<ListPart> &listParts() const { return parts; }
    QFont listFont() const;
    double listNoteHeight(const QString &note, double width) const;
    QRectF optionRect(int option) const;
    // Maps the coordinates of an option's drawn controls (their panel's pixels) onto the page.
    QTransform blockTransform(int option) const;
    // Maps the board picture's pixels onto the page.
    QTransform boardTransform() const;

private:
    const SheetContent &content;
    int height;
    // Each option row's top and height.
    QList<QPair<double, double>> rows;
    int listFontSize = ListFont;
    QList<ListPart> parts;
    // Places the list in font size `fontSize`; gives where the options may begin.
    double placeList(int fontSize);
};
