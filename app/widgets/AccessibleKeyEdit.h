#pragma once

#include "SingleLineText.h"

#include <QAccessibleWidget>

class QLineEdit;

// What assistive technology sees of a one-line edit field (the base address): Qt's own view of a
// line edit reads its line one character short, so a screen reader heard "20" for "200". This is
// the same field, editable text with a caret and a selection, whose line is its whole text.
class AccessibleKeyEdit : public QAccessibleWidget, public SingleLineText, public QAccessibleEditableTextInterface
{
public:
    explicit AccessibleKeyEdit(QLineEdit *edit);
    Q_DISABLE_COPY_MOVE(AccessibleKeyEdit)

    void *interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString &text) override;
    QAccessible::State state() const override;

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString &text) override;
    void replaceText(int startOffset, int endOffset, const QString &text) override;

private:
    QLineEdit *lineEdit() const;
};
