/*
 * Both ask() overloads hand the question to an installed answerer and return its reply without
 * building a box; otherwise they run a modal box over the active window.
 */
#include "MessageDialog.h"

#include <QApplication>

namespace MessageDialog {
namespace {

Answerer &currentAnswerer()
{
    static Answerer answerer;
    return answerer;
}

} // namespace

QMessageBox::StandardButton ask(QMessageBox::Icon icon, const QString &caption, const QString &text,
                                QMessageBox::StandardButtons buttons)
{
    // An empty std::function tests false, so the real box is shown until setAnswerer() stores a
    // callable.
    if (const Answerer &answerer = currentAnswerer())
        return answerer(icon, caption, text, buttons);
    // An answerer gets an empty caption as it is; only the box built here replaces it with the
    // application name.
    QMessageBox box(icon, caption.isEmpty() ? QApplication::applicationName() : caption, text, buttons,
                    QApplication::activeWindow());
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

QMessageBox::StandardButton ask(QMessageBox::Icon icon, const QString &caption, const QString &text,
                                QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    if (const Answerer &answerer = currentAnswerer())
        return answerer(icon, caption, text, buttons);
    QMessageBox box(icon, caption, text, buttons, QApplication::activeWindow());
    box.setDefaultButton(defaultButton);
    // Set before exec(), because changing window flags hides a widget already shown.
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void setAnswerer(Answerer answerer)
{
    currentAnswerer() = std::move(answerer);
}

} // namespace MessageDialog
