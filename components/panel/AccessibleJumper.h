#pragma once

#include <QAccessibleWidget>

class TJumperControl;

// What assistive technology sees of a jumper: a button whose name says what the jumper is and
// how it stands, and whose press action is the user's click.
class TAccessibleJumper : public QAccessibleWidget
{
public:
    explicit TAccessibleJumper(TJumperControl *jumper);
    Q_DISABLE_COPY_MOVE(TAccessibleJumper)

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

    // For QAccessible::installFactory: an interface for every jumper, none for anything else.
    static QAccessibleInterface *Factory(const QString &className, QObject *object);

private:
    TJumperControl *jumper() const;
};
