#pragma once

#include "core/imaging/smartmosaic/sensitivetextpatterns.h"
#include "core/imaging/smartmosaiccategory.h"

#include <QList>
#include <QString>
#include <QStringView>

// The level-1 matchers of telephone numbers and street addresses in one
// recognised line. Stateless; any thread.
namespace tolvane::SmartMosaicTextEngine {

// One finding of a rule inside a line: range is the UTF-16 range whose box
// masks the finding, matchedText the text it rests on.
struct LineFinding
{
    TextRange range;
    SmartMosaicCategory category = SmartMosaicCategory::email;
    double confidence = 0;
    QString matchedText;
    QString reason;

    friend bool operator==(const LineFinding &, const LineFinding &) = default;
};

// Phone numbers of a line: the mainland China mobile pattern, the
// international pattern, then the detector (skipped when null).
QList<LineFinding> matchPhoneNumbers(QStringView text, const PhoneDataDetector *detector = phoneDataDetector());

// Street addresses of a line: the Chinese address pattern, then the detector
// (skipped when null, as on systems without a postal-address parser).
QList<LineFinding> matchStreetAddresses(QStringView text, const AddressDataDetector *detector = addressDataDetector());

} // namespace tolvane::SmartMosaicTextEngine
