#pragma once

#include "SheetContent.h"

#include <QPageSize>
#include <QString>

// Saves the setup sheet as a PDF file. The file is written under a temporary name beside the
// target and renamed only once complete, so a failure never leaves half a file behind nor
// touches a file already there.
namespace SheetFile {

// Returns an empty text when the file was written, else why it was not, in words for the user.
QString savePdf(const SheetContent &content, const QPageSize &pageSize, const QString &fileName);

} // namespace SheetFile
