#include "SpokenText.h"

#include <QObject>
#include <QRect>

SpokenText::SpokenText(std::function<QString()> text) : m_text(std::move(text)) {}

void SpokenText::Speak(QObject *object, const QString &text)
{
    if (!QAccessible::isActive() || text.isEmpty())
        return;
    QAccessibleTextInsertEvent inserted(object, 0, text);
    QAccessible::updateAccessibility(&inserted);
}

void SpokenText::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = selectionIndex == 0 ? characterCount() : 0;
}

int SpokenText::selectionCount() const
{
    return characterCount() > 0 ? 1 : 0;
}

void SpokenText::addSelection(int, int) {}

void SpokenText::removeSelection(int) {}

void SpokenText::setSelection(int, int, int) {}

int SpokenText::cursorPosition() const
{
    return 0;
}

void SpokenText::setCursorPosition(int) {}

QString SpokenText::text(int startOffset, int endOffset) const
{
    const QString whole = m_text();
    // The whole text is asked for with an end of -1.
    if (endOffset == -1)
        endOffset = int(whole.size());
    if (startOffset < 0 || endOffset < startOffset || startOffset > whole.size())
        return {};
    return whole.mid(startOffset, endOffset - startOffset);
}

int SpokenText::characterCount() const
{
    return int(m_text().size());
}

QRect SpokenText::characterRect(int) const
{
    return {};
}

int SpokenText::offsetAtPoint(const QPoint &) const
{
    return -1;
}

void SpokenText::scrollToSubstring(int, int) {}

QString SpokenText::attributes(int, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}
