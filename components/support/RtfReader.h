#pragma once

#include <QByteArray>
#include <QString>

class QTextDocument;

// The small RTF dialect of the help window: groups, the font and colour tables, \pard, \f,
// \fs, \cf, \b, \par and \emdash, with the escapes \\, \{, \}, \'hh and \uN. Anything else is
// passed over: unknown control words are ignored and groups marked \* or holding a destination
// the reader does not show (style sheet, document information, pictures, ...) are skipped
// whole. Any sequence of bytes is read to its end without error.
namespace Rtf {

// Replaces the contents of `document` with the text of `rtf`.
void read(const QByteArray &rtf, QTextDocument *document);

// `text` as RTF text: braces and backslashes escaped, everything outside printable ASCII as
// \uN with a '?' fallback, so that no setting can open or close a group or start a control word.
QByteArray escape(const QString &text);

} // namespace Rtf
