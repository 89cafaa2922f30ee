/*
 * Gives the text engine its grapheme, code-point and trimming operations on UTF-16 views. The
 * grapheme functions take a cheap path for pure ASCII and use QTextBoundaryFinder otherwise, and
 * both paths must agree on where boundaries lie. Returned views point into the caller's text,
 * which must outlive them.
 */
#include "core/imaging/smartmosaic/smartmosaictext_p.h"

#include <QChar>
#include <QTextBoundaryFinder>

namespace tolvane::smartmosaic {

namespace {

bool isAscii(QStringView text)
{
    for (const QChar c : text)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

} // namespace

QList<QStringView> graphemes(QStringView text)
{
    QList<QStringView> pieces;
    if (isAscii(text)) {
        // Only CR LF joins two ASCII characters into one grapheme.
        pieces.reserve(text.size());
        for (qsizetype i = 0; i < text.size(); ++i) {
            const qsizetype length = (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ? 2 : 1;
            pieces.append(text.mid(i, length));
            // Skips the LF already taken together with its CR, so "a", CR, LF, "b" gives three
            // pieces.
            i += length - 1;
        }
        return pieces;
    }
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.data(), text.size());
    qsizetype start = 0;
    // toNextBoundary returns -1 after the end, which stops the loop once the last cluster is
    // added.
    for (qsizetype next = finder.toNextBoundary(); next > 0; next = finder.toNextBoundary()) {
        pieces.append(text.mid(start, next - start));
        start = next;
    }
    return pieces;
}

qsizetype graphemeCount(QStringView text)
{
    return graphemes(text).size();
}

bool isGraphemeRange(QStringView text, TextRange range)
{
    if (range.start < 0 || range.length < 0 || range.end() > text.size())
        return false;
    if (isAscii(text)) {
        // In ASCII the one kind of position that is no boundary lies between CR and LF; both ends
        // of the text pass.
        const auto inside = [text](qsizetype at) { return at > 0 && at < text.size() && text[at - 1] == u'\r' && text[at] == u'\n'; };
        return !inside(range.start) && !inside(range.end());
    }
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.data(), text.size());
    const auto boundary = [&finder](qsizetype at) {
        finder.setPosition(at);
        return finder.isAtBoundary();
    };
    return boundary(range.start) && boundary(range.end());
}

bool isLetterOrNumber(char32_t c)
{
    return QChar::isLetter(c) || QChar::isNumber(c);
}

char32_t codePointBefore(QStringView text, qsizetype position)
{
    if (position <= 0 || position > text.size())
        return 0;
    const QChar last = text[position - 1];
    // A surrogate without its partner is returned as it stands, so callers get a non-zero value
    // that is neither letter nor number.
    if (last.isLowSurrogate() && position >= 2 && text[position - 2].isHighSurrogate())
        return QChar::surrogateToUcs4(text[position - 2], last);
    return last.unicode();
}

char32_t codePointAt(QStringView text, qsizetype position)
{
    if (position < 0 || position >= text.size())
        return 0;
    const QChar first = text[position];
    if (first.isHighSurrogate() && position + 1 < text.size() && text[position + 1].isLowSurrogate())
        return QChar::surrogateToUcs4(first, text[position + 1]);
    return first.unicode();
}

bool isHorizontalSpace(char32_t c)
{
    return c == u'\t' || QChar::category(c) == QChar::Separator_Space;
}

QStringView trimmedHorizontalSpace(QStringView text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    // Testing single units is enough, since no space separator lies outside the BMP.
    while (start < end && isHorizontalSpace(text[start].unicode()))
        ++start;
    while (end > start && isHorizontalSpace(text[end - 1].unicode()))
        --end;
    return text.sliced(start, end - start);
}

QStringView trimmedSpace(QStringView text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    const auto space = [](QChar c) { return c.isSpace() || c == QChar(0x85); };
    while (start < end && space(text[start]))
        ++start;
    while (end > start && space(text[end - 1]))
        --end;
    // Even an empty result points into text; leadingLabel subtracts the two data pointers to find
    // its offset.
    return text.sliced(start, end - start);
}

} // namespace tolvane::smartmosaic
