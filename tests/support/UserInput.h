#pragma once

class QComboBox;

// Input as a user gives it, for tests that drive real widgets.
namespace UserInput {

// Opens the combo box's list and clicks the item, as a user choosing with the mouse; false when
// the list does not open or does not close again.
bool chooseFromList(QComboBox *combo, int index);

} // namespace UserInput
