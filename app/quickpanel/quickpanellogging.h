#pragma once

#include <QLoggingCategory>

// "SpaceInterceptor" (the space-bar interception) and "QuickGlim" (the quick
// panel controller) categories of the application's log.
Q_DECLARE_LOGGING_CATEGORY(lcSpaceInterceptor)
Q_DECLARE_LOGGING_CATEGORY(lcQuickGlim)
