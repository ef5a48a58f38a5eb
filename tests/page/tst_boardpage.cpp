#include "BoardHighlight.h"
#include "BoardImage.h"
#include "GrabEndWaiter.h"
#include "HelpForm.h"
#include "PopupForm.h"
#include "SetupSupporter.h"
#include "TMainForm.h"
#include "WarningTrap.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <memory>

// The card page's board as a user meets it: the picture, the fourteen rings in seven pairs,
// the Settings menu, hovering, pinning and the guided walk.
class TestBoardPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void layoutResolvesEveryReference();
    void boardIsCentredWithFourteenRings();
    void settingsMenuListsSevenOptions();
    void pointerLightsBothRingsOfAPair_data();
    void pointerLightsBothRingsOfAPair();
    void popupOpensWhereItsPanelStands();
    void walkWrapsAroundTheSevenOptions();
    void startOpensTheFirstOption();
    void endOfAGrabDecidesWhetherTheRingWasLeft_data();
    void endOfAGrabDecidesWhetherTheRingWasLeft();
    void listClosedOutsideAPopupEnteredFromItsRingClosesIt();
    void ringsOfThePopupActiveLastLieInFront();

private:
    TBoardImage *board() const { return form->findChild<TBoardImage *>("BoardImage1"); }
    TBoardHighlight *ring(const char *name) const { return form->findChild<TBoardHighlight *>(name); }
    // The order is that of the board's child list. The walk helpers scan the rings in this order
    // and ask each one for its popup.
    QList<TBoardHighlight *> rings() const { return board()->findChildren<TBoardHighlight *>(); }
    QMenu *settingsMenu() const { return form->findChild<QMenu *>("Settings1"); }
    void hideHelp();
    QWidget *openGrab(bool menu, TPopupForm *popup);

    // Owns the form under test. It is replaced for each data row, so a widget pointer taken from
    // it must not be kept from one run to the next.
    std::unique_ptr<TMainForm> form;
};

void TestBoardPage::init()
{
    form = std::make_unique<TMainForm>();
    form->showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    // The point lies near the lower left corner, below the board. A pointer left over a ring would
    // light it and open a popup before the test has done anything.
    QTest::mouseMove(form.get(), QPoint(5, 740));
    hideHelp();
}

void TestBoardPage::cleanup()
{
    // Leave the pointer off the board, so the next window does not open under a ring.
    QTest::mouseMove(form.get(), QPoint(5, 740));
    form.reset();
}

void TestBoardPage::hideHelp()
{
    // The help window appears some time after the form does, so HelpForm() is tested for null
    // before it is asked whether it is visible. Hiding it too early would let it come up in the
    // middle of a test.
    auto *support = form->findChild<TSetupSupporter *>("SetSup");
    QTRY_VERIFY(support->HelpForm() && support->HelpForm()->isVisible());
    support->HelpForm()->hide();
    // The help window may have been the active one, so the form is made active again for the keys
    // and clicks that follow.
    form->activateWindow();
}

void TestBoardPage::layoutResolvesEveryReference()
{
    // The trap has to exist before the second form is built, since the warnings of interest are
    // those given while the constructor reads the layout.
    WarningTrap trap;
    TMainForm fresh;
    QVERIFY2(trap.warnings().isEmpty(), qPrintable(trap.warnings().join('\n')));
    auto *image = fresh.findChild<TBoardImage *>("BoardImage1");
    QCOMPARE(image->First(), fresh.findChild<TBoardHighlight *>("CommProtA"));
    QCOMPARE(image->Menu(), fresh.menuBar());
    QCOMPARE(image->Picture().size(), QSize(600, 437));
    QCOMPARE(image->size(), QSize(600, 437));
    for (auto *highlight : image->findChildren<TBoardHighlight *>())
        QVERIFY2(highlight->RadioPanel(), qPrintable(highlight->objectName()));
    // A ring of port B leads to the same kind of panel as its partner, so the last pair is checked
    // by its panel's name.
    QCOMPARE(fresh.findChild<TBoardHighlight *>("BaseB")->RadioPanel()->objectName(), QStringLiteral("BasePanel"));
}

void TestBoardPage::boardIsCentredWithFourteenRings()
{
    // The maximised frame must measure 1024 by 768, which ties the suite to a screen of that size.
    // The fixed positions in the other tests rest on it.
    QCOMPARE(form->frameGeometry().size(), QSize(1024, 768));
    // Centring gives (1024 - 600) / 2 = 212 and (768 - 437) / 2 = 165 in whole numbers. The
    // comparison is retried because the board may be moved only after the form is shown.
    QTRY_COMPARE(board()->pos(), QPoint(212, 165));
    QCOMPARE(rings().size(), 14);

    // The bare picture and the painted board have the same size, so a ring's centre in board
    // coordinates names the same spot in both images.
    const QImage picture = board()->Picture().toImage();
    const QImage shown = board()->grab().toImage();
    for (TBoardHighlight *highlight : rings()) {
        const QPoint centre = highlight->geometry().center();
        QVERIFY2(shown.pixel(centre) != picture.pixel(centre), qPrintable(highlight->objectName()));
        // Equality is allowed because a pixel with no blue in it cannot lose any. The check before
        // this one already demands that the colour changed.
        QVERIFY2(QColor(shown.pixel(centre)).blue() <= QColor(picture.pixel(centre)).blue(),
                 "a yellow ring takes blue away");
    }
}

void TestBoardPage::settingsMenuListsSevenOptions()
{
    QStringList topLevel;
    for (QAction *item : form->menuBar()->actions())
        topLevel << item->text();
    QCOMPARE(topLevel, QStringList({"&File", "&Settings", "&Help"}));

    QStringList entries;
    // Joining name and caption lets one comparison cover the order, the identity and the mnemonic
    // of each entry.
    for (QAction *entry : settingsMenu()->actions())
        entries << entry->objectName() + '=' + entry->text();
    QCOMPARE(entries, QStringList({"CommunicationProtocol1=&Communication Protocol", "AutoRTS1=Auto &RTS",
                                   "Echo1=&Echo", "Bias3=&Bias", "PortTermination1=&Port Termination",
                                   "IRQLevel1=&IRQ Level", "BaseAddress1=Base &Address"}));
}

void TestBoardPage::pointerLightsBothRingsOfAPair_data()
{
    QTest::addColumn<QString>("entered");
    QTest::addColumn<QString>("partner");
    QTest::addColumn<QString>("caption");
    // One row for each of the seven pairs, entered now from the first ring and now from the
    // second, so that lighting the partner is seen to work in both directions.
    QTest::newRow("protocol, port A") << "CommProtA" << "ComProtB" << "Communication Protocol";
    QTest::newRow("automatic RTS, port B") << "RTSB" << "RTSA" << "Auto RTS";
    QTest::newRow("echo, port A") << "EchoA" << "EchoB" << "Echo";
    QTest::newRow("bias, second site") << "Bias2" << "Bias1" << "Bias";
    QTest::newRow("termination, port B") << "TermB" << "TermA" << "Port Termination";
    QTest::newRow("interrupt, port A") << "IRQA" << "IRQB" << "IRQ Level";
    QTest::newRow("address switch, port B") << "BaseB" << "BaseA" << "Base Address";
}

void TestBoardPage::pointerLightsBothRingsOfAPair()
{
    QFETCH(QString, entered);
    QFETCH(QString, partner);
    QFETCH(QString, caption);
    TBoardHighlight *site = ring(qPrintable(entered));
    TBoardHighlight *other = ring(qPrintable(partner));
    // Taken while the pointer is off the board. It is the dark reference for the lit partner and
    // again for the check that the board returns to its first look.
    const QImage before = board()->grab().toImage();

    QTest::mouseMove(site, site->rect().center());
    QTRY_VERIFY(site->Lit());
    // Only the entered ring is waited for. The partner has to be lit by then, which fails if the
    // two are lit in separate turns of the event loop.
    QVERIFY(other->Lit());
    const QImage lit = board()->grab().toImage();
    QVERIFY(lit.pixel(other->geometry().center()) != before.pixel(other->geometry().center()));
    // The pair shares one popup, and either ring may be the one that holds it.
    TPopupForm *popup = site->Popup() ? site->Popup() : other->Popup();
    QVERIFY(popup && popup->isVisible());
    QCOMPARE(popup->windowTitle(), caption);

    // Off the rings onto bare board that no popup covers: the popup closes and the pair goes
    // dark again.
    QTest::mouseMove(board(), QPoint(388, 235));
    QTRY_VERIFY(!popup->isVisible());
    QVERIFY(!site->Lit());
    QVERIFY(!other->Lit());
    QCOMPARE(board()->grab().toImage().pixel(other->geometry().center()), before.pixel(other->geometry().center()));
}

void TestBoardPage::popupOpensWhereItsPanelStands()
{
    // The board moved from its layout place (166, 120) to (212, 165); the protocol panel stands
    // at (0, 263) in the layout, so its popup opens at (46, 308).
    TBoardHighlight *site = ring("CommProtA");
    QTest::mouseMove(site, site->rect().center());
    QTRY_VERIFY(site->Popup() && site->Popup()->isVisible());
    // The board's shift is (212 - 166, 165 - 120) = (46, 45). Added to the panel's (0, 263) it
    // gives (46, 308).
    QCOMPARE(site->Popup()->pos(), QPoint(46, 308));
    QCOMPARE(site->Popup()->size(), QSize(246, 227));

    // The popup is already open from hovering. The click pins it, and the ticked menu entry shows
    // the pinned state.
    QTest::mouseClick(site, Qt::LeftButton, {}, site->rect().center());
    QVERIFY(site->Pinned());
    QVERIFY(settingsMenu()->actions().first()->isChecked());
    // Triggering the ticked entry goes the other way: it closes the popup and clears the tick,
    // though the pointer has not left the ring.
    settingsMenu()->actions().first()->trigger();
    QVERIFY(!site->Popup()->isVisible());
    QVERIFY(!settingsMenu()->actions().first()->isChecked());
}

void TestBoardPage::walkWrapsAroundTheSevenOptions()
{
    // Collects the caption of every open popup, not just the first, so a popup left behind by a
    // step makes the list too long and fails the comparison.
    const auto openCaptions = [this] {
        QStringList open;
        for (TBoardHighlight *highlight : rings()) {
            if (highlight->Popup() && highlight->Popup()->isVisible())
                open << highlight->Popup()->windowTitle();
        }
        return open;
    };
    const auto press = [this](const char *button) {
        for (TBoardHighlight *highlight : rings()) {
            if (highlight->Popup() && highlight->Popup()->isVisible()) {
                // The click closes this popup and opens another. Without the return the scan could
                // meet the new popup further on and press its button too.
                QTest::mouseClick(highlight->Popup()->findChild<QPushButton *>(button), Qt::LeftButton);
                return;
            }
        }
    };

    settingsMenu()->actions().last()->trigger();
    QCOMPARE(openCaptions(), QStringList({"Base Address"}));
    press("NextButton");
    QCOMPARE(openCaptions(), QStringList({"Communication Protocol"}));
    press("PreviousButton");
    QCOMPARE(openCaptions(), QStringList({"Base Address"}));

    QStringList visited;
    // The walk stands on Base Address, so seven steps pass through all the options and end where
    // they began.
    for (int step = 0; step < 7; ++step) {
        press("NextButton");
        visited << openCaptions();
    }
    QCOMPARE(visited, QStringList({"Communication Protocol", "Auto RTS", "Echo", "Bias", "Port Termination",
                                   "IRQ Level", "Base Address"}));
}

void TestBoardPage::startOpensTheFirstOption()
{
    auto *support = form->findChild<TSetupSupporter *>("SetSup");
    support->HelpForm()->show();
    QTest::mouseClick(support->HelpForm()->findChild<QPushButton *>("StartButton"), Qt::LeftButton);
    QVERIFY(!support->HelpForm()->isVisible());
    TBoardHighlight *first = ring("CommProtA");
    QVERIFY(first->Popup() && first->Popup()->isVisible());
    // The pointer is parked off the board, so the popup stays open by being pinned and not by
    // hovering.
    QVERIFY(first->Pinned());
    QVERIFY(settingsMenu()->actions().first()->isChecked());
}

// Opens the Settings menu or the popup's list and reports the leave the window system sends the
// widget under the pointer when the grab begins.
QWidget *TestBoardPage::openGrab(bool menu, TPopupForm *popup)
{
    QWidget *grab = nullptr;
    if (menu) {
        // popup() returns at once, so the test can go on working while the menu is open.
        settingsMenu()->popup(form->mapToGlobal(QPoint(40, 20)));
        grab = settingsMenu();
    } else {
        auto *list = popup->findChild<QComboBox *>();
        list->showPopup();
        // The list is drawn in a window of its own, and that window, not the combo box, is what
        // activePopupWidget() reports.
        grab = list->view()->window();
    }
    // The leave may be sent only once the grab is in place. On a timeout the null result makes the
    // caller's check fail.
    if (!QTest::qWaitFor([grab] { return QApplication::activePopupWidget() == grab; }))
        return nullptr;
    // The leave reaches the widget under the pointer and each of its parents up to the window.
    for (QWidget *left = QApplication::widgetAt(QCursor::pos()); left;
         left = left->isWindow() ? nullptr : left->parentWidget()) {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(left, &leave);
    }
    return grab;
}

void TestBoardPage::endOfAGrabDecidesWhetherTheRingWasLeft_data()
{
    QTest::addColumn<bool>("menu");
    QTest::addColumn<bool>("pointerStays");

    QTest::newRow("the Settings menu closed with the pointer moved off the board closes the popup") << true << false;
    QTest::newRow("a list closed with the pointer moved off the board closes the popup") << false << false;
    QTest::newRow("the Settings menu closed with the pointer still on the ring keeps the popup") << true << true;
    QTest::newRow("a list opened and closed with the pointer resting on the ring keeps the popup") << false << true;
}

void TestBoardPage::endOfAGrabDecidesWhetherTheRingWasLeft()
{
    QFETCH(bool, menu);
    QFETCH(bool, pointerStays);
    TBoardHighlight *site = ring("EchoA");
    QCursor::setPos(site->mapToGlobal(site->rect().center()));
    QTRY_VERIFY(site->Lit());
    TPopupForm *popup = site->Popup();
    QTRY_VERIFY(popup && popup->isVisible());

    QWidget *grab = openGrab(menu, popup);
    QVERIFY(grab);
    QVERIFY2(popup->isVisible(), "the leave reported at the grab closed the popup");
    // The ring learns of the grab once the turn that opened it is over, and then waits for its end.
    QTRY_VERIFY(site->findChild<GrabEndWaiter *>(QString(), Qt::FindDirectChildrenOnly));
    QVERIFY(popup->isVisible());
    if (!pointerStays)
        QCursor::setPos(form->mapToGlobal(QPoint(5, 740)));
    QTest::keyClick(grab->focusWidget() ? grab->focusWidget() : grab, Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());

    if (pointerStays) {
        // The ring looks where the pointer is once the grab has gone, and then stops waiting.
        QTRY_VERIFY(!site->findChild<GrabEndWaiter *>(QString(), Qt::FindDirectChildrenOnly));
        QVERIFY(popup->isVisible());
        QVERIFY(site->Lit());
        QVERIFY(!site->Pinned());
    } else {
        QTRY_VERIFY(!popup->isVisible());
        QVERIFY(!site->Lit());
        QVERIFY(!ring("EchoB")->Lit());
    }
}

void TestBoardPage::listClosedOutsideAPopupEnteredFromItsRingClosesIt()
{
    TBoardHighlight *site = ring("Bias1");
    QCursor::setPos(site->mapToGlobal(site->rect().center()));
    QTRY_VERIFY(site->Popup() && site->Popup()->isVisible());
    TPopupForm *popup = site->Popup();
    // Goes from the ring straight into the popup, to a point 30 pixels above its lower edge.
    // Arriving this way pins the ring.
    QCursor::setPos(popup->mapToGlobal(QPoint(popup->width() / 2, popup->height() - 30)));
    QTRY_VERIFY(site->Pinned());
    QVERIFY(popup->EnteredFromHighlight());

    QWidget *grab = openGrab(false, popup);
    QVERIFY(grab);
    QVERIFY(popup->isVisible());
    QCursor::setPos(form->mapToGlobal(QPoint(5, 740)));
    QTest::keyClick(grab->focusWidget() ? grab->focusWidget() : grab, Qt::Key_Escape);
    // The ring is pinned here, yet the popup must still close, because it was entered from the
    // ring and the pointer is outside when the list goes.
    QTRY_VERIFY(!popup->isVisible());
    QVERIFY(!site->Lit());
}

void TestBoardPage::ringsOfThePopupActiveLastLieInFront()
{
    // Port Termination's ring overlaps Communication Protocol's; the option whose popup was active
    // last lies in front, when its popup has closed too.
    TBoardHighlight *protocol = ring("CommProtA");
    TBoardHighlight *termination = ring("TermA");
    const QRect overlap = protocol->geometry().intersected(termination->geometry());
    QVERIFY(!overlap.isEmpty());
    const auto openAndClose = [&](TBoardHighlight *site, QImage &rings) {
        site->OpenPinned();
        TPopupForm *popup = site->Popup() ? site->Popup() : site->LinkedHighlights().last()->Popup();
        QTRY_VERIFY(site->PopupActive());
        popup->ClosePopup();
        form->activateWindow();
        QTRY_VERIFY(!site->PopupActive());
        rings = board()->grab(overlap).toImage();
    };
    const auto front = [this] {
        QStringList order;
        for (QObject *child : board()->children().mid(board()->children().size() - 2))
            order << child->objectName();
        order.sort();
        return order.join(u' ');
    };

    QImage afterProtocol;
    openAndClose(protocol, afterProtocol);
    QCOMPARE(front(), QStringLiteral("ComProtB CommProtA"));
    QImage afterTermination;
    openAndClose(termination, afterTermination);
    QCOMPARE(front(), QStringLiteral("TermA TermB"));
    QVERIFY(afterTermination != afterProtocol);
    QImage afterProtocolAgain;
    openAndClose(protocol, afterProtocolAgain);
    QVERIFY(afterProtocolAgain == afterProtocol);
}

QTEST_MAIN(TestBoardPage)
#include "tst_boardpage.moc"
