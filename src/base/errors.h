#pragma once

#include "languages.h"

#include <QString>
#include <exception>

// The program's failures. Each carries a number from one table and a plain
// description naming the file or the operation that failed; the numbers stay
// the same from one version to the next, so that a report can be looked up.
namespace Errors
{
enum Number : int {
    InvalidCall = 5,
    Overflow = 6,
    BadFileNumber = 52,
    FileNotFound = 53,
    FileAlreadyOpen = 55,
    DeviceIO = 57,
    DiskFull = 61,
    InputPastEnd = 62,
    TooManyFiles = 67,
    PermissionDenied = 70,
    PathFileAccess = 75,
    ObjectNotSet = 91,
    PropertyNotSupported = 438,
    PrinterError = 482,
    CannotStartProgram = 1001,
    NoCurrentRecord = 3021,
    DatabaseNotFound = 3024,
    DatabaseLocked = 3045,
    DatabaseDriverMissing = 3170,
    DatabaseNotRecognised = 3343,
    TableNotFound = 3078,
    QueryFailed = 3075,
};
}

class VbError : public std::exception
{
public:
    // The detail in each language: a detail worded by the program is
    // translated; one that is only a file name or the system's own report
    // is the same in all.
    using Detail = Languages::PerLanguage<QString>;
    VbError(int number, QString detail = QString());
    VbError(int number, Detail detail);

    int number() const { return m_number; }
    // The detail alone: which file, which operation; in English, as the log has it.
    const QString &detail() const { return detail(Languages::Id::en); }
    const QString &detail(Languages::Id language) const { return m_detail[language]; }
    // The table's text for the number in the language, then the detail.
    QString description(Languages::Id language) const;
    // The description in English, for the log.
    const char *what() const noexcept override;

private:
    int m_number;
    Detail m_detail;
    QByteArray m_what;
};

// The text that the table holds for an error number.
QString errorText(int number, Languages::Id language);

namespace Errors
{
// Throws the failure. Named so, not raise(), which <csignal> and QWidget
// already use.
[[noreturn]] void fail(int number, const QString &detail = QString());
[[noreturn]] void fail(int number, const VbError::Detail &detail);
} // namespace Errors
