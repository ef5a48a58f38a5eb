#include "BaseAddress.h"
#include "SetupSheet.h"
#include "SheetLayout.h"
#include "SheetPixels.h"
#include "ThreeJumper.h"
#include "TwoJumper.h"

#include <QLocale>
#include <QPainter>
#include <QTest>

#include <memory>

using SheetPixels::Block;
using SheetPixels::Knob;
using SheetPixels::near;
using SheetPixels::Shunt;

class TestSheetDrawing : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void paperFollowsTheLocale_data();
    void paperFollowsTheLocale();
    void controlsAreDrawnAsTheyMustBeSet_data();
    void controlsAreDrawnAsTheyMustBeSet();
};

void TestSheetDrawing::paperFollowsTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QPageSize::PageSizeId>("paper");
    QTest::newRow("American English prints on Letter") << "en_US" << QPageSize::Letter;
    QTest::newRow("Canadian French prints on Letter though metric") << "fr_CA" << QPageSize::Letter;
    QTest::newRow("British English prints on A4 though imperial") << "en_GB" << QPageSize::A4;
    QTest::newRow("German prints on A4") << "de_DE" << QPageSize::A4;
    QTest::newRow("the C locale prints on A4") << "C" << QPageSize::A4;
}

void TestSheetDrawing::paperFollowsTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(QPageSize::PageSizeId, paper);
    QCOMPARE(SetupSheet::pageSizeFor(QLocale(locale)).id(), paper);
}

void TestSheetDrawing::controlsAreDrawnAsTheyMustBeSet_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<Orientation::TOrientationType>("orientation");
    QTest::addColumn<int>("state");
    QTest::addColumn<QPoint>("first");
    QTest::addColumn<QColor>("firstColour");
    QTest::addColumn<QPoint>("second");
    QTest::addColumn<QColor>("secondColour");

    // Points are in the control's own pixels; a face 43 x 18 has its left end at (4, 9) and its
    // right end at (39, 9), a two-pin face its pins' gap at (17, 9).
    QTest::newRow("a closed two-pin jumper is a shunt from end to end")
        << "two" << Orientation::otUp << 1 << QPoint(4, 9) << Shunt << QPoint(17, 9) << Shunt;
    QTest::newRow("an open two-pin jumper shows its bare block")
        << "two" << Orientation::otUp << 0 << QPoint(4, 9) << Block << QPoint(17, 9) << Block;
    QTest::newRow("a three-pin jumper facing up shunts its left pair")
        << "three" << Orientation::otUp << int(Orientation::jsLeft) << QPoint(4, 9) << Shunt << QPoint(39, 9) << Block;
    QTest::newRow("a three-pin jumper facing right shunts its upper pair for left")
        << "three" << Orientation::otRight << int(Orientation::jsLeft) << QPoint(9, 4) << Shunt << QPoint(9, 39)
        << Block;
    QTest::newRow("a three-pin jumper facing left shunts its lower pair for left")
        << "three" << Orientation::otLeft << int(Orientation::jsLeft) << QPoint(9, 39) << Shunt << QPoint(9, 4)
        << Block;
    QTest::newRow("a three-pin jumper facing down shunts its left-hand pair for right")
        << "three" << Orientation::otDown << int(Orientation::jsRight) << QPoint(4, 9) << Shunt << QPoint(39, 9)
        << Block;
    QTest::newRow("an open three-pin jumper has no shunt")
        << "three" << Orientation::otUp << int(Orientation::jsOpen) << QPoint(4, 9) << Block << QPoint(39, 9) << Block;
    // Address 200: only A9, the rightmost switch facing up, stands OFF (knob low).
    QTest::newRow("the switch facing up stands A9 off for address 200")
        << "switch" << Orientation::otUp << 0x200 << QPoint(93, 30) << Knob << QPoint(93, 17) << Block;
    QTest::newRow("the switch facing up stands A3 on for address 200")
        << "switch" << Orientation::otUp << 0x200 << QPoint(9, 17) << Knob << QPoint(9, 30) << Block;
    QTest::newRow("the switch facing right puts A9 at the bottom, off to the left")
        << "switch" << Orientation::otRight << 0x200 << QPoint(30, 93) << Knob << QPoint(43, 93) << Block;
}

void TestSheetDrawing::controlsAreDrawnAsTheyMustBeSet()
{
    QFETCH(QString, kind);
    QFETCH(Orientation::TOrientationType, orientation);
    QFETCH(int, state);
    QFETCH(QPoint, first);
    QFETCH(QColor, firstColour);
    QFETCH(QPoint, second);
    QFETCH(QColor, secondColour);

    // The controls stand on a widget of their own, never shown: the sheet draws them from state.
    QWidget panel;
    TOrientedControl *control = nullptr;
    if (kind == QLatin1String("two")) {
        auto *jumper = new TTwoJumper(&panel);
        jumper->setClosed(state != 0);
        control = jumper;
    } else if (kind == QLatin1String("three")) {
        auto *jumper = new TThreeJumper(&panel);
        jumper->setJumperState(Orientation::TJumperState(state));
        control = jumper;
    } else {
        auto *address = new TBaseAddress(&panel);
        address->setBaseAddressStr(QString::number(state, 16));
        control = address;
    }
    control->setOrientation(orientation);
    if (Orientation::isVertical(orientation))
        control->resize(control->size().transposed());
    control->move(20, 30);

    SheetContent content;
    content.cardName = QStringLiteral("TRX-7D");
    content.date = QDate(2026, 12, 16);
    SheetOption option;
    option.name = QStringLiteral("Test option");
    option.hardware = {control};
    content.options = {option};

    QImage page(2000, 2828, QImage::Format_RGB32);
    page.fill(Qt::white);
    SetupSheet::render(content, &page);

    const SheetLayout layout(content, QSizeF(page.size()));
    auto colourAt = [&](const QPoint &point) { return SheetPixels::colourAt(page, layout, 0, control, point); };
    QVERIFY2(near(colourAt(first), firstColour), qPrintable(colourAt(first).name()));
    QVERIFY2(near(colourAt(second), secondColour), qPrintable(colourAt(second).name()));
}

QTEST_MAIN(TestSheetDrawing)
#include "tst_sheetdrawing.moc"
