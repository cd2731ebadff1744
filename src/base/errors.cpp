/*
 * Maps error numbers to their English texts and builds the exception that carries them. fail()
 * throws a VbError, whose constructor composes the translated description once through errorText()
 * and keeps it as UTF-8 for what(). description() composes it again in whatever language is
 * installed when it is called.
 */
#include "errors.h"

#include <QCoreApplication>

#include <array>

namespace
{
// One row of the table: an error number and its untranslated text, marked by QT_TRANSLATE_NOOP for
// extraction under the VbError context and translated only when looked up.
struct Entry {
    int number;
    const char *text;
};

// One table for every failure the program can report.
constexpr std::array<Entry, 22> table{{
    {.number = Errors::InvalidCall,
     .text = QT_TRANSLATE_NOOP("VbError", "Invalid procedure call or argument")},
    {.number = Errors::Overflow, .text = QT_TRANSLATE_NOOP("VbError", "Overflow")},
    {.number = Errors::BadFileNumber,
     .text = QT_TRANSLATE_NOOP("VbError", "Bad file name or number")},
    {.number = Errors::FileNotFound, .text = QT_TRANSLATE_NOOP("VbError", "File not found")},
    {.number = Errors::FileAlreadyOpen, .text = QT_TRANSLATE_NOOP("VbError", "File already open")},
    {.number = Errors::DeviceIO, .text = QT_TRANSLATE_NOOP("VbError", "Device I/O error")},
    {.number = Errors::DiskFull, .text = QT_TRANSLATE_NOOP("VbError", "Disk full")},
    {.number = Errors::InputPastEnd,
     .text = QT_TRANSLATE_NOOP("VbError", "Input past end of file")},
    {.number = Errors::TooManyFiles, .text = QT_TRANSLATE_NOOP("VbError", "Too many files")},
    {.number = Errors::PermissionDenied, .text = QT_TRANSLATE_NOOP("VbError", "Permission denied")},
    {.number = Errors::PathFileAccess,
     .text = QT_TRANSLATE_NOOP("VbError", "Path/File access error")},
    {.number = Errors::ObjectNotSet,
     .text = QT_TRANSLATE_NOOP("VbError", "Object variable not set")},
    {.number = Errors::PropertyNotSupported,
     .text = QT_TRANSLATE_NOOP("VbError", "Object doesn't support this property or method")},
    {.number = Errors::PrinterError, .text = QT_TRANSLATE_NOOP("VbError", "Printer error")},
    {.number = Errors::CannotStartProgram,
     .text = QT_TRANSLATE_NOOP("VbError", "Cannot start program")},
    {.number = Errors::NoCurrentRecord, .text = QT_TRANSLATE_NOOP("VbError", "No current record")},
    {.number = Errors::DatabaseNotFound,
     .text = QT_TRANSLATE_NOOP("VbError", "Could not find the database file")},
    {.number = Errors::DatabaseLocked,
     .text = QT_TRANSLATE_NOOP("VbError", "The database file is locked by another program")},
    {.number = Errors::DatabaseDriverMissing,
     .text = QT_TRANSLATE_NOOP("VbError", "The database driver is missing")},
    {.number = Errors::DatabaseNotRecognised,
     .text = QT_TRANSLATE_NOOP("VbError", "Unrecognized database format")},
    {.number = Errors::TableNotFound,
     .text = QT_TRANSLATE_NOOP("VbError", "Could not find the table")},
    {.number = Errors::QueryFailed,
     .text = QT_TRANSLATE_NOOP("VbError", "The query could not be run")},
}};
} // namespace

QString errorText(int number)
{
    // A linear search over the rows; the first row with the number wins.
    for (const Entry &e : table) {
        if (e.number == number)
            return QCoreApplication::translate("VbError", e.text);
    }
    // A number outside the table still gets a text: 9999 becomes "Error 9999", with the format
    // itself translated.
    return QCoreApplication::translate("VbError", "Error %1").arg(number);
}

// m_what is built from description(), which reads m_number and m_detail; this works only because
// those two are declared before m_what, so reordering the fields would break it.
VbError::VbError(int number, QString detail)
    : m_number(number), m_detail(std::move(detail)), m_what(description().toUtf8())
{
}

QString VbError::description() const
{
    const QString text = errorText(m_number);
    // With no detail the table's text stands alone: FileNotFound gives "File not found", and with
    // the detail orbelune_fr.qm "File not found: orbelune_fr.qm".
    if (m_detail.isEmpty())
        return text;
    // French sets a colon off with a non-breaking space.
    return QCoreApplication::translate("VbError", "%1: %2").arg(text, m_detail);
}

const char *VbError::what() const noexcept
{
    // Points into m_what, so the pointer stays valid only as long as this exception object lives.
    return m_what.constData();
}

void Errors::fail(int number, const QString &detail)
{
    throw VbError(number, detail);
}
