// Start-up: the program's own start against a bare Qt window, each in a
// fresh process, alternating. The child reports the monotonic clock when its
// windows are up; the runner read it just before creating the process, so
// the time covers loading the binary and its libraries too.

#include "childreport.h"
#include "measure.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace Bench
{

ChildRun runChild(const QStringList &argv, const QString &workDir)
{
    ChildRun run;
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0)
        return run;
    QList<QByteArray> args;
    for (const QString &a : argv)
        args.append(QFile::encodeName(a));
    std::vector<char *> cargs;
    for (QByteArray &a : args)
        cargs.push_back(a.data());
    cargs.push_back(nullptr);
    const QByteArray dir = QFile::encodeName(workDir);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDERR_FILENO);
    posix_spawn_file_actions_addchdir_np(&actions, dir.constData());
    pid_t pid = 0;
    run.startNs = monotonicNs();
    const int spawned = posix_spawn(&pid, cargs[0], &actions, nullptr, cargs.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return run;
    }
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n > 0)
            run.output.append(buffer, n);
        else if (n == 0 || errno != EINTR)
            break;
    }
    close(out[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    run.endNs = monotonicNs();
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

namespace
{

struct StartupRun {
    bool ok = false;
    double ms = 0;
    double rssMb = 0;
    // Each step the program logged under orbelune.startup, and when it
    // ended, in milliseconds since the process was created.
    QList<std::pair<QString, double>> steps;
};

StartupRun startOnce(const char *program, const QString &workDir)
{
    StartupRun r;
    const ChildRun child = runChild({QString::fromLocal8Bit(program)}, workDir);
    const QByteArray prefix("orbelune.startup: ");
    QList<QByteArray> report;
    for (const QByteArray &line : child.output.split('\n')) {
        if (line.startsWith(prefix)) {
            // "<nanoseconds> <step> <detail>"
            const QByteArray step = line.mid(prefix.size()).trimmed();
            const qsizetype space = step.indexOf(' ');
            const double at = (step.left(space).toLongLong() - child.startNs) / 1e6;
            r.steps.append({QString::fromUtf8(step.mid(space + 1)), at});
        } else if (!line.trimmed().isEmpty()) {
            report = line.trimmed().split(' ');
        }
    }
    if (!child.ok || report.size() != 2)
        return r;
    r.ms = (report[0].toLongLong() - child.startNs) / 1e6;
    r.rssMb = report[1].toLong() / 1024.0;
    r.ok = r.ms > 0 && r.rssMb > 0;
    r.steps.append({QStringLiteral("first frame painted"), r.ms});
    return r;
}

// Each step's own time: from the step before (or the process's creation).
struct StepTimes {
    QStringList names;
    QList<Samples> times;

    void add(const QList<std::pair<QString, double>> &steps)
    {
        QStringList these;
        for (const auto &step : steps)
            these << step.first;
        if (names.isEmpty()) {
            names = these;
            times.resize(names.size());
        }
        // A run that took other steps (a failure, a first start) is left out.
        if (these != names)
            return;
        double before = 0;
        for (qsizetype i = 0; i < steps.size(); ++i) {
            times[i].add(steps[i].second - before);
            before = steps[i].second;
        }
    }
};

} // namespace

QList<Row> measureStartup(const Options &options)
{
    Samples ourTime, bareTime, ourRss, bareRss;
    StepTimes steps;
    int failures = 0;
    // The children log their steps; this process has read its rules already.
    qputenv("QT_LOGGING_RULES", "orbelune.startup.debug=true");
    // The first two of each only warm the caches.
    for (int i = -2; i < options.runs; ++i) {
        const StartupRun ours = startOnce(BENCH_STARTUP_ORBELUNE, options.workDir);
        const StartupRun bare = startOnce(BENCH_STARTUP_BARE, options.workDir);
        if (!ours.ok || !bare.ok) {
            ++failures;
            continue;
        }
        if (i < 0)
            continue;
        steps.add(ours.steps);
        ourTime.add(ours.ms);
        bareTime.add(bare.ms);
        ourRss.add(ours.rssMb);
        bareRss.add(bare.rssMb);
    }
    if (failures)
        std::fprintf(stderr, "start-up: %d run(s) failed\n", failures);

    const double timeRatio = ourTime.median() / bareTime.median();
    const double rssRatio = ourRss.median() / bareRss.median();
    QList<Row> rows = {
        {QStringLiteral("Start-up to splash shown, offscreen (ms)"), cell(ourTime, 1),
         cell(bareTime, 1) + QStringLiteral(" bare Qt window"), number(timeRatio, 2),
         QStringLiteral("≤ 1.3"), verdict(timeRatio <= 1.3)},
        {QStringLiteral("Start-up peak RSS (MB)"), cell(ourRss, 1),
         cell(bareRss, 1) + QStringLiteral(" bare Qt window"), number(rssRatio, 2),
         QStringLiteral("≤ 1.3"), verdict(rssRatio <= 1.3)},
    };
    for (qsizetype i = 0; i < steps.names.size(); ++i) {
        rows.append({QStringLiteral("… step: %1 (ms)").arg(steps.names[i]),
                     cell(steps.times[i], 1),
                     {},
                     {},
                     {},
                     {}});
    }
    return rows;
}

} // namespace Bench
