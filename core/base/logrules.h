#pragma once

#include "core/tolvaneconfig.h"

#include <QLoggingCategory>
#include <QString>

namespace tolvane {

// The environment variable that turns the diagnostic output on.
inline constexpr const char *debugEnvironmentVariable = "BREVIX_DEBUG";

// The logging rules of a start: debug messages, our info messages and the
// web engine's dump of its settings stay quiet, warnings show; with BREVIX_DEBUG
// set to anything but 0 or empty everything shows. QT_LOGGING_RULES still
// wins over both.
inline QString defaultLogRules(bool debug)
{
    if (debug)
        return QStringLiteral("default.debug=true\nchrome.*.debug=true\n" TOLVANE_IDENTIFIER_PREFIX ".*.debug=true\n" TOLVANE_IDENTIFIER_PREFIX
                              ".*.info=true\nqt.webenginecontext.info=true");
    return QStringLiteral("*.debug=false\n" TOLVANE_IDENTIFIER_PREFIX ".*.info=false\nqt.webenginecontext.info=false");
}

// Installs defaultLogRules() as BREVIX_DEBUG asks; header-only, so that the
// launcher needs no framework library for it.
inline void installDefaultLogRules()
{
    const QByteArray value = qgetenv(debugEnvironmentVariable);
    QLoggingCategory::setFilterRules(defaultLogRules(!value.isEmpty() && value != "0"));
}

} // namespace tolvane
