#pragma once

#include "core/imaging/overlaytranslationengine.h"

#include <QImage>
#include <QList>

#include <stop_token>

namespace tolvane {

namespace platform {
class PdfDocument;
}

// The page on white, its rotated crop box scaled so that the longer side is
// at most maxDimension pixels and enlarged at most threefold. Throws
// FileError fileReadCorruptFile for a box without area and when the page
// cannot be drawn.
QImage renderPDFPageImage(platform::PdfDocument &document, int page, int maxDimension);

// The page's text layer as short runs of words, normalised to the rotated
// crop box (origin top left). A line splits where its words lie further apart
// than 1.25 times their height (across) or width (down), at least 6 points.
// Throws CancellationError, checked once per line.
QList<OverlayTranslationEngine::InputLine> pdfPageTextLines(platform::PdfDocument &document, int page, std::stop_token stop = {});

} // namespace tolvane
