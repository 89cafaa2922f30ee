#pragma once

#include "core/office/pptxparser.h"

#include <QTextDocument>

#include <memory>
#include <stop_token>

class QPaintDevice;

namespace tolvane::pptx {

// The laid-out text of box for a line width in points, measured on device
// (the target's resolution decides the font metrics; null for the default).
std::unique_ptr<QTextDocument> textDocument(const PPTXParser::TextBox &box, qreal width, QPaintDevice *device);

// A picture's bytes decoded with their longer side at most pixels (scaled
// while reading where the format allows). PreviewLimitError when it stores
// more pixels than the scope allows, CancellationError once stop is
// requested, InspectionError "presentation.image" when it does not decode.
QImage decodePicture(const QByteArray &bytes, int pixels, PreviewScope scope, const std::stop_token &stop);

} // namespace tolvane::pptx
