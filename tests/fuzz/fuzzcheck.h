#pragma once

#include "folders.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

// A broken property: said on standard error, then a crash that libFuzzer
// keeps the input of.
#define FUZZ_CHECK(condition, detail)                                                              \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: %s\n%s\n", __FILE__, __LINE__, #condition,                \
                         qPrintable(QString(detail)));                                             \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

// The targets write the program's files in a folder of their own for the
// whole run: scratchFolder() as the program reaches it, scratchPath() to
// look at a file there.
inline const QTemporaryDir &scratchDirectory()
{
    static QTemporaryDir dir;
    if (!dir.isValid())
        std::abort();
    return dir;
}
inline const Folder &scratchFolder()
{
    static const Folder folder(QFile::encodeName(scratchDirectory().path()));
    return folder;
}
inline QString scratchPath(const QString &name)
{
    return scratchDirectory().filePath(name);
}
