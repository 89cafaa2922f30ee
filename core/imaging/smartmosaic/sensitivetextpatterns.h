#pragma once

#include "platform/textchecking/regularexpression.h"
#include "platform/textchecking/textrange.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <memory>

// The regular expressions, rule tables and data detectors of the
// sensitive-text engine. Each is built on first use, once, and shared
// read-only by every thread afterwards. Ranges are UTF-16 ranges.
namespace tolvane::SmartMosaicTextEngine {

using platform::RegularExpression;
using platform::TextRange;

// Compiles a pattern of this engine; a pattern that does not compile is a
// programming error and stops the process.
std::unique_ptr<RegularExpression> makeRegex(QStringView pattern, bool caseInsensitive);

const platform::RegularExpression &emailRegex();
const platform::RegularExpression &scaledAssetNameRegex();
const platform::RegularExpression &chinaMobileRegex();
const platform::RegularExpression &internationalPhoneRegex();
const platform::RegularExpression &cardNumberRegex();
const platform::RegularExpression &ibanPrefixRegex();
const platform::RegularExpression &cpfRegex();
const platform::RegularExpression &chinaResidentIDRegex();
const platform::RegularExpression &creditCodeRegex();
const platform::RegularExpression &vatNumberRegex();
const platform::RegularExpression &cnpjRegex();
const platform::RegularExpression &chinaPlateRegex();
const platform::RegularExpression &privateKeyBeginRegex();
const platform::RegularExpression &privateKeyEndRegex();
const platform::RegularExpression &base64LineRegex();
const platform::RegularExpression &authHeaderRegex();
const platform::RegularExpression &sensitiveQueryRegex();
const platform::RegularExpression &urlCredentialRegex();
const platform::RegularExpression &macHomePathRegex();
const platform::RegularExpression &windowsHomePathRegex();
const platform::RegularExpression &ipv4Regex();
const platform::RegularExpression &ipv6Regex();
const platform::RegularExpression &macAddressRegex();
const platform::RegularExpression &clockPairRegex();
const platform::RegularExpression &chinaAddressRegex();
const platform::RegularExpression &currencyAmountRegex();
const platform::RegularExpression &signedAmountRegex();
const platform::RegularExpression &plainAmountRegex();
const platform::RegularExpression &dateRegex();
const platform::RegularExpression &ssnRegex();
const platform::RegularExpression &sortCodeRegex();
const platform::RegularExpression &bicRegex();
const platform::RegularExpression &ninoRegex();
const platform::RegularExpression &envSecretRegex();
const platform::RegularExpression &sshPublicKeyRegex();
const platform::RegularExpression &numericDateRegex();
const platform::RegularExpression &dimensionsRegex();
const platform::RegularExpression &versionRegex();
const platform::RegularExpression &epochTimestampRegex();
const platform::RegularExpression &durationRegex();

struct APITokenRule
{
    QString label;
    std::unique_ptr<RegularExpression> pattern;
    // The finding covers the whole match, not only group 1.
    bool coversWholeMatch = false;
};
// The token rules, in reporting order.
const QList<std::shared_ptr<const APITokenRule>> &apiTokenRules();

struct APITokenMatch
{
    TextRange range;
    QString label;
};
// Tokens in text, rule by rule; matches of different rules may overlap.
QList<APITokenMatch> apiTokenMatches(QStringView text);

struct BankAmountRule
{
    const RegularExpression *pattern = nullptr;
    double confidence = 0;
    QString reason;
};
const QList<BankAmountRule> &bankAmountRules();

// A detector of phone numbers in free text.
class PhoneDataDetector
{
public:
    virtual ~PhoneDataDetector() = default;
    virtual QList<TextRange> matches(QStringView text) const = 0;
};

// A postal address found by a detector, with its components.
struct AddressDetectorMatch
{
    TextRange range;
    QString street;
    QString city;
    QString postalCode;
};

class AddressDataDetector
{
public:
    virtual ~AddressDataDetector() = default;
    virtual QList<AddressDetectorMatch> matches(QStringView text) const = 0;
};

// A detector of the given type, or nothing with the reason in error when this
// system has none.
std::unique_ptr<PhoneDataDetector> makePhoneDataDetector(QString *error);
std::unique_ptr<AddressDataDetector> makeAddressDataDetector(QString *error);

// The shared detectors; nothing when the system has none (logged once).
const PhoneDataDetector *phoneDataDetector();
const AddressDataDetector *addressDataDetector();

// Every pattern member with its name, for checks that must touch them all.
struct NamedPattern
{
    const char *name;
    const RegularExpression &(*pattern)();
};
QList<NamedPattern> allPatterns();

} // namespace tolvane::SmartMosaicTextEngine
