#pragma once

// Small helpers shared by the tests that look at the program's files.

#include "errors.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QString>
#include <QTest>

#include <algorithm>
#include <dirent.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace TestFiles
{

// path: a full path; the tests never rely on the process's folder.
inline void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QVERIFY2(f.write(bytes) == bytes.size(), qPrintable(path));
}

inline QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The names in folder, hidden ones and folders included, in order.
inline QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// The names in a folder as the system holds them, which need not be
// UTF-8, in order.
inline QList<QByteArray> nativeEntries(const QByteArray &folder)
{
    QList<QByteArray> names;
    if (DIR *d = ::opendir(folder.constData())) {
        while (const dirent *e = ::readdir(d)) {
            const QByteArray name(e->d_name);
            if (name != "." && name != "..")
                names << name;
        }
        ::closedir(d);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Removes a folder and all it holds, by the names as the system holds
// them: QTemporaryDir removes by decoded names, which miss some.
inline void removeTree(const QByteArray &folder)
{
    for (const QByteArray &name : nativeEntries(folder)) {
        const QByteArray path = folder + '/' + name;
        struct stat st {
        };
        if (::lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode))
            removeTree(path);
        else
            ::unlink(path.constData());
    }
    ::rmdir(folder.constData());
}

// Every file of the folder at path with its bytes.
inline QMap<QString, QByteArray> folder(const QString &path)
{
    const QDir dir(path);
    QMap<QString, QByteArray> files;
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        files.insert(name, readBytes(dir.filePath(name)));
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
