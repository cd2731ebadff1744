// What the main window shows and offers, without any widget: its faces, the
// commands of its buttons, the keys typed in the date box, and a search from
// Enter to the face it leaves, and the files a session reads and writes.

#include "liresylvemodel.h"
#include "scratchfolder.h"
#include "testfiles.h"
#include "textsdatabase.h"
#include "textsfixture.h"

#include <QSignalSpy>
#include <QTest>

using Face = LireSylveModel::Face;
using Shown = LireSylveModel::Shown;
using Command = LireSylveModel::Command;
using Searched = LireSylveModel::Searched;

// Registers the model's types with QMetaType so that QTest data columns can hold them and QFETCH
// can read them back.
Q_DECLARE_METATYPE(Shown)
Q_DECLARE_METATYPE(Command)
Q_DECLARE_METATYPE(Searched)

class TestLireSylveModel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void faces_data();
    void faces();
    void buttons_data();
    void buttons();
    void keys_data();
    void keys();
    void keyPresses_data();
    void keyPresses();
    void search_data();
    void search();
    void newSearchDropsTheText();
    void sessionFiles();
};

void TestLireSylveModel::faces_data()
{
    QTest::addColumn<Face>("face");
    QTest::addColumn<Shown>("shown");
    // text, date box, print, print's separator
    QTest::newRow("introduction") << Face::Introduction << Shown{true, false, true, false};
    // The entry face shows only the date box.
    QTest::newRow("entry") << Face::Entry << Shown{false, true, false, false};
    // The entry is put away while the database is asked, and nothing is offered.
    QTest::newRow("searching") << Face::Searching << Shown{false, false, false, false};
    QTest::newRow("result") << Face::Result << Shown{true, false, true, true};
}

void TestLireSylveModel::faces()
{
    QFETCH(Face, face);
    QFETCH(Shown, shown);
    // shownFor is static and depends on the face alone.
    QCOMPARE(LireSylveModel::shownFor(face), shown);
}

void TestLireSylveModel::buttons_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<Command>("command");
    // Button positions count the gaps too, so the six commands sit at the even positions 2 to 12.
    QTest::newRow("2 new search") << 2 << Command::NewSearch;
    QTest::newRow("4 read me") << 4 << Command::ReadMe;
    QTest::newRow("6 web site") << 6 << Command::WebSite;
    QTest::newRow("8 print") << 8 << Command::Print;
    QTest::newRow("10 quit") << 10 << Command::Quit;
    QTest::newRow("12 language") << 12 << Command::Language;
    // The gaps between the buttons, and positions there are not.
    for (int position : {0, 1, 3, 5, 7, 9, 11, 13})
        QTest::addRow("%d nothing", position) << position << Command::None;
}

void TestLireSylveModel::buttons()
{
    QFETCH(int, position);
    QFETCH(Command, command);
    QCOMPARE(LireSylveModel::commandOfButton(position), command);
}

void TestLireSylveModel::keys_data()
{
    QTest::addColumn<int>("typed");
    QTest::addColumn<int>("received");
    // Lower-case letters come back as capitals, accented ones included, within the same
    // single-byte codes: the y with diaeresis at 0xFF maps to 0x9F.
    QTest::newRow("letter") << int('a') << int('A');
    QTest::newRow("capital") << int('B') << int('B');
    QTest::newRow("digit") << int('1') << int('1');
    QTest::newRow("slash") << int('/') << int('/');
    QTest::newRow("e acute") << 0xE9 << 0xC9;
    QTest::newRow("y diaeresis to 0x9F") << 0xFF << 0x9F;
    QTest::newRow("oe ligature") << 0x9C << 0x8C;
    // Enter, code 13, passes through unchanged.
    QTest::newRow("Enter") << 13 << 13;
}

void TestLireSylveModel::keys()
{
    QFETCH(int, typed);
    QFETCH(int, received);
    // The code is narrowed to qint16, the type keyTyped takes, and the result is compared as int.
    QCOMPARE(int(LireSylveModel::keyTyped(qint16(typed))), received);
}

void TestLireSylveModel::keyPresses_data()
{
    QTest::addColumn<bool>("enter");
    QTest::addColumn<bool>("shortcut");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("typed");
    // typedBy decides what one key press adds to the date box: Enter gives CR, shortcuts and
    // control characters give nothing, and other text passes through.
    QTest::newRow("letter") << false << false << "a"
                            << "a";
    QTest::newRow("Enter") << true << false << "\r"
                           << "\r";
    // Enter gives CR even when the key sends no text, as the keypad Enter does.
    QTest::newRow("keypad Enter, no text") << true << false << ""
                                           << "\r";
    QTest::newRow("Ctrl+N") << false << true << "\x0e"
                            << "";
    // With shortcut set, nothing is typed even when the text is a printable letter.
    QTest::newRow("Ctrl+V") << false << true << "v"
                            << "";
    QTest::newRow("backspace") << false << false << "\b"
                               << "";
    QTest::newRow("tab") << false << false << "\t"
                         << "";
    // Control characters such as backspace, tab and DEL type nothing.
    QTest::newRow("delete, as X11 sends it") << false << false << "\x7f"
                                             << "";
    QTest::newRow("arrow, no text") << false << false << ""
                                    << "";
    // A composed accented letter is typed as it arrives.
    QTest::newRow("dead key composed") << false << false << "é"
                                       << "é";
}

void TestLireSylveModel::keyPresses()
{
    QFETCH(bool, enter);
    QFETCH(bool, shortcut);
    QFETCH(QString, text);
    QFETCH(QString, typed);
    QCOMPARE(LireSylveModel::typedBy(enter, shortcut, text), typed);
}

void TestLireSylveModel::search_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<Searched>("searched");
    QTest::addColumn<QString>("asked");
    // The face changes expected during search(): none for too-short entries, otherwise Searching,
    // then Result or back to Entry.
    QTest::addColumn<QList<Face>>("faces");

    QTest::newRow("found") << "12/05" << Searched::Found << "12 05"
                           << QList<Face>{Face::Searching, Face::Result};
    QTest::newRow("found, blanks around")
        << "  12/05 " << Searched::Found << "12 05" << QList<Face>{Face::Searching, Face::Result};
    // Day and month are the first two and the last two characters.
    QTest::newRow("words between") << "12 de mai 05" << Searched::Found << "12 05"
                                   << QList<Face>{Face::Searching, Face::Result};
    // 31/02 is asked as day 31 and month 02, finds nothing and returns the model to Entry.
    QTest::newRow("no text") << "31/02" << Searched::NotFound << "31 02"
                             << QList<Face>{Face::Searching, Face::Entry};
    // Too short to search: the database is not asked and the face stays.
    QTest::newRow("four characters") << "1205" << Searched::TooShort << "" << QList<Face>{};
    // asked stays empty because the find callback is never called.
    QTest::newRow("empty") << "" << Searched::TooShort << "" << QList<Face>{};
}

void TestLireSylveModel::search()
{
    QFETCH(QString, entry);
    QFETCH(Searched, searched);
    QFETCH(QString, asked);
    QFETCH(QList<Face>, faces);

    // start and newSearch put the model on the Entry face before the spy exists, so only the
    // changes made by search() are recorded.
    LireSylveModel model;
    model.start(QStringLiteral("Bienvenue"));
    model.newSearch();
    QSignalSpy faceChanges(&model, &LireSylveModel::faceChanged);
    QString askedFor;
    // The find callback records the day and month it is given and answers only for 12/05.
    const auto find = [&](const DayMonth &date) -> std::optional<DateText> {
        askedFor = date.day + u' ' + date.month;
        if (date == DayMonth{QStringLiteral("12"), QStringLiteral("05")})
            return DateText{date, QStringLiteral("Peuplier\r\nNé le 12 mai")};
        return std::nullopt;
    };

    // search() takes the callback instead of a database, and its return says which case applied.
    QCOMPARE(model.search(entry, find), searched);
    QCOMPARE(askedFor, asked);
    QList<Face> seen;
    // Each recorded signal carries the new face as its first argument.
    for (const QList<QVariant> &change : faceChanges)
        seen << change.at(0).value<Face>();
    QCOMPARE(seen, faces);
    if (searched == Searched::Found) {
        QCOMPARE(model.face(), Face::Result);
        QCOMPARE(model.text().date, (DayMonth{QStringLiteral("12"), QStringLiteral("05")}));
        QCOMPARE(model.text().text, QStringLiteral("Peuplier\r\nNé le 12 mai"));
        // A found text offers print.
        QVERIFY(model.shown().print);
    } else {
        // Still the empty date box, and nothing to print.
        QCOMPARE(model.face(), Face::Entry);
        QCOMPARE(model.text().text, QString());
        QVERIFY(!model.shown().print);
    }
}

void TestLireSylveModel::newSearchDropsTheText()
{
    LireSylveModel model;
    // Made before start(), so the introduction text counts among the changes checked at the end.
    QSignalSpy textChanges(&model, &LireSylveModel::textChanged);
    model.start(QStringLiteral("Bienvenue"));
    QCOMPARE(model.face(), Face::Introduction);
    QCOMPARE(model.text().text, QStringLiteral("Bienvenue"));
    // The introduction carries no date.
    QCOMPARE(model.text().date, DayMonth());
    QVERIFY(model.shown().print);

    // The callback answers every date, so this search always finds a text.
    model.search(QStringLiteral("12/05"), [](const DayMonth &date) {
        return std::optional<DateText>(DateText{date, QStringLiteral("Peuplier")});
    });
    model.newSearch();
    QCOMPARE(model.face(), Face::Entry);
    QCOMPARE(model.text().text, QString());
    // The print names no date once the text is gone.
    QCOMPARE(model.text().date, DayMonth());
    // Three changes: start, the found text, and the drop by newSearch.
    QCOMPARE(textChanges.size(), 3);
}

void TestLireSylveModel::sessionFiles()
{
    // The introduction comes from the delivered files, Texte.txt goes to
    // the user's, and the hidden list takes the lines as the file holds them.
    ScratchFolder delivered;
    ScratchFolder user;
    // Sylve.tnx holds CR LF lines with the accented letter as a single byte; startFrom reads it
    // from the delivered folder.
    TestFiles::writeBytes(delivered.filePath(QStringLiteral("Sylve.tnx")),
                          "Bienvenue\r\nDeuxi\xe8me ligne\r\n");
    TextsFixture::write(delivered.filePath(QStringLiteral("Orbe.mdq")),
                        {{"05", "12", "Peuplier\r\nN\u00e9 le 12 mai"}});
    LireSylveModel model;
    // The returned list holds the lines without their CR LF, while the model's text keeps the
    // file's line ends.
    QCOMPARE(model.startFrom(delivered.folder(), QStringLiteral("Sylve.tnx")),
             (QStringList{"Bienvenue", "Deuxième ligne"}));
    QCOMPARE(model.text().text, QStringLiteral("Bienvenue\r\nDeuxième ligne\r\n"));
    // keepCurrentText writes to the folder it is given, here the user's one.
    model.keepCurrentText(user.folder());
    QCOMPARE(TestFiles::readBytes(user.filePath(QStringLiteral("Texte.txt"))),
             // Printed as one line: its own line end after the text's.
             QByteArray("Bienvenue\r\nDeuxi\xe8me ligne\r\n\r\n"));

    // The database is opened from the delivered folder, next to Sylve.tnx.
    const std::shared_ptr<TextsDatabase> base =
        TextsDatabase::open(delivered.folder(), QStringLiteral("Orbe.mdq"));
    // newSearch first, so that the searches start from the Entry face.
    model.newSearch();
    // searchIn asks the database itself; 01/01 has no row, so it gives NotFound and no lines.
    const LireSylveModel::Outcome missing = model.searchIn("01/01", base, user.folder());
    QCOMPARE(missing.searched, Searched::NotFound);
    QVERIFY(missing.lines.isEmpty());
    const LireSylveModel::Outcome found = model.searchIn("12/05", base, user.folder());
    QCOMPARE(found.searched, Searched::Found);
    // The found text comes back split at CR LF, with é read as a character.
    QCOMPARE(found.lines, (QStringList{"Peuplier", "Né le 12 mai"}));
    QCOMPARE(model.text().date, (DayMonth{QStringLiteral("12"), QStringLiteral("05")}));
    // Texte.txt in the user's folder now starts with the found text instead of the introduction.
    QVERIFY(
        TestFiles::readBytes(user.filePath(QStringLiteral("Texte.txt"))).startsWith("Peuplier"));
}

QTEST_GUILESS_MAIN(TestLireSylveModel)
#include "tst_liresylvemodel.moc"
