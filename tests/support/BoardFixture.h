#pragma once

#include "BoardHighlight.h"
#include "BoardImage.h"

#include <QMainWindow>
#include <QMenuBar>

#include <memory>

// A main window with a File and a Help menu and a board image on its client area, showing a
// flat grey picture, where tests place highlights and panels of their own.
class BoardFixture
{
public:
    static constexpr QRgb PictureColor = 0xFF808080;

    explicit BoardFixture(QSize pictureSize = QSize(600, 437), QPoint boardPlace = QPoint(166, 120));

    QMainWindow *window() const { return m_window.get(); }
    QWidget *client() const { return m_window->centralWidget(); }
    TBoardImage *board() const { return m_board; }
    QMenuBar *menuBar() const { return m_window->menuBar(); }

    TBoardHighlight *addHighlight(const QString &name, const QRect &site, const QString &title,
                                  TRadioPanel *panel = nullptr,
                                  Highlight::THighlightType type = Highlight::htSettings);
    TRadioPanel *addPanel(const QString &name, const QRect &layoutPlace);

    // Shows the window at `outerSize` and waits until the board has centred and painted.
    void show(QSize outerSize = QSize(1024, 768));

    QStringList topLevelCaptions() const;
    QStringList entryCaptions(const QString &menuCaption) const;

private:
    std::unique_ptr<QMainWindow> m_window;
    TBoardImage *m_board;
};
