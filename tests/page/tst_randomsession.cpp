#include "BoardHighlight.h"
#include "BoardImage.h"
#include "CardPageInvariants.h"
#include "ErrorReport.h"
#include "HelpForm.h"
#include "KeyEdit.h"
#include "PopupForm.h"
#include "SetupSupporter.h"
#include "SheetDialogs.h"
#include "TMainForm.h"
#include "TechForm.h"
#include "UserInput.h"
#include "MainFormWidgets.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPixmapCache>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>
#include <QWindow>

#include <unistd.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
#define SESSION_UNDER_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SESSION_UNDER_ADDRESS_SANITIZER 1
#endif
#endif
#if SESSION_UNDER_ADDRESS_SANITIZER
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

#include <iterator>
#include <memory>

namespace {

bool isClass(const QObject *object, const char *name)
{
    return object && qstrcmp(object->metaObject()->className(), name) == 0;
}

quint32 environmentNumber(const char *name, quint32 fallback)
{
    bool ok = false;
    const quint32 value = qEnvironmentVariable(name).toUInt(&ok, 0);
    return ok ? value : fallback;
}

// The resident set, once the allocator has handed its free pages back to the system.
qint64 residentBytes()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> pages = statm.readAll().split(' ');
    return pages.size() > 1 ? pages.at(1).toLongLong() * sysconf(_SC_PAGESIZE) : -1;
}

// The memory the session holds. Under AddressSanitizer the resident set is mostly its quarantine of
// freed blocks and its shadow memory, and swings by a fifth from one reading to the next, so there it
// is the bytes its allocator has handed out and not taken back. The style's pixmap cache fills up to
// its own limit over a long session, and is emptied first.
qint64 heldBytes()
{
    QPixmapCache::clear();
#if SESSION_UNDER_ADDRESS_SANITIZER
    return qint64(__sanitizer_get_current_allocated_bytes());
#else
    return residentBytes();
#endif
}

// Types one character as a keyboard gives it: control characters as Ctrl and a letter, characters
// outside ASCII as the text of a key the keyboard map does not know.
void typeCharacter(QWidget *widget, QChar character)
{
    const char16_t code = character.unicode();
    switch (code) {
    case u'\r':
        QTest::keyClick(widget, Qt::Key_Return);
        return;
    case u'\b':
        QTest::keyClick(widget, Qt::Key_Backspace);
        return;
    case u'\t':
        QTest::keyClick(widget, Qt::Key_Tab);
        return;
    case 0x1b:
        QTest::keyClick(widget, Qt::Key_Escape);
        return;
    default:
        break;
    }
    if (code >= 1 && code < u' ')
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(Qt::Key_A + code - 1), QString(character),
                            Qt::ControlModifier);
    else if (code >= u' ' && code < 0x7f)
        QTest::keyClick(widget, char(code));
    else
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(character), Qt::NoModifier);
}

void typeText(QWidget *widget, const QString &text)
{
    for (const QChar character : text)
        typeCharacter(widget, character);
}

QString mebibytes(qint64 bytes)
{
    return QString::number(double(bytes) / (1024 * 1024), 'f', 1) + QStringLiteral(" MiB");
}

// Text for the trace: characters that do not print as their code, long text cut short.
QString shortened(const QString &text)
{
    QString shown;
    for (const QChar character : text.left(20)) {
        if (character.unicode() >= u' ' && character.unicode() < 0x7f && character != u'\\')
            shown += character;
        else
            shown += QStringLiteral("\\u%1").arg(int(character.unicode()), 4, 16, QChar(u'0'));
    }
    return text.size() > 20 ? shown + QStringLiteral("...(%1 characters)").arg(text.size()) : shown;
}

QtMessageHandler passOn = nullptr;

// The headless platform says at every raise and every menu that it cannot raise windows or grab
// the keyboard, and the font database names every font that lacks a script of the random text
// typed; that says nothing about the page, and thousands of such lines would bury the rest.
void dropPlatformNotices(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!message.startsWith(QLatin1String("This plugin does not support")) &&
        !message.contains(QLatin1String("OpenType support missing")))
        passOn(type, context, message);
}

} // namespace

// A long session of random user actions on the real main window: the pointer on and off the
// fourteen rings and onto the popups, clicks on rings, jumpers and the walk buttons, choices, typed
// and pasted addresses, the Settings and Help menus and the help window's Start. After every action
// the popups, the menu's check marks and every panel must still tell one consistent story.
// SETUP_RANDOM_SEED and SETUP_RANDOM_ACTIONS replay or lengthen a run; SETUP_RANDOM_VERBOSE lists
// every action as it runs, for a run that ends in a crash rather than a failed check.
class TestRandomSession : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void randomActionsKeepThePageConsistent();

private:
    using Action = QString (TestRandomSession::*)();

    const MainFormWidgets &page() const { return MainFormWidgets::of(*form); }
    TBoardImage *board() const { return page().BoardImage1; }
    QList<TBoardHighlight *> rings() const;
    QList<TPopupForm *> shownPopups() const;
    QMenu *settingsMenu() const { return form->findChild<QMenu *>(QStringLiteral("Settings1")); }
    TSetupSupporter *support() const { return form->findChild<TSetupSupporter *>(QStringLiteral("SetSup")); }
    template <typename T> T pick(const QList<T> &items) { return items.at(random.bounded(int(items.size()))); }
    QPoint pointIn(const QWidget *widget);
    QString randomText(int length);

    bool overARing(QPoint global) const;
    bool underAWindow(QPoint global) const;
    bool pointTo(QWidget *target, QPoint at);
    bool pointSomewhereOn(QWidget *target, QPoint &at);
    template <typename T> T pointOnOneOf(const QList<T> &targets, QPoint &at);
    void clickOn(QWidget *control, QPoint at);

    QString hoverRing();
    QString moveOffTheRings();
    QString moveOntoAWindow();
    QString clickRing();
    QString clickJumper();
    QString pressWalkButton();
    QString chooseInCombo();
    QString typeBaseAddress();
    QString pasteBaseAddress();
    QString useSettingsMenu();
    QString useHelpMenu();
    QString closeAWindow();

    QString firstBrokenBoardRule() const;
    QString builtObjects() const;

    std::unique_ptr<TMainForm> form;
    QRandomGenerator random;
    // A few dozen code units drawn once per session from the whole basic plane.
    QString farCharacters;
    QStringList reports;
    int previews = 0;
};

void TestRandomSession::init()
{
    reports.clear();
    previews = 0;
    passOn = qInstallMessageHandler(dropPlatformNotices);
    ErrorReport::setHandler([this](const QString &message) { reports << message; });
    // Ctrl+P among the typed control characters opens the setup sheet's print preview, which the
    // user looks at and closes again.
    SheetDialogs::setPreviewRunner([this](QPrintPreviewDialog &preview) {
        ++previews;
        preview.show();
        preview.close();
    });
    form = std::make_unique<TMainForm>();
    form->showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    // The session starts where a user does: the help window has opened by itself.
    QTRY_VERIFY(support()->HelpForm() && support()->HelpForm()->isVisible());
}

void TestRandomSession::cleanup()
{
    form.reset();
    SheetDialogs::setPreviewRunner({});
    ErrorReport::setHandler({});
    qInstallMessageHandler(passOn);
}

QList<TBoardHighlight *> TestRandomSession::rings() const
{
    QList<TBoardHighlight *> found;
    for (QObject *child : board()->children()) {
        if (isClass(child, "TBoardHighlight"))
            found << static_cast<TBoardHighlight *>(child);
    }
    return found;
}

QList<TPopupForm *> TestRandomSession::shownPopups() const
{
    QList<TPopupForm *> shown;
    for (const TBoardHighlight *ring : rings()) {
        if (ring->Popup() && ring->Popup()->isVisible())
            shown << ring->Popup();
    }
    return shown;
}

QPoint TestRandomSession::pointIn(const QWidget *widget)
{
    return QPoint(random.bounded(widget->width()), random.bounded(widget->height()));
}

// Random text over a bounded alphabet: the font system keeps every fallback font and glyph it has
// ever shaped, so text drawn from all of Unicode would grow memory through no fault of the page.
QString TestRandomSession::randomText(int length)
{
    QString text;
    text.reserve(length);
    switch (random.bounded(4)) {
    case 0: // hexadecimal digits of either case, now and then a blank
        for (int i = 0; i < length; ++i)
            text += QChar(u"0123456789abcdefABCDEF 0"[random.bounded(24)]);
        break;
    case 1: // random bytes
        for (int i = 0; i < length; ++i)
            text += QChar(random.bounded(256));
        break;
    case 2: { // random bytes read as UTF-8: broken sequences, and two-byte ones up to U+00FF
        QByteArray bytes(length, Qt::Uninitialized);
        for (char &byte : bytes)
            byte = char(random.bounded(0xC4));
        text = QString::fromUtf8(bytes);
        break;
    }
    default: // code units from all over the basic plane, lone surrogates included
        for (int i = 0; i < length; ++i)
            text += farCharacters.at(random.bounded(int(farCharacters.size())));
        break;
    }
    return text;
}

bool TestRandomSession::overARing(QPoint global) const
{
    for (const TBoardHighlight *ring : rings()) {
        if (QRect(ring->mapToGlobal(QPoint(0, 0)), ring->size()).contains(global))
            return true;
    }
    return false;
}

bool TestRandomSession::underAWindow(QPoint global) const
{
    for (const QWidget *window : QApplication::topLevelWidgets()) {
        if (window != form.get() && window->isVisible() && window->frameGeometry().contains(global))
            return true;
    }
    return false;
}

// Moves the pointer as a window system would, or refuses a point the user cannot reach that way:
// one where another control lies over the target (rings overlap, and the one whose popup was
// active last lies on top). The headless platform hands every pointer move to the main window,
// which lies under all the others, so a point of the main window that another window covers is out
// of reach too; a point of another window is handed to that window as well, and must not lie over
// a ring, which the main window's share of the move would enter.
bool TestRandomSession::pointTo(QWidget *target, QPoint at)
{
    const QPoint global = target->mapToGlobal(at);
    QWidget *window = target->window();
    const QWidget *under = window->childAt(window->mapFromGlobal(global));
    if (under != target && !target->isAncestorOf(under) && target != window)
        return false;
    if (window == form.get() ? underAWindow(global) : overARing(global))
        return false;
    QTest::mouseMove(target, at);
    if (window != form.get() && window->isVisible())
        QTest::mouseMove(window->windowHandle(), window->mapFromGlobal(global));
    return true;
}

bool TestRandomSession::pointSomewhereOn(QWidget *target, QPoint &at)
{
    for (int attempt = 0; attempt < 10; ++attempt) {
        at = pointIn(target);
        if (pointTo(target, at))
            return true;
    }
    return false;
}

// One of the targets with the pointer on it, or null when there is none or its spot is out of reach.
template <typename T> T TestRandomSession::pointOnOneOf(const QList<T> &targets, QPoint &at)
{
    if (targets.isEmpty())
        return nullptr;
    T target = pick(targets);
    return pointSomewhereOn(target, at) ? target : nullptr;
}

// A click on a window's control brings that window to the front first, as it would on a desktop.
void TestRandomSession::clickOn(QWidget *control, QPoint at)
{
    control->window()->activateWindow();
    QTest::mouseClick(control, Qt::LeftButton, {}, at);
}

QString TestRandomSession::hoverRing()
{
    QPoint at;
    const TBoardHighlight *ring = pointOnOneOf(rings(), at);
    if (!ring)
        return {};
    return QStringLiteral("move onto %1 at (%2,%3)").arg(ring->objectName()).arg(at.x()).arg(at.y());
}

QString TestRandomSession::moveOffTheRings()
{
    QWidget *client = page().ClientArea;
    for (int attempt = 0; attempt < 10; ++attempt) {
        const QPoint at = pointIn(client);
        if (!overARing(client->mapToGlobal(at)) && pointTo(client, at))
            return QStringLiteral("move onto the page at (%1,%2)").arg(at.x()).arg(at.y());
    }
    return {};
}

QString TestRandomSession::moveOntoAWindow()
{
    QList<QWidget *> windows;
    for (TPopupForm *popup : shownPopups())
        windows << popup;
    for (QWidget *window :
         {static_cast<QWidget *>(support()->HelpForm()), static_cast<QWidget *>(support()->TechForm())}) {
        if (window && window->isVisible())
            windows << window;
    }
    QPoint at;
    const QWidget *window = pointOnOneOf(windows, at);
    if (!window)
        return {};
    return QStringLiteral("move onto window '%1' at (%2,%3)").arg(window->windowTitle()).arg(at.x()).arg(at.y());
}

QString TestRandomSession::clickRing()
{
    QPoint at;
    TBoardHighlight *ring = pointOnOneOf(rings(), at);
    if (!ring)
        return {};
    QTest::mouseClick(ring, Qt::LeftButton, {}, at);
    return QStringLiteral("click %1 at (%2,%3)").arg(ring->objectName()).arg(at.x()).arg(at.y());
}

QString TestRandomSession::clickJumper()
{
    QList<QWidget *> jumpers;
    for (TPopupForm *popup : shownPopups()) {
        for (QWidget *control : popup->findChildren<QWidget *>()) {
            if ((isClass(control, "TTwoJumper") || isClass(control, "TThreeJumper")) && control->isVisible())
                jumpers << control;
        }
    }
    QPoint at;
    QWidget *jumper = pointOnOneOf(jumpers, at);
    if (!jumper)
        return {};
    const QString name = jumper->objectName().isEmpty()
                             ? jumper->parentWidget()->objectName() + u'#' + jumper->property("Tag").toString()
                             : jumper->objectName();
    clickOn(jumper, at);
    return QStringLiteral("click jumper %1 at (%2,%3)").arg(name).arg(at.x()).arg(at.y());
}

QString TestRandomSession::pressWalkButton()
{
    const QList<TPopupForm *> shown = shownPopups();
    if (shown.isEmpty())
        return {};
    TPopupForm *popup = pick(shown);
    const char *names[] = {"PreviousButton", "NextButton", "DoneButton"};
    auto *button = popup->findChild<QPushButton *>(QString::fromLatin1(names[random.bounded(3)]));
    const QString which = QStringLiteral("%1 of '%2'").arg(button->text(), popup->windowTitle());
    if (random.bounded(2)) {
        // From the keyboard the pointer stays where it is, on a ring perhaps.
        popup->activateWindow();
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, Qt::Key_Space);
        return QStringLiteral("press ") + which + QStringLiteral(" with Space");
    }
    QPoint at;
    if (!pointSomewhereOn(button, at))
        return {};
    clickOn(button, at);
    return QStringLiteral("click ") + which;
}

QString TestRandomSession::chooseInCombo()
{
    QList<QComboBox *> combos;
    for (TPopupForm *popup : shownPopups())
        combos << popup->findChildren<QComboBox *>();
    if (combos.isEmpty())
        return {};
    QComboBox *box = pick(combos);
    box->window()->activateWindow();
    box->setFocus(Qt::TabFocusReason);
    const int index = random.bounded(box->count());
    switch (random.bounded(4)) {
    case 0: {
        QPoint at;
        if (!pointSomewhereOn(box, at))
            return {};
        if (!UserInput::chooseFromList(box, index))
            return QStringLiteral("choose %1 from the list of %2, which did not open and close")
                .arg(index)
                .arg(box->objectName());
        return QStringLiteral("choose %1 from the list of %2").arg(index).arg(box->objectName());
    }
    case 1: {
        // The list opened from the keyboard, the pointer wherever it is.
        QTest::keyClick(box, Qt::Key_Down, Qt::AltModifier);
        QAbstractItemView *list = box->view();
        const int steps = random.bounded(4);
        for (int step = 0; step < steps; ++step)
            QTest::keyClick(list, Qt::Key_Down);
        const bool choose = random.bounded(4) != 0;
        QTest::keyClick(list, choose ? Qt::Key_Return : Qt::Key_Escape);
        // Return chooses nothing while no item is current; the user then gives up with Escape.
        const bool gaveUp = choose && list->isVisible();
        if (gaveUp)
            QTest::keyClick(list, Qt::Key_Escape);
        return QStringLiteral("Alt+Down on %1, Down %2 times, then %3")
            .arg(box->objectName())
            .arg(steps)
            .arg(choose ? gaveUp ? "Return and Escape" : "Return" : "Escape");
    }
    case 2: {
        const Qt::Key keys[] = {Qt::Key_Down, Qt::Key_Up, Qt::Key_Home, Qt::Key_End, Qt::Key_PageDown, Qt::Key_PageUp};
        const Qt::Key key = keys[random.bounded(6)];
        QTest::keyClick(box, key);
        return QStringLiteral("key %1 on %2").arg(QKeySequence(key).toString(), box->objectName());
    }
    default: {
        // A choice's name, cut short or with a slip now and then, or text that names nothing.
        QString text = box->itemText(index);
        if (random.bounded(3) == 0)
            text.truncate(random.bounded(int(text.size()) + 1));
        if (random.bounded(4) == 0)
            text += randomText(random.bounded(1, 4));
        if (random.bounded(2) == 0 && box->isEditable())
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        typeText(box, text);
        // A blank typed into a pick-only list opens the list; the user closes it again.
        const bool opened = box->view()->isVisible();
        if (opened)
            QTest::keyClick(box->view(), Qt::Key_Escape);
        return QStringLiteral("type '%1' into %2%3")
            .arg(shortened(text), box->objectName(), opened ? ", then Escape" : "");
    }
    }
}

QString TestRandomSession::typeBaseAddress()
{
    TKeyEdit *edit = page().BaseEdit;
    if (!edit->isVisible())
        return {};
    QPoint at;
    if (random.bounded(2) && pointSomewhereOn(edit, at)) {
        clickOn(edit, at);
    } else {
        edit->window()->activateWindow();
        edit->setFocus(Qt::TabFocusReason);
    }
    // Random text, or a few of the keys an address is made with, Enter and Backspace among them.
    QString keys;
    if (random.bounded(2))
        keys = randomText(random.bounded(1, 12));
    for (int count = keys.isEmpty() ? random.bounded(1, 6) : 0; count > 0; --count)
        keys += QChar(u"0123456789aF\r\b\b"[random.bounded(15)]);
    typeText(edit, keys);
    return QStringLiteral("type '%1' into BaseEdit").arg(shortened(keys));
}

QString TestRandomSession::pasteBaseAddress()
{
    TKeyEdit *edit = page().BaseEdit;
    if (!edit->isVisible())
        return {};
    // Mostly short, now and then very long. The field keeps an undo record of every character put
    // in or taken out until its text is set anew, and the room that record grew to: a very long
    // text is sent on with Enter, so that the record cannot pile up paste on paste and pass for a
    // leak in the long run.
    const bool veryLong = random.bounded(10) == 0;
    const QString pasted = randomText(veryLong ? random.bounded(1000, 20000) : random.bounded(0, 16));
    QApplication::clipboard()->setText(pasted);
    edit->window()->activateWindow();
    edit->setFocus(Qt::TabFocusReason);
    if (random.bounded(2))
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    const bool enter = veryLong || random.bounded(3) == 0;
    if (enter)
        QTest::keyClick(edit, Qt::Key_Return);
    return QStringLiteral("paste '%1' into BaseEdit%2").arg(shortened(pasted), enter ? " and press Enter" : "");
}

QString TestRandomSession::useSettingsMenu()
{
    QMenu *menu = settingsMenu();
    QAction *entry = pick(menu->actions());
    if (random.bounded(2)) {
        entry->trigger();
        return QStringLiteral("choose %1 from the Settings menu").arg(entry->text());
    }
    // By keyboard: Alt+S opens the menu, the entry's underlined letter chooses it.
    form->activateWindow();
    QTest::keyClick(form.get(), Qt::Key_S, Qt::AltModifier);
    if (!QTest::qWaitFor([menu] { return menu->isVisible(); }, 1000))
        return QStringLiteral("Alt+S, which opened no menu");
    const QChar letter = entry->text().at(entry->text().indexOf(u'&') + 1);
    QTest::keyClick(menu, letter.toLatin1());
    if (!QTest::qWaitFor([menu] { return !menu->isVisible(); }, 1000))
        return QStringLiteral("Alt+S, %1, which left the menu open").arg(letter);
    return QStringLiteral("Alt+S, %1 (%2)").arg(letter).arg(entry->text());
}

QString TestRandomSession::useHelpMenu()
{
    const char *entries[] = {"Howtousethisprogram1", "TechnicalSupport1"};
    auto *entry = form->findChild<QAction *>(QString::fromLatin1(entries[random.bounded(2)]));
    entry->trigger();
    return QStringLiteral("choose %1 from the Help menu").arg(entry->text());
}

QString TestRandomSession::closeAWindow()
{
    THelpForm *help = support()->HelpForm();
    TTechForm *tech = support()->TechForm();
    switch (random.bounded(3)) {
    case 0:
        if (!help || !help->isVisible())
            return {};
        if (random.bounded(2)) {
            help->activateWindow();
            QTest::keyClick(help, Qt::Key_Escape);
            return QStringLiteral("press Escape in the help window");
        }
        clickOn(help->StartButton(), help->StartButton()->rect().center());
        return QStringLiteral("click Start");
    case 1: {
        if (!tech || !tech->isVisible())
            return {};
        auto *close = tech->findChild<QPushButton *>(QStringLiteral("CloseButton"));
        clickOn(close, close->rect().center());
        return QStringLiteral("click Close in the technical-support window");
    }
    default: {
        const QList<TPopupForm *> shown = shownPopups();
        if (shown.isEmpty())
            return {};
        TPopupForm *popup = pick(shown);
        popup->close();
        return QStringLiteral("close box of '%1'").arg(popup->windowTitle());
    }
    }
}

// At most one popup per group, each held by one ring; a group's rings lit exactly while its popup
// shows; its menu entry checked exactly while that popup shows pinned.
QString TestRandomSession::firstBrokenBoardRule() const
{
    QSet<QWidget *> popupWindows;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (isClass(window, "TPopupForm"))
            popupWindows << window;
    }
    if (popupWindows.size() > 7)
        return QStringLiteral("%1 popups").arg(popupWindows.size());
    QSet<QWidget *> held;
    for (const TBoardHighlight *ring : rings()) {
        if (!ring->Popup())
            continue;
        if (held.contains(ring->Popup()))
            return QStringLiteral("two rings hold the popup of %1").arg(ring->objectName());
        held << ring->Popup();
    }
    if (held != popupWindows)
        return QStringLiteral("%1 popup windows but rings hold %2").arg(popupWindows.size()).arg(held.size());

    for (const QAction *entry : settingsMenu()->actions()) {
        QList<const TBoardHighlight *> group;
        const TBoardHighlight *holder = nullptr;
        for (const TBoardHighlight *ring : rings()) {
            if (ring->Title() != entry->text())
                continue;
            group << ring;
            if (ring->Popup() && holder)
                return QStringLiteral("group %1 has two popups").arg(entry->text());
            if (ring->Popup())
                holder = ring;
        }
        if (group.size() != 2)
            return QStringLiteral("group %1 has %2 rings").arg(entry->text()).arg(group.size());
        const bool shown = holder && holder->Popup()->isVisible();
        const bool pinned = shown && holder->Pinned();
        if (entry->isChecked() != pinned)
            return QStringLiteral("entry %1 %2 while its popup %3")
                .arg(entry->text(), entry->isChecked() ? "checked" : "unchecked",
                     pinned  ? "shows pinned"
                     : shown ? "shows unpinned"
                             : "is hidden");
        for (const TBoardHighlight *ring : group) {
            if (ring->Lit() != shown)
                return QStringLiteral("%1 %2 while its popup %3")
                    .arg(ring->objectName(), ring->Lit() ? "lit" : "dark", shown ? "shows" : "is hidden");
        }
    }
    return {};
}

// What the page has built: the objects under the main window and the windows, leaving out the
// lists that combo boxes build when they are first opened, which may come late in a session.
QString TestRandomSession::builtObjects() const
{
    const auto inAComboBox = [](const QObject *object) {
        for (const QObject *up = object->parent(); up; up = up->parent()) {
            if (qobject_cast<const QComboBox *>(up))
                return true;
        }
        return false;
    };
    // What Qt has handed to deleteLater (the preview's finished layout animations) is not kept.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    int objects = 0;
    for (const QObject *object : form->findChildren<QObject *>())
        objects += inAComboBox(object) ? 0 : 1;
    int windows = 0;
    for (const QWidget *window : QApplication::topLevelWidgets())
        windows += inAComboBox(window) ? 0 : 1;
    return QStringLiteral("%1 objects under the main window in %2 windows").arg(objects).arg(windows);
}

void TestRandomSession::randomActionsKeepThePageConsistent()
{
    // A plain run replays one fixed session.
    const quint32 seed = environmentNumber("SETUP_RANDOM_SEED", 0x7D485232);
    const int actionCount = int(environmentNumber("SETUP_RANDOM_ACTIONS", 10000));
    // Memory is compared against what the random run holds once every kind of action has run and the
    // print preview has been shown (its first showing loads the print stack, which stays), and not
    // before the thousandth action, when every window has been built and used a while; a run twenty
    // times as long must still hold that within 5 % and 2 MiB. The address field's undo record of a
    // very long paste (up to about 1 MiB) and the font caches still grow a little, and the allocator
    // keeps some of the pages it got.
    constexpr int BaselineAction = 1000;
    constexpr double MemoryTolerance = 0.05;
    constexpr qint64 MemoryAllowance = 2 * 1024 * 1024;
    const bool verbose = qEnvironmentVariableIsSet("SETUP_RANDOM_VERBOSE");
    random.seed(seed);
    farCharacters.clear();
    for (int count = 0; count < 64; ++count)
        farCharacters += QChar(char16_t(random.bounded(0x10000)));

    struct Weighted
    {
        int weight;
        Action run;
    };
    const Weighted actions[] = {
        {14, &TestRandomSession::hoverRing},       {8, &TestRandomSession::moveOffTheRings},
        {8, &TestRandomSession::moveOntoAWindow},  {6, &TestRandomSession::clickRing},
        {12, &TestRandomSession::clickJumper},     {6, &TestRandomSession::pressWalkButton},
        {12, &TestRandomSession::chooseInCombo},   {8, &TestRandomSession::typeBaseAddress},
        {4, &TestRandomSession::pasteBaseAddress}, {6, &TestRandomSession::useSettingsMenu},
        {3, &TestRandomSession::useHelpMenu},      {4, &TestRandomSession::closeAWindow},
    };
    int totalWeight = 0;
    for (const Weighted &action : actions)
        totalWeight += action.weight;

    const quint32 everyKind = (1u << std::size(actions)) - 1;
    quint32 kindsRun = 0;
    int baselineAction = 0;

    QStringList trace;
    qint64 baseline = -1;
    qint64 baselineResident = -1;
    QString baselineObjects;
    int objectsAction = 0;
    for (int number = 1; number <= actionCount; ++number) {
        const int previewsBefore = previews;
        QString done;
        while (done.isEmpty()) {
            int roll = random.bounded(totalWeight);
            const Weighted *chosen = actions;
            while (roll >= chosen->weight)
                roll -= (chosen++)->weight;
            done = (this->*chosen->run)();
            if (!done.isEmpty())
                kindsRun |= 1u << (chosen - actions);
        }
        // A failure lists the last dozen actions.
        trace << QStringLiteral("%1: %2").arg(number).arg(done);
        if (trace.size() > 12)
            trace.removeFirst();
        if (verbose)
            qInfo("%s", qPrintable(trace.last()));

        QString broken;
        if (!reports.isEmpty())
            broken = QStringLiteral("error report: ") + reports.join(u'\n');
        else if (QWidget *open = QApplication::activePopupWidget())
            broken = QStringLiteral("a %1 stays open as the active popup%2")
                         .arg(QString::fromLatin1(open->metaObject()->className()),
                              open->isVisible() ? QString() : QStringLiteral(", hidden"));
        else
            broken = firstBrokenBoardRule();
        if (broken.isEmpty())
            broken = CardPageInvariants::firstBrokenRule(*form);
        if (!broken.isEmpty())
            QFAIL(qPrintable(QStringLiteral("seed 0x%1, action %2: %3\nlast actions (SETUP_RANDOM_SEED=0x%1 "
                                            "replays them):\n%4")
                                 .arg(seed, 0, 16)
                                 .arg(number)
                                 .arg(broken, trace.join(u'\n'))));
        // The print preview is built when first asked for and kept for every later one: a first
        // preview after the count was taken starts the count again.
        const bool firstPreview = previewsBefore == 0 && previews > 0;
        if (number == BaselineAction || (number > BaselineAction && firstPreview)) {
            objectsAction = number;
            baselineObjects = builtObjects();
        }
        if (baseline < 0 && number >= BaselineAction && kindsRun == everyKind && previews > 0) {
            baselineAction = number;
            baseline = heldBytes();
            baselineResident = residentBytes();
        }
    }

    const qint64 held = heldBytes();
    const qint64 resident = residentBytes();
    qInfo("seed 0x%x, %d actions, %d print previews; after %d actions and at the end: held %s and %s, resident %s and "
          "%s; after %d actions and at the end: %s and %s",
          seed, actionCount, previews, baselineAction, qPrintable(mebibytes(baseline)), qPrintable(mebibytes(held)),
          qPrintable(mebibytes(baselineResident)), qPrintable(mebibytes(resident)), objectsAction,
          qPrintable(baselineObjects), qPrintable(builtObjects()));
    // Closing a window or a popup only hides it; nothing is built twice.
    if (actionCount > BaselineAction)
        QCOMPARE(builtObjects(), baselineObjects);
    if (actionCount >= 20 * BaselineAction) {
        QVERIFY2(baseline >= 0, "the random run never ran every kind of action and the print preview");
        QVERIFY2(held <= baseline * (1 + MemoryTolerance) + MemoryAllowance,
                 qPrintable(QStringLiteral("memory grew from %1 to %2").arg(mebibytes(baseline), mebibytes(held))));
    }
}

QTEST_MAIN(TestRandomSession)
#include "tst_randomsession.moc"
