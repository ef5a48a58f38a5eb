#include "HelpForm.h"
#include "Label.h"
#include "RadioPanel.h"
#include "SetupSupporter.h"
#include "TMainForm.h"
#include "TechForm.h"
#include "MainFormWidgets.h"

#include <QComboBox>
#include <QFontInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QTest>

#include <functional>
#include <memory>

namespace {

QString shownText(const QString &caption)
{
    QString text = caption;
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return text;
}

int textWidth(const QWidget *widget, const QString &text)
{
    return QFontMetrics(widget->font()).horizontalAdvance(shownText(text));
}

// The width a combo box gives its text: the edit field less the line edit's own inner margin,
// or the style's label field for a pick-only list.
int comboTextRoom(const QComboBox *combo)
{
    if (const QLineEdit *edit = combo->lineEdit()) {
        const QMargins margins = edit->textMargins();
        constexpr int LineEditInnerMargin = 2; // QLineEdit keeps this on either side of its text
        return edit->contentsRect().width() - margins.left() - margins.right() - 2 * LineEditInnerMargin;
    }
    QStyleOptionComboBox option;
    option.initFrom(combo);
    return combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo).width();
}

int buttonTextRoom(const QPushButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
}

// A label that sizes itself to its caption always holds it; it fits where the caption's line
// runs into none of the controls beside it and stays inside its parent.
QString collision(const QLabel *label)
{
    const QFontMetrics metrics(label->font());
    const QRect box(label->pos(), QSize(metrics.horizontalAdvance(shownText(label->text())), metrics.height()));
    const QWidget *parent = label->parentWidget();
    if (!parent->rect().contains(box))
        return QStringLiteral("runs out of ") + parent->objectName();
    for (const QObject *child : parent->children()) {
        const auto *sibling = qobject_cast<const QWidget *>(child);
        if (sibling && sibling != label && !sibling->isWindow() && !sibling->isHidden() &&
            sibling->geometry().intersects(box))
            return QStringLiteral("runs into ") + (sibling->objectName().isEmpty()
                                                       ? QString::fromLatin1(sibling->metaObject()->className())
                                                       : sibling->objectName());
    }
    return {};
}

// Every caption, label and list item under `root` in its window that the font it is drawn in
// does not fit into its box, with how far it overflows. `checked` counts what was looked at.
QStringList misfits(const QWidget *root, int &checked)
{
    QStringList found;
    const auto report = [&found](const QWidget *widget, const QString &text, int needed, int room) {
        if (needed > room)
            found << QStringLiteral("%1 \"%2\" needs %3 px in %4 px (%5)")
                         .arg(widget->objectName(), text)
                         .arg(needed)
                         .arg(room)
                         .arg(QFontInfo(widget->font()).family());
    };
    QList<const QWidget *> widgets;
    for (const QWidget *widget : root->findChildren<const QWidget *>()) {
        if (widget->window() == root->window())
            widgets << widget;
    }
    for (const QWidget *widget : widgets) {
        if (const auto *label = qobject_cast<const QLabel *>(widget)) {
            if (label->text().isEmpty() || label->wordWrap())
                continue;
            ++checked;
            const auto *pageLabel = qobject_cast<const TLabel *>(label);
            if (pageLabel && pageLabel->AutoSize()) {
                if (const QString where = collision(label); !where.isEmpty())
                    found << QStringLiteral("%1 \"%2\" %3").arg(label->objectName(), label->text(), where);
            } else {
                report(label, label->text(), textWidth(label, label->text()), label->contentsRect().width());
            }
        } else if (const auto *combo = qobject_cast<const QComboBox *>(widget)) {
            for (int i = 0; i < combo->count(); ++i, ++checked)
                report(combo, combo->itemText(i), textWidth(combo, combo->itemText(i)), comboTextRoom(combo));
        } else if (const auto *button = qobject_cast<const QPushButton *>(widget)) {
            ++checked;
            report(button, button->text(), textWidth(button, button->text()), buttonTextRoom(button));
        }
    }
    return found;
}

} // namespace

// Every caption, label and list item of the stored page, its popups and the support windows fits
// its box in the font the program really draws it in.
class TestCaptionFit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void captionsFitTheirBoxes_data();
    void captionsFitTheirBoxes();
    void aWiderFaceIsCaught();

private:
    std::unique_ptr<TMainForm> form;
};

using WindowOf = std::function<QList<QWidget *>(TMainForm &)>;
Q_DECLARE_METATYPE(WindowOf)

void TestCaptionFit::init()
{
    form = std::make_unique<TMainForm>();
    form->showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    // The support windows and the header strip are built once the event loop runs.
    QTRY_VERIFY(form->findChild<THelpForm *>());
}

void TestCaptionFit::cleanup()
{
    form.reset();
}

void TestCaptionFit::captionsFitTheirBoxes_data()
{
    QTest::addColumn<WindowOf>("windowsOf");
    QTest::newRow("the card page, its header strip and its panels")
        << WindowOf([](TMainForm &page) { return QList<QWidget *>{&page}; });
    QTest::newRow("every popup the walk opens") << WindowOf([](TMainForm &page) {
        THelpForm *help = page.findChild<THelpForm *>();
        help->StartButton()->click();
        const auto shownPopup = [&page]() -> QWidget * {
            for (TRadioPanel *panel : page.findChildren<TRadioPanel *>()) {
                if (panel->isVisible())
                    return panel->window();
            }
            return nullptr;
        };
        // Seven options, each in its own popup; one that never shows leaves a null behind.
        QList<QWidget *> popups;
        for (int option = 0; option < 7; ++option) {
            if (!QTest::qWaitFor([&] { return shownPopup() && !popups.contains(shownPopup()); })) {
                popups << nullptr;
                break;
            }
            popups << shownPopup();
            popups.last()->findChild<QPushButton *>(QStringLiteral("NextButton"))->click();
        }
        return popups;
    });
    QTest::newRow("the help window") << WindowOf(
        [](TMainForm &page) { return QList<QWidget *>{page.findChild<THelpForm *>()}; });
    QTest::newRow("the technical-support window")
        << WindowOf([](TMainForm &page) { return QList<QWidget *>{page.findChild<TTechForm *>()}; });
}

void TestCaptionFit::captionsFitTheirBoxes()
{
    QFETCH(WindowOf, windowsOf);
    const QList<QWidget *> windows = windowsOf(*form);
    QVERIFY(!windows.isEmpty());
    QVERIFY(!windows.contains(nullptr));
    QStringList found;
    for (QWidget *window : windows) {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window->window()));
        int checked = 0;
        found << misfits(window, checked);
        QVERIFY2(checked > 0, qPrintable(window->objectName() + " shows no caption to check"));
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

// The check is only worth its green where a face wider than the layout's boxes turns it red:
// the Port Termination list in DejaVu Sans cuts "Terminate on".
void TestCaptionFit::aWiderFaceIsCaught()
{
    QComboBox *termination = MainFormWidgets::of(*form).TermBox;
    QFont wide(QStringLiteral("DejaVu Sans"));
    wide.setPixelSize(11);
    termination->setFont(wide);
    QCOMPARE(QFontInfo(termination->font()).family(), QStringLiteral("DejaVu Sans"));
    int checked = 0;
    const QStringList found = misfits(MainFormWidgets::of(*form).TermPanel, checked);
    QVERIFY2(found.join(u'\n').contains(QStringLiteral("TermBox \"Terminate on\"")), qPrintable(found.join(u'\n')));
}

QTEST_MAIN(TestCaptionFit)

#include "tst_captionfit.moc"
