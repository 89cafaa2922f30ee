#pragma once

#include "app/analytics/analyticsvalues.h"
#include "core/imaging/imageannotationitem.h"
#include "core/imaging/smartmosaicregion.h"

#include <QImage>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <functional>
#include <optional>
#include <stop_token>

class QPainter;

namespace tolvane {

class ImagePreviewModel;

// The mosaic tool over an ImagePreviewModel: the style and strength options,
// smart mosaic (a detection run, its prefetch and cached result), and the
// suggestions under the pointer with their clicks. Plain class, GUI thread
// only; detection runs on the worker pool under a stop token, and its
// result applies only while the session's load token and the shown bitmap
// are still those it started with.
class ImageMosaicTool
{
public:
    // Finds the regions of an image (blocking); throws CancellationError once stopped.
    using Detection = std::function<SmartMosaicResult(const QImage &, std::stop_token)>;

    explicit ImageMosaicTool(ImagePreviewModel &model);
    ~ImageMosaicTool();
    ImageMosaicTool(const ImageMosaicTool &) = delete;
    ImageMosaicTool &operator=(const ImageMosaicTool &) = delete;

    // SmartMosaicDetector::shared() unless replaced.
    void setDetection(Detection detection) { m_detection = std::move(detection); }

    // --- Options
    void selectStyle(ImageMosaicStyle style);
    void selectPreset(int preset);
    // Rewrites the selected mosaic with the current style and strength.
    void applyMosaicOptionsToSelection();

    // --- Smart mosaic
    void runSmartMosaic();
    void prefetchSmartMosaicResult();
    void applySmartMosaicResult(const SmartMosaicResult &result, ImageMosaicStyle style, int strength);
    // Regions then candidates, smallest area first.
    QList<QRectF> smartMosaicTargets() const;

    // --- Pointer (canvas points, canvas size = the displayed image)
    void updateMosaicHover(const std::optional<QPointF> &location, const QSizeF &canvasSize);
    void handleMosaicTap(const QPointF &location, const QSizeF &canvasSize);

    static ImageAnnotationItem makeMosaic(const QRectF &normalizedRect, ImageMosaicStyle style, int strength);

private:
    void startDetection(bool isRun, ImageMosaicStyle style, int strength);
    void finishDetection(bool isRun, ImageMosaicStyle style, int strength, std::optional<SmartMosaicResult> result, std::optional<QString> failure);
    std::optional<ImageAnnotationItem> mosaicUnder(const QPointF &location, const QSizeF &canvasSize) const;
    void report(AnalyticsResult result, std::optional<AnalyticsFailureKind> failureKind = std::nullopt);

    ImagePreviewModel &m_model;
    Detection m_detection;
};

// The mosaic tool's highlight: the existing mosaic under the pointer in red,
// else the hovered suggestion in the selection accent; canvas points.
void drawMosaicHover(QPainter &painter, const ImagePreviewModel &model, const QSizeF &size);
// What drawMosaicHover() covers, in canvas points; empty when it draws nothing.
QRectF mosaicHoverBounds(const ImagePreviewModel &model, const QSizeF &size);

} // namespace tolvane
