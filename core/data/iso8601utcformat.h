#pragma once

#include <QDateTime>
#include <QString>

namespace tolvane {

// The framework's one date text form: 2024-05-06T07:08:09Z (UTC, no fractional seconds).
QString iso8601UTCFormat(const QDateTime &time);

} // namespace tolvane
