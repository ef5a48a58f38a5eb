#pragma once

#include "SheetContent.h"

class TMainForm;

// Reads the card page into the setup sheet's content without disturbing it: every option in
// its current choice, and an option whose panel was never opened in the state it shows when
// it first opens (the card as shipped). A grid of jumpers that such a panel has not built yet
// is built for the sheet alone, off the page.
namespace PageSheet {

SheetContent read(const TMainForm &form);

} // namespace PageSheet
