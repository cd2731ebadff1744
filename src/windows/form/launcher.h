#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Starts the help viewer and the web browser as separate programs, without
// waiting for them. Tests replace the starter to see what would be started.
namespace Launcher
{

using Starter = std::function<bool(const QString &program, const QStringList &arguments)>;
void setStarter(Starter starter);

// Opens a help file of the working directory in the help viewer; false when
// no viewer could be started.
bool openHelp(const QString &bareName);
// Opens an address in the default web browser; false when none could start.
bool openWebSite(const QString &address);

} // namespace Launcher
