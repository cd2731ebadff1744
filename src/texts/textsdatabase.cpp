#include "textsdatabase.h"

#include "errors.h"
#include "systemerrors.h"
#include "workingfiles.h"

#include "logging.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
#include <QUrl>
#include <QVariant>

#include <cerrno>
#include <sqlite3.h>

namespace
{

// SQLite's own bound on a file's full path (its default MAX_PATHNAME).
constexpr qsizetype SqlitePathLimit = 512;

// The engine's code in a failure's report, without its extension.
int sqliteCode(const QSqlError &error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok) & 0xFF;
    return ok ? code : -1;
}

// A failure of the database engine.
[[noreturn]] void failFrom(int number, const QString &bareName, const QSqlError &error)
{
    // SQLite words its reports in English only: other languages give its code.
    const QString report = SystemErrors::wordsShown()
                               ? error.text()
                               : QCoreApplication::translate("TextsDatabase", "SQLite error %1")
                                     .arg(error.nativeErrorCode());
    Errors::fail(number, QStringLiteral("%1 (%2)").arg(bareName, report));
}

// The path as an SQLite URI, immutable: the file alone is read, never a
// journal or write-ahead log beside it (which would change its texts), and
// nothing is made beside it, not even the log's shared index.
QString immutableUri(const QString &path)
{
    return QStringLiteral("file:%1?immutable=1")
        .arg(QString::fromLatin1(QUrl::toPercentEncoding(path, "/")));
}

sqlite3 *handleOf(const QSqlDatabase &db)
{
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

} // namespace

// Called by SQLite every WorkStep steps of a statement: a statement past
// WorkLimit is stopped.
int TextsDatabase::progress(void *base)
{
    auto *self = static_cast<TextsDatabase *>(base);
    self->m_work += WorkStep;
    return self->m_work > WorkLimit ? 1 : 0;
}

void TextsDatabase::failTooMuchWork(bool search) const
{
    qCWarning(lcFiles, "stopped the %s of %s after %lld steps", search ? "search" : "check",
              qUtf8Printable(m_fileName), WorkLimit);
    const QString step = search ? QCoreApplication::translate("TextsDatabase", "search")
                                : QCoreApplication::translate("TextsDatabase", "check");
    Errors::fail(Errors::QueryFailed,
                 QCoreApplication::translate("TextsDatabase",
                                             "Mots (%1: the %2 was stopped after %3 steps, far "
                                             "more than Orbelune's texts ever need)")
                     .arg(m_fileName, step)
                     .arg(WorkLimit));
}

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

TextsDatabase::TextsDatabase(QString fileName) : m_fileName(std::move(fileName)) {}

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

std::shared_ptr<TextsDatabase> TextsDatabase::open(const Folder &folder, const QString &bareName)
{
    const QString path = WorkingFiles::resolve(folder, bareName);
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        Errors::fail(Errors::DatabaseNotFound, bareName);

    // SQLite takes an empty or foreign file for a database and only fails at
    // the first read: the header tells at once. Read as the working files
    // are, a folder, a pipe or a device there is refused and named.
    static constexpr QLatin1StringView magic("SQLite format 3\0", 16);
    WorkingFiles::InputFile header(folder, bareName, magic.size());
    if (header.length() != magic.size() || header.readChars(magic.size()) != magic)
        Errors::fail(Errors::DatabaseNotRecognised, bareName);

    const QString driver = QStringLiteral("QSQLITE");
    if (!QSqlDatabase::isDriverAvailable(driver))
        Errors::fail(Errors::DatabaseDriverMissing,
                     QCoreApplication::translate(
                         "TextsDatabase", "SQLite (Qt's sqldrivers plugin; on Debian the package "
                                          "libqt6sql6-sqlite provides it)"));

    // Built first so that any failure below removes the connection again;
    // the connection is named after the object, unique while it lives.
    std::shared_ptr<TextsDatabase> base(new TextsDatabase(QFileInfo(path).fileName()));
    const QString connection = QStringLiteral("orbelune-texts-%1").arg(quintptr(base.get()), 0, 16);
    base->m_connection = connection;

    QSqlDatabase db = QSqlDatabase::addDatabase(driver, connection);
    db.setDatabaseName(immutableUri(path));
    // Read-only also means that SQLite never creates the file.
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"));
    if (!db.open()) {
        // SQLite opens a file by its full path and gives up on one longer
        // than 512 bytes: a deep working folder is told so, not "not found".
        const qsizetype full =
            folder.native().size() + 1 + QFile::encodeName(QFileInfo(path).fileName()).size();
        if (full > SqlitePathLimit)
            Errors::fail(
                SystemErrors::numberFor(ENAMETOOLONG),
                QCoreApplication::translate("TextsDatabase",
                                            "%1 (%2: its full path is %3 bytes, SQLite opens none "
                                            "longer than %4)")
                    .arg(bareName, SystemErrors::text(ENAMETOOLONG))
                    .arg(full)
                    .arg(SqlitePathLimit));
        failFrom(Errors::DatabaseNotFound, bareName, db.lastError());
    }

    // Bounds on what the file may make the engine do: no value longer than
    // a day's text may be, and no statement that works for ever, whatever
    // its tables hold or however they are laid out (a damaged file may lead
    // a search round in circles).
    sqlite3 *handle = handleOf(db);
    if (!handle)
        Errors::fail(Errors::DatabaseDriverMissing,
                     QCoreApplication::translate("TextsDatabase",
                                                 "SQLite (Qt's sqldrivers plugin gives no access "
                                                 "to the engine)"));
    ::sqlite3_limit(handle, SQLITE_LIMIT_LENGTH, int(ValueLimit));
    ::sqlite3_progress_handler(handle, int(WorkStep), &TextsDatabase::progress, base.get());

    // Only a table of stored rows: a view, a virtual table or a computed
    // column runs code of the file's own at each search, which may never end.
    QSqlQuery table(db);
    base->m_work = 0;
    if (!table.exec(QStringLiteral(
            "SELECT m.type, m.sql LIKE 'CREATE VIRTUAL%', EXISTS (SELECT 1 FROM "
            "pragma_table_xinfo(m.name) AS c WHERE c.hidden IN (2, 3)) FROM sqlite_master AS m "
            "WHERE m.type IN ('table', 'view') AND m.name = 'Mots' COLLATE NOCASE"))) {
        if (base->m_work > WorkLimit)
            base->failTooMuchWork(false);
        failFrom(Errors::DatabaseNotRecognised, bareName, table.lastError());
    }
    if (!table.next())
        Errors::fail(Errors::TableNotFound, QStringLiteral("Mots (%1)").arg(bareName));
    const QString type = table.value(0).toString();
    const bool virtualTable = table.value(1).toBool();
    const bool computed = table.value(2).toBool();
    table.finish();
    if (type != QLatin1String("table") || virtualTable || computed) {
        const char *what = QT_TRANSLATE_NOOP("TextsDatabase", "not a table");
        if (type == QLatin1String("view"))
            what = QT_TRANSLATE_NOOP("TextsDatabase", "a view, not a table");
        else if (virtualTable)
            what = QT_TRANSLATE_NOOP("TextsDatabase", "a virtual table, not a table of rows");
        else if (computed)
            what = QT_TRANSLATE_NOOP("TextsDatabase", "a table with computed columns");
        Errors::fail(Errors::TableNotFound,
                     QCoreApplication::translate("TextsDatabase", "Mots (%1: %2)")
                         .arg(bareName, QCoreApplication::translate("TextsDatabase", what)));
    }

    base->m_query.emplace(db);
    base->m_query->setForwardOnly(true);
    // Month first, then day, both bound. Only one character past TextLimit
    // is taken from Texte: a huge row costs no more than a text slightly too
    // long. A table without Texte still opens, and its search fails naming
    // the field.
    const QString texte = db.record(QStringLiteral("Mots")).contains(QStringLiteral("Texte"))
                              ? QStringLiteral(", substr(Texte, 1, %1) AS Texte").arg(TextLimit + 1)
                              : QString();
    if (!base->m_query->prepare(
            QStringLiteral("Select Mois, Jours%1 from Mots WHERE Mois=? And  Jours=?").arg(texte)))
        failFrom(Errors::QueryFailed, bareName, base->m_query->lastError());
    return base;
}

std::shared_ptr<RecordSet> TextsDatabase::OpenRecordset(const QString &month, const QString &day)
{
    if (!m_query)
        Errors::fail(Errors::ObjectNotSet, m_fileName);
    m_query->bindValue(0, month);
    m_query->bindValue(1, day);
    m_work = 0;
    const bool ran = m_query->exec();
    // SQLite refuses a value past ValueLimit before reading it.
    const bool tooBig = !ran && sqliteCode(m_query->lastError()) == SQLITE_TOOBIG;
    if (!ran && !tooBig) {
        const QSqlError error = m_query->lastError();
        m_query->finish();
        if (m_work > WorkLimit)
            failTooMuchWork(true);
        failFrom(Errors::QueryFailed, m_fileName, error);
    }
    const bool found = ran && m_query->next();
    const QSqlRecord record = found ? m_query->record() : QSqlRecord();
    if (tooBig || record.value(QStringLiteral("Texte")).toString().size() > TextLimit) {
        m_query->finish();
        Errors::fail(Errors::Overflow,
                     QCoreApplication::translate(
                         "TextsDatabase", "Mots.Texte (%1, %2/%3: over %4 characters, longer "
                                          "than any day's text)")
                         .arg(m_fileName, day, month)
                         .arg(TextLimit));
    }
    auto fiche = std::make_shared<RecordSet>(record, found, m_fileName);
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
