#pragma once

#include <QColor>
#include <QPoint>

class QPainter;

namespace BoardArt {

// Silkscreen lettering is drawn from built-in dot matrices, so the picture never depends on the fonts
// installed on the machine that regenerates it.
enum class Lettering { Small, Large }; // 3 x 5 and 5 x 7 dots

int letteringWidth(const char *text, Lettering size);
int letteringHeight(Lettering size);

void drawLettering(QPainter &painter, QPoint topLeft, const char *text, const QColor &colour, Lettering size);

} // namespace BoardArt
