#include "PrintDialogParts.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTest>
#include <QTranslator>

// The one place that reaches into Qt's print dialogs: what it finds must still be there and
// still be what it was, in any language, on the Qt the program is built with.
class TestPrintDialogParts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void previewPrintOpensThePrintDialog_data();
    void previewPrintOpensThePrintDialog();
};

namespace {

// Every text of the preview dialog in another language.
class PreviewTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "QPrintPreviewDialog") != 0)
            return {};
        return QStringLiteral("<") + QLatin1String(sourceText) + QStringLiteral(">");
    }
    bool isEmpty() const override { return false; }
};

// Closes the first print dialog shown and remembers that it was shown.
class PrintDialogCloser : public QObject
{
public:
    bool shown = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<QPrintDialog *>(watched) && !shown) {
            shown = true;
            QMetaObject::invokeMethod(static_cast<QDialog *>(watched), &QDialog::reject, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void TestPrintDialogParts::previewPrintOpensThePrintDialog_data()
{
    QTest::addColumn<bool>("translated");
    QTest::newRow("English") << false;
    QTest::newRow("translated") << true;
}

void TestPrintDialogParts::previewPrintOpensThePrintDialog()
{
    QFETCH(bool, translated);
    PreviewTranslator translator;
    if (translated)
        QVERIFY(QCoreApplication::installTranslator(&translator));
    const auto restore = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });

    QPrinter printer;
    QPrintPreviewDialog preview(&printer);
    QAction *print = PrintDialogParts::previewPrintAction(preview);
    QVERIFY(print);
    QCOMPARE(print->text().startsWith(u'<'), translated);

    // Qt's own Print opens the print dialog; no other tool of the preview does.
    PrintDialogCloser closer;
    qApp->installEventFilter(&closer);
    print->trigger();
    qApp->removeEventFilter(&closer);
    QVERIFY(closer.shown);
}

QTEST_MAIN(TestPrintDialogParts)
#include "tst_printdialogparts.moc"
