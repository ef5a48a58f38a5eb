#pragma once

class QWidget;

// Shrinks or grows `window` so that its client area is exactly the bounding box of its
// non-hidden child controls, moving every child by the same amount so that the box starts at
// the client origin. Used once when a window is built in code; later resizes are the anchors' job.
void FitToControls(QWidget *window);
