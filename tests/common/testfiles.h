#pragma once

// Small helpers shared by the tests that look at the program's files.

#include "errors.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QString>
#include <QTest>

#include <functional>
#include <utility>

namespace TestFiles
{

inline void writeBytes(const QString &name, const QByteArray &bytes)
{
    QFile f(name);
    QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(name));
    QVERIFY2(f.write(bytes) == bytes.size(), qPrintable(name));
}

inline QByteArray readBytes(const QString &name)
{
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Every file of the current folder with its bytes.
inline QMap<QString, QByteArray> folder()
{
    QMap<QString, QByteArray> files;
    for (const QString &name : QDir().entryList(QDir::Files | QDir::Hidden | QDir::System))
        files.insert(name, readBytes(name));
    return files;
}

// The number and detail of the failure that f raises; 0 when it raises none.
inline std::pair<int, QString> failureOf(const std::function<void()> &f)
{
    try {
        f();
    } catch (const VbError &e) {
        return {e.number(), e.detail()};
    }
    return {0, QString()};
}

inline int errorOf(const std::function<void()> &f)
{
    return failureOf(f).first;
}

} // namespace TestFiles
