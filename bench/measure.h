#pragma once

#include "stats.h"

#include <QList>
#include <QString>

class Program;

namespace Bench
{

struct Options {
    int runs = 10;
    // Where the build put the program's files: the databases and texts.
    QString runDir;
    // A scratch copy of them, with Langue.dat: the working directory.
    QString workDir;
};

// One line of the table: our side, the peer, and how they compare.
struct Row {
    QString measurement;
    QString ours;
    QString peer;
    QString ratio;
    QString target;
    QString met;
};

// "12.3 (11.9–14.0)": median, then the smallest and the largest.
QString cell(const Samples &s, int decimals);
QString number(double value, int decimals);
QString verdict(bool met);

QList<Row> measureStartup(const Options &options);
QList<Row> measureSearch(const Options &options, Program &program);
QList<Row> measurePrint(const Options &options, Program &program);

// Runs a program and waits for it; its standard output is returned. The
// clock is read just before the process is created.
struct ChildRun {
    bool ok = false;
    long long startNs = 0;
    long long endNs = 0;
    QByteArray output;
};
ChildRun runChild(const QStringList &argv, const QString &workDir);

} // namespace Bench
