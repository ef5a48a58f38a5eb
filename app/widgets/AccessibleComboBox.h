#pragma once

#include "SpokenText.h"

#include <QAccessibleWidget>

class QComboBox;

// What assistive technology sees of the page's combo boxes. On Linux Qt names a combo box by its
// current text and leaves the caption to a label relation, which a list without a label never
// has: then neither the setting nor, for a pick-only list, its value is ever heard. Here the
// name is the setting's (the accessible name the layout gives, else the buddy label's caption),
// the value is the text shown, and the description is what the panel's drawing asks for now:
// the accessible names of the drawn jumpers and switch beside the box. A pick-only list also
// offers its shown text as read-only text, which is what a screen reader reads as a combo box's
// value and what it hears when the choice changes under the focus. The children are Qt's own: the
// dropped-down list, and the edit field of an editable box.
class AccessibleComboBox : public QAccessibleWidget, public SpokenText
{
public:
    explicit AccessibleComboBox(QComboBox *combo);
    Q_DISABLE_COPY_MOVE(AccessibleComboBox)

    // The drawn controls' accessible names, the controls of `combo`'s parent that a screen
    // reader hears as a button or a picture.
    static QString DrawingText(const QComboBox *combo);

    void *interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *focusChild() const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

private:
    QComboBox *comboBox() const;
    QString shownText() const;
};
