#include "logging.h"

// Failures and warnings show by default; debug output only when asked for.
Q_LOGGING_CATEGORY(lcProgram, "orbelune.program", QtWarningMsg)
Q_LOGGING_CATEGORY(lcPrinting, "orbelune.printing", QtWarningMsg)
Q_LOGGING_CATEGORY(lcFiles, "orbelune.files", QtWarningMsg)
Q_LOGGING_CATEGORY(lcLaunch, "orbelune.launch", QtWarningMsg)
