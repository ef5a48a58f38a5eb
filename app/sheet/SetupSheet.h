#pragma once

#include "SheetContent.h"

#include <QByteArray>
#include <QPageSize>

class QLocale;
class QPaintDevice;
class QPainter;
class QProcessEnvironment;

// The setup sheet: every choice of the card page on one page, to take to the bench and keep
// with the machine's records. Drawing it needs no window, only the page's choices and a
// paint device (a printer, a PDF writer, an image).
namespace SetupSheet {

// The texts that mark an option on the sheet: moved from the card as shipped, or not.
inline constexpr char ChangedMark[] = "CHANGED";
inline constexpr char ShippedMark[] = "as shipped";

// Letter where the locale's paper is Letter, A4 everywhere else.
QPageSize pageSizeFor(const QLocale &locale);
// The paper the environment asks for: that of the locale the C library takes for paper (LC_ALL,
// then LC_PAPER, then LANG); where none of them names a country ("C", "POSIX", unset), that of
// `fallback`, whose measurement system is then the one hint left.
QPageSize paperFor(const QProcessEnvironment &environment, const QLocale &fallback);
// The paper of this process's environment and system locale.
QPageSize systemPaper();

// Draws the sheet over the whole of `device`.
void render(const SheetContent &content, QPaintDevice *device);
// Draws the sheet into `page`, given in the painter's coordinates.
void render(const SheetContent &content, QPainter &painter, const QRectF &page);

// The sheet as a one-page PDF document of the given paper size.
QByteArray pdf(const SheetContent &content, const QPageSize &pageSize);

} // namespace SetupSheet
