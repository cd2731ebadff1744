// A long session in one process: a thousand searches, each printed, through
// the real main window and print command. Memory must settle once the first
// fifty are done: the peak after them stays within 5 % of the size then.
// The sanitizer build runs the same session for LeakSanitizer, which reports
// whatever is left unfreed at the end; its allocator makes sizes meaningless
// there, so that build checks the work only.

#include "fixture.h"
#include "recordingsurface.h"

#include "cp1252.h"
#include "main/liresylve.h"
#include "print/qprintersurface.h"
#include "printersurface.h"
#include "startup.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>

#include <cstdio>
#include <cstring>

#if defined(__SANITIZE_ADDRESS__)
#define ORBELUNE_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORBELUNE_SANITIZED 1
#endif
#endif

using Fixture::readBytes;
using Fixture::WorkingDir;

namespace
{

constexpr int WarmUp = 50;
constexpr int Cycles = 1000;

// A kB figure of /proc/self/status: VmRSS now, VmHWM the peak.
long statusKb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(std::strlen(field))).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// Forgets the peak so far: from now on VmHWM is the peak since this call.
bool resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

// A text for every date of a leap year, as long as the real portraits on
// average (about 2,200 characters).
QList<TextsFixture::Row> year()
{
    static const int days[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const QString sentence = QStringLiteral(
        "Les natifs de cet arbre ont une douceur qui ne se force pas, une fidélité qui ne se "
        "dément guère quand la vie devient plus rude. ");
    QList<TextsFixture::Row> rows;
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= days[month - 1]; ++day) {
            QString texte = QStringLiteral("Arbre du %1/%2\r\n\r\n").arg(day).arg(month);
            for (int paragraph = 0; paragraph < 4; ++paragraph)
                texte += sentence.repeated(3 + (day + paragraph) % 3) + QStringLiteral("\r\n");
            rows.append({QStringLiteral("%1").arg(month, 2, 10, QChar(u'0')),
                         QStringLiteral("%1").arg(day, 2, 10, QChar(u'0')), texte});
        }
    }
    return rows;
}

} // namespace

class TestSoak : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void searchAndPrintAThousandTimes();
};

void TestSoak::searchAndPrintAThousandTimes()
{
    Startup::prepare();
    QStringList messages;
    int printed = 0;
    Program::Hooks hooks;
    hooks.printer = [&printed](const QString &) -> std::unique_ptr<PrinterSurface> {
        return RecordingSurface::calling([&printed](const QString &) { ++printed; });
    };
    WorkingDir dir(std::move(hooks));
    dir.program().setMessageSink([&](Program::MessageKind, const QString &t) { messages << t; });
    const QList<TextsFixture::Row> rows = year();
    TextsFixture::write(dir.filePath(QStringLiteral("Orbe.mdq")), rows);
    dir.program().run([&dir] { dir.program().sequence().showMainWindow(); });
    QVERIFY2(!dir.program().hasEnded(), qPrintable(messages.join('\n')));
    LireSylveForm *w = dir.program().loaded<LireSylveForm>();

    // Fifty dates spread over the year, each searched once in the warm-up:
    // a first reading of a text fills caches (SQLite's pages among them), a
    // growth that ends with the database and is no leak.
    QList<TextsFixture::Row> dates;
    for (qsizetype i = 0; i < WarmUp; ++i)
        dates.append(rows.at(i * rows.size() / WarmUp));
    long before = 0;
    for (int cycle = 0; cycle < WarmUp + Cycles; ++cycle) {
        if (cycle == WarmUp) {
            QVERIFY(resetPeak());
            before = statusKb("VmRSS:");
        }
        const TextsFixture::Row &date = dates.at(cycle % dates.size());
        w->menuItem(LireSylveModel::Command::NewSearch)->trigger();
        QTest::keyClicks(w->Text1, date.jours + QLatin1Char('/') + date.mois);
        QTest::keyClick(w->Text1, Qt::Key_Return);
        const int lines = w->List1->count();
        printed = 0;
        w->menuItem(LireSylveModel::Command::Print)->trigger();
        // What the event loop does between two commands: the print window
        // unloaded by the job is deleted, the main window repainted.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QVERIFY2(!dir.program().hasEnded() && messages.isEmpty(), qPrintable(messages.join('\n')));
        // Every line of the text printed, long ones in several pieces, and
        // the two empty lines at the top of the first page.
        QVERIFY2(lines == date.texte.toString().count(QStringLiteral("\r\n")) + 1 &&
                     printed >= lines + 2,
                 qPrintable(QStringLiteral("cycle %1: %2 lines, %3 printed")
                                .arg(cycle)
                                .arg(lines)
                                .arg(printed)));
    }
    QCOMPARE(
        readBytes(dir.filePath("Texte.txt")),
        Cp1252::encode(dates.at((WarmUp + Cycles - 1) % dates.size()).texte.toString() + "\r\n"));
    QVERIFY(!bool(dir.program().loaded(Window::ImprimeR)));

    const long peak = statusKb("VmHWM:");
    const double growth = 100.0 * (peak - before) / before;
    std::printf("RSS after %d cycles: %ld kB; peak over the next %d: %ld kB (%+.2f %%)\n", WarmUp,
                before, Cycles, peak, growth);
#ifndef ORBELUNE_SANITIZED
    QVERIFY2(before > 0 && peak > 0, "no memory figures in /proc/self/status");
    QVERIFY2(growth < 5.0, qPrintable(QString::number(growth, 'f', 2) + " %"));
#endif
}

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
