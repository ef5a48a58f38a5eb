#include "SheetDialogs.h"

#include <QFileDialog>
#include <QPrintPreviewDialog>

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

void SheetDialogs::runPreview(QPrintPreviewDialog &dialog)
{
    if (previewRunner())
        previewRunner()(dialog);
    else
        dialog.exec();
}

void SheetDialogs::setPreviewRunner(PreviewRunner runner)
{
    previewRunner() = std::move(runner);
}
