#pragma once

#include "app/image/imageviewertypes.h"
#include "app/session/imagebackdropmode.h"

#include <QAbstractButton>
#include <QTimer>
#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QRectF>
#include <QRegion>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

class QMovie;
class QPainter;

namespace tolvane {

class HoverFade;
class ImagePreviewModel;

// Fills size with 14-point squares, white 0.9 where row + column is even and 0.8 elsewhere.
void paintCheckerboard(QPainter &painter, const QSizeF &size);
// Only the squares that meet exposed.
void paintCheckerboard(QPainter &painter, const QSizeF &size, const QRectF &exposed);
inline constexpr qreal checkerboardCell = 14;

// The backdrop colour of a mode; invalid for the checkerboard.
QColor backdropColor(ImageBackdropMode mode, const QPalette &palette);

// A layer the editor tools lay over the image (marks, the crop frame, the
// text entry). imageRect is where the displayed image is drawn, in canvas
// coordinates; normalised positions are fractions of it.
class ImageCanvasLayer
{
public:
    virtual ~ImageCanvasLayer() = default;
    virtual void paint(QPainter &painter, const QRectF &imageRect) = 0;
    // A mouse or hover event over the canvas; true when the layer took it.
    virtual bool handleEvent(QEvent *event, const QRectF &imageRect)
    {
        static_cast<void>(event);
        static_cast<void>(imageRect);
        return false;
    }
    // About to paint sharp at imageRect: slow work may start off the GUI
    // thread here, while the canvas draws what lies under the layer.
    virtual void prepare(const QRectF &imageRect, qreal devicePixelRatio)
    {
        static_cast<void>(imageRect);
        static_cast<void>(devicePixelRatio);
    }
    // What changed in the layer since it last painted, in canvas
    // coordinates (empty: nothing); nothing when all of it must be repainted.
    virtual std::optional<QRectF> changedRegion(const QRectF &imageRect)
    {
        static_cast<void>(imageRect);
        return std::nullopt;
    }
};

// A round previous or next button over the image.
class SiblingArrowButton : public QAbstractButton
{
    Q_OBJECT

public:
    SiblingArrowButton(bool next, QWidget *parent = nullptr);

    QSize sizeHint() const override { return { 36, 36 }; }
    // Faded in while the pointer is over the image area, and while it has the focus.
    void setShown(bool shown, bool animated = true);
    qreal opacity() const;

protected:
    bool hitButton(const QPoint &pos) const override;
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    bool m_next;
    bool m_pointerShown = false;
    HoverFade *m_fade;
};

// The image area: backdrop, then the failure panel, the playing animation,
// the image with its mosaic previews and tool layers, or the progress
// indicator; the sibling arrows over it. One painted widget: the display
// size, zoom and pan are plain arithmetic over the model. A change that
// touches only the layers repaints only what they report; a pinch (or
// Ctrl+wheel) zooms, drawing the cached bitmaps scaled until it ends.
class ImageCanvas : public QWidget
{
    Q_OBJECT

public:
    explicit ImageCanvas(ImagePreviewModel &model, QWidget *parent = nullptr);
    ~ImageCanvas() override;

    // Where the displayed image is drawn now, zoom and pan included; empty without one.
    QRectF imageRect() const;
    // Layers are drawn in the order added, above the mosaic previews; not owned.
    void addLayer(ImageCanvasLayer *layer);
    void removeLayer(ImageCanvasLayer *layer);

    // What the canvas asked to repaint since it last painted.
    const QRegion &pendingRepaint() const { return m_pendingRepaint; }
    // Ctrl+wheel: each notch zooms by this factor.
    static constexpr double wheelZoomStep = 1.1;

    SiblingArrowButton *previousButton() const { return m_previous; }
    SiblingArrowButton *nextButton() const { return m_next; }
    QMovie *movie() const { return m_movie.get(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    bool event(QEvent *event) override;

private:
    // What the canvas paints outside its layers; any change repaints all of it.
    struct FrameState
    {
        const QImage *shown = nullptr;
        qint64 provisional = 0;
        QRectF imageRect;
        int backdrop = 0;
        bool failed = false;
        bool movie = false;
        const QImage *pixelated = nullptr;
        const QImage *blurred = nullptr;
        bool editing = false;
        bool pinching = false;
        QSize size;
        bool operator==(const FrameState &) const = default;
    };
    FrameState frameState() const;
    void requestRepaint();
    void requestRepaint(const QRect &rect);
    void modelChanged();
    void syncMovie();
    void placeArrows();
    void paintFailure(QPainter &painter, const QString &message);
    void paintImage(QPainter &painter);
    void paintMosaicPreviews(QPainter &painter, const QRectF &target, bool pinching);
    // The image, its mosaic previews and the layers, sharp, into target.
    void paintContent(QPainter &painter, const QImage &source, const QRectF &target);
    // What the canvas shows at the start of a pinch, flattened into one bitmap.
    void capturePinchFrame();
    // The shown bitmap scaled to the device pixels of target, made once per bitmap and size.
    const QImage &scaledPixmap(const QImage &source, const QSizeF &target);
    bool forwardToLayers(QEvent *event);

    ImagePreviewModel &m_model;
    std::vector<ImageCanvasLayer *> m_layers;
    SiblingArrowButton *m_previous;
    SiblingArrowButton *m_next;
    std::unique_ptr<QMovie> m_movie;
    int m_spinnerStep = 0;
    QTimer *m_spinnerTimer;

    qint64 m_cachedKey = 0;
    QSize m_cachedSize;
    QImage m_cachedPixmap;

    // The flattened frame a pinch draws scaled, and the bitmap it was made from.
    // The frame covers m_pinchFrameRect while the image lies at m_pinchImageRect.
    QImage m_pinchFrame;
    qint64 m_pinchFrameKey = 0;
    QRectF m_pinchFrameRect;
    QRectF m_pinchImageRect;

    std::optional<FrameState> m_paintedFrame;
    QRegion m_pendingRepaint;

    // A pan drag: where it started, and whether it moved past its threshold.
    std::optional<QPointF> m_panPress;
    bool m_panning = false;
};

} // namespace tolvane
