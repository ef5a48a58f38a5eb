#pragma once

class QAction;
class QComboBox;
class QDialog;
class QObject;
class QPrintPreviewDialog;

// The parts of Qt's print dialogs that Qt 6.4 has no public way to reach, each found here alone.
// tst_printdialogparts and tst_sheetprinting fail when a Qt release moves them.
namespace PrintDialogParts {

// The preview's Print on its toolbar, found by Qt's own caption for it in the running language;
// null where it has none.
QAction *previewPrintAction(QPrintPreviewDialog &dialog);

// Whether `object` is the print dialog's Properties window (its page setup for the chosen printer).
bool isPrinterProperties(const QObject *object);
inline constexpr char PrinterPropertiesClass[] = "QPrintPropertiesDialog";

// The list of the printer's papers in its Properties window; null where it has none.
QComboBox *propertiesPaperList(QDialog &properties);

} // namespace PrintDialogParts
