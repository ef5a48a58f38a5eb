#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>

// Every message box of the component set goes through here, so that a test can answer it
// in advance instead of blocking on a modal window.
namespace MessageDialog {

using Answerer = std::function<QMessageBox::StandardButton(QMessageBox::Icon icon, const QString &caption,
                                                           const QString &text, QMessageBox::StandardButtons buttons)>;

// Shows a modal box with the given buttons and returns the one chosen.
QMessageBox::StandardButton ask(QMessageBox::Icon icon, const QString &caption, const QString &text,
                                QMessageBox::StandardButtons buttons);

// The same for a box that must not get lost behind the stay-on-top windows: it stays above
// every window, and `defaultButton` takes Enter. An answerer sees it like any other box.
QMessageBox::StandardButton ask(QMessageBox::Icon icon, const QString &caption, const QString &text,
                                QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton);

// Replaces the modal box; an empty answerer restores it.
void setAnswerer(Answerer answerer);

} // namespace MessageDialog
