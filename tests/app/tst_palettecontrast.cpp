#include "MainFormWidgets.h"
#include "TMainForm.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStyleFactory>
#include <QStyleOptionComboBox>
#include <QTest>

#include <cmath>

namespace {

const QString HelpCaption = QStringLiteral("Instructions for Settings utility");

// The least contrast a text may have against its background (large-text level of the common
// accessibility guideline).
constexpr double LeastContrast = 3.0;

using Roles = QList<QPair<QPalette::ColorRole, QRgb>>;

QPalette paletteOf(const Roles &roles)
{
    QPalette palette = QApplication::style()->standardPalette();
    for (const auto &[role, color] : roles)
        palette.setColor(role, QColor(color));
    // Disabled text stays dimmer than the rest, as desktop palettes keep it.
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x808080));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0x808080));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x808080));
    return palette;
}

// A dark desktop scheme: light text on dark grey.
QPalette darkPalette()
{
    return paletteOf({{QPalette::WindowText, 0xffffff},
                      {QPalette::Button, 0x424245},
                      {QPalette::Light, 0x979797},
                      {QPalette::Midlight, 0x5e5c5b},
                      {QPalette::Dark, 0x302f2e},
                      {QPalette::Mid, 0x4a4947},
                      {QPalette::Text, 0xffffff},
                      {QPalette::BrightText, 0xffffff},
                      {QPalette::ButtonText, 0xffffff},
                      {QPalette::Base, 0x3d3d3d},
                      {QPalette::Window, 0x222020},
                      {QPalette::Shadow, 0xe7e4e0},
                      {QPalette::Highlight, 0x12608a},
                      {QPalette::HighlightedText, 0xf9f9f9},
                      {QPalette::AlternateBase, 0x5c5b5a},
                      {QPalette::ToolTipBase, 0x3f3f36},
                      {QPalette::ToolTipText, 0xffffff}});
}

// A high-contrast scheme: white on black, yellow selection.
QPalette highContrastPalette()
{
    return paletteOf({{QPalette::WindowText, 0xffffff},
                      {QPalette::Button, 0x000000},
                      {QPalette::Light, 0xffffff},
                      {QPalette::Midlight, 0xffffff},
                      {QPalette::Dark, 0xffffff},
                      {QPalette::Mid, 0xffffff},
                      {QPalette::Text, 0xffffff},
                      {QPalette::BrightText, 0xffffff},
                      {QPalette::ButtonText, 0xffffff},
                      {QPalette::Base, 0x000000},
                      {QPalette::Window, 0x000000},
                      {QPalette::Shadow, 0xffffff},
                      {QPalette::Highlight, 0xffff00},
                      {QPalette::HighlightedText, 0x000000},
                      {QPalette::AlternateBase, 0x000000},
                      {QPalette::ToolTipBase, 0x000000},
                      {QPalette::ToolTipText, 0xffffff}});
}

double luminance(QRgb rgb)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of the text in `area` of `image`: its most common colour is the background, and
// antialiased text reaches its full colour in the cores of its strokes, the pixels that stand
// out most.
double textContrast(const QImage &image, const QRect &area)
{
    QHash<QRgb, int> counts;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y)];
    }
    QRgb background = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    }
    double strongest = 1.0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        strongest = std::max(strongest, contrast(it.key(), background));
    return strongest;
}

QWidget *shownWindow(const QString &caption)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowTitle() == caption)
            return window;
    }
    return nullptr;
}

// Where the widgets of `window` show text, in the window's coordinates, named for the messages.
QList<QPair<QString, QRect>> textAreas(QWidget *window)
{
    QList<QPair<QString, QRect>> areas;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(window))
            continue;
        QRect area;
        if (auto *label = qobject_cast<QLabel *>(widget); label && !label->text().isEmpty())
            area = label->contentsRect();
        else if (auto *button = qobject_cast<QAbstractButton *>(widget); button && !button->text().isEmpty())
            area = button->rect();
        else if (auto *edit = qobject_cast<QLineEdit *>(widget); edit && !edit->text().isEmpty())
            area = edit->rect();
        else if (auto *box = qobject_cast<QComboBox *>(widget); box && !box->isEditable() && box->count() > 0) {
            QStyleOptionComboBox option;
            option.initFrom(box);
            area = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
        } else if (auto *scroll = qobject_cast<QAbstractScrollArea *>(widget))
            area = scroll->viewport()->geometry();
        if (area.isEmpty())
            continue;
        const QString name =
            QStringLiteral("%1 %2").arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName());
        areas.append({name, QRect(widget->mapTo(window, area.topLeft()), area.size())});
    }
    return areas;
}

// Whether `drawn` shows the same picture as `standard`, where only what was painted in the
// desktop's button face (the controls' ground off a radio panel) follows the desktop.
bool samePixels(const QImage &standard, QRgb standardFace, const QImage &drawn, const QColor &face)
{
    if (drawn.size() != standard.size())
        return false;
    for (int y = 0; y < standard.height(); ++y) {
        for (int x = 0; x < standard.width(); ++x) {
            const QRgb was = standard.pixel(x, y);
            const QRgb is = drawn.pixel(x, y);
            if (was != is && !(was == standardFace && is == face.rgb()))
                return false;
        }
    }
    return true;
}

// The page's own drawn parts, grabbed as they stand.
QImage drawnPart(QWidget *part)
{
    return part->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

// Under a dark or high-contrast desktop palette every text of the program keeps a readable
// contrast against what it stands on, read back from the drawn pixels, and the page's own
// drawings (board, rings, jumpers, switch) keep the pixels they have under the standard palette;
// only the ground the layout paints in the desktop's button face follows the desktop.
class TestPaletteContrast : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void textsReadableAndDrawingsKept_data();
    void textsReadableAndDrawingsKept();

private:
    // Visits the program as a user sees it under the current palette: every text's contrast
    // below the least is a failure message; the drawn parts' pictures go to `drawings`.
    void visit(QStringList &unreadable, QHash<QString, QImage> &drawings);
    static void check(QStringList &unreadable, const QString &where, const QImage &image, const QRect &area);
};

void TestPaletteContrast::initTestCase()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

void TestPaletteContrast::cleanup()
{
    QApplication::setPalette(QApplication::style()->standardPalette());
}

void TestPaletteContrast::check(QStringList &unreadable, const QString &where, const QImage &image, const QRect &area)
{
    const double measured = textContrast(image, area);
    if (measured < LeastContrast)
        unreadable << QStringLiteral("%1: contrast %2").arg(where).arg(measured, 0, 'f', 2);
}

void TestPaletteContrast::visit(QStringList &unreadable, QHash<QString, QImage> &drawings)
{
    TMainForm form;
    form.resize(1024, 740);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTRY_VERIFY(shownWindow(HelpCaption));
    QWidget *help = shownWindow(HelpCaption);
    const QImage helpShot = help->grab().toImage();
    for (const auto &[name, area] : textAreas(help))
        check(unreadable, QStringLiteral("help window, ") + name, helpShot, area);
    help->close();

    QMenuBar *bar = form.menuBar();
    const QImage barShot = bar->grab().toImage();
    QMenu *settings = nullptr;
    for (QAction *item : bar->actions()) {
        check(unreadable, QStringLiteral("menu bar, ") + item->text(), barShot, bar->actionGeometry(item));
        if (item->text() == QLatin1String("&Settings"))
            settings = item->menu();
        QMenu *menu = item->menu();
        QVERIFY(menu);
        menu->popup(form.mapToGlobal(QPoint(0, bar->height())));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        const QImage menuShot = menu->grab().toImage();
        for (QAction *entry : menu->actions()) {
            if (!entry->isSeparator())
                check(unreadable, QStringLiteral("menu, ") + entry->text(), menuShot, menu->actionGeometry(entry));
        }
        menu->close();
    }

    auto *header = form.findChild<QLabel *>(QStringLiteral("HeaderLabel"));
    QVERIFY(header);
    check(unreadable, QStringLiteral("header"), header->grab().toImage(), header->contentsRect());

    QVERIFY(settings);
    for (QAction *entry : settings->actions()) {
        const QString option = QString(entry->text()).remove(u'&');
        entry->trigger();
        QTRY_VERIFY(shownWindow(option));
        QWidget *popup = shownWindow(option);
        QVERIFY(QTest::qWaitForWindowExposed(popup));
        const QImage popupShot = popup->grab().toImage();
        const auto areas = textAreas(popup);
        QVERIFY2(areas.size() >= 4, qPrintable(option)); // its choices, the help text and its three buttons
        for (const auto &[name, area] : areas)
            check(unreadable, option + QStringLiteral(" popup, ") + name, popupShot, area);
        for (QWidget *part : popup->findChildren<QWidget *>()) {
            if (part->inherits("TTwoJumper") || part->inherits("TThreeJumper") || part->inherits("TBaseAddress"))
                drawings.insert(QStringLiteral("%1 %2 %3").arg(option, part->objectName()).arg(drawings.size()),
                                drawnPart(part));
        }
        popup->close();
    }
    // The board with the last option's rings on it.
    drawings.insert(QStringLiteral("board"), drawnPart(MainFormWidgets::of(form).BoardImage1));
}

void TestPaletteContrast::textsReadableAndDrawingsKept_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("dark") << darkPalette();
    QTest::newRow("high contrast") << highContrastPalette();
}

void TestPaletteContrast::textsReadableAndDrawingsKept()
{
    QFETCH(QPalette, palette);

    QStringList unreadable;
    const QRgb standardFace = QApplication::palette().color(QPalette::Button).rgb();
    QHash<QString, QImage> standard;
    visit(unreadable, standard);
    QVERIFY2(unreadable.isEmpty(), qPrintable(QStringLiteral("standard palette:\n") + unreadable.join(u'\n')));

    QApplication::setPalette(palette);
    QHash<QString, QImage> drawings;
    visit(unreadable, drawings);
    QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(u'\n')));

    QCOMPARE(drawings.keys().size(), standard.keys().size());
    QVERIFY(drawings.contains(QStringLiteral("board")));
    QStringList changed;
    for (auto it = standard.cbegin(); it != standard.cend(); ++it) {
        if (!samePixels(it.value(), standardFace, drawings.value(it.key()), palette.color(QPalette::Button)))
            changed << it.key();
    }
    QVERIFY2(changed.isEmpty(), qPrintable(QStringLiteral("drawn differently: ") + changed.join(u", ")));
}

QTEST_MAIN(TestPaletteContrast)
#include "tst_palettecontrast.moc"
