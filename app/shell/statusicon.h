#pragma once

#include <QColor>
#include <QImage>

namespace tolvane {

// The status item's icon: a page under a magnifier, 18×18 inside a 22×22 image, in ink; with
// badge, a green 6×6 dot at (16, 3). Drawn at devicePixelRatio. GUI thread.
QImage statusIconImage(bool badge, const QColor &ink, qreal devicePixelRatio = 1.0);

} // namespace tolvane
