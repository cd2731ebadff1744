#include "qttranslations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using Languages::Id;

namespace
{
// A text of Qt's own, from the context menu of every one-line box.
QString undo()
{
    return QCoreApplication::translate("QLineEdit", "&Undo");
}
} // namespace

class TestQtTranslations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void followsTheLanguage();
    void missingCatalogueLeavesEnglish();
};

void TestQtTranslations::followsTheLanguage()
{
    const QString french = QtTranslations::files(Id::fr, QtTranslations::defaultFolder()).value(0);
    QVERIFY2(QFileInfo::exists(french),
             qPrintable(french + " is missing: install qt6-translations-l10n"));
    {
        QtTranslations qt;
        QVERIFY(qt.apply(Id::fr).isEmpty());
        QCOMPARE(undo(), QStringLiteral("&Annuler"));
        // Back and forth, as the chooser does at run time.
        QVERIFY(qt.apply(Id::en).isEmpty());
        QCOMPARE(undo(), QStringLiteral("&Undo"));
        QVERIFY(qt.apply(Id::fr).isEmpty());
        QCOMPARE(undo(), QStringLiteral("&Annuler"));
    }
    // Gone with the object that installed them.
    QCOMPARE(undo(), QStringLiteral("&Undo"));
}

void TestQtTranslations::missingCatalogueLeavesEnglish()
{
    QTemporaryDir empty;
    QtTranslations qt(empty.path());
    const QStringList missing = qt.apply(Id::fr);
    QCOMPARE(missing, QtTranslations::files(Id::fr, empty.path()));
    QVERIFY2(missing.value(0).endsWith(QLatin1String("/qtbase_fr.qm")),
             qPrintable(missing.join(' ')));
    QCOMPARE(undo(), QStringLiteral("&Undo"));
    QCOMPARE(qt.language(), Id::fr);
}

QTEST_GUILESS_MAIN(TestQtTranslations)
#include "tst_qttranslations.moc"
