#pragma once

#include <QApplication>
#include <QColor>
#include <QPalette>

// The desktop's button-face colour: the background of panels and of drawn controls that
// do not sit on a radio panel.
inline QColor clBtnFace()
{
    return QApplication::palette().color(QPalette::Button);
}
