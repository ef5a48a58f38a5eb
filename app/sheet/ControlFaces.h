#pragma once

class QPainter;
class QWidget;

// Draws the card page's drawn controls for the setup sheet: two- and three-pin jumpers and the
// address switch by their own face painting, which a vector painter keeps as vectors, and the
// captions beside them as text.
namespace ControlFaces {

// Draws `control` at its geometry in the painter's current coordinates (its parent's pixels),
// in its current state and orientation. Other widgets draw nothing.
void paint(QPainter &painter, const QWidget *control);

} // namespace ControlFaces
