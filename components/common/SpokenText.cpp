/*
 * Serves the text that a callback returns, running it again for each query, so the answers follow
 * the control's current words and no copy can go stale. The selection and cursor setters do
 * nothing, as the text is read-only. Tell() uses no instance; it only raises the event.
 */
#include "SpokenText.h"

#include <QObject>
#include <QRect>

TSpokenText::TSpokenText(std::function<QString()> text) : m_text(std::move(text)) {}

void TSpokenText::Tell(QObject *object, const QString &text)
{
    if (!QAccessible::isActive() || text.isEmpty())
        return;
    QAccessibleTextInsertEvent told(object, 0, text);
    QAccessible::updateAccessibility(&told);
}

void TSpokenText::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = selectionIndex == 0 ? characterCount() : 0;
}

int TSpokenText::selectionCount() const
{
    // An empty text has no selection, rather than one of zero length.
    return characterCount() > 0 ? 1 : 0;
}

void TSpokenText::addSelection(int, int) {}

void TSpokenText::removeSelection(int) {}

void TSpokenText::setSelection(int, int, int) {}

int TSpokenText::cursorPosition() const
{
    return 0;
}

void TSpokenText::setCursorPosition(int) {}

QString TSpokenText::text(int startOffset, int endOffset) const
{
    // Fetched once, so that the bounds and the slice refer to the same string.
    const QString whole = m_text();
    // The whole text is asked for with an end of -1.
    if (endOffset == -1)
        endOffset = int(whole.size());
    // An end past the text is let through, since mid() clips it: for "200", text(1, 9) gives "00".
    if (startOffset < 0 || endOffset < startOffset || startOffset > whole.size())
        return {};
    return whole.mid(startOffset, endOffset - startOffset);
}

int TSpokenText::characterCount() const
{
    return int(m_text().size());
}

QRect TSpokenText::characterRect(int) const
{
    return {};
}

int TSpokenText::offsetAtPoint(const QPoint &) const
{
    return -1;
}

void TSpokenText::scrollToSubstring(int, int) {}

QString TSpokenText::attributes(int, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}
