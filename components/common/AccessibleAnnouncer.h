#pragma once

#include "SpokenText.h"

#include <QAccessibleObject>

class Announcer;

// What assistive technology sees of an announcer: a notification whose parent is its control,
// without a place on the screen and not among the control's children (Announcer says why), whose
// name and read-only text are the text last said.
class AccessibleAnnouncer : public QAccessibleObject, public SpokenText
{
public:
    explicit AccessibleAnnouncer(Announcer *announcer);
    Q_DISABLE_COPY_MOVE(AccessibleAnnouncer)

    void *interface_cast(QAccessible::InterfaceType type) override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QString text(QAccessible::Text t) const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
};
