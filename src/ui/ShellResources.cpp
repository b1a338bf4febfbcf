#include "ui/ShellResources.h"


void EnsureShellResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(shell);
        return true;
    }();
    (void)registered;
}

QIcon ShellIcon(const QString& path)
{
    EnsureShellResources();
    return QIcon(path);
}
