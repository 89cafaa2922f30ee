#pragma once

#include "core/office/pptxparser.h"

#include <QTextDocument>

#include <memory>

class QPaintDevice;

namespace tolvane::pptx {

// The laid-out text of box for a line width in points, measured on device
// (the target's resolution decides the font metrics; null for the default).
std::unique_ptr<QTextDocument> textDocument(const PPTXParser::TextBox &box, qreal width, QPaintDevice *device);

} // namespace tolvane::pptx
