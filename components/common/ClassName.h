#pragma once

#include <QObject>

// Components find their partners by their exact class, never by inheritance: a subclass of a
// highlight is not a member of a highlight group. The one exception is the help window's Start,
// which takes the first board picture among the main window's controls, a subclass of it
// included (QObject::inherits).
inline bool IsClass(const QObject *object, const char *className)
{
    return object && qstrcmp(object->metaObject()->className(), className) == 0;
}
