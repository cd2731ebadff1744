// Qt's SQLite driver not installed: the user is told that the database
// driver is missing and which package brings it, not that the file is.

#include "errors.h"
#include "folders.h"
#include "speaking.h"
#include "textsdatabase.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestNoDriver : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void missingDriverNamed();
};

void TestNoDriver::missingDriverNamed()
{
    QTemporaryDir dir;
    // No plugin folder but an empty one: the driver cannot be found.
    QCoreApplication::setLibraryPaths({dir.path()});
    QFile f(dir.filePath("Orbe.mdq"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray("SQLite format 3\0", 16) + QByteArray(4080, '\0'));
    f.close();
    QCOMPARE(errorText(Errors::DatabaseDriverMissing),
             QStringLiteral("The database driver is missing"));
    for (const Languages::Language &l : Languages::all()) {
        const Speaking::InLanguage speaking(l);
        try {
            TextsDatabase::open(Folder(QFile::encodeName(dir.path())), "Orbe.mdq");
            QFAIL("opened without a driver");
        } catch (const VbError &e) {
            QCOMPARE(e.number(), int(Errors::DatabaseDriverMissing));
            QVERIFY2(e.description().contains("libqt6sql6-sqlite"), qPrintable(e.description()));
        }
    }
}

QTEST_GUILESS_MAIN(TestNoDriver)
#include "tst_nodriver.moc"
