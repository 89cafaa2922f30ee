#pragma once

#include "core/imaging/overlaytranslationblock.h"

#include <QList>
#include <QStringList>

namespace tolvane {

// The blocks paired by position with texts, up to the shorter of the two,
// each carrying its text as the translation.
QList<OverlayTranslationBlock> translatedBlocks(const QList<OverlayTranslationBlock> &blocks, const QStringList &texts);

} // namespace tolvane
