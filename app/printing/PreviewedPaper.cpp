#include "PreviewedPaper.h"

#include "PrintDialogParts.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace {

bool isInside(const QWidget *widget, const QWidget *window)
{
    for (const QWidget *up = widget; up; up = up->parentWidget()) {
        if (up == window)
            return true;
    }
    return false;
}

// Selects `paper` in the page setup's list of the printer's papers, where the printer has it.
void selectPaper(QDialog &setup, const QPageSize &paper)
{
    QComboBox *papers = PrintDialogParts::propertiesPaperList(setup);
    if (!papers)
        return;
    for (int item = 0; item < papers->count(); ++item) {
        const QVariant data = papers->itemData(item);
        if (data.canConvert<QPageSize>() && data.value<QPageSize>().isEquivalentTo(paper)) {
            papers->setCurrentIndex(item);
            return;
        }
    }
}

} // namespace

PreviewedPaper::PreviewedPaper(QPrintDialog &dialog) : dialog(dialog), previewed(dialog.printer()->pageLayout())
{
    qApp->installEventFilter(this);
}

PreviewedPaper::~PreviewedPaper()
{
    qApp->removeEventFilter(this);
}

void PreviewedPaper::keepUnlessChosen()
{
    if (chosenSetup)
        return;
    QPrinter &printer = *dialog.printer();
    // A printer whose smallest margins are wider than the previewed ones still gets the paper.
    if (!printer.setPageLayout(previewed)) {
        printer.setPageSize(previewed.pageSize());
        printer.setPageOrientation(previewed.orientation());
    }
}

bool PreviewedPaper::eventFilter(QObject *watched, QEvent *event)
{
    // The page setup is built when first asked for, with the printer's own paper chosen: on its
    // first showing it turns to the previewed paper, before the user sees it. Cancelled, it goes
    // back to the printer's paper, which the user then has not chosen.
    if (event->type() == QEvent::Show && PrintDialogParts::isPrinterProperties(watched)) {
        auto *setup = static_cast<QDialog *>(watched);
        if (setup != shownSetup && isInside(setup, &dialog)) {
            selectPaper(*setup, previewed.pageSize());
            shownSetup = setup;
            connect(setup, &QDialog::accepted, this, [this, setup] { chosenSetup = setup; });
        }
    }
    return QObject::eventFilter(watched, event);
}
