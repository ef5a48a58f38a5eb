#include "SheetPreview.h"

#include "ErrorReport.h"
#include "MessageDialog.h"
#include "PreviewedPaper.h"
#include "PrintOutcome.h"
#include "SetupSheet.h"
#include "SheetDialogs.h"

#include <QAction>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QValidator>

SheetPreview::SheetPreview(QWidget *parent)
{
    printer.setPageSize(SetupSheet::systemPaper());
    dialog = std::make_unique<QPrintPreviewDialog>(&printer, parent);
    dialog->setObjectName(QStringLiteral("SetupSheetPreview"));
    caption = dialog->windowTitle();
    QObject::connect(dialog.get(), &QPrintPreviewDialog::paintRequested, dialog.get(),
                     [this](QPrinter *target) { ErrorReport::guard([&] { SetupSheet::render(content, target); }); });
    // The dialog's own Print would let the print dialog change the paper behind the user's back.
    if (QAction *print = SheetDialogs::printAction(*dialog)) {
        QObject::disconnect(print, &QAction::triggered, dialog.get(), nullptr);
        QObject::connect(print, &QAction::triggered, dialog.get(),
                         [this] { ErrorReport::guard([&] { this->print(); }); });
    }
}

SheetPreview::~SheetPreview() = default;

void SheetPreview::run(const SheetContent &current)
{
    content = current;
    printer.setDocName(content.cardName + QStringLiteral(" setup sheet"));
    // The dialog names the document in its caption only when it is built, before it has one.
    dialog->setWindowTitle(caption + QStringLiteral(": ") + printer.docName());
    // The dialog draws its pages when it is first shown; shown again, it would show the old ones.
    if (drawnBefore) {
        if (auto *pages = dialog->findChild<QPrintPreviewWidget *>())
            pages->updatePreview();
    }
    drawnBefore = true;
    SheetDialogs::runPreview(*dialog);
    dropLeftovers();
}

void SheetPreview::print()
{
    auto *pages = dialog->findChild<QPrintPreviewWidget *>();
    if (!pages)
        return;
    QPrintDialog printDialog(&printer, dialog.get());
    PreviewedPaper paper(printDialog);
    if (printDialog.exec() != QDialog::Accepted)
        return;
    paper.keepUnlessChosen();
    pages->print();
    // A job that was not taken leaves the preview open, with the printer's choices, to try again.
    const QString failure = PrintOutcome::failure(printer);
    if (!failure.isEmpty()) {
        MessageDialog::ask(
            QMessageBox::Warning, QStringLiteral("Setup"),
            QStringLiteral("The setup sheet was not printed on %1.\n\n%2").arg(printer.printerName(), failure),
            QMessageBox::Ok);
        return;
    }
    dialog->accept();
}

void SheetPreview::dropLeftovers()
{
    // Qt 6.4's page number field gets a new validator for every new count of pages and keeps the old.
    for (QLineEdit *field : dialog->findChildren<QLineEdit *>()) {
        for (QValidator *validator : field->findChildren<QValidator *>(Qt::FindDirectChildrenOnly)) {
            if (validator != field->validator())
                delete validator;
        }
    }
}
