#pragma once

#include <QObject>
#include <QString>

// News for a screen reader about the control that has the keyboard, spoken while the keyboard
// stays where it is: what a change the user just made now asks of them. It belongs to its control
// (its parent object) and offers its news as read-only text, all of it selected. Say() tells the
// news as that text inserted: on Linux a screen reader speaks such an insertion into a child of
// the focused control, whereas a name or description change reaches it without the new words.
//
// Its accessible parent is the control, but the control does not count it among its children. A
// reader moves its own focus to an object whose text it speaks, unless it cannot find the object
// among its parent's children; so its focus stays on the control, and the next key's echo and the
// reader's where-am-I are the control's, not the news's.
class Announcer : public QObject
{
    Q_OBJECT

public:
    explicit Announcer(QObject *control);
    Q_DISABLE_COPY_MOVE(Announcer)

    // The news last said; empty before the first.
    QString News() const { return m_news; }
    // Makes `news` the announcer's text and has it heard.
    void Say(const QString &news);

    // The announcer that belongs to `control`, or none.
    static Announcer *Of(const QObject *control);

Q_SIGNALS:
    // Each news said, whether a screen reader listens or not.
    void Said(const QString &news);

private:
    QString m_news;
};
