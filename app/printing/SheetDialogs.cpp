#include "SheetDialogs.h"

#include "PrintDialogParts.h"

#include <QAction>
#include <QFileDialog>
#include <QPrintPreviewDialog>
#include <QToolBar>
#include <QToolButton>

namespace {

SheetDialogs::FileNameProvider &fileNameProvider()
{
    static SheetDialogs::FileNameProvider provider;
    return provider;
}

SheetDialogs::PreviewRunner &previewRunner()
{
    static SheetDialogs::PreviewRunner runner;
    return runner;
}

} // namespace

QString SheetDialogs::askFileName(QWidget *parent, const QString &suggested)
{
    if (fileNameProvider())
        return fileNameProvider()(parent, suggested);
    QFileDialog dialog(parent, QStringLiteral("Save Setup Sheet as PDF"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(QStringLiteral("PDF documents (*.pdf)"));
    // A name typed without a suffix gets one before the dialog asks about replacing a file.
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(suggested);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

void SheetDialogs::setFileNameProvider(FileNameProvider provider)
{
    fileNameProvider() = std::move(provider);
}

// The preview's tools sit on a toolbar, which Tab never reaches, and its Print has no key: the
// preview is the program's only way to print, so its tools become Tab stops and Print takes the
// key that opened the preview.
void SheetDialogs::reachByKeyboard(QPrintPreviewDialog &dialog)
{
    if (QAction *print = printAction(dialog)) {
        print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
        print->setToolTip(QStringLiteral("Print (%1)").arg(print->shortcut().toString(QKeySequence::NativeText)));
    }
    for (QToolBar *toolbar : dialog.findChildren<QToolBar *>()) {
        for (QToolButton *tool : toolbar->findChildren<QToolButton *>())
            tool->setFocusPolicy(Qt::TabFocus);
    }
}

QAction *SheetDialogs::printAction(QPrintPreviewDialog &dialog)
{
    return PrintDialogParts::previewPrintAction(dialog);
}

void SheetDialogs::runPreview(QPrintPreviewDialog &dialog)
{
    reachByKeyboard(dialog);
    if (previewRunner())
        previewRunner()(dialog);
    else
        dialog.exec();
}

void SheetDialogs::setPreviewRunner(PreviewRunner runner)
{
    previewRunner() = std::move(runner);
}
