#pragma once

#include "app/image/imagecanvas.h"

#include <QImage>
#include <QList>
#include <QPointF>
#include <QSize>
#include <QSizeF>
#include <QUuid>

#include <memory>
#include <optional>

class QPainter;

namespace tolvane {

class ImageAnnotationEditor;
class ImageAnnotationItem;
class ImagePreviewModel;

// Draws one mark in canvas points (origin at the image's top-left corner).
// editing adds the dashed outline of mosaics; previewsReady says whether the
// mosaic previews exist (a gray box stands in otherwise).
void drawAnnotation(QPainter &painter, const ImageAnnotationItem &item, const QSizeF &size, const QSize &imagePixels, bool editing, bool previewsReady);
void drawSelectionFrame(QPainter &painter, const ImageAnnotationItem &item, const QSizeF &size, const QSize &imagePixels);
void drawHoverOutline(QPainter &painter, const ImageAnnotationItem &item, const QSizeF &size, const QSize &imagePixels);

// The marks over the image, with the selection frame and the hover outline
// while editing, and the pointer input of the drawing tools. The committed
// marks are kept in a cached layer, rebuilt when they, the size or the zoom
// change; the mark being drawn, the mark being moved or resized, the frames
// and the mosaic tool's highlight are drawn over it. Between paints it
// tells the canvas which rectangle changed, so that drawing and hovering
// repaint only that; during a pinch the cached layer is drawn scaled.
class AnnotationCanvasLayer : public ImageCanvasLayer
{
public:
    AnnotationCanvasLayer(ImagePreviewModel &model, ImageAnnotationEditor &editor);
    ~AnnotationCanvasLayer() override;

    // Starts rebuilding the cached layer when it is out of date, so that it
    // is drawn while the canvas draws the image.
    void prepare(const QRectF &imageRect, qreal devicePixelRatio) override;
    void paint(QPainter &painter, const QRectF &imageRect) override;
    bool handleEvent(QEvent *event, const QRectF &imageRect) override;
    std::optional<QRectF> changedRegion(const QRectF &imageRect) override;

    // How many times the cached layer was rebuilt.
    int cacheBuilds() const { return m_cacheBuilds; }

private:
    struct CacheBuild;
    void paintCommitted(QPainter &painter, const QRectF &imageRect);
    // Clears and redraws the cached layer at size in the background; nothing when it is up to date.
    void startCacheBuild(const QSizeF &size, qreal ratio);
    // Waits for the running rebuild, if any; the cache then holds what it drew.
    void finishCacheBuild();
    size_t committedKey(const QSizeF &size, qreal ratio) const;
    // The mark a drag moves or resizes; drawn live, outside the cache.
    std::optional<QUuid> liveID() const;
    // What the frames, the hover outline, the live marks and the mosaic highlight cover, in canvas points.
    QRectF transientBounds(const QSizeF &size) const;
    int paintFlags() const;

    ImagePreviewModel &m_model;
    ImageAnnotationEditor &m_editor;
    std::optional<QPointF> m_press;
    // The cached layer draws into a buffer kept across zoom steps (grown, or
    // made anew when far too large), so that a step does not reallocate it.
    std::unique_ptr<uchar[]> m_cacheBuffer;
    qsizetype m_cacheCapacity = 0;
    QImage m_cache;
    size_t m_cacheKey = 0;
    std::unique_ptr<CacheBuild> m_build;
    // The key prepare() found, kept until the paint that follows it.
    std::optional<size_t> m_preparedKey;
    QSizeF m_preparedSize;
    qreal m_preparedRatio = 0;
    int m_cacheBuilds = 0;

    // What the last paint showed, to tell what changed since.
    bool m_painted = false;
    QRectF m_paintedRect;
    int m_paintedFlags = 0;
    QList<ImageAnnotationItem> m_paintedMarks;
    std::optional<ImageAnnotationItem> m_paintedActive;
    QRectF m_paintedTransient;
    std::optional<QUuid> m_paintedLive;
    std::optional<QUuid> m_paintedHidden;
};

} // namespace tolvane
