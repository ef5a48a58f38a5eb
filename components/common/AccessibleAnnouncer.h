#pragma once

#include "SpokenText.h"

#include <QAccessibleObject>

class TAnnouncer;

// What assistive technology sees of an announcer: a notification whose parent is its control,
// without a place on the screen and not among the control's children (TAnnouncer says why), whose
// name and read-only text are the news last said.
class TAccessibleAnnouncer : public QAccessibleObject, public TSpokenText
{
public:
    explicit TAccessibleAnnouncer(TAnnouncer *announcer);
    Q_DISABLE_COPY_MOVE(TAccessibleAnnouncer)

    void *interface_cast(QAccessible::InterfaceType type) override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QString text(QAccessible::Text t) const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
};
