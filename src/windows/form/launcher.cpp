#include "launcher.h"

#include "workingfiles.h"

#include <QDir>
#include <QProcess>

namespace Launcher
{

namespace
{
Starter starter;

bool start(const QString &program, const QStringList &arguments)
{
    if (starter)
        return starter(program, arguments);
    return QProcess::startDetached(program, arguments, QDir::currentPath());
}
} // namespace

void setStarter(Starter s)
{
    starter = std::move(s);
}

bool openHelp(const QString &bareName)
{
    const QString path = QDir::current().absoluteFilePath(WorkingFiles::resolve(bareName));
    // The compiled help viewer first; the desktop's own choice otherwise.
    return start(QStringLiteral("xchm"), {path}) || start(QStringLiteral("xdg-open"), {path});
}

bool openWebSite(const QString &address)
{
    return start(QStringLiteral("xdg-open"), {address});
}

} // namespace Launcher
