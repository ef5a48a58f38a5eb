#include "BoardFixture.h"
#include "PopupForm.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

// In the popup's coordinates. A missing child gives an empty rectangle, so the comparison fails
// with a message instead of crashing on a null pointer.
QRect childBounds(const TPopupForm *popup, const char *name)
{
    const auto *child = popup->findChild<QWidget *>(name);
    return child ? child->geometry() : QRect();
}

// Notes, for each control it watches, whether its popup's window was already shown when the
// control's show event came.
class ShowOrder : public QObject
{
public:
    explicit ShowOrder(const QWidget *popup) : m_popup(popup) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            afterWindow.insert(watched->objectName(), m_popup->windowHandle()->isVisible());
        return false;
    }

    QHash<QString, bool> afterWindow;

private:
    const QWidget *m_popup;
};

} // namespace

class TestPopup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void layoutAroundAPanel();
    void popupWithoutAPanel();
    void narrowPanelIsWidenedToTheMinimum();
    void placedWhereThePanelStandsMovedWithTheBoard();
    void keptOnTheScreen_data();
    void keptOnTheScreen();
    void secondShowingKeepsItsPlaceUnpinned();
    void aPopupShownAgainIsMappedBeforeItsControls();
    void placesMoveWithTheMainWindow();
    void aPopupThatWouldCoverTheMenuBarStandsBelowIt();
    void aPopupShownInPassingEntersItsPanel();
    void windowWithTheSameCaptionAndTagBlocksThePopup();
    void activationBrightensTheGroup();
    void leavingStraightIntoThePopupPinsItAndLeavingItAgainCloses();
    void clickPinsAndChecksTheEntry();
    void walkGoesThroughTheMenuAndWraps();
    void aModalDialogSetsPinnedPopupsAsideUntilItCloses();
};

void TestPopup::cleanup()
{
    // Windows are found by caption across the whole program, so one left over could block or
    // confuse the next test. The QTRY macro runs the event loop while waiting, which also lets
    // deferred deletions happen.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestPopup::layoutAroundAPanel()
{
    BoardFixture fixture;
    TRadioPanel *panel = fixture.addPanel("ComProtPanel", QRect(0, 263, 246, 118));
    panel->setLines({"First line", "Second line"});
    TBoardHighlight *ring = fixture.addHighlight("CommProtA", QRect(451, 120, 37, 43), "&Communication Protocol", panel);
    QFont pageFont = fixture.window()->font();
    pageFont.setPixelSize(11);
    // Set before the popup is built, so that the check below shows the popup taking over the
    // page's font.
    fixture.window()->setFont(pageFont);
    fixture.show();
    ring->MouseEnter(false);

    TPopupForm *popup = ring->Popup();
    QVERIFY(popup);
    QCOMPARE(popup->font().pixelSize(), 11);
    QCOMPARE(popup->windowTitle(), QStringLiteral("Communication Protocol"));
    // The height adds up from the top: 118 for the panel, 1 of gap, 58 for the memo, 6 of gap, 25
    // for the buttons and 19 for the status bar make 227.
    QCOMPARE(popup->size(), QSize(246, 227));
    // The panel itself is moved into the popup, not copied: it changes its parent and goes to the
    // top left corner.
    QCOMPARE(panel->parentWidget(), popup);
    QCOMPARE(panel->geometry(), QRect(0, 0, 246, 118));
    QVERIFY(panel->isVisible());
    QVERIFY(panel->Hosted());
    QCOMPARE(childBounds(popup, "StatusMemo"), QRect(6, 119, 234, 58));
    // Buttons are 58 wide. The outer ones keep 6 pixels from the edges, so the last starts at 246
    // - 6 - 58 = 182, and the middle one is centred at (246 - 58) / 2 = 94.
    QCOMPARE(childBounds(popup, "PreviousButton"), QRect(6, 183, 58, 25));
    QCOMPARE(childBounds(popup, "NextButton"), QRect(94, 183, 58, 25));
    QCOMPARE(childBounds(popup, "DoneButton"), QRect(182, 183, 58, 25));
    QCOMPARE(childBounds(popup, "PopupStatus"), QRect(0, 208, 246, 19));
    QCOMPARE(popup->PopupStatus()->objectName(), QStringLiteral("PopupStatus"));
    QCOMPARE(popup->findChild<QPlainTextEdit *>("StatusMemo")->toPlainText(), QStringLiteral("First line\nSecond line"));
    QVERIFY(popup->findChild<QPlainTextEdit *>("StatusMemo")->isReadOnly());
    // The size at opening is also the smallest allowed, so resizing can't make the parts overlap.
    QCOMPARE(popup->minimumSize(), QSize(246, 227));

    // The memo keeps the copy it took; the panel's lines may change later.
    panel->setLines({"Changed"});
    QCOMPARE(popup->findChild<QPlainTextEdit *>("StatusMemo")->toPlainText(), QStringLiteral("First line\nSecond line"));

    // Enlarging the popup stretches the memo and keeps the buttons at the bottom.
    popup->resize(300, 260);
    QCOMPARE(childBounds(popup, "StatusMemo"), QRect(6, 119, 288, 91));
    QCOMPARE(childBounds(popup, "DoneButton"), QRect(236, 216, 58, 25));
    QCOMPARE(childBounds(popup, "PreviousButton"), QRect(6, 216, 58, 25));
    QCOMPARE(childBounds(popup, "PopupStatus"), QRect(0, 241, 300, 19));
}

void TestPopup::popupWithoutAPanel()
{
    BoardFixture fixture;
    TBoardHighlight *ring = fixture.addHighlight("Info", QRect(100, 100, 30, 30), "&Info");
    fixture.show(QSize(1032, 776));
    QTRY_COMPARE(fixture.board()->pos(), QPoint(216, 169));
    ring->MouseEnter(false);

    TPopupForm *popup = ring->Popup();
    QCOMPARE(popup->size(), QSize(194, 141));
    QCOMPARE(childBounds(popup, "StatusMemo").height(), 58);
    QVERIFY(popup->findChild<QPlainTextEdit *>("StatusMemo")->toPlainText().isEmpty());
    // 38 pixels below the board's bottom edge, at its left edge; kept on the 768-high screen.
    QCOMPARE(popup->pos(), QPoint(216, 768 - 141));
    // Focus arrives only once the popup has become the active window, so it has to be awaited.
    QTRY_COMPARE(QApplication::focusWidget(), popup->findChild<QWidget *>("DoneButton"));
}

// The panel is 161 wide but the popup never gets narrower than 194. The buttons and the memo are
// laid out from the popup's width, while the panel keeps its own size.
void TestPopup::narrowPanelIsWidenedToTheMinimum()
{
    BoardFixture fixture;
    TRadioPanel *panel = fixture.addPanel("BasePanel", QRect(672, 256, 161, 116));
    TBoardHighlight *ring = fixture.addHighlight("BaseA", QRect(62, 145, 30, 63), "Base &Address", panel);
    fixture.show();
    ring->MouseEnter(false);

    TPopupForm *popup = ring->Popup();
    QCOMPARE(popup->size(), QSize(194, 116 + 58 + 51));
    QCOMPARE(childBounds(popup, "DoneButton").left(), 194 - 64);
    QCOMPARE(childBounds(popup, "NextButton").left(), (194 - 58) / 2);
    QCOMPARE(childBounds(popup, "StatusMemo").width(), 194 - 12);
    QCOMPARE(panel->size(), QSize(161, 116));
}

void TestPopup::placedWhereThePanelStandsMovedWithTheBoard()
{
    BoardFixture fixture;
    TRadioPanel *panel = fixture.addPanel("ComProtPanel", QRect(0, 263, 246, 118));
    TBoardHighlight *ring = fixture.addHighlight("CommProtA", QRect(451, 120, 37, 43), "&Communication Protocol", panel);
    fixture.show(QSize(1032, 776));
    QTRY_COMPARE(fixture.board()->pos(), QPoint(216, 169));
    ring->MouseEnter(false);
    // Centring moved the board from (166, 120) to (216, 169), that is by (50, 49). The panel's
    // place (0, 263) shifted by the same amount gives (50, 312).
    QCOMPARE(ring->Popup()->pos(), QPoint(50, 312));
}

// Each place is shifted by (46, 45) before it is limited to the 1024 x 768 screen. The right case
// wants 946 and would end at 1192, so it is moved back to 778; the left case wants -54 and gets 0;
// the bottom case wants 745 and would end at 972, so it goes up to 541. The other coordinate stays
// as shifted.
void TestPopup::keptOnTheScreen_data()
{
    QTest::addColumn<QRect>("panelPlace");
    QTest::addColumn<QPoint>("expected");
    QTest::newRow("right edge past the screen ends exactly at it")
        << QRect(900, 100, 246, 118) << QPoint(1024 - 246, 100 + 45);
    QTest::newRow("negative left is moved to 0") << QRect(-100, 100, 246, 118) << QPoint(0, 100 + 45);
    QTest::newRow("bottom edge past the screen ends exactly at it")
        << QRect(10, 700, 246, 118) << QPoint(10 + 46, 768 - 227);
}

void TestPopup::keptOnTheScreen()
{
    QFETCH(QRect, panelPlace);
    QFETCH(QPoint, expected);
    BoardFixture fixture;
    TRadioPanel *panel = fixture.addPanel("Panel", panelPlace);
    TBoardHighlight *ring = fixture.addHighlight("Ring", QRect(10, 10, 30, 30), "&Ring", panel);
    // In a 1024 x 768 window the board moves from (166, 120) to (212, 165).
    fixture.show();
    // The popup's place is worked out from the board's shift when the ring is entered; entering
    // before centring is done would give a different place.
    QTRY_COMPARE(fixture.board()->pos(), QPoint(212, 165));
    ring->MouseEnter(false);
    QCOMPARE(ring->Popup()->pos(), expected);
}

void TestPopup::secondShowingKeepsItsPlaceUnpinned()
{
    BoardFixture fixture;
    TRadioPanel *panel = fixture.addPanel("Panel", QRect(0, 263, 246, 118));
    TBoardHighlight *ring = fixture.addHighlight("Ring", QRect(10, 10, 30, 30), "&Ring", panel);
    fixture.show();
    ring->MouseEnter(false);
    ring->Click();
    QVERIFY(ring->Pinned());
    TPopupForm *popup = ring->Popup();
    // Away from the place worked out from the panel, (46, 308), so that a second placing would
    // show up in the last position check.
    popup->move(400, 300);
    QTest::mouseClick(popup->findChild<QPushButton *>("DoneButton"), Qt::LeftButton);
    QVERIFY(!popup->isVisible());
    QVERIFY(!ring->Lit());

    ring->MouseEnter(false);
    // The same window is used again. Its position survives closing, but the pin doesn't: entering
    // the ring starts as a plain hover.
    QCOMPARE(ring->Popup(), popup);
    QVERIFY(popup->isVisible());
    QCOMPARE(popup->pos(), QPoint(400, 300));
    QVERIFY(!ring->Pinned());
}

void TestPopup::aPopupShownAgainIsMappedBeforeItsControls()
{
    BoardFixture fixture;
    TRadioPanel *panel = fixture.addPanel("Panel", QRect(0, 263, 246, 118));
    auto *list = new QComboBox(panel);
    list->setObjectName("List");
    list->addItems({"One", "Two"});
    auto *spare = new QComboBox(panel);
    spare->setObjectName("Spare");
    spare->hide();
    TBoardHighlight *ring = fixture.addHighlight("Ring", QRect(10, 10, 30, 30), "&Ring", panel);
    fixture.show();
    ring->MouseEnter(false);
    TPopupForm *popup = ring->Popup();
    auto *previous = popup->findChild<QPushButton *>("PreviousButton");
    previous->hide();
    popup->ClosePopup();
    QVERIFY(!popup->isVisible());

    ShowOrder order(popup);
    for (QWidget *control : {static_cast<QWidget *>(panel), static_cast<QWidget *>(list),
                             popup->findChild<QWidget *>("DoneButton"), popup->findChild<QWidget *>("StatusMemo")})
        control->installEventFilter(&order);
    ring->MouseEnter(false);
    QVERIFY(popup->isVisible());
    // Every control shown before the popup closed is shown again once the window is, before
    // show() returns; what was hidden stays hidden.
    for (const char *name : {"Panel", "List", "DoneButton", "StatusMemo"}) {
        QVERIFY2(order.afterWindow.contains(name), name);
        QVERIFY2(order.afterWindow.value(name), name);
        QVERIFY2(popup->findChild<QWidget *>(name)->isVisible(), name);
    }
    QVERIFY(popup->findChild<QWidget *>("NextButton")->isVisible());
    QVERIFY(popup->PopupStatus()->isVisible());
    QVERIFY(!previous->isVisible());
    QVERIFY(!spare->isVisible());
}

void TestPopup::placesMoveWithTheMainWindow()
{
    // The board's places are the window's own: a window whose frame stands at (300, 200) opens
    // the popup 300 right and 200 down of where the window at the screen's origin opens it.
    BoardFixture fixture;
    TRadioPanel *panel = fixture.addPanel("ComProtPanel", QRect(0, 263, 246, 118));
    TBoardHighlight *ring =
        fixture.addHighlight("CommProtA", QRect(451, 120, 37, 43), "&Communication Protocol", panel);
    fixture.window()->move(300, 200);
    fixture.show(QSize(600, 500));
    QCOMPARE(fixture.window()->pos(), QPoint(300, 200));
    // The 600 x 500 window puts the board at (0, 31): the layout placed it at (166, 120).
    QTRY_COMPARE(fixture.board()->pos(), QPoint(0, 31));
    ring->MouseEnter(false);
    TPopupForm *popup = ring->Popup();
    QCOMPARE(popup->pos(), QPoint(300 - 166, 200 + 31 - 120 + 263));

    // Shown again, it moves as far as the board did on the screen: with the window, and in it.
    ring->Click();
    popup->ClosePopup();
    fixture.window()->move(350, 150);
    fixture.window()->resize(700, 560);
    QTRY_COMPARE(fixture.board()->pos(), QPoint(50, 61));
    ring->MouseEnter(false);
    QVERIFY(popup->isVisible());
    QCOMPARE(popup->pos(), QPoint(300 - 166 + 50 + 50, 200 + 31 - 120 + 263 - 50 + 30));
}

void TestPopup::aPopupThatWouldCoverTheMenuBarStandsBelowIt()
{
    // In the 1024 x 768 window the board moves from (166, 120) to (212, 165): a panel laid out at
    // (300, -100) opens its popup at (346, -55), kept on the screen at its top, over the menu bar.
    BoardFixture fixture;
    TRadioPanel *panel = fixture.addPanel("Panel", QRect(300, -100, 246, 118));
    TBoardHighlight *ring = fixture.addHighlight("Ring", QRect(10, 10, 30, 30), "&Ring", panel);
    fixture.show();
    QTRY_COMPARE(fixture.board()->pos(), QPoint(212, 165));
    ring->MouseEnter(false);
    const QMenuBar *menu = fixture.menuBar();
    QVERIFY(menu->height() > 0);
    QCOMPARE(ring->Popup()->pos(), QPoint(346, menu->mapToGlobal(QPoint()).y() + menu->height()));
}

void TestPopup::aPopupShownInPassingEntersItsPanel()
{
    // What the panel's first entry builds is there at the first showing, before the window
    // takes the keyboard (if it ever does).
    BoardFixture fixture;
    TRadioPanel *panel = fixture.addPanel("Panel", QRect(0, 263, 246, 118));
    TBoardHighlight *ring = fixture.addHighlight("Ring", QRect(10, 10, 30, 30), "&Ring", panel);
    fixture.show();
    QSignalSpy entered(panel, &TRadioPanel::OnEnter);
    ring->MouseEnter(false);
    QCOMPARE(entered.size(), 1);
    QCOMPARE(entered.first().first().value<QObject *>(), panel);
}

void TestPopup::windowWithTheSameCaptionAndTagBlocksThePopup()
{
    BoardFixture fixture;
    // Without their ampersands both titles read "Fixture", so the two highlights differ in kind
    // alone.
    TBoardHighlight *settings = fixture.addHighlight("Settings", QRect(10, 10, 30, 30), "&Fixture");
    TBoardHighlight *options =
        fixture.addHighlight("Options", QRect(50, 10, 30, 30), "Fix&ture", nullptr, Highlight::htOptions);
    fixture.show();

    // The main window is titled "Fixture" and, like every window without one, has tag 0:
    // the options highlight of that caption never gets a popup; the settings one does.
    options->MouseEnter(false);
    // Only the popup is blocked; the ring lights up as usual.
    QVERIFY(options->Lit());
    QVERIFY(!options->Popup());
    settings->MouseEnter(false);
    QVERIFY(settings->Popup());
}

void TestPopup::activationBrightensTheGroup()
{
    BoardFixture fixture;
    TRadioPanel *panel = fixture.addPanel("Panel", QRect(0, 263, 246, 118));
    int activations = 0;
    QObject *activatedBy = nullptr;
    // The signal hands over the popup as sender, not the panel. Activations are counted with a
    // lower bound, because a window may become active more than once.
    connect(panel, &TRadioPanel::OnActivate, this, [&](QObject *sender) {
        ++activations;
        activatedBy = sender;
    });
    TBoardHighlight *a = fixture.addHighlight("A", QRect(10, 10, 30, 30), "&Ring", panel);
    TBoardHighlight *b = fixture.addHighlight("B", QRect(100, 10, 30, 30), "&Ring", panel);
    fixture.show();
    // (115, 25) lies in ring B, which is never entered. A brighter pixel there shows that the
    // activation reached the whole group.
    const QColor idle(fixture.board()->grab().toImage().pixel(115, 25));

    a->MouseEnter(false);
    QTRY_VERIFY(a->PopupActive());
    QVERIFY(b->PopupActive());
    QVERIFY(activations >= 1);
    QCOMPARE(activatedBy, a->Popup());
    QCOMPARE(fixture.board()->children().mid(fixture.board()->children().size() - 2).size(), 2);
    const QColor bright(fixture.board()->grab().toImage().pixel(115, 25));
    QVERIFY(bright != idle);

    // Giving the main window the focus deactivates the popup, and both rings must drop back
    // together.
    fixture.window()->activateWindow();
    QTRY_VERIFY(!a->PopupActive());
    QVERIFY(!b->PopupActive());
}

void TestPopup::leavingStraightIntoThePopupPinsItAndLeavingItAgainCloses()
{
    BoardFixture fixture;
    TRadioPanel *panel = fixture.addPanel("Panel", QRect(0, 263, 246, 118));
    TBoardHighlight *ring = fixture.addHighlight("Ring", QRect(10, 10, 30, 30), "&Ring", panel);
    fixture.show();

    QTest::mouseMove(ring, QPoint(15, 15));
    QTRY_VERIFY(ring->Popup() && ring->Popup()->isVisible());
    TPopupForm *popup = ring->Popup();
    // The target lies inside the popup. Had the pointer gone elsewhere, leaving the ring would
    // have closed the popup instead of pinning it.
    QTest::mouseMove(popup, QPoint(100, 150));
    QTRY_VERIFY(ring->Pinned());
    // Remembers how the pin came about: a popup pinned this way closes when the pointer leaves it,
    // unlike one pinned by a click.
    QVERIFY(popup->EnteredFromHighlight());
    QAction *entry = fixture.menuBar()->actions().at(1)->menu()->actions().first();
    QVERIFY(entry->isChecked());

    // Moving into another window: the window system tells the popup the pointer left it.
    QTest::mouseMove(fixture.window(), QPoint(900, 700));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(popup, &leave);
    QVERIFY(!popup->isVisible());
    QVERIFY(!ring->Lit());
    QVERIFY(!entry->isChecked());
    // Cleared on closing, so the next showing doesn't inherit the rule of closing on leave.
    QVERIFY(!popup->EnteredFromHighlight());
}

// The counterpart to pinning by entering the popup: this pin must outlast the pointer's departure.
void TestPopup::clickPinsAndChecksTheEntry()
{
    BoardFixture fixture;
    TRadioPanel *panel = fixture.addPanel("Panel", QRect(0, 263, 246, 118));
    TBoardHighlight *ring = fixture.addHighlight("Ring", QRect(10, 10, 30, 30), "&Ring", panel);
    fixture.show();
    QAction *entry = fixture.menuBar()->actions().at(1)->menu()->actions().first();

    QTest::mouseMove(ring, QPoint(15, 15));
    QTRY_VERIFY(ring->Popup() && ring->Popup()->isVisible());
    QTest::mouseClick(ring, Qt::LeftButton, {}, QPoint(15, 15));
    QVERIFY(ring->Pinned());
    QVERIFY(entry->isChecked());

    // Pinned by a click, the popup stays wherever the pointer goes.
    QTest::mouseMove(fixture.window(), QPoint(900, 700));
    QVERIFY(ring->Popup()->isVisible());
    QVERIFY(ring->Lit());
}

void TestPopup::walkGoesThroughTheMenuAndWraps()
{
    BoardFixture fixture;
    const QStringList titles{"&One", "&Two", "T&hree"};
    QList<TBoardHighlight *> rings;
    // Every ring gets its own title and panel, so each forms a group of its own with its own
    // entry, in the order of the list.
    for (int i = 0; i < titles.size(); ++i) {
        TRadioPanel *panel = fixture.addPanel(QStringLiteral("Panel%1").arg(i), QRect(0, 263, 246, 118));
        rings << fixture.addHighlight(QStringLiteral("Ring%1").arg(i), QRect(10 + 50 * i, 10, 30, 30), titles.at(i),
                                      panel);
    }
    fixture.show();
    // Lists the visible popups in the order of the rings, with the pin in the text. One comparison
    // thus proves which popup is open, that no other is, and that it is pinned; a popup not yet
    // built counts as closed.
    const auto openTitles = [&] {
        QStringList open;
        for (TBoardHighlight *ring : rings) {
            if (ring->Popup() && ring->Popup()->isVisible())
                open << ring->Title() + (ring->Pinned() ? "+pinned" : "");
        }
        return open;
    };

    // Starts at the last ring, index 2, so that the first step already wraps. Next leads to 0,
    // Previous wraps back to 2, and another Previous leads to 1.
    rings.at(2)->EntryClick(nullptr);
    QCOMPARE(openTitles(), QStringList({"T&hree+pinned"}));
    QTest::mouseClick(rings.at(2)->Popup()->findChild<QPushButton *>("NextButton"), Qt::LeftButton);
    QCOMPARE(openTitles(), QStringList({"&One+pinned"}));
    // Each popup has its own buttons, so the click must go to the popup that is open at this step.
    QTest::mouseClick(rings.at(0)->Popup()->findChild<QPushButton *>("PreviousButton"), Qt::LeftButton);
    QCOMPARE(openTitles(), QStringList({"T&hree+pinned"}));
    QTest::mouseClick(rings.at(2)->Popup()->findChild<QPushButton *>("PreviousButton"), Qt::LeftButton);
    QCOMPARE(openTitles(), QStringList({"&Two+pinned"}));
    const QList<QAction *> entries = fixture.menuBar()->actions().at(1)->menu()->actions();
    // The mark moves along with the walk: the entry of the popup left behind is cleared.
    QVERIFY(!entries.at(2)->isChecked());
    QVERIFY(entries.at(1)->isChecked());
    QTest::mouseClick(rings.at(1)->Popup()->findChild<QPushButton *>("DoneButton"), Qt::LeftButton);
    QVERIFY(openTitles().isEmpty());
    QVERIFY(!entries.at(1)->isChecked());
}

void TestPopup::aModalDialogSetsPinnedPopupsAsideUntilItCloses()
{
    BoardFixture fixture;
    TRadioPanel *panel = fixture.addPanel("Panel", QRect(0, 263, 246, 118));
    TBoardHighlight *pinned = fixture.addHighlight("Pinned", QRect(10, 10, 30, 30), "&Pinned", panel);
    TBoardHighlight *passing = fixture.addHighlight("Passing", QRect(100, 10, 30, 30), "P&assing");
    fixture.show();
    pinned->MouseEnter(0);
    pinned->Click();
    QWidget *focused = pinned->Popup()->findChild<QPushButton *>("NextButton");
    focused->setFocus();
    passing->MouseEnter(0);
    QVERIFY(pinned->Popup()->isVisible());
    QVERIFY(passing->Popup()->isVisible());

    // While the modal dialog is up no popup of the program stands over it.
    QDialog dialog(fixture.window());
    bool asideWhileOpen = false;
    QTimer::singleShot(0, &dialog, [&] {
        asideWhileOpen = !pinned->Popup()->isVisible() && !passing->Popup()->isVisible();
        dialog.reject();
    });
    dialog.exec();
    QVERIFY(asideWhileOpen);

    // The pinned popup comes back as it was, with the keyboard where it was; the one opened in
    // passing stays closed, its rings dark.
    QVERIFY(pinned->Popup()->isVisible());
    QCOMPARE(pinned->Popup()->focusWidget(), focused);
    QVERIFY(pinned->Pinned());
    QVERIFY(!passing->Popup()->isVisible());
    QVERIFY(!passing->Lit());
}

QTEST_MAIN(TestPopup)
#include "tst_popup.moc"
