#pragma once

#include <QLoggingCategory>

// "Analytics" category of the application's log, shared by the facade and its dispatcher.
Q_DECLARE_LOGGING_CATEGORY(lcAnalytics)
