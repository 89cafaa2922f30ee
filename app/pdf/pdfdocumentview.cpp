#include "app/pdf/pdfdocumentview.h"

#include "app/launcher/startuptiming.h"
#include "app/pdf/pdfpreviewstate.h"
#include "core/base/localization.h"
#include "platform/pdf/pdflinkpolicy.h"
#include "shared-views/chrome/readingcanvastheme.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QWheelEvent>

#include <cmath>
#include <mutex>
#include <vector>

namespace tolvane {

namespace {

// Tiles kept drawn, in bytes (a 512 x 512 tile takes 1 MiB).
constexpr qsizetype tileBudget = qsizetype(96) << 20;
// Recorded pages kept for the workers.
constexpr qsizetype listPages = 24;

const QColor matchColor = QColor::fromRgbF(1.0f, 0.8f, 0.0f, 0.48f);
const QColor activeMatchColor = QColor::fromRgbF(1.0f, 0.584f, 0.0f, 0.8f);
const QColor selectionColor = QColor::fromRgbF(0.0f, 0.48f, 1.0f, 0.3f);

} // namespace

// The recorded pages the tile workers draw from, most recent first.
struct PDFListCache
{
    std::mutex mutex;
    // By page id and the annotations left out: a page keeps its recording when it moves.
    struct Entry
    {
        platform::PdfPage::Id page;
        QList<platform::PdfAnnotationKey> hidden;
        std::shared_ptr<platform::PdfDocument::DisplayList> list;
    };
    std::list<Entry> lists;

    std::shared_ptr<platform::PdfDocument::DisplayList> get(
        platform::PdfPage &page, platform::PdfCookie *cookie, const QList<platform::PdfAnnotationKey> &hidden)
    {
        {
            const std::lock_guard guard(mutex);
            for (auto it = lists.begin(); it != lists.end(); ++it)
                if (it->page == page.pageId() && it->hidden == hidden) {
                    lists.splice(lists.begin(), lists, it);
                    return lists.front().list;
                }
        }
        // Recorded under the document's lock, outside this one.
        std::shared_ptr<platform::PdfDocument::DisplayList> list = page.displayList(cookie, hidden);
        if (!list)
            return nullptr;
        const std::lock_guard guard(mutex);
        lists.push_front({ page.pageId(), hidden, list });
        while (qsizetype(lists.size()) > listPages)
            lists.pop_back();
        return list;
    }
};

// Posts a worker's result to its view while the view lives: the view's
// destructor waits only for a post under way, never for the work.
class PDFViewRelay
{
public:
    explicit PDFViewRelay(PDFDocumentView *view) : m_view(view) { }

    // Runs f on the view's thread unless the view went first.
    template<typename F>
    void post(F f)
    {
        const std::lock_guard guard(m_mutex);
        if (m_view)
            QMetaObject::invokeMethod(m_view, std::move(f), Qt::QueuedConnection);
    }
    void detach()
    {
        const std::lock_guard guard(m_mutex);
        m_view = nullptr;
    }

private:
    std::mutex m_mutex;
    PDFDocumentView *m_view;
};

QThreadPool &PDFDocumentView::pool()
{
    // Never destroyed: a worker may still finish an aborted page at exit.
    static QThreadPool *workers = [] {
        auto *created = new QThreadPool;
        created->setMaxThreadCount(std::clamp(QThread::idealThreadCount() / 2, 1, 4));
        return created;
    }();
    return *workers;
}

PDFDocumentView::PDFDocumentView(PDFPreviewState &state, QWidget *parent)
    : PreviewPDFView(parent)
    , m_state(&state)
    , m_tiles(tileBudget)
    , m_table(pdfPaperTable(PDFPaper::swiss))
    , m_relay(std::make_shared<PDFViewRelay>(this))
    , m_lists(std::make_shared<PDFListCache>())
{
    openExternal = [](const QUrl &url) { QDesktopServices::openUrl(url); };
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    // A screen reader names the pages, which Tab reaches, after their file.
    setAccessibleName(state.url().fileName());
    viewport()->setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    verticalScrollBar()->setSingleStep(40);
    horizontalScrollBar()->setSingleStep(40);
    m_paper = state.paper();
    m_table = pdfPaperTable(m_paper);
    connect(&state, &PDFPreviewState::documentReplaced, this, &PDFDocumentView::documentChanged);
    connect(&state, &PDFPreviewState::pageSwapped, this, &PDFDocumentView::pageSwapped);
    // Laid out again as for a new document, on the page the operation chose.
    connect(&state, &PDFPreviewState::pagesRearranged, this, [this] {
        const int target = m_state ? m_state->pageIndex() : 0;
        documentChanged();
        goToPage(target);
    });
    connect(&state, &PDFPreviewState::matchesChanged, viewport(), qOverload<>(&QWidget::update));
    // The sidebar takes its width from the view's: the page in view stays,
    // at its zoom, unless the user chose to fit.
    connect(&state, &PDFPreviewState::sidebarVisibleChanged, this, [this] {
        if (!m_fitChosen)
            m_autoScales = false;
    });
    connect(&state.editor(), &PDFAnnotationEditor::changed, this, &PDFDocumentView::updateHiddenAnnotations);
    documentChanged();
}

void PDFDocumentView::updateHiddenAnnotations()
{
    if (!m_state || !m_pages)
        return;
    const QHash<int, QList<platform::PdfAnnotationKey>> hidden = m_state->editor().hiddenFileAnnotations();
    if (hidden == m_hidden)
        return;
    QSet<int> changed;
    for (auto it = hidden.cbegin(); it != hidden.cend(); ++it)
        if (m_hidden.value(it.key()) != it.value())
            changed.insert(it.key());
    for (auto it = m_hidden.cbegin(); it != m_hidden.cend(); ++it)
        if (!hidden.contains(it.key()))
            changed.insert(it.key());
    m_hidden = hidden;
    const double dpr = devicePixelRatioF();
    const double zoom = deviceZoom();
    const int zoomKey = int(std::lround(zoom * 1000));
    const QPointF offset = documentOffset();
    for (const int page : std::as_const(changed)) {
        if (page < 0 || page >= m_layout.pageCount())
            continue;
        for (auto it = m_pending.begin(); it != m_pending.end();) {
            if (it.key().page == page) {
                it->cookie->abort();
                it = m_pending.erase(it);
            } else {
                ++it;
            }
        }
        // What is on screen stays until the page's new tiles replace it.
        const QRectF rect = m_layout.pageRect(page).translated(-offset);
        const QSize pixels(int(std::ceil(m_geometry[page].size.width() * zoom)), int(std::ceil(m_geometry[page].size.height() * zoom)));
        const QRectF shown = QRectF(viewport()->rect()).intersected(rect).translated(-rect.topLeft());
        for (const QRect &tile : pdfTilesFor(pixels, QRectF(shown.topLeft() * dpr, shown.size() * dpr).toAlignedRect())) {
            const PDFTileKey key { page, zoomKey, tile.x(), tile.y() };
            if (const QImage image = m_tiles.find(key); !image.isNull())
                m_standIns.insert(key, image);
        }
        m_tiles.removePage(page);
    }
    requestTiles();
}

PDFDocumentView::~PDFDocumentView()
{
    // Workers post to this view: they stop, and what they still post is dropped.
    m_relay->detach();
    for (const Pending &pending : std::as_const(m_pending))
        pending.cookie->abort();
    m_textCookie->abort();
}

void PDFDocumentView::documentChanged()
{
    if (!m_state)
        return;
    const bool first = !m_document;
    dismissShield();
    for (const Pending &pending : std::as_const(m_pending))
        pending.cookie->abort();
    m_pending.clear();
    m_textCookie->abort();
    m_textCookie = std::make_shared<platform::PdfCookie>();
    ++m_generation;
    m_tiles.clear();
    m_standIns.clear();
    m_hidden = m_state->editor().hiddenFileAnnotations();
    m_links.clear();
    m_texts.clear();
    m_linksAsked.clear();
    m_selectionText.clear();
    m_selection = {};
    m_lists = std::make_shared<PDFListCache>();
    m_document = m_state->document();
    m_pages = m_state->pages();
    m_geometry = m_state->pageGeometry();
    QList<QSizeF> sizes;
    sizes.reserve(m_geometry.size());
    for (const PDFPageGeometry &page : std::as_const(m_geometry))
        sizes.append(page.size);
    m_layout.setPages(std::move(sizes));
    const double scale = m_autoScales ? m_layout.fitWidthScale(viewport()->width()) : m_layout.scale();
    relayout(scale, QPointF(0, 0));
    if (!first && m_state->pageIndex() > 0)
        goToPage(m_state->pageIndex());
    requestTiles();
    viewport()->update();
}

void PDFDocumentView::pageSwapped(int index)
{
    if (!m_state || !m_pages || index < 0 || index >= m_layout.pageCount())
        return;
    dismissShield();
    const std::shared_ptr<platform::PdfPage> incoming = m_pages->page(index);
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        if (it.key().page == index) {
            it->cookie->abort();
            it = m_pending.erase(it);
        } else {
            ++it;
        }
    }
    m_tiles.removePage(index);
    for (auto it = m_standIns.begin(); it != m_standIns.end();)
        it = it.key().page == index ? m_standIns.erase(it) : std::next(it);
    m_links.remove(index);
    m_texts.remove(index);
    m_linksAsked.remove(index);
    if (m_selection.page == index) {
        m_selection = {};
        m_selectionText.clear();
    }
    const bool resized = m_geometry.value(index).size != m_state->pageGeometry().value(index).size;
    m_geometry = m_state->pageGeometry();
    if (resized) {
        QList<QSizeF> sizes;
        for (const PDFPageGeometry &page : std::as_const(m_geometry))
            sizes.append(page.size);
        m_layout.setPages(std::move(sizes));
        relayout(m_layout.scale(), QPointF(0, 0));
    }

    // The view as it will look: what it shows now, the incoming page drawn
    // in place of the outgoing one.
    const QRect area = viewport()->rect();
    if (isVisible() && !area.isEmpty() && incoming) {
        QPixmap picture = viewport()->grab();
        const double dpr = devicePixelRatioF();
        const QRectF rect = m_layout.pageRect(index).translated(-documentOffset());
        const QRectF visible = rect.intersected(QRectF(area));
        if (!visible.isEmpty()) {
            const QPointF inPage = (visible.topLeft() - rect.topLeft()) * dpr;
            QImage image(QSize(int(std::ceil(visible.width() * dpr)), int(std::ceil(visible.height() * dpr))), QImage::Format_RGBA8888_Premultiplied);
            image.fill(Qt::white);
            const double zoom = deviceZoom();
            const QTransform toImage = m_geometry[index].userToShown * QTransform::fromScale(zoom, zoom) * QTransform::fromTranslate(-inPage.x(), -inPage.y());
            if (incoming->render(image, toImage)) {
                if (m_paper != PDFPaper::swiss)
                    applyPaperTable(image, m_table);
                image.setDevicePixelRatio(dpr);
                QPainter painter(&picture);
                painter.drawImage(visible.topLeft(), image);
            }
        }
        m_shield = new PDFPageShield(picture, viewport());
        m_shieldPage = index;
    }
    requestTiles();
    viewport()->update();
}

void PDFDocumentView::dismissShield()
{
    if (m_shield)
        m_shield->dismiss();
    m_shield = nullptr;
    m_shieldPage = -1;
}

double PDFDocumentView::deviceZoom() const
{
    return m_layout.scale() * devicePixelRatioF();
}

QPointF PDFDocumentView::documentOffset() const
{
    return QPointF(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

void PDFDocumentView::relayout(double scale, std::optional<QPointF> anchor)
{
    if (m_shield && std::abs(scale - m_layout.scale()) > 1e-9)
        dismissShield();
    const double old = m_layout.scale();
    const QPointF point = anchor.value_or(QPointF(viewport()->width() / 2.0, viewport()->height() / 2.0));
    const QPointF unscaled = (documentOffset() + point) / old;
    m_layout.layout(scale, viewport()->width());
    updateScrollBars();
    if (anchor || std::abs(m_layout.scale() - old) > 1e-9) {
        const QPointF to = unscaled * m_layout.scale() - point;
        horizontalScrollBar()->setValue(int(std::lround(to.x())));
        verticalScrollBar()->setValue(int(std::lround(to.y())));
    }
    if (m_state)
        m_state->setScale(m_layout.scale());
    requestTiles();
    mirrorPage();
    viewport()->update();
}

void PDFDocumentView::updateScrollBars()
{
    const QSizeF size = m_layout.documentSize();
    const QSize view = viewport()->size();
    verticalScrollBar()->setRange(0, std::max(0, int(std::ceil(size.height())) - view.height()));
    verticalScrollBar()->setPageStep(view.height());
    horizontalScrollBar()->setRange(0, std::max(0, int(std::ceil(size.width())) - view.width()));
    horizontalScrollBar()->setPageStep(view.width());
}

void PDFDocumentView::setScale(double scale)
{
    relayout(PDFPageLayout::clampScale(scale), QPointF(viewport()->width() / 2.0, viewport()->height() / 2.0));
}

void PDFDocumentView::zoomIn()
{
    m_autoScales = false;
    m_fitChosen = false;
    setScale(PDFPageLayout::zoomedIn(m_layout.scale()));
}

void PDFDocumentView::zoomOut()
{
    m_autoScales = false;
    m_fitChosen = false;
    setScale(PDFPageLayout::zoomedOut(m_layout.scale()));
}

void PDFDocumentView::setAutoScales(bool on)
{
    m_autoScales = on;
    m_fitChosen = on;
    if (on)
        setScale(m_layout.fitWidthScale(viewport()->width()));
}

void PDFDocumentView::applyPaper(PDFPaper paper)
{
    if (paper == m_paper)
        return;
    m_paper = paper;
    m_table = pdfPaperTable(paper);
    for (const Pending &pending : std::as_const(m_pending))
        pending.cookie->abort();
    m_pending.clear();
    m_textCookie->abort();
    m_textCookie = std::make_shared<platform::PdfCookie>();
    ++m_generation;
    m_tiles.clear();
    requestTiles();
    viewport()->update();
}

void PDFDocumentView::goToPage(int page, const QPointF &target)
{
    const QRectF rect = m_layout.pageRect(page);
    if (rect.isNull())
        return;
    verticalScrollBar()->setValue(int(std::lround(rect.top() + target.y() * m_layout.scale() - PDFPageLayout::margin)));
}

QList<std::pair<int, QRectF>> PDFDocumentView::visiblePageRects() const
{
    QList<std::pair<int, QRectF>> pages;
    const QPointF offset = documentOffset();
    const auto [first, last] = m_layout.pagesIn(offset.y(), offset.y() + viewport()->height());
    for (int page = first; page <= last; ++page)
        pages.append({ page, m_layout.pageRect(page).translated(-offset) });
    return pages;
}

void PDFDocumentView::revealArea(int page, const QRectF &area)
{
    const QRectF pageRect = m_layout.pageRect(page);
    if (pageRect.isNull())
        return;
    const QRectF rect(pageRect.topLeft() + area.topLeft() * m_layout.scale(), area.size() * m_layout.scale());
    const QRectF visible(documentOffset(), QSizeF(viewport()->size()));
    if (rect.top() < visible.top() || rect.bottom() > visible.bottom())
        verticalScrollBar()->setValue(int(std::lround(rect.center().y() - visible.height() / 2)));
    if (rect.left() < visible.left() || rect.right() > visible.right())
        horizontalScrollBar()->setValue(int(std::lround(rect.center().x() - visible.width() / 2)));
    viewport()->update();
}

void PDFDocumentView::mirrorPage()
{
    if (!m_state || !m_document || m_layout.pageCount() == 0)
        return;
    // Scrolled to the end, the last page is current, though it cannot reach the middle.
    const QScrollBar *bar = verticalScrollBar();
    const int page = bar->maximum() > 0 && bar->value() == bar->maximum() ? m_layout.pageCount() - 1
                                                                          : m_layout.pageAt(documentOffset().y() + viewport()->height() / 2.0);
    m_state->setPage(std::clamp(page, 0, m_layout.pageCount() - 1), m_layout.pageCount());
}

void PDFDocumentView::requestTiles()
{
    if (!m_pages || m_layout.pageCount() == 0 || !isVisible())
        return;
    const double dpr = devicePixelRatioF();
    const double zoom = deviceZoom();
    const int zoomKey = int(std::lround(zoom * 1000));
    const QPointF offset = documentOffset();
    const double height = viewport()->height();
    QSet<PDFTileKey> wanted;
    // The screen first, then one screen ahead and a little behind.
    const std::pair<double, double> bands[] = { { offset.y(), offset.y() + height }, { offset.y() + height, offset.y() + 2 * height },
        { offset.y() - height / 2, offset.y() } };
    int priority = 3;
    for (const auto &[top, bottom] : bands) {
        --priority;
        const auto [first, last] = m_layout.pagesIn(top, bottom);
        for (int page = first; page <= last; ++page) {
            if (priority == 2)
                requestLinks(page);
            if (pageFailed(page))
                continue;
            const QRectF rect = m_layout.pageRect(page);
            const QSize pixels(int(std::ceil(m_geometry[page].size.width() * zoom)), int(std::ceil(m_geometry[page].size.height() * zoom)));
            const QRectF band = QRectF(offset.x(), top, viewport()->width(), bottom - top).intersected(rect).translated(-rect.topLeft());
            const QRect wantedPixels = QRectF(band.topLeft() * dpr, band.size() * dpr).toAlignedRect();
            for (const QRect &tile : pdfTilesFor(pixels, wantedPixels)) {
                const PDFTileKey key { page, zoomKey, tile.x(), tile.y() };
                wanted.insert(key);
                if (m_pending.contains(key) || !m_tiles.find(key).isNull())
                    continue;
                auto cookie = std::make_shared<platform::PdfCookie>();
                m_pending.insert(key, { cookie, m_generation });
                const QTransform toTile = m_geometry[page].userToShown * QTransform::fromScale(zoom, zoom) * QTransform::fromTranslate(-tile.x(), -tile.y());
                pool().start(
                    [this, relay = m_relay, key, size = tile.size(), toTile, cookie, generation = m_generation, shown = m_pages->page(page), lists = m_lists,
                        table = m_table, tint = m_paper != PDFPaper::swiss, hidden = m_hidden.value(page)] {
                        QImage image;
                        if (!cookie->aborted() && shown) {
                            if (const auto list = lists->get(*shown, cookie.get(), hidden)) {
                                image = QImage(size, QImage::Format_RGBA8888_Premultiplied);
                                image.fill(Qt::white);
                                if (!platform::PdfDocument::render(*list, image, toTile, cookie.get()))
                                    image = QImage();
                                else if (tint)
                                    applyPaperTable(image, table);
                            }
                        }
                        relay->post([this, key, generation, image] { takeTile(key, generation, image); });
                    },
                    priority);
            }
        }
    }
    for (auto it = m_standIns.begin(); it != m_standIns.end();)
        it = wanted.contains(it.key()) ? std::next(it) : m_standIns.erase(it);
    // A page that left aborts its tiles.
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        if (!wanted.contains(it.key())) {
            it->cookie->abort();
            it = m_pending.erase(it);
        } else {
            ++it;
        }
    }
}

bool PDFDocumentView::pageFailed(int page) const
{
    if (!m_pages)
        return false;
    const std::shared_ptr<platform::PdfPage> shown = m_pages->page(page);
    return shown && shown->source() && shown->source()->pageFailed(shown->sourceIndex());
}

void PDFDocumentView::takeTile(PDFTileKey key, int generation, QImage tile)
{
    const auto it = m_pending.constFind(key);
    if (it == m_pending.cend() || it->generation != generation)
        return;
    m_pending.erase(it);
    m_standIns.remove(key);
    if (tile.isNull()) {
        if (pageFailed(key.page)) {
            // The page's other tiles would fail the same way.
            for (auto other = m_pending.begin(); other != m_pending.end();) {
                if (other.key().page == key.page) {
                    other->cookie->abort();
                    other = m_pending.erase(other);
                } else {
                    ++other;
                }
            }
            viewport()->update();
        }
        return;
    }
    tile.setDevicePixelRatio(devicePixelRatioF());
    m_tiles.insert(key, tile);
    markStartup("pdf tile");
    viewport()->update();
    Q_EMIT tileArrived();
}

void PDFDocumentView::requestLinks(int page)
{
    if (m_linksAsked.contains(page) || !m_pages)
        return;
    m_linksAsked.insert(page);
    pool().start(
        [this, relay = m_relay, cookie = m_textCookie, page, shown = m_pages->page(page), generation = m_generation,
            toShown = m_geometry[page].userToShown] {
            QList<platform::PdfDocument::Link> links;
            platform::PdfDocument::PageText text;
            if (shown && !cookie->aborted()) {
                links = shown->source()->links(shown->sourceIndex());
                text = shown->source()->pageText(shown->sourceIndex(), cookie.get()).value_or(platform::PdfDocument::PageText());
            }
            if (cookie->aborted())
                return;
            for (platform::PdfDocument::TextCharacter &character : text.characters)
                character.quad = toShown.map(character.quad);
            relay->post([this, page, generation, links = std::move(links), text = std::move(text)] {
                if (generation != m_generation)
                    return;
                m_links.insert(page, links);
                m_texts.insert(page, text);
                if (pageFailed(page))
                    viewport()->update();
            });
        },
        0);
}

void PDFDocumentView::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    const QColor surface = m_paper == PDFPaper::night ? QColor(Qt::white) : surfaceBackground(ReadingCanvasTheme::swiss).resolve(this);
    painter.fillRect(viewport()->rect(), tinted(surface, m_table));
    if (!m_document)
        return;
    const QPointF offset = documentOffset();
    const double dpr = devicePixelRatioF();
    const int zoomKey = int(std::lround(deviceZoom() * 1000));
    const double zoom = deviceZoom();
    const QColor paper = tinted(Qt::white, m_table);
    const auto [first, last] = m_layout.pagesIn(offset.y(), offset.y() + viewport()->height());
    for (int page = first; page <= last; ++page) {
        const QRectF rect = m_layout.pageRect(page).translated(-offset);
        painter.fillRect(rect, paper);
        if (pageFailed(page)) {
            painter.setPen(tinted(QColor(128, 128, 128), m_table));
            painter.drawText(rect.adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap, localizedString("pdf.page_failed"));
            continue;
        }
        const QSize pixels(int(std::ceil(m_geometry[page].size.width() * zoom)), int(std::ceil(m_geometry[page].size.height() * zoom)));
        const QRectF shown = QRectF(viewport()->rect()).intersected(rect).translated(-rect.topLeft());
        for (const QRect &tile : pdfTilesFor(pixels, QRectF(shown.topLeft() * dpr, shown.size() * dpr).toAlignedRect())) {
            const PDFTileKey key { page, zoomKey, tile.x(), tile.y() };
            QImage image = m_tiles.find(key);
            if (image.isNull())
                image = m_standIns.value(key);
            if (image.isNull())
                continue;
            painter.drawImage(QRectF(rect.topLeft() + QPointF(tile.topLeft()) / dpr, QSizeF(tile.size()) / dpr), image);
        }
    }
    painter.setPen(Qt::NoPen);
    if (m_selection.page >= first && m_selection.page <= last) {
        const QRectF rect = m_layout.pageRect(m_selection.page).translated(-offset);
        const QTransform toView = QTransform::fromScale(m_layout.scale(), m_layout.scale()) * QTransform::fromTranslate(rect.left(), rect.top());
        painter.setBrush(selectionColor);
        for (const platform::PdfDocument::TextCharacter &character : m_texts.value(m_selection.page).characters)
            if (character.position >= m_selection.from && character.position <= m_selection.to)
                painter.drawPolygon(toView.map(character.quad));
    }
    if (!m_state)
        return;
    const QList<PDFPreviewState::Match> &matches = m_state->matches();
    for (qsizetype i = 0; i < matches.size(); ++i) {
        const PDFPreviewState::Match &match = matches[i];
        if (match.page < first || match.page > last)
            continue;
        const QRectF rect = m_layout.pageRect(match.page).translated(-offset);
        const QTransform toView = QTransform::fromScale(m_layout.scale(), m_layout.scale()) * QTransform::fromTranslate(rect.left(), rect.top());
        painter.setBrush(i == m_state->activeMatch() ? activeMatchColor : matchColor);
        for (const QPolygonF &quad : match.quads)
            painter.drawPolygon(toView.map(quad));
    }
    // Once the swapped page is drawn, the shield waits for a few frames of the view's own.
    if (m_shield) {
        const bool drawing = std::any_of(m_pending.keyBegin(), m_pending.keyEnd(), [this](const PDFTileKey &key) { return key.page == m_shieldPage; });
        if (!drawing) {
            m_shield->framePresented();
            if (m_shield && !m_shield->dismissed())
                viewport()->update();
            else
                m_shield = nullptr;
        }
    }
}

void PDFDocumentView::resizeEvent(QResizeEvent *event)
{
    PreviewPDFView::resizeEvent(event);
    // The top of the view stays where it is.
    relayout(m_autoScales ? m_layout.fitWidthScale(viewport()->width()) : m_layout.scale(), QPointF(0, 0));
}

void PDFDocumentView::scrollContentsBy(int, int)
{
    dismissShield();
    requestTiles();
    mirrorPage();
    viewport()->update();
}

void PDFDocumentView::wheelEvent(QWheelEvent *event)
{
    if (event->modifiers() & Qt::ControlModifier) {
        const int delta = event->angleDelta().y();
        if (delta != 0) {
            m_autoScales = false;
            m_fitChosen = false;
            relayout(delta > 0 ? PDFPageLayout::zoomedIn(m_layout.scale()) : PDFPageLayout::zoomedOut(m_layout.scale()), event->position());
        }
        event->accept();
        return;
    }
    PreviewPDFView::wheelEvent(event);
}

void PDFDocumentView::keyPressEvent(QKeyEvent *event)
{
    // Home and End, also with Ctrl: the first and the last page.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if ((modifiers == Qt::NoModifier || modifiers == Qt::ControlModifier) && (event->key() == Qt::Key_Home || event->key() == Qt::Key_End)) {
        QScrollBar *bar = verticalScrollBar();
        bar->setValue(event->key() == Qt::Key_Home ? bar->minimum() : bar->maximum());
        event->accept();
        return;
    }
    PreviewPDFView::keyPressEvent(event);
}

std::optional<platform::PdfDocument::Link> PDFDocumentView::linkAt(const QPoint &point) const
{
    const QPointF at = documentOffset() + point;
    const int page = m_layout.pageAt(at.y());
    const QRectF rect = m_layout.pageRect(page);
    if (!rect.contains(at))
        return std::nullopt;
    const QPointF local = (at - rect.topLeft()) / m_layout.scale();
    for (const platform::PdfDocument::Link &link : m_links.value(page))
        if (link.area.contains(local))
            return link;
    return std::nullopt;
}

std::optional<std::pair<int, QPointF>> PDFDocumentView::pagePoint(const QPoint &point) const
{
    const QPointF at = documentOffset() + point;
    const int page = m_layout.pageAt(at.y());
    const QRectF rect = m_layout.pageRect(page);
    if (rect.isNull())
        return std::nullopt;
    return std::pair(page, (at - rect.topLeft()) / m_layout.scale());
}

qsizetype PDFDocumentView::characterNear(int page, const QPointF &point) const
{
    const auto text = m_texts.constFind(page);
    if (text == m_texts.cend())
        return -1;
    qsizetype best = -1;
    double bestDistance = 0;
    for (const platform::PdfDocument::TextCharacter &character : text->characters) {
        const QRectF box = character.quad.boundingRect();
        if (box.contains(point))
            return character.position;
        const QPointF d = box.center() - point;
        // Lines weigh more than columns: a point beside a line picks from it.
        const double distance = d.x() * d.x() + 16 * d.y() * d.y();
        if (best < 0 || distance < bestDistance) {
            best = character.position;
            bestDistance = distance;
        }
    }
    return best;
}

void PDFDocumentView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressAt = pagePoint(event->position().toPoint());
        m_dragged = false;
        if (m_selection.page >= 0)
            clearSelection();
        event->accept();
        return;
    }
    PreviewPDFView::mousePressEvent(event);
}

void PDFDocumentView::mouseMoveEvent(QMouseEvent *event)
{
    if ((event->buttons() & Qt::LeftButton) && m_pressAt) {
        const auto at = pagePoint(event->position().toPoint());
        m_dragged = true;
        const int page = m_pressAt->first;
        const QRectF rect = m_layout.pageRect(page);
        // The drag selects on the page where it started, the point held to that page.
        const QPointF local = at && at->first == page ? at->second
                                                      : (documentOffset() + event->position() - rect.topLeft()) / m_layout.scale();
        const qsizetype a = characterNear(page, m_pressAt->second);
        const qsizetype b = characterNear(page, local);
        if (a >= 0 && b >= 0) {
            m_selection = { page, std::min(a, b), std::max(a, b) };
            const QString &text = m_texts.value(page).text;
            m_selectionText = text.mid(m_selection.from, m_selection.to - m_selection.from + 1);
            // A character beyond the BMP ends in its second unit.
            if (m_selection.to + 1 < text.size() && text.at(m_selection.to).isHighSurrogate())
                m_selectionText += text.at(m_selection.to + 1);
            viewport()->update();
            Q_EMIT selectionChanged();
        }
        return;
    }
    const std::optional<platform::PdfDocument::Link> link = linkAt(event->position().toPoint());
    viewport()->setCursor(link && platform::pdfLinkAction(*link) != platform::PdfLinkAction::none ? Qt::PointingHandCursor : Qt::ArrowCursor);
    PreviewPDFView::mouseMoveEvent(event);
}

void PDFDocumentView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return PreviewPDFView::mouseReleaseEvent(event);
    m_pressAt.reset();
    if (m_dragged) {
        m_dragged = false;
        event->accept();
        return;
    }
    const std::optional<platform::PdfDocument::Link> link = linkAt(event->position().toPoint());
    if (!link)
        return PreviewPDFView::mouseReleaseEvent(event);
    switch (platform::pdfLinkAction(*link)) {
    case platform::PdfLinkAction::goToPage:
        goToPage(link->page, link->target);
        break;
    case platform::PdfLinkAction::openExternal:
        if (openExternal)
            openExternal(QUrl(link->uri, QUrl::StrictMode));
        break;
    case platform::PdfLinkAction::none:
        break;
    }
    event->accept();
}

void PDFDocumentView::changeEvent(QEvent *event)
{
    PreviewPDFView::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        viewport()->update();
}

void PDFDocumentView::showEvent(QShowEvent *event)
{
    PreviewPDFView::showEvent(event);
    requestTiles();
}

void PDFDocumentView::selectAll()
{
    if (!m_pages)
        return;
    std::vector<std::shared_ptr<platform::PdfPage>> shown;
    for (int page = 0; page < m_pages->pageCount(); ++page)
        shown.push_back(m_pages->page(page));
    pool().start([this, relay = m_relay, cookie = m_textCookie, shown = std::move(shown), generation = m_generation] {
        QStringList pages;
        for (const std::shared_ptr<platform::PdfPage> &page : shown) {
            if (cookie->aborted())
                return;
            if (const auto text = page->source()->pageText(page->sourceIndex(), cookie.get()))
                pages.append(text->text);
        }
        if (cookie->aborted())
            return;
        relay->post([this, generation, text = pages.join(QLatin1Char('\n'))] {
            if (generation == m_generation)
                m_selectionText = text;
        });
    });
}

QList<std::pair<int, QRectF>> PDFDocumentView::selectedLines() const
{
    QList<std::pair<int, QRectF>> lines;
    if (m_selection.page < 0)
        return lines;
    const platform::PdfDocument::PageText text = m_texts.value(m_selection.page);
    for (const platform::PdfDocument::TextLine &line : text.lines) {
        const qsizetype from = std::max(line.start, m_selection.from);
        const qsizetype to = std::min(line.start + line.length - 1, m_selection.to);
        if (from > to)
            continue;
        QRectF bounds;
        for (const platform::PdfDocument::TextCharacter &character : text.characters)
            if (character.position >= from && character.position <= to)
                bounds = bounds.isNull() ? character.quad.boundingRect() : bounds.united(character.quad.boundingRect());
        if (!bounds.isEmpty())
            lines.append({ m_selection.page, bounds });
    }
    return lines;
}

QRectF PDFDocumentView::textBoundsIn(int page, const QRectF &area) const
{
    QRectF bounds;
    const auto text = m_texts.constFind(page);
    if (text == m_texts.cend())
        return bounds;
    for (const platform::PdfDocument::TextCharacter &character : text->characters) {
        const QRectF quad = character.quad.boundingRect();
        if (quad.intersects(area))
            bounds = bounds.isNull() ? quad : bounds.united(quad);
    }
    return bounds;
}

void PDFDocumentView::clearSelection()
{
    if (m_selection.page < 0 && m_selectionText.isEmpty())
        return;
    m_selection = {};
    m_selectionText.clear();
    viewport()->update();
    Q_EMIT selectionChanged();
}

void PDFDocumentView::copy()
{
    if (!m_selectionText.isEmpty())
        QGuiApplication::clipboard()->setText(m_selectionText);
}

} // namespace tolvane
