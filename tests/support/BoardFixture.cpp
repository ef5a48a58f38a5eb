/*
 * Builds a bare main window whose client area holds a board image, and adds highlights and panels
 * on request. The constructor sets up the widget tree without showing it, tests then place their
 * own pieces, and show() brings the window up and lets pending events run. The caption methods
 * read the menu bar back as plain text for comparison.
 */
#include "BoardFixture.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>

BoardFixture::BoardFixture(QSize pictureSize, QPoint boardPlace) : m_window(std::make_unique<QMainWindow>())
{
    m_window->setObjectName(QStringLiteral("FixtureForm"));
    m_window->setWindowTitle(QStringLiteral("Fixture"));
    m_window->setCentralWidget(new QWidget);
    m_window->menuBar()->addMenu(QStringLiteral("&File"));
    m_window->menuBar()->addMenu(QStringLiteral("&Help"));

    // client() returns the central widget, so setCentralWidget() has to come first.
    m_board = new TBoardImage(client());
    m_board->setObjectName(QStringLiteral("BoardImage1"));
    m_board->move(boardPlace);
    m_board->setAutoSize(false);
    m_board->resize(pictureSize);
    m_board->setStretch(true);
    QPixmap picture(pictureSize);
    picture.fill(QColor(PictureColor));
    m_board->setPicture(picture);
    m_board->setMenu(m_window->menuBar());
}

TBoardHighlight *BoardFixture::addHighlight(const QString &name, const QRect &site, const QString &title,
                                            TRadioPanel *panel, Highlight::THighlightType type)
{
    auto *highlight = new TBoardHighlight(m_board);
    highlight->setObjectName(name);
    highlight->setGeometry(site);
    highlight->setHighlightType(type);
    highlight->setTitle(title);
    highlight->setRadioPanel(panel);
    return highlight;
}

TRadioPanel *BoardFixture::addPanel(const QString &name, const QRect &layoutPlace)
{
    auto *panel = new TRadioPanel(client());
    panel->setObjectName(name);
    panel->setGeometry(layoutPlace);
    return panel;
}

void BoardFixture::show(QSize outerSize)
{
    m_window->resize(outerSize);
    m_window->show();
    // On a timeout QVERIFY records the failure and leaves this method before the events are
    // processed.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QApplication::processEvents();
    QApplication::processEvents();
}

QStringList BoardFixture::topLevelCaptions() const
{
    QStringList captions;
    for (QAction *item : menuBar()->actions())
        captions << item->text();
    return captions;
}

// The caption is compared as stored, ampersand included: "&File" matches and "File" does not. An
// unknown caption, or one whose item has no menu, gives an empty list.
QStringList BoardFixture::entryCaptions(const QString &menuCaption) const
{
    QStringList captions;
    for (QAction *item : menuBar()->actions()) {
        if (item->text() == menuCaption && item->menu()) {
            for (QAction *entry : item->menu()->actions())
                captions << entry->text();
        }
    }
    return captions;
}
