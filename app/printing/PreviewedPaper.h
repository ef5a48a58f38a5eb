#pragma once

#include <QObject>
#include <QPageLayout>
#include <QPointer>

class QDialog;
class QPrintDialog;

// Keeps the previewed paper through the print dialog. The dialog puts the chosen printer's own
// default paper into its page setup, which the user sees only under Properties: printed straight
// away, the sheet would come out on other paper than the preview showed. While the dialog is
// open, its page setup opens on the previewed paper; once it is accepted, the previewed page
// is kept unless the user confirmed (OK) the page setup of the printer that prints.
class PreviewedPaper : public QObject
{
public:
    // Reads the previewed page from the dialog's printer; watches the dialog while it lives.
    explicit PreviewedPaper(QPrintDialog &dialog);
    ~PreviewedPaper() override;
    PreviewedPaper(const PreviewedPaper &) = delete;
    PreviewedPaper &operator=(const PreviewedPaper &) = delete;

    // After the dialog was accepted: puts the previewed page back on the printer unless the user
    // confirmed a page setup for it.
    void keepUnlessChosen();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPrintDialog &dialog;
    const QPageLayout previewed;
    // The page setups shown and confirmed; the dialog deletes its page setup when another
    // printer is chosen.
    QPointer<QDialog> shownSetup;
    QPointer<QDialog> chosenSetup;
};
