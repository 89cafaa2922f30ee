/*
 * Computes the size and place of the quick panel and of preview windows, and converts remembered
 * sizes to and from their stored form. panelFrame() takes the default size for the kind, lets a
 * remembered size replace it for standalone windows, and then fits the result to the visible
 * frame. The functions keep no state, so the caller reads and writes the settings itself.
 */
#include "app/quickpanel/panelframe.h"

#include <QVariantList>

#include <algorithm>
#include <cmath>

namespace tolvane {

namespace {

constexpr double titleBarHeight = 41;

QSizeF mediaSize(const std::optional<QSizeF> &imageSize, double W, double H)
{
    const double maxW = std::min(0.64 * W, 840.0);
    // The title bar is taken off here and added back to the result, so the limits hold for the
    // whole panel.
    const double maxH = std::min(0.72 * H, 620.0) - titleBarHeight;
    if (imageSize && imageSize->width() > 0 && imageSize->height() > 0) {
        const double w = imageSize->width();
        const double h = imageSize->height();
        // Neither ratio exceeds 1, so images are shrunk but never enlarged. On a 1920 x 1080 frame
        // the limits are 840 x 579: a 1680 x 1050 image gets a scale of 0.5 and a panel of 840 x
        // 566, while a 100 x 100 image gets the minimum of 460 x 360.
        const double s = std::min(std::min(w, maxW) / w, std::min(h, maxH) / h);
        return { std::max(w * s, 460.0), std::max(h * s + titleBarHeight, 360.0) };
    }
    return { std::min(maxW, 720.0), std::min(maxH, 480.0) + titleBarHeight };
}

} // namespace

QString toRaw(PreviewSizeKind kind)
{
    switch (kind) {
    case PreviewSizeKind::document:
        return QStringLiteral("document");
    case PreviewSizeKind::compact:
        return QStringLiteral("compact");
    case PreviewSizeKind::media:
        return QStringLiteral("media");
    case PreviewSizeKind::standalone:
        break;
    }
    return QStringLiteral("standalone");
}

QString sizeDefaultsKey(PreviewSizeKind kind)
{
    // The raw name is part of the settings key, so renaming one loses the size remembered under
    // it.
    return QStringLiteral("preview.userSize.") + toRaw(kind);
}

QVariant storedUserSize(const QSizeF &size)
{
    return QVariantList { size.width(), size.height() };
}

std::optional<QSizeF> userSizeFromStored(const QVariant &stored)
{
    // A value that is not a list converts to an empty one and is refused by the count.
    const QVariantList list = stored.toList();
    if (list.size() != 2)
        return std::nullopt;
    double values[2];
    for (int i = 0; i < 2; ++i) {
        bool ok = false;
        values[i] = list[i].toDouble(&ok);
        if (!ok || !std::isfinite(values[i]) || values[i] <= 0)
            return std::nullopt;
    }
    return QSizeF(values[0], values[1]);
}

QSizeF defaultPanelSize(PreviewSizeKind kind, const std::optional<QSizeF> &imageSize, const QRectF &visibleFrame)
{
    const double W = visibleFrame.width();
    const double H = visibleFrame.height();
    switch (kind) {
    case PreviewSizeKind::document:
        return { std::min(0.6 * W, 780.0), std::min(0.65 * H, 540.0) };
    case PreviewSizeKind::compact:
        return { std::min(0.5 * W, 640.0), std::min(0.54 * H, 440.0) };
    case PreviewSizeKind::media:
        return mediaSize(imageSize, W, H);
    case PreviewSizeKind::standalone:
        break;
    }
    // The lower bounds can exceed a small screen: a frame 700 wide still gives 760 here, and
    // panelFrame() cuts it to 700.
    return { std::min(std::max(0.64 * W, 760.0), 880.0), std::min(std::max(0.7 * H, 540.0), 640.0) };
}

QRectF panelFrame(PreviewSizeKind kind, const std::optional<QSizeF> &imageSize, const QRectF &visibleFrame, const std::optional<QPointF> &centre,
    const std::optional<QSizeF> &rememberedStandaloneSize, bool centred)
{
    QSizeF size = defaultPanelSize(kind, imageSize, visibleFrame);
    if (kind == PreviewSizeKind::standalone && rememberedStandaloneSize)
        size = QSizeF(std::max(rememberedStandaloneSize->width(), 520.0), std::max(rememberedStandaloneSize->height(), 380.0));
    // Limited after the minimum was applied, so on a small screen the visible frame wins over 520
    // x 380.
    const double width = std::min(visibleFrame.width(), size.width());
    const double height = std::min(visibleFrame.height(), size.height());
    const QPointF mid = centred || !centre ? visibleFrame.center() : *centre;
    // With a frame from 0 to 1920, a width of 800 and a centre at 1800, the wanted x of 1400 is
    // pulled back to 1120. The width is already limited, so both edges can be kept.
    const double x = std::max(visibleFrame.left(), std::min(visibleFrame.right() - width, mid.x() - width / 2));
    const double y = std::max(visibleFrame.top(), std::min(visibleFrame.bottom() - height, mid.y() - height / 2));
    return { x, y, width, height };
}

} // namespace tolvane
