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
}

void HighlightPieces::edit(qsizetype position, qsizetype removed, qsizetype added)
{
    m_length = std::max<qsizetype>(0, m_length - removed + added);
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
}

std::optional<HighlightPieces::Request> HighlightPieces::next() const
{
    if (m_finished || m_start >= m_length)
        return std::nullopt;
    // The first part after a new text or an edit is short: it holds the lines in view.
    const qsizetype base = m_short ? std::max<qsizetype>(1, m_pieceLength / 4) : m_pieceLength;
    const qsizetype end = std::min(m_length, m_start + base + m_extra + 2 * m_lookahead);
    const Range range { m_start, end - m_start };
    return Request { range, end == m_length ? range.length : range.length - 2 * m_lookahead };
}

qsizetype HighlightPieces::longer(qsizetype extra) const
{
    // Twice as long each time, so a text with no good place to end costs a
    // few times its whole highlight at most.
    return 2 * (m_pieceLength + extra) - m_pieceLength;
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
    }

    const bool last = asked.location + asked.length == m_length;
    if (last) {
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
    m_extra = 0;
    m_doneUpTo = std::max(m_doneUpTo, cut);
    return paint;
}

} // namespace tolvane
