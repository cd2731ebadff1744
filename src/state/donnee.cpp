#include "donnee.h"

namespace Donnee
{

QString Langue;
double Origine = 0;
std::optional<qint16> Compteur;
std::shared_ptr<TextsDatabase> Base;
std::shared_ptr<RecordSet> Fiche;
qint32 NbLignes = 0;

void reset()
{
    Langue.clear();
    Origine = 0;
    Compteur.reset();
    Base.reset();
    Fiche.reset();
    NbLignes = 0;
}

} // namespace Donnee

#include "workingfiles.h"

namespace Donnee
{

// The stored language is a word on one line: its first field is taken from
// the file's first bytes, so that a huge file costs no more than a small one.
// Any field this long is no language the program knows, cut or not.
constexpr qint64 LangueReadLimit = 4096;

QString readLangueFile()
{
    WorkingFiles::InputFile file(WorkingFiles::LangueFile, LangueReadLimit);
    return file.eof() ? QString() : file.readField();
}

} // namespace Donnee
