/*
 * Finds sensitive values through the field label near them. A first pass cuts every line into
 * parts at field separators and reads label and value inside one part. Lines that gave no draft go
 * to a second pass, which takes the whole line as a label and looks for a value to its right, then
 * below, using normalized boxes. Both passes end in classifyValue, which appends a draft only if
 * the value has the shape the label's kind expects. Results gather in the caller's list, and its
 * growth tells the passes whether a value was accepted.
 */
#include "core/imaging/smartmosaic/labelvaluepairing.h"

#include "core/imaging/smartmosaic/drafts_p.h"
#include "core/imaging/smartmosaic/ibanranges.h"
#include "core/imaging/smartmosaic/sensitivetextpatterns.h"
#include "core/imaging/smartmosaic/sensitivetextvalidators.h"
#include "core/imaging/smartmosaic/smartmosaiclabellexicon.h"

#include <algorithm>
#include <cmath>

namespace tolvane::SmartMosaicTextEngine {

namespace {

namespace lexicon = SmartMosaicLabelLexicon;
using Kind = SmartMosaicLabelKind;
using Category = SmartMosaicCategory;

// A successful match: text is the second half of the draft's reason, after the placement, as in
// "L2 Label above + Contact name".
struct Shape
{
    Category category;
    double confidence;
    QString text;
};

bool isLabelValueSeparator(QChar c)
{
    return c == u':' || c == u'：' || c == u'=';
}

bool isFieldSeparator(QChar c)
{
    return c == u'·' || c == u'|' || c == u'｜' || c == u';';
}

qsizetype firstLabelValueSeparator(QStringView text)
{
    // The first separator wins, so "a: b=c" splits into the label "a" and the value "b=c". A
    // result of -1 means there is none, and callers must test for it before slicing.
    for (qsizetype i = 0; i < text.size(); ++i)
        if (isLabelValueSeparator(text[i]))
            return i;
    return -1;
}

qsizetype length(QStringView text)
{
    // Counts graphemes, not UTF-16 units, so a letter with a combining accent is one towards the
    // length limits in classify.
    return smartmosaic::graphemeCount(text);
}

qsizetype wordCount(QStringView text)
{
    return lexicon::words(text).size();
}

bool hasNumber(QStringView text)
{
    // QChar::isNumber accepts every Unicode number category, so signs such as "½" count here as
    // well as 0 to 9.
    return smartmosaic::anyCodePoint(text, [](char32_t c) { return QChar::isNumber(c); });
}

bool hasLetter(QStringView text)
{
    return smartmosaic::anyCodePoint(text, [](char32_t c) { return QChar::isLetter(c); });
}

bool hasSpace(QStringView text)
{
    return smartmosaic::anyCodePoint(text, [](char32_t c) { return QChar::isSpace(c); });
}

template<typename Test> bool allCodePoints(QStringView text, Test test)
{
    // Written as "no code point fails", so empty text passes. The callers in classify test a
    // minimum length first.
    return !smartmosaic::anyCodePoint(text, [&](char32_t c) { return !test(c); });
}

bool isIdentifierCharacter(char32_t c)
{
    return QChar::isLetter(c) || QChar::isNumber(c) || c == U'-' || c == U' ';
}

qsizetype digitCount(QStringView text)
{
    return digitsOnly(text).size();
}

bool between(qsizetype value, qsizetype low, qsizetype high)
{
    return value >= low && value <= high;
}

// The shape the label's kind expects, when v has it.
std::optional<Shape> classify(Kind kind, QStringView v, const SmartMosaicTextLine &line, TextRange range)
{
    // All length limits below are in graphemes of the trimmed value. The cases return the shape or
    // nullopt and never fall through to another kind.
    const qsizetype n = length(v);
    switch (kind) {
    case Kind::password:
    case Kind::wifiPassword:
        // The placeholder test can only reject values of 13 graphemes or more; from 4 to 12,
        // length and word count alone decide. Up to three words are allowed, so a short passphrase
        // fits.
        if (between(n, 4, 64) && wordCount(v) <= 3 && (!isPlaceholderValue(v, false, 6) || n < 13))
            return Shape { Category::password, 0.87, QStringLiteral("Password value") };
        return std::nullopt;
    case Kind::secret: {
        if (!between(n, 8, 128) || hasSpace(v) || v.contains(u'(') || v.contains(u')') || isPlaceholderValue(v, false, 6))
            return std::nullopt;
        const double entropy = shannonEntropy(v);
        // A mix of letters and numbers is enough by itself; a value of letters alone must reach an
        // entropy of 3.2. The reason prints H in both cases, so a mixed value may show less than
        // 3.2.
        if ((hasNumber(v) && hasLetter(v)) || entropy >= 3.2)
            return Shape { Category::secretKey, 0.90, QStringLiteral("High-entropy key") + QString::asprintf(" (H=%.1f)", entropy) };
        return std::nullopt;
    }
    case Kind::financialBalance:
        if (currencyAmountRegex().hasMatch(v) || plainAmountRegex().hasMatch(v))
            return Shape { Category::financialAmount, 0.90, QStringLiteral("Amount format") };
        return std::nullopt;
    case Kind::bankAux:
        // A value that contains an IBAN is refused here, since IBANs have a category of their own.
        // Otherwise one of three forms is enough: 6 to 20 digits, a sort code, or a BIC in a value
        // shorter than 15 graphemes.
        if (ibanRanges(v).isEmpty() && (between(digitCount(v), 6, 20) || sortCodeRegex().hasMatch(v) || (bicRegex().hasMatch(v) && n < 15)))
            return Shape { Category::bankAuxCode, 0.87, QStringLiteral("Bank code format") };
        return std::nullopt;
    case Kind::ssn:
        if (ssnRegex().hasMatch(v) && isPlausibleSSN(v))
            return Shape { Category::ssn, 0.95, QStringLiteral("US SSN check") };
        return std::nullopt;
    case Kind::personName: {
        static const QString excluded = QStringLiteral("$＄€£¥￥₽₩/'`_={}");
        const bool cjk = lexicon::containsCJK(v);
        // A single character can be a whole name in CJK text, while other scripts need at least
        // two. Any number rules a name out.
        if (n < (cjk ? 1 : 2) || n > 40 || wordCount(v) > 4 || hasNumber(v))
            return std::nullopt;
        if (std::any_of(v.begin(), v.end(), [](QChar c) { return excluded.contains(c); }))
            return std::nullopt;
        const QString lower = v.toString().toLower();
        // Catches field captions that would pass as names, such as "Order ID".
        if (lower.endsWith(u" id") || lower.endsWith(u"_id"))
            return std::nullopt;
        return Shape { Category::personName, 0.80, QStringLiteral("Contact name") };
    }
    case Kind::bookingOrTracking:
        if (!between(n, 4, 34) || wordCount(v) > 3)
            return std::nullopt;
        // Without a number, the value must be capitals and hyphens throughout: "QXRTLM" passes,
        // "Pending" does not. Spaces and letters without case fail this test too.
        if (!hasNumber(v) && !allCodePoints(v, [](char32_t c) { return QChar::isUpper(c) || c == U'-'; }))
            return std::nullopt;
        return Shape { Category::bookingOrTrackingCode, 0.8 + 0.05, QStringLiteral("Booking, tracking or pickup code") };
    case Kind::recoveryCode:
        if (between(n, 6, 48) && (hasNumber(v) || v.contains(u'-')))
            return Shape { Category::recoveryCode, 0.90, QStringLiteral("2FA recovery code") };
        return std::nullopt;
    case Kind::meeting:
        if (digitCount(v) >= 4 && n <= 28)
            return Shape { Category::meetingInfo, 0.87, QStringLiteral("Meeting ID or password") };
        return std::nullopt;
    case Kind::deviceID:
        // A colon, slash or dot anywhere fails the character test, so at least four digits must
        // sit among letters, numbers, hyphens and plain spaces.
        if (between(n, 6, 40) && allCodePoints(v, isIdentifierCharacter) && digitCount(v) >= 4)
            return Shape { Category::deviceIdentifier, 0.87, QStringLiteral("Device serial number or IMEI") };
        return std::nullopt;
    case Kind::dob:
        if (dateRegex().hasMatch(v))
            return Shape { Category::dateOfBirth, 0.90, QStringLiteral("Date of birth format") };
        return std::nullopt;
    case Kind::imAccount:
        // At least one ASCII letter or digit is required, so a value written wholly in CJK
        // characters is not taken as an account.
        if (between(n, 3, 36) && wordCount(v) <= 2 && smartmosaic::anyCodePoint(v, [](char32_t c) { return c < 0x80 && QChar::isLetterOrNumber(c); }))
            return Shape { Category::imAccount, 0.8 + 0.05, QStringLiteral("Messaging account") };
        return std::nullopt;
    case Kind::phone:
        // The digits are counted apart from punctuation, so "+1 (555) 010-0199" has 11 and lies
        // within 7 to 15. The incidental-number test also gets the whole line and the value's
        // start in it.
        if (between(digitCount(v), 7, 15) && !isIncidentalNumber(v, line.text, range.start))
            return Shape { Category::phoneNumber, 0.90, QStringLiteral("Phone number") };
        return std::nullopt;
    case Kind::idNumber:
        if (between(n, 6, 24) && allCodePoints(v, isIdentifierCharacter) && digitCount(v) >= 2 && wordCount(v) <= 2)
            return Shape { Category::taxOrNationalID, 0.90, QStringLiteral("ID or tax number") };
        return std::nullopt;
    case Kind::address:
        // Nearly any text of 6 to 90 graphemes is accepted, because the label carries the
        // evidence; durations are the one form turned away.
        if (between(n, 6, 90) && !durationRegex().hasMatch(v))
            return Shape { Category::physicalAddress, 0.80, QStringLiteral("Street address") };
        return std::nullopt;
    }
    // Reached only for a kind without a case above. As the switch has no default, a compiler can
    // warn when a new kind is not handled.
    return std::nullopt;
}

void classifyValue(const char *placement, Kind kind, const QString &value, TextRange range, const SmartMosaicTextLine &line, QList<DraftRegion> &drafts)
{
    // The tests and the stored text use the trimmed value, but range goes into the draft as the
    // caller gave it.
    const QStringView v = smartmosaic::trimmedSpace(value);
    if (v.isEmpty() || lexicon::isNonValueLine(v))
        return;
    const std::optional<Shape> shape = classify(kind, v, line, range);
    if (!shape)
        return;
    appendDraft(drafts, line, range, shape->category, shape->confidence, v.toString(), QStringLiteral("L2 %1 + %2").arg(QString::fromLatin1(placement), shape->text));
}

bool isPasswordLike(std::optional<Kind> kind)
{
    return kind == Kind::password || kind == Kind::secret || kind == Kind::wifiPassword;
}

// Evaluates the part [from, to) of line's text.
void evaluatePart(const SmartMosaicTextLine &line, qsizetype from, qsizetype to, QList<DraftRegion> &drafts)
{
    // Needs 0 <= from <= to <= the text's size. An empty part is valid and arises when a line
    // starts or ends with a field separator.
    const QStringView part = QStringView(line.text).sliced(from, to - from);
    const qsizetype separator = firstLabelValueSeparator(part);
    if (separator >= 0) {
        const QStringView value = smartmosaic::trimmedSpace(part.sliced(separator + 1));
        if (value.isEmpty())
            return;
        // Once a separator exists, only the text before it can be the label. If that is no known
        // label the part is given up, without trying a leading label.
        if (const auto kind = lexicon::labelKind(part.first(separator)))
            classifyValueOnSameLine(*kind, value.toString(), rangeIn(line.text, value), line, drafts);
        return;
    }
    if (const auto leading = lexicon::leadingLabel(part)) {
        // The leading label's value range counts from the start of the part, so from is added to
        // turn it into a position in the line.
        const TextRange range { from + leading->value.start, leading->value.length };
        classifyValueAfterLeadingLabel(leading->kind, textOf(line, range), range, line, drafts);
    }
}

double verticalOverlap(const QRectF &reference, const QRectF &other)
{
    if (!(reference.height() > 0))
        return 0;
    // The share of reference's height that other covers, negative when the two are apart. It is
    // not symmetric: for a reference from 0.10 to 0.14 and another box from 0.12 to 0.20 it is
    // 0.02 / 0.04 = 0.5, but 0.25 the other way round.
    return (std::min(reference.bottom(), other.bottom()) - std::max(reference.top(), other.top())) / reference.height();
}

bool sameRow(const QRectF &reference, const QRectF &other)
{
    return reference.height() > 0 && verticalOverlap(reference, other) >= 0.35;
}

TextRange wholeText(const SmartMosaicTextLine &line)
{
    return { 0, line.text.size() };
}

// Whether text has a label-value separator followed by more text.
bool holdsOwnValue(QStringView text)
{
    const qsizetype separator = firstLabelValueSeparator(text);
    return separator >= 0 && !smartmosaic::trimmedSpace(text.sliced(separator + 1)).isEmpty();
}

bool isHeaderLike(const SmartMosaicTextLine &line)
{
    const QString normalized = lexicon::normalizeLabel(line.text);
    return lexicon::plainFieldNames().contains(normalized) || lexicon::interfaceWords().contains(normalized) || lexicon::labelKind(line.text).has_value();
}

void pairTwoDimensional(qsizetype labelIndex, const QList<SmartMosaicTextLine> &lines, QList<DraftRegion> &drafts)
{
    const SmartMosaicTextLine &label = lines.at(labelIndex);
    // A line with text after its separator was fully handled by the same-line pass, so it does not
    // look for a value elsewhere. A line such as "Name:" goes on.
    if (holdsOwnValue(label.text))
        return;
    const auto kind = lexicon::labelKind(label.text);
    if (!kind)
        return;
    const QRectF &box = label.normalizedBox;
    qsizetype rowCells = 0;
    qsizetype headerCells = 0;
    for (const SmartMosaicTextLine &line : lines) {
        // The label's own line is part of the count when its box has a height and its text is
        // shorter than 15 graphemes. Longer texts are ignored as unlikely headings.
        if (!sameRow(box, line.normalizedBox) || length(smartmosaic::trimmedSpace(line.text)) >= 15)
            continue;
        ++rowCells;
        if (isHeaderLike(line))
            ++headerCells;
    }
    // In a table heading the cell to the right is another heading, so the search to the right is
    // skipped. Four cells with three headers give 0.75 and count as a heading; six cells with
    // three give 0.5 and do not.
    const bool tableHeading = rowCells >= 4 && headerCells >= 3 && double(headerCells) / double(rowCells) >= 0.6;
    std::optional<qsizetype> leftOut;
    if (!tableHeading) {
        // A sparse row may hold its value far across the page, while a row of three or more cells
        // gets a tighter limit to avoid pairing with a distant column.
        const double limit = rowCells < 3 ? 0.55 : 0.38;
        std::optional<qsizetype> right;
        double bestGap = 0;
        for (qsizetype index = 0; index < lines.size(); ++index) {
            if (index == labelIndex || !sameRow(box, lines.at(index).normalizedBox))
                continue;
            const double gap = lines.at(index).normalizedBox.left() - box.right();
            // A slightly negative gap is tolerated because neighbouring boxes can overlap a
            // little.
            if (gap < -0.01 || gap > limit)
                continue;
            if (!right || gap < bestGap) {
                right = index;
                bestGap = gap;
            }
        }
        if (right) {
            const SmartMosaicTextLine &value = lines.at(*right);
            const qsizetype before = drafts.size();
            classifyValueRightOfLabel(*kind, value.text, wholeText(value), value, drafts);
            // An unchanged size means the nearest neighbour did not fit the kind. The search then
            // goes on below, and leftOut keeps that same line from being tried twice.
            if (drafts.size() > before)
                return;
            leftOut = right;
        }
    }
    std::optional<qsizetype> below;
    double bestGap = 0;
    for (qsizetype index = 0; index < lines.size(); ++index) {
        // An empty leftOut compares unequal to every index, so it excludes nothing.
        if (index == labelIndex || index == leftOut)
            continue;
        const QRectF &candidate = lines.at(index).normalizedBox;
        // The centre must lie lower than the label's, and the top may rise above the label's top
        // by 0.005 at most, which keeps out tall boxes that start higher up.
        if (!(candidate.center().y() > box.center().y()) || candidate.top() < box.top() - 0.005)
            continue;
        const double gap = candidate.top() - box.bottom();
        // The reach grows with the label but has a floor: a height of 0.02 gives 0.044, so 0.055
        // applies, while 0.03 gives 0.066.
        if (gap > std::max(2.2 * box.height(), 0.055))
            continue;
        const bool aligned = std::abs(candidate.left() - box.left()) <= std::max(0.4 * box.width(), 0.06);
        const bool overlapping = std::max(candidate.left(), box.left()) < std::min(candidate.right(), box.right());
        if (!aligned && !overlapping)
            continue;
        // The gap is negative when the candidate overlaps the label's lower edge, so its size is
        // compared without the sign. On a tie the earlier line stays.
        if (!below || std::abs(gap) < bestGap) {
            below = index;
            bestGap = std::abs(gap);
        }
    }
    if (!below)
        return;
    const SmartMosaicTextLine &value = lines.at(*below);
    const QRectF &valueBox = value.normalizedBox;
    for (qsizetype index = 0; index < lines.size(); ++index) {
        if (index == labelIndex || index == *below)
            continue;
        const QRectF &other = lines.at(index).normalizedBox;
        // Anything to the right of the candidate on its row, at whatever distance, suggests a row
        // of its own, perhaps another label with its value, so the pairing is dropped. No
        // second-best candidate is tried.
        if (sameRow(valueBox, other) && other.left() - valueBox.right() >= -0.01)
            return;
    }
    // A label clearly larger than the text below it is more likely a title. Heights of 0.030 over
    // 0.025 give 1.2 and are refused; 0.028 over 0.025 gives 1.12 and passes.
    if (box.height() > 1.18 * valueBox.height())
        return;
    classifyValueBelowLabel(*kind, value.text, wholeText(value), value, drafts);
}

} // namespace

// This and the next three functions are called from the unnamed namespace above, which relies on
// their declarations in the header.
void classifyValueOnSameLine(Kind kind, const QString &value, TextRange range, const SmartMosaicTextLine &line, QList<DraftRegion> &drafts)
{
    classifyValue("Label on the same line", kind, value, range, line, drafts);
}

void classifyValueAfterLeadingLabel(Kind kind, const QString &value, TextRange range, const SmartMosaicTextLine &line, QList<DraftRegion> &drafts)
{
    classifyValue("Label on the same line without a colon", kind, value, range, line, drafts);
}

void classifyValueRightOfLabel(Kind kind, const QString &value, TextRange range, const SmartMosaicTextLine &line, QList<DraftRegion> &drafts)
{
    classifyValue("Label on the left", kind, value, range, line, drafts);
}

void classifyValueBelowLabel(Kind kind, const QString &value, TextRange range, const SmartMosaicTextLine &line, QList<DraftRegion> &drafts)
{
    classifyValue("Label above", kind, value, range, line, drafts);
}

// Cuts the line at field separators and evaluates each part, except that a password-like value may
// keep a separator as one of its own characters. The part from start to the current separator
// stays pending until it is closed.
void pairLabelsOnSameLine(const SmartMosaicTextLine &line, QList<DraftRegion> &drafts)
{
    const QString &text = line.text;
    qsizetype start = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (!isFieldSeparator(text[at]))
            continue;
        const QChar separator = text[at];
        qsizetype fieldEnd = at + 1;
        while (fieldEnd < text.size() && !isFieldSeparator(text[fieldEnd]))
            ++fieldEnd;
        const QStringView field = QStringView(text).sliced(at + 1, fieldEnd - at - 1);
        const QStringView pending = QStringView(text).sliced(start, at - start);
        const qsizetype fieldSeparator = firstLabelValueSeparator(field);
        // Text before a colon counts as a label only if it has a letter, so "12:30" does not make
        // the field a new one.
        const bool fieldHasLabel = fieldSeparator >= 0 && hasLetter(field.first(fieldSeparator));
        const qsizetype pendingSeparator = firstLabelValueSeparator(pending);
        // When the label is password-like, "Password: ab|cd" can stay one part with the value
        // "ab|cd". A middle dot, a non-value field or a field with its own label always closes the
        // part.
        const bool keepOpen = separator != u'·' && !lexicon::isNonValueLine(field) && !fieldHasLabel && pendingSeparator >= 0
            && isPasswordLike(lexicon::labelKind(pending.first(pendingSeparator)));
        if (keepOpen)
            continue;
        evaluatePart(line, start, at, drafts);
        // When a part is kept open start does not move, so the next round sees the longer pending
        // text with its original label.
        start = at + 1;
    }
    evaluatePart(line, start, text.size(), drafts);
}

void pairLabelsAndValues(const QList<SmartMosaicTextLine> &lines, QList<DraftRegion> &drafts)
{
    // The same-line pass must finish for all lines first. A used line no longer acts as a label,
    // but it can still be picked as the value of another line.
    QList<bool> used(lines.size(), false);
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const qsizetype before = drafts.size();
        pairLabelsOnSameLine(lines.at(index), drafts);
        used[index] = drafts.size() > before;
    }
    for (qsizetype index = 0; index < lines.size(); ++index)
        if (!used.at(index))
            pairTwoDimensional(index, lines, drafts);
}

} // namespace tolvane::SmartMosaicTextEngine
