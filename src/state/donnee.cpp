#include "donnee.h"

#include "cp1252.h"
#include "workingfiles.h"

#include <QStringDecoder>

namespace
{
// The stored language is a word on one line: its first field is taken from
// the file's first bytes, so that a huge file costs no more than a small one.
// Any field this long is no language the program knows, cut or not.
constexpr qint64 LangueReadLimit = 4096;

// The chooser writes Windows-1252, but an editor may have saved the file
// in UTF-8: a field that is valid UTF-8 is read so. "Français" as the
// chooser writes it (a lone byte 0xE7) is no UTF-8, so it reads as before.
QString decodeLangue(const QByteArray &field)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(field);
    return utf8.hasError() ? Cp1252::decode(field) : text;
}
} // namespace

QString Donnee::readLangueFile(const Folder &folder)
{
    WorkingFiles::InputFile file(folder, WorkingFiles::LangueFile, LangueReadLimit);
    file.skip(QByteArrayLiteral("\xEF\xBB\xBF"));
    return file.eof() ? QString() : decodeLangue(file.readFieldBytes());
}
