#include "PrintDialogParts.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QPrintPreviewDialog>
#include <QToolBar>

namespace PrintDialogParts {

QAction *previewPrintAction(QPrintPreviewDialog &dialog)
{
    // The caption as Qt translates it, so that a translated Qt still finds it.
    const QString print = QCoreApplication::translate("QPrintPreviewDialog", "Print");
    for (QToolBar *toolbar : dialog.findChildren<QToolBar *>()) {
        for (QAction *action : toolbar->actions()) {
            if (action->text() == print)
                return action;
        }
    }
    return nullptr;
}

bool isPrinterProperties(const QObject *object)
{
    return object->inherits(PrinterPropertiesClass);
}

QComboBox *propertiesPaperList(QDialog &properties)
{
    return properties.findChild<QComboBox *>(QStringLiteral("pageSizeCombo"));
}

} // namespace PrintDialogParts
