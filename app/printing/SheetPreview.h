#pragma once

#include "SheetContent.h"

#include <QPrinter>

#include <memory>

class QPrintPreviewDialog;
class QWidget;

// The print preview of the setup sheet, built once for its window and shown again for every
// preview. Qt's preview dialog leaves memory behind each time one is made and destroyed (its
// toolbar's icons alone add new entries to the pixmap cache), so a program that made one per
// preview would grow with every preview. The printer is kept with it: paper and orientation
// picked in one preview are where the next one starts.
class SheetPreview
{
public:
    explicit SheetPreview(QWidget *parent);
    ~SheetPreview();
    SheetPreview(const SheetPreview &) = delete;
    SheetPreview &operator=(const SheetPreview &) = delete;

    // Shows the sheet of `content` and returns when the preview is closed.
    void run(const SheetContent &content);

private:
    // The preview's Print: the print dialog, then the sheet on the paper it was previewed on
    // unless the user picked another.
    void print();
    // Drops what the dialog piled up while it was shown and no longer uses.
    void dropLeftovers();

    // Declared before the dialog, which draws on it until it is destroyed.
    QPrinter printer{QPrinter::HighResolution};
    SheetContent content;
    std::unique_ptr<QPrintPreviewDialog> dialog;
    // The dialog's own caption, which each preview follows with the document's name.
    QString caption;
    bool drawnBefore = false;
};
