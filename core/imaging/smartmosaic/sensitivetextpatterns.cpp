/*
 * Holds the compiled patterns, the amount rules and the data detectors that the engine shares.
 * Each accessor compiles its pattern once, in a function-local static, and returns a reference
 * that stays valid for the run. The patterns judge shape, while checksums and ranges are left to
 * the validators, so a match is often just a candidate. Callers pick out results by capture group
 * number, so adding or moving a capturing group changes what they cover.
 */
#include "core/imaging/smartmosaic/sensitivetextpatterns.h"

#include "core/base/logging.h"
#include "platform/textchecking/phonenumberdetector.h"

#include <initializer_list>

namespace tolvane::SmartMosaicTextEngine {

TOLVANE_CORE_LOGGING_CATEGORY(lcSmartMosaic, "SmartMosaic")

namespace {

// A number of an amount: comma thousands with a dot decimal part, dot thousands
// with a comma decimal part, or space-grouped or plain digits with a decimal part.
QStringView amountNumber()
{
    // The order of the alternatives matters: if plain digits came first, 1,234.56 could end at
    // 1,23. The outer non-capturing group keeps the alternation together when the text is joined
    // into a larger pattern and leaves that pattern's group numbers alone.
    return QStringView(uR"re((?:\d{1,3}(?:,\d{3})+(?:\.\d{1,2})?|\d{1,3}(?:\.\d{3})+(?:,\d{1,2})?|(?:\d{1,3}(?:\h\d{3})+|\d+)(?:[.,]\d{1,2})?))re");
}

QString joined(std::initializer_list<QStringView> pieces)
{
    QString text;
    for (const QStringView piece : pieces)
        text += piece;
    return text;
}

// Reads the default region once, at construction, so the shared instance uses the same region for
// the whole run.
class SystemPhoneDataDetector : public PhoneDataDetector
{
public:
    QList<TextRange> matches(QStringView text) const override { return platform::PhoneNumberDetector::findNumbers(text, m_region); }

private:
    const QString m_region = platform::PhoneNumberDetector::defaultRegion();
};

} // namespace

// Never returns null, which is why the accessors dereference the result without a test.
std::unique_ptr<RegularExpression> makeRegex(QStringView pattern, bool caseInsensitive)
{
    QString error;
    std::unique_ptr<RegularExpression> compiled = RegularExpression::create(pattern.toString(), caseInsensitive, &error);
    if (!compiled)
        qFatal("sensitivetextpatterns.cpp: pattern %s does not compile: %s", qUtf8Printable(pattern.toString()), qUtf8Printable(error));
    return compiled;
}

// 1
const RegularExpression &emailRegex()
{
    static const std::unique_ptr<RegularExpression> pattern
        = makeRegex(uR"re((?<![A-Za-z0-9._%+\-])([A-Za-z0-9._%+\-]{1,64}@[A-Za-z0-9\-]+(?:\.[A-Za-z0-9\-]+)*\.[A-Za-z]{2,24})(?![A-Za-z0-9\-]))re", false);
    return *pattern;
}

// 2
const RegularExpression &scaledAssetNameRegex()
{
    static const std::unique_ptr<RegularExpression> pattern = makeRegex(uR"re(@\d+x\.(png|jpg|jpeg|webp|pdf|svg)$)re", true);
    return *pattern;
}

// 3
const RegularExpression &chinaMobileRegex()
{
    // An optional 86 or +86 is matched but stays outside group 1. The digit look-arounds keep
    // eleven digits within a longer run, such as a card number, from matching.
    static const std::unique_ptr<RegularExpression> pattern = makeRegex(uR"re((?<!\d)(?:\+?86[\s\-]?)?(1[3-9]\d[\s\-]?\d{4}[\s\-]?\d{4})(?!\d))re", false);
    return *pattern;
}

// 4
const RegularExpression &internationalPhoneRegex()
{
    // The plus sign is required. The count of 6 to 14 includes separators and brackets, and the
    // closing digit keeps trailing punctuation out of the range.
    static const std::unique_ptr<RegularExpression> pattern
        = makeRegex(uR"re((?<!\d)(\+(?:[1-9]\d{0,2})[\s\-\.]?(?:\(\d{1,4}\)[\s\-\.]?)?\d[\d\s\-\.\(\)]{6,14}\d)(?!\d))re", false);
    return *pattern;
}

// 5
const RegularExpression &cardNumberRegex()
{
    // Separators may stand anywhere and remain in group 1. isLuhnValid and hasKnownCardPrefix
    // strip them, so the pattern need not know how card numbers are grouped.
    static const std::unique_ptr<RegularExpression> pattern = makeRegex(uR"re((?<!\d)((?:\d[\s\-]?){13,19})(?!\d))re", false);
    return *pattern;
}

// 6
const RegularExpression &ibanPrefixRegex()
{
    // Finds just the country letters and the two check digits, as the total length depends on the
    // country.
    static const std::unique_ptr<RegularExpression> pattern = makeRegex(uR"re(\b([A-Z]{2})[\h-]*[0-9][\h-]*[0-9])re", true);
    return *pattern;
}

// 7
const RegularExpression &cpfRegex()
{
    // The punctuation is required, so eleven bare digits do not match.
    static const std::unique_ptr<RegularExpression> pattern = makeRegex(uR"re((?<!\d)(\d{3}\.\d{3}\.\d{3}\-\d{2})(?!\d))re", false);
    return *pattern;
}

// 8
const RegularExpression &chinaResidentIDRegex()
{
    // Month and day are limited separately, so 0230 passes here; isValidChineseResidentID rejects
    // it by looking at the whole date.
    static const std::unique_ptr<RegularExpression> pattern
        = makeRegex(uR"re((?<!\d)([1-9]\d{5}(?:19|20)\d{2}(?:0[1-9]|1[0-2])(?:0[1-9]|[12]\d|3[01])\d{3}[\dXx])(?![\dA-Za-z]))re", false);
    return *pattern;
}

// 9
const RegularExpression &creditCodeRegex()
{
    // The last ten characters leave out I, O, S, V and Z, in line with creditCodeAlphabet in the
    // validators. Lower case does not match.
    static const std::unique_ptr<RegularExpression> pattern = makeRegex(uR"re((?<![A-Z0-9])([159Y][1239]\d{6}[0-9A-HJ-NPQRTUWXY]{10})(?![A-Z0-9]))re", false);
    return *pattern;
}

// 10
const RegularExpression &vatNumberRegex()
{
    // For GB with twelve digits the nine-digit alternative fails at the closing word boundary, and
    // the engine then tries the longer one.
    static const std::unique_ptr<RegularExpression> pattern = makeRegex(
        uR"re(\b((?:DE\d{9}|FR[A-Z0-9]{2}\d{9}|PL\d{10}|GB(?:\d{9}|\d{12})|NL\d{9}B\d{2}|IT\d{11}|ATU\d{8}|CHE[\-\s]?\d{3}\.\d{3}\.\d{3}))\b)re", false);
    return *pattern;
}

// 11
const RegularExpression &cnpjRegex()
{
    static const std::unique_ptr<RegularExpression> pattern = makeRegex(uR"re((?<!\d)(\d{2}\.\d{3}\.\d{3}/\d{4}\-\d{2})(?!\d))re", false);
    return *pattern;
}

// 12
const RegularExpression &chinaPlateRegex()
{
    // The province character marks the start, so no look-behind is needed. The look-ahead rejects
    // a longer run instead of cutting it to six characters.
    static const std::unique_ptr<RegularExpression> pattern
        = makeRegex(uR"re(([京津沪渝冀豫云辽黑湘皖鲁新苏浙赣鄂桂甘晋蒙陕吉闽贵粤青藏川宁琼][A-Z][·•・.,\s\-]?[A-Z0-9]{5,6})(?![A-Z0-9]))re", false);
    return *pattern;
}

// 14
const RegularExpression &privateKeyBeginRegex()
{
    // The optional words before PRIVATE admit labels such as RSA PRIVATE KEY, while public keys
    // and certificates do not match. Group 1 is the label.
    static const std::unique_ptr<RegularExpression> pattern = makeRegex(uR"re(-----BEGIN\s+((?:[A-Z0-9]+\s+)*PRIVATE\s+KEY)-----)re", false);
    return *pattern;
}

// 15
const RegularExpression &privateKeyEndRegex()
{
    // Mirrors the label part of privateKeyBeginRegex; change both together, or a block's two ends
    // no longer match alike.
    static const std::unique_ptr<RegularExpression> pattern = makeRegex(uR"re(-----END\s+((?:[A-Z0-9]+\s+)*PRIVATE\s+KEY)-----)re", false);
    return *pattern;
}

// 16
const RegularExpression &base64LineRegex()
{
    // Tests a whole line. An ordinary word such as Hello passes too, so a match means something
    // only where key material is expected.
    static const std::unique_ptr<RegularExpression> pattern = makeRegex(uR"re(^[A-Za-z0-9+/]+={0,2}$)re", false);
    return *pattern;
}

// 17
const RegularExpression &authHeaderRegex()
{
    // The inline (?i) makes this case-insensitive although the argument is false. Group 1 runs to
    // the end of the text and so includes a scheme word such as Bearer.
    static const std::unique_ptr<RegularExpression> pattern
        = makeRegex(uR"re((?i)\b(?:cookie|set-cookie|authorization|x-api-key|x-auth-token|proxy-authorization)\s*:\s*(.+)$)re", false);
    return *pattern;
}

// 18
const RegularExpression &sensitiveQueryRegex()
{
    // Group 1 is the parameter name and group 2 the value, which ends at an ampersand, a hash or
    // white space. The leading ? or & stops mytoken= from counting as token=, and values under
    // four characters are passed over.
    static const std::unique_ptr<RegularExpression> pattern = makeRegex(
        uR"re((?i)[?&](token|access_token|refresh_token|id_token|api_key|apikey|sig|signature|secret|auth|code|pin|key|x-amz-signature|x-amz-credential|x-amz-security-token|password|pwd)=([^&\s#]{4,}))re",
        false);
    return *pattern;
}

// 19
const RegularExpression &urlCredentialRegex()
{
    static const std::unique_ptr<RegularExpression> pattern = makeRegex(uR"re((?i)https?://[^:\s/@]+:([^@\s/]{3,})@)re", false);
    return *pattern;
}

// 20
const RegularExpression &macHomePathRegex()
{
    // Group 1 is the folder name directly below Users; the look-ahead checks the separator after
    // it without taking it in.
    static const std::unique_ptr<RegularExpression> pattern = makeRegex(uR"re(/Users/([^/\s:'"<>|]{2,40})(?=/|\s|$))re", false);
    return *pattern;
}

// 21
const RegularExpression &windowsHomePathRegex()
{
    static const std::unique_ptr<RegularExpression> pattern = makeRegex(uR"re((?i)[A-Z]:\\Users\\([^\\\s:'"<>|]{2,40})(?=\\|\s|$))re", false);
    return *pattern;
}

// 22
const RegularExpression &ipv4Regex()
{
    static const std::unique_ptr<RegularExpression> pattern
        = makeRegex(uR"re((?<![\dvV\.])((?:25[0-5]|2[0-4]\d|1?\d?\d)(?:\.(?:25[0-5]|2[0-4]\d|1?\d?\d)){3})(?![\d\.]))re", false);
    return *pattern;
}

// 23
const RegularExpression &ipv6Regex()
{
    // Two colons are enough, so the time 12:30:45 matches as well and a caller has to check
    // further. In an address with a dotted tail the hexadecimal run takes the first decimal
    // number, which leaves three for the last part.
    static const std::unique_ptr<RegularExpression> pattern
        = makeRegex(uR"re((?<![A-Za-z0-9_:])([0-9A-Fa-f]*:[0-9A-Fa-f:]*:[0-9A-Fa-f:]*(?:\.\d{1,3}){0,3})(?![A-Za-z0-9_:]|\.\d))re", false);
    return *pattern;
}

// 24
const RegularExpression &macAddressRegex()
{
    // Group 2 remembers the first separator and \2 demands the same one throughout, so colons and
    // hyphens cannot be mixed. The address itself is group 1.
    static const std::unique_ptr<RegularExpression> pattern
        = makeRegex(uR"re((?<![A-Za-z0-9_:\-])([0-9A-Fa-f]{2}([:\-])(?:[0-9A-Fa-f]{2}\2){4}[0-9A-Fa-f]{2})(?![A-Za-z0-9_:\-]))re", false);
    return *pattern;
}

// 25
const RegularExpression &clockPairRegex()
{
    // Two clock times joined by a colon, such as 12:30:00:13:45:00, have the shape of a MAC
    // address; this pattern singles them out.
    static const std::unique_ptr<RegularExpression> pattern = makeRegex(uR"re(^(?:[01]\d|2[0-3]):[0-5]\d:[0-5]\d:(?:[01]\d|2[0-3]):[0-5]\d:[0-5]\d$)re", false);
    return *pattern;
}

// 26
const RegularExpression &chinaAddressRegex()
{
    // A region, a street word and a closing number or room word must all be present, so a street
    // name alone does not match.
    static const std::unique_ptr<RegularExpression> pattern = makeRegex(
        uR"re(((?:[\u4e00-\u9fa5]{2,4}(?:省|市|自治区))?[\u4e00-\u9fa5]{2,5}(?:市|区|县|镇)[\u4e00-\u9fa5A-Za-z0-9]{2,18}(?:路|街|大道|巷|弄|胡同|号院|小区|大厦|广场)[\u4e00-\u9fa5A-Za-z0-9\-]{1,14}(?:号|室|栋|单元|楼|层)))re",
        false);
    return *pattern;
}

// 27
const RegularExpression &currencyAmountRegex()
{
    // The first branch takes the currency before the number and the second after it. There is no
    // capturing group: the whole match, with sign and currency, is the result. The look-ahead
    // keeps $3-5 from being read as $3. The joined text is a temporary, which is enough because
    // makeRegex copies it.
    static const std::unique_ptr<RegularExpression> pattern = makeRegex(
        joined({ QStringView(uR"re((?:[+\-−]\h*)?(?:US\$|CA\$|AU\$|HK\$|NT\$|R\$|CHF|EUR|USD|GBP|PLN|CNY|RMB|JPY|KRW|RUB|[$＄€£¥￥₽₩])\h*)re"),
            amountNumber(), QStringView(uR"re((?!\d|[.,/\-]\d))re"), QStringView(uR"re(|(?<![A-Za-z0-9.,/+\-−])(?:[+\-−]\h*)?)re"), amountNumber(),
            QStringView(uR"re(\h*(?:€|£|¥|￥|₽|zł|PLN|EUR|USD|GBP|CHF|元|円|원|руб))re") }),
        true);
    return *pattern;
}

// 28
const RegularExpression &signedAmountRegex()
{
    // The sign is required, and the look-behind keeps the hyphen in 10-20 from becoming a minus.
    // Percentages such as -5% are refused.
    static const std::unique_ptr<RegularExpression> pattern = makeRegex(
        joined({ QStringView(uR"re((?<![A-Za-z0-9.,/])([+\-−]\h*)re"), amountNumber(), QStringView(uR"re()(?![A-Za-z0-9%]|[.,/\-]\d))re") }), false);
    return *pattern;
}

// 29
const RegularExpression &plainAmountRegex()
{
    // Without a sign or currency to go by, a number needs thousands groups or exactly two
    // decimals: 12.50 and 1,234 match, 1234 and 12.5 do not.
    static const std::unique_ptr<RegularExpression> pattern
        = makeRegex(uR"re((?<![A-Za-z0-9.,/\-])([+\-−]?\h*\d{1,3}(?:[.,\h]\d{3})+(?:[.,]\d{1,2})?|[+\-−]?\h*\d+[.,]\d{2})(?![A-Za-z0-9%]|[.,/\-]\d))re", false);
    return *pattern;
}

// 30
const RegularExpression &dateRegex()
{
    // The forms with separators check digit counts only, so 45/99/2024 matches. The form with bare
    // spaces looks like any three numbers and therefore limits day, month and century.
    static const std::unique_ptr<RegularExpression> pattern = makeRegex(
        uR"re(\b(?:\d{4}\s*[\-/.年]\s*\d{1,2}\s*[\-/.月]\s*\d{1,2}\s*日?|\d{1,2}\s*[\-/.]\s*\d{1,2}\s*[\-/.]\s*\d{2,4}|(?:0?[1-9]|[12]\d|3[01])\s+(?:0?[1-9]|1[0-2])\s+(?:19|20)\d{2}|\d{1,2}\s+(?:Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec)[a-z]*\.?\s+\d{4})\b)re",
        true);
    return *pattern;
}

// 31
const RegularExpression &ssnRegex()
{
    // Requires separators, so nine bare digits do not match; the number ranges are left to
    // isPlausibleSSN.
    static const std::unique_ptr<RegularExpression> pattern = makeRegex(uR"re((?<!\d)(\d{3}[\-\s]\d{2}[\-\s]\d{4})(?!\d))re", false);
    return *pattern;
}

// 32
const RegularExpression &sortCodeRegex()
{
    // A short date such as 12-05-24 has the same shape and also fits dateRegex.
    static const std::unique_ptr<RegularExpression> pattern = makeRegex(uR"re((?<!\d)(\d{2}[\-\s]\d{2}[\-\s]\d{2})(?!\d))re", false);
    return *pattern;
}

// 33
const RegularExpression &bicRegex()
{
    // Eight or eleven characters. The country letters are not checked, so a capitalised word such
    // as PASSWORD matches too.
    static const std::unique_ptr<RegularExpression> pattern = makeRegex(uR"re(\b([A-Z]{4}[A-Z]{2}[A-Z0-9]{2}(?:[A-Z0-9]{3})?)\b)re", false);
    return *pattern;
}

// 34
const RegularExpression &ninoRegex()
{
    // The two prefix letters leave out D, F, I, Q, U and V, and the last letter is A to D. There
    // is no check digit to verify.
    static const std::unique_ptr<RegularExpression> pattern = makeRegex(uR"re(\b([A-CEGHJ-PR-TW-Z]{2}\s?\d{2}\s?\d{2}\s?\d{2}\s?[A-D])\b)re", true);
    return *pattern;
}

// 35
const RegularExpression &envSecretRegex()
{
    // Group 1 is the name and group 2 the value without its quotes. The keyword may sit anywhere
    // in the name, so monkey = banana matches; applySceneRules then drops it for its low entropy
    // of about 1.46 bits.
    static const std::unique_ptr<RegularExpression> pattern = makeRegex(
        uR"re((?i)\b([A-Z0-9_]*(?:KEY|SECRET|TOKEN|PASS(?:WORD|WD)?|DSN|AUTH|CREDENTIAL|PRIVATE)[A-Z0-9_]*)\s*=\s*["']?([^\s"']{6,})["']?)re", false);
    return *pattern;
}

// 36
const RegularExpression &sshPublicKeyRegex()
{
    // Group 1 is the key body. The minimum of 24 characters passes over text that merely mentions
    // a key type.
    static const std::unique_ptr<RegularExpression> pattern = makeRegex(uR"re(\b(?:ssh-rsa|ssh-ed25519|ecdsa-sha2-nistp\d+)\s+([A-Za-z0-9+/=]{24,}))re", false);
    return *pattern;
}

// 37
const RegularExpression &numericDateRegex()
{
    // Both alternatives carry their own anchors because | binds more loosely than ^ and $.
    static const std::unique_ptr<RegularExpression> pattern = makeRegex(uR"re(^\d{4}[\-/.]\d{1,2}[\-/.]\d{1,2}$|^\d{1,2}[\-/.]\d{1,2}[\-/.]\d{2,4}$)re", false);
    return *pattern;
}

// 38
const RegularExpression &dimensionsRegex()
{
    static const std::unique_ptr<RegularExpression> pattern = makeRegex(uR"re(^\d{2,5}\s*[x×X]\s*\d{2,5}$)re", false);
    return *pattern;
}

// 39
const RegularExpression &versionRegex()
{
    static const std::unique_ptr<RegularExpression> pattern = makeRegex(uR"re(^[vV]?\d+\.\d+\.\d+(?:\.\d+)?$)re", false);
    return *pattern;
}

// 40
const RegularExpression &epochTimestampRegex()
{
    // Ten digits cover seconds from 1500000000 (July 2017) to 1999999999 (May 2033). Three more
    // digits make milliseconds; eleven or twelve digits do not match.
    static const std::unique_ptr<RegularExpression> pattern = makeRegex(uR"re(^1[5-9]\d{8}(?:\d{3})?$)re", false);
    return *pattern;
}

// 41
const RegularExpression &durationRegex()
{
    // Needs two quantities with a space between them: 1h 30m matches, 30m and 1h30m do not.
    static const std::unique_ptr<RegularExpression> pattern
        = makeRegex(uR"re(\b\d+\s*(?:h|hr|hrs|m|min|mins|s|sec|secs|ms)\s+\d+\s*(?:m|min|mins|s|sec|secs|ms)\b)re", true);
    return *pattern;
}

// matchBankAmounts applies the rules in this order to the same text, and both may match: -5.00 €
// satisfies the two of them. The pointers stay valid because they refer to the accessors' statics.
const QList<BankAmountRule> &bankAmountRules()
{
    static const QList<BankAmountRule> rules {
        { &currencyAmountRegex(), 0.86, QStringLiteral("L3 Amount on a bank statement or payslip") },
        { &signedAmountRegex(), 0.84, QStringLiteral("L3 Signed amount on a bank statement") },
    };
    return rules;
}

std::unique_ptr<PhoneDataDetector> makePhoneDataDetector(QString *error)
{
    // Availability is tested first, because constructing the detector already queries the platform
    // for its region.
    if (!platform::PhoneNumberDetector::isAvailable(error))
        return nullptr;
    return std::make_unique<SystemPhoneDataDetector>();
}

// The result is null whatever the argument, so users of addressDataDetector() must be ready for
// null.
std::unique_ptr<AddressDataDetector> makeAddressDataDetector(QString *error)
{
    // Debian packages no postal-address parser: addresses are found by label only.
    if (error)
        *error = QStringLiteral("no postal-address parser on this system");
    return nullptr;
}

// The lambda runs once, and a null result is remembered as well: a detector that is not available
// at the first call is not tried again in this run.
const PhoneDataDetector *phoneDataDetector()
{
    static const std::unique_ptr<PhoneDataDetector> detector = [] {
        QString error;
        std::unique_ptr<PhoneDataDetector> made = makePhoneDataDetector(&error);
        if (!made)
            qCCritical(lcSmartMosaic, "Data detector unavailable: %s", qUtf8Printable(error));
        return made;
    }();
    return detector.get();
}

const AddressDataDetector *addressDataDetector()
{
    static const std::unique_ptr<AddressDataDetector> detector = [] {
        QString error;
        std::unique_ptr<AddressDataDetector> made = makeAddressDataDetector(&error);
        if (!made)
            qCCritical(lcSmartMosaic, "Data detector unavailable: %s", qUtf8Printable(error));
        return made;
    }();
    return detector.get();
}

// Holds function pointers, so building the list compiles nothing; calling an entry does, and stops
// the process if its pattern is malformed. The list is kept by hand, and a new accessor has to be
// added here to be covered.
QList<NamedPattern> allPatterns()
{
    return { { "emailRegex", &emailRegex }, { "scaledAssetNameRegex", &scaledAssetNameRegex }, { "chinaMobileRegex", &chinaMobileRegex },
        { "internationalPhoneRegex", &internationalPhoneRegex }, { "cardNumberRegex", &cardNumberRegex }, { "ibanPrefixRegex", &ibanPrefixRegex },
        { "cpfRegex", &cpfRegex }, { "chinaResidentIDRegex", &chinaResidentIDRegex }, { "creditCodeRegex", &creditCodeRegex },
        { "vatNumberRegex", &vatNumberRegex }, { "cnpjRegex", &cnpjRegex }, { "chinaPlateRegex", &chinaPlateRegex },
        { "privateKeyBeginRegex", &privateKeyBeginRegex }, { "privateKeyEndRegex", &privateKeyEndRegex }, { "base64LineRegex", &base64LineRegex },
        { "authHeaderRegex", &authHeaderRegex }, { "sensitiveQueryRegex", &sensitiveQueryRegex }, { "urlCredentialRegex", &urlCredentialRegex },
        { "macHomePathRegex", &macHomePathRegex }, { "windowsHomePathRegex", &windowsHomePathRegex }, { "ipv4Regex", &ipv4Regex }, { "ipv6Regex", &ipv6Regex },
        { "macAddressRegex", &macAddressRegex }, { "clockPairRegex", &clockPairRegex }, { "chinaAddressRegex", &chinaAddressRegex },
        { "currencyAmountRegex", &currencyAmountRegex }, { "signedAmountRegex", &signedAmountRegex }, { "plainAmountRegex", &plainAmountRegex },
        { "dateRegex", &dateRegex }, { "ssnRegex", &ssnRegex }, { "sortCodeRegex", &sortCodeRegex }, { "bicRegex", &bicRegex }, { "ninoRegex", &ninoRegex },
        { "envSecretRegex", &envSecretRegex }, { "sshPublicKeyRegex", &sshPublicKeyRegex }, { "numericDateRegex", &numericDateRegex },
        { "dimensionsRegex", &dimensionsRegex }, { "versionRegex", &versionRegex }, { "epochTimestampRegex", &epochTimestampRegex },
        { "durationRegex", &durationRegex } };
}

} // namespace tolvane::SmartMosaicTextEngine
