#pragma once

#include "core/imaging/overlaytranslationblock.h"

#include <QImage>
#include <QList>
#include <QSizeF>

class QFont;
class QPainter;

// Drawing of translated text blocks over a picture.
namespace tolvane::OverlayTranslationEngine {

// Paints the blocks with a translation over a picture of size, whose top-left
// corner is the painter's origin (y downward, units of size). Blocks whose card
// misses the painter's clip bounds are skipped; a zero-area size draws nothing.
// The painter's state is the same afterwards.
void drawBlocks(const QList<OverlayTranslationBlock> &blocks, QPainter &painter, const QSizeF &size);

// A copy of image (8-bit sRGB, same pixel size) with the blocks burnt in;
// null when no drawing surface can be made.
QImage renderOverlay(const QImage &image, const QList<OverlayTranslationBlock> &blocks);

// The system font of medium weight that translations are measured and set in,
// at 100 pixels.
QFont measuringFont();

} // namespace tolvane::OverlayTranslationEngine
