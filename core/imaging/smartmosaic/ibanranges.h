#pragma once

#include "platform/textchecking/regularexpression.h"
#include "platform/textchecking/textrange.h"

#include <QList>
#include <QStringView>

#include <optional>

// IBANs in grouped writing, and the test that tells ordinary numbers (dates,
// sizes, versions, time stamps, prices) from phone numbers. Pure; any thread.
namespace tolvane::SmartMosaicTextEngine {

// The IBANs of text, in the order of their prefixes; each range runs from the
// first country letter to the last character, separators included.
QList<platform::TextRange> ibanRanges(QStringView text);
// The IBAN that one match of ibanPrefixRegex opens, if it is a whole valid one.
std::optional<platform::TextRange> ibanRange(const platform::RegularExpression::Match &prefix, QStringView text);

// Whether value, found in line at UTF-16 position at, is an ordinary number
// rather than a phone number.
bool isIncidentalNumber(QStringView value, QStringView line, qsizetype at);

} // namespace tolvane::SmartMosaicTextEngine
