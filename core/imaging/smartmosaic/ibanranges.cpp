/*
 * Finds IBANs by starting at a regex match for their opening and walking on, one grapheme at a
 * time, until the country's length is reached; isValidIBAN then has the last word on the slice.
 * ibanRanges drives this for a whole text and ibanRange decides a single candidate, returning
 * nothing at the first rule that fails. Results are UTF-16 offsets into the text passed in,
 * although the walk counts graphemes. A separate test sorts out numbers that are not phone
 * numbers, first by their own shape and then by the character in front of them. Nothing is kept
 * between calls.
 */
#include "core/imaging/smartmosaic/ibanranges.h"

#include "core/imaging/smartmosaic/sensitivetextpatterns.h"
#include "core/imaging/smartmosaic/sensitivetextvalidators.h"
#include "core/imaging/smartmosaic/smartmosaictext_p.h"

namespace tolvane::SmartMosaicTextEngine {

namespace {

using smartmosaic::graphemes;

// Takes one grapheme, not a string. Accented letters, full-width digits and digits of other
// scripts are refused, because an IBAN is made of ASCII letters and digits.
bool isAsciiLetterOrDigit(QStringView character)
{
    // Refuses an empty view, on which front() would be invalid, and clusters of several code units
    // such as a letter with a combining mark or a surrogate pair.
    if (character.size() != 1)
        return false;
    const char16_t c = character.front().unicode();
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

// Decides which graphemes may stand between the groups of an IBAN without being counted. Only the
// ASCII hyphen is accepted as a dash, so an en dash ends the candidate.
bool isWhitespaceOrHyphen(QStringView character)
{
    if (character == u"-")
        return true;
    // Works on code points because a grapheme can hold more than one: a carriage return with its
    // line feed is a single cluster and passes as white space. An empty view also yields true, as
    // the loop finds nothing to object to.
    for (const char32_t c : character.toUcs4())
        if (!QChar::isSpace(c))
            return false;
    return true;
}

// Broader than the ASCII test above: it looks at the first code point of the grapheme, so a letter
// with combining marks still counts as a letter. The empty check has to come first because
// position 0 must exist.
bool startsWithLetterOrNumber(QStringView character)
{
    return !character.isEmpty() && smartmosaic::isLetterOrNumber(smartmosaic::codePointAt(character, 0));
}

} // namespace

// Each prefix match is judged on its own by ibanRange, and the accepted ranges are neither merged
// nor checked for overlap. A text without an accepted prefix gives an empty list.
QList<TextRange> ibanRanges(QStringView text)
{
    QList<TextRange> ranges;
    ibanPrefixRegex().forEachMatch(text, [&](const RegularExpression::Match &match) {
        if (const std::optional<TextRange> range = ibanRange(match, text))
            ranges.append(*range);
        // Returned for rejected candidates as well as accepted ones, so a prefix that fails is
        // treated no differently from a hit.
        return true;
    });
    return ranges;
}

// The match must come from this same text: its offsets are used directly to slice it, and sliced
// requires them to be in bounds.
std::optional<TextRange> ibanRange(const RegularExpression::Match &prefix, QStringView text)
{
    // Group 1 holds the country code; without it there is no length to look up.
    const std::optional<TextRange> countryRange = prefix.group(1);
    if (!countryRange)
        return std::nullopt;
    const qsizetype start = prefix.range().start;
    // Upper-casing lets a candidate written as "de" find the key "DE".
    const QString country = text.sliced(countryRange->start, countryRange->length).toString().toUpper();
    const auto length = ibanLengths().constFind(country);
    if (length == ibanLengths().cend())
        return std::nullopt;
    // The prefix counts as four characters already read, the country code and two check digits,
    // and the walk resumes right behind it. This number and the prefix pattern have to agree, or
    // every length would be off.
    int count = 4;
    qsizetype position = prefix.range().end();
    // Splitting into graphemes keeps a base letter and its combining mark together, so the mark
    // cannot be skipped or cut off from its letter.
    const QList<QStringView> rest = graphemes(text.sliced(position));
    qsizetype next = 0;
    // Separators are stepped over without being counted, and another character such as "." or "/"
    // rejects the candidate. The loop ends as soon as the length is reached, which keeps a space
    // after the IBAN out of the range. For "DE" it starts at 4 and takes 18 more characters;
    // written in groups of four, the 22 characters and 5 spaces give a range of 27 units.
    for (; count < *length && next < rest.size(); ++next) {
        const QStringView character = rest[next];
        if (isAsciiLetterOrDigit(character))
            ++count;
        else if (!isWhitespaceOrHyphen(character))
            return std::nullopt;
        // Advances by UTF-16 units, separators included, while next counts graphemes; the two are
        // not interchangeable.
        position += character.size();
    }
    // The text ended before the country's length was reached, so this is a fragment.
    if (count != *length)
        return std::nullopt;
    // A letter or digit directly behind the last character means the run is longer than an IBAN of
    // this country, so it is rejected rather than cut to fit. A space or punctuation mark there is
    // fine.
    if (next < rest.size() && startsWithLetterOrNumber(rest[next]))
        return std::nullopt;
    // The slice is passed as written, with its spaces and hyphens still inside.
    if (!isValidIBAN(text.sliced(start, position - start)))
        return std::nullopt;
    return TextRange { start, position - start };
}

// The checks up to the SSN test look at the value alone; the rest look at what stands directly
// before it in the line. The first one that applies settles the answer.
bool isIncidentalNumber(QStringView value, QStringView line, qsizetype at)
{
    // Outer blanks are removed first, since they would otherwise spoil the exact length test for
    // SSNs below.
    const QStringView trimmed = smartmosaic::trimmedHorizontalSpace(value);
    const QString digits = digitsOnly(trimmed);
    // The size test comes first, so front() is not called on an empty string. A digit repeated
    // throughout is treated as filler: "000000" qualifies, while "00000" has only five digits and
    // goes on to the next checks.
    if (digits.size() >= 6 && digits.count(digits.front()) == digits.size())
        return true;
    // Pointers let the loop go over the shared regex objects without copying them.
    for (const RegularExpression *pattern : { &numericDateRegex(), &dimensionsRegex(), &versionRegex(), &epochTimestampRegex() })
        if (pattern->hasMatch(trimmed))
            return true;
    // Eleven is the length of 3, 2 and 4 digits with two separators. The length test stops a
    // longer number from being taken for an SSN because of a part that looks like one.
    if (smartmosaic::graphemeCount(trimmed) == 11 && ssnRegex().hasMatch(trimmed))
        return true;
    // A value at the start of the line has no character before it, so context cannot speak against
    // it.
    if (at <= 0)
        return false;
    // The position is capped at the line's length, so one past the end means the whole line is
    // taken as context.
    const QList<QStringView> before = graphemes(line.left(qMin(at, line.size())));
    if (before.isEmpty())
        return false;
    // Only the first code point of the preceding grapheme is examined, so a combining mark on a
    // letter does not hide the letter.
    const char32_t c = smartmosaic::codePointAt(before.back(), 0);
    // A currency sign, a letter or an underscore touching the value makes it a price or part of an
    // identifier, as in "$5550100" or "id_5550100"; with a space between, this test does not
    // apply. The range check must precede the narrowing cast: without it a code point such as
    // U+10024 would shrink to U+0024 and pass for a dollar sign.
    return (c <= 0xFFFF && QStringView(u"$€£¥₽₩").contains(QChar(char16_t(c)))) || QChar::isLetter(c) || c == u'_';
}

} // namespace tolvane::SmartMosaicTextEngine
