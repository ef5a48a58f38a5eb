#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>

// Draws a control's face in its layout's pixel conventions: a shape takes left, top, right and
// bottom with right and bottom excluded, and the one-pixel pen lies inside the box, so a
// rectangle (0, 0, W, H) covers columns 0 to W - 1 and rows 0 to H - 1, outline included.
//
// On a 32-bit image at one device pixel per face pixel, curves are rasterised here, not by
// QPainter (whose aliased ellipses come out a pixel lopsided): a pixel is inside when its centre
// is inside the ideal outline, and the outline is each inside pixel with a 4-neighbour outside.
// An ellipse (0, 0, 6, 6) is a round 6 x 6 blob whose top and bottom rows are four pixels wide.
//
// On any other painter the ideal outlines are drawn as shapes, at the device's resolution or as
// vectors; shapes stay unsmoothed (a face keeps its few colours), text is smoothed, and on a
// raster device the pen is a whole number of device pixels (lineWidth).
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
    // The whole number of device pixels, at least one, nearest to one face pixel drawn with
    // `deviceScale` device pixels to it. A tie goes to the thinner line, which leaves a face's
    // fills (a switch's knobs, a shunt) as large as the scaled geometry makes them or larger.
    static int lineWidth(qreal deviceScale);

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
