#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QPixmap>

// The pictures that stored layouts name (a form binds `load` as its pixmap function).
//
// The board picture is stored as an uncompressed 24-bit bitmap with its rows bottom-up. Qt's
// bitmap reader converts such a file pixel by pixel through its general path, about 45
// instructions a pixel: for the 600 x 437 picture that was a tenth of the program's work before
// its first frame. This reads exactly that form directly and hands any other file to Qt's readers.
namespace LayoutPixmap {

QPixmap load(const char *path);

// The pixels of an uncompressed 24-bit bottom-up bitmap as Format_RGB32; a null image for any
// other content, including a header that promises more pixels than the file holds.
QImage decodeBitmap24(QByteArrayView file);

} // namespace LayoutPixmap
