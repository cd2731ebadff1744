#include "textsdatabase.h"

#include "errors.h"
#include "workingfiles.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QVariant>

RecordSet::RecordSet(QSqlRecord current, bool found, QString fileName)
    : m_current(std::move(current)), m_found(found), m_fileName(std::move(fileName))
{
}

QString RecordSet::field(const QString &name) const
{
    if (!m_found)
        Errors::fail(Errors::NoCurrentRecord, QStringLiteral("Mots.%1 (%2)").arg(name, m_fileName));
    const int index = m_current.indexOf(name);
    if (index < 0)
        Errors::fail(Errors::InvalidCall, QStringLiteral("Mots.%1 (%2)").arg(name, m_fileName));
    const QVariant value = m_current.value(index);
    return value.isNull() ? QString() : value.toString();
}

void RecordSet::Close()
{
    m_current = QSqlRecord();
    m_found = false;
}

TextsDatabase::TextsDatabase(QString connection, QString fileName)
    : m_connection(std::move(connection)), m_fileName(std::move(fileName))
{
}

TextsDatabase::~TextsDatabase()
{
    Close();
}

void TextsDatabase::loadDriver()
{
    // A connection made and dropped loads the plugin; it stays loaded.
    const QString probe = QStringLiteral("orbelune-driver");
    QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), probe);
    QSqlDatabase::removeDatabase(probe);
}

std::shared_ptr<TextsDatabase> TextsDatabase::open(const QString &bareName)
{
    const QString path = WorkingFiles::resolve(bareName);
    if (!QFileInfo(path).isFile())
        Errors::fail(Errors::DatabaseNotFound, bareName);

    // SQLite takes an empty or foreign file for a database and only fails at
    // the first read: the header tells at once.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        Errors::fail(Errors::PermissionDenied, bareName);
    if (file.read(16) != QByteArrayView("SQLite format 3\0", 16))
        Errors::fail(Errors::DatabaseNotRecognised, bareName);
    file.close();

    static int opened = 0;
    const QString connection = QStringLiteral("orbelune-texts-%1").arg(++opened);
    // Built first so that any failure below removes the connection again.
    std::shared_ptr<TextsDatabase> base(new TextsDatabase(connection, QFileInfo(path).fileName()));

    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
    db.setDatabaseName(path);
    // Read-only also means that SQLite never creates the file.
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!db.open())
        Errors::fail(Errors::DatabaseNotFound,
                     QStringLiteral("%1 (%2)").arg(bareName, db.lastError().text()));

    QSqlQuery table(db);
    if (!table.exec(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type IN ('table', 'view') "
                                   "AND name = 'Mots' COLLATE NOCASE")))
        Errors::fail(Errors::DatabaseNotRecognised,
                     QStringLiteral("%1 (%2)").arg(bareName, table.lastError().text()));
    if (!table.next())
        Errors::fail(Errors::TableNotFound, QStringLiteral("Mots (%1)").arg(bareName));
    table.finish();

    base->m_query.emplace(db);
    base->m_query->setForwardOnly(true);
    if (!base->m_query->prepare(QueryText))
        Errors::fail(Errors::QueryFailed,
                     QStringLiteral("%1 (%2)").arg(bareName, base->m_query->lastError().text()));
    return base;
}

std::shared_ptr<RecordSet> TextsDatabase::OpenRecordset(const QString &month, const QString &day)
{
    if (!m_query)
        Errors::fail(Errors::ObjectNotSet, m_fileName);
    m_query->bindValue(0, month);
    m_query->bindValue(1, day);
    if (!m_query->exec())
        Errors::fail(Errors::QueryFailed,
                     QStringLiteral("%1 (%2)").arg(m_fileName, m_query->lastError().text()));
    const bool found = m_query->next();
    auto fiche =
        std::make_shared<RecordSet>(found ? m_query->record() : QSqlRecord(), found, m_fileName);
    // Resetting the statement ends SQLite's read transaction at once.
    m_query->finish();
    return fiche;
}

void TextsDatabase::Close()
{
    if (m_connection.isEmpty())
        return;
    m_query.reset();
    {
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        db.close();
    }
    // Only once no query and no handle on the connection is left.
    QSqlDatabase::removeDatabase(m_connection);
    m_connection.clear();
}
