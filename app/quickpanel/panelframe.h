#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>

class QSettings;

namespace tolvane {

// The size classes of the quick panel; preview windows are standalone.
enum class PreviewSizeKind {
    document,
    compact,
    media,
    standalone,
};

QString toRaw(PreviewSizeKind kind);

// "preview.userSize." followed by the kind.
QString sizeDefaultsKey(PreviewSizeKind kind);

// Remembers width and height under the kind's key; only standalone is ever stored.
void saveUserSize(QSettings &settings, const QSizeF &size, PreviewSizeKind kind);

// The kind's default size for a screen's visible frame.
QSizeF defaultPanelSize(PreviewSizeKind kind, const std::optional<QSizeF> &imageSize, const QRectF &visibleFrame);

// The frame for the kind: the remembered standalone size (at least 520 x 380)
// or the default, limited to the visible frame, centred on it when centred is
// set (else on centre, when given), and kept inside it. Frames are in Qt's
// screen coordinates (y grows downward).
QRectF panelFrame(PreviewSizeKind kind, const std::optional<QSizeF> &imageSize, const QRectF &visibleFrame, const std::optional<QPointF> &centre,
    const QSettings &settings, bool centred);

} // namespace tolvane
