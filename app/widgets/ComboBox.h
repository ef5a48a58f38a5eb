#pragma once

#include <QComboBox>

// The page's drop-down: a combo box with an edit field whose OnChange fires for the user's
// changes only (a choice from the list, the keyboard or the wheel, every edit of the typed text),
// so handlers can set combo boxes freely. `editable` off makes it a pick-only list. While the
// user types, the current index is the item the text names exactly, or -1; typed text never
// becomes an item.
//
// The edit field is made when the box is first shown: it is most of what a box costs at start-up
// (bench/README.md), and every box starts in a hidden panel.
//
// A screen reader hears the setting's name, the shown text as the value and the drawing's state
// as the description (AccessibleComboBox), announced again after each change by the user; when
// typed text moves the choice, the edit field's Announcer speaks the drawing's new state too.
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
