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

namespace {

QStringView breakText(LineEndingMap::Break kind)
{
    switch (kind) {
    case LineEndingMap::Break::lf:
        return u"\n";
    case LineEndingMap::Break::crlf:
        return u"\r\n";
    case LineEndingMap::Break::cr:
        return u"\r";
    case LineEndingMap::Break::soft:
        break;
    }
    return {};
}

// Appends document text whose LFs stand for breaks from index next on.
void appendWithBreaks(QString &out, QStringView text, const std::vector<LineEndingMap::Break> &breaks, std::size_t &next, LineEndingMap::Break fallback)
{
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = text.indexOf(u'\n', from);
        if (at < 0)
            break;
        out += text.sliced(from, at - from);
        out += breakText(next < breaks.size() ? breaks[next] : fallback);
        ++next;
        from = at + 1;
    }
    out += text.sliced(from);
}

qsizetype countBreaks(QStringView text)
{
    return text.count(u'\n');
}

} // namespace

LineEndingMap::LineEndingMap(const QString &source, qsizetype pieceLength)
{
    const char16_t *units = QStringView(source).utf16();
    const qsizetype size = source.size();
    bool sawBreak = false;
    // Source offset minus document offset at the current position.
    qsizetype shift = 0;
    qsizetype lineLength = 0;
    // While plain, the document is the source itself; from the first CR or
    // cut on it is built in runs, copied up to runStart.
    qsizetype runStart = 0;
    auto beginCopy = [&](qsizetype at) {
        if (m_plain) {
            m_plain = false;
            m_document.reserve(size + size / std::max<qsizetype>(pieceLength, 64) + 1);
        }
        m_document += QStringView(source).sliced(runStart, at - runStart);
    };
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t unit = units[i];
        if (unit == u'\n') {
            m_breaks.push_back(Break::lf);
            sawBreak = true;
            lineLength = 0;
            continue;
        }
        if (unit == u'\r') {
            const bool pair = i + 1 < size && units[i + 1] == u'\n';
            beginCopy(i);
            m_document += u'\n';
            m_breaks.push_back(pair ? Break::crlf : Break::cr);
            if (!sawBreak) {
                sawBreak = true;
                m_newBreak = pair ? Break::crlf : Break::cr;
            }
            lineLength = 0;
            if (pair) {
                const qsizetype document = i - shift;
                ++i;
                ++shift;
                m_shifts.push_back({ document + 1, i, shift });
            }
            runStart = i + 1;
            continue;
        }
        if (pieceLength > 0 && lineLength >= pieceLength && !QChar::isLowSurrogate(unit)) {
            beginCopy(i);
            const qsizetype document = i - shift;
            m_document += u'\n';
            m_breaks.push_back(Break::soft);
            m_softBreaks = true;
            --shift;
            m_shifts.push_back({ document + 1, i, shift });
            lineLength = 0;
            runStart = i;
        }
        ++lineLength;
    }
    if (m_plain)
        m_document = source;
    else
        m_document += QStringView(source).sliced(runStart);
}

qsizetype LineEndingMap::toDocument(qsizetype sourceOffset) const
{
    const auto after = std::upper_bound(m_shifts.begin(), m_shifts.end(), sourceOffset, [](qsizetype offset, const Shift &s) { return offset < s.source; });
    return sourceOffset - (after == m_shifts.begin() ? 0 : std::prev(after)->shift);
}

qsizetype LineEndingMap::toSource(qsizetype documentOffset) const
{
    const auto after =
        std::upper_bound(m_shifts.begin(), m_shifts.end(), documentOffset, [](qsizetype offset, const Shift &s) { return offset < s.document; });
    return documentOffset + (after == m_shifts.begin() ? 0 : std::prev(after)->shift);
}

TextRange LineEndingMap::toDocument(TextRange sourceRange) const
{
    const qsizetype start = toDocument(sourceRange.location);
    return { start, toDocument(sourceRange.end()) - start };
}

QString LineEndingMap::restore(QStringView documentText) const
{
    if (m_plain)
        return documentText.toString();
    const QStringView document = m_document;
    const qsizetype shorter = std::min(document.size(), documentText.size());
    qsizetype head = 0;
    while (head < shorter && document[head] == documentText[head])
        ++head;
    qsizetype tail = 0;
    while (tail < shorter - head && document[document.size() - 1 - tail] == documentText[documentText.size() - 1 - tail])
        ++tail;
    QString out;
    out.reserve(documentText.size() + documentText.size() / 8);
    std::size_t next = 0;
    appendWithBreaks(out, document.first(head), m_breaks, next, m_newBreak);
    const std::vector<Break> none;
    std::size_t fresh = 0;
    appendWithBreaks(out, documentText.sliced(head, documentText.size() - tail - head), none, fresh, m_newBreak);
    next += std::size_t(countBreaks(document.sliced(head, document.size() - tail - head)));
    appendWithBreaks(out, document.last(tail), m_breaks, next, m_newBreak);
    return out;
}

QString LineEndingMap::assemble(QStringView documentText, const std::vector<Break> &breaks, Break newBreak)
{
    if (newBreak == Break::lf && std::all_of(breaks.begin(), breaks.end(), [](Break b) { return b == Break::lf; }))
        return documentText.toString();
    QString out;
    out.reserve(documentText.size() + qsizetype(breaks.size()));
    std::size_t next = 0;
    appendWithBreaks(out, documentText, breaks, next, newBreak);
    return out;
}

void EditSpan::reset(qsizetype length)
{
    m_givenLength = length;
    m_length = length;
    m_head = 0;
    m_tail = 0;
    m_edited = false;
}

void EditSpan::edit(qsizetype position, qsizetype removed, qsizetype added)
{
    position = std::clamp<qsizetype>(position, 0, m_length);
    removed = std::clamp<qsizetype>(removed, 0, m_length - position);
    added = std::max<qsizetype>(added, 0);
    const qsizetype tail = m_length - position - removed;
    m_head = m_edited ? std::min(m_head, position) : position;
    m_tail = m_edited ? std::min(m_tail, tail) : tail;
    m_edited = true;
    m_length += added - removed;
}

void EditSpan::extend(qsizetype units)
{
    units = std::max<qsizetype>(units, 0);
    m_givenLength += units;
    m_length += units;
    if (m_edited)
        m_tail += units;
}

TextRange EditSpan::current() const
{
    if (!m_edited)
        return { m_length, 0 };
    return { m_head, std::max<qsizetype>(0, m_length - m_tail - m_head) };
}

TextRange EditSpan::given() const
{
    if (!m_edited)
        return { m_givenLength, 0 };
    return { std::min(m_head, m_givenLength), std::max<qsizetype>(0, m_givenLength - m_tail - m_head) };
}

} // namespace tolvane
