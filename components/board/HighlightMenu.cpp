#include "HighlightMenu.h"

#include "BoardHighlight.h"
#include "ErrorReport.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace HighlightMenu {
namespace {

constexpr char entryOwnerKey[] = "EntryOwner";

bool IsAsciiLetter(QChar c)
{
    // Unlike QChar::isLetter, this rejects accented and other non-ASCII letters.
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool IsIdentifierChar(QChar c)
{
    return IsAsciiLetter(c) || (c >= u'0' && c <= u'9') || c == u'_';
}

bool IsIdentifier(const QString &text)
{
    if (text.isEmpty() || !(IsAsciiLetter(text.front()) || text.front() == u'_'))
        return false;
    return std::all_of(text.begin(), text.end(), IsIdentifierChar);
}

// The kinds' menus come as Settings, Calibration, Options, all before Help, whatever order
// the highlights are painted in.
QStringList CaptionsToInsertBefore(const QString &caption)
{
    if (caption == QLatin1String("&Settings"))
        return {QStringLiteral("&Calibration"), QStringLiteral("&Options"), QStringLiteral("&Help")};
    if (caption == QLatin1String("&Calibration"))
        return {QStringLiteral("&Options"), QStringLiteral("&Help")};
    return {QStringLiteral("&Help")};
}

QMenu *FindTopLevel(const QMenuBar *bar, const QString &caption)
{
    for (QAction *item : bar->actions()) {
        if (item->text() == caption && item->menu())
            return item->menu();
    }
    return nullptr;
}

QObject *MenuOwner(QMenuBar *bar)
{
    // The window, not the menu bar, owns menus and entries, so component names are made unique
    // across the whole window.
    return bar->window();
}

void AppendEntry(QMenuBar *bar, QMenu *menu, TBoardHighlight *highlight)
{
    if (highlight->Title().isEmpty())
        return;
    QObject *owner = MenuOwner(bar);
    auto *entry = new QAction(highlight->Title(), owner);
    entry->setObjectName(UniqueComponentName(owner, highlight->EntryName()));
    entry->setCheckable(true);
    entry->setProperty(entryOwnerKey, QVariant::fromValue<QObject *>(highlight));
    QPointer<TBoardHighlight> target(highlight);
    // With the highlight as context object, the connection ends when the highlight is destroyed.
    QObject::connect(entry, &QAction::triggered, highlight, [entry, target](bool checked) {
        // A checkable action flips its own mark before it triggers; the mark belongs to the
        // popup's pinning alone, so put it back and let the entry's handler decide.
        entry->setChecked(!checked);
        ErrorReport::guard([&] {
            if (target)
                target->EntryClick(entry);
        });
    });
    menu->addAction(entry);
}

} // namespace

QString MakeEntryName(const QString &text)
{
    if (text.isEmpty() || IsIdentifier(text))
        return text;
    QString name = text;
    while (!name.isEmpty() && !(IsAsciiLetter(name.front()) || name.front() == u'_'))
        name.remove(0, 1);
    // Going backwards, a removal shifts only characters already checked. "2nd Port" first loses
    // its leading 2, then the space, giving "ndPort"; a text without an ASCII letter or underscore
    // ends up empty.
    for (int i = name.size() - 1; i >= 1; --i) {
        if (!IsIdentifierChar(name.at(i)))
            name.remove(i, 1);
    }
    return name;
}

QString UniqueComponentName(const QObject *owner, const QString &stem)
{
    for (int number = 1;; ++number) {
        const QString name = stem + QString::number(number);
        // findChild searches all descendants, and the owner's own name counts as taken too. With
        // Options1 in use, the stem "Options" gives Options2.
        if (owner->objectName() != name && !owner->findChild<QObject *>(name))
            return name;
    }
}

void AddMenuEntry(TBoardHighlight *highlight)
{
    QMenuBar *bar = highlight->BoardMenu();
    if (!bar)
        return;
    const Highlight::Style style = Highlight::styleOf(highlight->HighlightType());

    if (QMenu *menu = FindTopLevel(bar, style.menuCaption)) {
        // Entries are told apart by title alone, so a repeated call for the same group adds
        // nothing.
        for (QAction *entry : menu->actions()) {
            if (entry->text() == highlight->Title())
                return;
        }
        AppendEntry(bar, menu, highlight);
        return;
    }

    QAction *before = nullptr;
    const QStringList followers = CaptionsToInsertBefore(style.menuCaption);
    // The first follower in bar order wins: with Options and Help present, Calibration goes before
    // Options. If none is found, before stays null and insertMenu appends at the end.
    for (QAction *item : bar->actions()) {
        if (followers.contains(item->text())) {
            before = item;
            break;
        }
    }
    QObject *owner = MenuOwner(bar);
    auto *menu = new QMenu(style.menuCaption, static_cast<QWidget *>(owner));
    menu->setObjectName(UniqueComponentName(owner, style.nameStem));
    menu->menuAction()->setObjectName(menu->objectName());
    bar->insertMenu(before, menu);
    AppendEntry(bar, menu, highlight);
}

TBoardHighlight *EntryOwner(const QAction *entry)
{
    // Gives null for an action without the property.
    return qobject_cast<TBoardHighlight *>(entry->property(entryOwnerKey).value<QObject *>());
}

EntryPlace FindEntry(const QMenuBar *bar, const QString &caption, const QString &title)
{
    for (QAction *item : bar->actions()) {
        if (item->text() != caption || !item->menu())
            continue;
        const QList<QAction *> entries = item->menu()->actions();
        for (int i = 0; i < entries.size(); ++i) {
            if (entries.at(i)->text() == title)
                return {item->menu(), i};
        }
    }
    return {};
}

void CheckEntry(const TBoardHighlight *highlight, bool checked)
{
    const QMenuBar *bar = highlight->BoardMenu();
    if (!bar)
        return;
    const EntryPlace place = FindEntry(bar, Highlight::styleOf(highlight->HighlightType()).menuCaption,
                                       highlight->Title());
    // setChecked emits toggled but not triggered, so marking an entry does not run its click
    // handler.
    if (place.menu)
        place.menu->actions().at(place.index)->setChecked(checked);
}

} // namespace HighlightMenu
