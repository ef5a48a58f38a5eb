#pragma once

#include <QObject>
#include <QString>

// A text a screen reader speaks about the control that has the keyboard while the keyboard stays
// there: what a change the user just made now asks of them. It belongs to its control (its
// parent object) and offers the text as read-only text, all of it selected; Say() sends it as an
// insertion of that text, which a Linux screen reader speaks (a name or description change
// reaches the reader without the new words).
//
// Its accessible parent is the control, but the control does not list it among its children, so
// the reader's focus stays on the control: the next key's echo and where-am-I are the control's.
class Announcer : public QObject
{
    Q_OBJECT

public:
    explicit Announcer(QObject *control);
    Q_DISABLE_COPY_MOVE(Announcer)

    // The text last said; empty before the first.
    QString Text() const { return m_text; }
    // Makes `text` the announcer's text and has it spoken.
    void Say(const QString &text);

    // The announcer that belongs to `control`, or none.
    static Announcer *Of(const QObject *control);

Q_SIGNALS:
    // Each text said, whether a screen reader listens or not.
    void Said(const QString &text);

private:
    QString m_text;
};
