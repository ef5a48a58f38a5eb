#include "X11Property.h"

#include <QTest>

#include <initializer_list>

// Reading window properties as the X server returns them, without a server.
class TestX11Property : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void windowNamedOnlyByAWholeWindowItem_data();
    void windowNamedOnlyByAWholeWindowItem();
    void atomsOnlyFromWholeThirtyTwoBitItems_data();
    void atomsOnlyFromWholeThirtyTwoBitItems();
};

namespace {

// The bytes of 32-bit items as this client receives them.
QByteArray items(std::initializer_list<quint32> values)
{
    QByteArray bytes;
    for (const quint32 value : values)
        bytes.append(reinterpret_cast<const char *>(&value), sizeof value);
    return bytes;
}

constexpr quint32 AtomType = 4;
constexpr quint32 CardinalType = 6;

} // namespace

void TestX11Property::windowNamedOnlyByAWholeWindowItem_data()
{
    QTest::addColumn<quint32>("type");
    QTest::addColumn<int>("format");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<quint32>("window");

    const quint32 window = X11Property::WindowType;
    QTest::newRow("one window") << window << 32 << items({0x1e00007}) << quint32(0x1e00007);
    QTest::newRow("the first of several") << window << 32 << items({0x400001, 0x400002}) << quint32(0x400001);
    QTest::newRow("no such property: type none, no bytes") << quint32(0) << 0 << QByteArray() << quint32(0);
    QTest::newRow("a window property left empty") << window << 32 << QByteArray() << quint32(0);
    QTest::newRow("three bytes are no whole item") << window << 32 << items({0x400001}).left(3) << quint32(0);
    QTest::newRow("another type with the same bytes") << CardinalType << 32 << items({0x400001}) << quint32(0);
    QTest::newRow("8-bit items") << window << 8 << items({0x400001}) << quint32(0);
}

void TestX11Property::windowNamedOnlyByAWholeWindowItem()
{
    QFETCH(quint32, type);
    QFETCH(int, format);
    QFETCH(QByteArray, bytes);
    QFETCH(quint32, window);
    QCOMPARE(X11Property::window({type, format, bytes}), window);
}

void TestX11Property::atomsOnlyFromWholeThirtyTwoBitItems_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<quint32>>("atoms");

    QTest::newRow("a list, in its order") << 32 << items({301, 77, 412}) << QList<quint32>{301, 77, 412};
    QTest::newRow("empty") << 32 << QByteArray() << QList<quint32>();
    QTest::newRow("a trailing part of an item is left out") << 32 << items({301, 77}).chopped(1) << QList<quint32>{301};
    QTest::newRow("16-bit items are no atoms") << 16 << items({301, 77}) << QList<quint32>();
    QTest::newRow("no property") << 0 << QByteArray() << QList<quint32>();
}

void TestX11Property::atomsOnlyFromWholeThirtyTwoBitItems()
{
    QFETCH(int, format);
    QFETCH(QByteArray, bytes);
    QFETCH(QList<quint32>, atoms);
    QCOMPARE(X11Property::atoms({AtomType, format, bytes}), atoms);
}

QTEST_MAIN(TestX11Property)
#include "tst_x11property.moc"
