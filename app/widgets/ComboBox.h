#pragma once

#include <QComboBox>

// The page's drop-down: a combo box with an edit field that reports the user's changes, and
// only those, through OnChange: a choice from the list, the keyboard or the wheel, and every
// edit of the typed text. Nothing set from code fires it, so handlers can set combo boxes
// freely. A layout may make it a pick-only list by turning `editable` off.
//
// While the user types, the current index follows the text: the item that the text names
// exactly, or none (-1) when it names no item. Typed text never becomes a new item.
//
// The edit field is made when the box is first shown. An edit field with its text layout and the
// list's default completer is most of what a box costs at start-up (bench/README.md), and every
// box of the page sits in a panel that is hidden then; until it is shown nobody can type into
// it, and `editable` reports what the box will be.
//
// A screen reader hears the box by its setting's name (its accessible name), its shown text as
// its value, and the drawn jumpers' state as its description (AccessibleComboBox); after every
// change by the user, once OnChange's handlers have moved the jumpers, the description is
// announced again, so that a user who cannot see the drawing hears what it now asks for. When typed
// text moves the choice, the edit field's Announcer also speaks the drawing's new state while the
// keyboard stays in the field.
class TComboBox : public QComboBox
{
    Q_OBJECT
    Q_PROPERTY(bool editable READ isEditable WRITE setEditable)

public:
    explicit TComboBox(QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(TComboBox)

    bool isEditable() const { return m_editable; }
    void setEditable(bool editable);

Q_SIGNALS:
    void OnChange(QObject *Sender);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void makeEditField();
    void textTyped(const QString &text);
    void userChanged();
    void shownTextChanged();

    bool m_editable = true;
    // The text a screen reader last heard the pick-only list show.
    QString m_heardText;
};
