#include "systemerrors.h"

#include "errors.h"

#include <array>
#include <cerrno>
#include <cstring>

namespace
{

struct Entry {
    int errnum;
    int number;
    Languages::PerLanguage<const char *> text;
};

// The reports a user can meet with the program's files, in the words the
// system gives them in each language.
const std::array<Entry, 24> table{{
    {.errnum = ENOSPC,
     .number = Errors::DiskFull,
     .text = {.fr = "Aucun espace disponible sur le périphérique",
              .en = "No space left on device"}},
    {.errnum = EDQUOT,
     .number = Errors::DiskFull,
     .text = {.fr = "Quota de disque dépassé", .en = "Disk quota exceeded"}},
    {.errnum = EFBIG,
     .number = Errors::DiskFull,
     .text = {.fr = "Fichier trop volumineux", .en = "File too large"}},
    {.errnum = EROFS,
     .number = Errors::PermissionDenied,
     .text = {.fr = "Système de fichiers accessible en lecture seulement",
              .en = "Read-only file system"}},
    {.errnum = EACCES,
     .number = Errors::PermissionDenied,
     .text = {.fr = "Permission non accordée", .en = "Permission denied"}},
    {.errnum = EPERM,
     .number = Errors::PermissionDenied,
     .text = {.fr = "Opération non permise", .en = "Operation not permitted"}},
    {.errnum = ETXTBSY,
     .number = Errors::PermissionDenied,
     .text = {.fr = "Fichier texte occupé", .en = "Text file busy"}},
    {.errnum = ENOENT,
     .number = Errors::PathFileAccess,
     .text = {.fr = "Aucun fichier ou dossier de ce type", .en = "No such file or directory"}},
    {.errnum = ENOTDIR,
     .number = Errors::PathFileAccess,
     .text = {.fr = "N’est pas un dossier", .en = "Not a directory"}},
    {.errnum = EISDIR,
     .number = Errors::PathFileAccess,
     .text = {.fr = "Est un dossier", .en = "Is a directory"}},
    {.errnum = ENAMETOOLONG,
     .number = Errors::PathFileAccess,
     .text = {.fr = "Nom de fichier trop long", .en = "File name too long"}},
    {.errnum = ELOOP,
     .number = Errors::PathFileAccess,
     .text = {.fr = "Trop de niveaux de liens symboliques",
              .en = "Too many levels of symbolic links"}},
    {.errnum = EEXIST,
     .number = Errors::PathFileAccess,
     .text = {.fr = "Le fichier existe", .en = "File exists"}},
    {.errnum = EXDEV,
     .number = Errors::PathFileAccess,
     .text = {.fr = "Lien croisé entre périphériques invalide", .en = "Invalid cross-device link"}},
    {.errnum = ENXIO,
     .number = Errors::PathFileAccess,
     .text = {.fr = "Aucun périphérique ou adresse de ce type", .en = "No such device or address"}},
    {.errnum = EBUSY,
     .number = Errors::PathFileAccess,
     .text = {.fr = "Périphérique ou ressource occupé", .en = "Device or resource busy"}},
    {.errnum = EAGAIN,
     .number = Errors::PathFileAccess,
     .text = {.fr = "Ressource temporairement indisponible",
              .en = "Resource temporarily unavailable"}},
    {.errnum = EINVAL,
     .number = Errors::PathFileAccess,
     .text = {.fr = "Argument invalide", .en = "Invalid argument"}},
    {.errnum = ESTALE,
     .number = Errors::DeviceIO,
     .text = {.fr = "Descripteur de fichier obsolète", .en = "Stale file handle"}},
    {.errnum = EIO,
     .number = Errors::DeviceIO,
     .text = {.fr = "Erreur d’entrée/sortie", .en = "Input/output error"}},
    {.errnum = EMFILE,
     .number = Errors::TooManyFiles,
     .text = {.fr = "Trop de fichiers ouverts", .en = "Too many open files"}},
    {.errnum = ENFILE,
     .number = Errors::TooManyFiles,
     .text = {.fr = "Trop de fichiers ouverts dans le système",
              .en = "Too many open files in system"}},
    {.errnum = ENOMEM,
     .number = Errors::DeviceIO,
     .text = {.fr = "Impossible d’allouer de la mémoire", .en = "Cannot allocate memory"}},
    {.errnum = EINTR,
     .number = Errors::DeviceIO,
     .text = {.fr = "Appel système interrompu", .en = "Interrupted system call"}},
}};

const Entry *find(int errnum)
{
    for (const Entry &e : table) {
        if (e.errnum == errnum)
            return &e;
    }
    return nullptr;
}

} // namespace

int SystemErrors::numberFor(int errnum)
{
    const Entry *e = find(errnum);
    return e ? e->number : Errors::DeviceIO;
}

QString SystemErrors::text(int errnum, Languages::Id language)
{
    if (const Entry *e = find(errnum))
        return QString::fromUtf8(e->text[language]);
    // Any other report: the system's own words where they are in the
    // language, else its number. strerrordesc_np is English whatever the locale.
    struct Other {
        bool systemWords;
        const char *numbered;
    };
    static const Languages::PerLanguage<Other> other{
        .fr = {.systemWords = false, .numbered = "erreur système n° %1"},
        .en = {.systemWords = true, .numbered = "system error %1"},
    };
    const char *words = strerrordesc_np(errnum);
    if (other[language].systemWords && words)
        return QString::fromUtf8(words);
    return QString::fromUtf8(other[language].numbered).arg(errnum);
}

void SystemErrors::fail(const QString &name, int errnum)
{
    Errors::fail(numberFor(errnum), VbError::Detail::each([&](Languages::Id language) {
                     return QStringLiteral("%1 (%2)").arg(name, text(errnum, language));
                 }));
}
