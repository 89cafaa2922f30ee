#pragma once

#include <QHash>
#include <QString>
#include <QStringView>

// Checks that decide whether a pattern's candidate really is what its shape
// suggests: check digits, issuer ranges, birth dates, known invalid values and
// placeholder words. Pure functions; any thread.
namespace tolvane::SmartMosaicTextEngine {

struct IPv4Class
{
    bool isValid = false;
    bool isLoopbackOrUnspecified = false;
    bool isPrivateOrLinkLocal = false;

    friend bool operator==(const IPv4Class &, const IPv4Class &) = default;
};

// The ASCII digits of text, in order (full-width digits are dropped).
QString digitsOnly(QStringView text);

// Whether value is a placeholder or too weak to mask. distinctiveShape is true
// for token rules whose pattern matches a whole distinctive token.
bool isPlaceholderValue(QStringView value, bool distinctiveShape, int minimumLength);

bool isLuhnValid(QStringView text);
bool hasKnownCardPrefix(QStringView text);
bool isValidIBAN(QStringView text);
// A shape test of one recognised line of a passport or ID machine-readable zone.
bool isValidMRZ(QStringView text);
bool isValidCPF(QStringView text);
bool isValidCNPJ(QStringView text);
bool isValidChineseResidentID(QStringView text);
bool isValidCreditCode(QStringView text);
IPv4Class classifyIPv4(QStringView text);
bool isPlausibleSSN(QStringView text);
bool isValidABARoutingNumber(QStringView text);
// Bits per character (grapheme).
double shannonEntropy(QStringView text);

// Whether the text before index (a UTF-16 index) ends in a version word.
bool isPrecededByVersionWord(QStringView text, qsizetype index);

// Country code to total IBAN length.
const QHash<QString, int> &ibanLengths();

} // namespace tolvane::SmartMosaicTextEngine
