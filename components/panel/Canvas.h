#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>

// Draws a drawn control's face in the pixel conventions its layout is written in: a shape takes
// left, top, right and bottom with right and bottom excluded, and the pen is one face pixel wide
// and lies inside the box. So a rectangle (0, 0, W, H) covers exactly columns 0 to W - 1 and
// rows 0 to H - 1, outline included.
//
// On a 32-bit image (the control's own picture at one device pixel per face pixel) nothing is
// antialiased and curved shapes are rasterised here rather than by QPainter, whose aliased
// ellipses and rounded corners come out lopsided by a pixel. A pixel belongs to a shape when its
// centre lies inside the shape's ideal outline (boundary included); the outline is every such
// pixel with a left, right, upper or lower neighbour outside the shape, so it is one pixel thin
// and closed. Without a pen a shape covers the same pixels, all in the brush colour: an ellipse
// (0, 0, 6, 6) is a round 6 x 6 blob whose top and bottom rows are four pixels wide.
//
// On any other painter the same ideal outlines are drawn as shapes in the painter's coordinates,
// so that a denser screen gets them at its own resolution and a vector painter keeps them as
// vectors. Shapes stay unsmoothed, so a face keeps its own few colours at any density; text is
// smoothed, as the screen draws text. On a raster device the pen is a whole number of device
// pixels, the nearest to one face pixel, so that every stroke of a face is equally thick.
class Canvas
{
public:
    enum class PenStyle { Solid, Clear };
    enum class BrushStyle { Solid, Clear };

    // The pixel rules on an image.
    explicit Canvas(QImage &image);
    // Shapes and text on `painter`, one face pixel to one unit of its coordinates.
    explicit Canvas(QPainter &painter);
    Q_DISABLE_COPY_MOVE(Canvas)

    void setPen(const QColor &color);
    void setPenStyle(PenStyle style);
    void setBrush(const QColor &color);
    void setBrushStyle(BrushStyle style);
    void setFont(const QFont &font, const QColor &color);

    void rectangle(int left, int top, int right, int bottom);
    // The corners are quarters of an ellipse cornerWidth wide and cornerHeight high.
    void roundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight);
    void ellipse(int left, int top, int right, int bottom);
    // Text is always drawn without a background, its top-left corner at (x, y).
    void textOut(int x, int y, const QString &text);
    int textWidth(const QString &text) const;

    // Rounds to the nearest integer, halves to the even neighbour, as the layouts' measures
    // were computed.
    static int round(double value);
    // Whether `device` is made of pixels (an image, a pixmap or a widget) rather than vectors.
    static bool isRaster(const QPaintDevice *device);

private:
    void shape(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight);

    QPainter ownPainter;
    QPainter &painter;
    const bool shapes;
    // The pen's width in face pixels.
    qreal penWidth = 1;
    QColor penColor = Qt::black;
    PenStyle penStyle = PenStyle::Solid;
    QColor brushColor = Qt::white;
    BrushStyle brushStyle = BrushStyle::Solid;
    QColor fontColor = Qt::black;
};
