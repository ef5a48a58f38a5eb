/*
 * Paints a picture of an expansion card from fixed pixel coordinates and returns it as an image.
 * The palette and the chip table come first; leg positions are computed from that table, so traces
 * and chips agree on where a leg is. Small helpers paint single marks and whole parts, and the
 * draw functions place them. drawBoard() calls these in layers on one painter: what is drawn later
 * covers what lies beneath, so traces may run on under chips and fingers. Most waypoints and the
 * legends are typed in by hand and do not follow a part that is moved.
 */
#include "BoardArt.h"

#include "PixelFont.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <initializer_list>

namespace BoardArt {
namespace {

// Two of these colours are also used to erase: Mask repaints corners of the oscillator can as bare
// board, and Backdrop opens the slot in the bracket's tab. Backdrop must therefore stay the colour
// that drawBoard() fills the image with.
const QColor Backdrop(0xF0, 0xF0, 0xF0);
const QColor Mask(0x1C, 0x66, 0x36);
const QColor MaskEdge(0x10, 0x42, 0x22);
const QColor Copper(0x2A, 0x7C, 0x44);
const QColor CopperWide(0x26, 0x74, 0x40);
const QColor ViaRing(0x48, 0x96, 0x5C);
const QColor ViaHole(0x0A, 0x22, 0x12);
const QColor Silk(0xF2, 0xF2, 0xEA);
const QColor Gold(0xE6, 0xBE, 0x4A);
const QColor GoldLight(0xFF, 0xEA, 0x9A);
const QColor GoldDark(0x9C, 0x74, 0x1E);
const QColor Plastic(0x10, 0x10, 0x10);
const QColor PlasticRim(0x36, 0x36, 0x36);
const QColor DipBody(0x1F, 0x4E, 0xC0);
const QColor DipEdge(0x12, 0x30, 0x80);
const QColor DipSlot(0x0A, 0x12, 0x36);
const QColor Knob(0xFA, 0xFA, 0xFA);
const QColor KnobShade(0xC4, 0xC4, 0xC4);
const QColor ChipBody(0x22, 0x22, 0x24);
const QColor ChipSheen(0x3C, 0x3C, 0x40);
const QColor ChipNotch(0x0C, 0x0C, 0x0C);
const QColor ChipInk(0xAC, 0xAC, 0xAC);
const QColor Tin(0xCE, 0xCE, 0xCE);
const QColor TinLight(0xF0, 0xF0, 0xF0);
const QColor TinDark(0x88, 0x88, 0x88);
const QColor Steel(0xB4, 0xBA, 0xC0);
const QColor SteelLight(0xDC, 0xE0, 0xE4);
const QColor SteelDark(0x70, 0x76, 0x7E);
const QColor ResistorBody(0xD6, 0xC2, 0x92);
const QColor CapBody(0xC0, 0x6A, 0x26);
const QColor CapSheen(0xE0, 0x92, 0x4C);
const QColor SleeveBlue(0x1E, 0x2E, 0x6A);
const QColor SleeveStripe(0x8E, 0x9C, 0xC4);
const QColor NetworkBody(0x2C, 0x30, 0x3A);

// Band colours follow the resistor colour code, in which black is 0, brown 1, red 2, orange 3,
// yellow 4 and violet 7. BandGold is the tolerance band that resistor() adds by itself.
const QColor Black(0x14, 0x14, 0x14);
const QColor Brown(0x7A, 0x3E, 0x14);
const QColor Red(0xC8, 0x20, 0x20);
const QColor Orange(0xE8, 0x78, 0x10);
const QColor Yellow(0xF0, 0xD8, 0x20);
const QColor Violet(0x86, 0x3C, 0xB0);
const QColor BandGold(0xC4, 0x9A, 0x34);

struct Chip
{
    // Without the legs, which stand out 4 pixels above and below it.
    QRect body;
    // A divisor in legX(), so it must not be 0.
    int legsPerSide;
    const char *marking;
};

// Leg centres, shared by the drawing and by the traces that end on the legs.
int legX(const Chip &chip, int leg)
{
    // Cuts the body into legsPerSide equal cells and takes the middle of cell `leg`, counting from
    // 0 at the left. Multiplying before the one division keeps rounding from adding up: for
    // DriverA, 60 wide with 8 legs, leg 0 is at 320 + 60 / 16 = 323 and leg 7 at 320 + 900 / 16 =
    // 376.
    return chip.body.left() + ((2 * leg + 1) * chip.body.width()) / (2 * chip.legsPerSide);
}

// Points inside the leg, whose four rows dipChip() paints from top - 4 to top - 1, so a trace
// ending here joins it without a gap.
QPoint topLeg(const Chip &chip, int leg)
{
    return {legX(chip, leg), chip.body.top() - 3};
}

QPoint bottomLeg(const Chip &chip, int leg)
{
    return {legX(chip, leg), chip.body.bottom() + 3};
}

// Board outline and the parts' places, in picture pixels.
const QRect BoardBody(16, 14, 530, 342);
constexpr int FingerTop = 359;
constexpr int FingerPitch = 8;
constexpr int BusFirst8 = 267; // left edge of the first finger of the 8-bit section
constexpr int BusFirst16 = 96; // and of the 16-bit extension
constexpr int Fingers8 = 31;
constexpr int Fingers16 = 18;

// The middle column of a finger, 2 to the right of the left edge of a strip 5 wide. Finger 11 of
// the 8-bit section gives 267 + 88 + 2 = 357.
int fingerX(int first, int finger)
{
    return first + finger * FingerPitch + 2;
}

// Each entry is the body as left, top, width and height, then the legs per side and the marking.
// The order is that of the references U1 to U15 in drawSilkscreen(). Moving a chip here moves its
// legs and the trace ends computed from them, but not its printed reference or the typed waypoints
// in between.
const Chip UartA{{112, 36, 136, 34}, 20, "UART"};
const Chip UartB{{112, 208, 136, 34}, 20, "UART"};
const Chip Decoder{{118, 94, 80, 24}, 10, "ADDR"};
const Chip Glue{{212, 94, 60, 24}, 8, "SEL"};
const Chip Comparator{{118, 150, 56, 24}, 7, "CMP"};
const Chip DriverA{{320, 28, 60, 22}, 8, "232"};
const Chip ReceiverA{{320, 72, 60, 22}, 8, "232"};
const Chip TransceiverA1{{396, 28, 30, 22}, 4, "485"};
const Chip TransceiverA2{{396, 72, 30, 22}, 4, "485"};
const Chip DriverB{{300, 202, 60, 22}, 8, "232"};
const Chip ReceiverB{{300, 244, 60, 22}, 8, "232"};
const Chip TransceiverB1{{376, 202, 30, 22}, 4, "485"};
const Chip TransceiverB2{{376, 244, 30, 22}, 4, "485"};
const Chip BufferLow{{176, 300, 80, 22}, 10, "BUF"};
const Chip BufferData{{360, 300, 80, 22}, 10, "BUF"};
const QRect Oscillator(186, 146, 40, 24);

// Rows on which the two connectors are centred. The port traces in drawTraces() end at typed rows
// such as 77 and 86, so a change here has to be made there too.
constexpr int PortACentre = 95;
constexpr int PortBCentre = 255;

// Four filled strips instead of drawRect(), so the painter's current pen and brush neither matter
// nor change, and the frame stays inside the rectangle.
void fillFrame(QPainter &painter, const QRect &rect, const QColor &colour)
{
    painter.fillRect(rect.left(), rect.top(), rect.width(), 1, colour);
    painter.fillRect(rect.left(), rect.bottom(), rect.width(), 1, colour);
    painter.fillRect(rect.left(), rect.top(), 1, rect.height(), colour);
    painter.fillRect(rect.right(), rect.top(), 1, rect.height(), colour);
}

void dot(QPainter &painter, int x, int y, const QColor &colour)
{
    painter.fillRect(x, y, 1, 1, colour);
}

int sign(int value)
{
    return (value > 0) - (value < 0);
}

// A copper run through waypoints; where a horizontal run meets a vertical one the corner is cut at 45 degrees,
// as a router leaves it.
void trace(QPainter &painter, std::initializer_list<QPoint> waypoints, int width = 1)
{
    // Needs at least one waypoint, because first() and last() are called on the list; two give a
    // straight run and skip the loop.
    const QList<QPoint> points(waypoints);
    QList<QPoint> path;
    path.append(points.first());
    for (int i = 1; i + 1 < points.size(); ++i) {
        const QPoint in = points[i] - points[i - 1];
        const QPoint out = points[i + 1] - points[i];
        const bool square = (in.x() == 0 || in.y() == 0) && (out.x() == 0 || out.y() == 0);
        // A corner is cut by 3 pixels at most, and by no more than half of either neighbouring
        // run, so the cuts at both ends of a short run cannot overlap. Sloping runs and runs of
        // length 0 give 0, which leaves the waypoint as it is.
        const int cut = square ? std::min({3, in.manhattanLength() / 2, out.manhattanLength() / 2}) : 0;
        // For the supply run (30, 344), (30, 24), (300, 24) the steps are (0, -320) and (270, 0),
        // so the corner at (30, 24) is replaced by (30, 27) and (33, 24), and the line between
        // them runs at 45 degrees.
        path.append(points[i] - QPoint(sign(in.x()), sign(in.y())) * cut);
        path.append(points[i] + QPoint(sign(out.x()), sign(out.y())) * cut);
    }
    path.append(points.last());
    painter.setPen(QPen(width > 1 ? CopperWide : Copper, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(path.constData(), int(path.size()));
}

void via(QPainter &painter, QPoint centre)
{
    painter.fillRect(centre.x() - 1, centre.y() - 1, 3, 3, ViaRing);
    dot(painter, centre.x(), centre.y(), ViaHole);
}

// A soldered through-hole joint: a rounded tin blob.
void solderPad(QPainter &painter, QPoint centre)
{
    painter.fillRect(centre.x() - 1, centre.y() - 2, 3, 5, Tin);
    painter.fillRect(centre.x() - 2, centre.y() - 1, 5, 3, Tin);
    dot(painter, centre.x() - 1, centre.y() - 1, TinLight);
    dot(painter, centre.x() + 1, centre.y() + 1, TinDark);
    dot(painter, centre.x() + 2, centre.y(), TinDark);
    dot(painter, centre.x(), centre.y() + 2, TinDark);
}

void text(QPainter &painter, int x, int y, const char *label)
{
    drawLettering(painter, {x, y}, label, Silk, Lettering::Large);
}

// Part references and pin legends use the small dots.
void smallText(QPainter &painter, int x, int y, const char *label)
{
    drawLettering(painter, {x, y}, label, Silk, Lettering::Small);
}

// Centres a label over a column of pins.
void textCentred(QPainter &painter, int centreX, int y, const char *label, Lettering size)
{
    drawLettering(painter, {centreX - letteringWidth(label, size) / 2, y}, label, Silk, size);
}

// Board, tongues and notch are merged into one path before painting, because separate shapes would
// show the edge pen along their seams. The tongues start at row 340, above the body's lower edge
// at 356, so that they overlap it.
void drawOutline(QPainter &painter)
{
    QPainterPath board;
    board.addRoundedRect(QRectF(BoardBody), 10, 10);
    const auto tongue = [](int left, int right) {
        QPainterPath path;
        path.addPolygon(QPolygonF({QPointF(left, 340), QPointF(right, 340), QPointF(right, 389),
                                   QPointF(right - 3, 392), QPointF(left + 3, 392), QPointF(left, 389)}));
        path.closeSubpath();
        return path;
    };
    board = board.united(tongue(BusFirst8 - 5, BusFirst8 + Fingers8 * FingerPitch + 2));
    board = board.united(tongue(BusFirst16 - 4, BusFirst16 + Fingers16 * FingerPitch - 2));
    // The step beside the bracket leaves room for the bracket's tongue in the slot.
    QPainterPath notch;
    notch.addRect(QRectF(524, 338, 40, 40));
    board = board.subtracted(notch);
    painter.setPen(QPen(MaskEdge, 1));
    painter.setBrush(Mask);
    painter.drawPath(board);
}

void drawFingers(QPainter &painter)
{
    const auto finger = [&](int x) {
        painter.fillRect(x, FingerTop, 5, 30, Gold);
        painter.fillRect(x, FingerTop, 1, 30, GoldLight);
        painter.fillRect(x + 4, FingerTop, 1, 30, GoldDark);
        painter.fillRect(x, FingerTop + 29, 5, 1, GoldDark);
    };
    for (int i = 0; i < Fingers8; ++i)
        finger(BusFirst8 + i * FingerPitch);
    for (int i = 0; i < Fingers16; ++i)
        finger(BusFirst16 + i * FingerPitch);
}

void drawTraces(QPainter &painter)
{
    // Stubs from the bus fingers that do not run straight to a buffer end in vias.
    for (int i = 0; i < Fingers8; ++i) {
        // Fingers 11 to 20 belong to the ten data lines drawn further down.
        if (i >= 11 && i <= 20)
            continue;
        const int x = fingerX(BusFirst8, i);
        // Even fingers end at row 350 and odd ones at 343, so the vias of neighbours are
        // staggered.
        const int end = 350 - (i % 2) * 7;
        trace(painter, {{x, FingerTop}, {x, end}});
        via(painter, {x, end - 1});
    }
    for (int i = 0; i < Fingers16; ++i) {
        // Fingers 3 to 7 carry the interrupt lines and 10 to 17 the low buffer, both drawn by the
        // loops below. If those loops take other fingers, this test must change with them.
        if ((i >= 3 && i <= 7) || (i >= 10 && i <= 17))
            continue;
        const int x = fingerX(BusFirst16, i);
        const int end = 350 - (i % 2) * 7;
        trace(painter, {{x, FingerTop}, {x, end}});
        via(painter, {x, end - 1});
    }
    // Data lines climb straight into the buffers above the fingers.
    for (int leg = 0; leg < 10; ++leg) {
        const QPoint data = bottomLeg(BufferData, leg);
        const int finger = fingerX(BusFirst8, 11 + leg);
        // The middle piece climbs as far as it moves sideways, hence 45 degrees. Leg 0 is at 360 +
        // 4 = 364 and finger 11 at 357, so the run turns at (357, 344) and at (364, 337). Leg and
        // finger pitch are both 8, so the difference of 7 holds for all ten and the runs stay
        // parallel.
        trace(painter, {{finger, FingerTop}, {finger, 344}, {data.x(), 344 - (data.x() - finger)}, data});
        const QPoint low = bottomLeg(BufferLow, leg);
        if (leg < 8) {
            const int lowFinger = fingerX(BusFirst16, 10 + leg);
            trace(painter, {{lowFinger, FingerTop}, {lowFinger, 344}, {low.x(), 344 - (low.x() - lowFinger)}, low});
        }
    }
    // Interrupt lines of the high levels drop to the extension fingers.
    for (int column = 0; column < 5; ++column) {
        const int x = 123 + column * 8;
        const int finger = fingerX(BusFirst16, 3 + column);
        trace(painter, {{x, 313}, {x, 330}, {finger, 330 + (x - finger)}, {finger, FingerTop}});
    }
    // Supply runs wide up the left edge and along the top; ground leaves the first finger.
    trace(painter, {{30, 344}, {30, 24}, {300, 24}}, 3);
    via(painter, {300, 24});
    trace(painter, {{fingerX(BusFirst8, 0), 350}, {fingerX(BusFirst8, 0), 336}, {262, 336}, {262, 292}}, 2);

    // UART A to the port A receiver, beneath the jumper block.
    for (int k = 0; k < 4; ++k) {
        const QPoint from = bottomLeg(UartA, 19 - k);
        const QPoint to = topLeg(ReceiverA, k);
        // UART legs are taken from the right and receiver legs from the left, each pair one level
        // lower, so the runs nest without crossing: k = 0 joins x 244 to 323 on row 79, k = 1
        // joins 237 to 331 on row 82. Their right ends pass under the receiver's body, which is
        // painted later.
        const int level = 79 + 3 * k;
        trace(painter, {from, {from.x(), level}, {to.x(), level}, to});
    }
    // UART A to the port A driver, along the top edge.
    for (int k = 0; k < 3; ++k) {
        const QPoint from = topLeg(UartA, 19 - k);
        const QPoint to = topLeg(DriverA, k);
        // The same nesting upwards; the third run, on row 16, is just inside the board's top edge
        // at 14.
        const int level = 22 - 3 * k;
        trace(painter, {from, {from.x(), level}, {to.x(), level}, to});
    }
    // UART A to the address decoder.
    for (int k = 0; k < 6; ++k) {
        const QPoint from = bottomLeg(UartA, 1 + k);
        const QPoint to = topLeg(Decoder, k);
        // Both ends count from the left here, so a run further right turns on a higher row to stay
        // clear of the one before. For k = 0 both legs stand at x = 122 and the run is simply
        // straight.
        const int level = 87 - 2 * k;
        trace(painter, {from, {from.x(), level}, {to.x(), level}, to});
    }
    // Port A signals to the connector.
    trace(painter, {bottomLeg(TransceiverA1, 3), {legX(TransceiverA1, 3), 60}, {442, 60}, {442, 77}, {503, 77}});
    trace(painter, {bottomLeg(TransceiverA1, 2), {legX(TransceiverA1, 2), 64}, {437, 64}, {437, 86}, {503, 86}});
    trace(painter, {bottomLeg(TransceiverA2, 3), {legX(TransceiverA2, 3), 104}, {503, 104}});
    trace(painter, {bottomLeg(TransceiverA2, 1), {legX(TransceiverA2, 1), 108}, {510, 108}});
    trace(painter,
          {bottomLeg(DriverA, 7), {legX(DriverA, 7), 58}, {436, 58}, {436, 50}, {447, 50}, {447, 95}, {503, 95}});
    trace(painter, {{484, 126}, {494, 126}, {494, 113}, {503, 113}});
    trace(painter, {{484, 142}, {497, 142}, {497, 122}});
    via(painter, {497, 121});

    // UART B to its receiver and driver.
    for (int k = 0; k < 4; ++k) {
        const QPoint from = bottomLeg(UartB, 19 - k);
        const QPoint to = bottomLeg(ReceiverB, k);
        const int level = 288 - 3 * k;
        trace(painter, {from, {from.x(), level}, {to.x(), level}, to});
    }
    for (int k = 0; k < 4; ++k) {
        const QPoint from = topLeg(UartB, 19 - k);
        const QPoint to = topLeg(DriverB, k);
        const int level = 197 - 3 * k;
        trace(painter, {from, {from.x(), level}, {to.x(), level}, to});
    }
    // Port B signals to its connector.
    trace(painter, {topLeg(TransceiverB1, 3), {legX(TransceiverB1, 3), 190}, {498, 190}, {498, 250}, {510, 250}});
    trace(painter, {bottomLeg(TransceiverB2, 3), {legX(TransceiverB2, 3), 282}, {498, 282}, {498, 273}, {503, 273}});
    trace(painter, {{490, 246}, {496, 246}, {496, 264}, {503, 264}});
    trace(painter, {{490, 262}, {494, 262}, {494, 300}});
    via(painter, {494, 301});

    // The address switches feed the comparator through their pull-up networks.
    for (int k = 0; k < 7; ++k) {
        // One run per switch, 8 rows apart. For k = 0 it goes from (92, 150) to x = 108, under the
        // resistor network painted later, up to row 144, across to decoder leg 0 at x = 122 and up
        // to its leg point on row 120. Each further run turns a pixel more to the right and a row
        // higher, and trace() leaves its sloping piece uncut.
        const int yA = 150 + k * 8;
        trace(painter,
              {{92, yA}, {108, yA}, {108 + k, 144 - k}, {bottomLeg(Decoder, k).x(), 144 - k}, bottomLeg(Decoder, k)});
    }
    for (int k = 0; k < 7; ++k) {
        const int yB = 249 + k * 8;
        via(painter, {106, yB});
        trace(painter, {{92, yB}, {105, yB}});
    }
    trace(painter, {bottomLeg(Comparator, 6),
                    {legX(Comparator, 6), 188},
                    {240, 188},
                    {240, 130},
                    {legX(Glue, 0), 130},
                    bottomLeg(Glue, 0)});
    trace(painter, {{226, 158}, {236, 158}, {236, 126}, {legX(Glue, 1), 126}, bottomLeg(Glue, 1)});
    for (int k = 0; k < 3; ++k) {
        const QPoint from = bottomLeg(Glue, 5 + k);
        trace(painter, {from, {from.x(), 124 + 4 * k}, {300 + 4 * k, 124 + 4 * k}, {300 + 4 * k, 196}});
    }
}

// A black pin header: one moulded cell per pin, a gold square post in each.
void header(QPainter &painter, const QRect &body, int columns, int rows)
{
    painter.fillRect(body, Plastic);
    for (int row = 0; row < rows; ++row) {
        // Edges are computed from the whole body each time, so a remainder is spread over the
        // cells and the last one ends at the body's edge.
        const int top = body.top() + row * body.height() / rows;
        const int bottom = body.top() + (row + 1) * body.height() / rows;
        for (int column = 0; column < columns; ++column) {
            const int left = body.left() + column * body.width() / columns;
            const int right = body.left() + (column + 1) * body.width() / columns;
            // The cell leaves out its last column and row, which keeps a dark line between
            // neighbours.
            const QRect cell(left, top, right - left - 1, bottom - top - 1);
            fillFrame(painter, cell, PlasticRim);
            const int x = left + (cell.width() - 1) / 2 - 1;
            const int y = top + (cell.height() - 1) / 2 - 1;
            painter.fillRect(x, y, 3, 3, Gold);
            dot(painter, x, y, GoldLight);
            dot(painter, x + 2, y + 2, GoldDark);
            dot(painter, x + 1, y + 2, GoldDark);
            dot(painter, x + 2, y + 1, GoldDark);
        }
    }
}

// Slide switches stacked down the body, numbered on it; every slider stands at the side away from "ON".
void dipSwitch(QPainter &painter, const QRect &body, int positions)
{
    painter.fillRect(body, DipBody);
    fillFrame(painter, body, DipEdge);
    const int slotLeft = body.left() + 6;
    for (int i = 0; i < positions; ++i) {
        // The frame's two rows are left out and the rest is shared: for a body at top 146, 61
        // high, with 7 switches, the first gets the edges 147 and 155, and its slot starts at (147
        // + 155) / 2 - 2 = 149.
        const int top = body.top() + 1 + i * (body.height() - 2) / positions;
        const int bottom = body.top() + 1 + (i + 1) * (body.height() - 2) / positions;
        const int y = (top + bottom) / 2 - 2;
        painter.fillRect(slotLeft, y, 14, 5, DipSlot);
        painter.fillRect(slotLeft + 8, y, 6, 5, Knob);
        painter.fillRect(slotLeft + 8, y + 4, 6, 1, KnobShade);
        painter.fillRect(slotLeft + 13, y, 1, 5, KnobShade);
        // A single character counted up from '1', so a block can number at most nine positions;
        // the second char ends the string.
        const char digit[2] = {char('1' + i), '\0'};
        drawLettering(painter, {body.right() - 5, y}, digit, Knob, Lettering::Small);
    }
}

void dipChip(QPainter &painter, const Chip &chip)
{
    const QRect &body = chip.body;
    for (int leg = 0; leg < chip.legsPerSide; ++leg) {
        const int x = legX(chip, leg) - 1;
        // Each leg is 3 by 4 pixels and touches the body from above or below; its middle column is
        // legX(), where the traces end.
        for (const int y : {body.top() - 4, body.bottom() + 1}) {
            painter.fillRect(x, y, 3, 4, Tin);
            painter.fillRect(x + 2, y, 1, 4, TinDark);
        }
    }
    painter.fillRect(body, ChipBody);
    painter.fillRect(body.left(), body.top(), body.width(), 1, ChipSheen);
    painter.fillRect(body.left(), body.top(), 1, body.height(), ChipSheen);
    const int middle = body.center().y();
    // Widths of the notch's six rows, shorter at both ends to look round. Starting at middle - 2
    // centres it, since the bodies have an even height: UartA has rows 36 to 69, middle 52, and
    // the notch takes 50 to 55.
    const int notch[] = {2, 3, 3, 3, 3, 2};
    for (int i = 0; i < 6; ++i)
        painter.fillRect(body.left(), middle - 2 + i, notch[i], 1, ChipNotch);
    painter.fillRect(body.left() + 4, body.bottom() - 4, 2, 2, ChipSheen);
    // Large lettering needs a body at least 22 high and 50 wide, so the transceivers, 30 wide, get
    // the small one.
    const Lettering size = body.height() >= 22 && body.width() >= 50 ? Lettering::Large : Lettering::Small;
    const int width = letteringWidth(chip.marking, size);
    drawLettering(painter, {body.center().x() - width / 2 + 1, middle - letteringHeight(size) / 2}, chip.marking,
                  ChipInk, size);
}

// A metal-can clock oscillator; the square corner marks pin 1.
void oscillator(QPainter &painter, const QRect &can)
{
    painter.fillRect(can, Steel);
    fillFrame(painter, can, SteelDark);
    const QRect rim = can.adjusted(2, 2, -2, -2);
    painter.fillRect(rim.left(), rim.top(), rim.width(), 1, SteelLight);
    painter.fillRect(rim.left(), rim.top(), 1, rim.height(), SteelLight);
    painter.fillRect(rim.left(), rim.bottom(), rim.width(), 1, SteelDark);
    painter.fillRect(rim.right(), rim.top(), 1, rim.height(), SteelDark);
    // Three corners are painted over with board green, which makes them look rounded and leaves
    // the lower left one square.
    dot(painter, can.left(), can.top(), Mask);
    dot(painter, can.right(), can.top(), Mask);
    dot(painter, can.right(), can.bottom(), Mask);
    drawLettering(painter, {can.left() + 7, can.top() + 6}, "14.7456", SteelDark, Lettering::Small);
    drawLettering(painter, {can.left() + 14, can.top() + 13}, "MHZ", SteelDark, Lettering::Small);
}

// An axial resistor lying between two holes on one row or one column.
void resistor(QPainter &painter, QPoint from, QPoint to, std::initializer_list<QColor> bands)
{
    // `from` has to be the left or upper hole, or the length below would come out negative.
    const bool across = from.y() == to.y();
    painter.setPen(QPen(Tin, 1));
    painter.drawLine(from, to);
    solderPad(painter, from);
    solderPad(painter, to);
    // Leaves 6 pixels of lead and joint at each end. From 330 to 370 the body is 40 - 12 = 28 long
    // and starts at 336.
    const int length = (across ? to.x() - from.x() : to.y() - from.y()) - 12;
    const QPoint start = from + (across ? QPoint(6, -2) : QPoint(-2, 6));
    const QRect body = across ? QRect(start, QSize(length, 5)) : QRect(start, QSize(5, length));
    painter.fillRect(body.adjusted(across ? 1 : 0, across ? 0 : 1, across ? -1 : 0, across ? 0 : -1), ResistorBody);
    painter.fillRect(body.adjusted(across ? 0 : 1, across ? 1 : 0, across ? 0 : -1, across ? -1 : 0), ResistorBody);
    // Bands are 2 wide with 1 between them, at offsets 3, 6 and 9. The tolerance band is measured
    // from the far end instead, which sets it apart.
    int offset = 3;
    for (const QColor &band : bands) {
        if (across)
            painter.fillRect(body.left() + offset, body.top(), 2, 5, band);
        else
            painter.fillRect(body.left(), body.top() + offset, 5, 2, band);
        offset += 3;
    }
    const QRect tolerance =
        across ? QRect(body.right() - 3, body.top(), 2, 5) : QRect(body.left(), body.bottom() - 3, 5, 2);
    painter.fillRect(tolerance, BandGold);
}

// A ceramic disc capacitor between two holes 10 pixels apart.
void discCapacitor(QPainter &painter, QPoint from, bool across)
{
    const QPoint to = from + (across ? QPoint(10, 0) : QPoint(0, 10));
    solderPad(painter, from);
    solderPad(painter, to);
    const QPoint centre = (from + to) / 2;
    const QRect disc =
        across ? QRect(centre.x() - 4, centre.y() - 2, 9, 5) : QRect(centre.x() - 2, centre.y() - 4, 5, 9);
    painter.fillRect(disc.adjusted(1, 0, -1, 0), CapBody);
    painter.fillRect(disc.adjusted(0, 1, 0, -1), CapBody);
    dot(painter, disc.left() + 1, disc.top() + 1, CapSheen);
}

// A radial electrolytic seen from above: sleeve, polarity stripe and the scored aluminium top.
void electrolytic(QPainter &painter, QPoint centre, int radius)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(SleeveBlue);
    painter.drawEllipse(centre, radius, radius);
    // The clip keeps the stripe inside the round sleeve; restore() lifts it again before the top
    // is painted.
    painter.save();
    QPainterPath sleeve;
    sleeve.addEllipse(centre, radius, radius);
    painter.setClipPath(sleeve);
    painter.fillRect(centre.x() - radius, centre.y() - radius, radius / 2, 2 * radius + 1, SleeveStripe);
    painter.restore();
    painter.setBrush(Steel);
    painter.drawEllipse(centre, radius - 3, radius - 3);
    painter.setPen(QPen(SteelDark, 1));
    painter.drawLine(centre + QPoint(-3, 0), centre + QPoint(3, 0));
    painter.drawLine(centre + QPoint(0, -3), centre + QPoint(0, 3));
    drawLettering(painter, {centre.x() - radius - 3, centre.y() - radius}, "+", Silk, Lettering::Small);
}

// A single-in-line resistor network standing on edge; the dot marks the common pin.
void network(QPainter &painter, const QRect &body)
{
    painter.fillRect(body, NetworkBody);
    painter.fillRect(body.left(), body.top(), 1, body.height(), ChipSheen);
    painter.fillRect(body.left() + 2, body.top() + 2, 2, 2, Silk);
}

// A right-angle nine-pin D connector at the bracket, centred on `centre` down the edge.
void connectorOnBoard(QPainter &painter, int centre)
{
    for (int pin = 0; pin < 5; ++pin) {
        // Five pins 9 apart, from centre - 18 to centre + 18; the second column of four fits in
        // between. For port A these are rows 77 to 113 and 81 to 108, and the port traces in
        // drawTraces() end on rows out of these sets.
        const int y = centre - 18 + pin * 9;
        painter.fillRect(505, y, 14, 1, Tin);
        solderPad(painter, {505, y});
    }
    for (int pin = 0; pin < 4; ++pin) {
        const int y = centre - 14 + pin * 9;
        painter.fillRect(512, y, 7, 1, Tin);
        solderPad(painter, {512, y});
    }
    const QRect body(518, centre - 40, 24, 81);
    painter.fillRect(body, Plastic);
    painter.fillRect(body.left(), body.top(), 1, body.height(), PlasticRim);
    for (int ridge = 0; ridge < 3; ++ridge)
        painter.fillRect(body.left() + 5 + ridge * 6, body.top() + 4, 1, body.height() - 8, PlasticRim);
    // The shell's flange and board-lock feet.
    for (const int end : {centre - 52, centre + 41}) {
        // Each foot is 12 high: one covers centre - 52 to centre - 41, the other centre + 41 to
        // centre + 52, so they mirror each other just inside the flange's ends at 53.
        const QRect foot(528, end, 14, 12);
        painter.fillRect(foot, Steel);
        fillFrame(painter, foot, SteelDark);
        painter.fillRect(foot.left() + 5, foot.top() + 4, 4, 4, SteelDark);
        dot(painter, foot.left() + 6, foot.top() + 5, SteelLight);
    }
    const QRect flange(542, centre - 53, 5, 107);
    painter.fillRect(flange, Steel);
    painter.fillRect(flange.left(), flange.top(), 1, flange.height(), SteelLight);
    painter.fillRect(flange.right(), flange.top(), 1, flange.height(), SteelDark);
}

// The part of the connector that shows outside the bracket: the D shell and its two jack posts.
void connectorOutside(QPainter &painter, int centre)
{
    const QRect shell(556, centre - 30, 12, 61);
    painter.fillRect(shell, Steel);
    fillFrame(painter, shell, SteelDark);
    painter.fillRect(shell.left() + 1, shell.top() + 1, 2, shell.height() - 2, SteelLight);
    for (const int post : {centre - 44, centre + 44}) {
        const QRect hex(556, post - 5, 9, 11);
        painter.fillRect(hex.adjusted(0, 1, 0, -1), SteelDark);
        painter.fillRect(hex.adjusted(1, 0, -1, 0), SteelDark);
        painter.fillRect(hex.adjusted(1, 2, -2, -2), Steel);
        dot(painter, hex.left() + 2, hex.top() + 3, SteelLight);
    }
}

// The mounting bracket, seen on edge, with the screw tab folded outward at the top.
void bracket(QPainter &painter)
{
    painter.fillRect(548, 8, 8, 386, Steel);
    painter.fillRect(548, 8, 2, 386, SteelLight);
    painter.fillRect(555, 8, 1, 386, SteelDark);
    painter.fillRect(550, 394, 5, 28, Steel);
    painter.fillRect(550, 394, 1, 28, SteelLight);
    painter.fillRect(554, 394, 1, 28, SteelDark);
    painter.fillRect(551, 422, 3, 3, SteelDark);
    painter.fillRect(548, 4, 40, 6, Steel);
    painter.fillRect(548, 4, 40, 1, SteelLight);
    painter.fillRect(548, 9, 40, 1, SteelDark);
    // Painted in the background colour over the finished tab, this cuts an open slot into its
    // upper edge, with a dark line below it.
    painter.fillRect(574, 4, 6, 4, Backdrop);
    painter.fillRect(574, 8, 6, 1, SteelDark);
}

void drawSilkscreen(QPainter &painter)
{
    // Jumper and switch legends.
    text(painter, 257, 32, "ECHO");
    text(painter, 262, 44, "RTS");
    text(painter, 257, 52, "AUTO");
    smallText(painter, 284, 24, "J1");
    text(painter, 234, 165, "ECHO");
    text(painter, 239, 177, "RTS");
    text(painter, 234, 185, "AUTO");
    smallText(painter, 261, 157, "J2");

    text(painter, 414, 137, "BIAS");
    text(painter, 416, 243, "BIAS");
    smallText(painter, 404, 152, "J7");
    smallText(painter, 422, 277, "J8");

    text(painter, 439, 113, "TERM");
    text(painter, 449, 227, "TERM");
    textCentred(painter, 461, 165, "232", Lettering::Small);
    textCentred(painter, 479, 165, "422", Lettering::Small);
    textCentred(painter, 467, 281, "232", Lettering::Small);
    textCentred(painter, 485, 281, "422", Lettering::Small);
    smallText(painter, 442, 124, "J3");
    smallText(painter, 451, 240, "J4");

    text(painter, 65, 137, "ADDR");
    text(painter, 65, 236, "ADDR");
    smallText(painter, 50, 138, "SW1");
    smallText(painter, 50, 237, "SW2");
    smallText(painter, 55, 149, "ON");
    smallText(painter, 55, 248, "ON");

    // One label per jumper column. The step of 8 matches the block's columns and the interrupt
    // runs in drawTraces(), which start from the same 123 + column * 8.
    const char *high[] = {"15", "14", "12", "11", "10"};
    // Two-digit levels alternate between two lines so that neighbours do not run together.
    for (int column = 0; column < 5; ++column)
        textCentred(painter, 123 + column * 8, column % 2 == 0 ? 279 : 273, high[column], Lettering::Small);
    const char *low[] = {"2", "3", "4", "5", "6", "7"};
    for (int column = 0; column < 6; ++column)
        textCentred(painter, 288 + column * 8, 290, low[column], Lettering::Small);
    for (const QPoint &at : {QPoint(113, 292), QPoint(278, 303)}) {
        drawLettering(painter, at, "B", Silk, Lettering::Small);
        drawLettering(painter, at + QPoint(0, 9), "A", Silk, Lettering::Small);
    }
    text(painter, 131, 317, "IRQ");
    text(painter, 336, 306, "IRQ");

    text(painter, 500, 32, "PORT A");
    text(painter, 500, 192, "PORT B");
    smallText(painter, 528, 153, "P1");
    smallText(painter, 528, 313, "P2");

    // Part references beside the chips.
    smallText(painter, 100, 42, "U1");
    smallText(painter, 100, 214, "U2");
    smallText(painter, 108, 103, "U3");
    smallText(painter, 202, 103, "U4");
    smallText(painter, 108, 159, "U5");
    smallText(painter, 308, 36, "U6");
    smallText(painter, 308, 80, "U7");
    smallText(painter, 428, 34, "U8");
    smallText(painter, 428, 78, "U9");
    smallText(painter, 286, 210, "U10");
    smallText(painter, 286, 252, "U11");
    smallText(painter, 408, 208, "U12");
    smallText(painter, 386, 274, "U13");
    smallText(painter, 176, 291, "U14");
    smallText(painter, 360, 291, "U15");
    smallText(painter, 186, 139, "X1");

    // Maker and model.
    text(painter, 452, 300, "TRX-7D");
    text(painter, 452, 311, "QUARN");
    smallText(painter, 452, 322, "REV C");
}

void drawParts(QPainter &painter)
{
    for (const Chip *chip :
         {&UartA, &UartB, &Decoder, &Glue, &Comparator, &DriverA, &ReceiverA, &TransceiverA1, &TransceiverA2, &DriverB,
          &ReceiverB, &TransceiverB1, &TransceiverB2, &BufferLow, &BufferData})
        dipChip(painter, *chip);
    oscillator(painter, Oscillator);

    // Port A: echo above RTS and AUTO, termination above the protocol block, bias beside it.
    header(painter, {282, 31, 16, 9}, 2, 1);
    header(painter, {282, 43, 16, 16}, 2, 2);
    header(painter, {465, 112, 18, 9}, 2, 1);
    header(painter, {456, 122, 27, 40}, 3, 5);
    header(painter, {418, 147, 16, 16}, 2, 2);
    // Port B.
    header(painter, {259, 164, 16, 9}, 2, 1);
    header(painter, {259, 176, 16, 16}, 2, 2);
    header(painter, {475, 226, 16, 9}, 2, 1);
    header(painter, {462, 238, 27, 40}, 3, 5);
    header(painter, {420, 253, 16, 8}, 2, 1);
    header(painter, {420, 266, 16, 8}, 2, 1);
    // Interrupt levels: upper pin pair routes port B, lower pair port A.
    header(painter, {119, 286, 40, 27}, 5, 3);
    header(painter, {284, 297, 48, 27}, 6, 3);

    // The second block stands 99 rows below the first, as do its network and its traces, so the
    // sets have to be moved together.
    dipSwitch(painter, {63, 146, 28, 61}, 7);
    dipSwitch(painter, {63, 245, 28, 61}, 7);
    network(painter, {96, 147, 6, 59});
    network(painter, {96, 246, 6, 59});

    // Brown-red-brown marks the 120 ohm terminators; the others are pull-ups and bias resistors.
    resistor(painter, {404, 106}, {404, 138}, {Brown, Red, Brown});
    // Brown, black, orange reads 10 with three zeros, 10 kilohms; yellow, violet, red is 4.7
    // kilohms, and brown, black, red further down is 1 kilohm.
    resistor(painter, {330, 128}, {370, 128}, {Brown, Black, Orange});
    resistor(painter, {330, 140}, {370, 140}, {Brown, Black, Orange});
    resistor(painter, {330, 152}, {370, 152}, {Yellow, Violet, Red});
    resistor(painter, {452, 342}, {488, 342}, {Brown, Black, Orange});
    resistor(painter, {420, 215}, {450, 215}, {Brown, Red, Brown});
    resistor(painter, {40, 60}, {40, 100}, {Brown, Black, Red});
    resistor(painter, {48, 60}, {48, 100}, {Brown, Black, Red});

    discCapacitor(painter, {100, 78}, true);
    discCapacitor(painter, {100, 314}, true);
    discCapacitor(painter, {306, 58}, true);
    discCapacitor(painter, {384, 60}, true);
    discCapacitor(painter, {286, 232}, false);
    discCapacitor(painter, {366, 232}, false);
    discCapacitor(painter, {346, 318}, false);
    discCapacitor(painter, {232, 140}, false);
    discCapacitor(painter, {60, 120}, true);
    electrolytic(painter, {40, 326}, 11);
    electrolytic(painter, {40, 204}, 8);

    connectorOnBoard(painter, PortACentre);
    connectorOnBoard(painter, PortBCentre);
}

} // namespace

QImage drawBoard()
{
    // The format has no transparency and a new QImage holds arbitrary pixels, so the whole image
    // is filled before anything is drawn.
    QImage image(BoardWidth, BoardHeight, QImage::Format_RGB32);
    image.fill(Backdrop);
    QPainter painter(&image);
    // Off, so that shapes get hard edges in flat palette colours, like the single-pixel marks
    // beside them.
    painter.setRenderHint(QPainter::Antialiasing, false);
    connectorOutside(painter, PortACentre);
    connectorOutside(painter, PortBCentre);
    drawOutline(painter);
    // Traces go before fingers and parts, which cover their ends: the finger traces start at
    // FingerTop, under the gold.
    drawTraces(painter);
    drawFingers(painter);
    drawSilkscreen(painter);
    drawParts(painter);
    bracket(painter);
    // The painter has to let go of the image before it is returned.
    painter.end();
    return image;
}

} // namespace BoardArt
