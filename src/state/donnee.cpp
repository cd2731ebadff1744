#include "donnee.h"

namespace Donnee
{

QString Langue;
double Origine = 0;
std::optional<qint16> Compteur;
std::shared_ptr<TextsDatabase> Base;
std::shared_ptr<RecordSet> Fiche;
qint32 NbLignes = 0;

bool isFrench(const QString &langue)
{
    return langue == QStringLiteral("Français");
}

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

QString readLangueFile()
{
    WorkingFiles::open(QStringLiteral("Langue.dat"), WorkingFiles::Mode::Input, 1);
    QString langue;
    if (!WorkingFiles::eof(1))
        langue = WorkingFiles::readField(1);
    WorkingFiles::closeAll();
    return langue;
}

} // namespace Donnee
