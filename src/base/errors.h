#pragma once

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
    // detail names the file or the operation; one worded by the program is
    // already in the program's language (its catalogue), a file name or a
    // system's report is the same in all.
    explicit VbError(int number, QString detail = QString());

    int number() const { return m_number; }
    const QString &detail() const { return m_detail; }
    // The table's text for the number, then the detail, in the program's language.
    QString description() const;
    // The description as it was when the failure was made, for the log.
    const char *what() const noexcept override;

private:
    int m_number;
    QString m_detail;
    QByteArray m_what;
};

// The text that the table holds for an error number, in the program's language.
QString errorText(int number);

namespace Errors
{
// Throws the failure. Named so, not raise(), which <csignal> and QWidget
// already use.
[[noreturn]] void fail(int number, const QString &detail = QString());
} // namespace Errors
