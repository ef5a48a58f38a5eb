#include "BaseAddress.h"
#include "BeforeInstall.h"
#include "ComboBox.h"
#include "ErrorReport.h"
#include "HelpForm.h"
#include "KeyEdit.h"
#include "MessageDialog.h"
#include "PageCaptions.h"
#include "RadioPanel.h"
#include "SetupSheet.h"
#include "SetupSupporter.h"
#include "SheetDialogs.h"
#include "SheetLayout.h"
#include "SheetPixels.h"
#include "StandardPcMap.h"
#include "TMainForm.h"
#include "ThisComputer.h"
#include "ThreeJumper.h"
#include "TwoJumper.h"
#include "UserInput.h"
#include "MainFormWidgets.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <cstring>

#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <memory>

namespace {

using SheetPixels::Block;
using SheetPixels::colourAt;
using SheetPixels::Knob;
using SheetPixels::near;
using SheetPixels::Shunt;
using UserInput::chooseFromList;

// Runs one of poppler's tools and returns what it printed; empty when it failed.
QByteArray poppler(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QByteArray();
    return process.readAllStandardOutput();
}

// The sheet's text in the order it was drawn: each option's name, mark and choices, then the
// captions of its drawing. Ligatures (the "ff" of "off") are read as their letters.
QString drawnText(const QString &pdf)
{
    return QString::fromUtf8(poppler(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")}))
        .normalized(QString::NormalizationForm_KC);
}

// Every word of the sheet's text in the order it was drawn, whatever the spacing between them.
QStringList words(const QString &pdf)
{
    return drawnText(pdf).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

// The pages the preview shows, as it shows them, drawn into an image; null when it shows none.
QImage shownPages(QPrintPreviewDialog &dialog)
{
    auto *preview = dialog.findChild<QPrintPreviewWidget *>();
    if (!preview || !QTest::qWaitFor([&] { return preview->pageCount() > 0; }))
        return QImage();
    auto *view = preview->findChild<QGraphicsView *>();
    if (!view || !view->scene())
        return QImage();
    QImage image(600, 800, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    view->scene()->render(&painter);
    return image;
}

// The words of the PDF's text whose boxes hold no ink on `page` (the PDF rendered by pdftoppm):
// text that is in the file but cut off on paper.
QStringList wordsWithoutInk(const QString &pdf, const QImage &page)
{
    const QString boxes =
        QString::fromUtf8(poppler(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}));
    const QRegularExpression pageSize(QStringLiteral("<page width=\"([0-9.]+)\""));
    const double scale = page.width() / pageSize.match(boxes).captured(1).toDouble();
    QStringList unseen;
    const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    for (auto it = word.globalMatch(boxes); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QRect box = QRectF(QPointF(match.captured(1).toDouble(), match.captured(2).toDouble()) * scale,
                                 QPointF(match.captured(3).toDouble(), match.captured(4).toDouble()) * scale)
                              .toAlignedRect() &
                          page.rect();
        bool ink = false;
        for (int y = box.top(); y <= box.bottom() && !ink; ++y) {
            for (int x = box.left(); x <= box.right() && !ink; ++x)
                ink = qGray(page.pixel(x, y)) < 160;
        }
        if (!ink)
            unseen << match.captured(5);
    }
    return unseen;
}

// How many pixel rows of `page`'s bottom margin hold ink; 0 where the sheet ends above it.
int inkInBottomMargin(const QImage &page)
{
    const int margin = page.width() * SheetLayout::Margin / SheetLayout::LogicalWidth;
    for (int y = page.height() - 1; y >= 0; --y) {
        for (int x = 0; x < page.width(); ++x) {
            if (qGray(page.pixel(x, y)) < 200)
                return std::max(0, y - (page.height() - margin) + 1);
        }
    }
    return 0;
}

// Sets each variable (unsets it where the value is empty) until the returned guard goes, which
// puts the old values back.
auto scopedEnvironment(const QList<QPair<const char *, QByteArray>> &values)
{
    QList<QPair<const char *, QByteArray>> old;
    for (const auto &[name, value] : values)
        old.append({name, qgetenv(name)});
    const auto set = [](const QList<QPair<const char *, QByteArray>> &list) {
        for (const auto &[name, value] : list) {
            if (value.isEmpty())
                qunsetenv(name);
            else
                qputenv(name, value);
        }
    };
    set(values);
    return qScopeGuard([old, set] { set(old); });
}

} // namespace

// The setup sheet as the user gets it from the File menu: chosen through the real controls,
// saved as PDF and read back with poppler, or shown in the print preview.
class TestSetupSheet : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void savedSheetShowsEveryChoice_data();
    void savedSheetShowsEveryChoice();
    void unopenedOptionsShowTheCardAsShipped();
    void sharedBlockIsDrawnOnceAsTheCardMustBeSet_data();
    void sharedBlockIsDrawnOnceAsTheCardMustBeSet();
    void numberingFollowsTheSettingsMenu();
    void uninstalledProtocolJumpersAreWarnedOf();
    void addressNotEnteredIsSaidInWords_data();
    void addressNotEnteredIsSaidInWords();
    void beforeYouInstallListsEveryNote_data();
    void beforeYouInstallListsEveryNote();
    void unwritablePlaceGivesAMessageAndNoFile_data();
    void unwritablePlaceGivesAMessageAndNoFile();
    void failedWriteSaysWhyAndKeepsTheOldFile_data();
    void failedWriteSaysWhyAndKeepsTheOldFile();
    void cancelledDialogWritesNothing();
    void fileDialogAddsThePdfSuffix();
    void printPreviewRendersTheSamePage_data();
    void printPreviewRendersTheSamePage();
    void previewShownAgainShowsTheCurrentChoices();

private:
    const MainFormWidgets &page() const { return MainFormWidgets::of(*form); }
    // Opens the option from the Settings menu, as the user does; its panel is entered.
    bool open(const QString &title, const QWidget *panel);
    void typeBase(const QString &text);
    // Saves through the File menu under `fileName`.
    void save(const QString &fileName);
    QImage rendered(const QString &pdf) const;
    // What of the sheet's words does not reach the paper: words cut off, ink in the bottom margin.
    QString lostOnPaper(const QString &pdf) const;

    std::unique_ptr<TMainForm> form;
    std::unique_ptr<QTemporaryDir> scratch;
    QStringList reports;
    QStringList messages;
};

void TestSetupSheet::init()
{
    scratch = std::make_unique<QTemporaryDir>();
    QVERIFY(scratch->isValid());
    reports.clear();
    messages.clear();
    ErrorReport::setHandler([this](const QString &message) { reports << message; });
    MessageDialog::setAnswerer(
        [this](QMessageBox::Icon, const QString &, const QString &text, QMessageBox::StandardButtons) {
            messages << text;
            return QMessageBox::Ok;
        });
    form = std::make_unique<TMainForm>();
    form->showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    auto *support = form->findChild<TSetupSupporter *>(QStringLiteral("SetSup"));
    QTRY_VERIFY(support->HelpForm() && support->HelpForm()->isVisible());
    support->HelpForm()->hide();
}

void TestSetupSheet::cleanup()
{
    form.reset();
    SheetDialogs::setFileNameProvider({});
    SheetDialogs::setPreviewRunner({});
    MessageDialog::setAnswerer({});
    ErrorReport::setHandler({});
    QVERIFY2(reports.isEmpty(), qPrintable(reports.join(u'\n')));
}

bool TestSetupSheet::open(const QString &title, const QWidget *panel)
{
    const auto *settings = form->findChild<QMenu *>(QStringLiteral("Settings1"));
    for (QAction *entry : settings->actions()) {
        if (entry->text() == title) {
            entry->trigger();
            // The popup gives its panel the focus, which enters it.
            return QTest::qWaitFor(
                [&] { return panel->isVisible() && panel->isAncestorOf(QApplication::focusWidget()); });
        }
    }
    return false;
}

void TestSetupSheet::typeBase(const QString &text)
{
    page().BaseEdit->setFocus(Qt::TabFocusReason);
    QTest::keyClick(page().BaseEdit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(page().BaseEdit, text);
    QTest::keyClick(page().BaseEdit, Qt::Key_Return);
}

void TestSetupSheet::save(const QString &fileName)
{
    SheetDialogs::setFileNameProvider([fileName](QWidget *, const QString &) { return fileName; });
    page().SaveSetupSheetasPDF1->trigger();
}

QImage TestSetupSheet::rendered(const QString &pdf) const
{
    const QString stem = QDir(scratch->path()).filePath(QStringLiteral("page"));
    poppler(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("200"), QStringLiteral("-png"),
                                         QStringLiteral("-singlefile"), pdf, stem});
    return QImage(stem + QStringLiteral(".png"));
}

QString TestSetupSheet::lostOnPaper(const QString &pdf) const
{
    const QImage page = rendered(pdf);
    if (page.isNull())
        return QStringLiteral("the PDF renders no page");
    const QStringList unseen = wordsWithoutInk(pdf, page);
    if (!unseen.isEmpty())
        return QStringLiteral("words with no ink on the page: ") + unseen.join(u' ');
    const int ink = inkInBottomMargin(page);
    return ink == 0 ? QString() : QStringLiteral("ink %1 pixels into the bottom margin").arg(ink);
}

void TestSetupSheet::savedSheetShowsEveryChoice_data()
{
    QTest::addColumn<bool>("protocolAsShipped");
    QTest::newRow("every option moved from the card as shipped") << false;
    QTest::newRow("protocol chosen back to RS-422/485 carries no mark") << true;
}

void TestSetupSheet::savedSheetShowsEveryChoice()
{
    QFETCH(bool, protocolAsShipped);

    QVERIFY(open(QStringLiteral("&Communication Protocol"), page().ComProtPanel));
    QVERIFY(chooseFromList(page().COMBox, 1));
    if (protocolAsShipped)
        QVERIFY(chooseFromList(page().COMBox, 0));
    QVERIFY(open(QStringLiteral("Auto &RTS"), page().RTSPanel));
    QVERIFY(chooseFromList(page().AutoBox, 1));
    QVERIFY(open(QStringLiteral("&Echo"), page().EchoPanel));
    QVERIFY(chooseFromList(page().EchoBox, 1));
    QVERIFY(open(QStringLiteral("&Bias"), page().BiasPanel));
    QVERIFY(chooseFromList(page().BiasBox, 1));
    QVERIFY(open(QStringLiteral("&Port Termination"), page().TermPanel));
    QVERIFY(chooseFromList(page().TermBox, 1));
    QVERIFY(open(QStringLiteral("&IRQ Level"), page().IRQPanel));
    QVERIFY(chooseFromList(page().IRQBoxA, 4));
    QVERIFY(chooseFromList(page().IRQBoxB, 7));
    QVERIFY(open(QStringLiteral("Base &Address"), page().BasePanel));
    typeBase(QStringLiteral("300"));
    QCOMPARE(page().BaseBA->BaseAddressStr(), QStringLiteral("300"));

    const QString pdf = QDir(scratch->path()).filePath(QStringLiteral("sheet.pdf"));
    save(pdf);
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join(u'\n')));
    QVERIFY(QFile::exists(pdf));

    const QString info = QString::fromUtf8(poppler(QStringLiteral("pdfinfo"), {pdf}));
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
    const QSizeF points = SetupSheet::systemPaper().size(QPageSize::Point);
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+%1(\\.\\d+)? x %2(\\.\\d+)? pts")
                                                  .arg(int(points.width()))
                                                  .arg(int(points.height())))),
             qPrintable(info));

    // The board picture is the sheet's one image: the jumpers and the switch are shapes.
    const QStringList images = QString::fromUtf8(poppler(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}))
                                   .split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(images.size(), 3);
    QVERIFY2(images.at(2).contains(QStringLiteral(" 600   437 ")), qPrintable(images.join(u'\n')));

    const QString all = drawnText(pdf);
    QVERIFY2(all.contains(QStringLiteral("TRX-7D setup sheet")), qPrintable(all));
    QVERIFY(all.contains(QDate::currentDate().toString(Qt::ISODate)));

    const QString protocol = protocolAsShipped ? QStringLiteral("RS-422/485") : QStringLiteral("RS-232");
    struct Expected
    {
        QStringList values;
        bool changed;
    };
    const QList<Expected> expected{
        {{QStringLiteral("Ports A and B:\\s+") + QRegularExpression::escape(protocol)}, !protocolAsShipped},
        {{QStringLiteral("Ports A and B:\\s+Auto OFF")}, true},
        {{QStringLiteral("Ports A and B:\\s+Echo off")}, true},
        {{QStringLiteral("Ports A and B:\\s+No BIAS")}, true},
        {{QStringLiteral("Ports A and B:\\s+Terminate off")}, true},
        {{QStringLiteral("Port A:\\s+IRQ5\\b"), QStringLiteral("Port B:\\s+IRQ10\\b")}, true},
        {{QStringLiteral("Ports A and B:\\s+300 hex")}, true},
    };
    for (int i = 0; i < expected.size(); ++i) {
        const QString text = PageCaptions::optionText(all, i);
        QVERIFY2(!text.isEmpty(),
                 qPrintable(PageCaptions::Options.at(i) + QStringLiteral(" is missing from:\n") + all));
        for (const QString &value : expected[i].values)
            QVERIFY2(text.contains(QRegularExpression(value)), qPrintable(value + QStringLiteral(" not in:\n") + text));
        QVERIFY2(text.contains(QLatin1String(SetupSheet::ChangedMark)) == expected[i].changed, qPrintable(text));
        QVERIFY2(text.contains(QLatin1String(SetupSheet::ShippedMark)) != expected[i].changed, qPrintable(text));
    }
    // One table per port, and the card's one base address once.
    QCOMPARE(all.count(QRegularExpression(QStringLiteral("Protocol\\s+") + QRegularExpression::escape(protocol))), 2);
    QCOMPARE(all.count(QRegularExpression(QStringLiteral("Card, both ports\\s+Base address\\s+300 hex"))), 1);
    QVERIFY(all.contains(QRegularExpression(QStringLiteral("IRQ level\\s+IRQ5\\b"))));
    QVERIFY(all.contains(QRegularExpression(QStringLiteral("IRQ level\\s+IRQ10\\b"))));

    // The drawn shunts and knobs, read back at a known resolution. A three-pin face 43 x 18
    // has its left end at (4, 9) and its right end at (39, 9); a two-pin face's left end at (4, 9).
    const QImage image = rendered(pdf);
    QVERIFY(!image.isNull());
    const SheetContent content = form->Sheet();
    const SheetLayout layout(content, QSizeF(image.size()));
    auto check = [&](int option, const QWidget *control, const QPointF &point, const QColor &expected) {
        const QColor seen = colourAt(image, layout, option, control, point);
        return near(seen, expected) ? QString()
                                    : control->accessibleName() + QStringLiteral(" at ") + QString::number(point.x()) +
                                          u',' + QString::number(point.y()) + QStringLiteral(": ") + seen.name() +
                                          QStringLiteral(" instead of ") + expected.name();
    };
    QStringList wrong;
    for (const TThreeJumper *jumper : form->ComProtJumpers()) {
        wrong << check(0, jumper, {4, 9}, protocolAsShipped ? Block : Shunt)
              << check(0, jumper, {39, 9}, protocolAsShipped ? Shunt : Block);
    }
    // The ECHO/RTS/AUTO block is drawn once, with the Auto RTS option, as both options require.
    wrong << check(1, page().AutoJumper, {4, 9}, Block) << check(1, page().RTSJumper, {4, 9}, Shunt)
          << check(1, page().EchoJumper, {4, 9}, Block) << check(3, page().BiasJumper, {4, 9}, Block)
          << check(3, page().Bias2Jumper, {4, 9}, Block) << check(4, page().Term2Jumper, {4, 9}, Block);
    // The IRQ jumpers stand on end, facing right: the upper pin pair is port B's, the lower port A's.
    const auto &irq = form->IRQJumpers();
    for (int level = 1; level <= 11; ++level) {
        wrong << check(5, irq[level], {9, 4}, level == 7 ? Shunt : Block)
              << check(5, irq[level], {9, 39}, level == 4 ? Shunt : Block);
    }
    // The switch faces right: A3 at the top, ON to the right. Address 300 sets A8 and A9, whose
    // knobs stand OFF (left); the others stand ON.
    for (int line = 3; line <= 9; ++line) {
        const double y = 3 + 14 * (line - 3) + 6;
        const bool on = line < 8;
        wrong << check(6, page().BaseBA, {43, y}, on ? Knob : Block)
              << check(6, page().BaseBA, {30, y}, on ? Block : Knob);
    }
    wrong.removeAll(QString());
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
    QVERIFY(content.options.at(2).hardware.isEmpty());

    // Each drawing in words beside it.
    const QStringList positions{QStringLiteral("All five jumpers on their 232 pin pair"),
                                QStringLiteral("ECHO open, RTS closed, AUTO open"),
                                QStringLiteral("ECHO jumper: on the block drawn for option 2, Auto RTS"),
                                QStringLiteral("BIAS open, BIAS open"),
                                QStringLiteral("TERM open"),
                                QStringLiteral("IRQ jumpers: 5 on its A pair, 10 on its B pair, all others open"),
                                QStringLiteral("Switch: A3 on, A4 on, A5 on, A6 on, A7 on, A8 off, A9 off")};
    for (int i = 0; i < positions.size(); ++i) {
        if (i == 0 && protocolAsShipped)
            continue;
        const QString text = PageCaptions::optionText(all, i).simplified();
        QVERIFY2(text.contains(positions.at(i)), qPrintable(positions.at(i) + QStringLiteral(" not in:\n") + text));
    }

    // Plain letters, as a reader searches them: no ligature stands for "ff".
    const QString plain = QString::fromUtf8(poppler(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}));
    QVERIFY2(plain.contains(QStringLiteral("Echo off")) && plain.contains(QStringLiteral("Terminate off")),
             qPrintable(plain));
    QVERIFY(!plain.contains(QChar(0xFB00)));
}

void TestSetupSheet::sharedBlockIsDrawnOnceAsTheCardMustBeSet_data()
{
    // -1: the option's popup was never opened (the card as shipped); else the index chosen.
    QTest::addColumn<int>("autoChoice");
    QTest::addColumn<int>("echoChoice");
    QTest::addColumn<QString>("block");
    QTest::newRow("neither opened") << -1 << -1 << "ECHO closed, RTS open, AUTO closed";
    QTest::newRow("Auto ON, Echo on") << 0 << 0 << "ECHO closed, RTS open, AUTO closed";
    QTest::newRow("Auto ON, Echo off") << 0 << 1 << "ECHO open, RTS open, AUTO closed";
    QTest::newRow("Auto OFF, Echo on") << 1 << 0 << "ECHO closed, RTS closed, AUTO open";
    QTest::newRow("Auto OFF, Echo off") << 1 << 1 << "ECHO open, RTS closed, AUTO open";
    QTest::newRow("Auto OFF, Echo never opened") << 1 << -1 << "ECHO closed, RTS closed, AUTO open";
    QTest::newRow("Echo off, Auto never opened") << -1 << 1 << "ECHO open, RTS open, AUTO closed";
}

void TestSetupSheet::sharedBlockIsDrawnOnceAsTheCardMustBeSet()
{
    QFETCH(int, autoChoice);
    QFETCH(int, echoChoice);
    QFETCH(QString, block);

    // The Echo popup last, so that its own fixed drawing of the block is the one on screen.
    if (autoChoice >= 0) {
        QVERIFY(open(QStringLiteral("Auto &RTS"), page().RTSPanel));
        QVERIFY(chooseFromList(page().AutoBox, autoChoice));
    }
    if (echoChoice >= 0) {
        QVERIFY(open(QStringLiteral("&Echo"), page().EchoPanel));
        QVERIFY(chooseFromList(page().EchoBox, echoChoice));
    }
    const QString pdf = QDir(scratch->path()).filePath(QStringLiteral("block.pdf"));
    save(pdf);
    QVERIFY(QFile::exists(pdf));

    const QString text = drawnText(pdf);
    QVERIFY2(PageCaptions::optionText(text, 1).simplified().contains(block),
             qPrintable(PageCaptions::optionText(text, 1)));
    QCOMPARE(text.count(QRegularExpression(QStringLiteral("ECHO (open|closed)"))), 1);

    // Read back from the page: the shunts stand where the words say, and the Echo row draws nothing.
    const QImage image = rendered(pdf);
    QVERIFY(!image.isNull());
    const SheetContent content = form->Sheet();
    const SheetLayout layout(content, QSizeF(image.size()));
    const QStringList states = block.split(QStringLiteral(", "));
    const QList<const QWidget *> jumpers{page().EchoJumper, page().RTSJumper, page().AutoJumper};
    for (int i = 0; i < jumpers.size(); ++i) {
        const bool closed = states.at(i).endsWith(QStringLiteral("closed"));
        const QColor seen = colourAt(image, layout, 1, jumpers.at(i), {4, 9});
        QVERIFY2(near(seen, closed ? Shunt : Block), qPrintable(states.at(i) + u' ' + seen.name()));
    }
    const double scale = double(image.width()) / SheetLayout::LogicalWidth;
    const QRectF echoRow = layout.optionRect(2);
    for (double y = echoRow.top() + 8; y < echoRow.bottom() - 8; y += 2) {
        for (double x = 600; x < 950; x += 2) {
            const QColor seen = image.pixelColor((QPointF(x, y) * scale).toPoint());
            QVERIFY2(seen.lightness() > 240, qPrintable(QStringLiteral("%1 at %2,%3").arg(seen.name()).arg(x).arg(y)));
        }
    }
}

void TestSetupSheet::numberingFollowsTheSettingsMenu()
{
    // Each popup opened raises its site's highlight above the others, last opened on top.
    for (const auto &[title, panel] : {std::pair<QString, QWidget *>{QStringLiteral("Base &Address"), page().BasePanel},
                                       {QStringLiteral("&IRQ Level"), page().IRQPanel},
                                       {QStringLiteral("&Port Termination"), page().TermPanel},
                                       {QStringLiteral("&Echo"), page().EchoPanel},
                                       {QStringLiteral("Auto &RTS"), page().RTSPanel}})
        QVERIFY(open(title, panel));
    const QString pdf = QDir(scratch->path()).filePath(QStringLiteral("order.pdf"));
    save(pdf);
    const QString all = drawnText(pdf);
    for (int i = 0; i < PageCaptions::Options.size(); ++i)
        QVERIFY2(!PageCaptions::optionText(all, i).isEmpty(),
                 qPrintable(PageCaptions::Options.at(i) + QStringLiteral(" not numbered ") + QString::number(i + 1) +
                            QStringLiteral(" in:\n") + all));
}

void TestSetupSheet::uninstalledProtocolJumpersAreWarnedOf()
{
    QVERIFY(open(QStringLiteral("&Communication Protocol"), page().ComProtPanel));
    QVERIFY(chooseFromList(page().COMBox, 2));
    const QString pdf = QDir(scratch->path()).filePath(QStringLiteral("uninstalled.pdf"));
    save(pdf);
    const QString text = PageCaptions::optionText(drawnText(pdf), 0).simplified();
    QVERIFY2(text.contains(QStringLiteral("Install jumpers No jumper installed Warning: the card does not work without "
                                          "these five jumpers.")),
             qPrintable(text));
}

void TestSetupSheet::addressNotEnteredIsSaidInWords_data()
{
    // The switch follows each typed character, keeping the bits it has switches for.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("switchShows");
    QTest::addColumn<QString>("positions");
    QTest::addColumn<bool>("warned");
    // The paper's locale: Letter is the shorter page, where the last row has the least room.
    QTest::addColumn<QByteArray>("paperLocale");
    QTest::newRow("not a multiple of 8") << "201"
                                         << "200"
                                         << "A3 on, A4 on, A5 on, A6 on, A7 on, A8 on, A9 off" << true
                                         << QByteArray("de_DE.UTF-8");
    QTest::newRow("not a multiple of 8, on Letter")
        << "201"
        << "200"
        << "A3 on, A4 on, A5 on, A6 on, A7 on, A8 on, A9 off" << true << QByteArray("en_US.UTF-8");
    QTest::newRow("above the card's range")
        << "400"
        << "0"
        << "A3 on, A4 on, A5 on, A6 on, A7 on, A8 on, A9 on" << true << QByteArray("de_DE.UTF-8");
    QTest::newRow("leading zero of a valid address")
        << "0300"
        << "300"
        << "A3 on, A4 on, A5 on, A6 on, A7 on, A8 off, A9 off" << false << QByteArray("en_US.UTF-8");
}

void TestSetupSheet::addressNotEnteredIsSaidInWords()
{
    QFETCH(QString, typed);
    QFETCH(QString, switchShows);
    QFETCH(QString, positions);
    QFETCH(bool, warned);
    QFETCH(QByteArray, paperLocale);
    const auto restore = scopedEnvironment({{"LC_ALL", {}}, {"LC_PAPER", paperLocale}});
    QVERIFY(open(QStringLiteral("Base &Address"), page().BasePanel));
    page().BaseEdit->setFocus(Qt::TabFocusReason);
    QTest::keyClick(page().BaseEdit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(page().BaseEdit, typed);
    QCOMPARE(page().BaseFeedbackLabel->text(), switchShows);

    const QString pdf = QDir(scratch->path()).filePath(QStringLiteral("typed.pdf"));
    save(pdf);
    const QString text = PageCaptions::optionText(drawnText(pdf), 6).simplified();
    const QString warning = QStringLiteral("Warning: the address field holds \"%1\", which is not a valid address "
                                           "(a multiple of 8 from 100 to 3F0 hex); the switch is drawn for %2 hex.")
                                .arg(typed, switchShows);
    QVERIFY2(text.contains(warning) == warned, qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Ports A and B: ") + switchShows + QStringLiteral(" hex")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Switch: ") + positions), qPrintable(text));
    // The field's feedback is the page's, not the sheet's: no number stands unlabelled beside the switch.
    const SheetContent sheet = form->Sheet();
    for (const QWidget *control : sheet.options.at(6).hardware) {
        const auto *caption = qobject_cast<const QLabel *>(control);
        QVERIFY(!caption || caption->text() != page().BaseFeedbackLabel->text());
    }

    // The last row's words, warning and all, are on paper: none is cut off, and they end above
    // the page's bottom margin.
    const QString lost = lostOnPaper(pdf);
    QVERIFY2(lost.isEmpty(), qPrintable(lost));
}

void TestSetupSheet::beforeYouInstallListsEveryNote_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("irqA");
    QTest::addColumn<int>("irqB");
    QTest::addColumn<bool>("sampleProc");
    QTest::addColumn<QByteArray>("paperLocale");
    QTest::addColumn<QStringList>("notes");

    const ThisComputer::Listing sample = ThisComputer::read(QStringLiteral(SETUP_PROC_SAMPLES));
    // Combo items: 0 "None", 6 "IRQ7", 9 "IRQ12", 10 "IRQ14".
    QTest::newRow("COM2's address and LPT1's IRQ") << "2F8" << 6 << 0 << false << QByteArray("de_DE.UTF-8")
                                                   << StandardPcMap::addressNotes(0x2F8) + StandardPcMap::irqNotes(7);
    QTest::newRow("this computer's network card")
        << "300" << 0 << 0 << true << QByteArray("de_DE.UTF-8") << BeforeInstall::notes(0x300, {0, 0}, sample);
    QTest::newRow("the most notes at once, on Letter")
        << "3B8" << 9 << 10 << true << QByteArray("en_US.UTF-8") << BeforeInstall::notes(0x3B8, {12, 14}, sample);
    QTest::newRow("a free address and no IRQ") << "280" << 0 << 0 << true << QByteArray("en_US.UTF-8") << QStringList{};
}

// The notes on the chosen address and IRQ levels, and what this computer uses there, listed
// under "Before you install", all of them on the sheet's one page.
void TestSetupSheet::beforeYouInstallListsEveryNote()
{
    QFETCH(QString, typed);
    QFETCH(int, irqA);
    QFETCH(int, irqB);
    QFETCH(bool, sampleProc);
    QFETCH(QByteArray, paperLocale);
    QFETCH(QStringList, notes);
    const auto restore =
        scopedEnvironment({{"LC_ALL", {}},
                           {"LC_PAPER", paperLocale},
                           {ThisComputer::RootVariable, sampleProc ? QByteArray(SETUP_PROC_SAMPLES) : QByteArray()}});
    if (irqA != 0 || irqB != 0) {
        QVERIFY(open(QStringLiteral("&IRQ Level"), page().IRQPanel));
        QVERIFY(chooseFromList(page().IRQBoxA, irqA));
        QVERIFY(chooseFromList(page().IRQBoxB, irqB));
    }
    QVERIFY(open(QStringLiteral("Base &Address"), page().BasePanel));
    typeBase(typed);

    const QString pdf = QDir(scratch->path()).filePath(QStringLiteral("notes.pdf"));
    save(pdf);
    const QString info = QString::fromUtf8(poppler(QStringLiteral("pdfinfo"), {pdf}));
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
    // Lines wrap at blanks and after hyphens: the words are compared without the blanks.
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    const QString all = drawnText(pdf);
    const QString words = QString(all).remove(blanks);
    QCOMPARE(all.contains(QStringLiteral("Before you install")), !notes.isEmpty());
    for (const QString &note : notes)
        QVERIFY2(words.contains(QString(note).remove(blanks)), qPrintable(note + QStringLiteral(" not in:\n") + all));
    if (notes.isEmpty())
        QVERIFY(!all.contains(QStringLiteral("Choose another")));

    const QString lost = lostOnPaper(pdf);
    QVERIFY2(lost.isEmpty(), qPrintable(lost));
}

void TestSetupSheet::unopenedOptionsShowTheCardAsShipped()
{
    const QString pdf = QDir(scratch->path()).filePath(QStringLiteral("shipped.pdf"));
    save(pdf);
    QVERIFY(QFile::exists(pdf));

    const QString all = drawnText(pdf);
    const QStringList expected{QStringLiteral("RS-422/485"),  QStringLiteral("Auto ON"),      QStringLiteral("Echo on"),
                               QStringLiteral("+BIAS/-BIAS"), QStringLiteral("Terminate on"), QStringLiteral("None"),
                               QStringLiteral("200 hex")};
    for (int i = 0; i < expected.size(); ++i) {
        const QString text = PageCaptions::optionText(all, i);
        QVERIFY2(text.contains(QRegularExpression(QStringLiteral("Ports? A( and B)?:\\s+") +
                                                  QRegularExpression::escape(expected[i]))),
                 qPrintable(text));
        QVERIFY2(text.contains(QLatin1String(SetupSheet::ShippedMark)), qPrintable(text));
    }
    // The mark stands only in the header's explanation of it.
    QCOMPARE(all.count(QLatin1String(SetupSheet::ChangedMark)), 1);

    // The protocol column was never built on the page: the sheet draws its first-opened state,
    // every shunt on the right pair.
    const QImage image = rendered(pdf);
    const SheetContent content = form->Sheet();
    const SheetLayout layout(content, QSizeF(image.size()));
    int column = 0;
    for (const QWidget *control : content.options.at(0).hardware) {
        if (qobject_cast<const TThreeJumper *>(control)) {
            ++column;
            QVERIFY(near(colourAt(image, layout, 0, control, {39, 9}), Shunt));
            QVERIFY(near(colourAt(image, layout, 0, control, {4, 9}), Block));
        }
    }
    QCOMPARE(column, 5);

    // Nothing on the page moved: no panel was entered, no grid built, no choice made, and the
    // first entry still builds and selects as it always does.
    for (const QWidget *panel : {static_cast<QWidget *>(page().ComProtPanel), static_cast<QWidget *>(page().IRQPanel),
                                 static_cast<QWidget *>(page().RTSPanel)})
        QVERIFY(!form->Entered(panel));
    QVERIFY(!form->ComProtJumpers()[0]);
    QVERIFY(!form->IRQJumpers()[1]);
    for (const QComboBox *box : form->findChildren<QComboBox *>())
        QCOMPARE(box->currentIndex(), -1);
    QVERIFY(open(QStringLiteral("&Communication Protocol"), page().ComProtPanel));
    QCOMPARE(page().COMBox->currentIndex(), 0);
    QCOMPARE(page().ComProtPanel->findChildren<TThreeJumper *>().size(), 5);
}

void TestSetupSheet::unwritablePlaceGivesAMessageAndNoFile_data()
{
    QTest::addColumn<QString>("place");
    QTest::newRow("a folder that does not exist") << QStringLiteral("missing/sheet.pdf");
    QTest::newRow("a folder that is a file") << QStringLiteral("plain/sheet.pdf");
    // The superuser writes into any folder, whatever its permissions say.
    if (geteuid() != 0)
        QTest::newRow("a read-only folder") << QStringLiteral("locked/sheet.pdf");
}

void TestSetupSheet::unwritablePlaceGivesAMessageAndNoFile()
{
    QFETCH(QString, place);
    const QDir dir(scratch->path());
    QFile plain(dir.filePath(QStringLiteral("plain")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    QVERIFY(dir.mkdir(QStringLiteral("locked")));
    QVERIFY(QFile::setPermissions(dir.filePath(QStringLiteral("locked")), QFile::ReadOwner | QFile::ExeOwner));
    const QStringList before =
        QDir(dir.filePath(QStringLiteral("locked"))).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);

    const QString target = dir.filePath(place);
    save(target);

    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.first().contains(QStringLiteral("could not be saved")), qPrintable(messages.first()));
    QVERIFY2(messages.first().contains(QDir::toNativeSeparators(target)), qPrintable(messages.first()));
    QVERIFY(!QFile::exists(target));
    QCOMPARE(QDir(dir.filePath(QStringLiteral("locked"))).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), before);
    QVERIFY(QFile::setPermissions(dir.filePath(QStringLiteral("locked")),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

void TestSetupSheet::failedWriteSaysWhyAndKeepsTheOldFile_data()
{
    QTest::addColumn<bool>("fullDisk");
    QTest::newRow("file size limit") << false;
    QTest::newRow("full disk, a 64 KiB tmpfs") << true;
}

void TestSetupSheet::failedWriteSaysWhyAndKeepsTheOldFile()
{
    QFETCH(bool, fullDisk);
    const QString folder = QDir(scratch->path()).filePath(QStringLiteral("disk"));
    QVERIFY(QDir().mkpath(folder));
    const QByteArray mountPoint = QFile::encodeName(folder);
    if (fullDisk && mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=64k") != 0)
        QSKIP(qPrintable(QStringLiteral("a tmpfs cannot be mounted here (needs root with mount rights): %1")
                             .arg(QString::fromLocal8Bit(std::strerror(errno)))));
    const auto unmount = qScopeGuard([&] {
        if (fullDisk)
            umount2(mountPoint.constData(), MNT_DETACH);
    });
    const QString target = QDir(folder).filePath(QStringLiteral("sheet.pdf"));
    QFile old(target);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("the sheet saved before");
    old.close();

    if (fullDisk) {
        // The sheet is larger than what is left of the 64 KiB.
        save(target);
    } else {
        // A limit on file size makes the write fail part-way through, as a full disk does.
        rlimit limit{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &limit), 0);
        const rlimit unlimited = limit;
        limit.rlim_cur = 4096;
        const auto previous = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
        save(target);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &unlimited), 0);
        std::signal(SIGXFSZ, previous);
    }

    QCOMPARE(messages.size(), 1);
    const QString cause = QString::fromLocal8Bit(std::strerror(fullDisk ? ENOSPC : EFBIG));
    QVERIFY2(messages.first().contains(cause), qPrintable(messages.first()));
    QVERIFY2(!messages.first().contains(QStringLiteral("Unknown error")), qPrintable(messages.first()));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("the sheet saved before"));
    QCOMPARE(QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{QStringLiteral("sheet.pdf")});
}

void TestSetupSheet::cancelledDialogWritesNothing()
{
    save(QString());
    QVERIFY(messages.isEmpty());
    QCOMPARE(QDir(scratch->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

void TestSetupSheet::fileDialogAddsThePdfSuffix()
{
    // The real dialog, answered as a user types a name without a suffix and presses Save.
    const QString typed = QDir(scratch->path()).filePath(QStringLiteral("bench copy"));
    QTimer user;
    connect(&user, &QTimer::timeout, this, [&] {
        if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
            user.stop();
            dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(typed);
            // The Save button's slot; a typed Return would go to the name completer's list first.
            QMetaObject::invokeMethod(dialog, "accept");
        }
    });
    user.start(10);
    page().SaveSetupSheetasPDF1->trigger();
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join(u'\n')));
    QCOMPARE(QDir(scratch->path()).entryList(QDir::Files), QStringList({QStringLiteral("bench copy.pdf")}));
}

void TestSetupSheet::printPreviewRendersTheSamePage_data()
{
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<QByteArray>("paperLocale");
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<QPageSize::PageSizeId>("paperId");
    QTest::newRow("German paper for American English")
        << QByteArray("en_US.UTF-8") << QByteArray("de_DE.UTF-8") << false << QPageSize::A4;
    QTest::newRow("American paper for German, turned to landscape in the preview")
        << QByteArray("de_DE.UTF-8") << QByteArray("en_US.UTF-8") << true << QPageSize::Letter;
}

void TestSetupSheet::printPreviewRendersTheSamePage()
{
    QFETCH(QByteArray, lang);
    QFETCH(QByteArray, paperLocale);
    QFETCH(bool, landscape);
    QFETCH(QPageSize::PageSizeId, paperId);
    const auto restore = scopedEnvironment({{"LC_ALL", {}}, {"LC_PAPER", paperLocale}, {"LANG", lang}});

    QVERIFY(open(QStringLiteral("&IRQ Level"), page().IRQPanel));
    QVERIFY(chooseFromList(page().IRQBoxA, 4));
    QVERIFY(open(QStringLiteral("Base &Address"), page().BasePanel));
    typeBase(QStringLiteral("300"));

    const QString printed = QDir(scratch->path()).filePath(QStringLiteral("printed.pdf"));
    int pages = -1;
    QPageSize paper;
    SheetDialogs::setPreviewRunner([&](QPrintPreviewDialog &dialog) {
        dialog.show();
        auto *preview = dialog.findChild<QPrintPreviewWidget *>();
        if (!preview || !QTest::qWaitFor([&] { return preview->pageCount() > 0; }))
            return;
        if (landscape) {
            // As the preview's toolbar does: the printer turns and the preview is drawn anew.
            preview->setLandscapeOrientation();
            QTest::qWait(0);
        }
        pages = preview->pageCount();
        paper = dialog.printer()->pageLayout().pageSize();
        // What the preview shows is what its printer gets: print it to a file to read it back.
        dialog.printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog.printer()->setOutputFileName(printed);
        preview->print();
        dialog.close();
    });
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClick(form.get(), Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(pages, 1);
    QCOMPARE(paper.id(), paperId);

    const QString saved = QDir(scratch->path()).filePath(QStringLiteral("saved.pdf"));
    save(saved);
    const QSizeF points = QPageSize(paperId).size(QPageSize::Point);
    const QString savedInfo = QString::fromUtf8(poppler(QStringLiteral("pdfinfo"), {saved}));
    QVERIFY2(savedInfo.contains(QStringLiteral("%1 x %2 pts").arg(points.width()).arg(points.height())),
             qPrintable(savedInfo));
    // The printed page is the previewed one: its paper, turned where the preview was, and the same
    // sheet read in the same order.
    const QString printedInfo = QString::fromUtf8(poppler(QStringLiteral("pdfinfo"), {printed}));
    const QSizeF printedPoints = landscape ? points.transposed() : points;
    QVERIFY2(printedInfo.contains(QStringLiteral("%1 x %2 pts").arg(printedPoints.width()).arg(printedPoints.height())),
             qPrintable(printedInfo));
    const QStringList printedWords = words(printed);
    QVERIFY(printedWords.contains(QStringLiteral("IRQ5")));
    QCOMPARE(printedWords, words(saved));
}

// The preview is built once per window and shown again: each time it must draw the choices made
// since the last time, not the pages it drew then, and keep nothing of the last showing.
void TestSetupSheet::previewShownAgainShowsTheCurrentChoices()
{
    QList<QPrintPreviewDialog *> dialogs;
    QList<QImage> shown;
    SheetDialogs::setPreviewRunner([&](QPrintPreviewDialog &dialog) {
        dialogs << &dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Print Preview: TRX-7D setup sheet"));
        dialog.show();
        shown << shownPages(dialog);
        dialog.close();
    });
    QVERIFY(open(QStringLiteral("&IRQ Level"), page().IRQPanel));
    // Objects under the window after each preview, those handed to deleteLater() gone (the
    // program's event loop deletes them at its next turn).
    QList<qsizetype> objects;
    for (const int irq : {4, 6, 4}) {
        QVERIFY(chooseFromList(page().IRQBoxA, irq));
        page().PrintSetupSheet1->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        objects << form->findChildren<QObject *>().size();
    }

    QCOMPARE(dialogs.size(), 3);
    QCOMPARE(dialogs.at(1), dialogs.at(0));
    QCOMPARE(dialogs.at(2), dialogs.at(0));
    QVERIFY(!shown.at(0).isNull());
    QVERIFY(shown.at(1) != shown.at(0));
    QCOMPARE(shown.at(2), shown.at(0));
    // Shown again, the preview builds nothing that stays.
    QCOMPARE(objects.at(1), objects.at(0));
    QCOMPARE(objects.at(2), objects.at(0));
}

QTEST_MAIN(TestSetupSheet)
#include "tst_setupsheet.moc"
