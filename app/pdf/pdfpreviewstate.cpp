#include "app/pdf/pdfpreviewstate.h"

#include "app/pdf/pdfannotationsave.h"
#include "app/overlays/pdfpagetranslation.h"
#include "app/pdf/pdfoutlineedits.h"
#include "app/launcher/startuptiming.h"
#include "app/session/documentsession.h"
#include "core/files/userfile.h"
#include "platform/pdf/pdfdocument.h"
#include "platform/pdf/pdfpage.h"
#include "platform/pdf/pdfpagebytes.h"
#include "platform/workerpool.h"

#include <QFile>
#include <QPromise>
#include <QtConcurrent/QtConcurrentRun>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace tolvane {

namespace {

const char *errorKey(PDFPreviewState::PDFError::Kind kind)
{
    switch (kind) {
    case PDFPreviewState::PDFError::read:
        return "error.pdf_decode_failed";
    case PDFPreviewState::PDFError::write:
        return "error.pdf_save_failed";
    case PDFPreviewState::PDFError::exportImage:
        return "error.pdf_export_failed";
    }
    return "error.pdf_decode_failed";
}

// Each shown page's engine document and its index there.
using PageSources = std::vector<std::pair<std::shared_ptr<platform::PdfDocument>, int>>;

void findPages(QPromise<QList<PDFPreviewState::Match>> &promise, PageSources sources, QString needle, std::shared_ptr<platform::PdfCookie> cookie)
{
    const int pages = int(sources.size());
    for (int page = 0; page < pages; ++page) {
        if (promise.isCanceled() || cookie->aborted())
            return;
        const auto &[document, index] = sources[size_t(page)];
        if (!document)
            continue;
        // The document's lock is taken for this page only.
        QList<PDFPreviewState::Match> found;
        for (QList<QPolygonF> &quads : document->search(index, needle, cookie.get()))
            found.append({ page, std::move(quads) });
        if (!found.isEmpty())
            promise.addResult(std::move(found));
    }
}

PDFPageGeometry geometryOf(const std::optional<QRectF> &box, const std::optional<QTransform> &transform, int rotation)
{
    PDFPageGeometry page;
    page.rotation = rotation;
    if (box && transform) {
        page.userToShown = *transform;
        page.size = transform->mapRect(*box).size();
    }
    // A page that cannot be read still takes a place.
    if (!(page.size.width() > 0.5 && page.size.height() > 0.5))
        page.size = QSizeF(612, 792);
    return page;
}

PDFPageGeometry geometryOf(platform::PdfDocument &document, int index)
{
    return geometryOf(document.cropBox(index), document.displayTransform(index), document.rotation(index));
}

// The file at path holds a signature a write over it breaks; a file that is
// gone or no PDF holds none.
bool holdsSignatureOnDisk(const QString &path)
{
    const QByteArray data = UserFile::tryRead(path, std::numeric_limits<int>::max() - 1).value_or(QByteArray());
    const std::unique_ptr<platform::PdfDocument> document = platform::PdfDocument::open(data, platform::PdfDocument::readerAllocationBudget);
    return document && platform::pdfHasSignedField(*document);
}

} // namespace

// Reads the whole file first: the engine reads lazily, and a file rewritten
// in place would change under the shown document.
PDFPreviewState::Loaded PDFPreviewState::load(const QString &path)
{
    markStartup("pdf read begins");
    const std::optional<QByteArray> read = UserFile::tryRead(path, std::numeric_limits<int>::max() - 1);
    if (!read)
        return {};
    const QByteArray &data = *read;
    std::shared_ptr<platform::PdfDocument> document = platform::PdfDocument::open(data, platform::PdfDocument::readerAllocationBudget);
    if (!document || document->pageCount() <= 0)
        return {};
    Loaded loaded;
    const QList<std::optional<platform::PdfDocument::PageBox>> boxes = document->pageBoxes();
    loaded.geometry.reserve(boxes.size());
    for (const std::optional<platform::PdfDocument::PageBox> &box : boxes)
        loaded.geometry.append(box ? geometryOf(box->cropBox, box->displayTransform, box->rotation) : geometryOf(std::nullopt, std::nullopt, 0));
    // Read once here: the engine looks up every destination as it loads the outline.
    loaded.outline = document->outline();
    // Here too: the reader takes the document's lock and walks every page.
    loaded.annotations = platform::readPdfAnnotations(*document);
    // Here, not at the save: the search takes the document's lock.
    loaded.holdsSignature = platform::pdfHasSignedField(*document);
    loaded.document = std::move(document);
    loaded.bytes = data;
    markStartup("pdf read");
    return loaded;
}

PDFPreviewState::PDFError::PDFError(Kind kind) : TolvaneError(QString::fromLatin1(errorKey(kind))), m_kind(kind)
{ }

PDFPreviewState::PDFPreviewState(const QUrl &url, DocumentSession &session)
    : m_url(url)
    , m_session(&session)
    , m_translation(new PDFPageTranslation(*this))
{
    connect(&m_undoManager, &PDFUndoManager::changed, this, &PDFPreviewState::undoStateUpdated);
    connect(&m_editor, &PDFAnnotationEditor::changeRecorded, this, [this] {
        if (m_session)
            m_session->setAnalyticsLastFeature(AnalyticsFeature::pdfAnnotate);
    });
    session.setSaveHandler([self = QPointer<PDFPreviewState>(this)](const QUrl &target) {
        if (!self)
            throw PDFError(PDFError::write);
        savePDFDocumentForSession(*self, target);
    });
    connect(&session, &DocumentSession::externalChangeChanged, this, [this] {
        // The file now on disk is the one a save goes over.
        if (m_session && m_session->externalChange()) {
            m_signatureLossAccepted = false;
            m_changedFileWatcher.watch(m_url, false, [this](FileChangeEvent) {
                m_signatureLossAccepted = false;
                findSignatureOnDisk();
            });
        } else {
            m_changedFileWatcher.stop();
        }
        findSignatureOnDisk();
    });
}

PDFPreviewState::~PDFPreviewState()
{
    if (m_findCookie)
        m_findCookie->abort();
    if (m_findWatcher)
        m_findWatcher->cancel();
    if (m_readWatcher)
        m_readWatcher->cancel();
}

void PDFPreviewState::findSignatureOnDisk()
{
    if (m_signatureWatcher) {
        m_signatureWatcher->disconnect(this);
        m_signatureWatcher->deleteLater();
        m_signatureWatcher = nullptr;
    }
    m_holdsSignature.reset();
    if (m_url.isEmpty() || !m_url.isLocalFile())
        return;
    auto *watcher = new QFutureWatcher<bool>(this);
    m_signatureWatcher = watcher;
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        if (watcher != m_signatureWatcher)
            return;
        m_signatureWatcher = nullptr;
        watcher->deleteLater();
        // A search that did not finish leaves the file taken as signed.
        m_holdsSignature = watcher->future().resultCount() > 0 ? watcher->result() : true;
    });
    watcher->setFuture(QtConcurrent::run(platform::workerPool(), &holdsSignatureOnDisk, m_url.toLocalFile()));
}

void PDFPreviewState::open(const QUrl &url, DocumentSession &session)
{
    if (const auto &existing = session.pdf()) {
        existing->read(url);
        return;
    }
    auto state = std::make_shared<PDFPreviewState>(url, session);
    session.setPdf(state);
    state->read(url);
}

void PDFPreviewState::read(const QUrl &url)
{
    if (m_readWatcher) {
        m_readWatcher->disconnect(this);
        m_readWatcher->deleteLater();
    }
    auto *watcher = new QFutureWatcher<Loaded>(this);
    m_readWatcher = watcher;
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, url] {
        if (watcher != m_readWatcher)
            return;
        m_readWatcher = nullptr;
        watcher->deleteLater();
        takeRead(url, watcher->future().resultCount() > 0 ? watcher->result() : Loaded());
    });
    watcher->setFuture(QtConcurrent::run(platform::workerPool(), &PDFPreviewState::load, url.toLocalFile()));
}

void PDFPreviewState::takeRead(const QUrl &url, Loaded loaded)
{
    markStartup("pdf taken");
    if (!loaded.document) {
        if (m_document) {
            if (m_session)
                m_session->setErrorMessage(PDFError(PDFError::read).description());
            return;
        }
        if (!m_failed) {
            m_failed = true;
            Q_EMIT failedChanged();
        }
        return;
    }
    m_url = url;
    m_sourceBytes = std::move(loaded.bytes);
    // A search of the file as it was is out of date.
    if (m_signatureWatcher) {
        m_signatureWatcher->disconnect(this);
        m_signatureWatcher->deleteLater();
        m_signatureWatcher = nullptr;
    }
    m_holdsSignature = loaded.holdsSignature;
    m_signatureLossAccepted = false;
    setDocument(std::move(loaded.document), std::move(loaded.geometry), std::move(loaded.outline), std::move(loaded.annotations));
}

void PDFPreviewState::setDocument(std::shared_ptr<platform::PdfDocument> document, QList<PDFPageGeometry> geometry,
    QList<platform::PdfDocument::OutlineItem> outline, std::optional<QList<QList<platform::PdfFileAnnotation>>> annotations)
{
    // A search of the old document is cancelled before it goes and run
    // again over the new one, without moving the view.
    cancelFind();
    m_document = std::move(document);
    m_pages = m_document ? platform::PdfPageDocument::create(m_document) : nullptr;
    // As the document's delegate, the state names the class of its pages.
    if (m_pages)
        m_pages->setPageFactory(&platform::makeEditablePDFPage);
    m_pageGeometry = std::move(geometry);
    m_outline = PDFOutline::fromItems(outline, [this](int index) { return page(index); });
    if (m_failed) {
        m_failed = false;
        Q_EMIT failedChanged();
    }
    m_editor.reset();
    QList<QSizeF> sizes;
    for (const PDFPageGeometry &page : std::as_const(m_pageGeometry))
        sizes.append(page.size);
    m_editor.setPages(std::move(sizes));
    if (m_document)
        m_editor.addFileAnnotations(pdfAnnotationsFromFile(annotations ? *annotations : platform::readPdfAnnotations(*m_document), m_pageGeometry));
    m_undoManager.clear();
    if (m_documentRevision == 0)
        setShowsOutline(m_outline->numberOfChildren() > 0);
    ++m_documentRevision;
    const int count = m_document ? m_document->pageCount() : 0;
    setPage(std::clamp(m_pageIndex, 0, std::max(0, count - 1)), count);
    Q_EMIT documentReplaced();
    beginFind(false);
}

std::shared_ptr<platform::PdfPage> PDFPreviewState::page(int index) const
{
    return m_pages ? m_pages->page(index) : nullptr;
}

std::optional<int> PDFPreviewState::indexOfPage(const platform::PdfPage &page) const
{
    if (!m_pages)
        return std::nullopt;
    return m_pages->indexOf(page);
}

void PDFPreviewState::swapPage(int index, const std::shared_ptr<platform::PdfPage> &incoming, platform::PdfPageDocument &source)
{
    const std::shared_ptr<platform::PdfPage> outgoing = page(index);
    if (!outgoing || !incoming || outgoing == incoming || source.page(0) != incoming || index >= m_pageGeometry.size())
        return;
    if (m_drawerTranslator)
        clearDrawerTranslation();
    if (m_overlayTranslator)
        endTranslation();
    m_swappingPage = true;
    const bool finding = !m_matches.isEmpty() || (m_session && !m_session->search()->query().isEmpty());
    if (finding)
        cancelFind();
    platform::PdfPageDocument::movePage(source, 0, *m_pages, index);
    platform::PdfPageDocument::movePage(*m_pages, index + 1, source, 0);
    retargetPDFOutline(*m_outline, outgoing.get(), incoming);
    m_pageGeometry[index] = incoming->source() ? geometryOf(*incoming->source(), incoming->sourceIndex()) : PDFPageGeometry { QSizeF(612, 792), {} };
    m_swappingPage = false;
    Q_EMIT pageSwapped(index);
    if (finding)
        beginFind(false);
}

void PDFPreviewState::undoStateUpdated()
{
    if (m_session)
        m_session->setHasUnsavedChanges(m_undoManager.isDirty());
    Q_EMIT undoStateChanged();
}

void PDFPreviewState::setPage(int index, int count)
{
    if (index == m_pageIndex && count == m_pageCount)
        return;
    m_pageIndex = index;
    m_pageCount = count;
    Q_EMIT pageChanged();
    m_translation->pageChanged(index);
}

void PDFPreviewState::setSidebarVisible(bool value)
{
    if (value == m_sidebarVisible)
        return;
    m_sidebarVisible = value;
    Q_EMIT sidebarVisibleChanged();
}

DocumentSession *PDFPreviewState::session() const
{
    return m_session;
}

void PDFPreviewState::setShowsOutline(bool value)
{
    if (value == m_showsOutline)
        return;
    m_showsOutline = value;
    Q_EMIT showsOutlineChanged();
}

void PDFPreviewState::setPaper(PDFPaper paper)
{
    if (m_view)
        m_view->applyPaper(paper);
    if (paper == m_paper)
        return;
    m_paper = paper;
    Q_EMIT paperChanged();
}

void PDFPreviewState::setScale(double scale)
{
    if (std::abs(scale - m_scale) <= 0.0005)
        return;
    m_scale = scale;
    Q_EMIT scaleChanged();
}

void PDFPreviewState::setOverlayTranslator(std::shared_ptr<OverlayBatchTranslator> translator)
{
    if (translator == m_overlayTranslator)
        return;
    m_overlayTranslator = std::move(translator);
    Q_EMIT overlayTranslatorChanged();
}

void PDFPreviewState::setDrawerTranslator(std::shared_ptr<OverlayBatchTranslator> translator)
{
    if (translator == m_drawerTranslator)
        return;
    m_drawerTranslator = std::move(translator);
    Q_EMIT drawerTranslatorChanged();
}

void PDFPreviewState::toggleTranslation()
{
    m_translation->toggleTranslation();
}

void PDFPreviewState::cancelFind()
{
    if (m_findCookie)
        m_findCookie->abort();
    if (m_findWatcher) {
        m_findWatcher->disconnect(this);
        m_findWatcher->cancel();
        m_findWatcher->deleteLater();
        m_findWatcher = nullptr;
    }
    const bool had = !m_matches.isEmpty() || m_activeMatch >= 0;
    m_matches.clear();
    m_activeMatch = -1;
    if (had)
        Q_EMIT matchesChanged();
    if (m_session)
        m_session->search()->setMatchCount(0);
}

void PDFPreviewState::beginFind(bool revealFirstMatch)
{
    m_revealFirstMatch = revealFirstMatch;
    if (!m_session || !m_document)
        return;
    const QString query = m_session->search()->query();
    if (query.isEmpty())
        return;
    auto *watcher = new QFutureWatcher<QList<Match>>(this);
    m_findWatcher = watcher;
    connect(watcher, &QFutureWatcherBase::resultReadyAt, this, [this, watcher](int index) {
        if (watcher == m_findWatcher)
            takePageMatches(watcher->resultAt(index));
    });
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        if (watcher != m_findWatcher)
            return;
        m_findWatcher = nullptr;
        watcher->deleteLater();
        finishFind();
    });
    PageSources sources;
    const int count = m_pages ? m_pages->pageCount() : 0;
    sources.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        const std::shared_ptr<platform::PdfPage> shown = m_pages->page(i);
        sources.emplace_back(shown->source(), shown->sourceIndex());
    }
    m_findCookie = std::make_shared<platform::PdfCookie>();
    watcher->setFuture(QtConcurrent::run(platform::workerPool(), findPages, std::move(sources), query, m_findCookie));
}

void PDFPreviewState::takePageMatches(const QList<Match> &matches)
{
    const bool first = m_matches.isEmpty();
    m_matches.append(matches);
    if (m_session)
        m_session->search()->setCount(int(m_matches.size()));
    if (first && m_revealFirstMatch)
        showCurrentMatch();
    else
        Q_EMIT matchesChanged();
}

void PDFPreviewState::finishFind()
{
    if (m_session && m_session->search()->count() != m_matches.size())
        m_session->search()->setCount(int(m_matches.size()));
    Q_EMIT matchesChanged();
    Q_EMIT findFinished();
}

void PDFPreviewState::showCurrentMatch()
{
    if (!m_session)
        return;
    const int index = m_session->search()->index();
    if (index < 0 || index >= m_matches.size())
        return;
    m_activeMatch = index;
    Q_EMIT matchesChanged();
    const Match &match = m_matches.at(index);
    QRectF area;
    for (const QPolygonF &quad : match.quads)
        area |= quad.boundingRect();
    if (m_view)
        m_view->revealArea(match.page, area);
}

void PDFPreviewState::clearDrawerTranslation()
{
    m_translation->clearDrawerTranslation();
}

void PDFPreviewState::endTranslation()
{
    m_translation->endTranslation();
}

} // namespace tolvane
