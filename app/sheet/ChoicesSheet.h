#pragma once

#include "PageChoices.h"
#include "SheetContent.h"

#include <QImage>

// The setup sheet's content for the page's choices: every option with its settings and notes,
// and its jumpers or switch drawn as the choices require them, from controls built for the sheet
// alone.
namespace ChoicesSheet {

SheetContent content(const PageChoices &choices, const QImage &board);

} // namespace ChoicesSheet
