#include "errors.h"

#include <array>

namespace
{
struct Entry {
    int number;
    const char *english;
    const char *french;
};

// One table for every failure the program can report.
constexpr std::array<Entry, 22> table{{
    {Errors::InvalidCall, "Invalid procedure call or argument",
     "Appel de procédure ou argument incorrect"},
    {Errors::Overflow, "Overflow", "Dépassement de capacité"},
    {Errors::BadFileNumber, "Bad file name or number", "Nom ou numéro de fichier incorrect"},
    {Errors::FileNotFound, "File not found", "Fichier introuvable"},
    {Errors::FileAlreadyOpen, "File already open", "Fichier déjà ouvert"},
    {Errors::DeviceIO, "Device I/O error", "Erreur d'entrée/sortie"},
    {Errors::DiskFull, "Disk full", "Disque plein"},
    {Errors::InputPastEnd, "Input past end of file", "Lecture au-delà de la fin du fichier"},
    {Errors::TooManyFiles, "Too many files", "Trop de fichiers"},
    {Errors::PermissionDenied, "Permission denied", "Permission refusée"},
    {Errors::PathFileAccess, "Path/File access error", "Erreur d'accès au chemin ou au fichier"},
    {Errors::ObjectNotSet, "Object variable not set", "Variable objet non définie"},
    {Errors::PropertyNotSupported, "Object doesn't support this property or method",
     "Cet objet ne gère pas cette propriété ou méthode"},
    {Errors::PrinterError, "Printer error", "Erreur d'imprimante"},
    {Errors::CannotStartProgram, "Cannot start program", "Impossible de lancer le programme"},
    {Errors::NoCurrentRecord, "No current record", "Aucun enregistrement en cours"},
    {Errors::DatabaseNotFound, "Could not find the database file",
     "Fichier de base de données introuvable"},
    {Errors::DatabaseLocked, "The database file is locked by another program",
     "Le fichier de base de données est verrouillé par un autre programme"},
    {Errors::DatabaseDriverMissing, "The database driver is missing",
     "Le pilote de base de données est absent"},
    {Errors::DatabaseNotRecognised, "Unrecognized database format",
     "Format de base de données non reconnu"},
    {Errors::TableNotFound, "Could not find the table", "Table introuvable"},
    {Errors::QueryFailed, "The query could not be run", "La requête n'a pas pu être exécutée"},
}};
} // namespace

QString errorText(int number, bool french)
{
    for (const Entry &e : table) {
        if (e.number == number)
            return QString::fromUtf8(french ? e.french : e.english);
    }
    return french ? QStringLiteral("Erreur %1").arg(number)
                  : QStringLiteral("Error %1").arg(number);
}

VbError::VbError(int number, QString detail, QString frenchDetail)
    : m_number(number), m_detail(std::move(detail)), m_frenchDetail(std::move(frenchDetail)),
      m_what(description(false).toUtf8())
{
}

const QString &VbError::detail(bool french) const
{
    return french && !m_frenchDetail.isEmpty() ? m_frenchDetail : m_detail;
}

QString VbError::description(bool french) const
{
    const QString text = errorText(m_number, french);
    const QString &d = detail(french);
    return d.isEmpty() ? text : text + QStringLiteral(": ") + d;
}

const char *VbError::what() const noexcept
{
    return m_what.constData();
}

void Errors::fail(int number, const QString &detail, const QString &frenchDetail)
{
    throw VbError(number, detail, frenchDetail);
}
