#include "X11Property.h"

#include <cstring>

namespace X11Property {

quint32 window(const Value &value)
{
    const QList<quint32> items = atoms(value);
    return value.type == WindowType && !items.isEmpty() ? items.first() : 0;
}

QList<quint32> atoms(const Value &value)
{
    QList<quint32> items;
    if (value.format != 32)
        return items;
    items.resize(value.bytes.size() / qsizetype(sizeof(quint32)));
    if (!items.isEmpty())
        std::memcpy(items.data(), value.bytes.constData(), size_t(items.size()) * sizeof(quint32));
    return items;
}

} // namespace X11Property
