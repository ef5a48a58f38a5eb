#include "LayoutReferences.h"

#include <QMetaProperty>
#include <QWidget>

namespace LayoutReferences {
namespace {

constexpr QByteArrayView suffix = "Ref";

QObject *FindComponent(QWidget *form, const QString &name)
{
    if (form->objectName() == name)
        return form;
    return form->findChild<QObject *>(name);
}

void ResolveOne(QWidget *form, QObject *object)
{
    for (const QByteArray &stored : object->dynamicPropertyNames()) {
        if (!stored.endsWith(suffix))
            continue;
        const QByteArray property = stored.chopped(suffix.size());
        const QString name = object->property(stored).toString();
        object->setProperty(stored, QVariant());

        const int index = object->metaObject()->indexOfProperty(property);
        QObject *target = FindComponent(form, name);
        if (index < 0 || !target) {
            qWarning("%s: cannot set %s to '%s'", qPrintable(object->objectName()), property.constData(),
                     qPrintable(name));
            continue;
        }
        if (!object->metaObject()->property(index).write(object, QVariant::fromValue(target)))
            qWarning("%s: %s cannot refer to '%s'", qPrintable(object->objectName()), property.constData(),
                     qPrintable(name));
    }
    for (QObject *child : object->children())
        ResolveOne(form, child);
}

} // namespace

void Resolve(QWidget *form)
{
    ResolveOne(form, form);
}

} // namespace LayoutReferences
