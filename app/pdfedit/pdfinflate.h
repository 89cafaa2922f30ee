#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>
#include <utility>

namespace tolvane {

inline constexpr qsizetype pdfInflateChunk = 32768;
inline constexpr qint64 pdfInflateOutputLimit = 134217728;
inline constexpr qint64 pdfInflateInputLimit = 4294967295LL;

// Inflates the zlib stream at the start of data: its output and the count of
// input bytes zlib consumed; none on any failure or past the output limit.
std::optional<std::pair<QByteArray, qint64>> inflatePrefix(QByteArrayView data);
// As inflatePrefix, counting the output instead of keeping it: its length and
// the input consumed; none on any failure or past outputLimit.
std::optional<std::pair<qint64, qint64>> inflatePrefixLength(QByteArrayView data, qint64 outputLimit = pdfInflateOutputLimit);
// inflatePrefix that also needs every input byte consumed.
std::optional<QByteArray> inflateAll(QByteArrayView data);
// A zlib stream of data at the default level; none when zlib fails.
std::optional<QByteArray> zlibCompress(QByteArrayView data);

} // namespace tolvane
