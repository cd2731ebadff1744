#include "systemerrors.h"

#include "errors.h"

#include <QCoreApplication>

#include <array>
#include <cerrno>
#include <cstring>

namespace
{

struct Entry {
    int errnum;
    int number;
    const char *text;
};

// The reports a user can meet with the program's files, in the words the
// system gives them in each language; in French, a refused permission in the
// program's own words, so that one message does not say it two ways.
const std::array<Entry, 24> table{{
    {.errnum = ENOSPC,
     .number = Errors::DiskFull,
     .text = QT_TRANSLATE_NOOP("SystemErrors", "No space left on device")},
    {.errnum = EDQUOT,
     .number = Errors::DiskFull,
     .text = QT_TRANSLATE_NOOP("SystemErrors", "Disk quota exceeded")},
    {.errnum = EFBIG,
     .number = Errors::DiskFull,
     .text = QT_TRANSLATE_NOOP("SystemErrors", "File too large")},
    {.errnum = EROFS,
     .number = Errors::PermissionDenied,
     .text = QT_TRANSLATE_NOOP("SystemErrors", "Read-only file system")},
    {.errnum = EACCES,
     .number = Errors::PermissionDenied,
     .text = QT_TRANSLATE_NOOP("SystemErrors", "Permission denied")},
    {.errnum = EPERM,
     .number = Errors::PermissionDenied,
     .text = QT_TRANSLATE_NOOP("SystemErrors", "Operation not permitted")},
    {.errnum = ETXTBSY,
     .number = Errors::PermissionDenied,
     .text = QT_TRANSLATE_NOOP("SystemErrors", "Text file busy")},
    {.errnum = ENOENT,
     .number = Errors::PathFileAccess,
     .text = QT_TRANSLATE_NOOP("SystemErrors", "No such file or directory")},
    {.errnum = ENOTDIR,
     .number = Errors::PathFileAccess,
     .text = QT_TRANSLATE_NOOP("SystemErrors", "Not a directory")},
    {.errnum = EISDIR,
     .number = Errors::PathFileAccess,
     .text = QT_TRANSLATE_NOOP("SystemErrors", "Is a directory")},
    {.errnum = ENAMETOOLONG,
     .number = Errors::PathFileAccess,
     .text = QT_TRANSLATE_NOOP("SystemErrors", "File name too long")},
    {.errnum = ELOOP,
     .number = Errors::PathFileAccess,
     .text = QT_TRANSLATE_NOOP("SystemErrors", "Too many levels of symbolic links")},
    {.errnum = EEXIST,
     .number = Errors::PathFileAccess,
     .text = QT_TRANSLATE_NOOP("SystemErrors", "File exists")},
    {.errnum = EXDEV,
     .number = Errors::PathFileAccess,
     .text = QT_TRANSLATE_NOOP("SystemErrors", "Invalid cross-device link")},
    {.errnum = ENXIO,
     .number = Errors::PathFileAccess,
     .text = QT_TRANSLATE_NOOP("SystemErrors", "No such device or address")},
    {.errnum = EBUSY,
     .number = Errors::PathFileAccess,
     .text = QT_TRANSLATE_NOOP("SystemErrors", "Device or resource busy")},
    {.errnum = EAGAIN,
     .number = Errors::PathFileAccess,
     .text = QT_TRANSLATE_NOOP("SystemErrors", "Resource temporarily unavailable")},
    {.errnum = EINVAL,
     .number = Errors::PathFileAccess,
     .text = QT_TRANSLATE_NOOP("SystemErrors", "Invalid argument")},
    {.errnum = ESTALE,
     .number = Errors::DeviceIO,
     .text = QT_TRANSLATE_NOOP("SystemErrors", "Stale file handle")},
    {.errnum = EIO,
     .number = Errors::DeviceIO,
     .text = QT_TRANSLATE_NOOP("SystemErrors", "Input/output error")},
    {.errnum = EMFILE,
     .number = Errors::TooManyFiles,
     .text = QT_TRANSLATE_NOOP("SystemErrors", "Too many open files")},
    {.errnum = ENFILE,
     .number = Errors::TooManyFiles,
     .text = QT_TRANSLATE_NOOP("SystemErrors", "Too many open files in system")},
    {.errnum = ENOMEM,
     .number = Errors::DeviceIO,
     .text = QT_TRANSLATE_NOOP("SystemErrors", "Cannot allocate memory")},
    {.errnum = EINTR,
     .number = Errors::DeviceIO,
     .text = QT_TRANSLATE_NOOP("SystemErrors", "Interrupted system call")},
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

bool SystemErrors::wordsShown()
{
    // The catalogue says whether its language is the one of the system's
    // own words, as Qt's say which way their language is written. Without
    // a catalogue the texts are English, and so are these words.
    return QCoreApplication::translate(
               "SystemErrors", "SYSTEM_WORDS",
               "\"shown\" where the system's own (English) reports may be shown as they are, "
               "else \"hidden\"") != QLatin1String("hidden");
}

QString SystemErrors::text(int errnum)
{
    if (const Entry *e = find(errnum))
        return QCoreApplication::translate("SystemErrors", e->text);
    // Any other report: the system's own words where they are in the
    // language, else its number. strerrordesc_np is English whatever the locale.
    const char *words = strerrordesc_np(errnum);
    if (wordsShown() && words)
        return QString::fromUtf8(words);
    return QCoreApplication::translate("SystemErrors", "system error %1").arg(errnum);
}

void SystemErrors::fail(const QString &name, int errnum)
{
    Errors::fail(numberFor(errnum), QStringLiteral("%1 (%2)").arg(name, text(errnum)));
}
