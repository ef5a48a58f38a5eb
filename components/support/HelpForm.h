#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QTextEdit;

// "Instructions for Settings utility": the help window that opens by itself shortly after
// start-up. Its Start button hands over to the board picture, which begins the guided walk.
// Built in code, owned by the main window, and only hidden when closed.
class THelpForm : public QWidget
{
    Q_OBJECT

public:
    // `owner` is the main window: the window stays on top of it, is centred on it when first
    // shown, and Start looks for the board picture among its controls.
    explicit THelpForm(QWidget *owner);
    Q_DISABLE_COPY_MOVE(THelpForm)

    QTextEdit *HelpRich() const { return m_helpRich; }
    QLabel *HelpLabel() const { return m_helpLabel; }
    QPushButton *StartButton() const { return m_startButton; }

    // Readies the hidden window for its first show, in the wait before the timer shows it: the
    // window system's window is made, the window is drawn once into a scratch image, which lays
    // out the document at the window's width and caches its glyphs, and the text opens at its
    // title. The first show then only maps and paints it.
    void PrepareFirstShow();

public Q_SLOTS:
    // Hides the window and starts the guided walk on the main window's first board picture, found
    // by the rule ClassName.h states.
    void StartButtonClick(QObject *Sender);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QLabel *m_helpLabel;
    QTextEdit *m_helpRich;
    QPushButton *m_startButton;
    bool m_placed = false;
    bool m_prepared = false;
};
