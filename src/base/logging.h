#pragma once

#include <QLoggingCategory>

// One category per subsystem: QT_LOGGING_RULES="orbelune.*=true" shows them all.
Q_DECLARE_LOGGING_CATEGORY(lcProgram)
Q_DECLARE_LOGGING_CATEGORY(lcPrinting)
Q_DECLARE_LOGGING_CATEGORY(lcFiles)
Q_DECLARE_LOGGING_CATEGORY(lcLaunch)
// Start-up's steps with the monotonic clock, for the benchmark's table:
// QT_LOGGING_RULES="orbelune.startup.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcStartup)

// Logs "<nanoseconds> <step> <detail>" under orbelune.startup when enabled.
void startupStep(const char *step, const QString &detail = {});
