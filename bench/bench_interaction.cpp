// How long the user's actions on the card page take, measured in process on the offscreen
// platform. Actions that can only happen once per window (the board's first paint, a popup's
// first build) are timed once per run on a fresh window: run with -median to repeat them.
#include "BoardHighlight.h"
#include "BoardImage.h"
#include "ErrorReport.h"
#include "KeyEdit.h"
#include "Label.h"
#include "PopupForm.h"
#include "RadioPanel.h"
#include "TMainForm.h"
#include "TwoJumper.h"
#include "MainFormWidgets.h"

#include <QApplication>
#include <QComboBox>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <memory>

class BenchInteraction : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void constructForm();
    void startPage();
    void firstPaintOfBoard();
    void repaintBoard();
    void firstPopupBuild_data();
    void firstPopupBuild();
    void reshowPopup_data();
    void reshowPopup();
    void reshowAndClosePopup_data();
    void reshowAndClosePopup();
    void clickDrawnJumper();
    void keystrokesInBaseAddress();

private:
    // A fresh main window built as the program builds it; shown (and so painted) on request.
    std::unique_ptr<TMainForm> newForm(bool show);
    bool boardPrepared() const;
    TBoardHighlight *highlight(const char *name) const;

    std::unique_ptr<TMainForm> form;
    QStringList reports;
};

void BenchInteraction::init()
{
    reports.clear();
    ErrorReport::setHandler([this](const QString &message) { reports << message; });
}

void BenchInteraction::cleanup()
{
    form.reset();
    ErrorReport::setHandler({});
    QVERIFY2(reports.isEmpty(), qPrintable(reports.join(u'\n')));
}

std::unique_ptr<TMainForm> BenchInteraction::newForm(bool show)
{
    auto fresh = std::make_unique<TMainForm>();
    if (show) {
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            fresh->setGeometry(screen->availableGeometry());
        fresh->showMaximized();
    }
    return fresh;
}

bool BenchInteraction::boardPrepared() const
{
    const QList<TBoardHighlight *> rings = form->findChildren<TBoardHighlight *>();
    return rings.size() == 14 && std::all_of(rings.begin(), rings.end(), [](auto *ring) { return ring->Prepared(); });
}

TBoardHighlight *BenchInteraction::highlight(const char *name) const
{
    return form->findChild<TBoardHighlight *>(QLatin1String(name));
}

// The window with its stored layout, never shown: what the other figures include.
void BenchInteraction::constructForm()
{
    QBENCHMARK {
        TMainForm page;
    }
}

// Everything from construction to the fourteen rings on screen, and the window's destruction.
void BenchInteraction::startPage()
{
    QBENCHMARK {
        form = newForm(true);
        QVERIFY(boardPrepared());
        form.reset();
    }
}

// Showing a built window: the board centres itself and every ring blends its images. On the
// synchronous offscreen screen that main() chooses, showing a window paints it at once.
void BenchInteraction::firstPaintOfBoard()
{
    form = newForm(false);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        form->setGeometry(screen->availableGeometry());
    QVERIFY(!boardPrepared());
    QBENCHMARK_ONCE {
        form->showMaximized();
    }
    QVERIFY2(boardPrepared(), "The platform did not paint the window as it was shown");
}

void BenchInteraction::repaintBoard()
{
    form = newForm(true);
    QVERIFY(boardPrepared());
    TBoardImage *board = MainFormWidgets::of(*form).BoardImage1;
    QBENCHMARK {
        board->repaint();
    }
}

void BenchInteraction::firstPopupBuild_data()
{
    QTest::addColumn<QString>("ring");
    QTest::newRow("protocol popup, with its column of three-pin jumpers") << "CommProtA";
    QTest::newRow("auto RTS popup") << "RTSA";
    QTest::newRow("echo popup") << "EchoA";
    QTest::newRow("bias popup") << "Bias1";
    QTest::newRow("termination popup") << "TermA";
    QTest::newRow("IRQ popup, with its row of eleven three-pin jumpers") << "IRQA";
    QTest::newRow("base address popup") << "BaseA";
}

// The pointer enters a ring whose group has no popup yet: the group lights, the popup is built
// and shown, and its panel is entered.
void BenchInteraction::firstPopupBuild()
{
    QFETCH(QString, ring);
    form = newForm(true);
    TBoardHighlight *entered = highlight(qPrintable(ring));
    QVERIFY(entered && !entered->Popup());
    QBENCHMARK_ONCE {
        entered->MouseEnter(false);
    }
    QVERIFY(entered->Popup() && entered->Popup()->isVisible());
    QVERIFY(entered->RadioPanel()->isAncestorOf(QApplication::focusWidget()) ||
            entered->RadioPanel() == QApplication::focusWidget());
}

void BenchInteraction::reshowPopup_data()
{
    firstPopupBuild_data();
}

// The pointer enters a ring whose popup was built and closed before: it opens again.
void BenchInteraction::reshowPopup()
{
    QFETCH(QString, ring);
    form = newForm(true);
    TBoardHighlight *entered = highlight(qPrintable(ring));
    entered->MouseEnter(false);
    TPopupForm *popup = entered->Popup();
    QVERIFY(popup);
    popup->ClosePopup();
    QVERIFY(popup->isHidden() && !entered->Lit());
    QBENCHMARK_ONCE {
        entered->MouseEnter(false);
    }
    QVERIFY(popup->isVisible() && entered->Lit() && entered->Popup() == popup);
}

void BenchInteraction::reshowAndClosePopup_data()
{
    firstPopupBuild_data();
}

// A popup that was built and closed opens again, and closes: one pass of the pointer.
void BenchInteraction::reshowAndClosePopup()
{
    QFETCH(QString, ring);
    form = newForm(true);
    TBoardHighlight *entered = highlight(qPrintable(ring));
    entered->MouseEnter(false);
    TPopupForm *popup = entered->Popup();
    QVERIFY(popup);
    popup->ClosePopup();
    QVERIFY(popup->isHidden() && !entered->Lit());
    QBENCHMARK {
        entered->MouseEnter(false);
        popup->ClosePopup();
    }
    entered->MouseEnter(false);
    QVERIFY(popup->isVisible() && entered->Lit());
}

// A click on the drawn auto-RTS jumper: it turns, the page's handler sets the combo box and
// the partner jumper, and the panel is painted again.
void BenchInteraction::clickDrawnJumper()
{
    form = newForm(true);
    highlight("RTSA")->MouseEnter(false);
    TTwoJumper *jumper = MainFormWidgets::of(*form).AutoJumper;
    TRadioPanel *panel = MainFormWidgets::of(*form).RTSPanel;
    QComboBox *box = MainFormWidgets::of(*form).AutoBox;
    QVERIFY(jumper->isVisible());
    const bool closedBefore = jumper->Closed();
    const int choiceBefore = box->currentIndex();
    QTest::mouseClick(jumper, Qt::LeftButton, {}, jumper->rect().center());
    QCOMPARE(jumper->Closed(), !closedBefore);
    QVERIFY(box->currentIndex() != choiceBefore);
    QBENCHMARK {
        QTest::mouseClick(jumper, Qt::LeftButton, {}, jumper->rect().center());
        panel->repaint();
    }
}

// Two keystrokes into the base address field, each followed by the panel's paint: a digit
// (the switch and the label change) and Backspace (they change back).
void BenchInteraction::keystrokesInBaseAddress()
{
    form = newForm(true);
    highlight("BaseA")->MouseEnter(false);
    auto *edit = form->findChild<TKeyEdit *>(QStringLiteral("BaseEdit"));
    QVERIFY(edit && edit->isVisible());
    QWidget *panel = MainFormWidgets::of(*form).BasePanel;
    QLabel *feedback = MainFormWidgets::of(*form).BaseFeedbackLabel;
    edit->setFocus();
    edit->end(false);
    QTest::keyClick(edit, 'a');
    QCOMPARE(edit->text(), QStringLiteral("200A"));
    QCOMPARE(feedback->text(), QStringLiteral("8"));
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(feedback->text(), QString());
    QBENCHMARK {
        QTest::keyClick(edit, 'a');
        panel->repaint();
        QTest::keyClick(edit, Qt::Key_Backspace);
        panel->repaint();
    }
    QCOMPARE(edit->text(), QStringLiteral("200"));
}

int main(int argc, char *argv[])
{
    // Headless on the fixed screen the tests use, unless the caller chose a platform.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" SETUP_OFFSCREEN_CONFIG);
    QApplication application(argc, argv);
    BenchInteraction bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_interaction.moc"
