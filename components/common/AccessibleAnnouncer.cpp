#include "AccessibleAnnouncer.h"

#include "Announcer.h"

AccessibleAnnouncer::AccessibleAnnouncer(Announcer *announcer)
    : QAccessibleObject(announcer), SpokenText([announcer] { return announcer->Text(); })
{
}

void *AccessibleAnnouncer::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleObject::interface_cast(type);
}

QAccessibleInterface *AccessibleAnnouncer::parent() const
{
    return QAccessible::queryAccessibleInterface(object()->parent());
}

QAccessibleInterface *AccessibleAnnouncer::child(int) const
{
    return nullptr;
}

int AccessibleAnnouncer::childCount() const
{
    return 0;
}

int AccessibleAnnouncer::indexOfChild(const QAccessibleInterface *) const
{
    return -1;
}

QString AccessibleAnnouncer::text(QAccessible::Text t) const
{
    return t == QAccessible::Name ? static_cast<const Announcer *>(object())->Text() : QString();
}

QAccessible::Role AccessibleAnnouncer::role() const
{
    return QAccessible::Notification;
}

// A reader passes over an object without any state; this one is there, read only.
QAccessible::State AccessibleAnnouncer::state() const
{
    QAccessible::State state;
    state.readOnly = true;
    state.selectableText = true;
    return state;
}
