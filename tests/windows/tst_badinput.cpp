// Entries in the date box, typed or pasted, through the real main window:
// dates in their usual forms and hostile ones (quotes, SQL, very long text,
// control characters and characters that Windows-1252 lacks). Each ends in
// one of the three reactions of the search, and none changes the databases
// or leaves a file behind.

#include "fixture.h"
#include "typing.h"

#include "main/liresylve.h"
#include "startup.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

using Fixture::readBytes;
using Fixture::WorkingDir;
using TestFiles::folder;
using Typing::items;
using Typing::type;

namespace
{

void paste(QLineEdit *w, const QString &text)
{
    QApplication::clipboard()->setText(text);
    QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
}

const QString NUL(QChar(0));

// What the search finds for the dates of the fixture's French database:
// Texte.txt holds the text and CR LF, the list the text's lines.
struct Found {
    QByteArray texte;
    QStringList lines;
};
const QMap<QString, Found> foundFor{
    {"12/05",
     {"Peuplier\r\nN\xE9 le 12 mai\r\nTroisi\xE8me\r\n",
      {"Peuplier", "Né le 12 mai", "Troisième"}}},
    {"01/01", {"Pommier\r\n\r\n", {"Pommier", ""}}},
    {"02/02", {"\r\n", {""}}},
};

} // namespace

class TestBadInput : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void entries_data();
    void entries();

private:
    // The program of the case that runs now, for the hooks set up once.
    Fixture::Live m_live;
    QStringList m_messages;
    // Handed to the program of each case.
    Program::Hooks m_hooks;
};

void TestBadInput::initTestCase()
{
    Startup::prepare();
    m_hooks.messageSink = [this](Program::MessageKind, const QString &t) { m_messages << t; };
}

void TestBadInput::entries_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("typed");      // typed key by key, or pasted whole
    QTest::addColumn<QString>("shown");   // in the box when Enter is pressed
    QTest::addColumn<QString>("outcome"); // the date found (12/05 unless said), none or short

    const QString found = QStringLiteral("12/05");
    const QString none = QStringLiteral("none");
    const QString shortEntry = QStringLiteral("short");

    QTest::newRow("12/05") << "12/05" << true << "12/05" << found;
    QTest::newRow("blanks around") << "  12/05  " << true << "  12/05  " << found;
    QTest::newRow("dash between") << "12-05" << true << "12-05" << found;
    QTest::newRow("text ending with a line break") << "01/01" << true << "01/01"
                                                   << "01/01";
    QTest::newRow("empty text") << "02/02" << true << "02/02"
                                << "02/02";
    QTest::newRow("no such date") << "31/02" << true << "31/02" << none;
    QTest::newRow("a year makes month 90") << "12/05/1990" << true << "12/05/1990" << none;
    QTest::newRow("empty") << "" << true << "" << shortEntry;
    QTest::newRow("1/5") << "1/5" << true << "1/5" << shortEntry;
    QTest::newRow("four characters") << "12/5" << true << "12/5" << shortEntry;

    // Day and month are the first two and last two characters, whatever
    // stands between them; both are bound, never pasted into the query.
    QTest::newRow("quotes around") << "\"12/05\"" << true << "\"12/05\"" << none;
    QTest::newRow("double quote between") << "12\"05" << true << "12\"05" << found;
    QTest::newRow("apostrophe between") << "12'05" << true << "12'05" << found;
    QTest::newRow("apostrophes around") << "'12/05'" << true << "'12/05'" << none;
    QTest::newRow("apostrophe in the day") << "'2/05" << true << "'2/05" << none;
    QTest::newRow("apostrophe in the month") << "12/0'" << true << "12/0'" << none;
    QTest::newRow("SQL comment as month") << "12/05--" << true << "12/05--" << none;
    QTest::newRow("always true, typed") << "' or 1=1 --" << true << "' OR 1=1 --" << none;
    QTest::newRow("always true, pasted") << "' OR '1'='1" << false << "' OR '1'='1" << none;
    QTest::newRow("DROP between day and month")
        << "12/ DROP TABLE Mots; /05" << false << "12/ DROP TABLE Mots; /05" << found;
    QTest::newRow("DELETE after a quote")
        << "12'); DELETE FROM Mots; --05" << false << "12'); DELETE FROM Mots; --05" << found;
    QTest::newRow("wildcards") << "%2/_5" << true << "%2/_5" << none;
    QTest::newRow("backslash") << "12\\05" << true << "12\\05" << found;

    const QString long200 = QStringLiteral("12") + QString(196, u'/') + QStringLiteral("05");
    QTest::newRow("200 characters, date at both ends") << long200 << false << long200 << found;
    QTest::newRow("200 letters") << QString(200, u'a') << true << QString(200, u'A') << none;
    QTest::newRow("200 blanks") << QString(200, u' ') << true << QString(200, u' ') << shortEntry;
    // The box holds 256 characters: what goes past them is dropped, pasted
    // or typed, and a paste of megabytes is cut at once.
    const QString huge = QStringLiteral("12/05") + QString(3 << 20, u'x');
    QTest::newRow("3 MB pasted") << huge << false << huge.left(256) << none;
    const QString long300 = QStringLiteral("12") + QString(296, u'/') + QStringLiteral("05");
    QTest::newRow("300 characters, date at both ends")
        << long300 << false << long300.left(256) << none;
    QTest::newRow("300 letters typed") << QString(300, u'a') << true << QString(256, u'A') << none;
    QTest::newRow("blanks around a short date") << "   1/5   " << true << "   1/5   " << shortEntry;

    // Control keys are editing keys: typed, they never reach the box.
    QTest::newRow("control keys typed") << "\x01\x02\x1b"
                                           "12/05"
                                        << true << "12/05" << found;
    QTest::newRow("tab pasted between") << "12\t05" << false << "12\t05" << found;
    QTest::newRow("control characters pasted") << "\x01\x02/\x1b"
                                                  "05"
                                               << false
                                               << "\x01\x02/\x1b"
                                                  "05"
                                               << none;
    // The box holds one line: pasted text up to its first line break.
    QTest::newRow("line break pasted after") << "12/05\n" << false << "12/05" << found;
    QTest::newRow("second line pasted") << "12/05\r\n01/01" << false << "12/05" << found;
    QTest::newRow("line break in the middle") << "12/0\n5" << false << "12/0" << shortEntry;
    QTest::newRow("line break first") << "\n12/05" << false << "" << shortEntry;
    QTest::newRow("NUL between") << "12" + NUL + "/05" << false << "12" + NUL + "/05" << found;
    QTest::newRow("NUL in the day") << NUL + "2/05" << false << NUL + "2/05" << none;

    // Typed characters are Windows-1252 codes: one the code page lacks
    // arrives as '?'. Pasted, they stay what they are.
    QTest::newRow("CJK typed") << "日本/05" << true << "?\?/05" << none;
    QTest::newRow("CJK pasted") << "日本/05" << false << "日本/05" << none;
    QTest::newRow("emoji typed") << "😀12/05" << true << "?12/05" << none;
    QTest::newRow("emoji pasted as month") << "12/05😀" << false << "12/05😀" << none;
    QTest::newRow("half an emoji in the day") << "1" + QString(QChar(0xD83D)) + "/05" << false
                                              << "1" + QString(QChar(0xD83D)) + "/05" << none;
    QTest::newRow("accents typed, upper-cased") << "éè/05" << true << "ÉÈ/05" << none;
    QTest::newRow("euro sign typed") << "€12/05" << true << "€12/05" << none;
    QTest::newRow("no-break spaces around")
        << "\u00a012/05\u00a0" << false << "\u00a012/05\u00a0" << none;
}

void TestBadInput::entries()
{
    QFETCH(QString, entry);
    QFETCH(bool, typed);
    QFETCH(QString, shown);
    QFETCH(QString, outcome);
    WorkingDir dir(m_live, m_hooks);
    m_messages.clear();
    m_live.program().run([this] { m_live.program().sequence().showMainWindow(); });
    QVERIFY2(!m_live.program().hasEnded(), qPrintable(m_messages.join('\n')));
    LireSylveForm *w = m_live.window<LireSylveForm>();
    const QMap<QString, QByteArray> before = folder(dir.path());
    const QStringList listBefore = items(w->List1);

    w->Jours_Click();
    if (typed)
        type(w->Text1, entry);
    else
        paste(w->Text1, entry);
    QCOMPARE(w->Text1->text(), shown);
    QTest::keyClick(w->Text1, Qt::Key_Return);
    QVERIFY2(!m_live.program().hasEnded(), qPrintable(m_messages.join('\n')));

    // The databases byte for byte, no file added or removed, and the
    // current text replaced only by a text found.
    QMap<QString, QByteArray> expected = before;
    if (foundFor.contains(outcome)) {
        QVERIFY(m_messages.isEmpty());
        QVERIFY(w->Texte->isVisible() && !w->Text1->isVisible());
        QCOMPARE(items(w->List1), foundFor[outcome].lines);
        expected.insert("Texte.txt", foundFor[outcome].texte);
    } else {
        // Back to the empty entry box.
        QVERIFY(w->Text1->isVisible() && w->Label2->isVisible());
        QVERIFY(!w->Texte->isVisible());
        QCOMPARE(w->Text1->text(), QString());
        if (outcome == QLatin1String("none")) {
            QCOMPARE(m_messages.size(), 1);
            QVERIFY2(m_messages[0].contains("JJ/MM"), qPrintable(m_messages[0]));
        } else {
            QVERIFY(m_messages.isEmpty());
            QCOMPARE(items(w->List1), listBefore);
        }
    }
    QCOMPARE(folder(dir.path()), expected);
}

QTEST_MAIN(TestBadInput)
#include "tst_badinput.moc"
