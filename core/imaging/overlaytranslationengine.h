#pragma once

#include "core/imaging/overlaytranslationblock.h"

#include <QImage>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <stop_token>

class QFont;
class QPainter;

// Translation blocks of a picture: built from its text lines, and drawn.
namespace tolvane::OverlayTranslationEngine {

// A line of text over a picture; normalizedRect has its origin top-left.
struct InputLine
{
    QString text;
    QRectF normalizedRect;
};

// The text of the image (reduced to 2400 pixels) grouped into paragraph blocks
// with empty translations. Blocking. Throws the recognition's errors,
// CancellationError and FileError fileReadCorruptFile.
QList<OverlayTranslationBlock> recognizeBlocks(const QImage &image, std::stop_token stop = {});

// Blocks of lines over picture: lines grouped into paragraphs by geometry and
// background, colours sampled from picture. Lines outside the picture, without
// area or with a non-finite rectangle are dropped. Throws CancellationError, and
// FileError fileReadCorruptFile when the picture cannot be read.
QList<OverlayTranslationBlock> buildBlocks(const QList<InputLine> &lines, const QImage &picture, std::stop_token stop = {});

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
