/*
 * Answers line lookups for text that is a single line and leaves every other boundary type to Qt's
 * base class. No line comes before or after the only one, so those two lookups give offsets of -1
 * and an empty string, whatever the offset.
 */
#include "SingleLineText.h"

QString TSingleLineText::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                          int *endOffset) const
{
    if (boundaryType != QAccessible::LineBoundary)
        return QAccessibleTextInterface::textBeforeOffset(offset, boundaryType, startOffset, endOffset);
    *startOffset = *endOffset = -1;
    return {};
}

QString TSingleLineText::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                         int *endOffset) const
{
    if (boundaryType != QAccessible::LineBoundary)
        return QAccessibleTextInterface::textAfterOffset(offset, boundaryType, startOffset, endOffset);
    *startOffset = *endOffset = -1;
    return {};
}

QString TSingleLineText::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                      int *endOffset) const
{
    // For "200" the offsets become 0 and 3, the end excluded, and text(0, 3) returns all three
    // characters.
    if (boundaryType != QAccessible::LineBoundary)
        return QAccessibleTextInterface::textAtOffset(offset, boundaryType, startOffset, endOffset);
    *startOffset = 0;
    *endOffset = characterCount();
    return text(0, *endOffset);
}
