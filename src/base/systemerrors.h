#pragma once

#include <QString>

// The system's reports of a failed file operation (errno), worded in the
// program's language: a French message never carries the system's English text.
namespace SystemErrors
{

// The error table's number for a failure the system reported with errnum.
int numberFor(int errnum);
// The system's report for errnum, in the program's language.
QString text(int errnum);
// Whether the program's language shows the system's own reports, which
// are English, as they are.
bool wordsShown();

// Fails with the table's number for errnum: "name (the system's report)".
[[noreturn]] void fail(const QString &name, int errnum);

} // namespace SystemErrors
