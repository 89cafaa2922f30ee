#pragma once

#include <QByteArray>
#include <QSizeF>

namespace tolvane::platform {

// The PDF document in data with every page's media box set to (0, 0, size)
// in points, its content moved so that what was drawn from the top-left
// corner of the old box stays at the top-left corner of the new one. For
// writers that can only give pages whole-point sizes. Empty when the engine
// cannot read or write the document.
QByteArray withPageSize(const QByteArray &data, QSizeF size);

} // namespace tolvane::platform
