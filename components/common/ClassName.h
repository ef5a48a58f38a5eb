#pragma once

#include <QObject>

// Components find their partners by their exact class, never by inheritance: a subclass of a
// highlight is not a member of a highlight group.
inline bool IsClass(const QObject *object, const char *className)
{
    return object && qstrcmp(object->metaObject()->className(), className) == 0;
}
