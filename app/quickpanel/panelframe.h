#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QVariant>

#include <optional>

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

// A remembered size as the settings keep it: width and height.
QVariant storedUserSize(const QSizeF &size);
// The size that storedUserSize kept; none unless it is two positive finite numbers.
std::optional<QSizeF> userSizeFromStored(const QVariant &stored);

// The kind's default size for a screen's visible frame.
QSizeF defaultPanelSize(PreviewSizeKind kind, const std::optional<QSizeF> &imageSize, const QRectF &visibleFrame);

// The frame for the kind: for standalone the remembered size (at least
// 520 x 380) when there is one, else the kind's default, limited to the visible frame, centred on it when centred is
// set (else on centre, when given), and kept inside it. Frames are in Qt's
// screen coordinates (y grows downward).
QRectF panelFrame(PreviewSizeKind kind, const std::optional<QSizeF> &imageSize, const QRectF &visibleFrame, const std::optional<QPointF> &centre,
    const std::optional<QSizeF> &rememberedStandaloneSize, bool centred);

} // namespace tolvane
