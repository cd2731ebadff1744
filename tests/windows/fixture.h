#pragma once

// A working directory for window tests: small texts databases, introduction
// texts and a language file, in a temporary folder made current.

#include "testfiles.h"

#include "donnee.h"
#include "form/forms.h"
#include "form/program.h"
#include "formzoomed.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace Fixture
{

using TestFiles::readBytes;
using TestFiles::writeBytes;

struct Row {
    QString mois, jours, texte;
};

inline void writeDatabase(const QString &name, const QList<Row> &rows)
{
    const QString connection = QStringLiteral("fixture-") + name;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(name);
        if (!db.open())
            qFatal("cannot create %s", qPrintable(name));
        QSqlQuery q(db);
        q.exec(QStringLiteral("CREATE TABLE Mots (Mois TEXT, Jours TEXT, Texte TEXT)"));
        q.prepare(QStringLiteral("INSERT INTO Mots VALUES (?, ?, ?)"));
        for (const Row &r : rows) {
            q.addBindValue(r.mois);
            q.addBindValue(r.jours);
            q.addBindValue(r.texte);
            q.exec();
        }
    }
    QSqlDatabase::removeDatabase(connection);
}

// Intro texts in Windows-1252 with CR LF, and one database per language.
class WorkingDir
{
public:
    explicit WorkingDir(const QByteArray &langue = QByteArray("Fran\xE7"
                                                              "ais\r\n"))
    {
        m_previous = QDir::currentPath();
        QDir::setCurrent(m_dir.path());
        if (!langue.isNull())
            writeBytes(QStringLiteral("Langue.dat"), langue);
        writeBytes(QStringLiteral("Sylve.tnx"),
                   "Bienvenue\r\nPremi\xE8re ligne\r\nDerni\xE8re ligne");
        writeBytes(QStringLiteral("SylveEng.tnx"), "Welcome\r\nFirst line\r\nLast line");
        // The compiled help as far as the program looks at it: a file.
        writeBytes(QStringLiteral("Sylve.Chm"), "ITSF");
        writeBytes(QStringLiteral("SylveEng.Chm"), "ITSF");
        writeDatabase(QStringLiteral("Orbe.mdq"),
                      {{"05", "12", "Peuplier\r\nN\u00e9 le 12 mai\r\nTroisi\u00e8me"},
                       {"01", "01", "Pommier\r\n"},
                       {"02", "02", ""}});
        writeDatabase(QStringLiteral("OrbeEng.mdq"),
                      {{"05", "12", "Poplar\r\nBorn on 12 May\r\nThird"}, {"01", "01", "Apple"}});
        Donnee::reset();
        Program::resetForTesting();
        FormZoomed::resetForTesting();
    }
    ~WorkingDir()
    {
        FormRefBase::destroyAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Donnee::reset();
        Program::resetForTesting();
        QDir::setCurrent(m_previous);
    }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

} // namespace Fixture
