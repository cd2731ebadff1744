#pragma once

#include "messages.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class Program;
class QProcess;
class QWidget;

// Starts the help viewer, the web browser and the document opener as
// separate programs, without waiting for them. A program that cannot be
// started, or that starts and fails at once (xdg-open with nothing to open
// the address, xchm on a file it cannot read), is reported to the user in
// the current language, with what to install; the program goes on.
class Launcher
{
public:
    // A started program that failed early, with its exit status.
    using EarlyFailure = std::function<void(int status)>;
    // Starts a program; false when it could not be started. Tests hand one
    // to the program to see what would be started, and call the failure to
    // play an early exit.
    using Starter = std::function<bool(const QString &program, const QStringList &arguments,
                                       EarlyFailure failed)>;

    // A failure this soon after the start is the start's; later ones are the
    // user's business with the program (a browser closed on an error).
    static constexpr int EarlyFailureMs = 10000;

    // starter: empty to start the programs for real.
    Launcher(Program &program, Starter starter);
    // Programs still running are let go, never ended: they outlive Orbelune.
    ~Launcher();
    Launcher(const Launcher &) = delete;
    Launcher &operator=(const Launcher &) = delete;

    void setStarter(Starter starter) { m_starter = std::move(starter); }

    // The help of the working directory (Sylve.Chm or SylveEng.Chm): in the
    // compiled help viewer when there is one and the file exists, otherwise
    // the HTML pages of the same name (Sylve/index.html) in the web browser.
    void openHelp(const QString &bareName, QWidget *over = nullptr);
    void openWebSite(const QString &address, QWidget *over = nullptr);
    // A file the program wrote (the PDF), in the desktop's viewer for it.
    void openDocument(const QString &path, QWidget *over = nullptr);

private:
    bool start(const QString &program, const QStringList &arguments, EarlyFailure failed);
    bool startWatched(const QString &program, const QStringList &arguments, EarlyFailure failed);
    void tell(QWidget *over, QString Messages::Table::*text, const QString &what);
    EarlyFailure telling(QWidget *over, QString Messages::Table::*text, const QString &what);

    Program &m_program;
    Starter m_starter;
    // Programs started and still running. A QProcess kills its program when
    // it is deleted: these are deleted only once their program has ended.
    std::vector<QProcess *> m_running;
    // Their ends are heard while the launcher lives, and no longer.
    QObject m_listening;
};
