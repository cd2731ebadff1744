#include "launcher.h"

#include "form/program.h"
#include "logging.h"
#include "messages.h"
#include "workingfiles.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <QWidget>

#include <algorithm>
#include <unistd.h>

Launcher::Launcher(Program &program, Starter starter)
    : m_program(program), m_starter(std::move(starter))
{
}

// Deleting a QProcess would end its program: the viewers and browsers still
// open stay open, and their objects go with the process.
Launcher::~Launcher() = default;

bool Launcher::startWatched(const QString &program, const QStringList &arguments,
                            EarlyFailure failed)
{
    auto *process = new QProcess;
    process->setProgram(program);
    process->setArguments(arguments);
    // The working folder is inherited as it is, not by a name that may not
    // read back the same.
    // Nothing ties the program to Orbelune: no pipes (a write after
    // Orbelune ended would kill it), and a session of its own, so that
    // closing Orbelune's terminal leaves it open.
    process->setStandardInputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setChildProcessModifier([] { ::setsid(); });
    process->start();
    if (!process->waitForStarted()) {
        qCWarning(lcLaunch).noquote()
            << program << "could not be started:" << process->errorString();
        delete process;
        return false;
    }
    m_running.push_back(process);
    QElapsedTimer clock;
    clock.start();
    m_program.connect(process, &QProcess::finished, &m_listening,
                      [this, process, clock, program,
                       failed = std::move(failed)](int status, QProcess::ExitStatus how) {
                          m_running.erase(std::remove(m_running.begin(), m_running.end(), process),
                                          m_running.end());
                          process->deleteLater();
                          const bool crashed = how == QProcess::CrashExit;
                          if (!crashed && status == 0)
                              return;
                          const qint64 after = clock.elapsed();
                          qCWarning(lcLaunch).noquote()
                              << program << (crashed ? "crashed" : "failed") << "with status"
                              << status << "after" << after << "ms";
                          if (after < EarlyFailureMs && failed)
                              failed(crashed ? -1 : status);
                      });
    return true;
}

bool Launcher::start(const QString &program, const QStringList &arguments, EarlyFailure failed)
{
    if (m_starter)
        return m_starter(program, arguments, std::move(failed));
    return startWatched(program, arguments, std::move(failed));
}

// Tells the user, in the language of the moment, over the window that gave
// the command while it still exists.
void Launcher::tell(QWidget *over, QString Messages::Table::*text, const QString &what)
{
    m_program.message(Program::MessageKind::Warning, (Messages::in().*text).arg(what), over);
}

Launcher::EarlyFailure Launcher::telling(QWidget *over, QString Messages::Table::*text,
                                         const QString &what)
{
    return
        [this, over = QPointer<QWidget>(over), text, what](int) { tell(over.data(), text, what); };
}

void Launcher::openHelp(const QString &bareName, QWidget *over)
{
    // Checked in Orbelune's data folder; given to other programs as full
    // paths, the web page as a file address built from the folder's own
    // bytes.
    const Folder &folder = m_program.folders().delivered();
    const bool haveChm = QFileInfo(WorkingFiles::resolve(folder, bareName)).isFile();
    const QString chm = WorkingFiles::shownPath(folder, bareName);
    // The same help as HTML pages, in a folder named like the file.
    const QString htmlFolder =
        QFileInfo(WorkingFiles::resolve(folder, QFileInfo(bareName).completeBaseName())).fileName();
    const QString htmlName = htmlFolder + QStringLiteral("/index.html");
    const bool haveHtml = QFileInfo(folder.filePath(htmlName)).isFile();
    const QString html = folder.shownPath(htmlName);
    const bool haveViewer = !QStandardPaths::findExecutable(QStringLiteral("xchm")).isEmpty();

    if (haveChm && haveViewer &&
        start(QStringLiteral("xchm"), {chm},
              telling(over, &Messages::Table::helpViewerFailed, bareName)))
        return;
    if (haveHtml) {
        const QByteArray file = folder.native() + '/' + QFile::encodeName(htmlName);
        const QString url = QString::fromLatin1("file://" + file.toPercentEncoding("/"));
        if (start(QStringLiteral("xdg-open"), {url},
                  telling(over, &Messages::Table::siteNotOpened, html)))
            return;
    }
    // The desktop's own choice for the compiled help, if it has one.
    if (haveChm && start(QStringLiteral("xdg-open"), {chm},
                         telling(over, &Messages::Table::helpNotOpened, bareName)))
        return;
    // With only the web pages (the Debian package), no browser is the fault.
    if (haveHtml && !haveChm)
        tell(over, &Messages::Table::siteNotOpened, html);
    else
        tell(over, haveChm ? &Messages::Table::helpNotOpened : &Messages::Table::helpMissing,
             bareName);
}

void Launcher::openWebSite(const QString &address, QWidget *over)
{
    if (!start(QStringLiteral("xdg-open"), {address},
               telling(over, &Messages::Table::siteNotOpened, address)))
        tell(over, &Messages::Table::siteNotOpened, address);
}

void Launcher::openDocument(const QString &path, QWidget *over)
{
    if (!start(QStringLiteral("xdg-open"), {path},
               telling(over, &Messages::Table::documentNotOpened, path)))
        tell(over, &Messages::Table::documentNotOpened, path);
}
