#pragma once

#include "core/imaging/smartmosaiccategory.h"
#include "core/imaging/smartmosaictextline.h"
#include "platform/textchecking/textrange.h"

#include <QList>
#include <QSet>

// Level 3 of the sensitive-text engine: rules that run only in their scene
// (amounts on statements, configuration secrets and public-key bodies, UK
// National Insurance numbers). Pure; any thread.
namespace tolvane::SmartMosaicTextEngine {

// ibanRanges holds one list per line, in line order.
void applySceneRules(const QList<SmartMosaicTextLine> &lines, const QSet<SmartMosaicScene> &scenes, const QList<QList<platform::TextRange>> &ibanRanges,
                     QList<DraftRegion> &drafts);

// Amounts of line outside the excluded ranges; each gap is searched as a text of its own.
void matchBankAmounts(const SmartMosaicTextLine &line, const QList<platform::TextRange> &excluded, QList<DraftRegion> &drafts);

} // namespace tolvane::SmartMosaicTextEngine
