#pragma once

#include <QByteArray>
#include <QList>

// Reading the values of X11 window properties, as the server returns them: a type, a format (the
// bits of each item: 8, 16 or 32) and the items' bytes in this client's byte order.
namespace X11Property {

struct Value
{
    quint32 type = 0;
    int format = 0;
    QByteArray bytes;
};

// The predefined atom naming the type WINDOW.
inline constexpr quint32 WindowType = 33;

// The window a property of type WINDOW names, or 0 (none) where it holds none or another type.
quint32 window(const Value &value);

// The atoms a 32-bit property holds: empty for any other format. Trailing bytes short of a whole
// item are left out.
QList<quint32> atoms(const Value &value);

} // namespace X11Property
