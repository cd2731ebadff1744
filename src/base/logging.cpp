/*
 * Defines the logging categories and the start-up step logger.
 */
#include "logging.h"

#include <ctime>

// Failures and warnings show by default; debug output only when asked for.
Q_LOGGING_CATEGORY(lcProgram, "orbelune.program", QtWarningMsg)
Q_LOGGING_CATEGORY(lcPrinting, "orbelune.printing", QtWarningMsg)
Q_LOGGING_CATEGORY(lcFiles, "orbelune.files", QtWarningMsg)
Q_LOGGING_CATEGORY(lcLaunch, "orbelune.launch", QtWarningMsg)
Q_LOGGING_CATEGORY(lcStartup, "orbelune.startup", QtWarningMsg)

void startupStep(const char *step, const QString &detail)
{
    // Returns before reading the clock, so disabled logging costs only this check.
    if (!lcStartup().isDebugEnabled())
        return;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // Nanoseconds since an unspecified monotonic origin: 2 s and 500 ns print as 2000000500,
    // unaffected by changes to the wall clock.
    qCDebug(lcStartup, "%lld %s %s", now.tv_sec * 1000000000LL + now.tv_nsec, step,
            qUtf8Printable(detail));
}
