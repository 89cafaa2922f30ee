#include "core/highlight/highlightpieces.h"

#include <algorithm>

namespace tolvane {

HighlightPieces::HighlightPieces(qsizetype length, qsizetype pieceLength, qsizetype lookahead)
    : m_pieceLength(std::max<qsizetype>(1, pieceLength)), m_lookahead(std::max<qsizetype>(1, lookahead))
{
    reset(length);
}

void HighlightPieces::reset(qsizetype length)
{
    m_length = std::max<qsizetype>(0, length);
    m_start = 0;
    m_extra = 0;
    m_doneUpTo = 0;
    m_finished = m_length == 0;
    m_checked = { 0 };
    m_back = 0;
    m_backExtra = 0;
    m_short = true;
    m_checkEnd = -1;
    m_check.clear();
    m_resume.clear();
}

void HighlightPieces::edit(qsizetype position, qsizetype removed, qsizetype added)
{
    m_length = std::max<qsizetype>(0, m_length - removed + added);
    // Starts past the change keep what follows them: when the parts meet one
    // again, the text after it is coloured as it was.
    const qsizetype shift = added - removed;
    std::vector<qsizetype> resume;
    for (const std::vector<qsizetype> *starts : { &m_checked, &m_resume }) {
        for (const qsizetype start : *starts) {
            if (start >= position + removed + m_lookahead)
                resume.push_back(start + shift);
        }
    }
    std::sort(resume.begin(), resume.end());
    resume.erase(std::unique(resume.begin(), resume.end()), resume.end());
    // Starts kept from a change before this one stand for where the parts had come.
    const bool wasFinished = m_resume.empty() ? m_finished : m_resumeFinished;
    const qsizetype doneBefore = m_resume.empty() ? m_doneUpTo : m_resumeDone;
    // A start one lookahead before the change saw none of it.
    auto kept = std::upper_bound(m_checked.begin(), m_checked.end(), position - m_lookahead);
    if (kept == m_checked.begin())
        ++kept;
    m_checked.erase(kept, m_checked.end());
    m_start = m_checked.back();
    m_extra = 0;
    m_doneUpTo = std::min(m_doneUpTo, m_start);
    m_finished = m_length == 0;
    m_back = m_start;
    m_backExtra = 0;
    m_short = true;
    m_checkEnd = -1;
    m_check.clear();
    m_resume = std::move(resume);
    // Where the parts stood before, past the last start kept.
    m_resumeDone = wasFinished ? m_length : doneBefore + shift;
    m_resumeFinished = wasFinished;
}

std::optional<HighlightPieces::Request> HighlightPieces::next() const
{
    if (m_finished || m_start >= m_length)
        return std::nullopt;
    // The first part after a new text or an edit is short: it holds the lines in view.
    const qsizetype base = m_short ? std::max<qsizetype>(1, m_pieceLength / 4) : m_pieceLength;
    qsizetype limit = base + m_extra;
    // Ends where a part started before a change, when one comes first, so
    // the two can meet; not when the part is tried again, longer.
    const auto resume = std::upper_bound(m_resume.begin(), m_resume.end(), m_start);
    if (m_extra == 0 && resume != m_resume.end() && *resume - m_start <= limit)
        limit = *resume - m_start;
    const qsizetype end = std::min(m_length, m_start + limit + 2 * m_lookahead);
    const Range range { m_start, end - m_start };
    return Request { range, end == m_length ? range.length : limit };
}

qsizetype HighlightPieces::longer(qsizetype extra) const
{
    // Twice as long each time, so a text with no good place to end costs a
    // few times its whole highlight at most.
    return std::min(2 * (m_pieceLength + extra) - m_pieceLength, m_length);
}

HighlightPieces::Paint HighlightPieces::take(const SourceHighlighter::Piece &piece)
{
    const std::optional<Request> request = next();
    if (!request)
        return {};
    const Range asked = request->range;
    const auto absoluteStart = [&](const Token &token) { return asked.location + token.range.location; };
    // A token on the shared stretch, cut at its end: what follows was not seen alike.
    const auto clipped = [&](const Token &token, qsizetype end) {
        const qsizetype at = absoluteStart(token);
        return Token { { at, std::min(at + token.range.length, end) - at }, token.light, token.dark };
    };

    if (m_checkEnd >= 0) {
        // The tokens the part before gave on the stretch both saw.
        std::vector<Token> seen;
        for (const Token &token : piece.tokens) {
            const qsizetype at = absoluteStart(token);
            if (at >= m_checkEnd)
                break;
            seen.push_back(clipped(token, m_checkEnd));
        }
        const bool agree = seen == m_check;
        m_checkEnd = -1;
        m_check.clear();
        if (!agree) {
            ++m_retries;
            m_start = m_back;
            m_extra = longer(m_backExtra);
            return {};
        }
        m_checked.push_back(m_start);
        // Checked where a part started before the change: the same state
        // there and the same text after it, so the rest is as it was.
        const auto met = std::lower_bound(m_resume.begin(), m_resume.end(), m_start);
        if (met != m_resume.end() && *met == m_start) {
            m_checked.insert(m_checked.end(), met + 1, m_resume.end());
            m_start = m_checked.back();
            m_doneUpTo = std::max(m_doneUpTo, std::min(m_resumeDone, m_length));
            m_finished = m_resumeFinished;
            m_back = m_start;
            m_backExtra = 0;
            m_resume.clear();
            return {};
        }
    }

    const bool last = asked.location + asked.length == m_length;
    if (last) {
        m_resume.clear();
        m_finished = true;
        m_doneUpTo = m_length;
        m_start = m_length;
        return { asked, piece.tokens };
    }
    if (piece.end <= 0 || piece.end > request->limit) {
        // No place to end: the same start again over more text. What lies
        // before the limit is final all the same.
        ++m_retries;
        m_extra = longer(m_extra);
        const qsizetype limit = asked.location + request->limit;
        Paint paint { { asked.location, request->limit }, {} };
        for (const Token &token : piece.tokens) {
            if (absoluteStart(token) >= limit)
                break;
            paint.tokens.push_back(token);
        }
        m_doneUpTo = std::max(m_doneUpTo, limit);
        return paint;
    }
    const qsizetype cut = asked.location + piece.end;
    Paint paint { { asked.location, piece.end }, {} };
    const qsizetype checkEnd = asked.location + asked.length - m_lookahead;
    for (const Token &token : piece.tokens) {
        const qsizetype at = absoluteStart(token);
        if (at < cut)
            paint.tokens.push_back(token);
        else if (at < checkEnd)
            m_check.push_back(clipped(token, checkEnd));
        else
            break;
    }
    m_checkEnd = checkEnd;
    m_back = m_start;
    m_backExtra = m_extra;
    m_short = false;
    m_start = cut;
    m_resume.erase(m_resume.begin(), std::lower_bound(m_resume.begin(), m_resume.end(), cut));
    m_extra = 0;
    m_doneUpTo = std::max(m_doneUpTo, cut);
    return paint;
}

} // namespace tolvane
