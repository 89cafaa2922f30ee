#pragma once

#include "core/highlight/sourcehighlighter.h"

#include <optional>
#include <vector>

namespace tolvane {

// Plans the highlight of a long text in parts from its start, so that the
// tokens of the parts put together are those of the whole text highlighted
// at once. Each part starts where the one before found the text back at the
// top level of the language and runs on past where it will end, so what
// follows a break is seen; the part after it is then checked on the text
// the two share. When they disagree, the start was wrong: the part before
// is highlighted again, longer. Offsets are offsets into the whole text.
// One thread.
class HighlightPieces
{
public:
    using Range = SourceHighlighter::Token::Range;
    using Token = SourceHighlighter::Token;

    // The usual part (the first after a new text or an edit is a quarter of
    // it), and what each part runs on past its end (twice this) and the
    // stretch the next part is checked on.
    static constexpr qsizetype defaultPieceLength = 1 << 15;
    static constexpr qsizetype defaultLookahead = 1 << 11;

    explicit HighlightPieces(qsizetype length = 0, qsizetype pieceLength = defaultPieceLength, qsizetype lookahead = defaultLookahead);

    // A new text: everything is done again.
    void reset(qsizetype length);
    // The text changed at position: removed units became added ones. The
    // parts from the last checked start well before position on are done
    // again, until one ends where a part started before the change.
    void edit(qsizetype position, qsizetype removed, qsizetype added);

    // The range to highlight next and the limit to pass with it, counted
    // from the range's start; nothing when the whole text is done.
    struct Request
    {
        Range range;
        qsizetype limit = 0;
    };
    std::optional<Request> next() const;

    // The piece highlighted for next(): the tokens to paint now, counted from
    // range's start, with range empty when nothing is final yet.
    struct Paint
    {
        Range range;
        std::vector<Token> tokens;
    };
    Paint take(const SourceHighlighter::Piece &piece);

    // The text before this offset carries its final tokens.
    qsizetype doneUpTo() const { return m_doneUpTo; }
    // Where the next part starts, taken to be at the top level.
    qsizetype start() const { return m_start; }
    bool isDone() const { return !next(); }
    // Parts highlighted again, because the one after disagreed or no place to end was found.
    int retries() const { return m_retries; }

private:
    qsizetype longer(qsizetype extra) const;

    const qsizetype m_pieceLength;
    const qsizetype m_lookahead;
    qsizetype m_length = 0;
    qsizetype m_start = 0;
    qsizetype m_extra = 0;
    qsizetype m_doneUpTo = 0;
    bool m_finished = false;
    bool m_short = true;
    // Starts found right, ascending; 0 always is.
    std::vector<qsizetype> m_checked { 0 };
    // The part before the current one, and the tokens it gave on the stretch
    // [m_start, m_checkEnd) that the current part must give as well.
    qsizetype m_back = 0;
    qsizetype m_backExtra = 0;
    qsizetype m_checkEnd = -1;
    std::vector<Token> m_check;
    int m_retries = 0;
    // Checked starts after the last change, moved with it, and how far the
    // parts had come before it.
    std::vector<qsizetype> m_resume;
    qsizetype m_resumeDone = 0;
    bool m_resumeFinished = false;
};

} // namespace tolvane
