#include "errors.h"
#include "languages.h"

#include <QTest>

using Languages::Id;

class TestLanguages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void storedText_data();
    void storedText();
    void everyLanguageHasItsRow();
    void detailsFollowTheLanguage();
};

void TestLanguages::storedText_data()
{
    QTest::addColumn<QString>("langue");
    QTest::addColumn<Id>("language");
    QTest::newRow("Français") << QStringLiteral("Français") << Id::fr;
    QTest::newRow("English") << QStringLiteral("English") << Id::en;
    QTest::newRow("nothing stored") << QString() << Id::en;
    QTest::newRow("lower case") << QStringLiteral("français") << Id::en;
    QTest::newRow("upper case") << QStringLiteral("FRANÇAIS") << Id::en;
    QTest::newRow("trailing blank") << QStringLiteral("Français ") << Id::en;
    QTest::newRow("without the cedilla") << QStringLiteral("Francais") << Id::en;
    QTest::newRow("another language") << QStringLiteral("Deutsch") << Id::en;
}

void TestLanguages::storedText()
{
    QFETCH(QString, langue);
    QFETCH(Id, language);
    QCOMPARE(Languages::of(langue), language);
}

void TestLanguages::everyLanguageHasItsRow()
{
    for (const Languages::Language &row : Languages::all) {
        QCOMPARE(&Languages::row(row.id), &row);
        // The chooser's entry selects its own language again.
        QCOMPARE(Languages::of(QString::fromUtf8(row.name)), row.id);
    }
}

void TestLanguages::detailsFollowTheLanguage()
{
    // A detail given in each language is read in the language asked for; a
    // plain one (a file name) is the same in all.
    const VbError worded(Errors::PrinterError, VbError::Detail{.fr = QStringLiteral("ici"),
                                                               .en = QStringLiteral("here")});
    QCOMPARE(worded.description(Id::fr), QStringLiteral("Erreur d’imprimante\u00A0: ici"));
    QCOMPARE(worded.description(Id::en), QStringLiteral("Printer error: here"));
    QCOMPARE(QString::fromUtf8(worded.what()), QStringLiteral("Printer error: here"));
    const VbError plain(Errors::FileNotFound, QStringLiteral("Sylve.tnx"));
    for (const Languages::Language &row : Languages::all)
        QCOMPARE(plain.detail(row.id), QStringLiteral("Sylve.tnx"));
    QCOMPARE(errorText(9999, Id::fr), QStringLiteral("Erreur 9999"));
    QCOMPARE(errorText(9999, Id::en), QStringLiteral("Error 9999"));
}

QTEST_GUILESS_MAIN(TestLanguages)
#include "tst_languages.moc"
