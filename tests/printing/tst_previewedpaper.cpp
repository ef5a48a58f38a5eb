#include "PreviewedPaper.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QTest>

// The print dialog puts the chosen printer's own paper on the printer; unless the user confirmed
// a page setup, the sheet is printed on the paper it was previewed on.
class TestPreviewedPaper : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void previewedPaperComesBack_data();
    void previewedPaperComesBack();
};

void TestPreviewedPaper::previewedPaperComesBack_data()
{
    QTest::addColumn<QPageSize::PageSizeId>("previewed");
    QTest::addColumn<QPageLayout::Orientation>("orientation");
    QTest::addColumn<QPageSize::PageSizeId>("printers");

    QTest::newRow("Letter previewed, the printer's A4 put on")
        << QPageSize::Letter << QPageLayout::Portrait << QPageSize::A4;
    QTest::newRow("A4 landscape previewed, the printer's Letter put on")
        << QPageSize::A4 << QPageLayout::Landscape << QPageSize::Letter;
    QTest::newRow("the printer already on the previewed paper")
        << QPageSize::A4 << QPageLayout::Portrait << QPageSize::A4;
}

void TestPreviewedPaper::previewedPaperComesBack()
{
    QFETCH(QPageSize::PageSizeId, previewed);
    QFETCH(QPageLayout::Orientation, orientation);
    QFETCH(QPageSize::PageSizeId, printers);

    QPrinter printer;
    printer.setPageSize(QPageSize(previewed));
    printer.setPageOrientation(orientation);
    QPrintDialog dialog(&printer);
    PreviewedPaper paper(dialog);
    // What the dialog does when a printer is chosen: its own default paper, upright.
    printer.setPageSize(QPageSize(printers));
    printer.setPageOrientation(QPageLayout::Portrait);

    paper.keepUnlessChosen();
    QCOMPARE(printer.pageLayout().pageSize().id(), previewed);
    QCOMPARE(printer.pageLayout().orientation(), orientation);
}

QTEST_MAIN(TestPreviewedPaper)
#include "tst_previewedpaper.moc"
