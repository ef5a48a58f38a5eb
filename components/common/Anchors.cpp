/*
 * setAnchors() stores the flags and the reference geometry as dynamic properties on the control
 * and puts one event filter on its parent. On each resize of the parent, the filter recomputes its
 * anchored child controls from those properties, not from their current geometry, so rounding and
 * clamping don't add up over many resizes.
 */
#include "Anchors.h"

#include <QEvent>
#include <QWidget>

namespace Anchor {
namespace {

constexpr char anchorsKey[] = "_setup_anchors";
constexpr char boundsKey[] = "_setup_anchor_bounds";
constexpr char parentSizeKey[] = "_setup_anchor_parent_size";
constexpr char followedKey[] = "_setup_anchor_followed";

// Moves the parent's anchored children whenever the parent changes size. The geometry each
// child had when it was anchored, with the parent's size then, is the reference: an edge
// anchored on both sides stretches, one anchored on the far side moves, one anchored on
// neither side keeps its relative place.
class ResizeFollower : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The parent already has its new size when this event arrives. Returning false below
        // leaves the event to the parent's own handling.
        if (event->type() == QEvent::Resize) {
            const auto *parent = static_cast<QWidget *>(watched);
            for (QObject *child : parent->children()) {
                if (auto *control = qobject_cast<QWidget *>(child); control && !control->isWindow())
                    follow(control, parent->size());
            }
        }
        return false;
    }

private:
    static void follow(QWidget *control, QSize parentSize)
    {
        // Children that were never anchored have no stored bounds and stay where they are.
        const QVariant stored = control->property(boundsKey);
        if (!stored.isValid())
            return;
        const QRect bounds = stored.toRect();
        const QSize origin = control->property(parentSizeKey).toSize();
        const Anchors a = anchors(control);
        // For position 10, size 50 and a parent grown by 60: both edges give 10 and 110, the far
        // edge alone 70 and 50, neither 40 and 50, the near edge alone 10 and 50.
        const auto span = [](bool nearEdge, bool farEdge, int pos, int size, int grow) {
            if (nearEdge && farEdge)
                return std::pair{pos, size + grow};
            if (farEdge)
                return std::pair{pos + grow, size};
            if (!nearEdge)
                return std::pair{pos + grow / 2, size};
            return std::pair{pos, size};
        };
        const auto [left, width] = span(a.testFlag(akLeft), a.testFlag(akRight), bounds.left(), bounds.width(),
                                        parentSize.width() - origin.width());
        const auto [top, height] = span(a.testFlag(akTop), a.testFlag(akBottom), bounds.top(), bounds.height(),
                                        parentSize.height() - origin.height());
        // A parent shrunk far enough makes a stretched size negative; it stops at zero and
        // recovers when the parent grows.
        control->setGeometry(left, top, qMax(0, width), qMax(0, height));
    }
};

} // namespace

void setAnchors(QWidget *control, Anchors anchors)
{
    control->setProperty(anchorsKey, int(anchors));
    QWidget *parent = control->parentWidget();
    if (!parent)
        return;
    // Calling this again takes the present geometry as the new reference.
    control->setProperty(boundsKey, control->geometry());
    control->setProperty(parentSizeKey, parent->size());
    // The mark keeps it to one filter per parent, however many children are anchored. The parent
    // owns the filter.
    if (!parent->property(followedKey).toBool()) {
        parent->setProperty(followedKey, true);
        parent->installEventFilter(new ResizeFollower(parent));
    }
}

Anchors anchors(const QWidget *control)
{
    const QVariant stored = control->property(anchorsKey);
    return stored.isValid() ? Anchors(stored.toInt()) : Anchors(akLeft | akTop);
}

} // namespace Anchor
