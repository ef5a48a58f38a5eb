#include "ComboBox.h"

#include "ErrorReport.h"

#include <QLineEdit>

TComboBox::TComboBox(QWidget *parent) : QComboBox(parent)
{
    setInsertPolicy(QComboBox::NoInsert);
    connect(this, &QComboBox::activated, this, [this] { Q_EMIT OnChange(this); });
    // A choice shows its text from the start, not scrolled to the caret at its end.
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        if (lineEdit())
            lineEdit()->setCursorPosition(0);
    });
}

void TComboBox::setEditable(bool editable)
{
    if (m_editable == editable)
        return;
    m_editable = editable;
    if (!editable)
        QComboBox::setEditable(false);
    else if (isVisible())
        makeEditField();
}

void TComboBox::showEvent(QShowEvent *event)
{
    if (m_editable && !lineEdit())
        makeEditField();
    QComboBox::showEvent(event);
}

void TComboBox::makeEditField()
{
    QComboBox::setEditable(true);
    // Inline completion would rewrite what the user types; the text stays as typed.
    setCompleter(nullptr);
    lineEdit()->setCursorPosition(0);
    connect(lineEdit(), &QLineEdit::textEdited, this, &TComboBox::textTyped);
}

void TComboBox::textTyped(const QString &text)
{
    ErrorReport::guard([&] {
        const int named = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (named != currentIndex()) {
            // Changing the index rewrites the edit field; give the user's text and caret back.
            QLineEdit *edit = lineEdit();
            const int caret = edit->cursorPosition();
            setCurrentIndex(named);
            if (edit->text() != text)
                edit->setText(text);
            edit->setCursorPosition(caret);
        }
        Q_EMIT OnChange(this);
    });
}
