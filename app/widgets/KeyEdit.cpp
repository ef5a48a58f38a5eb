#include "KeyEdit.h"

#include "AccessibleKeyEdit.h"

#include <QAccessible>
#include <QInputMethodEvent>
#include <QKeyEvent>

#include <algorithm>

namespace {

// Backspace and Enter are shown to the handler as characters 8 and 13, whatever text the
// platform gives their key events; a null character for every other key.
QChar editingCharacter(const QKeyEvent &event)
{
    switch (event.key()) {
    case Qt::Key_Backspace:
        return QChar(8);
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QChar(13);
    default:
        return QChar();
    }
}

// Whether the line edit would insert anything of a key's text: it inserts the whole text,
// control characters included, once the first character is no control character.
bool typesText(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.category() != QChar::Other_Control; });
}

QAccessibleInterface *accessibleKeyEdit(const QString &, QObject *object)
{
    if (auto *edit = qobject_cast<TKeyEdit *>(object))
        return new AccessibleKeyEdit(edit);
    return nullptr;
}

} // namespace

TKeyEdit::TKeyEdit(QWidget *parent) : QLineEdit(parent)
{
    // Installing the same factory again is ignored.
    QAccessible::installFactory(accessibleKeyEdit);
    connect(this, &QLineEdit::textChanged, this, [this] { Q_EMIT OnChange(this); });
}

QString TKeyEdit::filtered(const QString &text)
{
    QString kept;
    for (const QChar typed : text) {
        if (typed.isSurrogate() || typed.category() == QChar::Other_Control)
            continue;
        const QString key = shown(typed);
        if (key == typed || (!key.isEmpty() && key.at(0).isPrint()))
            kept += key;
    }
    return kept;
}

QString TKeyEdit::shown(QChar typed)
{
    QChar key = typed;
    Q_EMIT OnKeyPress(this, key);
    return key.isNull() ? QString() : QString(key);
}

void TKeyEdit::keyPressEvent(QKeyEvent *event)
{
    const QChar editing = editingCharacter(*event);
    // A key held with Ctrl, Alt or Meta is a command, never text: the line edit would insert the
    // text of Alt combinations. It still acts by its key code, which the replaced event keeps.
    // Ctrl and Alt together are AltGr on some platforms, which types.
    const Qt::KeyboardModifiers held =
        event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (editing.isNull() && held && held != (Qt::ControlModifier | Qt::AltModifier)) {
        QKeyEvent command(event->type(), event->key(), event->modifiers(), QString(), event->isAutoRepeat(),
                          ushort(event->count()));
        QLineEdit::keyPressEvent(&command);
        event->setAccepted(command.isAccepted());
        return;
    }
    const QString typed = editing.isNull() ? event->text() : QString(editing);
    // Tab, Delete, Escape and shortcuts bring control characters or no text at all.
    if (editing.isNull() && !typesText(typed)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QString kept = editing.isNull() ? filtered(typed) : shown(editing);
    if (kept == typed) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // A key that only types is consumed when its text is refused; with AltGr it may still be a
    // shortcut, so the edit sees it without the refused text.
    const bool onlyTypes = !editing.isNull() || !held;
    if (kept.isEmpty() && onlyTypes) {
        event->accept();
        return;
    }
    QKeyEvent replaced(event->type(), event->key(), event->modifiers(), kept, event->isAutoRepeat(),
                       ushort(event->count()));
    QLineEdit::keyPressEvent(&replaced);
    event->setAccepted(replaced.isAccepted());
}

void TKeyEdit::inputMethodEvent(QInputMethodEvent *event)
{
    const QString commit = event->commitString();
    const QString kept = filtered(commit);
    if (kept == commit) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent replaced(event->preeditString(), event->attributes());
    replaced.setCommitString(kept, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&replaced);
    event->setAccepted(replaced.isAccepted());
}
