/*
 * Pairs blocks with their translations by position, working on copies so the input list stays
 * unchanged. With 5 blocks and 3 texts, the result holds the first 3 blocks.
 */
#include "app/overlays/overlaytranslationblock.h"

#include <algorithm>

namespace tolvane {

QList<OverlayTranslationBlock> translatedBlocks(const QList<OverlayTranslationBlock> &blocks, const QStringList &texts)
{
    const qsizetype count = std::min(blocks.size(), texts.size());
    QList<OverlayTranslationBlock> result;
    result.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        OverlayTranslationBlock block = blocks[i];
        block.setTranslatedText(texts[i]);
        result.append(std::move(block));
    }
    return result;
}

} // namespace tolvane
