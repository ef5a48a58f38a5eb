/*
 * Picks a combo box item with real mouse events on the popup list, waiting for the popup to open
 * and then to close.
 */
#include "UserInput.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>

namespace UserInput {

bool chooseFromList(QComboBox *combo, int index)
{
    combo->showPopup();
    QAbstractItemView *list = combo->view();
    if (!QTest::qWaitForWindowExposed(list->window()))
        return false;
    const QModelIndex item = list->model()->index(index, 0);
    // Scrolling comes before visualRect(), because it changes where the item lies in the viewport.
    list->scrollTo(item);
    const QPoint centre = list->visualRect(item).center();
    QTest::mouseMove(list->viewport(), centre);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
    return QTest::qWaitFor([&] { return !list->window()->isVisible(); });
}

} // namespace UserInput
