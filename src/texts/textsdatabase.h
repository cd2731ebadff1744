#pragma once

#include "workingfiles.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>

#include <memory>
#include <optional>

// The texts database: one SQLite file per language, table Mots(Mois, Jours,
// Texte), only ever read.

// The record set of one query. The first matching row is copied out when the
// query runs, so a record set holds nothing of the database and may outlive it.
class RecordSet
{
public:
    // fileName: the database, named in failures.
    RecordSet(QSqlRecord current, bool found, QString fileName);

    // False when no row matched, and after Close.
    bool hasRecord() const { return m_found; }
    // The named field of the current record as text; NULL gives "". Field
    // names are matched without regard to case. Raises NoCurrentRecord when
    // there is no current record, InvalidCall for an unknown field.
    QString field(const QString &name) const;
    void Close();

private:
    QSqlRecord m_current;
    bool m_found;
    QString m_fileName;
};

class TextsDatabase
{
public:
    // The longest text a date may have: its Texte.txt must stay within
    // what the program reads back whole (WorkingFiles::WholeFileLimit).
    static constexpr qsizetype TextLimit = WorkingFiles::WholeFileLimit - 2;
    // The longest value the engine reads, in bytes: a text of TextLimit
    // characters and one more, three bytes each at most.
    static constexpr qint64 ValueLimit = 3 * (qint64(TextLimit) + 1);
    // The most steps of the engine one statement may take. A search of a
    // year of texts without an index takes about a thousand.
    static constexpr qint64 WorkLimit = 1000 * 1000;

    // Opens an existing database, by bare name in folder (letter case
    // ignored), read-only, as a file that nothing changes: no journal or
    // write-ahead log beside it is read, and no file is created. Raises
    // DatabaseNotFound, DatabaseNotRecognised or TableNotFound with the name;
    // TableNotFound too when Mots is a view, a virtual table or has
    // computed columns.
    static std::shared_ptr<TextsDatabase> open(const Folder &folder, const QString &bareName);

    // Loads the SQLite driver plugin now, on the calling thread.
    static void loadDriver();

    ~TextsDatabase();
    TextsDatabase(const TextsDatabase &) = delete;
    TextsDatabase &operator=(const TextsDatabase &) = delete;

    // Runs the query for one date. Raises QueryFailed when the engine
    // refuses it or it takes more than WorkLimit steps, Overflow when its
    // text is longer than TextLimit; a date without a row gives a record
    // set without record.
    std::shared_ptr<RecordSet> OpenRecordset(const QString &month, const QString &day);
    // Releases the connection; the object is unusable afterwards.
    void Close();
    // The name of the file opened, as it is spelled on disk.
    QString fileName() const { return m_fileName; }

private:
    explicit TextsDatabase(QString fileName);
    static int progress(void *base);
    [[noreturn]] void failTooMuchWork(bool search) const;

    // How often the engine reports its work, and the work of the statement
    // running.
    static constexpr qint64 WorkStep = 1000;
    qint64 m_work = 0;

    QString m_connection;
    QString m_fileName;
    // Prepared once at open: each search only binds and steps.
    std::optional<QSqlQuery> m_query;
};
