#pragma once

#include "core/tolvaneconfig.h"

#include <QLoggingCategory>

// Declares a log category of the framework, named "<prefix>.core.<Category>".
// Debug messages (the only ones allowed to carry file paths) are off unless a
// QT_LOGGING_RULES entry turns them on.
#define TOLVANE_CORE_LOGGING_CATEGORY(name, category) \
    Q_LOGGING_CATEGORY(name, TOLVANE_IDENTIFIER_PREFIX ".core." category, QtInfoMsg)

#define TOLVANE_DECLARE_LOGGING_CATEGORY(name) Q_DECLARE_LOGGING_CATEGORY(name)
