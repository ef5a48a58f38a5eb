/*
 * Sizes the font in pixels, not points, so the painter's scale alone governs it.
 */
#include "SheetFont.h"

QFont sheetFont(int pixels, bool bold)
{
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setStyleStrategy(QFont::PreferNoShaping);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}
