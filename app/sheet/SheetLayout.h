#pragma once

#include "SheetContent.h"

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

    // `pageShape` is only read for its width-to-height ratio.
    SheetLayout(const SheetContent &content, const QSizeF &pageShape);

    int logicalHeight() const { return height; }
    QRectF headerRect() const;
    QRectF boardRect() const;
    QRectF portRect(int port) const;
    QRectF optionRect(int option) const;
    // Maps the coordinates of an option's drawn controls (their panel's pixels) onto the page.
    QTransform blockTransform(int option) const;
    // Maps the board picture's pixels onto the page.
    QTransform boardTransform() const;

private:
    const SheetContent &content;
    int height;
};
