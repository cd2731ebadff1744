/*
 * Tests PrintJob by running it against a RecordingSurface that records set-up steps, each printed
 * line with its X and Y, pages and document ends, and by reading Texte.txt and its log Texte2.txt
 * in a scratch folder. Each test writes Texte.txt and calls print(), which hands run() a factory
 * that counts openings and builds a surface sharing m_rec. m_configure lets a test arm failures or
 * hooks on that surface before the job uses it. init builds a fresh folder, job and recording for
 * every test, and cleanup destroys the job before the folder.
 */
#include "errors.h"
#include "languages.h"
#include "printjob.h"
#include "recordingsurface.h"
#include "workingfiles.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <memory>
#include <optional>

#include "scratchfolder.h"
#include "testfiles.h"

using TestFiles::readBytes;
using TestFiles::writeBytes;

namespace
{

// Joins the entries as Latin-1, each followed by CR LF, the last one included; an empty list gives
// empty bytes.
QByteArray lines(const QStringList &list)
{
    QByteArray bytes;
    for (const QString &l : list)
        bytes += l.toLatin1() + "\r\n";
    return bytes;
}

// Gives "ligne 1" up to "ligne count", so page tests can check order; a count of 0 or less gives
// an empty list.
QStringList numbered(int count)
{
    QStringList list;
    for (int i = 1; i <= count; ++i)
        list.append(QStringLiteral("ligne %1").arg(i));
    return list;
}

} // namespace

class TestPrintJob : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void setsUpAndPrints();
    void readsTheLines();
    void centresTheFirstLine_data();
    void centresTheFirstLine();
    void emptyTexts_data();
    void emptyTexts();
    void pages_data();
    void pages();
    void failures_data();
    void failures();
    void noTextFile();
    void logsEachPieceBeforePrintingIt();

private:
    Printing::JobReport print();
    QString at(const QString &name) const { return m_dir->filePath(name); }

    // Held in optionals so init can rebuild them for every test and cleanup can destroy them in a
    // set order.
    std::optional<ScratchFolder> m_dir;
    std::optional<Printing::PrintJob> m_job;
    std::shared_ptr<Recording> m_rec;
    // Null unless a test sets it; test lambdas capture that test's locals by reference, which
    // holds because print runs inside the same test function.
    std::function<void(RecordingSurface &)> m_configure;
    // Page width in twips handed to each new surface; reset in init because several tests change
    // it.
    double m_pageWidth = 11500;
    // Counts factory calls, that is, how many surfaces the job asked for.
    int m_opened = 0;
};

void TestPrintJob::init()
{
    m_dir.emplace();
    m_job.emplace(m_dir->folder());
    m_rec = std::make_shared<Recording>();
    m_configure = nullptr;
    m_pageWidth = 11500;
    m_opened = 0;
}

void TestPrintJob::cleanup()
{
    // The job was built from the folder's path, so it goes first.
    m_job.reset();
    m_dir.reset();
}

Printing::JobReport TestPrintJob::print()
{
    // The factory runs only when the job asks for a surface; noTextFile shows it is not called
    // when there is no text.
    return m_job->run([this] {
        ++m_opened;
        auto surface = std::make_unique<RecordingSurface>(m_rec, m_pageWidth);
        // Applied before the surface is returned, so failure flags and hooks are in place before
        // the first set-up step.
        if (m_configure)
            m_configure(*surface);
        return surface;
    });
}

void TestPrintJob::setsUpAndPrints()
{
    writeBytes(at(QStringLiteral("Texte.txt")),
               lines({"Le Bouleau", QStringLiteral("Arbre de l'été")}));
    const Printing::JobReport report = print();

    QVERIFY(report.textRead);
    QCOMPARE(report.failures, 0);
    QCOMPARE(m_opened, 1);
    // Five set-up steps in this order; failures() expects four when one of them is made to fail.
    QCOMPARE(m_rec->setUp, (QStringList{"color 0,0,128", "bold true", "font Courier New", "size 11",
                                        "italic true"}));
    // Two empty lines open the page, then the text from 300 twips down.
    QCOMPARE(m_rec->texts(), (QStringList{"", "", "Le Bouleau", QStringLiteral("Arbre de l'été")}));
    QCOMPARE(m_rec->lines.at(0).y, 0.0);
    // Lines step 253 twips: 0 and 253 for the empty lines, then 300 and 553 for the text.
    QCOMPARE(m_rec->lines.at(1).y, 253.0);
    QCOMPARE(m_rec->lines.at(2).y, 300.0);
    QCOMPARE(m_rec->lines.at(3).y, 553.0);
    // "Le Bouleau": (75 - 10) / 2 x 100 = 3250, printed 500 further right.
    QCOMPARE(m_rec->lines.at(2).x, 3750.0);
    // Only the first line is centred: the second has X = 500 plus the 500 offset.
    QCOMPARE(m_rec->lines.at(3).x, 1000.0);
    QCOMPARE(m_rec->pages, 1);
    QCOMPARE(m_rec->endDocs, 1);
    // Indents: 3750 / 100 = 37.5, to even 38; 1000 / 100 = 10.
    QCOMPARE(readBytes(at(QStringLiteral("Texte2.txt"))), QByteArray(38, ' ') + "Le Bouleau\r\n" +
                                                              QByteArray(10, ' ') +
                                                              "Arbre de l'\xE9t\xE9\r\n");
}

void TestPrintJob::readsTheLines()
{
    // A lone LF stays in its line; a last line without CR LF still counts.
    writeBytes(at(QStringLiteral("Texte.txt")), "from an earlier job\r\n");
    // A first run fills the job's lines, so the final compare also shows they are replaced rather
    // than added to.
    QVERIFY(print().textRead);
    QVERIFY(QFile::remove(at(QStringLiteral("Texte.txt"))));
    // Written under an upper-case name, which the job still finds; the \xEA byte reads back as the
    // Latin-1 character in the expected list.
    writeBytes(at(QStringLiteral("TEXTE.TXT")), QByteArray("Gui\r\n\r\nH\xEAtre\nIf\r\nfin"));
    QVERIFY(print().textRead);
    QCOMPARE(m_job->lines(), (QStringList{"Gui", "", QStringLiteral("Hêtre\nIf"), "fin"}));
}

void TestPrintJob::centresTheFirstLine_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<int>("pageWidth");
    QTest::addColumn<int>("x");
    QTest::addColumn<QStringList>("log");

    // X = (75 - trimmed length) / 2 x 100 when above 500, else 500; pieces
    // go 500 further right, and the log indents by that over 100, half to
    // even.
    const QString next = QString(10, u' ') + "suite";
    // Zero characters: (75 - 0) / 2 x 100 = 3750, printed at 4250; indent 42.5 goes to even, 42.
    QTest::newRow("0 characters: X = 3750")
        << "" << 11500 << 4250 << QStringList{QString(42, u' '), next};
    QTest::newRow("only blanks: X = 3750")
        << "    " << 11500 << 4250 << QStringList{QString(42, u' '), next};
    // (75 - 64) / 2 x 100 = 550, above 500, so it is kept: printed at 1050, indent 10.5 to even,
    // 10.
    QTest::newRow("64 characters: X = 550")
        << QString(64, u'x') << 11500 << 1050
        << QStringList{QString(10, u' ') + QString(64, u'x'), next};
    // (75 - 65) / 2 x 100 = 500, not above 500, so 500 is used: printed at 1000, indent 10.
    QTest::newRow("65 characters: X = 500")
        << QString(65, u'x') << 11500 << 1000
        << QStringList{QString(10, u' ') + QString(65, u'x'), next};
    QTest::newRow("62 characters: X = 650, indent 11.5 to 12")
        << QString(62, u'x') << 11500 << 1150
        << QStringList{QString(12, u' ') + QString(62, u'x'), next};
    // Trimmed length 6: (75 - 6) / 2 x 100 = 3450, printed at 3950, indent 39.5 to 40; the logged
    // record keeps the leading blanks but not the trailing ones.
    QTest::newRow("centred on its trimmed length, printed untrimmed")
        << "   Le Gui   " << 11500 << 3950 << QStringList{QString(40, u' ') + "   Le Gui", next};
    // 41 characters: X = 1700; page 6000: usable 6000 - 3200 = 2800, 21
    // characters fit. Both pieces start at the centred X.
    QTest::newRow("pieces of a broken first line keep its X")
        << "Le houx et le lierre gardent la clairiere" << 6000 << 2200
        << QStringList{QString(22, u' ') + "Le houx et le lierre ",
                       QString(22, u' ') + "gardent la clairiere", next};
}

void TestPrintJob::centresTheFirstLine()
{
    QFETCH(QString, first);
    QFETCH(int, pageWidth);
    QFETCH(int, x);
    QFETCH(QStringList, log);

    m_pageWidth = pageWidth;
    writeBytes(at(QStringLiteral("Texte.txt")), lines({first, "suite"}));
    QCOMPARE(print().failures, 0);

    // The log ends with CR LF, so the split leaves an empty last element, checked and removed
    // next.
    QStringList records = QString::fromLatin1(readBytes(at(QStringLiteral("Texte2.txt"))))
                              .split(QStringLiteral("\r\n"));
    QCOMPARE(records.takeLast(), QString());
    QCOMPARE(records, log);
    // Skips the two empty lines that open the page, leaving one printed entry per log record.
    const QList<Recording::Line> printed = m_rec->lines.mid(2);
    QCOMPARE(printed.size(), log.size());
    // Every entry but the last comes from the first line, so all of them share its centred X.
    for (qsizetype i = 0; i + 1 < printed.size(); ++i)
        QCOMPARE(printed.at(i).x, double(x));
    // Only the first line is centred.
    QCOMPARE(printed.last().x, 1000.0);
}

void TestPrintJob::emptyTexts_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("printed");
    QTest::addColumn<QByteArray>("log");

    // Text is read but holds no entries, so nothing follows the page's two empty lines.
    QTest::newRow("empty file: the two empty lines only")
        << QByteArray() << QStringList{"", ""} << QByteArray("<missing>");
    // The single empty entry counts as zero characters: X = 3750, printed at 4250, indent 42.
    QTest::newRow("one CR LF: one empty entry, centred")
        << QByteArray("\r\n") << QStringList{"", "", ""} << QByteArray(42, ' ') + "\r\n";
}

void TestPrintJob::emptyTexts()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, printed);
    QFETCH(QByteArray, log);

    writeBytes(at(QStringLiteral("Texte.txt")), file);
    const Printing::JobReport report = print();
    QVERIFY(report.textRead);
    QCOMPARE(m_rec->texts(), printed);
    QCOMPARE(m_rec->pages, 1);
    QCOMPARE(m_rec->endDocs, 1);
    QCOMPARE(readBytes(at(QStringLiteral("Texte2.txt"))), log);
    // Only in the row with a text entry is there a third line whose X can be checked.
    if (printed.size() == 3)
        QCOMPARE(m_rec->lines.at(2).x, 4250.0);
}

void TestPrintJob::pages_data()
{
    QTest::addColumn<int>("textLines");
    QTest::addColumn<QList<int>>("piecesPerPage");

    QTest::newRow("55 lines") << 55 << QList<int>{55};
    // A page takes 56 pieces; the 56th line fills page one, and a second page still opens with its
    // two empty lines.
    QTest::newRow("56 lines: a last page with only its empty lines") << 56 << QList<int>{56, 0};
    QTest::newRow("57 lines") << 57 << QList<int>{56, 1};
    // 150 = 56 + 56 + 38.
    QTest::newRow("150 lines") << 150 << QList<int>{56, 56, 38};
}

void TestPrintJob::pages()
{
    QFETCH(int, textLines);
    QFETCH(QList<int>, piecesPerPage);

    writeBytes(at(QStringLiteral("Texte.txt")), lines(numbered(textLines)));
    print();

    QCOMPARE(m_rec->pages, piecesPerPage.size());
    int next = 1;
    for (int p = 1; p <= m_rec->pages; ++p) {
        // Pages are numbered from 1.
        const QList<Recording::Line> page = m_rec->page(p);
        QCOMPARE(page.size(), 2 + piecesPerPage.at(p - 1));
        QCOMPARE(page.at(0).text, QString());
        QCOMPARE(page.at(1).text, QString());
        for (int i = 2; i < page.size(); ++i) {
            QCOMPARE(page.at(i).text, QStringLiteral("ligne %1").arg(next++));
            // Y restarts at 300 on every page and steps 253 per piece.
            QCOMPARE(page.at(i).y, 300.0 + 253 * (i - 2));
        }
    }
    QCOMPARE(m_rec->endDocs, 1);
}

void TestPrintJob::failures_data()
{
    QTest::addColumn<QString>("failOnPrint");
    QTest::addColumn<QString>("failOnSetUp");
    QTest::addColumn<bool>("failOnEnd");
    QTest::addColumn<int>("pageWidth");
    QTest::addColumn<bool>("logIsADirectory");
    QTest::addColumn<QStringList>("printed");
    QTest::addColumn<QStringList>("logged");
    QTest::addColumn<int>("failures");

    // Page 8000: the centred "Le Gui" fits; the second line, from X = 500,
    // breaks into three pieces of at most 45 characters.
    const QString p1 = QStringLiteral("Le gui se cueille au sixieme jour de la lune, ");
    const QString p2 = QStringLiteral("avec une serpe d'or, par un druide vetu de ");
    const QStringList all{"Le Gui", p1, p2, "blanc", "fin"};
    // Zero failures also means an empty firstFailure, as checked in failures().
    QTest::newRow("nothing fails")
        << QString() << QString() << false << 8000 << false << all << all << 0;
    // The failing piece is logged, not printed; the rest of its line is
    // dropped; the next line prints where the last printed piece left Y.
    QTest::newRow("a piece fails: the rest of its line is dropped")
        << p2 << QString() << false << 8000 << false << QStringList{"Le Gui", p1, "fin"}
        << QStringList{"Le Gui", p1, p2, "fin"} << 1;
    // The "font" step is skipped, so four set-up steps are recorded and one failure is counted.
    QTest::newRow("a failing set-up step is skipped")
        << QString() << "font" << false << 8000 << false << all << all << 1;
    // The failing end is counted as one failure and no end of document is recorded.
    QTest::newRow("a failing end still ends the job")
        << QString() << QString() << true << 8000 << false << all << all << 1;
    // 40000 twips does not fit 16 bits: every line fails at its start.
    QTest::newRow("page width over 32767: the empty lines only")
        << QString() << QString() << false << 40000 << false << QStringList{} << QStringList{} << 3;
    // Texte2.txt is made a directory, so the log cannot be opened; one failure for each of the
    // three lines.
    QTest::newRow("a log that cannot be written: nothing of the text")
        << QString() << QString() << false << 8000 << true << QStringList{} << QStringList{} << 3;
}

void TestPrintJob::failures()
{
    QFETCH(QString, failOnPrint);
    QFETCH(QString, failOnSetUp);
    QFETCH(bool, failOnEnd);
    QFETCH(int, pageWidth);
    QFETCH(bool, logIsADirectory);
    QFETCH(QStringList, printed);
    QFETCH(QStringList, logged);
    QFETCH(int, failures);

    writeBytes(at(QStringLiteral("Texte.txt")),
               lines({"Le Gui",
                      "Le gui se cueille au sixieme jour de la lune, avec une serpe d'or, par "
                      "un druide vetu de blanc",
                      "fin"}));
    // A directory at the log's path stands in the way of the file.
    if (logIsADirectory)
        QVERIFY(QDir().mkdir(at(QStringLiteral("Texte2.txt"))));
    m_pageWidth = pageWidth;
    // Captures the fetched locals by reference; they outlive the call to print below.
    m_configure = [&](RecordingSurface &s) {
        s.failOnPrint = failOnPrint;
        s.failOnSetUp = failOnSetUp;
        s.failOnEnd = failOnEnd;
    };
    const Printing::JobReport report = print();

    QCOMPARE(report.failures, failures);
    QCOMPARE(report.firstFailure.isEmpty(), failures == 0);
    QCOMPARE(m_rec->texts(), QStringList({"", ""}) + printed);
    QStringList records;
    // "Le Gui" is indented 40 blanks (3950 / 100 = 39.5, to even 40) and the other records 10, so
    // those indents are removed before comparing text.
    if (QFile::exists(at(QStringLiteral("Texte2.txt"))) && !logIsADirectory) {
        const QString log = QString::fromLatin1(readBytes(at(QStringLiteral("Texte2.txt"))));
        for (QString r : log.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            records.append(r.mid(r.startsWith(QString(40, u' ')) ? 40 : 10));
    }
    QCOMPARE(records, logged);
    // Each printed piece stands one line below the one before.
    for (qsizetype i = 3; i < m_rec->lines.size(); ++i)
        QCOMPARE(m_rec->lines.at(i).y, m_rec->lines.at(i - 1).y + 253);
    // Five set-up steps, one fewer when one fails.
    QCOMPARE(m_rec->setUp.size(), failOnSetUp.isEmpty() ? 5 : 4);
    QCOMPARE(m_rec->endDocs, failOnEnd ? 0 : 1);
}

void TestPrintJob::noTextFile()
{
    // A first run leaves lines in the job and a log on disk, so the second run must clear the one
    // and not recreate the other.
    writeBytes(at(QStringLiteral("Texte.txt")), "from an earlier job\r\n");
    QVERIFY(print().textRead);
    QVERIFY(QFile::remove(at(QStringLiteral("Texte.txt"))));
    QVERIFY(QFile::remove(at(QStringLiteral("Texte2.txt"))));
    // Reset so that only the second run's factory calls are counted.
    m_opened = 0;
    const Printing::JobReport report = print();
    QVERIFY(!report.textRead);
    // The lines from the first run are gone.
    QVERIFY(m_job->lines().isEmpty());
    // No surface, so no document and nothing printed or logged.
    QCOMPARE(m_opened, 0);
    QVERIFY(!QFile::exists(at(QStringLiteral("Texte2.txt"))));
}

void TestPrintJob::logsEachPieceBeforePrintingIt()
{
    writeBytes(at(QStringLiteral("Texte.txt")),
               lines({"Le Gui", "Le gui, le chene et le bouleau sont nos arbres", "fin"}));
    // So narrow a page forces the centred first line into one-character pieces and the second line
    // into several.
    m_pageWidth = 4000;
    QStringList seen;
    m_configure = [&](RecordingSurface &s) {
        s.onPrint = [&](const QString &text) {
            // The page's two opening empty lines are not logged.
            if (text.isEmpty())
                return;
            // The record is already in the file, not waiting in a buffer.
            const QList<QByteArray> records =
                readBytes(at(QStringLiteral("Texte2.txt"))).split('\n');
            const QByteArray last = records.size() >= 2 ? records.at(records.size() - 2) : "-";
            seen.append(QString::fromLatin1(last.trimmed()) + u'|' + text.trimmed());
        };
    };
    QCOMPARE(print().failures, 0);
    // "Le Gui" is centred far right on this narrow page: one character a
    // piece, the blank too.
    QCOMPARE(seen, (QStringList{"L|L", "e|e", "|", "G|G", "u|u", "i|i", "Le gui, le|Le gui, le",
                                "chene et le|chene et le", "bouleau sont|bouleau sont",
                                "nos arbres|nos arbres", "fin|fin"}));
}

QTEST_GUILESS_MAIN(TestPrintJob)
#include "tst_printjob.moc"
