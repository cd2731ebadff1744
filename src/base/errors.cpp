#include "errors.h"

#include <array>

namespace
{
struct Entry {
    int number;
    Languages::PerLanguage<const char *> text;
};

// One table for every failure the program can report.
constexpr std::array<Entry, 22> table{{
    {.number = Errors::InvalidCall,
     .text = {.fr = "Appel de procédure ou argument incorrect",
              .en = "Invalid procedure call or argument"}},
    {.number = Errors::Overflow, .text = {.fr = "Dépassement de capacité", .en = "Overflow"}},
    {.number = Errors::BadFileNumber,
     .text = {.fr = "Nom ou numéro de fichier incorrect", .en = "Bad file name or number"}},
    {.number = Errors::FileNotFound, .text = {.fr = "Fichier introuvable", .en = "File not found"}},
    {.number = Errors::FileAlreadyOpen,
     .text = {.fr = "Fichier déjà ouvert", .en = "File already open"}},
    {.number = Errors::DeviceIO,
     .text = {.fr = "Erreur d’entrée/sortie", .en = "Device I/O error"}},
    {.number = Errors::DiskFull, .text = {.fr = "Disque plein", .en = "Disk full"}},
    {.number = Errors::InputPastEnd,
     .text = {.fr = "Lecture au-delà de la fin du fichier", .en = "Input past end of file"}},
    {.number = Errors::TooManyFiles, .text = {.fr = "Trop de fichiers", .en = "Too many files"}},
    {.number = Errors::PermissionDenied,
     .text = {.fr = "Permission refusée", .en = "Permission denied"}},
    {.number = Errors::PathFileAccess,
     .text = {.fr = "Erreur d’accès au chemin ou au fichier", .en = "Path/File access error"}},
    {.number = Errors::ObjectNotSet,
     .text = {.fr = "Variable objet non définie", .en = "Object variable not set"}},
    {.number = Errors::PropertyNotSupported,
     .text = {.fr = "Cet objet ne gère pas cette propriété ou méthode",
              .en = "Object doesn't support this property or method"}},
    {.number = Errors::PrinterError, .text = {.fr = "Erreur d’imprimante", .en = "Printer error"}},
    {.number = Errors::CannotStartProgram,
     .text = {.fr = "Impossible de lancer le programme", .en = "Cannot start program"}},
    {.number = Errors::NoCurrentRecord,
     .text = {.fr = "Aucun enregistrement en cours", .en = "No current record"}},
    {.number = Errors::DatabaseNotFound,
     .text = {.fr = "Fichier de base de données introuvable",
              .en = "Could not find the database file"}},
    {.number = Errors::DatabaseLocked,
     .text = {.fr = "Le fichier de base de données est verrouillé par un autre programme",
              .en = "The database file is locked by another program"}},
    {.number = Errors::DatabaseDriverMissing,
     .text = {.fr = "Le pilote de base de données est absent",
              .en = "The database driver is missing"}},
    {.number = Errors::DatabaseNotRecognised,
     .text = {.fr = "Format de base de données non reconnu", .en = "Unrecognized database format"}},
    {.number = Errors::TableNotFound,
     .text = {.fr = "Table introuvable", .en = "Could not find the table"}},
    {.number = Errors::QueryFailed,
     .text = {.fr = "La requête n’a pas pu être exécutée", .en = "The query could not be run"}},
}};
} // namespace

QString errorText(int number, Languages::Id language)
{
    for (const Entry &e : table) {
        if (e.number == number)
            return QString::fromUtf8(e.text[language]);
    }
    static const Languages::PerLanguage<const char *> unknown{.fr = "Erreur %1", .en = "Error %1"};
    return QString::fromUtf8(unknown[language]).arg(number);
}

VbError::VbError(int number, QString detail)
    : VbError(number, Detail::each([&](Languages::Id) { return detail; }))
{
}

VbError::VbError(int number, Detail detail)
    : m_number(number), m_detail(std::move(detail)), m_what(description(Languages::Id::en).toUtf8())
{
}

QString VbError::description(Languages::Id language) const
{
    const QString text = errorText(m_number, language);
    const QString &d = detail(language);
    // French sets a colon off with a non-breaking space.
    const QString colon =
        language == Languages::Id::fr ? QStringLiteral("\u00A0: ") : QStringLiteral(": ");
    return d.isEmpty() ? text : text + colon + d;
}

const char *VbError::what() const noexcept
{
    return m_what.constData();
}

void Errors::fail(int number, const QString &detail)
{
    throw VbError(number, detail);
}

void Errors::fail(int number, const VbError::Detail &detail)
{
    throw VbError(number, detail);
}
