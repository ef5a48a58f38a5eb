/*
 * Presents a TAnnouncer to the accessibility layer as a childless notification. Both the name and
 * the text interface take their words from News() when asked, so no copy here can go stale.
 */
#include "AccessibleAnnouncer.h"

#include "Announcer.h"

TAccessibleAnnouncer::TAccessibleAnnouncer(TAnnouncer *announcer)
    : QAccessibleObject(announcer), TSpokenText([announcer] { return announcer->News(); })
{
}

void *TAccessibleAnnouncer::interface_cast(QAccessible::InterfaceType type)
{
    // The pointer travels as void*, so it must first be converted to the text base: with two bases
    // that one may lie at another address than this.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleObject::interface_cast(type);
}

QAccessibleInterface *TAccessibleAnnouncer::parent() const
{
    // The announcer's QObject parent is its control, so that control's interface is the answer.
    return QAccessible::queryAccessibleInterface(object()->parent());
}

QAccessibleInterface *TAccessibleAnnouncer::child(int) const
{
    return nullptr;
}

int TAccessibleAnnouncer::childCount() const
{
    return 0;
}

int TAccessibleAnnouncer::indexOfChild(const QAccessibleInterface *) const
{
    return -1;
}

QString TAccessibleAnnouncer::text(QAccessible::Text t) const
{
    return t == QAccessible::Name ? static_cast<const TAnnouncer *>(object())->News() : QString();
}

QAccessible::Role TAccessibleAnnouncer::role() const
{
    return QAccessible::Notification;
}

// A reader passes over an object without any state; this one is there, read only.
QAccessible::State TAccessibleAnnouncer::state() const
{
    QAccessible::State state;
    state.readOnly = true;
    state.selectableText = true;
    return state;
}
