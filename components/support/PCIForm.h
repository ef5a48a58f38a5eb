#pragma once

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

// The installed-cards window: one line per card the driver reports. Built in code, owned by
// the main window; Close and Escape only hide it.
class TPCIForm : public QWidget
{
    Q_OBJECT

public:
    explicit TPCIForm(QWidget *owner);
    Q_DISABLE_COPY_MOVE(TPCIForm)

    QPlainTextEdit *PCIMemo() const { return m_pciMemo; }
    QPushButton *CloseButton() const { return m_closeButton; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QPlainTextEdit *m_pciMemo;
    QPushButton *m_closeButton;
};
