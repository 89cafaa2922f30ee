#pragma once

#include "core/imaging/smartmosaiccategory.h"

#include <QSet>
#include <QStringList>

#include <optional>

namespace tolvane::SmartMosaicTextEngine {

// The kinds of document that the recognised lines show, from their scene
// keywords: two different keywords make a scene; for a bank statement one is
// enough beside an IBAN or a valid card number. hasIBAN tells whether any line
// holds an IBAN; when absent the lines are searched for one. Pure; any thread.
QSet<SmartMosaicScene> detectScenes(const QStringList &lines, std::optional<bool> hasIBAN = std::nullopt);

} // namespace tolvane::SmartMosaicTextEngine
