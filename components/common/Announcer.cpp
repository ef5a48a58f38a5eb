/*
 * Connects announcers to Qt's accessibility through a factory, and passes each piece of news to
 * the screen reader first, then to the Said signal.
 */
#include "Announcer.h"

#include "AccessibleAnnouncer.h"
#include "SpokenText.h"

#include <QAccessible>

namespace {

QAccessibleInterface *accessibleAnnouncer(const QString &, QObject *object)
{
    if (auto *announcer = qobject_cast<TAnnouncer *>(object))
        return new TAccessibleAnnouncer(announcer);
    return nullptr;
}

} // namespace

TAnnouncer::TAnnouncer(QObject *control) : QObject(control)
{
    // Installing the same factory again is ignored.
    QAccessible::installFactory(accessibleAnnouncer);
}

void TAnnouncer::Say(const QString &news)
{
    // Stored before telling, because the accessible object reads its text back through News().
    m_news = news;
    TSpokenText::Tell(this, news);
    Q_EMIT Said(news);
}

TAnnouncer *TAnnouncer::Of(const QObject *control)
{
    // Direct children only, so a nested control's announcer is not taken for this one's.
    return control ? control->findChild<TAnnouncer *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}
