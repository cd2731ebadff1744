// Measures the program against its floor and its peers and prints one
// Markdown table:  orbelune_bench [--runs N] [--only startup,search,print]
// Run it through scripts/bench.sh, which builds it in Release first.

#include "measure.h"

#include "form/form.h"
#include "form/program.h"
#include "languages.h"
#include "startup.h"
#include "workingfiles.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace Bench
{

QString number(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

QString cell(const Samples &s, int decimals)
{
    if (s.isEmpty())
        return QStringLiteral("–");
    return QStringLiteral("%1 (%2–%3)")
        .arg(number(s.median(), decimals), number(s.min(), decimals), number(s.max(), decimals));
}

QString verdict(bool met)
{
    return met ? QStringLiteral("yes") : QStringLiteral("**no**");
}

} // namespace Bench

namespace
{

// The delivered files of every language, copied so that the runs never
// touch the build's own.
bool copyRunDir(const QString &from, const QString &to)
{
    QStringList files;
    for (const Languages::Language &language : Languages::all()) {
        files << QString::fromUtf8(language.database) << QString::fromUtf8(language.introduction)
              << QString::fromUtf8(language.help) << language.catalogue();
    }
    for (const QString &f : files) {
        if (!QFile::copy(QDir(from).filePath(f), QDir(to).filePath(f)))
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    Bench::Options options;
    options.runDir = QStringLiteral(ORBELUNE_RUN_DIR);
    QStringList only{QStringLiteral("startup"), QStringLiteral("search"), QStringLiteral("print")};
    const QStringList args = app.arguments();
    for (qsizetype i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--runs"))
            options.runs = std::max(1, args[i + 1].toInt());
        else if (args[i] == QLatin1String("--only"))
            only = args[i + 1].split(QLatin1Char(','));
    }

    QTemporaryDir work;
    options.workDir = work.path();
    if (!work.isValid() || !copyRunDir(options.runDir, options.workDir)) {
        std::fprintf(stderr, "orbelune_bench: the program's files are missing in %s\n",
                     qPrintable(options.runDir));
        return 2;
    }
    const WorkingFolders folders = WorkingFolders::inPlace(QFile::encodeName(options.workDir));
    // The language file of a user who chose French; the search changes it.
    WorkingFiles::rewrite(folders.user(), QStringLiteral("Langue.dat"), QStringLiteral("Français"));
    Startup::prepare();
    // Goes before the application does, with the database it holds.
    Program program(folders);

    QList<Bench::Row> rows;
    if (only.contains(QLatin1String("startup")))
        rows += Bench::measureStartup(options);
    if (only.contains(QLatin1String("search")))
        rows += Bench::measureSearch(options, program);
    if (only.contains(QLatin1String("print")))
        rows += Bench::measurePrint(options, program);

    std::printf("\n| Measurement | Orbelune | Floor or peer | Ratio | Target | Met |\n");
    std::printf("|---|---|---|---|---|---|\n");
    for (const Bench::Row &r : rows) {
        std::printf("| %s | %s | %s | %s | %s | %s |\n", qPrintable(r.measurement),
                    qPrintable(r.ours), qPrintable(r.peer), qPrintable(r.ratio),
                    qPrintable(r.target), qPrintable(r.met));
    }
    std::printf("\nMedian (min–max) of %d runs a side, sides alternating.\n", options.runs);
    return 0;
}
