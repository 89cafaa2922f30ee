/*
 * Splits log text into lines, gives each a severity and keeps those that pass a level filter and a
 * case-insensitive search. read() takes UTF-16 and readUtf8() raw bytes, but both follow the same
 * steps; levelOfText() counts UTF-8 bytes so that its scan limit falls where levelOfLine() has it.
 * In both, width is the longest kept line in UTF-8 bytes. A stop request is checked before each
 * line and ends the scan with the rows found so far.
 */
#include "core/text/loglines.h"

#include <algorithm>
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
    // The buffer has no room beyond 8 letters, so callers pass runs of 4 to 8, the lengths of the
    // shortest and longest words in the table.
    char upper[8];
    // Clearing bit 0x20 turns a lower-case ASCII letter into its capital: e, 0x65, becomes E,
    // 0x45. This holds for letters only, which the callers ensure.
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
        // begin must not move backwards between calls: a remembered position is reused while it is
        // not behind begin, so a nearer one would be missed.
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
        // m_end stands for no further hit; it is remembered as well, which ends the searching for
        // that byte.
        return found ? found : m_end;
    }

    const char *m_end;
    const char *m_nextLf = nullptr;
    const char *m_nextCr = nullptr;
};

} // namespace

// Returns the level of the first level word within the scan limit, so INFO retry after ERROR gives
// info. A run of letters crossing the limit is judged by its part inside.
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

namespace {

// UTF-8 length of a UTF-16 text; an unpaired surrogate counts as U+FFFD.
qint64 utf8Length(QStringView text)
{
    qint64 length = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        if (unit < 0x80)
            length += 1;
        else if (unit < 0x800)
            length += 2;
        else if (QChar::isHighSurrogate(unit) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) {
            length += 4;
            // The pair is one character of four bytes, so its second half must not be counted
            // again.
            ++i;
        } else
            length += 3;
    }
    return length;
}

// The level of a line judged on its first 128 bytes in UTF-8, as levelOfLine does.
LogLevel levelOfText(QStringView line)
{
    char word[8];
    qsizetype length = 0;
    qint64 bytes = 0;
    // The extra round past the end reads as a blank, which closes a word standing last in the
    // line; reaching the scan limit closes one in the same way.
    for (qsizetype i = 0; i <= line.size(); ++i) {
        const bool inScan = i < line.size() && bytes < levelScanBytes;
        const char16_t unit = inScan ? line[i].unicode() : u' ';
        if (unit < 0x80 && isAsciiLetter(char(unit))) {
            if (length < qsizetype(sizeof word))
                word[length] = char(unit);
            // Counts on past the buffer, so a run of nine letters is refused rather than cut to
            // eight.
            ++length;
        } else {
            if (length >= 4 && length <= 8) {
                const LogLevel level = levelOfWord(word, length);
                if (level != LogLevel::all)
                    return level;
            }
            length = 0;
        }
        if (!inScan)
            break;
        // A high surrogate adds 3 and the low one after it 1, together the 4 bytes of the
        // character in UTF-8.
        bytes += unit < 0x80 ? 1 : unit < 0x800 ? 2 : (QChar::isLowSurrogate(unit) && i > 0 && QChar::isHighSurrogate(line[i - 1].unicode())) ? 1 : 3;
    }
    return LogLevel::all;
}

} // namespace

LogLines LogLines::read(const QString &text, LogLevel level, const QString &query, std::stop_token stop)
{
    // Split in place: no copy of the whole text besides the rows.
    LogLines result;
    const QString lowerQuery = query.toLower();
    const QStringView all(text);
    const qsizetype size = all.size();
    qsizetype p = 0;
    // -2 means not searched yet and -1 none left; a found position is kept until p passes it, so a
    // text without LF is searched for one just once.
    qsizetype nextLf = -2;
    qsizetype nextCr = -2;
    while (p < size) {
        if (stop.stop_requested())
            break;
        if (nextLf != -1 && nextLf < p)
            nextLf = all.indexOf(u'\n', p);
        if (nextCr != -1 && nextCr < p)
            nextCr = all.indexOf(u'\r', p);
        qsizetype lineStop = size;
        if (nextLf >= 0)
            lineStop = nextLf;
        if (nextCr >= 0)
            lineStop = std::min(lineStop, nextCr);
        const QStringView line = all.sliced(p, lineStop - p);
        p = lineStop;
        // CR LF is stepped over as one line end: in a\r\nb, p goes from 1 to 3. A terminator at
        // the very end of the text adds no empty row.
        if (p < size)
            p += (all[p] == u'\r' && p + 1 < size && all[p + 1] == u'\n') ? 2 : 1;
        const LogLevel lineLevel = levelOfText(line);
        if (level != LogLevel::all && lineLevel != level)
            continue;
        QString lineText = line.toString();
        if (!lowerQuery.isEmpty() && !lineText.toLower().contains(lowerQuery))
            continue;
        result.width = qMax(result.width, utf8Length(line));
        result.rows.push_back({ std::move(lineText), lineLevel });
    }
    return result;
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
        // The level is judged on the raw bytes, so lines it filters out are never decoded.
        QString lineText = QString::fromUtf8(line);
        if (!lowerQuery.isEmpty() && !lineText.toLower().contains(lowerQuery))
            continue;
        result.width = qMax(result.width, qint64(line.size()));
        result.rows.push_back({ std::move(lineText), lineLevel });
    }
    return result;
}

} // namespace tolvane
