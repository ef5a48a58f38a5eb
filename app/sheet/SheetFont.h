#pragma once

#include <QFont>

// The sheet's one typeface, DejaVu Sans, at `pixels` page units: the same face, and so the same page,
// on every system. Unshaped text keeps every letter its own glyph: a PDF reader then finds "off" where
// a ligature would have given it one "ff" character.
QFont sheetFont(int pixels, bool bold = false);
