#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace tolvane {

// Strict UTF-8: any invalid sequence gives nothing. A leading BOM is kept.
std::optional<QString> strictUtf8(QByteArrayView bytes);

// An integer in the given base with an optional sign and nothing else around
// it; none on any other character, an empty text or a signed 64-bit overflow.
std::optional<qint64> parseInteger(QByteArrayView text, int base);

} // namespace tolvane
