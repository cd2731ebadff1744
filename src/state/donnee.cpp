#include "donnee.h"

#include "workingfiles.h"

namespace
{
// The stored language is a word on one line: its first field is taken from
// the file's first bytes, so that a huge file costs no more than a small one.
// Any field this long is no language the program knows, cut or not.
constexpr qint64 LangueReadLimit = 4096;
} // namespace

QString Donnee::readLangueFile(const Folder &folder)
{
    WorkingFiles::InputFile file(folder, WorkingFiles::LangueFile, LangueReadLimit);
    return file.eof() ? QString() : file.readField();
}
