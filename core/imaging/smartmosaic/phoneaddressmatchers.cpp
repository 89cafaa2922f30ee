/*
 * Searches one line of text in passes, the patterns first and the optional platform detector last.
 * Phone hits from all three passes go through one PhoneCandidates object, which drops a range that
 * meets an accepted one, so the order of the passes decides which confidence and reason a number
 * gets. Detector hits must also pass keepsDetectorHit, since they come without the shape that the
 * patterns enforce. Address hits have no such collector: the pattern and the detector can both
 * report the same place.
 */
#include "core/imaging/smartmosaic/phoneaddressmatchers.h"

#include "core/imaging/smartmosaic/ibanranges.h"
#include "core/imaging/smartmosaic/sensitivetextvalidators.h"
#include "core/imaging/smartmosaic/smartmosaictext_p.h"

namespace tolvane::SmartMosaicTextEngine {

namespace {

// The phone candidates of one call, with the ranges accepted so far.
class PhoneCandidates
{
public:
    // Only a view is stored, so the characters behind text must outlive this object.
    explicit PhoneCandidates(QStringView text) : m_text(text) { }

    // Adds the candidate unless it overlaps an accepted one or is an ordinary number.
    void offer(TextRange range, double confidence, const QString &reason)
    {
        if (!acceptable(range))
            return;
        // The finding keeps the full range, while its text loses the blanks at both ends.
        m_found.append({ range, SmartMosaicCategory::phoneNumber, confidence, trimmed(range).toString(), reason });
    }

    bool acceptable(TextRange range) const
    {
        if (!smartmosaic::isGraphemeRange(m_text, range))
            return false;
        // The first accepted range wins; a later candidate is dropped even if it is longer or
        // overlaps by one unit.
        for (const LineFinding &accepted : m_found)
            if (accepted.range.intersects(range))
                return false;
        return !isIncidentalNumber(trimmed(range), m_text, range.start);
    }

    QStringView trimmed(TextRange range) const { return smartmosaic::trimmedHorizontalSpace(m_text.sliced(range.start, range.length)); }
    QList<LineFinding> found() const { return m_found; }

private:
    const QStringView m_text;
    QList<LineFinding> m_found;
};

// Whether the text just before start ends like a code such as "AB12" (two capitals, two digits).
bool followsLetterDigitCode(QStringView text, qsizetype start)
{
    const QList<QStringView> before = smartmosaic::graphemes(text.left(start));
    // Six characters leave room for two blanks after a four-character code. "AB12" and one blank
    // give the window "AB12 ", trimmed to "AB12", a code; with three blanks the window starts at
    // "B" and only three characters remain.
    const qsizetype from = qMax<qsizetype>(0, before.size() - 6);
    QString window;
    for (qsizetype i = from; i < before.size(); ++i)
        window += before[i];
    const QList<QStringView> last = smartmosaic::graphemes(smartmosaic::trimmedHorizontalSpace(window));
    if (last.size() < 4)
        return false;
    // Counts from the end, so code(4) is the first character of the code; the size check above
    // keeps the index valid.
    const auto code = [&last](qsizetype fromEnd) { return smartmosaic::codePointAt(last[last.size() - fromEnd], 0); };
    return QChar::isUpper(code(4)) && QChar::isUpper(code(3)) && QChar::isDigit(code(2)) && QChar::isDigit(code(1));
}

// The detector's own filters: digit count, separators, card numbers, codes.
bool keepsDetectorHit(QStringView text, TextRange range, QStringView trimmed)
{
    const qsizetype digits = digitsOnly(trimmed).size();
    const bool international = trimmed.startsWith(u'+');
    if (digits > (international ? 15 : 13))
        return false;
    // The text is already trimmed, so a blank counts as a separator only inside the number.
    const bool separated = international || trimmed.contains(u'(') || trimmed.contains(u'-') || trimmed.contains(u' ');
    // Eight to ten digits need a separator: "5551234567" is refused here, "555-123-4567" goes on.
    // Eleven or more digits pass without one.
    if (digits <= 7 || (digits <= 10 && !separated))
        return false;
    // A run this long that passes the Luhn check is treated as a card number, even after a plus
    // sign.
    if (digits >= 13 && isLuhnValid(trimmed))
        return false;
    if (digits == 18)
        return false;
    return !followsLetterDigitCode(text, range.start);
}

} // namespace

QList<LineFinding> matchPhoneNumbers(QStringView text, const PhoneDataDetector *detector)
{
    PhoneCandidates candidates(text);
    chinaMobileRegex().forEachMatch(text, [&](const RegularExpression::Match &match) {
        candidates.offer(match.range(), 0.92, QStringLiteral("L1 Mainland China mobile number"));
        return true;
    });
    internationalPhoneRegex().forEachMatch(text, [&](const RegularExpression::Match &match) {
        const std::optional<TextRange> number = match.group(1);
        // Returning true moves on to the next match; it does not accept this one.
        if (!number)
            return true;
        const qsizetype digits = digitsOnly(text.sliced(number->start, number->length)).size();
        if (digits >= 9 && digits <= 15)
            candidates.offer(*number, 0.91, QStringLiteral("L1 International phone number (E.164)"));
        return true;
    });
    // Runs last, so a mobile number already found at 0.92 is not reported again at 0.86.
    if (detector) {
        for (const TextRange &range : detector->matches(text)) {
            // sliced does not clamp, so the bounds must be checked before trimmed cuts the text.
            if (range.start < 0 || range.end() > text.size())
                continue;
            if (keepsDetectorHit(text, range, candidates.trimmed(range)))
                candidates.offer(range, 0.86, QStringLiteral("L1 International phone number (NSDataDetector)"));
        }
    }
    return candidates.found();
}

QList<LineFinding> matchStreetAddresses(QStringView text, const AddressDataDetector *detector)
{
    QList<LineFinding> found;
    chinaAddressRegex().forEachMatch(text, [&](const RegularExpression::Match &match) {
        const std::optional<TextRange> address = match.group(1);
        if (!address || !smartmosaic::isGraphemeRange(text, *address))
            return true;
        const QStringView captured = text.sliced(address->start, address->length);
        // The minimum counts characters as a reader sees them, not UTF-16 units.
        if (smartmosaic::graphemeCount(captured) >= 8)
            found.append({ *address, SmartMosaicCategory::physicalAddress, 0.88, captured.toString(), QStringLiteral("L1 Chinese street address") });
        return true;
    });
    if (detector) {
        for (const AddressDetectorMatch &match : detector->matches(text)) {
            if (match.range.start < 0 || match.range.end() > text.size() || !smartmosaic::isGraphemeRange(text, match.range))
                continue;
            // A street alone is not enough: it needs a city or a postal code beside it, and either
            // one will do.
            if (match.street.isEmpty() || (match.city.isEmpty() && match.postalCode.isEmpty()))
                continue;
            found.append({ match.range, SmartMosaicCategory::physicalAddress, 0.88, text.sliced(match.range.start, match.range.length).toString(),
                QStringLiteral("L1 Street address (NSDataDetector)") });
        }
    }
    return found;
}

} // namespace tolvane::SmartMosaicTextEngine
