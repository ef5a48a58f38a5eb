#pragma once

#include "SingleLineText.h"

#include <functional>

class QObject;

// A single line of read-only text that a control offers to assistive technology: what it says of
// itself (a list's shown choice, a jumper's name and state). The whole line counts as selected.
// That lets a screen reader speak a change while the control keeps the focus: a Linux reader
// speaks a text insertion into the focused control when the inserted text is its selected text
// (a name or description change reaches it without the new words). Speak() sends such an
// insertion.
class SpokenText : public SingleLineText
{
public:
    explicit SpokenText(std::function<QString()> text);
    Q_DISABLE_COPY_MOVE(SpokenText)

    // Has `object`'s accessible text spoken again: an insertion of `text` at its start.
    static void Speak(QObject *object, const QString &text);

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

private:
    std::function<QString()> m_text;
};
