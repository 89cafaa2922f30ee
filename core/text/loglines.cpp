#include "core/text/loglines.h"

#include <cstring>

namespace tolvane {

namespace {

constexpr qsizetype levelScanBytes = 128;

bool isAsciiLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The level of a run of letters, upper-cased, or all when it is no level word.
LogLevel levelOfWord(const char *word, qsizetype length)
{
    char upper[8];
    for (qsizetype i = 0; i < length; ++i)
        upper[i] = char(word[i] & ~0x20);
    const QByteArrayView view(upper, length);
    struct Word
    {
        const char *text;
        LogLevel level;
    };
    static constexpr Word words[] = {
        { "ERROR", LogLevel::error },
        { "FATAL", LogLevel::error },
        { "CRIT", LogLevel::error },
        { "CRITICAL", LogLevel::error },
        { "WARN", LogLevel::warn },
        { "WARNING", LogLevel::warn },
        { "INFO", LogLevel::info },
        { "DEBUG", LogLevel::debug },
        { "TRACE", LogLevel::debug },
    };
    for (const Word &candidate : words) {
        if (view == QByteArrayView(candidate.text))
            return candidate.level;
    }
    return LogLevel::all;
}

// Finds line ends in one pass over the text: the next LF and the next CR are
// each searched once and remembered until the scan passes them, so a text
// terminated by CR alone is not searched to its end for an LF on every line.
class LineEndFinder
{
public:
    explicit LineEndFinder(const char *end) : m_end(end) { }

    // End of the line starting at begin: the first CR or LF, or end.
    const char *lineEnd(const char *begin)
    {
        m_nextLf = nextOf('\n', m_nextLf, begin);
        m_nextCr = nextOf('\r', m_nextCr, begin);
        return qMin(m_nextLf, m_nextCr);
    }

private:
    const char *nextOf(char byte, const char *known, const char *begin) const
    {
        if (known && known >= begin)
            return known;
        const auto *found = static_cast<const char *>(std::memchr(begin, byte, size_t(m_end - begin)));
        return found ? found : m_end;
    }

    const char *m_end;
    const char *m_nextLf = nullptr;
    const char *m_nextCr = nullptr;
};

} // namespace

LogLevel LogLines::levelOfLine(QByteArrayView line)
{
    const char *p = line.data();
    const char *end = p + qMin(line.size(), levelScanBytes);
    while (p < end) {
        if (!isAsciiLetter(*p)) {
            ++p;
            continue;
        }
        const char *start = p;
        while (p < end && isAsciiLetter(*p))
            ++p;
        const qsizetype length = p - start;
        if (length >= 4 && length <= 8) {
            const LogLevel level = levelOfWord(start, length);
            if (level != LogLevel::all)
                return level;
        }
    }
    return LogLevel::all;
}

LogLines LogLines::read(const QString &text, LogLevel level, const QString &query, std::stop_token stop)
{
    return readUtf8(text.toUtf8(), level, query, std::move(stop));
}

LogLines LogLines::readUtf8(QByteArrayView utf8, LogLevel level, const QString &query, std::stop_token stop)
{
    LogLines result;
    const QString lowerQuery = query.toLower();
    const char *p = utf8.data();
    const char *end = p + utf8.size();
    LineEndFinder finder(end);
    while (p < end) {
        if (stop.stop_requested())
            break;
        const char *lineStop = finder.lineEnd(p);
        const QByteArrayView line(p, lineStop - p);
        p = lineStop;
        if (p < end)
            p += (*p == '\r' && p + 1 < end && p[1] == '\n') ? 2 : 1;
        const LogLevel lineLevel = levelOfLine(line);
        if (level != LogLevel::all && lineLevel != level)
            continue;
        QString lineText = QString::fromUtf8(line);
        if (!lowerQuery.isEmpty() && !lineText.toLower().contains(lowerQuery))
            continue;
        result.width = qMax(result.width, qint64(line.size()));
        result.rows.push_back({ std::move(lineText), lineLevel });
    }
    return result;
}

} // namespace tolvane
