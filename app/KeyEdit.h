#pragma once

#include <QLineEdit>

// A single-line edit that shows each typed character to OnKeyPress before inserting it. The
// handler may replace the character by another printable one, or null it so that nothing is
// inserted (a control character put in its place is not inserted either). Typed
// characters are the printable ones without Ctrl, Alt or Meta, Backspace (character 8) and
// Enter (character 13); editing keys, shortcuts and pasted text are not filtered.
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
};
