#pragma once

#include <QLineEdit>

// A single-line edit that shows each character typed into it to OnKeyPress before inserting
// it. The handler may replace the character by another printable one, or null it so that
// nothing is inserted (a control character put in its place is not inserted either). Typed
// characters are Backspace (character 8), Enter (character 13) and every character a key
// press or an input method (dead keys, compose sequences, input methods) would insert; a key
// or a commit that brings several characters shows them one at a time. A character outside
// the Basic Multilingual Plane does not fit the handler's one character and is never
// inserted. A key held with Ctrl, Alt or Meta (but not Ctrl and Alt together, which is AltGr
// on some platforms) is a command and types nothing. Editing keys, shortcuts and pasted text are
// not filtered.
// OnChange follows every change of the text, typed or set from code.
class TKeyEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit TKeyEdit(QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(TKeyEdit)

Q_SIGNALS:
    void OnKeyPress(QObject *Sender, QChar &Key);
    void OnChange(QObject *Sender);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    // `text` with each character passed through OnKeyPress; what the handler refuses, control
    // characters and every half of a surrogate pair are dropped.
    QString filtered(const QString &text);
    // `typed` as the handler leaves it; empty when it is nulled.
    QString shown(QChar typed);
};
