/*
 * Finds sensitive values that can be recognised by their own form, without a label. For one line,
 * each group of rules lets a regular expression propose ranges and then drops those that fail a
 * checksum, look like a placeholder or name something harmless. What remains is appended to the
 * caller's drafts with a fixed category and confidence. The rules do not read one another's
 * results; only a passport zone ends the run early. The caller supplies the IBAN ranges and the
 * scenes, and the scenes matter only for private IPv4 addresses.
 */
#include "core/imaging/smartmosaic/patternrules.h"

#include "core/imaging/smartmosaic/drafts_p.h"
#include "core/imaging/smartmosaic/phoneaddressmatchers.h"
#include "core/imaging/smartmosaic/sensitivetextpatterns.h"
#include "core/imaging/smartmosaic/sensitivetextvalidators.h"

#include <arpa/inet.h>

#include <array>
#include <cstring>

namespace tolvane::SmartMosaicTextEngine {

namespace {

using Category = SmartMosaicCategory;

// Parameters whose values are often short, for which matchCredentials lowers the minimum from 6 to
// 4. Entries must be lower case, as the name is lowered before the lookup.
const QSet<QString> &shortSecretParameterNames()
{
    static const QSet<QString> names { QStringLiteral("password"), QStringLiteral("pwd"), QStringLiteral("code"), QStringLiteral("pin") };
    return names;
}

// Account names that point to no particular person, so a home path with one of them is not
// reported. Entries must be lower case here too.
const QSet<QString> &sharedAccountNames()
{
    static const QSet<QString> names { QStringLiteral("shared"), QStringLiteral("public"),        QStringLiteral("default"),
                                       QStringLiteral("guest"),  QStringLiteral("root"),          QStringLiteral("admin"),
                                       QStringLiteral("administrator"), QStringLiteral("user"), QStringLiteral("username") };
    return names;
}

QStringView slice(const QString &text, TextRange range)
{
    return QStringView(text).sliced(range.start, range.length);
}

// Calls visit with group index of every match of pattern in text.
template<typename Visit> void forEachGroup(const RegularExpression &pattern, const QString &text, int index, Visit visit)
{
    pattern.forEachMatch(text, [&](const RegularExpression::Match &match) {
        // A group that took no part in the match is skipped. The true below keeps the scan going,
        // so a plain return inside visit leaves only the current match.
        if (const auto group = match.group(index))
            visit(*group, match);
        return true;
    });
}

void matchEmails(const SmartMosaicTextLine &line, QList<DraftRegion> &drafts)
{
    QList<TextRange> kept;
    emailRegex().forEachMatch(line.text, [&](const RegularExpression::Match &match) {
        if (!scaledAssetNameRegex().hasMatch(slice(line.text, match.range())))
            kept.append(match.range());
        return true;
    });
    for (const TextRange &range : kept)
        appendDraft(drafts, line, range, Category::email, 0.95, textOf(line, range), QStringLiteral("L1 Email address"));
}

void matchCredentials(const SmartMosaicTextLine &line, QList<DraftRegion> &drafts)
{
    forEachGroup(authHeaderRegex(), line.text, 1, [&](TextRange range, const auto &) {
        // Trimming serves the placeholder test and the stored text; the draft's range is still the
        // whole group.
        const QStringView value = smartmosaic::trimmedHorizontalSpace(slice(line.text, range));
        if (!isPlaceholderValue(value, false, 6))
            appendDraft(drafts, line, range, Category::httpAuthHeader, 0.94, value.toString(), QStringLiteral("L1 HTTP authentication or cookie header"));
    });
    for (const APITokenMatch &token : apiTokenMatches(line.text))
        appendDraft(drafts, line, token.range, Category::secretKey, 0.96, textOf(line, token.range), QStringLiteral("L1 ") + token.label);
    sensitiveQueryRegex().forEachMatch(line.text, [&](const RegularExpression::Match &match) {
        const auto name = match.group(1);
        const auto value = match.group(2);
        // Both groups are needed, the name to choose the minimum and the value as the range to
        // report. Returning true passes over this match only.
        if (!name || !value)
            return true;
        const int minimum = shortSecretParameterNames().contains(slice(line.text, *name).toString().toLower()) ? 4 : 6;
        if (!isPlaceholderValue(slice(line.text, *value), false, minimum))
            appendDraft(drafts, line, *value, Category::urlSensitiveParam, 0.92, textOf(line, *value), QStringLiteral("L1 Sensitive URL parameter value"));
        return true;
    });
    forEachGroup(urlCredentialRegex(), line.text, 1, [&](TextRange range, const auto &) {
        if (!isPlaceholderValue(slice(line.text, range), false, 6))
            appendDraft(drafts, line, range, Category::urlSensitiveParam, 0.94, textOf(line, range), QStringLiteral("L1 Password embedded in URL"));
    });
    // Only the user name inside the path is reported, not the path around it. The addresses taken
    // here need accessors that return references to lasting objects.
    for (const RegularExpression *pattern : { &macHomePathRegex(), &windowsHomePathRegex() })
        forEachGroup(*pattern, line.text, 1, [&](TextRange range, const auto &) {
            if (!sharedAccountNames().contains(slice(line.text, range).toString().toLower()))
                appendDraft(drafts, line, range, Category::localPathUsername, 0.90, textOf(line, range), QStringLiteral("L1 Username in local path"));
        });
}

void matchNumbers(const SmartMosaicTextLine &line, const QList<TextRange> &ibanRanges, QList<DraftRegion> &drafts)
{
    // The ranges are not checked again, though the reason says that Mod 97 passed, so the caller
    // must hand in validated ranges only.
    for (const TextRange &range : ibanRanges)
        appendDraft(drafts, line, range, Category::iban, 0.97, textOf(line, range), QStringLiteral("L1 European IBAN (Mod 97 check passed)"));
    forEachGroup(cardNumberRegex(), line.text, 1, [&](TextRange range, const auto &) {
        const QStringView digits = smartmosaic::trimmedSpace(slice(line.text, range));
        // About one in ten random digit strings passes Luhn, so a known prefix is required as
        // well.
        if (hasKnownCardPrefix(digits) && isLuhnValid(digits))
            appendDraft(drafts, line, range, Category::creditCard, 0.95, digits.toString(), QStringLiteral("L1 Bank or credit card (BIN and Luhn checks passed)"));
    });
    // One row per number format that needs only a pattern and an optional check. A null check
    // means that the pattern alone decides.
    struct Rule
    {
        const RegularExpression &pattern;
        bool (*check)(QStringView);
        Category category;
        double confidence;
        const char *reason;
    };
    // The array size must change along with the rows: pattern is a reference, so a row left
    // without an initializer would not compile.
    const std::array<Rule, 6> rules { {
        { cpfRegex(), &isValidCPF, Category::cpf, 0.96, "L1 Brazilian CPF (both check digits valid)" },
        { chinaResidentIDRegex(), &isValidChineseResidentID, Category::chinaID, 0.97, "L1 Chinese ID (GB 11643 check passed)" },
        { creditCodeRegex(), &isValidCreditCode, Category::taxOrNationalID, 0.96, "L1 Unified Social Credit Code (GB 32100 check passed)" },
        { vatNumberRegex(), nullptr, Category::taxOrNationalID, 0.92, "L1 EU VAT number" },
        { cnpjRegex(), &isValidCNPJ, Category::taxOrNationalID, 0.96, "L1 Brazilian CNPJ business tax ID" },
        { chinaPlateRegex(), nullptr, Category::licensePlate, 0.90, "L1 Chinese license plate" },
    } };
    for (const Rule &rule : rules)
        forEachGroup(rule.pattern, line.text, 1, [&](TextRange range, const auto &) {
            if (!rule.check || rule.check(slice(line.text, range)))
                appendDraft(drafts, line, range, rule.category, rule.confidence, textOf(line, range), QString::fromLatin1(rule.reason));
        });
}

bool isReportableIPv6(const QString &candidate)
{
    std::array<unsigned char, 16> bytes {};
    const QByteArray ascii = candidate.toLatin1();
    // inet_pton does the real parsing and returns 1 only for a complete IPv6 address, so loose
    // matches of the pattern end here. The bytes are in network order, with the prefix first.
    if (inet_pton(AF_INET6, ascii.constData(), bytes.data()) != 1)
        return false;
    // Unique local addresses, fc00::/7, whose first byte can only be FC or FD.
    if (bytes[0] == 0xFC || bytes[0] == 0xFD)
        return false;
    // Link-local addresses, fe80::/10. The ten-bit prefix leaves six bits of the second byte free,
    // hence 80 to BF: fe80::1 is dropped, while fec0::1 goes on.
    if (bytes[0] == 0xFE && bytes[1] >= 0x80 && bytes[1] <= 0xBF)
        return false;
    bool leadingZero = true;
    for (int i = 0; i < 15; ++i)
        leadingZero = leadingZero && bytes[i] == 0;
    // With fifteen leading zero bytes, a last byte of 0 or 1 means "::" or "::1", the unspecified
    // and loopback addresses. "::2" is still reported.
    return !(leadingZero && bytes[15] <= 1);
}

// Whether the text before a MAC-shaped match says a MAC address is meant.
bool namesMACAddress(QStringView before)
{
    static const QString trimSet = QStringLiteral(":：﹕=—–-•·*#");
    // Form KC turns full-width letters into plain ones, so "ＭＡＣ：" becomes "MAC:" and, after
    // trimming and lowering, "mac".
    const QString normalized = before.toString().normalized(QString::NormalizationForm_KC);
    qsizetype start = 0;
    qsizetype end = normalized.size();
    const auto trims = [](QChar c) { return c.isSpace() || trimSet.contains(c); };
    while (start < end && trims(normalized[start]))
        ++start;
    while (end > start && trims(normalized[end - 1]))
        --end;
    const QString lower = normalized.mid(start, end - start).toLower();
    return lower.endsWith(u"mac") || lower.endsWith(u"mac address");
}

void matchNetworkAddresses(const SmartMosaicTextLine &line, const QSet<SmartMosaicScene> &scenes, QList<DraftRegion> &drafts)
{
    forEachGroup(ipv4Regex(), line.text, 1, [&](TextRange range, const auto &) {
        // A four-part version number looks just like an IPv4 address, so the word before it
        // decides.
        if (isPrecededByVersionWord(line.text, range.start))
            return;
        const IPv4Class address = classifyIPv4(slice(line.text, range));
        if (!address.isValid || address.isLoopbackOrUnspecified)
            return;
        if (address.isPrivateOrLinkLocal) {
            if (scenes.contains(SmartMosaicScene::developerConfig))
                appendDraft(drafts, line, range, Category::ipAddress, 0.85, textOf(line, range), QStringLiteral("L3 Private IP in developer configuration"));
            return;
        }
        appendDraft(drafts, line, range, Category::ipAddress, 0.88, textOf(line, range), QStringLiteral("L1 Public IPv4 address"));
    });
    forEachGroup(ipv6Regex(), line.text, 1, [&](TextRange range, const auto &) {
        if (isReportableIPv6(textOf(line, range)))
            appendDraft(drafts, line, range, Category::ipAddress, 0.88, textOf(line, range), QStringLiteral("L1 IPv6 address"));
    });
    forEachGroup(macAddressRegex(), line.text, 1, [&](TextRange range, const auto &) {
        // Digit pairs joined by colons may be clock times. Such a match counts only if the text
        // directly before it names a MAC address; other matches need no such hint.
        if (clockPairRegex().hasMatch(slice(line.text, range)) && !namesMACAddress(QStringView(line.text).first(range.start)))
            return;
        appendDraft(drafts, line, range, Category::macAddress, 0.92, textOf(line, range), QStringLiteral("L1 MAC address"));
    });
}

} // namespace

void matchPatternRules(const SmartMosaicTextLine &line, const QSet<SmartMosaicScene> &scenes, const QList<TextRange> &ibanRanges, QList<DraftRegion> &drafts)
{
    if (isValidMRZ(line.text)) {
        // The whole line becomes one draft with its full box. Returning here keeps the number
        // rules from reporting pieces of the same zone again.
        drafts.append({ line.normalizedBox, Category::passportMRZ, 0.96, line.text, QStringLiteral("L1 Passport machine-readable zone") });
        return;
    }
    matchEmails(line, drafts);
    matchCredentials(line, drafts);
    matchNumbers(line, ibanRanges, drafts);
    appendFindings(drafts, line, matchPhoneNumbers(line.text));
    matchNetworkAddresses(line, scenes, drafts);
    appendFindings(drafts, line, matchStreetAddresses(line.text));
}

} // namespace tolvane::SmartMosaicTextEngine
