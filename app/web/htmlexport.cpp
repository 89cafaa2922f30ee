/*
 * Exports a live web page as PNG or PDF by borrowing the view it is shown in. A still picture
 * covers the view while it is resized to the preset width and a script prepares the page. Then a
 * PDF is printed in one go, or a PNG is encoded on a worker that asks for one tile after another.
 * Each tile is a scroll, a wait for the matching frame and a grab; the open tile, the frame
 * counter and the last scroll position decide when a frame is the right one. Once the view has
 * been resized, success and failure both go through restore(), which puts the page back before
 * finish() reports the result.
 */
#include "app/web/htmlexport.h"

#include "app/session/documentsession.h"
#include "app/web/htmlviewport.h"
#include "core/base/cancellationerror.h"
#include "core/files/fileerror.h"
#include "core/markdown/markdownlongpng.h"
#include "platform/pdf/pdfdocument.h"
#include "platform/web/isolatedwebpage.h"
#include "platform/workerpool.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QPageLayout>
#include <QPageSize>
#include <QPromise>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QTimer>
#include <QWebEngineView>
#include <QtConcurrent/QtConcurrentRun>

#include <cmath>
#include <malloc.h>

namespace tolvane {
namespace HTMLExport {

// Reads the [width, height] pair that the preparation script returns and rounds it up, so that a
// fraction of a pixel at the edge is kept: [800.2, 1500.5] becomes 801 x 1501. Anything else than
// two numbers throws.
QSize pageSize(const QJsonValue &result)
{
    const QJsonArray pair = result.toArray();
    if (!result.isArray() || pair.size() != 2 || !pair[0].isDouble() || !pair[1].isDouble())
        throw FileError(FileErrorCode::fileReadTooLarge);
    const double w = pair[0].toDouble();
    const double h = pair[1].toDouble();
    // Written as negated comparisons so that NaN, for which every comparison is false, is refused
    // as well. Testing before the conversion to int also keeps huge values from overflowing it.
    if (!(w > 0) || !(h > 0) || !(w <= maximumWidth) || !(w * h <= maximumArea))
        throw FileError(FileErrorCode::fileReadTooLarge);
    return QSize(int(std::ceil(w)), int(std::ceil(h)));
}

// Replaces only the last extension: "report.v2.html" becomes "report.v2.png". A name whose only
// dot comes first counts as having no extension, so ".html" becomes ".html.png", and a URL without
// a file name gives "page.png".
QString proposedFileName(const QUrl &url, HTMLExportAction action)
{
    const QString extension = action == HTMLExportAction::pdf ? QStringLiteral("pdf") : QStringLiteral("png");
    const QString name = url.fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString base = dot > 0 ? name.left(dot) : name;
    return (base.isEmpty() ? QStringLiteral("page") : base) + QLatin1Char('.') + extension;
}

// The body of an async function with the arguments tiles and width; it returns the page size in
// CSS pixels. It leaves globalThis.glimRestore behind, which undoes its changes and is called by
// restoreScript. That function is set up before the first change, so a script that fails halfway
// can still be undone.
QString preparationScript()
{
    // Elements are measured in one pass and changed in a later one, because changing one could
    // move those not yet measured. The scroll to the top comes first, so that the top of a fixed
    // element in the window is also its place in the page. Each property is set at most once per
    // element, so every recorded value is the page's own.
    return QStringLiteral(R"JS(const style = document.createElement('style');
style.textContent = ':root, body { scroll-behavior: auto !important; scroll-snap-type: none !important; }\n'
    + '*, *::before, *::after { -webkit-print-color-adjust: exact !important; animation-play-state: paused !important; transition: none !important; }\n'
    + '::-webkit-scrollbar { display: none !important; }';
const changes = [];
globalThis.glimRestore = () => {
    for (const change of changes) {
        if (change.value)
            change.element.style.setProperty(change.property, change.value, change.priority);
        else
            change.element.style.removeProperty(change.property);
    }
    style.remove();
};
document.documentElement.appendChild(style);
scrollTo({ left: 0, top: 0, behavior: 'instant' });
await document.fonts.ready;
// The engine takes a few frames to lay the resized view out.
for (let frame = 0; frame < 60 && innerWidth !== width; ++frame)
    await new Promise(resolve => requestAnimationFrame(resolve));
const set = (element, property, value) => {
    changes.push({ element, property, value: element.style.getPropertyValue(property), priority: element.style.getPropertyPriority(property) });
    element.style.setProperty(property, value, 'important');
};
const translucent = image => image.includes('gradient(') && /rgba|transparent|[/]/.test(image);
const placed = [];
const gradients = [];
for (const element of document.querySelectorAll('body, body *')) {
    const computed = getComputedStyle(element);
    if (tiles) {
        if (computed.position === 'sticky' || computed.position === 'fixed')
            placed.push({ element, position: computed.position, rect: element.getBoundingClientRect() });
    } else if (translucent(computed.backgroundImage) || translucent(getComputedStyle(element, '::before').backgroundImage)
        || translucent(getComputedStyle(element, '::after').backgroundImage)) {
        gradients.push({ element, filter: computed.filter });
    }
}
// The PDF backend can lose the alpha stops of gradients: only those surfaces
// go into a filter layer, normal text stays vector text.
for (const { element, filter } of gradients)
    set(element, 'filter', (filter && filter !== 'none' ? filter + ' ' : '') + 'opacity(0.99999)');
// In the flow, so that no strip repeats a header.
for (const { element, position, rect } of placed) {
    if (position === 'sticky') {
        set(element, 'position', 'static');
    } else {
        set(element, 'position', 'absolute');
        set(element, 'top', rect.top + 'px');
        set(element, 'bottom', 'auto');
    }
}
const root = document.documentElement;
const body = document.body;
return [Math.max(root.scrollWidth, body ? body.scrollWidth : 0, innerWidth),
    Math.max(root.scrollHeight, body ? body.scrollHeight : 0, innerHeight)];)JS");
}

} // namespace HTMLExport

namespace {

// Returns where the page really ended up: near the end of the page the scroll stops short of the
// wanted position, and grabTile() makes up for the difference. Two animation frames pass before
// the answer, so that the new position has been through a rendering step.
const char *const tileScript = "scrollTo({left: x, top: y, behavior: 'instant'})\n"
                               "await new Promise(resolve => requestAnimationFrame(() => requestAnimationFrame(resolve)))\n"
                               "return [scrollX, scrollY]";

// The optional call lets this run when the preparation never got as far as defining glimRestore.
// Styles go back before the scroll, since the old position only makes sense in the old layout.
const char *const restoreScript = "globalThis.glimRestore?.()\ndelete globalThis.glimRestore\nscrollTo({left: x, top: y, behavior: 'instant'})";

// Chromium draws at one pixel per CSS pixel: zoom 2 gives two per point.
constexpr double tileZoom = 2;

// Without a frame from the engine, a tile is taken after this long anyway
// (nothing on screen changed, so the engine sends none).
constexpr int frameTimeoutMs = 250;
// The first tile follows the resize: it waits until the frames stop.
constexpr int firstTileQuietMs = 100;
// Views that do not say when they draw get this long per tile.
constexpr int unwatchedFrameMs = 50;

// The source rectangle of what surface shows, with the alpha of what the page
// leaves unpainted. A view drawn by the scene graph hands over its frame as it
// is, and the tile shares that frame's pixels instead of copying them.
QImage tileOf(QWidget *surface, const QRect &source)
{
    // The shortcut needs four bytes per pixel and a source that lies wholly inside the frame;
    // otherwise the widget is rendered into a new image below.
    if (auto *quick = qobject_cast<QQuickWidget *>(surface)) {
        const QImage frame = quick->grabFramebuffer();
        if (frame.rect().contains(source) && frame.depth() == 32) {
            // This heap copy shares the frame's pixels and keeps them alive; the tile's cleanup
            // function deletes it when the last copy of the tile is gone. constBits() matters, as
            // bits() would detach and copy the whole frame.
            auto *owner = new QImage(frame);
            const uchar *bits = owner->constBits() + qsizetype(source.y()) * owner->bytesPerLine() + qsizetype(source.x()) * 4;
            return QImage(
                bits, source.width(), source.height(), owner->bytesPerLine(), owner->format(), [](void *image) { delete static_cast<QImage *>(image); }, owner);
        }
    }
    // grab() would fill what the page leaves unpainted.
    QImage image(source.size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it has to be cleared before anything is drawn over
    // it.
    image.fill(Qt::transparent);
    surface->render(&image, QPoint(0, 0), QRegion(source), QWidget::DrawChildren);
    return image;
}

} // namespace

// The two timers differ in force: m_frameTimeout takes the tile whatever has been drawn, while
// m_quiet only has the conditions looked at again.
HTMLPageCapture::HTMLPageCapture(HTMLViewport &viewport, HTMLExportAction action, int presetWidth, Done done, QObject *parent)
    : QObject(parent), m_viewport(&viewport), m_action(action), m_width(presetWidth), m_done(std::move(done))
{
    m_frameTimeout.setSingleShot(true);
    m_quiet.setSingleShot(true);
    connect(&m_frameTimeout, &QTimer::timeout, this, &HTMLPageCapture::grabTile);
    connect(&m_quiet, &QTimer::timeout, this, &HTMLPageCapture::grabTileWhenDrawn);
}

// Stops the encoder and answers an open tile request, so that a worker waiting for that tile is
// not left hanging. The cover is a child of the view's parent, not of this object, so it has to be
// deleted here. Done is not called.
HTMLPageCapture::~HTMLPageCapture()
{
    m_stop.request_stop();
    failTile(std::make_exception_ptr(CancellationError()));
    delete m_cover.data();
}

// Only asks for a stop. The run still ends through its usual path, so the page is put back and
// Done is called later, not from here.
void HTMLPageCapture::cancel()
{
    m_stop.request_stop();
}

// Notes the scroll position, geometry and zoom first, because restore() needs them. Up to the
// resize nothing has changed and errors go straight to finish(); after it they must go through
// fail(), or the page would stay resized and restyled.
void HTMLPageCapture::start()
{
    QPointer<HTMLPageCapture> self(this);
    m_viewport->page().callAsyncJavaScript(QStringLiteral("return [scrollX, scrollY]"), {}, [self](const platform::IsolatedWebPage::ScriptResult &result) {
        if (!self || !self->m_viewport)
            return;
        const QJsonArray pair = result.value.toArray();
        if (!result.ok || !result.value.isArray() || pair.size() != 2 || !pair[0].isDouble() || !pair[1].isDouble()) {
            self->finish({}, std::make_exception_ptr(FileError(FileErrorCode::fileReadCorruptFile)));
            return;
        }
        self->m_scroll = QPointF(pair[0].toDouble(), pair[1].toDouble());
        QWebEngineView &view = self->m_viewport->webView();
        self->m_frame = view.geometry();
        self->m_zoom = self->m_viewport->page().zoomFactor();
        // The height in CSS pixels that the user sees, used as the height of a tile: a view 900
        // pixels high at zoom 1.5 gives 600. At least 1, so that a collapsed view still gives a
        // usable tile.
        self->m_visibleHeight = std::max(1, int(std::ceil(self->m_frame.height() / self->m_zoom)));
        const QPixmap still = view.grab();
        if (still.isNull()) {
            self->finish({}, std::make_exception_ptr(FileError(FileErrorCode::fileWriteUnknown)));
            return;
        }
        // The still picture lies over the view, so that the user sees neither the resize nor the
        // scrolling from tile to tile.
        if (QWidget *parent = view.parentWidget()) {
            self->m_cover = new QLabel(parent);
            self->m_cover->setPixmap(still);
            self->m_cover->setGeometry(self->m_frame);
            self->m_cover->show();
            self->m_cover->raise();
        }
        self->m_changed = true;
        const bool tiles = self->m_action != HTMLExportAction::pdf;
        const double zoom = tiles ? tileZoom : 1;
        // View and zoom grow together, so the page lays out at the preset width either way. With a
        // width of 800 and a visible height of 600, a PNG uses a view of 1600 x 1200 at zoom 2, a
        // PDF one of 800 x 600 at zoom 1.
        view.setGeometry(self->m_frame.x(), self->m_frame.y(), int(self->m_width * zoom), int(self->m_visibleHeight * zoom));
        self->m_viewport->page().setZoomFactor(zoom);
        self->m_viewport->page().callAsyncJavaScript(HTMLExport::preparationScript(),
            { { QStringLiteral("tiles"), tiles }, { QStringLiteral("width"), self->m_width } },
            [self](const platform::IsolatedWebPage::ScriptResult &prepared) {
                if (!self)
                    return;
                if (!prepared.ok) {
                    self->fail(std::make_exception_ptr(FileError(FileErrorCode::fileReadCorruptFile, prepared.error)));
                    return;
                }
                // pageSize() throws for a page that is too large. The exception must not leave the
                // engine's callback, and the page has to be put back, so it is turned into a
                // failed run.
                try {
                    self->prepared(HTMLExport::pageSize(prepared.value));
                } catch (...) {
                    self->fail(std::current_exception());
                }
            });
    });
}

void HTMLPageCapture::prepared(const QSize &page)
{
    if (m_action == HTMLExportAction::pdf)
        printPDF(page, false);
    else
        encodePNG(page);
}

// Prints the whole page on a single sheet. When the first try spills onto a second sheet, it is
// called once more with enlarged set.
void HTMLPageCapture::printPDF(const QSize &page, bool enlarged)
{
    // 96 CSS pixels print as 72 points: a page this size lays out at the preset width.
    const double grow = enlarged ? 1.02 : 1.0;
    // A page of 800 x 3000 CSS pixels gives a sheet of 600 x 2250 points. Enlarged, the height
    // becomes 2250 * 1.02 = 2295, plus 24, so 2319 points; the width stays, since it fixes the
    // layout.
    const QPageLayout layout(QPageSize(QSizeF(page.width() * 0.75, std::ceil(page.height() * 0.75 * grow) + (enlarged ? 24 : 0)), QPageSize::Point),
        QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
    QPointer<HTMLPageCapture> self(this);
    m_viewport->page().printToPdf(
        [self, page, enlarged](const QByteArray &pdf) {
            if (!self)
                return;
            const std::unique_ptr<platform::PdfDocument> document = platform::PdfDocument::open(pdf);
            if (pdf.isEmpty() || !document || document->pageCount() < 1) {
                self->fail(std::make_exception_ptr(FileError(FileErrorCode::fileWriteUnknown)));
                return;
            }
            // The print layout runs a little taller than the screen's.
            if (document->pageCount() > 1 && !enlarged && !self->isCancelled()) {
                self->printPDF(page, true);
                return;
            }
            self->restore(pdf, nullptr);
        },
        layout);
}

// Encodes on the worker pool while the tiles come from this object through snapshotTile(). The
// worker gets copies of the sizes, the stop token and a guarded pointer, so it does not rely on
// this object staying alive.
void HTMLPageCapture::encodePNG(const QSize &page)
{
    QPointer<HTMLPageCapture> self(this);
    // Has to come before the first tile, whose wait compares frame counts.
    watchFrames();
    m_page = page;
    const QSizeF tile(m_width, m_visibleHeight);
    const std::stop_token stop = m_stop.get_token();
    MarkdownLongPNG::Snapshot snapshot = [self](const QRectF &rect) -> QFuture<QImage> {
        if (!self)
            throw CancellationError();
        return self->snapshotTile(rect);
    };
    struct Outcome
    {
        QByteArray bytes;
        std::exception_ptr error;
    };
    QFuture<Outcome> encoding = QtConcurrent::run(platform::workerPool(), [page, tile, snapshot, stop] {
        // Errors travel as part of the outcome, so that success, failure and cancellation all
        // arrive at the one continuation below, which puts the page back.
        try {
            return Outcome { MarkdownLongPNG::encode(page.width(), page.height(), tile, snapshot, stop), nullptr };
        } catch (...) {
            return Outcome { {}, std::current_exception() };
        }
    });
    // With this as context the continuation runs in this object's thread, where the view may be
    // touched.
    encoding.then(this, [this](const Outcome &outcome) { restore(outcome.bytes, outcome.error); });
}

// Counts the frames the view draws. Without a Quick widget behind the view there is nothing to
// count; m_frameWatch then stays unconnected and tileScrolled() falls back to a fixed wait.
void HTMLPageCapture::watchFrames()
{
    auto *quick = qobject_cast<QQuickWidget *>(m_viewport->webView().focusProxy());
    if (!quick || !quick->quickWindow())
        return;
    // Counted as drawn; looked at once the drawing is over.
    m_frameWatch = connect(
        quick->quickWindow(), &QQuickWindow::afterRendering, this,
        [this] {
            // Grabbing can make the widget draw. Such a frame says nothing about the page and
            // would make a still page look like one that keeps drawing.
            if (m_grabbing)
                return;
            ++m_frames;
            // A still page draws nothing between two tiles.
            if (!m_tile && m_lastScroll)
                m_keepsDrawing = true;
            if (m_tile && m_tile->first && m_tile->answered)
                m_quiet.start(firstTileQuietMs);
            QMetaObject::invokeMethod(this, &HTMLPageCapture::grabTileWhenDrawn, Qt::QueuedConnection);
        },
        Qt::DirectConnection);
    // A page that keeps drawing is held back until the engine reports the new position, so that
    // report has to trigger a check too, not just the next frame.
    m_positionWatch = connect(&m_viewport->page(), &QWebEnginePage::scrollPositionChanged, this, &HTMLPageCapture::grabTileWhenDrawn);
}

// Answers one request at a time; a second one while the first is open is cancelled. The returned
// future may already be finished when the tile was taken ahead and is ready.
QFuture<QImage> HTMLPageCapture::snapshotTile(const QRectF &rect)
{
    auto promise = std::make_shared<QPromise<QImage>>();
    promise->start();
    QFuture<QImage> future = promise->future();
    if (!m_viewport || (m_tile && m_tile->promise)) {
        promise->setException(std::make_exception_ptr(CancellationError()));
        promise->finish();
        return future;
    }
    // The page was already sent here by scrollAhead(): the request takes over that tile. If its
    // frame has not come yet, the grab follows once it does.
    if (m_tile && m_tile->rect == rect) {
        m_tile->promise = promise;
        if (m_tile->ready)
            grabTile();
        return future;
    }
    dropTile();
    scrollToTile(rect, promise);
    return future;
}

void HTMLPageCapture::scrollToTile(const QRectF &rect, std::shared_ptr<QPromise<QImage>> promise)
{
    // The number tells a late script answer for a dropped or replaced tile from the answer for the
    // current one.
    const quint64 id = ++m_tileIds;
    // A null promise marks a tile taken ahead. The frame count at the request is kept, so that
    // frames drawn before the script answers can be told apart later.
    m_tile = Tile { .id = id, .rect = rect, .promise = std::move(promise), .requested = m_frames };
    QPointer<HTMLPageCapture> self(this);
    m_viewport->page().callAsyncJavaScript(QString::fromLatin1(tileScript), { { QStringLiteral("x"), rect.x() }, { QStringLiteral("y"), rect.y() } },
        [self, id](const platform::IsolatedWebPage::ScriptResult &result) {
            if (!self || !self->m_tile || self->m_tile->id != id)
                return;
            const QJsonArray pair = result.value.toArray();
            if (!self->m_viewport || !result.ok || !result.value.isArray() || pair.size() != 2 || !pair[0].isDouble() || !pair[1].isDouble()) {
                // A tile taken ahead is asked for again.
                if (!self->m_tile->promise)
                    self->dropTile();
                else if (!self->m_viewport)
                    self->failTile(std::make_exception_ptr(CancellationError()));
                else
                    self->failTile(std::make_exception_ptr(FileError(FileErrorCode::fileReadCorruptFile)));
                return;
            }
            self->tileScrolled(QPointF(pair[0].toDouble(), pair[1].toDouble()));
        });
}

// While the encoder takes in a tile, the page scrolls to the one it will
// most likely ask for next: the band below, on a page one tile wide.
void HTMLPageCapture::scrollAhead(const QRectF &done)
{
    // With a page of 800 x 1500 and tiles of 800 x 600, the tile at 0 leads to 600, that one to
    // 1200 with a height of only 300, and after it nothing is left. On a page wider than a tile
    // the next request may lie beside this one, so nothing is guessed.
    const double below = done.y() + done.height();
    if (m_stop.stop_requested() || !m_viewport || done.x() != 0 || done.width() < m_page.width() || below >= m_page.height())
        return;
    scrollToTile(QRectF(0, below, done.width(), std::min(done.height(), m_page.height() - below)), nullptr);
}

// Starts the wait for the frame. A tile counts as moved when the page really scrolled since the
// last grab; one that did not move needs no new frame, as the picture on screen is already right.
void HTMLPageCapture::tileScrolled(const QPointF &scrolled)
{
    if (!m_tile)
        return;
    m_tile->scrolled = scrolled;
    m_tile->answered = m_frames;
    m_tile->first = !m_lastScroll;
    m_tile->moved = !m_lastScroll || *m_lastScroll != scrolled;
    if (!m_frameWatch) {
        m_frameTimeout.start(unwatchedFrameMs);
        return;
    }
    m_frameTimeout.start(frameTimeoutMs);
    if (m_tile->first)
        m_quiet.start(firstTileQuietMs);
    // The frame of the scroll may have been drawn before this answer, and then no further one
    // would come to trigger the check.
    grabTileWhenDrawn();
}

// The engine sends a frame only when the picture changes, and the frame of
// the scroll may arrive before or after the script's answer. On a still page
// one frame in between is that frame, none means it is still on its way.
void HTMLPageCapture::grabTileWhenDrawn()
{
    if (!m_tile || !m_tile->answered)
        return;
    // Requested at frame 10 and answered at 11: one frame in between, so a still page is grabbed
    // at once. Answered at 10: the grab waits for frame 11, which makes after 1. Once
    // m_keepsDrawing is set, it holds for the tiles that follow.
    const quint64 between = *m_tile->answered - m_tile->requested;
    const quint64 after = m_frames - *m_tile->answered;
    // A still page sends one frame per scroll, and after the resize it sends
    // them before the first answer.
    if (after > 1 || (!m_tile->first && between > 1))
        m_keepsDrawing = true;
    if (m_tile->first) {
        // Every frame restarts the quiet time: the resized page has settled when it runs out.
        if (between + after == 0 || m_quiet.isActive())
            return;
    } else if (m_keepsDrawing && m_tile->moved) {
        // Its frames lag behind: wait until the engine reports the new
        // position, then for two more frames.
        if (!m_tile->shown) {
            // The engine reports the position in zoomed pixels, the script in CSS pixels: 1200 at
            // zoom 2 matches 600. Half a pixel of difference is put down to rounding.
            const QPointF shown = m_viewport->page().scrollPosition() / m_viewport->page().zoomFactor();
            if (std::abs(shown.x() - m_tile->scrolled.x()) >= 0.5 || std::abs(shown.y() - m_tile->scrolled.y()) >= 0.5)
                return;
            // Remembers the frame count at which the position was right, so the two further frames
            // are counted from there: shown at 40, grabbed at 42.
            m_tile->shown = m_frames;
        }
        if (m_frames - *m_tile->shown < 2)
            return;
    } else if (m_tile->moved && between != 1 && after == 0) {
        return;
    }
    grabTile();
}

// Reached when the frame is judged right, when the time runs out, or when a request takes over a
// tile that is ready. Without an answer from the script the scroll position is unknown and nothing
// is grabbed.
void HTMLPageCapture::grabTile()
{
    m_frameTimeout.stop();
    m_quiet.stop();
    if (!m_tile || !m_tile->answered)
        return;
    // Nobody has asked for this tile yet. It stays open with the page at its position, and the
    // picture is taken only when snapshotTile() attaches a promise.
    if (!m_tile->promise) {
        m_tile->ready = true;
        return;
    }
    QWidget *surface = m_viewport ? m_viewport->webView().focusProxy() : nullptr;
    if (!surface) {
        failTile(std::make_exception_ptr(FileError(FileErrorCode::fileWriteUnknown)));
        return;
    }
    // The tile is taken out before the grab and before the promise is finished, so that events in
    // between find none open and a new request is accepted.
    const Tile tile = *std::exchange(m_tile, std::nullopt);
    const QRectF &rect = tile.rect;
    // Where the tile lies in the view, in device pixels. For a tile at 1200 with a height of 300
    // on a page that could scroll only to 900, the source starts at 2 * (1200 - 900) = 600 and is
    // 600 high.
    const QRect source(int(std::lround(tileZoom * (rect.x() - tile.scrolled.x()))), int(std::lround(tileZoom * (rect.y() - tile.scrolled.y()))),
        int(std::lround(tileZoom * rect.width())), int(std::lround(tileZoom * rect.height())));
    m_grabbing = true;
    const QImage image = tileOf(surface, source);
    m_grabbing = false;
    m_lastScroll = tile.scrolled;
    tile.promise->addResult(image);
    tile.promise->finish();
    // After the promise is finished, so that the page already moves on while the encoder works.
    // The delivered image has its own frame and is not touched by the scroll.
    scrollAhead(rect);
}

// Ends the open tile with error. The promise has to be finished as well, or whoever waits for the
// future would wait on. Does nothing when no tile is open.
void HTMLPageCapture::failTile(std::exception_ptr error)
{
    m_frameTimeout.stop();
    m_quiet.stop();
    if (!m_tile)
        return;
    const Tile tile = *std::exchange(m_tile, std::nullopt);
    if (tile.promise) {
        tile.promise->setException(error);
        tile.promise->finish();
    }
}

// For tiles without a promise only; one that somebody waits for goes through failTile().
void HTMLPageCapture::dropTile()
{
    m_frameTimeout.stop();
    m_quiet.stop();
    m_tile.reset();
}

void HTMLPageCapture::fail(std::exception_ptr error)
{
    restore({}, error);
}

// Puts the view and the page back, then reports bytes or error. Frame signals and the open tile
// end first, so that the shrinking view does not set off another grab. For a PDF those connections
// were never made, and disconnecting them does nothing.
void HTMLPageCapture::restore(QByteArray bytes, std::exception_ptr error)
{
    disconnect(m_frameWatch);
    disconnect(m_positionWatch);
    failTile(std::make_exception_ptr(CancellationError()));
    // With the viewport gone there is no page to put back, and the run counts as cancelled unless
    // it already has an error.
    if (!m_viewport) {
        finish({}, error ? error : std::make_exception_ptr(CancellationError()));
        return;
    }
    QWebEngineView &view = m_viewport->webView();
    view.setGeometry(m_frame);
    m_viewport->page().setZoomFactor(m_zoom);
    const double zoom = m_zoom;
    // Rounds up to a whole device pixel and then to a whole CSS pixel: 100.2 at zoom 1.5 gives 151
    // device pixels, 100.67 CSS pixels and so 101. A whole number such as 100 stays as it is.
    auto pixel = [zoom](double v) { return std::ceil(std::ceil(v * zoom) / zoom); };
    QPointer<HTMLPageCapture> self(this);
    m_viewport->page().callAsyncJavaScript(QString::fromLatin1(restoreScript),
        { { QStringLiteral("x"), pixel(m_scroll.x()) }, { QStringLiteral("y"), pixel(m_scroll.y()) } },
        [self, bytes, error](const platform::IsolatedWebPage::ScriptResult &result) {
            if (!self)
                return;
            // A page that could not be put back makes the export fail even when its bytes are
            // complete.
            if (!result.ok)
                self->finish({}, std::make_exception_ptr(FileError(FileErrorCode::fileReadCorruptFile, result.error)));
            else
                self->finish(bytes, error);
        });
}

// The cover goes only now, when the page beneath is back in place.
void HTMLPageCapture::finish(QByteArray bytes, std::exception_ptr error)
{
    delete m_cover.data();
#ifdef __GLIBC__
    // The frames of the large view leave the heap full of free space.
    if (m_action != HTMLExportAction::pdf)
        malloc_trim(0);
#endif
    // Taking m_done out first means it runs at most once. It is called last and from a local copy,
    // because the callback may delete this object.
    if (Done done = std::exchange(m_done, nullptr))
        done(std::move(bytes), error);
}

} // namespace tolvane
