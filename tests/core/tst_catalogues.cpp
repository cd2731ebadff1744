/*
 * Tests that applying a language through Catalogues installs both Qt's catalogue and the program's
 * own, and that switching back and forth works. Destroying the Catalogues object takes its texts
 * with it. A missing Qt catalogue is only reported in the list apply returns. A missing or
 * unreadable program catalogue raises a failure and leaves the language in place.
 */
#include "catalogues.h"
#include "errors.h"
#include "speaking.h"
#include "testfiles.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace
{
// A text of Qt's own, from the context menu of every one-line box.
QString undo()
{
    // Translated from Qt's own catalogue, so this text changes only when Qt's French catalogue is
    // loaded.
    return QCoreApplication::translate("QLineEdit", "&Undo");
}
// One of the program's own.
QString fileNotFound()
{
    // Translated from the program's catalogue, independently of Qt's.
    return errorText(Errors::FileNotFound);
}
const Languages::Language &language(const char *code)
{
    return *Languages::withCode(QString::fromLatin1(code));
}
} // namespace

class TestCatalogues : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void followsTheLanguage();
    void missingQtCatalogueLeavesQtsEnglish();
    void missingOwnCatalogueKeepsTheLanguage();
};

void TestCatalogues::followsTheLanguage()
{
    const QString french = Catalogues::qtFiles(language("fr"), Catalogues::defaultQtFolder())[0];
    QVERIFY2(QFileInfo::exists(french),
             qPrintable(french + " is missing: install qt6-translations-l10n"));
    {
        Catalogues catalogues(Speaking::folder());
        // apply returns the Qt catalogue files it could not find; empty means every one loaded.
        QVERIFY(catalogues.apply(language("fr")).isEmpty());
        QCOMPARE(undo(), QStringLiteral("&Annuler"));
        QCOMPARE(fileNotFound(), QStringLiteral("Fichier introuvable"));
        // Back and forth, as the chooser does at run time.
        QVERIFY(catalogues.apply(language("en")).isEmpty());
        QCOMPARE(undo(), QStringLiteral("&Undo"));
        QCOMPARE(fileNotFound(), QStringLiteral("File not found"));
        QVERIFY(catalogues.apply(language("fr")).isEmpty());
        QCOMPARE(undo(), QStringLiteral("&Annuler"));
        QCOMPARE(fileNotFound(), QStringLiteral("Fichier introuvable"));
    }
    // Gone with the object that installed them.
    QCOMPARE(undo(), QStringLiteral("&Undo"));
    QCOMPARE(fileNotFound(), QStringLiteral("File not found"));
}

void TestCatalogues::missingQtCatalogueLeavesQtsEnglish()
{
    QTemporaryDir empty;
    // The second argument is the folder for Qt's catalogues; an empty folder leaves every one of
    // them missing.
    Catalogues catalogues(Speaking::folder(), empty.path());
    const QStringList missing = catalogues.apply(language("fr"));
    // Every expected Qt file is reported missing, qtbase_fr.qm first.
    QCOMPARE(missing, Catalogues::qtFiles(language("fr"), empty.path()));
    QVERIFY2(missing.value(0).endsWith(QLatin1String("/qtbase_fr.qm")),
             qPrintable(missing.join(' ')));
    QCOMPARE(undo(), QStringLiteral("&Undo"));
    // The program's texts still follow French, and the chosen language is kept, even without Qt's
    // catalogue.
    QCOMPARE(fileNotFound(), QStringLiteral("Fichier introuvable"));
    QCOMPARE(catalogues.language(), &language("fr"));
}

void TestCatalogues::missingOwnCatalogueKeepsTheLanguage()
{
    QTemporaryDir folder;
    QVERIFY(QFile::copy(QDir(Speaking::folder()).filePath(QStringLiteral("orbelune_fr.qm")),
                        folder.filePath(QStringLiteral("orbelune_fr.qm"))));
    TestFiles::writeBytes(folder.filePath(QStringLiteral("orbelune_en.qm")), "not a catalogue");
    Catalogues catalogues(folder.path());
    // French is applied first, so the failing switch to English can be checked against it.
    catalogues.apply(language("fr"));
    using Failure = std::pair<int, QString>;
    // An unreadable catalogue fails with PathFileAccess and a removed one with FileNotFound; both
    // name the file as the detail.
    QCOMPARE(TestFiles::failureOf([&] { catalogues.apply(language("en")); }),
             Failure(Errors::PathFileAccess, QStringLiteral("orbelune_en.qm")));
    QVERIFY(QFile::remove(folder.filePath(QStringLiteral("orbelune_en.qm"))));
    QCOMPARE(TestFiles::failureOf([&] { catalogues.apply(language("en")); }),
             Failure(Errors::FileNotFound, QStringLiteral("orbelune_en.qm")));
    // The language in place stays, every text with it.
    QCOMPARE(catalogues.language(), &language("fr"));
    QCOMPARE(fileNotFound(), QStringLiteral("Fichier introuvable"));
    QCOMPARE(undo(), QStringLiteral("&Annuler"));
}

QTEST_GUILESS_MAIN(TestCatalogues)
#include "tst_catalogues.moc"
