#include "FitToControls.h"

#include <QTest>
#include <QWidget>

// A window built in code takes the bounding box of the controls it will show as its client area,
// every control moved by the same amount so that the box starts at the client origin.
class TestFitToControls : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void windowTakesTheBoxOfItsShownControls_data();
    void windowTakesTheBoxOfItsShownControls();
};

struct Control
{
    QRect place;
    bool hidden = false;
    bool window = false;
};
Q_DECLARE_METATYPE(QList<Control>)

void TestFitToControls::windowTakesTheBoxOfItsShownControls_data()
{
    QTest::addColumn<QList<Control>>("controls");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QList<QPoint>>("places");

    QTest::newRow("one control") << QList<Control>{{QRect(10, 20, 30, 40)}} << QSize(30, 40) << QList<QPoint>{{0, 0}};
    QTest::newRow("two controls apart") << QList<Control>{{QRect(10, 20, 30, 40)}, {QRect(100, 5, 20, 10)}}
                                        << QSize(110, 55) << QList<QPoint>{{0, 15}, {90, 0}};
    QTest::newRow("a hidden control does not count and stays")
        << QList<Control>{{QRect(10, 20, 30, 40)}, {QRect(500, 500, 20, 10), true}} << QSize(30, 40)
        << QList<QPoint>{{0, 0}, {500, 500}};
    QTest::newRow("a window of its own does not count and stays")
        << QList<Control>{{QRect(10, 20, 30, 40)}, {QRect(500, 500, 20, 10), false, true}} << QSize(30, 40)
        << QList<QPoint>{{0, 0}, {500, 500}};
    QTest::newRow("controls above and left of the origin")
        << QList<Control>{{QRect(-15, -5, 30, 40)}} << QSize(30, 40) << QList<QPoint>{{0, 0}};
    QTest::newRow("no control shown: the window keeps its size")
        << QList<Control>{{QRect(10, 20, 30, 40), true}} << QSize(300, 200) << QList<QPoint>{{10, 20}};
}

void TestFitToControls::windowTakesTheBoxOfItsShownControls()
{
    QFETCH(QList<Control>, controls);
    QFETCH(QSize, size);
    QFETCH(QList<QPoint>, places);

    // Not shown yet, as when a window is built: what counts is whether a control would show.
    QWidget window;
    window.resize(300, 200);
    QList<QWidget *> made;
    for (const Control &control : controls) {
        auto *widget = new QWidget(&window, control.window ? Qt::Tool : Qt::Widget);
        widget->setGeometry(control.place);
        widget->setHidden(control.hidden);
        made.append(widget);
    }
    FitToControls(&window);
    QCOMPARE(window.size(), size);
    for (int i = 0; i < made.size(); ++i)
        QCOMPARE(made.at(i)->pos(), places.at(i));
}

QTEST_MAIN(TestFitToControls)
#include "tst_fittocontrols.moc"
