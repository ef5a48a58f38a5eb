#pragma once

#include <QString>

class QAction;
class QMenu;
class QMenuBar;
class QObject;
class TBoardHighlight;

// The menu entries that highlight groups add to their board's main menu: one top-level menu per
// kind of highlight ("&Settings", "&Calibration", "&Options", before "&Help") and one entry per
// group, in the order the groups are first painted. The order is also the guided walk's order.
namespace HighlightMenu {

// The stem of a component name made from a caption: "Base &Address" gives BaseAddress.
QString MakeEntryName(const QString &text);

// The first of stem1, stem2, ... that no object owned by `owner` carries as its name.
QString UniqueComponentName(const QObject *owner, const QString &stem);

void AddMenuEntry(TBoardHighlight *highlight);
void CheckEntry(const TBoardHighlight *highlight, bool checked);

// The top-level menu with `caption` in `bar` that has an entry captioned `title`, and that
// entry's index; {nullptr, -1} when there is none.
struct EntryPlace
{
    QMenu *menu = nullptr;
    int index = -1;
};
// The highlight whose click handler an entry runs.
TBoardHighlight *EntryOwner(const QAction *entry);

EntryPlace FindEntry(const QMenuBar *bar, const QString &caption, const QString &title);

} // namespace HighlightMenu
