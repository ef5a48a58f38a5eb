#pragma once

#include <QFlags>
#include <QObject>

class QWidget;

// Which edges of its parent a control keeps its distance to when the parent is resized.
// Left and top alone (the default) keep the control where it is; left and right stretch it.
namespace Anchor {
Q_NAMESPACE

enum AnchorKind { akLeft = 0x1, akTop = 0x2, akRight = 0x4, akBottom = 0x8 };
Q_DECLARE_FLAGS(Anchors, AnchorKind)
Q_FLAG_NS(Anchors)

// Anchors `control` to its parent where it is now: from here on every resize of the
// parent moves or stretches it by the same amount as the anchored edges move.
void setAnchors(QWidget *control, Anchors anchors);
Anchors anchors(const QWidget *control);

} // namespace Anchor

Q_DECLARE_OPERATORS_FOR_FLAGS(Anchor::Anchors)
