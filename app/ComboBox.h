#pragma once

#include <QComboBox>

// The page's drop-down: a combo box with an edit field that tells the user's changes, and
// only those, through OnChange: a choice from the list, the keyboard or the wheel, and every
// edit of the typed text. Nothing set from code fires it, so handlers can set combo boxes
// freely. A layout may make it a pick-only list by turning `editable` off.
//
// While the user types, the current index follows the text: the item that the text names
// exactly, or none (-1) when it names no item. Typed text never becomes a new item.
class TComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit TComboBox(QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(TComboBox)

Q_SIGNALS:
    void OnChange(QObject *Sender);

private:
    void textTyped(const QString &text);
};
