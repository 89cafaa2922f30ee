/*
 * Decides whether text that has the right shape can really be the number or secret it resembles,
 * using checksums, number ranges and lists of known dummies. The number checks first drop
 * separators, so they accept a match as it was printed. The functions keep no state and share
 * small ASCII helpers, whose index-based arithmetic relies on the length and character tests made
 * before it. Note the opposite sense of isPlaceholderValue, where true means the candidate should
 * be dropped.
 */
#include "core/imaging/smartmosaic/sensitivetextvalidators.h"

#include "core/imaging/smartmosaic/smartmosaictext_p.h"

#include <QDate>
#include <QSet>

#include <array>
#include <cmath>
#include <optional>

namespace tolvane::SmartMosaicTextEngine {

namespace {

using smartmosaic::graphemes;

// Looked for anywhere in the lower-cased value, so entries must be lower case and unlikely to
// occur inside a real secret.
constexpr std::array<QStringView, 20> placeholderFragments {
    u"your_",
    u"your-",
    u"example",
    u"placeholder",
    u"changeme",
    u"change_me",
    u"insert_",
    u"replace_",
    u"test_key",
    u"fake_",
    u"xxxx",
    u"yyyy",
    u"zzzz",
    u"000000",
    u"111111",
    u"12345678",
    u"secret_here",
    u"token_here",
    u"key_here",
    u"password_here",
};
// Ordinary words, consulted only when the value has no distinctive shape.
constexpr std::array<QStringView, 3> weakWords { u"dummy", u"sample", u"todo" };
constexpr QStringView placeholderTrimSet = u"\"'`<>[](){} ";

// Descending powers of two modulo 11, from the 17th down to the first.
constexpr std::array<int, 17> residentIDWeights { 7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2 };
// Indexed by the weighted sum modulo 11, so the order is part of the checksum: remainder 0 calls
// for 1 and remainder 2 for X.
constexpr QStringView residentIDCheckCharacters = u"10X98765432";

// A character's position is its value, from 0 to 30 with A as 10, so neither order nor content may
// change.
constexpr QStringView creditCodeAlphabet = u"0123456789ABCDEFGHJKLMNPQRTUWXY";
// Successive powers of three modulo 31, one for each character before the check character.
constexpr std::array<int, 17> creditCodeWeights { 1, 3, 9, 27, 19, 26, 16, 17, 20, 29, 25, 13, 8, 24, 10, 30, 28 };
constexpr QStringView creditCodeFirstCharacters = u"159Y";

constexpr std::array<int, 12> cnpjFirstWeights { 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2 };
// One entry longer than the first table, because the second check digit also covers the first.
constexpr std::array<int, 13> cnpjSecondWeights { 6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2 };

constexpr QStringView mrzAlphabet = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789<";
constexpr std::array<QStringView, 4> mrzDocumentCodes { u"P<", u"ID", u"I<", u"V<" };

// The third is the wallet-card specimen number, printed on millions of sample cards and never issued.
constexpr std::array<QStringView, 3> knownInvalidSSNs { u"123456789", u"219099999", u"078051120" };

constexpr std::array<QStringView, 5> versionWords { u"v", u"version", u"ver", u"ver.", u"build" };

// Narrower than QChar::isDigit, which accepts digits of other scripts that digitValue would turn
// into wrong numbers.
bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

int digitValue(QChar c)
{
    return c.unicode() - u'0';
}

// Guards the checksums against runs of one digit: all zeros, for instance, sum to 0 and would pass
// Luhn. Empty input gives false.
bool hasTwoDistinct(QStringView digits)
{
    for (const QChar c : digits)
        if (c != digits.front())
            return true;
    return false;
}

int prefixValue(QStringView digits, qsizetype count)
{
    return digits.left(count).toInt();
}

// Upper-cased text reduced to the ASCII characters that keep passes.
template<typename Keep> QString upperAsciiKept(QStringView text, Keep keep)
{
    QString kept;
    // Upper-casing comes before the filter, so a final x in a resident ID is kept as X.
    for (const QChar c : text.toString().toUpper())
        if (c.unicode() < 0x80 && keep(c))
            kept.append(c);
    return kept;
}

bool isAsciiLetterOrDigit(QChar c)
{
    return isAsciiDigit(c) || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

// Integer of a piece, as a strict decimal parse (optional sign, ASCII digits); nothing otherwise.
std::optional<long long> strictInteger(QStringView piece)
{
    // At most 18 characters fit in a long long, so the loop below cannot overflow.
    if (piece.isEmpty() || piece.size() > 18)
        return std::nullopt;
    qsizetype i = (piece.front() == u'+' || piece.front() == u'-') ? 1 : 0;
    // A sign with no digits after it is not a number.
    if (i == piece.size())
        return std::nullopt;
    long long value = 0;
    for (; i < piece.size(); ++i) {
        if (!isAsciiDigit(piece[i]))
            return std::nullopt;
        value = value * 10 + digitValue(piece[i]);
    }
    return piece.front() == u'-' ? -value : value;
}

// The caller must supply at least count digits and count weights; no bounds are checked here.
int cnpjCheckDigit(QStringView digits, const int *weights, qsizetype count)
{
    int sum = 0;
    for (qsizetype i = 0; i < count; ++i)
        sum += digitValue(digits[i]) * weights[i];
    const int remainder = sum % 11;
    // Remainders 0 and 1 would give 11 and 10, which are not single digits, so both become 0. A
    // remainder of 4 gives 7.
    return remainder < 2 ? 0 : 11 - remainder;
}

} // namespace

QString digitsOnly(QStringView text)
{
    QString digits;
    digits.reserve(text.size());
    for (const QChar c : text)
        if (isAsciiDigit(c))
            digits.append(c);
    return digits;
}

// The tests run from certain to doubtful. With distinctiveShape set, the function stops after the
// length, fragment and single-character tests, since a telling prefix or format already speaks for
// the value.
bool isPlaceholderValue(QStringView value, bool distinctiveShape, int minimumLength)
{
    const QString lower = value.toString().toLower();
    qsizetype start = 0;
    qsizetype end = lower.size();
    // Quotes, brackets and spaces are stripped from both ends before measuring, so <abc123> counts
    // as six characters.
    while (start < end && placeholderTrimSet.contains(lower[start]))
        ++start;
    while (end > start && placeholderTrimSet.contains(lower[end - 1]))
        --end;
    const QStringView v = QStringView(lower).sliced(start, end - start);
    const QList<QStringView> characters = graphemes(v);
    if (characters.size() < minimumLength)
        return true;
    for (const QStringView fragment : placeholderFragments)
        if (v.contains(fragment))
            return true;
    // The set holds views into lower, which must therefore live until the function returns.
    QSet<QStringView> distinct;
    for (const QStringView character : characters)
        distinct.insert(character);
    if (characters.size() >= 6 && distinct.size() == 1)
        return true;
    if (distinctiveShape)
        return false;
    for (const QStringView word : weakWords)
        if (v.contains(word))
            return true;
    if (v == u"abcdef" || v == u"abcdefgh" || v.startsWith(u"abcdef123"))
        return true;
    // Low variety counts only from eight characters on: abababab is a placeholder, ababab is not.
    if (characters.size() < 8)
        return false;
    return distinct.size() < 3;
}

bool isLuhnValid(QStringView text)
{
    const QString digits = digitsOnly(text);
    if (digits.size() < 13 || digits.size() > 19 || !hasTwoDistinct(digits))
        return false;
    int sum = 0;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // Counts from the right, so the check digit has index 0 and is not doubled.
        int value = digitValue(digits[digits.size() - 1 - i]);
        if (i % 2 == 1) {
            value *= 2;
            // Subtracting 9 equals adding the two digits of the product: 7 doubles to 14 and
            // becomes 5.
            if (value >= 10)
                value -= 9;
        }
        sum += value;
    }
    return sum % 10 == 0;
}

// A prefix counts only together with its own lengths: a number starting with 4 needs 13, 16 or 19
// digits, so one with 15 is refused.
bool hasKnownCardPrefix(QStringView text)
{
    const QString digits = digitsOnly(text);
    const qsizetype n = digits.size();
    if (n < 13 || n > 19)
        return false;
    if (digits.startsWith(u'4') && (n == 13 || n == 16 || n == 19))
        return true;
    const int two = prefixValue(digits, 2);
    const int three = prefixValue(digits, 3);
    const int four = prefixValue(digits, 4);
    if (n == 16) {
        if ((two >= 51 && two <= 55) || (four >= 2221 && four <= 2720) || digits.startsWith(u"6011") || digits.startsWith(u"65")
            || (three >= 644 && three <= 649) || (four >= 3528 && four <= 3589))
            return true;
    }
    if ((digits.startsWith(u"34") || digits.startsWith(u"37")) && n == 15)
        return true;
    if (digits.startsWith(u"62") && n >= 16 && n <= 19)
        return true;
    return n == 16 && four >= 2200 && four <= 2204;
}

bool isValidIBAN(QStringView text)
{
    const QString s = upperAsciiKept(text, isAsciiLetterOrDigit);
    if (s.size() < 15 || s.size() > 34)
        return false;
    // The length must be exactly the one listed for the country, which rejects cut-off numbers and
    // unknown country codes before any arithmetic.
    const auto length = ibanLengths().constFind(s.left(2));
    if (length == ibanLengths().cend() || *length != s.size())
        return false;
    if (!isAsciiDigit(s[2]) || !isAsciiDigit(s[3]))
        return false;
    const QString rearranged = s.mid(4) + s.left(4);
    int remainder = 0;
    // Keeps a running remainder, as the full number would not fit in an integer. A letter stands
    // for two digits, A being 10 and Z 35, hence the factor 100: remainder 5 followed by B gives
    // 511 % 97 = 26.
    for (const QChar c : rearranged) {
        if (isAsciiDigit(c))
            remainder = (remainder * 10 + digitValue(c)) % 97;
        else if (c >= u'A' && c <= u'Z')
            remainder = (remainder * 100 + (c.unicode() - 55)) % 97;
        else
            return false;
    }
    return remainder == 1;
}

bool isValidMRZ(QStringView text)
{
    QString zone = text.toString();
    // Characters that text recognition may return for the filler are mapped back to it. A double
    // guillemet stands for two fillers, so this has to come before the counts.
    zone.replace(u'く', u'<').replace(u'‹', u'<').replace(u'＜', u'<').replace(QStringLiteral("«"), QStringLiteral("<<"));
    zone.remove(u' ');
    if (graphemes(zone).size() < 26)
        return false;
    if (zone.count(u'<') < 4)
        return false;
    // Works on code points, so a character outside the basic plane counts once in the share below.
    const QList<uint> scalars = zone.toUcs4();
    qsizetype inAlphabet = 0;
    qsizetype numbers = 0;
    for (const uint scalar : scalars) {
        if (scalar < 0x80 && mrzAlphabet.contains(QChar(char16_t(scalar))))
            ++inAlphabet;
        if (QChar::isNumber(char32_t(scalar)))
            ++numbers;
    }
    // Tolerates a few misread characters: of 44, at least 41 must belong to the alphabet. The
    // length test above rules out a division by zero.
    if (double(inAlphabet) / double(scalars.size()) < 0.92)
        return false;
    // A known document code settles it. Otherwise the zone needs six fillers with two adjacent, as
    // in a name line, or eight numerals, as in a data line.
    for (const QStringView code : mrzDocumentCodes)
        if (zone.startsWith(code))
            return true;
    if (zone.count(u'<') >= 6 && zone.contains(QStringLiteral("<<")))
        return true;
    return numbers >= 8;
}

bool isValidCPF(QStringView text)
{
    const QString d = digitsOnly(text);
    if (d.size() != 11 || !hasTwoDistinct(d))
        return false;
    // Weights fall from count + 1 to 2. For 123456789 the sum is 210 and 2100 % 11 is 10, so the
    // first check digit is 0; the second run includes that digit.
    const auto check = [&d](int count) {
        int sum = 0;
        for (int i = 0; i < count; ++i)
            sum += digitValue(d[i]) * (count + 1 - i);
        const int digit = (sum * 10) % 11;
        return digit == 10 ? 0 : digit;
    };
    return check(9) == digitValue(d[9]) && check(10) == digitValue(d[10]);
}

bool isValidCNPJ(QStringView text)
{
    const QString d = digitsOnly(text);
    if (d.size() != 14 || !hasTwoDistinct(d))
        return false;
    return cnpjCheckDigit(d, cnpjFirstWeights.data(), 12) == digitValue(d[12]) && cnpjCheckDigit(d, cnpjSecondWeights.data(), 13) == digitValue(d[13]);
}

bool isValidChineseResidentID(QStringView text)
{
    const QString s = upperAsciiKept(text, [](QChar c) { return isAsciiDigit(c) || c == u'X'; });
    if (s.size() != 18)
        return false;
    // The filter above lets X through at any position, but it is valid only as the last character.
    for (qsizetype i = 0; i < 17; ++i)
        if (!isAsciiDigit(s[i]))
            return false;
    const int year = s.mid(6, 4).toInt();
    const int month = s.mid(10, 2).toInt();
    const int day = s.mid(12, 2).toInt();
    // QDate knows the lengths of months and leap years, so 29 February passes only in a leap year.
    if (year < 1900 || year > 2035 || !QDate::isValid(year, month, day))
        return false;
    int sum = 0;
    for (qsizetype i = 0; i < 17; ++i)
        sum += digitValue(s[i]) * residentIDWeights[i];
    return s[17] == residentIDCheckCharacters[sum % 11];
}

bool isValidCreditCode(QStringView text)
{
    const QString s = upperAsciiKept(text, isAsciiLetterOrDigit);
    if (s.size() != 18 || !creditCodeFirstCharacters.contains(s[0]))
        return false;
    int sum = 0;
    for (qsizetype i = 0; i < 17; ++i) {
        const qsizetype value = creditCodeAlphabet.indexOf(s[i]);
        if (value < 0)
            return false;
        sum += int(value) * creditCodeWeights[i];
    }
    int check = 31 - sum % 31;
    // A sum divisible by 31 gives 31, one past the end of the alphabet, and wraps to 0. Remainder
    // 1 gives 30, which is Y.
    if (check == 31)
        check = 0;
    return s[17] == creditCodeAlphabet[check];
}

IPv4Class classifyIPv4(QStringView text)
{
    QList<long long> numbers;
    for (const QStringView piece : text.split(u'.', Qt::SkipEmptyParts))
        if (const std::optional<long long> number = strictInteger(piece))
            numbers.append(*number);
    if (numbers.size() != 4)
        return {};
    for (const long long number : numbers)
        if (number < 0 || number > 255)
            return {};
    const long long first = numbers[0];
    const long long second = numbers[1];
    if (first == 0) {
        const bool unspecified = numbers[1] == 0 && numbers[2] == 0 && numbers[3] == 0;
        return { true, unspecified, unspecified };
    }
    if (first == 127)
        return { true, true, true };
    if (first == 10 || (first == 169 && second == 254) || (first == 172 && second >= 16 && second <= 31) || (first == 192 && second == 168))
        return { true, false, true };
    return { true, false, false };
}

bool isPlausibleSSN(QStringView text)
{
    const QString d = digitsOnly(text);
    if (d.size() != 9)
        return false;
    const int area = d.left(3).toInt();
    const int group = d.mid(3, 2).toInt();
    const int serial = d.mid(5, 4).toInt();
    // Areas 000, 666 and 900 upwards, group 00 and serial 0000 are not assigned.
    if (area == 0 || area == 666 || area >= 900 || group == 0 || serial == 0)
        return false;
    for (const QStringView invalid : knownInvalidSSNs)
        if (d == invalid)
            return false;
    return true;
}

bool isValidABARoutingNumber(QStringView text)
{
    const QString d = digitsOnly(text);
    if (d.size() != 9)
        return false;
    const int prefix = d.left(2).toInt();
    if (!(prefix <= 12 || (prefix >= 21 && prefix <= 32) || (prefix >= 61 && prefix <= 72) || prefix == 80))
        return false;
    // Positions count from 1. The weights repeat as 3, 7, 1: 123456780 gives 36 + 105 + 9 = 150, a
    // multiple of 10, and passes.
    const auto at = [&d](int position) { return digitValue(d[position - 1]); };
    const int sum = 3 * (at(1) + at(4) + at(7)) + 7 * (at(2) + at(5) + at(8)) + (at(3) + at(6) + at(9));
    return sum % 10 == 0;
}

// Bits per grapheme, at most log2 of the length: aabb gives 1, abcd gives 2. Empty text returns 0
// before any division.
double shannonEntropy(QStringView text)
{
    const QList<QStringView> characters = graphemes(text);
    if (characters.isEmpty())
        return 0;
    QHash<QStringView, int> counts;
    for (const QStringView character : characters)
        ++counts[character];
    double entropy = 0;
    for (const int count : std::as_const(counts)) {
        const double p = double(count) / double(characters.size());
        entropy -= p * std::log2(p);
    }
    return entropy;
}

bool isPrecededByVersionWord(QStringView text, qsizetype index)
{
    // The index is clamped to the text. The lowered copy needs a name because trimmed is a view
    // that must not outlive it.
    const QString before = text.left(qBound<qsizetype>(0, index, text.size())).toString().toLower();
    const QStringView trimmed = smartmosaic::trimmedHorizontalSpace(before);
    for (const QStringView word : versionWords)
        if (trimmed.endsWith(word))
            return true;
    return false;
}

} // namespace tolvane::SmartMosaicTextEngine
