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
    const char *english;
    const char *french;
};

// The reports a user can meet with the program's files, in the words the
// system gives them in each language.
const std::array<Entry, 24> table{{
    {ENOSPC, Errors::DiskFull, "No space left on device",
     "Aucun espace disponible sur le périphérique"},
    {EDQUOT, Errors::DiskFull, "Disk quota exceeded", "Quota de disque dépassé"},
    {EFBIG, Errors::DiskFull, "File too large", "Fichier trop volumineux"},
    {EROFS, Errors::PermissionDenied, "Read-only file system",
     "Système de fichiers accessible en lecture seulement"},
    {EACCES, Errors::PermissionDenied, "Permission denied", "Permission non accordée"},
    {EPERM, Errors::PermissionDenied, "Operation not permitted", "Opération non permise"},
    {ETXTBSY, Errors::PermissionDenied, "Text file busy", "Fichier texte occupé"},
    {ENOENT, Errors::PathFileAccess, "No such file or directory",
     "Aucun fichier ou dossier de ce type"},
    {ENOTDIR, Errors::PathFileAccess, "Not a directory", "N'est pas un dossier"},
    {EISDIR, Errors::PathFileAccess, "Is a directory", "Est un dossier"},
    {ENAMETOOLONG, Errors::PathFileAccess, "File name too long", "Nom de fichier trop long"},
    {ELOOP, Errors::PathFileAccess, "Too many levels of symbolic links",
     "Trop de niveaux de liens symboliques"},
    {EEXIST, Errors::PathFileAccess, "File exists", "Le fichier existe"},
    {EXDEV, Errors::PathFileAccess, "Invalid cross-device link",
     "Lien croisé entre périphériques invalide"},
    {ENXIO, Errors::PathFileAccess, "No such device or address",
     "Aucun périphérique ou adresse de ce type"},
    {EBUSY, Errors::PathFileAccess, "Device or resource busy", "Périphérique ou ressource occupé"},
    {EAGAIN, Errors::PathFileAccess, "Resource temporarily unavailable",
     "Ressource temporairement indisponible"},
    {EINVAL, Errors::PathFileAccess, "Invalid argument", "Argument invalide"},
    {ESTALE, Errors::DeviceIO, "Stale file handle", "Descripteur de fichier obsolète"},
    {EIO, Errors::DeviceIO, "Input/output error", "Erreur d'entrée/sortie"},
    {EMFILE, Errors::TooManyFiles, "Too many open files", "Trop de fichiers ouverts"},
    {ENFILE, Errors::TooManyFiles, "Too many open files in system",
     "Trop de fichiers ouverts dans le système"},
    {ENOMEM, Errors::DeviceIO, "Cannot allocate memory", "Impossible d'allouer de la mémoire"},
    {EINTR, Errors::DeviceIO, "Interrupted system call", "Appel système interrompu"},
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

QString SystemErrors::text(int errnum, bool french)
{
    if (const Entry *e = find(errnum))
        return QString::fromUtf8(french ? e->french : e->english);
    // Any other report: the system's own words, and its number in French.
    // strerrordesc_np is English whatever the locale.
    const char *english = strerrordesc_np(errnum);
    if (french || !english)
        return french ? QStringLiteral("erreur système n° %1").arg(errnum)
                      : QStringLiteral("system error %1").arg(errnum);
    return QString::fromUtf8(english);
}

void SystemErrors::fail(const QString &name, int errnum)
{
    Errors::fail(numberFor(errnum), QStringLiteral("%1 (%2)").arg(name, text(errnum, false)),
                 QStringLiteral("%1 (%2)").arg(name, text(errnum, true)));
}
