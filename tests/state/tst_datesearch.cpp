// The date search without any window: what it reads from an entry, what it
// finds, what it writes to Texte.txt and what it leaves alone.

#include "datesearch.h"
#include "errors.h"
#include "scratchfolder.h"
#include "testfiles.h"
#include "textsdatabase.h"
#include "textsfixture.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <optional>

using TestFiles::failureOf;
using TestFiles::readBytes;
using TestFiles::writeBytes;

// Each test runs in a fresh scratch folder holding Orbe.mdq and a Texte.txt that reads before, so
// a search that writes nothing leaves exactly those bytes.
class TestDateSearch : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void readEntry_data();
    void readEntry();
    void find_data();
    void find();
    void noDatabase();
    void unwritableTexte();

private:
    // The folder that both the database and DateSearch are given; valid only between init() and
    // cleanup().
    const Folder &here() const { return m_folder->folder(); }
    QString at(const QString &name) const { return m_folder->filePath(name); }
    QStringList files() const { return QDir(m_folder->path()).entryList(QDir::Files); }

    // Optional so that init() can build a new folder for each test with emplace() and cleanup()
    // can delete it with reset().
    std::optional<ScratchFolder> m_folder;
    // Shared with each DateSearch; noDatabase() resets it to null before building its search.
    std::shared_ptr<TextsDatabase> m_base;
};

void TestDateSearch::init()
{
    m_folder.emplace();
    // The first field is the month, since find with day 12 and month 05 reaches the Peuplier row.
    // The other rows give a text ending in a line break, an empty text and a NULL one.
    TextsFixture::write(at(QStringLiteral("Orbe.mdq")),
                        {{"05", "12", "Peuplier\r\nN\u00e9 le 12 mai\r\nTroisi\u00e8me"},
                         {"01", "01", "Pommier\r\n"},
                         {"02", "02", ""},
                         {"03", "03", QVariant()}});
    // Opened before Texte.txt is written, from the same scratch folder.
    m_base = TextsDatabase::open(here(), QStringLiteral("Orbe.mdq"));
    // Known bytes, so each test can tell whether find() rewrote the file.
    writeBytes(at(QStringLiteral("Texte.txt")), "before\r\n");
}

void TestDateSearch::cleanup()
{
    // The database is released before the folder holding it is deleted.
    m_base.reset();
    m_folder.reset();
}

void TestDateSearch::readEntry_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("read"); // false: too short to search
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("month");
    QTest::newRow("12/05") << "12/05" << true << "12"
                           << "05";
    QTest::newRow("spaces around") << "   12/05  " << true << "12"
                                   << "05";
    // No separator is needed: the first two and last two characters are taken, so 12345 gives day
    // 12 and month 45, which is not checked as a month.
    QTest::newRow("five characters") << "12345" << true << "12"
                                     << "45";
    // Whatever stands between the ends: a year makes month 90.
    QTest::newRow("with a year") << "12/05/1990" << true << "12"
                                 << "90";
    // Everything between the first two and last two characters is dropped, so only 12 and 05 come
    // back.
    QTest::newRow("SQL between") << "12/ DROP TABLE Mots; /05" << true << "12"
                                 << "05";
    // Only spaces are trimmed.
    QTest::newRow("tab before") << "\t12/05" << true << "\t1"
                                << "05";
    // U+00A0 is not trimmed and counts as a character, so the day is it followed by 1 and the
    // month is 5 followed by it.
    QTest::newRow("no-break spaces around") << "\u00a012/05\u00a0" << true << "\u00a01"
                                            << "5\u00a0";
    // Fewer than five characters after trimming give no date; the entry among spaces trims to
    // three.
    QTest::newRow("four characters") << "12/5" << false << QString() << QString();
    QTest::newRow("short among spaces") << "   1/5   " << false << QString() << QString();
    QTest::newRow("empty") << "" << false << QString() << QString();
    // All spaces trim to nothing, which is also too short.
    QTest::newRow("200 spaces") << QString(200, u' ') << false << QString() << QString();
}

void TestDateSearch::readEntry()
{
    QFETCH(QString, entry);
    QFETCH(bool, read);
    QFETCH(QString, day);
    QFETCH(QString, month);
    // readEntry is static and needs neither database nor folder.
    const std::optional<DayMonth> date = DateSearch::readEntry(entry);
    QCOMPARE(date.has_value(), read);
    if (date) {
        QCOMPARE(date->day, day);
        QCOMPARE(date->month, month);
    }
}

void TestDateSearch::find_data()
{
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("month");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("texte"); // Texte.txt afterwards
    // Texte.txt receives the found text with its accented letters as single bytes, and one CR LF
    // appended.
    QTest::newRow("12/05") << "12"
                           << "05" << true << "Peuplier\r\nNé le 12 mai\r\nTroisième"
                           << QByteArray("Peuplier\r\nN\xE9 le 12 mai\r\nTroisi\xE8me\r\n");
    // The appended CR LF follows the text's own, giving two.
    QTest::newRow("ending with a line break") << "01"
                                              << "01" << true << "Pommier\r\n"
                                              << QByteArray("Pommier\r\n\r\n");
    // Empty and NULL texts both count as found with an empty text, and Texte.txt then holds only
    // CR LF.
    QTest::newRow("empty text") << "02"
                                << "02" << true << QString() << QByteArray("\r\n");
    QTest::newRow("NULL text") << "03"
                               << "03" << true << QString() << QByteArray("\r\n");
    // Day and month are bound in their places: 05/12 is another date.
    QTest::newRow("day and month swapped")
        << "05"
        << "12" << false << QString() << QByteArray("before\r\n");
    QTest::newRow("no such date") << "31"
                                  << "02" << false << QString() << QByteArray("before\r\n");
    // Quotes inside day and month find no row and leave Texte.txt untouched.
    QTest::newRow("quotes") << "'1"
                            << "0'" << false << QString() << QByteArray("before\r\n");
}

void TestDateSearch::find()
{
    QFETCH(QString, day);
    QFETCH(QString, month);
    QFETCH(bool, found);
    QFETCH(QString, text);
    QFETCH(QByteArray, texte);
    // Taken before the search, so the check at the end catches any file that find() adds.
    const QStringList filesBefore = files();
    DateSearch search(m_base, here());
    const std::optional<DateText> result = search.find({day, month});
    QCOMPARE(result.has_value(), found);
    if (result) {
        QCOMPARE(result->date, (DayMonth{day, month}));
        QCOMPARE(result->text, text);
    }
    // Checked in every row: rewritten when a text is found, unchanged when none is.
    QCOMPARE(readBytes(at(QStringLiteral("Texte.txt"))), texte);
    // No file is added.
    QCOMPARE(files(), filesBefore);
}

void TestDateSearch::noDatabase()
{
    // With a null database, find() must fail with ObjectNotSet and the detail Base, and Texte.txt
    // keeps its bytes.
    m_base.reset();
    DateSearch search(m_base, here());
    // failureOf runs the call and gives back the error number and detail that it failed with.
    const auto [number, detail] = failureOf([&] { search.find({"12", "05"}); });
    QCOMPARE(number, int(Errors::ObjectNotSet));
    QCOMPARE(detail, QStringLiteral("Base"));
    QCOMPARE(readBytes(at(QStringLiteral("Texte.txt"))), QByteArray("before\r\n"));
}

// A found text that cannot be written fails as the file's own failure.
void TestDateSearch::unwritableTexte()
{
    // Putting a folder of the same name in place of Texte.txt lets the search succeed while
    // writing the file fails.
    QVERIFY(QFile::remove(at(QStringLiteral("Texte.txt"))));
    QVERIFY(QDir().mkdir(at(QStringLiteral("Texte.txt"))));
    DateSearch search(m_base, here());
    const auto [number, detail] = failureOf([&] { search.find({"12", "05"}); });
    QCOMPARE(number, int(Errors::PathFileAccess));
    QVERIFY2(detail.contains(QStringLiteral("Texte.txt")), qPrintable(detail));
    // The failed write leaves that folder in place.
    QVERIFY(QFileInfo(at(QStringLiteral("Texte.txt"))).isDir());
}

QTEST_GUILESS_MAIN(TestDateSearch)
#include "tst_datesearch.moc"
