// Search: Enter in the entry box through the window's own handler, for every
// date in both languages, against the bound query alone on the same file.

#include "childreport.h"
#include "measure.h"

#include "languages.h"

#include "form/program.h"
#include "language/language.h"
#include "main/liresylve.h"
#include "workingfiles.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <cstdio>

namespace Bench
{

namespace
{

// A row's Mois and Jours kept as the strings the database gives; a search types them into the
// entry box as "jours/mois".
struct Date {
    QString mois, jours;
};

// Reads every date of one file, ordered by Mois then Jours, on its own read-only connection; a
// file that will not open gives an empty list, and the search then times nothing.
QList<Date> datesOf(const QString &file)
{
    QList<Date> dates;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "bench-dates");
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery q(QStringLiteral("SELECT Mois, Jours FROM Mots ORDER BY Mois, Jours"), db);
            while (q.next())
                dates.append({q.value(0).toString(), q.value(1).toString()});
        }
    }
    // The inner block has already destroyed db, so the named connection is removed with no handle
    // left on it.
    QSqlDatabase::removeDatabase("bench-dates");
    return dates;
}

// The main window started in a language, as the user gets there: the first
// time by loading it, afterwards through its language command and the chooser.
LireSylveForm *startIn(Program &program, const QString &langue)
{
    // The first language loads the window after writing Langue.dat for it; later languages find
    // the window loaded and switch through its language command and the chooser instead.
    if (!program.loaded(Window::LireSylve)) {
        WorkingFiles::rewrite(program.folders().user(), QStringLiteral("Langue.dat"), langue);
        program.run([&] { program.load(Window::LireSylve); });
    } else {
        program.run([&] { program.loaded<LireSylveForm>()->Languer_Click(); });
        program.run([&] {
            program.loaded<LanguageForm>()->Combo1->setEditText(langue);
            program.loaded<LanguageForm>()->Command1_Click();
        });
    }
    // Null when any of these steps ended the program; the caller then gives up on the whole
    // measure.
    return program.hasEnded() ? nullptr : program.loaded<LireSylveForm>();
}

} // namespace

QList<Row> measureSearch(const Options &options, Program &program)
{
    QStringList messages;
    program.setMessageSink([&](Program::MessageKind, const QString &t) { messages << t; });
    // The databases of the runs' folder: the process works elsewhere.
    const auto database = [&](const Languages::Language &language) {
        return QDir(options.workDir).filePath(QString::fromUtf8(language.database));
    };
    // Only the first language's file supplies the dates, and every language is searched with them;
    // a date with no row in another file expects an empty text.
    const QList<Date> dates = datesOf(database(Languages::all().front()));

    Samples shown, handler, query;
    qsizetype mismatches = 0;
    // Total length of the texts the bare query read, so its result is used; a total of zero is
    // reported as a failure below.
    qsizetype sink = 0;
    for (const Languages::Language &language : Languages::all()) {
        const QString file = database(language);
        LireSylveForm *w = startIn(program, QString::fromUtf8(language.name));
        if (!w) {
            std::fprintf(stderr, "search: the main window did not start: %s\n",
                         qPrintable(messages.join(QLatin1Char('\n'))));
            return {};
        }
        // One connection name for each language code, opened read-only on the same file the window
        // searches.
        const QString connection = QStringLiteral("bench-") + QString::fromUtf8(language.code);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        db.open();
        {
            QSqlQuery q(db);
            q.setForwardOnly(true);
            // Prepared once and rebound for each date; finish after each read releases the result
            // before the next exec.
            q.prepare(QStringLiteral("Select Texte from Mots WHERE Mois=? And  Jours=?"));
            // What each search must show, read once beforehand.
            QStringList expected;
            for (const Date &d : dates) {
                q.bindValue(0, d.mois);
                q.bindValue(1, d.jours);
                q.exec();
                expected.append(q.next() ? q.value(0).toString() : QString());
                q.finish();
            }

            // Each run replays the user's steps for every date: the dates command, the text typed
            // in, then Enter, KeyAscii 13, sent to the keypress handler.
            for (int run = 0; run < options.runs; ++run) {
                for (qsizetype i = 0; i < dates.size(); ++i) {
                    const Date &d = dates.at(i);
                    w->Jours_Click();
                    w->Text1->setText(d.jours + QLatin1Char('/') + d.mois);
                    qint16 KeyAscii = 13;
                    // t1 - t0 covers the handler alone; t2 - t0 also covers the events processed
                    // afterwards, and is the time recorded as shown.
                    const long long t0 = monotonicNs();
                    program.run([&] { w->Text1_keyPress(KeyAscii); });
                    const long long t1 = monotonicNs();
                    // Until the window has painted the text.
                    QCoreApplication::processEvents();
                    const long long t2 = monotonicNs();
                    handler.add((t1 - t0) / 1e6);
                    shown.add((t2 - t0) / 1e6);
                    // A search counts as wrong when the shown text differs from the one read
                    // beforehand or the list is empty.
                    if (w->currentText() != expected.at(i) || w->List1->count() == 0)
                        ++mismatches;
                }
                // The bare query runs after the window's searches in the same run, timed around
                // binding, executing and reading only.
                for (const Date &d : dates) {
                    const long long t0 = monotonicNs();
                    q.bindValue(0, d.mois);
                    q.bindValue(1, d.jours);
                    q.exec();
                    const QString texte = q.next() ? q.value(0).toString() : QString();
                    q.finish();
                    const long long t1 = monotonicNs();
                    query.add((t1 - t0) / 1e6);
                    sink += texte.size();
                }
            }
        }
        db.close();
        // The handle is dropped before the connection is removed, as in datesOf.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(connection);
        if (program.hasEnded())
            break;
    }
    // Failures are written to stderr, but the rows are still returned with whatever was measured.
    if (program.hasEnded() || mismatches || sink == 0 || !messages.isEmpty()) {
        std::fprintf(stderr, "search: %lld wrong results; %s\n", static_cast<long long>(mismatches),
                     qPrintable(messages.join(QLatin1Char('\n'))));
    }

    // Ratio of the medians, e.g. 2.0 ms shown against 0.05 ms queried gives 40.0; the p99 takes
    // the nearest rank, so 1000 samples give the 990th smallest.
    const double ratio = shown.median() / query.median();
    const double p99 = shown.quantile(0.99);
    return {
        {QStringLiteral("Search, Enter to text shown (ms a search, %1 dates × %2 languages)")
             .arg(dates.size())
             .arg(Languages::all().size()),
         cell(shown, 3), cell(query, 3) + QStringLiteral(" bound query alone"), number(ratio, 1),
         QStringLiteral("–"), QStringLiteral("–")},
        {QStringLiteral("Search, p99 (ms)"), number(p99, 3),
         number(query.quantile(0.99), 3) + QStringLiteral(" bound query alone"),
         QStringLiteral("–"), QStringLiteral("< 16"), verdict(p99 < 16)},
        {QStringLiteral("Search, handler alone before painting (ms)"), cell(handler, 3),
         QStringLiteral("–"), number(handler.median() / query.median(), 1), QStringLiteral("–"),
         QStringLiteral("–")},
    };
}

} // namespace Bench
