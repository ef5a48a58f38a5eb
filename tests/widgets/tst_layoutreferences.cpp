#include "LayoutReferences.h"
#include "WarningTrap.h"

#include <QLabel>
#include <QPointer>
#include <QTest>

// A component whose properties refer to others, as the stored layout's components do.
class Referring : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QWidget *Partner READ Partner WRITE setPartner)
    Q_PROPERTY(QLabel *Caption READ Caption WRITE setCaption)

public:
    using QWidget::QWidget;
    QWidget *Partner() const { return partner; }
    void setPartner(QWidget *value) { partner = value; }
    QLabel *Caption() const { return caption; }
    void setCaption(QLabel *value) { caption = value; }

private:
    QPointer<QWidget> partner;
    QPointer<QLabel> caption;
};

// After the layout is loaded, every "<property>Ref" names a component of the form; the pass sets
// the real property to it through its setter, or warns.
class TestLayoutReferences : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void namesResolveWithinTheForm_data();
    void namesResolveWithinTheForm();
};

void TestLayoutReferences::namesResolveWithinTheForm_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("resolved"); // the object name the property then holds, or empty
    QTest::addColumn<QString>("warning");  // a part of the warning raised, or empty

    QTest::newRow("a sibling") << QByteArray("PartnerRef") << "Sibling"
                               << "Sibling" << QString();
    QTest::newRow("a component deep in another panel") << QByteArray("PartnerRef") << "Nested"
                                                       << "Nested" << QString();
    QTest::newRow("the form itself") << QByteArray("PartnerRef") << "Form"
                                     << "Form" << QString();
    QTest::newRow("a label for a label property") << QByteArray("CaptionRef") << "Title"
                                                  << "Title" << QString();
    QTest::newRow("no component of that name")
        << QByteArray("PartnerRef") << "Missing" << QString() << "cannot set Partner to 'Missing'";
    QTest::newRow("no property of that name")
        << QByteArray("FriendRef") << "Sibling" << QString() << "cannot set Friend to 'Sibling'";
    QTest::newRow("a component of the wrong class")
        << QByteArray("CaptionRef") << "Sibling" << QString() << "Caption cannot refer to 'Sibling'";
}

void TestLayoutReferences::namesResolveWithinTheForm()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, name);
    QFETCH(QString, resolved);
    QFETCH(QString, warning);

    QWidget form;
    form.setObjectName(QStringLiteral("Form"));
    auto *panel = new QWidget(&form);
    auto *referring = new Referring(panel);
    referring->setObjectName(QStringLiteral("Referring"));
    (new QWidget(panel))->setObjectName(QStringLiteral("Sibling"));
    (new QLabel(panel))->setObjectName(QStringLiteral("Title"));
    (new QWidget(new QWidget(new QWidget(&form))))->setObjectName(QStringLiteral("Nested"));
    referring->setProperty(stored, name);

    WarningTrap trap;
    LayoutReferences::Resolve(&form);

    const QByteArray property = stored.chopped(3);
    const auto *target = referring->property(property).value<QObject *>();
    QCOMPARE(target ? target->objectName() : QString(), resolved);
    // The name is used up, so resolving again changes nothing.
    QVERIFY(!referring->property(stored).isValid());
    if (warning.isEmpty()) {
        QVERIFY2(trap.warnings().isEmpty(), qPrintable(trap.warnings().join(u'\n')));
    } else {
        QCOMPARE(trap.warnings().size(), 1);
        QVERIFY2(trap.warnings().first().contains(warning), qPrintable(trap.warnings().first()));
    }
}

QTEST_MAIN(TestLayoutReferences)
#include "tst_layoutreferences.moc"
