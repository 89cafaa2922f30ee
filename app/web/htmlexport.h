#pragma once

#include "app/web/htmldocument.h"

#include <QByteArray>
#include <QFuture>
#include <QImage>
#include <QJsonValue>
#include <QLabel>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QPromise>
#include <QRect>
#include <QSize>
#include <QTimer>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>

namespace tolvane {

class HTMLViewport;

namespace HTMLExport {

// Largest page side across, and largest area, in page points.
inline constexpr double maximumWidth = 32768;
inline constexpr double maximumArea = 134217728;

// The preparation's answer [w, h] as the page size in whole points (rounded
// up); FileError fileReadTooLarge for anything else, an empty page, a page
// wider than maximumWidth or larger than maximumArea.
QSize pageSize(const QJsonValue &result);

// The document's file name with the extension of action's format.
QString proposedFileName(const QUrl &url, HTMLExportAction action);

// The page preparation: pauses motion, hides scroll bars, puts sticky and
// fixed elements into the flow (tiles) or translucent gradients into filter
// layers (PDF), installs globalThis.glimRestore and returns [w, h].
QString preparationScript();

} // namespace HTMLExport

// One capture of a viewport's page at a preset width: covers the view with a
// still of it, resizes the web view, prepares and measures the page, prints
// it to PDF or grabs it tile by tile into a long PNG, and on every path puts
// frame, zoom, page styles and scroll position back and removes the cover.
// GUI thread; the PNG encoder runs on a worker.
class HTMLPageCapture : public QObject
{
    Q_OBJECT

public:
    // Bytes, or the error; called once, after the restore.
    using Done = std::function<void(QByteArray bytes, std::exception_ptr error)>;

    HTMLPageCapture(HTMLViewport &viewport, HTMLExportAction action, int presetWidth, Done done, QObject *parent = nullptr);
    ~HTMLPageCapture() override;

    void start();
    // The encoder stops before its next tile; the page is still restored.
    void cancel();
    bool isCancelled() const { return m_stop.stop_requested(); }

    // Present while the capture runs.
    QLabel *cover() const { return m_cover; }

private:
    void fail(std::exception_ptr error);
    void prepared(const QSize &page);
    void printPDF(const QSize &page, bool enlarged);
    void encodePNG(const QSize &page);
    QFuture<QImage> snapshotTile(const QRectF &rect);
    void scrollToTile(const QRectF &rect, std::shared_ptr<QPromise<QImage>> promise);
    void scrollAhead(const QRectF &done);
    void dropTile();
    void watchFrames();
    void tileScrolled(const QPointF &scrolled);
    void grabTileWhenDrawn();
    void grabTile();
    void failTile(std::exception_ptr error);
    void restore(QByteArray bytes, std::exception_ptr error);
    void finish(QByteArray bytes, std::exception_ptr error);

    QPointer<HTMLViewport> m_viewport;
    const HTMLExportAction m_action;
    const int m_width;
    Done m_done;
    std::stop_source m_stop;
    QRect m_frame;
    double m_zoom = 1;
    int m_visibleHeight = 0;
    QPointF m_scroll;
    bool m_changed = false;
    QPointer<QLabel> m_cover;

    // The tile being captured: asked for at frame requested, scrolled into
    // view at frame answered. Without a promise it is taken ahead: ready
    // once drawn, grabbed when the encoder asks for it.
    struct Tile
    {
        quint64 id = 0;
        QRectF rect;
        std::shared_ptr<QPromise<QImage>> promise;
        bool ready = false;
        quint64 requested = 0;
        std::optional<quint64> answered;
        // Frame count when the engine reported the page at its new position.
        std::optional<quint64> shown;
        QPointF scrolled;
        bool first = false;
        bool moved = true;
    };
    std::optional<Tile> m_tile;
    quint64 m_tileIds = 0;
    QSize m_page;
    // Frames the engine delivered to the view while the tiles are taken.
    quint64 m_frames = 0;
    bool m_grabbing = false;
    bool m_keepsDrawing = false;
    QMetaObject::Connection m_frameWatch;
    QMetaObject::Connection m_positionWatch;
    std::optional<QPointF> m_lastScroll;
    QTimer m_frameTimeout;
    QTimer m_quiet;
};

} // namespace tolvane
