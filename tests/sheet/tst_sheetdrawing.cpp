#include "BaseAddress.h"
#include "SetupSheet.h"
#include "SheetLayout.h"
#include "SheetPixels.h"
#include "ThreeJumper.h"
#include "TwoJumper.h"

#include <QLocale>
#include <QPainter>
#include <QProcessEnvironment>
#include <QTest>

#include <algorithm>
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
    void paperFollowsTheEnvironment_data();
    void paperFollowsTheEnvironment();
    void landscapePageKeepsTheSheetUpright();
    void marksSurviveGreyscale_data();
    void marksSurviveGreyscale();
    void controlsAreDrawnAsTheyMustBeSet_data();
    void controlsAreDrawnAsTheyMustBeSet();
    void beforeInstallListStandsClearOfTheRest_data();
    void beforeInstallListStandsClearOfTheRest();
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

void TestSheetDrawing::paperFollowsTheEnvironment_data()
{
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QString>("systemLocale");
    QTest::addColumn<QPageSize::PageSizeId>("paper");
    QTest::newRow("LC_PAPER over LANG: German paper for American English")
        << QStringList{"LANG=en_US.UTF-8", "LC_PAPER=de_DE.UTF-8"} << "en_US" << QPageSize::A4;
    QTest::newRow("LC_PAPER over LANG: American paper for German")
        << QStringList{"LANG=de_DE.UTF-8", "LC_PAPER=en_US.UTF-8"} << "de_DE" << QPageSize::Letter;
    QTest::newRow("LC_ALL over LC_PAPER")
        << QStringList{"LC_ALL=fr_CA.UTF-8", "LC_PAPER=de_DE.UTF-8"} << "fr_CA" << QPageSize::Letter;
    QTest::newRow("LANG when LC_PAPER is unset") << QStringList{"LANG=en_US.UTF-8"} << "en_US" << QPageSize::Letter;
    QTest::newRow("LC_MEASUREMENT does not choose paper where LANG names a country")
        << QStringList{"LANG=en_US.UTF-8", "LC_MEASUREMENT=de_DE.UTF-8"} << "de_DE" << QPageSize::Letter;
    QTest::newRow("a modifier after the name") << QStringList{"LC_PAPER=de_DE.UTF-8@euro"} << "C" << QPageSize::A4;
    QTest::newRow("LC_PAPER=C falls back to the system locale")
        << QStringList{"LANG=C.UTF-8", "LC_PAPER=C"} << "en_US" << QPageSize::Letter;
    QTest::newRow("nothing set falls back to the system locale") << QStringList{} << "en_GB" << QPageSize::A4;
}

void TestSheetDrawing::paperFollowsTheEnvironment()
{
    QFETCH(QStringList, variables);
    QFETCH(QString, systemLocale);
    QFETCH(QPageSize::PageSizeId, paper);
    QProcessEnvironment environment;
    for (const QString &variable : variables)
        environment.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    QCOMPARE(SetupSheet::paperFor(environment, QLocale(systemLocale)).id(), paper);
}

namespace {

// Seven options in both marks, each with a site on a dark board and a drawn jumper pair.
struct Sample
{
    SheetContent content;
    std::unique_ptr<QWidget> panel = std::make_unique<QWidget>();

    Sample()
    {
        content.cardName = QStringLiteral("TRX-7D");
        content.date = QDate(2026, 12, 16);
        content.board = QImage(600, 437, QImage::Format_RGB32);
        content.board.fill(QColor(0x14, 0x3C, 0x1E));
        auto *shunt = new TTwoJumper(panel.get());
        shunt->setClosed(true);
        auto *bare = new TTwoJumper(panel.get());
        bare->move(0, 18);
        for (int i = 0; i < 7; ++i) {
            SheetOption option;
            option.name = QStringLiteral("Option %1").arg(i + 1);
            option.choices = {{QStringLiteral("Ports A and B"), QStringLiteral("Choice")}};
            option.changed = i % 2 == 0;
            option.sites = {QRect(60 + 70 * i, 200, 40, 40)};
            option.hardware = {shunt, bare};
            option.positions = QStringLiteral("TOP closed, BOTTOM open");
            content.options.append(option);
        }
    }
};

QImage rendered(const SheetContent &content, const QSize &size)
{
    QImage page(size, QImage::Format_RGB32);
    page.fill(Qt::white);
    SetupSheet::render(content, &page);
    return page;
}

} // namespace

void TestSheetDrawing::landscapePageKeepsTheSheetUpright()
{
    const Sample sample;
    const QImage upright = rendered(sample.content, QSize(1000, 1414));
    const QImage turned = rendered(sample.content, QSize(1414, 1000)).transformed(QTransform().rotate(-90));
    QCOMPARE(turned.size(), upright.size());
    int differing = 0;
    for (int y = 0; y < upright.height(); ++y) {
        for (int x = 0; x < upright.width(); ++x) {
            const QColor a = upright.pixelColor(x, y);
            const QColor b = turned.pixelColor(x, y);
            differing += qAbs(a.lightness() - b.lightness()) > 64 ? 1 : 0;
        }
    }
    // Smoothed edges fall a little differently when turned; the layout itself must not move.
    QVERIFY2(differing < upright.width() * upright.height() / 200, qPrintable(QString::number(differing)));
}

void TestSheetDrawing::marksSurviveGreyscale_data()
{
    QTest::addColumn<bool>("landscape");
    QTest::newRow("portrait page") << false;
    QTest::newRow("landscape page, turned back upright") << true;
}

void TestSheetDrawing::marksSurviveGreyscale()
{
    QFETCH(bool, landscape);
    const Sample sample;
    const QImage page = landscape ? rendered(sample.content, QSize(2828, 2000)).transformed(QTransform().rotate(-90))
                                  : rendered(sample.content, QSize(2000, 2828));
    const QImage grey = page.convertToFormat(QImage::Format_Grayscale8);
    const SheetLayout layout(sample.content, QSizeF(grey.size()));
    const double scale = double(grey.width()) / SheetLayout::LogicalWidth;
    auto lightness = [&](const QPointF &logical) { return qGray(grey.pixel((logical * scale).toPoint())); };
    const int boardGrey = lightness(layout.boardTransform().map(QPointF(20, 20)));
    for (int i = 0; i < sample.content.options.size(); ++i) {
        const SheetOption &option = sample.content.options.at(i);
        // Inside each number's disc, below the figure: dark for a changed option, white for one as shipped.
        const QRectF row = layout.optionRect(i);
        const QPointF rowDisc(row.left() + 15, row.top() + 22 + 14 * 0.6);
        const QPointF site = option.sites.first().topLeft();
        const QPointF boardDisc = layout.boardTransform().map(QPointF(site.x() - 6, site.y() - 6 + 9 * 0.6));
        for (const QPointF &disc : {rowDisc, boardDisc}) {
            if (option.changed)
                QVERIFY2(lightness(disc) < 100, qPrintable(QString::number(lightness(disc))));
            else
                QVERIFY2(lightness(disc) > 200, qPrintable(QString::number(lightness(disc))));
        }
        // The ring round the site stands out from the dark board, whatever its colour.
        int brightest = 0;
        const QPointF ringLeft(site.x() - 4, site.y() + 20);
        for (double dx = -6; dx <= 6; dx += 0.5)
            brightest = std::max(brightest, lightness(layout.boardTransform().map(ringLeft + QPointF(dx, 0))));
        QVERIFY2(brightest - boardGrey > 100, qPrintable(QStringLiteral("%1 on %2").arg(brightest).arg(boardGrey)));
    }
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
    OrientedControl *control = nullptr;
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

void TestSheetDrawing::beforeInstallListStandsClearOfTheRest_data()
{
    QTest::addColumn<int>("notes");
    QTest::addColumn<QSizeF>("paper");
    QTest::addColumn<int>("parts");
    QTest::addColumn<bool>("fullFont");

    const QSizeF a4(210, 297);
    const QSizeF letter(8.5, 11);
    QTest::newRow("no note, no list") << 0 << a4 << 0 << true;
    QTest::newRow("one note beside the board") << 1 << a4 << 1 << true;
    QTest::newRow("more than the room beside the board, the rest under it") << 3 << letter << 2 << true;
    QTest::newRow("ten notes on Letter in a smaller font") << 10 << letter << 2 << false;
}

// The list takes the room beside the board under the summary tables, then across the page under
// the board, and the options begin below it: nothing overlaps and every row ends on the page.
void TestSheetDrawing::beforeInstallListStandsClearOfTheRest()
{
    QFETCH(int, notes);
    QFETCH(QSizeF, paper);
    QFETCH(int, parts);
    QFETCH(bool, fullFont);

    Sample sample;
    sample.content.ports = {{QStringLiteral("Port A"), {{QStringLiteral("Protocol"), {}}, {QStringLiteral("IRQ"), {}}}},
                            {QStringLiteral("Port B"), {{QStringLiteral("Protocol"), {}}, {QStringLiteral("IRQ"), {}}}},
                            {QStringLiteral("Card"), {{QStringLiteral("Base address"), {}}}}};
    for (int i = 0; i < notes; ++i)
        sample.content.beforeInstall << QStringLiteral(
                                            "Note %1: most PCs have their second serial port (COM2) here. "
                                            "Choose another address unless COM2 is switched off in the BIOS.")
                                            .arg(i + 1);
    const SheetLayout layout(sample.content, paper);

    QCOMPARE(layout.listParts().size(), parts);
    QCOMPARE(layout.listFont().pixelSize() == SheetLayout::ListFont, fullFont);
    qsizetype listed = 0;
    double listBottom = 0;
    for (const SheetLayout::ListPart &part : layout.listParts()) {
        QCOMPARE(part.first, listed);
        listed += part.count;
        QVERIFY(!part.area.intersects(layout.boardRect()));
        for (int port = 0; port < sample.content.ports.size(); ++port)
            QVERIFY(!part.area.intersects(layout.portRect(port)));
        listBottom = std::max(listBottom, part.area.bottom());
    }
    QCOMPARE(listed, qsizetype(notes));
    QVERIFY(layout.optionRect(0).top() >= std::max(listBottom, layout.boardRect().bottom()));
    QVERIFY(layout.optionRect(6).bottom() <= layout.logicalHeight() - SheetLayout::Margin + 0.5);
}

QTEST_MAIN(TestSheetDrawing)
#include "tst_sheetdrawing.moc"
