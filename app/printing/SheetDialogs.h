#pragma once

#include <QString>

#include <functional>

class QAction;
class QPrintPreviewDialog;
class QWidget;

// The dialogs of the setup sheet, each replaceable so that a test can answer it instead of
// blocking on a modal window.
namespace SheetDialogs {

// Asks where to save the sheet, starting from `suggested`; an empty name means cancelled.
using FileNameProvider = std::function<QString(QWidget *parent, const QString &suggested)>;
QString askFileName(QWidget *parent, const QString &suggested);
// An empty provider restores the file dialog.
void setFileNameProvider(FileNameProvider provider);

// Runs the print preview, which draws the sheet whenever it asks for its pages and prints it
// on the printer the user picks.
// Its tools are reached with Tab and its Print with Ctrl+P before it runs.
using PreviewRunner = std::function<void(QPrintPreviewDialog &dialog)>;
void runPreview(QPrintPreviewDialog &dialog);
void reachByKeyboard(QPrintPreviewDialog &dialog);
// The preview's Print on its toolbar; null where it has none.
QAction *printAction(QPrintPreviewDialog &dialog);
// An empty runner restores the modal preview.
void setPreviewRunner(PreviewRunner runner);

} // namespace SheetDialogs
