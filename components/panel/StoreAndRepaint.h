#pragma once

#include <QWidget>

// A control's property setter: a write of an equal value changes nothing, not even the picture;
// any other is stored and the control repainted. Tells whether the value changed.
template <typename T> bool storeAndRepaint(QWidget *control, T &field, const T &value)
{
    if (value == field)
        return false;
    field = value;
    control->update();
    return true;
}
