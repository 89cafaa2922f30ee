/*
 * Converts to UTC before formatting, so that the literal Z holds true.
 */
#include "core/data/iso8601utcformat.h"

#include <QTimeZone>

namespace tolvane {

QString iso8601UTCFormat(const QDateTime &time)
{
    return time.toUTC().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'Z'"));
}

} // namespace tolvane
