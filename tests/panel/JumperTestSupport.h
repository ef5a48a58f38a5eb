#pragma once

#include "FaceTestSupport.h"
#include "JumperControl.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QVariant>

#include <memory>

// What the two- and three-pin jumper tests share: the colours their faces are read with, a
// window holding one jumper, and the checks of the behaviour both jumpers take from their base.
namespace JumperTest {

// Set as the button face for every jumper test, so that backgrounds read the same on any style.
constexpr QRgb buttonFace = 0xFFD4D0C8;

inline const QHash<QRgb, char> legend{
    {buttonFace, '.'}, {0xFF000000, '#'}, {0xFF808080, 'g'}, {0xFFFFFF00, 'y'}, {0xFF800000, 'm'}};

inline void useButtonFace()
{
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Button, QColor(buttonFace));
    QApplication::setPalette(palette);
}

inline void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// A plain window with one jumper at (10, 10), made afresh for every test function; a test
// class takes it as a second base and calls make() from init() and reset() from cleanup().
template <typename Jumper> class Fixture
{
protected:
    void make()
    {
        host = std::make_unique<QWidget>();
        host->resize(200, 120);
        jumper = new Jumper(host.get());
        jumper->move(10, 10);
    }

    void reset()
    {
        host.reset();
        jumper = nullptr;
    }

    // Double-clicks the jumper through its window, so that the application itself turns the
    // second press into a double click, as it does for a real pointer.
    void doubleClickAt(QPoint at)
    {
        QTest::mouseDClick(host->windowHandle(), Qt::LeftButton, {}, jumper->mapTo(host.get(), at));
    }

    std::unique_ptr<QWidget> host;
    Jumper *jumper = nullptr;
};

// The columns of a table of property writes, with the rows for the properties both jumpers
// have: each row writes its current value and then another one.
inline void addSharedPropertyRows()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("current");
    QTest::addColumn<QVariant>("other");
    QTest::newRow("BaseColor") << QByteArray("BaseColor") << QVariant(QColor(0x80, 0x80, 0x80))
                               << QVariant(QColor(Qt::blue));
    QTest::newRow("PinColor") << QByteArray("PinColor") << QVariant(QColor(0xFF, 0xFF, 0x00))
                              << QVariant(QColor(Qt::cyan));
    QTest::newRow("JumperColor") << QByteArray("JumperColor") << QVariant(QColor(0x80, 0x00, 0x00))
                                 << QVariant(QColor(Qt::green));
    QTest::newRow("BorderStyle") << QByteArray("BorderStyle") << QVariant::fromValue(Orientation::bsSingle)
                                 << QVariant::fromValue(Orientation::bsNone);
}

// For a row of that table on a jumper shown in `host`: writing the current value repaints
// nothing, writing the other one repaints and stores it, and neither write fires OnClick.
inline void checkWriteRepaintsOnlyOnChange(QWidget *host, JumperControl *jumper)
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, current);
    QFETCH(QVariant, other);
    FaceTest::PaintCounter paints(jumper);
    QSignalSpy clicks(jumper, &JumperControl::OnClick);
    host->show();
    QVERIFY(QTest::qWaitForWindowExposed(host));
    QTRY_VERIFY(paints.count() > 0);
    settle();

    const int before = paints.count();
    QVERIFY(jumper->setProperty(property, current));
    settle();
    QCOMPARE(paints.count(), before);

    QVERIFY(jumper->setProperty(property, other));
    settle();
    QVERIFY(paints.count() > before);
    QCOMPARE(jumper->property(property), other);
    QCOMPARE(clicks.count(), 0);
}

// The face as the jumper paints it for any painter, with no focus mark.
inline QImage bareFace(const JumperControl *jumper)
{
    QImage face(jumper->size(), QImage::Format_RGB32);
    QPainter painter(&face);
    jumper->PaintFace(painter);
    return face;
}

// The jumper in `host` from the keyboard: Tab reaches it, a click of the pointer does not give it
// the focus, Space is its click (once per press, not with Ctrl held, not on the key's repeat),
// and the focus adds a mark to the drawing only while the jumper has it.
inline void checkKeyboardClick(QWidget *host, JumperControl *jumper)
{
    auto *before = new QWidget(host);
    before->setFocusPolicy(Qt::StrongFocus);
    before->setGeometry(150, 10, 20, 20);
    QWidget::setTabOrder(before, jumper);
    host->show();
    QVERIFY(QTest::qWaitForWindowExposed(host));
    QApplication::setActiveWindow(host);
    QTRY_VERIFY(host->isActiveWindow());
    QSignalSpy clicks(jumper, &JumperControl::OnClick);

    before->setFocus(Qt::OtherFocusReason);
    QTest::mouseClick(jumper, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(clicks.count(), 1);
    QVERIFY(before->hasFocus());
    QCOMPARE(FaceTest::shot(jumper), bareFace(jumper));

    QTest::keyClick(before, Qt::Key_Tab);
    QVERIFY(jumper->hasFocus());
    QVERIFY(FaceTest::shot(jumper) != bareFace(jumper));

    const QImage beforeSpace = bareFace(jumper);
    QTest::keyClick(jumper, Qt::Key_Space, Qt::ControlModifier);
    QCOMPARE(clicks.count(), 1);
    QTest::keyEvent(QTest::Press, jumper, Qt::Key_Space);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    QApplication::sendEvent(jumper, &repeat);
    QTest::keyEvent(QTest::Release, jumper, Qt::Key_Space);
    QCOMPARE(clicks.count(), 2);
    QCOMPARE(clicks.at(1).at(0).value<QObject *>(), jumper);
    QVERIFY(bareFace(jumper) != beforeSpace);

    before->setFocus(Qt::OtherFocusReason);
    QCOMPARE(FaceTest::shot(jumper), bareFace(jumper));
}

} // namespace JumperTest
