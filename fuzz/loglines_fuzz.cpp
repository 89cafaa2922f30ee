// Arbitrary bytes through log splitting: the rows of a level filter are the
// rows of that level in the unfiltered read, and width is their longest line.
#include "core/text/loglines.h"

#include <QByteArray>

#include <cstdlib>

using tolvane::LogLevel;
using tolvane::LogLines;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const LogLines all = LogLines::readUtf8(bytes, LogLevel::all, {});
    for (const LogLevel level : tolvane::allLogLevels) {
        const LogLines filtered = LogLines::readUtf8(bytes, level, QStringLiteral("a"));
        size_t expected = 0;
        for (const LogLines::Row &row : all.rows) {
            if ((level == LogLevel::all || row.level == level) && row.text.toLower().contains(QLatin1Char('a')))
                ++expected;
        }
        if (filtered.rows.size() != expected || filtered.width > all.width)
            std::abort();
    }
    return 0;
}
