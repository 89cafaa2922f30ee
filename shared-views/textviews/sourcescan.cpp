#include "shared-views/textviews/sourcescan.h"

#include <algorithm>

namespace tolvane {

namespace SourceScan {

std::vector<qsizetype> lineStarts(QStringView text, std::stop_token stop)
{
    std::vector<qsizetype> starts { 0 };
    const char16_t *units = text.utf16();
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        if (i % 8192 == 0 && stop.stop_requested())
            return {};
        const char16_t unit = units[i];
        if (unit == u'\n')
            starts.push_back(i + 1);
        else if (unit == u'\r' && (i + 1 >= size || units[i + 1] != u'\n'))
            starts.push_back(i + 1);
    }
    return starts;
}

int rulerThickness(qsizetype lineCount)
{
    int digits = 1;
    for (qsizetype n = lineCount; n >= 10; n /= 10)
        ++digits;
    return std::max(3, digits) * 8 + 20;
}

QList<TextRange> findMatches(QStringView text, const QString &query, std::stop_token stop)
{
    QList<TextRange> matches;
    if (query.isEmpty() || text.isEmpty())
        return matches;
    qsizetype from = 0;
    while (from < text.size()) {
        if (stop.stop_requested())
            return {};
        const qsizetype found = text.indexOf(query, from, Qt::CaseInsensitive);
        if (found < 0)
            break;
        matches.push_back({ found, query.size() });
        from = found + query.size();
    }
    return matches;
}

} // namespace SourceScan

LineEndingMap::LineEndingMap(const QString &source)
{
    bool sawBreak = false;
    m_document.reserve(source.size());
    for (qsizetype i = 0; i < source.size(); ++i) {
        const QChar c = source[i];
        if (c != u'\r') {
            if (c == u'\n' && !sawBreak)
                sawBreak = true;
            m_document += c;
            continue;
        }
        const bool pair = i + 1 < source.size() && source[i + 1] == u'\n';
        if (!sawBreak) {
            sawBreak = true;
            m_lineBreak = pair ? QStringLiteral("\r\n") : QStringLiteral("\r");
        }
        m_document += u'\n';
        if (pair) {
            m_pairs.push_back(i);
            ++i;
        }
    }
}

qsizetype LineEndingMap::toDocument(qsizetype sourceOffset) const
{
    const auto before = std::lower_bound(m_pairs.begin(), m_pairs.end(), sourceOffset) - m_pairs.begin();
    return sourceOffset - before;
}

qsizetype LineEndingMap::toSource(qsizetype documentOffset) const
{
    // The k-th pair's LF sits at document offset pairs[k] - k.
    qsizetype low = 0;
    qsizetype high = qsizetype(m_pairs.size());
    while (low < high) {
        const qsizetype mid = (low + high) / 2;
        if (m_pairs[mid] - mid < documentOffset)
            low = mid + 1;
        else
            high = mid;
    }
    return documentOffset + low;
}

TextRange LineEndingMap::toDocument(TextRange sourceRange) const
{
    const qsizetype start = toDocument(sourceRange.location);
    return { start, toDocument(sourceRange.end()) - start };
}

QString LineEndingMap::restore(const QString &documentText) const
{
    if (m_lineBreak == u"\n")
        return documentText;
    QString text = documentText;
    text.replace(u'\n', m_lineBreak);
    return text;
}

} // namespace tolvane
