#pragma once

// Small SQLite databases laid out as the program's texts databases.

#include <QFile>
#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QVariant>

namespace TextsFixture
{

struct Row {
    QString mois;
    QString jours;
    QVariant texte; // a null value stands for a NULL field
};

// A new database at `path` (any file there replaced) made by running the
// statements in order; each may bind the values given with it.
struct Statement {
    QString sql;
    QVariantList values = {};
};

inline void build(const QString &path, const QList<Statement> &statements)
{
    QFile::remove(path);
    const QString connection = QStringLiteral("texts-fixture");
    QString failure;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        QSqlQuery q(db);
        if (!db.open())
            failure = db.lastError().text();
        for (qsizetype i = 0; failure.isEmpty() && i < statements.size(); ++i) {
            const Statement &s = statements[i];
            q.prepare(s.sql);
            for (const QVariant &v : s.values)
                q.addBindValue(v);
            if (!q.exec())
                failure = s.sql + QLatin1Char(' ') + q.lastError().text();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    QVERIFY2(failure.isEmpty(), qPrintable(path + QStringLiteral(": ") + failure));
}

// Table `table` with the columns Mois, Jours and Texte, holding `rows`.
inline void write(const QString &path, const QList<Row> &rows,
                  const QString &table = QStringLiteral("Mots"))
{
    // One transaction: a year of rows goes in at once.
    QList<Statement> statements{
        {QStringLiteral("CREATE TABLE %1 (Mois TEXT, Jours TEXT, Texte TEXT)").arg(table)},
        {QStringLiteral("BEGIN")}};
    for (const Row &r : rows)
        statements.append({QStringLiteral("INSERT INTO %1 VALUES (?, ?, ?)").arg(table),
                           {r.mois, r.jours, r.texte}});
    statements.append({QStringLiteral("COMMIT")});
    build(path, statements);
}

} // namespace TextsFixture
