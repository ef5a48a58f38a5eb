#include "AccessibleKeyEdit.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

AccessibleKeyEdit::AccessibleKeyEdit(QLineEdit *edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

QLineEdit *AccessibleKeyEdit::lineEdit() const
{
    return static_cast<QLineEdit *>(widget());
}

void *AccessibleKeyEdit::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString AccessibleKeyEdit::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return lineEdit()->text();
    return QAccessibleWidget::text(t);
}

void AccessibleKeyEdit::setText(QAccessible::Text t, const QString &text)
{
    if (t != QAccessible::Value) {
        QAccessibleWidget::setText(t, text);
        return;
    }
    lineEdit()->setText(text);
}

QAccessible::State AccessibleKeyEdit::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = lineEdit()->isReadOnly();
    state.editable = !state.readOnly;
    state.selectableText = true;
    return state;
}

void AccessibleKeyEdit::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !lineEdit()->hasSelectedText())
        return;
    *startOffset = lineEdit()->selectionStart();
    *endOffset = lineEdit()->selectionEnd();
}

int AccessibleKeyEdit::selectionCount() const
{
    return lineEdit()->hasSelectedText() ? 1 : 0;
}

void AccessibleKeyEdit::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void AccessibleKeyEdit::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        lineEdit()->deselect();
}

void AccessibleKeyEdit::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        lineEdit()->setSelection(startOffset, endOffset - startOffset);
}

int AccessibleKeyEdit::cursorPosition() const
{
    return lineEdit()->cursorPosition();
}

void AccessibleKeyEdit::setCursorPosition(int position)
{
    lineEdit()->setCursorPosition(position);
}

QString AccessibleKeyEdit::text(int startOffset, int endOffset) const
{
    const QString whole = lineEdit()->text();
    // The whole text is asked for with an end of -1.
    if (endOffset == -1)
        endOffset = int(whole.size());
    if (startOffset < 0 || endOffset < startOffset || startOffset > whole.size())
        return {};
    return whole.mid(startOffset, endOffset - startOffset);
}

int AccessibleKeyEdit::characterCount() const
{
    return int(lineEdit()->text().size());
}

// Where a character is drawn: the field's text area, the text starting at its left edge (the
// field shows its text unscrolled while it fits).
QRect AccessibleKeyEdit::characterRect(int offset) const
{
    const QString whole = lineEdit()->text();
    if (offset < 0 || offset >= whole.size())
        return {};
    QStyleOptionFrame frame;
    frame.initFrom(lineEdit());
    const QRect area = lineEdit()->style()->subElementRect(QStyle::SE_LineEditContents, &frame, lineEdit())
                           .marginsRemoved(lineEdit()->textMargins());
    const QFontMetrics metrics = lineEdit()->fontMetrics();
    const int left = metrics.horizontalAdvance(whole.left(offset));
    const QRect character(area.left() + left, area.top(), metrics.horizontalAdvance(whole.at(offset)),
                          area.height());
    return QRect(lineEdit()->mapToGlobal(character.topLeft()), character.size());
}

int AccessibleKeyEdit::offsetAtPoint(const QPoint &point) const
{
    return lineEdit()->cursorPositionAt(lineEdit()->mapFromGlobal(point));
}

void AccessibleKeyEdit::scrollToSubstring(int startIndex, int endIndex)
{
    lineEdit()->setCursorPosition(endIndex);
    lineEdit()->setCursorPosition(startIndex);
}

QString AccessibleKeyEdit::attributes(int, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

void AccessibleKeyEdit::deleteText(int startOffset, int endOffset)
{
    replaceText(startOffset, endOffset, {});
}

void AccessibleKeyEdit::insertText(int offset, const QString &text)
{
    replaceText(offset, offset, text);
}

void AccessibleKeyEdit::replaceText(int startOffset, int endOffset, const QString &text)
{
    if (lineEdit()->isReadOnly())
        return;
    lineEdit()->setText(lineEdit()->text().replace(startOffset, endOffset - startOffset, text));
}
