#include "SheetDialogs.h"

#include <QFileDialog>
#include <QFileInfo>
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
    QString name = QFileDialog::getSaveFileName(parent, QStringLiteral("Save Setup Sheet as PDF"), suggested,
                                                QStringLiteral("PDF documents (*.pdf)"));
    // Qt's own file dialog leaves the name as typed; a PDF reader looks for the suffix.
    if (!name.isEmpty() && QFileInfo(name).suffix().isEmpty())
        name += QStringLiteral(".pdf");
    return name;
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
