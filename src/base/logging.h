#pragma once

#include <QLoggingCategory>

// One category per subsystem: QT_LOGGING_RULES="orbelune.*=true" shows them all.
Q_DECLARE_LOGGING_CATEGORY(lcProgram)
Q_DECLARE_LOGGING_CATEGORY(lcPrinting)
Q_DECLARE_LOGGING_CATEGORY(lcFiles)
Q_DECLARE_LOGGING_CATEGORY(lcLaunch)
