#pragma once

#include <QLoggingCategory>

// Declares a log category of the platform layer, named "<prefix>.platform.<Category>"
// like the framework's "<prefix>.core.<Category>". File paths only at debug level.
#define TOLVANE_PLATFORM_LOGGING_CATEGORY(name, category) \
    Q_LOGGING_CATEGORY(name, TOLVANE_IDENTIFIER_PREFIX ".platform." category, QtInfoMsg)
