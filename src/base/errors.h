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
    // A detail worded by the program has a French version; one that is only
    // a file name or the system's own report has none.
    VbError(int number, QString detail, QString frenchDetail = QString());

    int number() const { return m_number; }
    // The detail alone: which file, which operation.
    const QString &detail() const { return m_detail; }
    const QString &detail(bool french) const;
    // The table's text for the number, in French or English, then the detail.
    QString description(bool french) const;
    const char *what() const noexcept override;

private:
    int m_number;
    QString m_detail;
    QString m_frenchDetail;
    QByteArray m_what;
};

// The text that the table holds for an error number.
QString errorText(int number, bool french);

namespace Errors
{
// Throws the failure. Named so, not raise(), which <csignal> and QWidget
// already use.
[[noreturn]] void fail(int number, const QString &detail = QString(),
                       const QString &frenchDetail = QString());
} // namespace Errors
