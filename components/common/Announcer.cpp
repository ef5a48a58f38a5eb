#include "Announcer.h"

#include "AccessibleAnnouncer.h"
#include "SpokenText.h"

#include <QAccessible>

namespace {

QAccessibleInterface *accessibleAnnouncer(const QString &, QObject *object)
{
    if (auto *announcer = qobject_cast<Announcer *>(object))
        return new AccessibleAnnouncer(announcer);
    return nullptr;
}

} // namespace

Announcer::Announcer(QObject *control) : QObject(control)
{
    // Installing the same factory again is ignored.
    QAccessible::installFactory(accessibleAnnouncer);
}

void Announcer::Say(const QString &text)
{
    m_text = text;
    SpokenText::Speak(this, text);
    Q_EMIT Said(text);
}

Announcer *Announcer::Of(const QObject *control)
{
    return control ? control->findChild<Announcer *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}
