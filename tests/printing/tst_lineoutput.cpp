/*
 * Tests line breaking (CoupeLigne) and piece output (PrnText) against a recording surface,
 * checking three things together: the pieces printed and where, the records of the print log
 * Texte2.txt, and how the caller's Y and line count move. Before each test, init makes a new
 * scratch folder, a log session writing there and an empty recording. So no test sees another's
 * log or pieces. Expected log records are the piece as passed, behind a left indent of blanks.
 */
#include "errors.h"
#include "lineoutput.h"
#include "recordingsurface.h"
#include "workingfiles.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <memory>
#include <optional>

#include "scratchfolder.h"
#include "testfiles.h"

using TestFiles::errorOf;
using TestFiles::readBytes;

namespace
{

// The records of the print log at path, without their line ends.
QStringList logRecords(const QString &path)
{
    // A missing log means nothing was logged, so the test gets no records rather than an error.
    if (!QFile::exists(path))
        return {};
    QByteArray bytes = readBytes(path);
    // An empty file has no records. Without this it would fail the CR LF check below and give the
    // marker record.
    if (bytes.isEmpty())
        return {};
    // Every record the log writes ends in CR LF, so a file ending otherwise becomes one marker
    // record that no expected list can match.
    if (!bytes.endsWith("\r\n"))
        return {QStringLiteral("<record without CR LF>")};
    // Dropping the last CR LF before splitting stops an empty record after it: "a\r\nb\r\n"
    // becomes "a\r\nb", which splits at LF into "a\r" and "b", each then losing its CR.
    bytes.chop(2);
    QStringList records;
    for (const QByteArray &r : bytes.split('\n'))
        records.append(QString::fromLatin1(r.endsWith('\r') ? r.chopped(1) : r));
    return records;
}

QString blanks(int n)
{
    return QString(n, u' ');
}

} // namespace

// Each slot is one Qt Test case; a slot with a _data partner runs once for each row added there.
class TestLineOutput : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void breaksLines_data();
    void breaksLines();
    void measuresOnlyLongLines_data();
    void measuresOnlyLongLines();
    void justifies_data();
    void justifies();
    void logIndent_data();
    void logIndent();
    void logIsWindows1252();
    void logsBeforePrinting();
    void logThatCannotBeOpened();
    void pagination_data();
    void pagination();
    void lineIsPlacedWherePrinterLeftIt();
    void overflows_data();
    void overflows();

private:
    // Valid only between init and cleanup, while the scratch folder exists.
    QString at(const QString &name) const { return m_dir->filePath(name); }
    QStringList logRecords() const { return ::logRecords(at(QStringLiteral("Texte2.txt"))); }

    // Optional, so init can build a fresh one for each test and cleanup can destroy them in a set
    // order.
    std::optional<ScratchFolder> m_dir;
    std::optional<Printing::LogSession> m_log;
    // Shared with each RecordingSurface a test makes, so the test reads everything that surface
    // was asked to do.
    std::shared_ptr<Recording> m_rec;
    // The running line count of the current page, which CoupeLigne and PrnText advance by
    // reference.
    qint32 m_NbLignes = 0;
};

// 2 stands for a page already holding its two empty top lines, so pages fill and turn as in the
// pagination rows.
void TestLineOutput::init()
{
    m_dir.emplace();
    m_NbLignes = 2;
    // The log session is given the new folder, so it must come after it.
    m_log.emplace(m_dir->folder());
    m_rec = std::make_shared<Recording>();
}

void TestLineOutput::cleanup()
{
    // The log session ends before the folder it writes in is removed.
    m_log.reset();
    m_dir.reset();
}

void TestLineOutput::breaksLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("pageWidth");
    QTest::addColumn<QStringList>("pieces");

    // Page 4000 wide at X = 500: usable width 4000 - 2000 = 2000 twips, so
    // 15 characters fit (1980) and the 16th makes a piece too wide (2112).
    QTest::newRow("empty line: one empty piece") << "" << 500 << 4000 << QStringList{""};
    // End blanks go first, which leaves nothing but one empty piece.
    QTest::newRow("blanks only: one empty piece") << "   " << 500 << 4000 << QStringList{""};
    QTest::newRow("one character passes the quick test") << "a" << 500 << 4000 << QStringList{"a"};
    QTest::newRow("15 characters fit")
        << "hello world foo" << 500 << 4000 << QStringList{"hello world foo"};
    // Page 3980: usable 1980, exactly 15 characters: as wide is not too wide.
    QTest::newRow("exactly as wide as the line")
        << "hello world foo" << 500 << 3980 << QStringList{"hello world foo"};
    QTest::newRow("blanks at the start stay, at the end go")
        << "  hello  " << 500 << 4000 << QStringList{"  hello"};
    // 16 characters "hello world foob" make 2112 > 2000, so the piece goes back to the last blank
    // and keeps it: "hello world ", then "fooba".
    QTest::newRow("break before the last word")
        << "hello world fooba" << 500 << 4000 << QStringList{"hello world ", "fooba"};
    QTest::newRow("end blanks dropped before breaking")
        << "hello world fooba     " << 500 << 4000 << QStringList{"hello world ", "fooba"};
    // The 16th character is the blank itself: it stays at the end of the too-wide piece, and the
    // next piece starts after it.
    QTest::newRow("blank that makes it too wide stays at the end")
        << "abcdefghijklmno pq" << 500 << 4000 << QStringList{"abcdefghijklmno ", "pq"};
    // No blank to go back to, so each piece is 16 characters, one past what fits: 36 characters
    // give 16, 16 and 4.
    QTest::newRow("word wider than the line: chunks one character too wide")
        << "abcdefghijklmnopqrstuvwxyz0123456789" << 500 << 4000
        << QStringList{"abcdefghijklmnop", "qrstuvwxyz012345", "6789"};
    QTest::newRow("long word after a short one")
        << "ab abcdefghijklmnopqrs" << 500 << 4000 << QStringList{"ab ", "abcdefghijklmnop", "qrs"};
    // The break falls between the two blanks: the next piece starts with a
    // blank and is cut back to it.
    QTest::newRow("two blanks in a row: a piece of one blank")
        << "abcdefghijklmno  pqrstuvwxyzABCDEFG" << 500 << 4000
        << QStringList{"abcdefghijklmno ", " ", "pqrstuvwxyzABCDE", "FG"};
    // A tab is a character like any other: one wide, and no place to break.
    QTest::newRow("tabs are characters, not blanks")
        << "hello\tworld\tfooba" << 500 << 4000 << QStringList{"hello\tworld\tfoob", "a"};
    QTest::newRow("several breaks")
        << "Le gui, le chene et le bouleau sont nos arbres" << 500 << 4000
        << QStringList{"Le gui, le ", "chene et le ", "bouleau sont ", "nos arbres"};
    // Usable width 1000 - 2000 < 0: every character is too wide alone.
    QTest::newRow("no room: one character a piece")
        << "a b" << 500 << 1000 << QStringList{"a", " ", "b"};
    // With no usable width, even an empty line gives no piece and no log record.
    QTest::newRow("no room: an empty line prints nothing") << "" << 500 << 1000 << QStringList{};
    // A centred first line: usable 11500 - 5250 = 6250, 47 characters fit.
    QTest::newRow("centred line keeps its X in every piece")
        << "Le chene, le bouleau et le gui veillent sur la foret des druides" << 3750 << 11500
        << QStringList{"Le chene, le bouleau et le gui veillent sur la ", "foret des druides"};
}

void TestLineOutput::breaksLines()
{
    QFETCH(QString, text);
    QFETCH(int, x);
    QFETCH(int, pageWidth);
    QFETCH(QStringList, pieces);

    RecordingSurface surface(m_rec);
    qint16 Y = 300;
    // Y and m_NbLignes are passed by reference and come back advanced, one line for each piece.
    CoupeLigne(m_NbLignes, surface, *m_log, text, Y, qint16(x), qint16(pageWidth));

    // CoupeLigne prints every piece 500 twips right of the X it is given.
    const int left = x + 500;
    // 1000 / 100 = 10; 4250 / 100 = 42.5, to even 42.
    const int indent = left == 4250 ? 42 : 10;
    QStringList expectedLog;
    for (const QString &p : pieces)
        expectedLog.append(blanks(indent) + p);
    QCOMPARE(logRecords(), expectedLog);
    QCOMPARE(m_rec->texts(), pieces);
    // Pieces go down one line height, 253 twips, apart, starting at the Y passed in.
    for (qsizetype i = 0; i < m_rec->lines.size(); ++i) {
        QCOMPARE(m_rec->lines.at(i).x, double(left));
        QCOMPARE(m_rec->lines.at(i).y, 300.0 + 253.0 * i);
    }
    // No row has enough pieces to fill a page, so Y and the line count both grow once per piece.
    QCOMPARE(Y, qint16(300 + 253 * pieces.size()));
    QCOMPARE(m_NbLignes, qint32(2 + pieces.size()));
}

void TestLineOutput::measuresOnlyLongLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("measurements");

    // Usable width 2000: the quick test passes at 1 character (1024) and
    // fails at 2 (2048), whose line is then measured character by character.
    QTest::newRow("1 character") << "a" << 0;
    // The quick test fails, so each of the two characters is measured on its own.
    QTest::newRow("2 characters") << "ab" << 2;
    // End blanks are dropped before the quick test, so this counts as the one character "a".
    QTest::newRow("trailing blanks do not count") << "a      " << 0;
    // 16 to overflow, then from the blank after "world" again: 16 + 5.
    QTest::newRow("measured afresh after a break") << "hello world fooba" << 21;
}

void TestLineOutput::measuresOnlyLongLines()
{
    QFETCH(QString, text);
    QFETCH(int, measurements);

    RecordingSurface surface(m_rec, 4000);
    qint16 Y = 300;
    CoupeLigne(m_NbLignes, surface, *m_log, text, Y, 500, 4000);
    // The count of width measurements the recording saw must match the row's.
    QCOMPARE(m_rec->measurements, measurements);
}

void TestLineOutput::justifies_data()
{
    QTest::addColumn<QString>("piece");
    QTest::addColumn<QString>("printed");

    // j60 is 60 characters long with 16 blanks. j60wide is j60 with its first 15 blanks doubled,
    // 75 characters.
    const QString j60 =
        QStringLiteral("Le gui et le houx, le if et le buis ont ici un an de plus: o");
    const QString j60wide = QStringLiteral(
        "Le  gui  et  le  houx,  le  if  et  le  buis  ont  ici  un  an  de  plus: o");

    QTest::newRow("59 characters: as passed")
        << "Le gui se cueille au sixieme jour de la lune avec une serpe"
        << "Le gui se cueille au sixieme jour de la lune avec une serpe";
    // Spare 15 and 16 blanks: the first 15 are doubled, the last stays.
    QTest::newRow("60 characters: first 15 blanks doubled") << j60 << j60wide;
    // Spare 15 but only 10 blanks: each blank is doubled once, never more, and the rest of the
    // spare is unused.
    QTest::newRow("fewer blanks than spare: every blank doubled")
        << "Les druides lisent dans les arbres le caractere de chacun de"
        << "Les  druides  lisent  dans  les  arbres  le  caractere  de  chacun  de";
    // 74 characters leave a spare of 1, so only the first blank is doubled.
    QTest::newRow("74 characters: the first blank doubled")
        << "Chaque arbre veille sur une periode de l'annee, et sur ceux qui y sont nes"
        << "Chaque  arbre veille sur une periode de l'annee, et sur ceux qui y sont nes";
    // 75 characters or more are never justified.
    QTest::newRow("75 characters: as passed")
        << "Chaque arbre veille sur une periode de l'annee, et sur ceux qui y sont nes!"
        << "Chaque arbre veille sur une periode de l'annee, et sur ceux qui y sont nes!";
    QTest::newRow("ending with a full stop: as passed")
        << "Le bouleau est l'arbre du premier jour de l'an et du renouveau."
        << "Le bouleau est l'arbre du premier jour de l'an et du renouveau.";
    QTest::newRow("over 75 and ending with a full stop: as passed")
        << "Chaque arbre veille sur une periode de l'annee et sur ceux qui y sont nes, dit-on."
        << "Chaque arbre veille sur une periode de l'annee et sur ceux qui y sont nes, dit-on.";
    // The trimmed piece ends with a full stop, so the piece is printed untouched, end blanks
    // included.
    QTest::newRow("full stop before end blanks: as passed, blanks kept")
        << "Le bouleau est l'arbre du premier jour de l'an et du renouveau.  "
        << "Le bouleau est l'arbre du premier jour de l'an et du renouveau.  ";
    // Length and blanks are judged on the trimmed piece, and it is the trimmed piece that is
    // printed.
    QTest::newRow("justified from the trimmed piece") << blanks(3) + j60 + blanks(2) << j60wide;
    QTest::newRow("piece cut at a blank: justified without it") << j60 + u' ' << j60wide;
    // Justified text is built from the trimmed piece, so with no blank to double the result is
    // just the trimmed text.
    QTest::newRow("60 characters without a blank: trimmed, unchanged")
        << "  Gui,chene,bouleau,sorbier,noisetier,pommier,frene,aubepiness "
        << "Gui,chene,bouleau,sorbier,noisetier,pommier,frene,aubepiness";
    // The tab is not doubled, which leaves 15 blanks for a spare of 15: every blank is doubled.
    QTest::newRow("tabs are kept, never doubled")
        << "Le gui\tet le houx, le if et le buis ont ici un an de plus: o"
        << "Le  gui\tet  le  houx,  le  if  et  le  buis  ont  ici  un  an  de  plus:  o";
    // A blank trims to nothing, which is under 60 characters, so the piece is printed as passed.
    QTest::newRow("a blank alone: as passed") << " "
                                              << " ";
    QTest::newRow("empty") << ""
                           << "";
}

void TestLineOutput::justifies()
{
    QFETCH(QString, piece);
    QFETCH(QString, printed);

    RecordingSurface surface(m_rec);
    qint16 Y = 300;
    // PrnText prints at the X given, with no 500 added.
    PrnText(m_NbLignes, surface, *m_log, piece, Y, 1000);

    QCOMPARE(m_rec->texts(), QStringList{printed});
    QCOMPARE(m_rec->lines.at(0).x, 1000.0);
    QCOMPARE(m_rec->lines.at(0).y, 300.0);
    // The log holds the piece as passed, whatever was printed.
    QCOMPARE(logRecords(), QStringList{blanks(10) + piece});
    // One piece moves Y one line height, 300 + 253, and the line count from 2 to 3.
    QCOMPARE(Y, qint16(553));
    QCOMPARE(m_NbLignes, 3);
}

void TestLineOutput::logIndent_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("indent");

    QTest::newRow("normal left position") << 1000 << 10;
    QTest::newRow("42.5 rounds to even") << 4250 << 42;
    QTest::newRow("37.5 rounds to even") << 3750 << 38;
    QTest::newRow("10.5 rounds down") << 1050 << 10;
    QTest::newRow("11.5 rounds up") << 1150 << 12;
    QTest::newRow("11.49") << 1149 << 11;
    QTest::newRow("left edge") << 0 << 0;
}

void TestLineOutput::logIndent()
{
    QFETCH(int, x);
    QFETCH(int, indent);

    RecordingSurface surface(m_rec);
    qint16 Y = 300;
    // The blanks at both ends show the log keeps the piece as passed.
    PrnText(m_NbLignes, surface, *m_log, QStringLiteral(" le gui "), Y, qint16(x));
    QCOMPARE(readBytes(at(QStringLiteral("Texte2.txt"))),
             QByteArray(indent, ' ') + QByteArray(" le gui \r\n"));
    QCOMPARE(m_rec->lines.at(0).x, double(x));
}

void TestLineOutput::logIsWindows1252()
{
    // The print command empties the log; line output only ever appends.
    QFile old(at(QStringLiteral("Texte2.txt")));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("avant\r\n");
    old.close();

    RecordingSurface surface(m_rec);
    qint16 Y = 300;
    PrnText(m_NbLignes, surface, *m_log, QStringLiteral("Né en été"), Y, 1000);
    PrnText(m_NbLignes, surface, *m_log, QStringLiteral("Œuvre à 5 €"), Y, 1000);
    // Compared as raw bytes, since logRecords would not show how characters above ASCII were
    // written.
    QCOMPARE(readBytes(at(QStringLiteral("Texte2.txt"))),
             QByteArray("avant\r\n"
                        "          N\xE9 en \xE9t\xE9\r\n"
                        "          \x8Cuvre \xE0 5 \x80\r\n"));
}

void TestLineOutput::logsBeforePrinting()
{
    RecordingSurface surface(m_rec);
    surface.failOnPrint = QStringLiteral("chene");
    qint16 Y = 300;
    PrnText(m_NbLignes, surface, *m_log, QStringLiteral("gui"), Y, 1000);
    QCOMPARE(
        errorOf([&] { PrnText(m_NbLignes, surface, *m_log, QStringLiteral("chene"), Y, 1000); }),
        int(Errors::PrinterError));

    // The failed piece is in the log, which is written before the printer is asked.
    QCOMPARE(logRecords(), (QStringList{blanks(10) + "gui", blanks(10) + "chene"}));
    QCOMPARE(m_rec->texts(), QStringList{"gui"});
    // Nothing of the failed piece moved on.
    QCOMPARE(Y, qint16(553));
    QCOMPARE(m_NbLignes, 3);
    // The log still takes the next piece.
    surface.failOnPrint.clear();
    PrnText(m_NbLignes, surface, *m_log, QStringLiteral("if"), Y, 1000);
    QCOMPARE(logRecords().size(), 3);
}

void TestLineOutput::logThatCannotBeOpened()
{
    // A folder under the log's name makes the log impossible to open.
    QVERIFY(QDir().mkdir(at(QStringLiteral("Texte2.txt"))));
    RecordingSurface surface(m_rec);
    qint16 Y = 300;
    QVERIFY(errorOf([&] {
                PrnText(m_NbLignes, surface, *m_log, QStringLiteral("gui"), Y, 1000);
            }) != 0);
    // The failure comes before anything is printed or Y moves.
    QVERIFY(m_rec->lines.isEmpty());
    QCOMPARE(Y, qint16(300));
}

void TestLineOutput::pagination_data()
{
    QTest::addColumn<int>("pieces");
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("nbLignes");
    QTest::addColumn<int>("y");

    // 55 pieces fill 55 lines: the count is 2 + 55 = 57, and Y is 300 + 55 × 253 = 14215.
    QTest::newRow("55 pieces: the page is not yet full") << 55 << 1 << 57 << 300 + 55 * 253;
    // The 56th piece is the last of page 1. A new page then starts, with the count back at 2 and Y
    // at 300 before any piece is on it.
    QTest::newRow("56th piece begins the next page") << 56 << 2 << 2 << 300;
    // The 57th piece is the first on page 2: Y 300 + 253, count 3.
    QTest::newRow("57th piece heads the next page") << 57 << 2 << 3 << 553;
    // 112 = 2 × 56, so a third page is begun and stays empty.
    QTest::newRow("two full pages") << 112 << 3 << 2 << 300;
}

void TestLineOutput::pagination()
{
    QFETCH(int, pieces);
    QFETCH(int, pages);
    QFETCH(int, nbLignes);
    QFETCH(int, y);

    RecordingSurface surface(m_rec);
    qint16 Y = 300;
    for (int i = 1; i <= pieces; ++i)
        PrnText(m_NbLignes, surface, *m_log, QStringLiteral("ligne %1").arg(i), Y, 1000);

    QCOMPARE(m_rec->pages, pages);
    QCOMPARE(m_NbLignes, nbLignes);
    QCOMPARE(int(Y), y);
    for (int p = 2; p <= pages; ++p) {
        const QList<Recording::Line> page = m_rec->page(p);
        // Every new page opens with two empty lines, then pieces from 300.
        QVERIFY(page.size() >= 2);
        QCOMPARE(page.at(0).text, QString());
        QCOMPARE(page.at(1).text, QString());
        QCOMPARE(page.at(0).y, 0.0);
        QCOMPARE(page.at(1).y, 253.0);
        // A page just begun holds only its two top lines.
        if (page.size() > 2)
            QCOMPARE(page.at(2).y, 300.0);
        // Each full page ends with piece (p - 1) × 56, at y 300 + 55 × 253.
        QCOMPARE(m_rec->page(p - 1).last().text, QStringLiteral("ligne %1").arg((p - 1) * 56));
        QCOMPARE(m_rec->page(p - 1).last().y, 300.0 + 55 * 253);
    }
}

void TestLineOutput::lineIsPlacedWherePrinterLeftIt()
{
    // Lines 252.5 twips apart: each Y is the printer's position rounded
    // half to even, and the next line starts from that.
    RecordingSurface surface(m_rec, 11500, 252.5);
    qint16 Y = 300;
    QList<qint16> ys;
    for (int i = 0; i < 3; ++i) {
        PrnText(m_NbLignes, surface, *m_log, QStringLiteral("gui"), Y, 1000);
        ys.append(Y);
    }
    // 300 + 252.5 = 552.5 rounds to 552; 552 + 252.5 = 804.5 to 804; 804 + 252.5 = 1056.5 to 1056.
    QCOMPARE(ys, (QList<qint16>{552, 804, 1056}));
    // The second line is printed at the rounded Y, not at 552.5.
    QCOMPARE(m_rec->lines.at(1).y, 552.0);
}

void TestLineOutput::overflows_data()
{
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("pageWidth");
    QTest::addColumn<int>("printed");

    // The printer leaves its position beyond 32767: the line is printed,
    // then converting the position back fails.
    QTest::newRow("line position past 32767") << 32600 << 500 << 11500 << 1;
    // 31500 + 1500 = 33000 does not fit 16 bits, so the call fails before printing.
    QTest::newRow("X + 1500 past 32767") << 300 << 31500 << 11500 << 0;
    // The usable width -31000 - 2000 = -33000 is below -32768, so nothing is printed.
    QTest::newRow("usable width past 32767") << 300 << 500 << -31000 << 0;
}

void TestLineOutput::overflows()
{
    QFETCH(int, y);
    QFETCH(int, x);
    QFETCH(int, pageWidth);
    QFETCH(int, printed);

    RecordingSurface surface(m_rec);
    qint16 Y = qint16(y);
    QCOMPARE(errorOf([&] {
                 CoupeLigne(m_NbLignes, surface, *m_log, QStringLiteral("gui"), Y, qint16(x),
                            qint16(pageWidth));
             }),
             int(Errors::Overflow));
    QCOMPARE(m_rec->lines.size(), printed);
    // Y and the line count stay as passed, even in the row where one line was printed.
    QCOMPARE(int(Y), y);
    QCOMPARE(m_NbLignes, 2);
}

QTEST_GUILESS_MAIN(TestLineOutput)
#include "tst_lineoutput.moc"
