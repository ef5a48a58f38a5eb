#pragma once

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

// "Technical Support": how to reach the maker's support line. Built in code, owned by the main
// window and shown from its Help menu; Close and Escape only hide it.
class TTechForm : public QWidget
{
    Q_OBJECT

public:
    explicit TTechForm(QWidget *owner);
    Q_DISABLE_COPY_MOVE(TTechForm)

    QPlainTextEdit *TechMemo() const { return m_techMemo; }
    QPushButton *CloseButton() const { return m_closeButton; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    bool m_placed = false;
    QPlainTextEdit *m_techMemo;
    QPushButton *m_closeButton;
};
