#pragma once

#include <QStringList>
#include <QtGlobal>

// Collects every Qt warning raised while it lives, so a test can fail on one
// (a stored layout that binds a missing slot only warns).
class WarningTrap
{
public:
    WarningTrap();
    ~WarningTrap();
    Q_DISABLE_COPY_MOVE(WarningTrap)

    QStringList warnings() const;

private:
    QtMessageHandler previous;
};
