#pragma once

// The program's catalogues as the build made them, in the run folder: a test
// speaks one language for a scope, or puts them beside a scratch program.

#include "catalogues.h"
#include "languages.h"

#include <QDir>
#include <QFile>

namespace Speaking
{

inline QString folder()
{
    return QStringLiteral(ORBELUNE_CATALOGUES);
}

// Every language's catalogue, copied into dir.
inline void copyInto(const QString &dir)
{
    for (const Languages::Language &l : Languages::all()) {
        const QString to = QDir(dir).filePath(l.catalogue());
        QFile::remove(to);
        if (!QFile::copy(QDir(folder()).filePath(l.catalogue()), to))
            qFatal("%s cannot be copied: build the catalogues first", qPrintable(l.catalogue()));
    }
}

// The program's texts in one language while it lives.
class InLanguage
{
public:
    explicit InLanguage(const Languages::Language &language) { m_catalogues.apply(language); }
    explicit InLanguage(const char *code)
        : InLanguage(*Languages::withCode(QString::fromLatin1(code)))
    {
    }

private:
    Catalogues m_catalogues{folder()};
};

} // namespace Speaking
