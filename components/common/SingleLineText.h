#pragma once

#include <QAccessible>

// Accessible text of one line. Qt's own line lookup takes a line's last character for its line
// break and drops it, so a screen reader reading the line of a field holding "200" would hear
// "20"; here the line is the whole text.
class SingleLineText : public QAccessibleTextInterface
{
public:
    SingleLineText() = default;
    Q_DISABLE_COPY_MOVE(SingleLineText)

    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                             int *endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                            int *endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                         int *endOffset) const override;
};
