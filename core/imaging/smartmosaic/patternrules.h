#pragma once

#include "core/imaging/smartmosaiccategory.h"
#include "core/imaging/smartmosaictextline.h"
#include "platform/textchecking/textrange.h"

#include <QList>
#include <QSet>

// Level 1 of the sensitive-text engine: values of one line whose own shape
// makes them sensitive, checked where a published check exists. Pure; any thread.
namespace tolvane::SmartMosaicTextEngine {

// Appends the findings of line to drafts, rule by rule. ibanRanges are the
// ranges of the line that hold a valid IBAN; scenes enable the private-address rule.
void matchPatternRules(const SmartMosaicTextLine &line, const QSet<SmartMosaicScene> &scenes, const QList<platform::TextRange> &ibanRanges,
                       QList<DraftRegion> &drafts);

} // namespace tolvane::SmartMosaicTextEngine
