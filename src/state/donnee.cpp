#include "donnee.h"

#include "workingfiles.h"

bool Donnee::isFrench(const QString &langue)
{
    return langue == QStringLiteral("Français");
}

namespace
{
// The stored language is a word on one line: its first field is taken from
// the file's first bytes, so that a huge file costs no more than a small one.
// Any field this long is no language the program knows, cut or not.
constexpr qint64 LangueReadLimit = 4096;
} // namespace

QString Donnee::readLangueFile()
{
    WorkingFiles::open(QStringLiteral("Langue.dat"), WorkingFiles::Mode::Input, 1, LangueReadLimit);
    QString langue;
    if (!WorkingFiles::eof(1))
        langue = WorkingFiles::readField(1);
    WorkingFiles::closeAll();
    return langue;
}
