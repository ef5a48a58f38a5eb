#include "KeyEdit.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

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

} // namespace

TKeyEdit::TKeyEdit(QWidget *parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, [this] { Q_EMIT OnChange(this); });
}

QString TKeyEdit::filtered(const QString &text, Controls controls)
{
    QString kept;
    for (const QChar typed : text) {
        if (typed.isSurrogate())
            continue;
        if (typed.category() == QChar::Other_Control) {
            if (controls == Controls::Keep)
                kept += typed;
            continue;
        }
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
    // Whatever the modifiers: the line edit inserts the text of Alt and AltGr combinations
    // too. A shortcut acts by its key code, which a replaced event keeps.
    const QChar editing = editingCharacter(*event);
    const QString typed = editing.isNull() ? event->text() : QString(editing);
    const QString kept = editing.isNull() ? filtered(typed, Controls::Keep) : shown(editing);
    if (kept == typed) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // A key that only types is consumed when its text is refused; with Ctrl, Alt or Meta it
    // may still be a shortcut, so the edit sees it without the refused text.
    const bool onlyTypes = !editing.isNull() ||
                           !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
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
    const QString kept = filtered(commit, Controls::Drop);
    if (kept == commit) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent replaced(event->preeditString(), event->attributes());
    replaced.setCommitString(kept, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&replaced);
    event->setAccepted(replaced.isAccepted());
}
