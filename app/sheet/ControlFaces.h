#pragma once

class QPainter;
class QWidget;

// Draws the card page's drawn controls as vectors, so that a printed sheet stays sharp at any
// resolution: two- and three-pin jumpers, the address switch and the captions beside them.
namespace ControlFaces {

// Draws `control` at its geometry in the painter's current coordinates (its parent's pixels),
// in its current state and orientation, with the shapes and measures of its on-screen face.
// Only the face is drawn, not the panel colour around it. Other widgets draw nothing.
void paint(QPainter &painter, const QWidget *control);

} // namespace ControlFaces
