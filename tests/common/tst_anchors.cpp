#include "Anchors.h"

#include <QTest>
#include <QWidget>

// A control anchored to its parent's edges follows the parent's resizes: an axis anchored on
// both sides stretches, one anchored on the far side moves, one anchored on neither keeps its
// relative place (centred), and the near side alone keeps it where it is.
class TestAnchors : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void controlFollowsTheAnchoredEdges_data();
    void controlFollowsTheAnchoredEdges();
};

using namespace Anchor;

void TestAnchors::controlFollowsTheAnchoredEdges_data()
{
    QTest::addColumn<Anchors>("anchors");
    QTest::addColumn<QList<QSize>>("resizes");
    QTest::addColumn<QRect>("expected");

    // The parent starts at 200 x 100 and the control at (20, 10) 50 x 30.
    const QList<QSize> grow{QSize(260, 140)};
    QTest::newRow("left and top keep it in place") << Anchors(akLeft | akTop) << grow << QRect(20, 10, 50, 30);
    QTest::newRow("left and right stretch it") << Anchors(akLeft | akRight | akTop) << grow << QRect(20, 10, 110, 30);
    QTest::newRow("right alone moves it") << Anchors(akRight | akTop) << grow << QRect(80, 10, 50, 30);
    QTest::newRow("neither side centres it") << Anchors(akTop) << grow << QRect(50, 10, 50, 30);
    QTest::newRow("top and bottom stretch it") << Anchors(akLeft | akTop | akBottom) << grow << QRect(20, 10, 50, 70);
    QTest::newRow("bottom alone moves it") << Anchors(akLeft | akBottom) << grow << QRect(20, 50, 50, 30);
    QTest::newRow("no anchor at all centres both ways") << Anchors() << grow << QRect(50, 30, 50, 30);
    QTest::newRow("all four stretch both ways")
        << Anchors(akLeft | akTop | akRight | akBottom) << grow << QRect(20, 10, 110, 70);
    QTest::newRow("an odd growth centres on the integer half")
        << Anchors(akTop) << QList<QSize>{QSize(261, 100)} << QRect(50, 10, 50, 30);
    QTest::newRow("shrinking past the size leaves it empty, never negative")
        << Anchors(akLeft | akRight | akTop) << QList<QSize>{QSize(140, 100)} << QRect(20, 10, 0, 30);
    QTest::newRow("every resize counts from the anchored place, without rounding drift")
        << Anchors(akTop) << QList<QSize>{QSize(201, 100), QSize(203, 100), QSize(262, 100)} << QRect(51, 10, 50, 30);
    QTest::newRow("back to the first size, back to the first place")
        << Anchors(akRight | akBottom) << QList<QSize>{QSize(333, 222), QSize(200, 100)} << QRect(20, 10, 50, 30);
}

void TestAnchors::controlFollowsTheAnchoredEdges()
{
    QFETCH(Anchors, anchors);
    QFETCH(QList<QSize>, resizes);
    QFETCH(QRect, expected);

    // A child of a shown window gets its resize events at once.
    QWidget window;
    auto *parent = new QWidget(&window);
    parent->setGeometry(0, 0, 200, 100);
    auto *control = new QWidget(parent);
    control->setGeometry(20, 10, 50, 30);
    setAnchors(control, anchors);
    window.resize(400, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QCOMPARE(Anchor::anchors(control), anchors);
    for (const QSize &size : resizes)
        parent->resize(size);
    QCOMPARE(control->geometry(), expected);
}

QTEST_MAIN(TestAnchors)
#include "tst_anchors.moc"
