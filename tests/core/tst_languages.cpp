/*
 * Checks the language table and the texts that follow the chosen language. A stored language text
 * selects a row only when it matches a row's name exactly; anything else lands on the row whose
 * code is en. Each row must find itself again by name and by code, and must have a catalogue file.
 * Error descriptions and the logged what() text must come out in the language that
 * Speaking::InLanguage sets.
 */
#include "errors.h"
#include "languages.h"
#include "speaking.h"

#include <QFileInfo>
#include <QTest>

class TestLanguages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void storedText_data();
    void storedText();
    void everyLanguageHasItsRowAndCatalogue();
    void descriptionsFollowTheLanguage_data();
    void descriptionsFollowTheLanguage();
};

void TestLanguages::storedText_data()
{
    QTest::addColumn<QString>("langue");
    QTest::addColumn<QString>("code");
    // Only the exact spelling picks French: an empty value, a change of case, a trailing blank or
    // a missing cedilla all give en.
    QTest::newRow("Français") << QStringLiteral("Français") << "fr";
    QTest::newRow("English") << QStringLiteral("English") << "en";
    QTest::newRow("nothing stored") << QString() << "en";
    QTest::newRow("lower case") << QStringLiteral("français") << "en";
    QTest::newRow("upper case") << QStringLiteral("FRANÇAIS") << "en";
    QTest::newRow("trailing blank") << QStringLiteral("Français ") << "en";
    QTest::newRow("without the cedilla") << QStringLiteral("Francais") << "en";
    QTest::newRow("another language") << QStringLiteral("Klingon") << "en";
}

void TestLanguages::storedText()
{
    QFETCH(QString, langue);
    QFETCH(QString, code);
    QCOMPARE(QString::fromUtf8(Languages::of(langue).code), code);
}

void TestLanguages::everyLanguageHasItsRowAndCatalogue()
{
    for (const Languages::Language &row : Languages::all()) {
        // The chooser's entry selects its own language again.
        QCOMPARE(&Languages::of(QString::fromUtf8(row.name)), &row);
        QCOMPARE(Languages::withCode(QString::fromUtf8(row.code)), &row);
        const QString catalogue = QDir(Speaking::folder()).filePath(row.catalogue());
        QVERIFY2(QFileInfo::exists(catalogue), qPrintable(catalogue));
    }
}

void TestLanguages::descriptionsFollowTheLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("described");
    QTest::addColumn<QString>("unknown");
    // The French text uses a typographic apostrophe and a no-break space before the colon, so it
    // must match character for character.
    QTest::newRow("fr") << "fr" << QStringLiteral("Erreur d’imprimante\u00A0: Sylve.tnx")
                        << QStringLiteral("Erreur 9999");
    QTest::newRow("en") << "en" << QStringLiteral("Printer error: Sylve.tnx")
                        << QStringLiteral("Error 9999");
}

void TestLanguages::descriptionsFollowTheLanguage()
{
    QFETCH(QString, code);
    QFETCH(QString, described);
    QFETCH(QString, unknown);
    // The language holds until the end of this function's scope.
    const Speaking::InLanguage speaking(qPrintable(code));
    const VbError error(Errors::PrinterError, QStringLiteral("Sylve.tnx"));
    QCOMPARE(error.description(), described);
    // The log has what the user was shown.
    QCOMPARE(QString::fromUtf8(error.what()), described);
    // 9999 matches no known error, so only the generic word and the number appear, in the current
    // language.
    QCOMPARE(errorText(9999), unknown);
}

QTEST_GUILESS_MAIN(TestLanguages)
#include "tst_languages.moc"
