/*
 * Finds sensitive values that run over several recognised lines. scanAcrossLines links each line
 * to the one below it, joins up to three trimmed lines without a gap, and passes the text to
 * matchJoinedText after every line added from the second on. Matches are cut back into one piece
 * per source line: tokens and e-mails become drafts, while IBAN pieces go into the caller's
 * per-line lists. Private key blocks take a separate path that follows the lines down from a begin
 * marker.
 */
#include "core/imaging/smartmosaic/crosslinefindings.h"

#include "core/imaging/smartmosaic/drafts_p.h"
#include "core/imaging/smartmosaic/ibanranges.h"
#include "core/imaging/smartmosaic/sensitivetextpatterns.h"
#include "core/imaging/smartmosaic/smartmosaiclabellexicon.h"

#include <algorithm>
#include <cmath>

namespace tolvane::SmartMosaicTextEngine {

namespace {

constexpr double privateKeyConfidence = 0.96;
constexpr double joinedConfidence = 0.94;
const QString privateKeyReason = QStringLiteral("L1 Private Key Block");

QString joinedReason(const QString &label)
{
    return QStringLiteral("Joined across lines: %1").arg(label);
}

// The RFC 1421 header fields that may open the body of an encrypted PEM block.
bool isPEMHeader(QStringView text)
{
    return text.startsWith(u"Proc-Type:") || text.startsWith(u"DEK-Info:");
}

QStringList labelWords(QStringView label)
{
    QStringList words;
    for (const QStringView word : SmartMosaicLabelLexicon::words(label))
        words.append(word.toString());
    return words;
}

// A match has to touch both the first and the last segment. Since the text is tested at two lines
// and again at three, this stops a match within the first two from being reported twice. With
// segments at 0-10, 10-18 and 18-25, a match at 6-16 counts only in the two-line pass.
bool crossesJoin(TextRange match, const QList<StitchedSegment> &segments)
{
    const TextRange first = segments.front().joinedRange;
    const TextRange last = segments.back().joinedRange;
    return match.start < first.end() && last.start < match.end();
}

// The pieces of a crossing match, one per line, as (line index, range in that line).
QList<std::pair<qsizetype, TextRange>> piecesOf(TextRange match, const QList<StitchedSegment> &segments, const QList<SmartMosaicTextLine> &lines)
{
    QList<std::pair<qsizetype, TextRange>> pieces;
    for (const StitchedSegment &segment : segments) {
        const qsizetype from = std::max(match.start, segment.joinedRange.start);
        const qsizetype to = std::min(match.end(), segment.joinedRange.end());
        if (to <= from)
            continue;
        // Moves the overlap from joined to source positions. For a match at 6-16 and a segment at
        // 10-18 whose text began at 2 in its line, the overlap 10-16 becomes start 2, length 6.
        const TextRange piece { segment.sourceStart + from - segment.joinedRange.start, to - from };
        if (smartmosaic::isGraphemeRange(lines.at(segment.lineIndex).text, piece))
            pieces.append({ segment.lineIndex, piece });
    }
    return pieces;
}

void appendPieces(TextRange match, const QList<StitchedSegment> &segments, const QList<SmartMosaicTextLine> &lines, SmartMosaicCategory category,
                  const QString &reason, QList<DraftRegion> &drafts)
{
    for (const auto &[index, range] : piecesOf(match, segments, lines)) {
        const SmartMosaicTextLine &line = lines.at(index);
        appendDraft(drafts, line, range, category, joinedConfidence, textOf(line, range), reason);
    }
}

bool allLetters(QStringView text)
{
    if (text.isEmpty())
        return true;
    // Decoding to code points lets a letter stored as a surrogate pair count as one letter.
    for (const char32_t c : text.toUcs4())
        if (!QChar::isLetter(c))
            return false;
    return true;
}

// Whether the first e-mail match of text covers all of it.
bool isWholeEmail(QStringView text)
{
    const auto match = emailRegex().firstMatch(text);
    return match && match->range().start == 0 && match->range().length == text.size();
}

bool isSeparatorCharacter(char32_t c)
{
    return c == U':' || c == U'：' || c == U'=';
}

} // namespace

std::optional<qsizetype> nextLineIndex(const QRectF &box, const QList<SmartMosaicTextLine> &lines, bool relaxed)
{
    std::optional<qsizetype> best;
    double bestGap = 0;
    double bestDx = 0;
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const QRectF &candidate = lines.at(index).normalizedBox;
        // The centre must be strictly lower, so following these links always moves down the
        // picture and cannot loop.
        if (!(candidate.center().y() > box.center().y()))
            continue;
        const double average = std::max((candidate.height() + box.height()) * 0.5, 0.008);
        const double gap = candidate.top() - box.bottom();
        if (gap < -0.3 * average || gap > (relaxed ? 2.2 : 1.4) * average)
            continue;
        const double dx = std::abs(candidate.left() - box.left());
        // The left edges may differ by a quarter of the box's width within fixed bounds: a width
        // of 0.12 allows 0.03, and 0.5 allows only 0.05.
        const double tolerance = std::clamp(box.width() * 0.25, 0.025, 0.05);
        bool aligned = dx <= tolerance;
        if (!aligned && relaxed)
            aligned = std::max(candidate.left(), box.left()) < std::min(candidate.right(), box.right());
        if (!aligned)
            continue;
        // The smallest gap wins, then the closest left edge; on a full tie the earlier line in the
        // list stays.
        if (!best || gap < bestGap || (gap == bestGap && dx < bestDx)) {
            best = index;
            bestGap = gap;
            bestDx = dx;
        }
    }
    return best;
}

std::optional<qsizetype> firstSeparatorIndex(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i)
        if (isSeparatorCharacter(text[i].unicode()))
            return i;
    return std::nullopt;
}

void matchPrivateKeyBlock(qsizetype start, const QList<SmartMosaicTextLine> &lines, QList<DraftRegion> &drafts)
{
    const SmartMosaicTextLine &first = lines.at(start);
    const auto begin = privateKeyBeginRegex().firstMatch(first.text);
    if (!begin)
        return;
    // Group 1 is read without a check, so the begin pattern must capture it in every match; the
    // same holds for the end pattern below.
    const QStringList label = labelWords(QStringView(first.text).sliced(begin->group(1)->start, begin->group(1)->length));
    // Recorded before the body is examined, so a begin marker is reported even if no end marker
    // follows.
    appendDraft(drafts, first, begin->range(), SmartMosaicCategory::secretKey, privateKeyConfidence, textOf(first, begin->range()), privateKeyReason);
    for (auto next = nextLineIndex(first.normalizedBox, lines, true); next; next = nextLineIndex(lines.at(*next).normalizedBox, lines, true)) {
        const SmartMosaicTextLine &line = lines.at(*next);
        const QStringView trimmed = smartmosaic::trimmedSpace(line.text);
        const TextRange trimmedRange = rangeIn(line.text, trimmed);
        const auto end = privateKeyEndRegex().firstMatch(trimmed);
        if (end && end->range().start == 0) {
            const TextRange endLabel = *end->group(1);
            // An end marker with a different label does not close the block; the line then has to
            // pass as body text or the walk stops.
            if (labelWords(trimmed.sliced(endLabel.start, endLabel.length)) == label) {
                // The end match starts at 0 in the trimmed text, so its position in the line is
                // simply where the trimmed text begins.
                const TextRange range { trimmedRange.start, end->range().length };
                appendDraft(drafts, line, range, SmartMosaicCategory::secretKey, privateKeyConfidence, textOf(line, range), privateKeyReason);
                return;
            }
        }
        if (!isPEMHeader(trimmed) && !base64LineRegex().hasMatch(trimmed))
            return;
        appendDraft(drafts, line, trimmedRange, SmartMosaicCategory::secretKey, privateKeyConfidence, trimmed.toString(), privateKeyReason);
    }
}

bool isFalseEmailJoin(const StitchedSegment &segment, QStringView joined, TextRange match)
{
    const qsizetype lo = match.start;
    const qsizetype hi = match.end();
    const qsizetype p = segment.joinedRange.start;
    // Only a match with characters on both sides of this segment's start can be a product of the
    // join.
    if (!(lo < p && p < hi))
        return false;
    // A line opening with a dot reads as the rest of a domain, so the join is taken as real.
    if (joined[p] == u'.')
        return false;
    const QStringView left = joined.sliced(lo, p - lo);
    const QStringView right = joined.sliced(p, hi - p);
    // The lower line is a complete address and the upper one only added letters. At the start of
    // the text those letters must be a known field name for the join to be false. After other text
    // it is false unless a separator comes just before: "To: ann" may continue below, "hello ann"
    // may not.
    if (allLetters(left) && isWholeEmail(right)) {
        const QStringView before = smartmosaic::trimmedSpace(joined.first(lo));
        if (before.isEmpty())
            return SmartMosaicLabelLexicon::plainFieldNames().contains(left.toString().toLower());
        return !isSeparatorCharacter(smartmosaic::codePointBefore(before, before.size()));
    }
    if (!isWholeEmail(left))
        return false;
    const char32_t next = smartmosaic::codePointAt(joined, hi);
    // The upper line already holds a complete address. Three or more letters from the next line
    // are a new word if a space follows or they start with a capital, as in "Phone".
    if (right.size() > 2 && allLetters(right)) {
        if ((next != 0 && QChar::isSpace(next)) || QChar::isUpper(smartmosaic::codePointAt(right, 0)))
            return true;
    }
    // An "@" or separator right after the match shows that the lower line began another address or
    // a label. Otherwise the join stands, as when "co" is completed by "m".
    return next == U'@' || isSeparatorCharacter(next);
}

void matchJoinedText(const QString &joined, const QList<StitchedSegment> &segments, const QList<SmartMosaicTextLine> &lines, QList<QList<TextRange>> &ibanRanges,
                     QList<DraftRegion> &drafts)
{
    if (segments.size() < 2)
        return;
    for (const APITokenMatch &token : apiTokenMatches(joined))
        if (crossesJoin(token.range, segments))
            appendPieces(token.range, segments, lines, SmartMosaicCategory::secretKey, joinedReason(token.label), drafts);
    // Qualified because the parameter of the same name hides the function. That list needs an
    // entry for every line index, which scanAcrossLines ensures.
    for (const TextRange &iban : SmartMosaicTextEngine::ibanRanges(joined)) {
        if (!crossesJoin(iban, segments))
            continue;
        for (const auto &[index, range] : piecesOf(iban, segments, lines))
            ibanRanges[index].append(range);
    }
    QList<TextRange> emails;
    emailRegex().forEachMatch(joined, [&](const RegularExpression::Match &match) {
        const TextRange range = match.range();
        if (!scaledAssetNameRegex().hasMatch(QStringView(joined).sliced(range.start, range.length)))
            emails.append(range);
        return true;
    });
    const QString reason = joinedReason(QStringLiteral("Email"));
    for (const TextRange &email : emails) {
        // Joins lie at the start of every segment but the first, and one false join rejects the
        // address.
        const bool falseJoin = std::any_of(segments.begin() + 1, segments.end(), [&](const StitchedSegment &segment) { return isFalseEmailJoin(segment, joined, email); });
        if (!falseJoin && crossesJoin(email, segments))
            appendPieces(email, segments, lines, SmartMosaicCategory::email, reason, drafts);
    }
}

void scanAcrossLines(const QList<SmartMosaicTextLine> &lines, QList<QList<TextRange>> &ibanRanges, QList<DraftRegion> &drafts)
{
    if (lines.isEmpty())
        return;
    // Only grows the list, so ranges already recorded are kept.
    if (ibanRanges.size() < lines.size())
        ibanRanges.resize(lines.size());
    QList<std::optional<qsizetype>> next;
    next.reserve(lines.size());
    for (const SmartMosaicTextLine &line : lines)
        next.append(nextLineIndex(line.normalizedBox, lines, false));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Runs before the check for a following line, because the key walk uses the relaxed
        // spacing and may find a line where the strict link has none.
        matchPrivateKeyBlock(i, lines, drafts);
        if (!next.at(i))
            continue;
        QString joined;
        QList<StitchedSegment> segments;
        for (std::optional<qsizetype> k = i; k && segments.size() < 3; k = next.at(*k)) {
            const QString &text = lines.at(*k).text;
            const QStringView piece = smartmosaic::trimmedSpace(text);
            if (piece.isEmpty())
                break;
            if (!segments.isEmpty()) {
                if (const auto separator = firstSeparatorIndex(piece)) {
                    const QStringView head = piece.first(*separator);
                    // A later line that opens with its own label starts a new field, so the chain
                    // ends before it. The first line is exempt, since a value may follow its label
                    // there.
                    if (SmartMosaicLabelLexicon::labelKind(head)
                        || SmartMosaicLabelLexicon::plainFieldNames().contains(SmartMosaicLabelLexicon::normalizeLabel(head)))
                        break;
                }
            }
            // Must come before the append, while joined.size() is still the piece's start: after
            // "ABCD", the piece "EFG" gets start 4, length 3.
            segments.append({ *k, rangeIn(text, piece).start, { joined.size(), piece.size() } });
            joined += piece;
            if (segments.size() >= 2)
                matchJoinedText(joined, segments, lines, ibanRanges, drafts);
        }
    }
}

} // namespace tolvane::SmartMosaicTextEngine
