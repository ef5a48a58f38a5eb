#pragma once

#include <QFont>

// The sheet's one typeface, DejaVu Sans, at `pixels` page units: the same face, and so the same page,
// on every system. Unshaped text keeps every letter its own glyph: a PDF reader then finds "off" where
// a ligature would have given it one "ff" character. Unhinted glyphs keep their outlines wherever the
// page is drawn: fitted to the pixel grid, the letters of a turned page came out otherwise than upright,
// and by as much as each system's rasteriser fits them.
QFont sheetFont(int pixels, bool bold = false);
