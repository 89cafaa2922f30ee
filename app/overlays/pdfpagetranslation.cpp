/*
 * Runs the translation of a PDF preview: the current page as an overlay over the view, or the
 * selected text in a drawer. For a page, a worker collects text blocks, takeCollection hands their
 * texts to the translator, and storePageTranslation pairs the output with the blocks and caches it
 * by page and language pair. Turning the page cancels the running collection and waits for a pause
 * before the next one. The translators live in the preview state, where overlay and drawer may
 * share one, so ending either has to check for that first.
 */
#include "app/overlays/pdfpagetranslation.h"

#include "app/overlays/overlaybatchtranslator.h"
#include "app/overlays/pdfpagetext.h"
#include "app/pdf/pdfpreviewstate.h"
#include "app/session/documentsession.h"
#include "core/base/cancellationerror.h"
#include "core/files/fileerror.h"
#include "core/imaging/overlaytranslationengine.h"
#include "platform/pdf/pdfdocument.h"
#include "platform/pdf/pdfpage.h"
#include "platform/workerpool.h"

#include <QRegularExpression>
#include <QtConcurrent/QtConcurrentRun>

namespace tolvane {

namespace {

// The lines of text to translate: non-empty after trimming, in order.
QStringList selectionLines(const QString &text)
{
    QStringList lines;
    for (const QString &line : text.split(QRegularExpression(QStringLiteral("\\R")))) {
        if (!line.trimmed().isEmpty())
            lines.append(line);
    }
    return lines;
}

} // namespace

// Being a child of the state, this object is deleted with it at the latest. The collector and the
// translator factory are held as callables, and the code below goes through them instead of naming
// the defaults.
PDFPageTranslation::PDFPageTranslation(PDFPreviewState &state)
    : QObject(&state)
    , m_state(state)
    , m_collector(&PDFPageTranslation::collectPage)
    , m_makeTranslator([] { return std::make_shared<OverlayBatchTranslator>(); })
{
    m_debounce.setSingleShot(true);
    m_debounce.setInterval(debounceMs);
    connect(&m_debounce, &QTimer::timeout, this, &PDFPageTranslation::startCollection);
    // Any edit of the document, and another document, end both translations.
    connect(&state.undoManager(), &PDFUndoManager::changed, this, [this] {
        // A signal that leaves the change ID as last seen is not an edit, so the translations
        // survive it.
        if (m_state.undoManager().changeID() == m_seenChange)
            return;
        m_seenChange = m_state.undoManager().changeID();
        endForEdit();
    });
    connect(&state, &PDFPreviewState::documentReplaced, this, &PDFPageTranslation::endForEdit);
    connect(&state, &PDFPreviewState::paperChanged, this, &PDFPageTranslation::refreshOverlay);
}

// A drawer that shares the overlay's translator is already cleared by endTranslation; the second
// test then catches a drawer with a translator of its own.
void PDFPageTranslation::endForEdit()
{
    if (m_state.overlayTranslator() || m_overlayView)
        endTranslation();
    if (m_state.drawerTranslator())
        clearDrawerTranslation();
}

PDFPageTranslation::~PDFPageTranslation()
{
    // The worker is asked to stop but not waited for. It may run on after this, which works
    // because its task holds the page, the collector and the token, and not this object.
    m_stop.request_stop();
    if (m_watcher)
        m_watcher->disconnect(this);
    // The overlay reads this object while it paints.
    delete m_overlayView;
}

// Runs on a worker thread. The raster is drawn first because both ways need it: buildBlocks takes
// it along with the text layer's lines, and recognizeBlocks reads the text from it when the layer
// yields no lines. The stop is checked between the steps so that a page left behind does not go on
// to the next one.
QList<OverlayTranslationBlock> PDFPageTranslation::collectPage(platform::PdfPage &shown, std::stop_token stop)
{
    platform::PdfDocument &document = *shown.source();
    const int page = shown.sourceIndex();
    const QImage raster = renderPDFPageImage(document, page, rasterMaxDimension);
    throwIfCancelled(stop);
    const QList<OverlayTranslationEngine::InputLine> lines = pdfPageTextLines(document, page, stop);
    throwIfCancelled(stop);
    if (!lines.isEmpty())
        return OverlayTranslationEngine::buildBlocks(lines, raster, stop);
    return OverlayTranslationEngine::recognizeBlocks(raster, stop);
}

// Position is the link between a block and its text; surplus entries on either side are dropped.
QList<OverlayTranslationBlock> PDFPageTranslation::translatedBlocks(const QList<OverlayTranslationBlock> &blocks, const QStringList &texts)
{
    QList<OverlayTranslationBlock> out;
    const qsizetype count = std::min(blocks.size(), texts.size());
    out.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        OverlayTranslationBlock block = blocks[i];
        block.setTranslatedText(texts[i]);
        out.append(std::move(block));
    }
    return out;
}

// A selection comes first, so with text selected this opens the drawer even while an overlay is
// up, and leaves the overlay running. Without a selection it ends a running overlay or starts one
// on the current page.
void PDFPageTranslation::toggleTranslation()
{
    PreviewPDFView *view = m_state.view();
    const QString selection = view ? view->selectionString().trimmed() : QString();
    if (!selection.isEmpty()) {
        clearDrawerTranslation();
        logStarted();
        std::shared_ptr<OverlayBatchTranslator> translator = m_makeTranslator();
        // The callback is in place before the input is given, so that no result can come ahead of
        // it.
        translator->setOnTranslated(successLogger());
        translator->setInput(selectionLines(selection), true);
        showDrawerTranslation(std::move(translator));
        return;
    }
    if (m_state.overlayTranslator()) {
        endTranslation();
        return;
    }
    const std::shared_ptr<platform::PdfPage> page = m_state.page(m_state.pageIndex());
    if (!page)
        return;
    // Starting an overlay closes a drawer left from an earlier selection.
    clearDrawerTranslation();
    logStarted();
    std::shared_ptr<OverlayBatchTranslator> translator = m_makeTranslator();
    // The state holds the translator too, so a callback must not count on this object still being
    // there.
    QPointer<PDFPageTranslation> self(this);
    translator->setOnLanguagesChanged([self] {
        if (!self)
            return;
        // Going back to an earlier language pair therefore translates the page again.
        self->m_pageCache.clear();
        self->refreshOverlay();
    });
    translator->setOnTranslated([self, logged = successLogger()] {
        if (!self)
            return;
        self->storePageTranslation();
        logged();
    });
    m_state.setOverlayTranslator(std::move(translator));
    if (view) {
        auto *overlay = new PDFTranslationOverlayView(view->viewport());
        overlay->setObjectName(QStringLiteral("pdfTranslationOverlay"));
        // Under the annotation layer, so boxes being edited stay on top.
        overlay->attach(this, view->viewport(), view->viewport()->findChild<QWidget *>(QStringLiteral("pdfAnnotationOverlay"), Qt::FindDirectChildrenOnly));
        m_overlayView = overlay;
    }
    // The first page is collected at once; the delay is meant for turning pages.
    translatePage(page, false);
}

void PDFPageTranslation::endTranslation()
{
    // This has to come before the overlay's translator is reset, since sharing is found by
    // comparing the two pointers.
    if (drawerSharesOverlay())
        clearDrawerTranslation();
    cancelCollection();
    if (const std::shared_ptr<OverlayBatchTranslator> translator = m_state.overlayTranslator()) {
        translator->setInput({});
        translator->cancel();
        m_state.setOverlayTranslator(nullptr);
    }
    if (m_overlayView) {
        // Hidden at once because deleteLater waits for the event loop. With the pointer cleared,
        // the refresh at the end of setShowOriginal does nothing.
        m_overlayView->hide();
        m_overlayView->deleteLater();
        m_overlayView = nullptr;
    }
    m_pageCache.clear();
    m_activePage.reset();
    m_pageBlocks.clear();
    setRecognitionError(std::nullopt);
    m_hasLanguages = false;
    setShowOriginal(false);
}

void PDFPageTranslation::clearDrawerTranslation()
{
    const std::shared_ptr<OverlayBatchTranslator> drawer = m_state.drawerTranslator();
    // A shared translator is only detached from the drawer; cancelling it here would stop the
    // overlay's work.
    if (drawer && !drawerSharesOverlay()) {
        drawer->setInput({});
        drawer->cancel();
    }
    m_state.setDrawerTranslator(nullptr);
}

void PDFPageTranslation::showDrawerTranslation(std::shared_ptr<OverlayBatchTranslator> translator)
{
    setTranslating(true);
    setTranslationBilingual(true);
    m_state.setDrawerTranslator(std::move(translator));
}

bool PDFPageTranslation::drawerSharesOverlay() const
{
    return m_state.drawerTranslator() && m_state.drawerTranslator() == m_state.overlayTranslator();
}

// Makes a page the active one. Does nothing without an overlay translator, so an overlay must have
// been started first.
void PDFPageTranslation::translatePage(const std::shared_ptr<platform::PdfPage> &page, bool debounce)
{
    const std::shared_ptr<OverlayBatchTranslator> translator = m_state.overlayTranslator();
    if (!translator || !page)
        return;
    cancelCollection();
    m_activePage = page;
    setRecognitionError(std::nullopt);
    // A cached page goes straight to the translator as finished blocks, with no collection and no
    // wait.
    if (const std::optional<QList<OverlayTranslationBlock>> cached = cachedBlocks(*page)) {
        m_pageBlocks = *cached;
        translator->setBlocks(*cached);
        refreshOverlay();
        return;
    }
    // storePageTranslation files the output under whichever page is active, so the former page's
    // work is dropped before this page's begins.
    translator->setInput({});
    translator->cancel();
    m_pageBlocks.clear();
    // Set before the delay, so that the page counts as being recognised while the timer still
    // runs.
    setRecognizing(true);
    if (debounce)
        m_debounce.start();
    else
        startCollection();
}

std::optional<QList<OverlayTranslationBlock>> PDFPageTranslation::cachedBlocks(const platform::PdfPage &page) const
{
    const auto pair = languages();
    if (!pair)
        return std::nullopt;
    const auto found = m_pageCache.constFind(PDFPageTranslationKey { page.pageId(), pair->first, pair->second });
    if (found == m_pageCache.constEnd())
        return std::nullopt;
    return *found;
}

void PDFPageTranslation::storePageTranslation()
{
    const std::shared_ptr<OverlayBatchTranslator> translator = m_state.overlayTranslator();
    if (!m_activePage || !translator)
        return;
    const QList<OverlayTranslationBlock> blocks
        = translator->output() ? translatedBlocks(m_pageBlocks, *translator->output()) : QList<OverlayTranslationBlock>();
    m_pageCache.insert(PDFPageTranslationKey { m_activePage->pageId(), translator->source(), translator->target() }, blocks);
    refreshOverlay();
}

// Paging quickly from 3 through 4 to 5 restarts the timer at each step, so just page 5 is
// collected. A report of the page already active is ignored and does not disturb its translation.
void PDFPageTranslation::pageChanged(int index)
{
    if (!m_state.overlayTranslator())
        return;
    const std::shared_ptr<platform::PdfPage> page = m_state.page(index);
    if (page && page != m_activePage)
        translatePage(page, true);
}

void PDFPageTranslation::cancelCollection()
{
    m_debounce.stop();
    m_stop.request_stop();
    // A stop request cannot be taken back, so the next collection needs a fresh source. The old
    // worker keeps its token to the stopped one.
    m_stop = std::stop_source();
    if (m_watcher) {
        // Disconnecting keeps a collection that finishes late from delivering its blocks to the
        // page that follows.
        m_watcher->disconnect(this);
        m_watcher->deleteLater();
        m_watcher = nullptr;
    }
    setRecognizing(false);
}

// Called directly or by the timer. It leaves an earlier collection alone, so translatePage cancels
// that one beforehand.
void PDFPageTranslation::startCollection()
{
    const std::shared_ptr<platform::PdfPage> page = m_activePage;
    if (!page)
        return;
    auto *watcher = new QFutureWatcher<Outcome>(this);
    m_watcher = watcher;
    // Connected before setFuture, so that a task finishing at once is not missed.
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        if (watcher != m_watcher)
            return;
        m_watcher = nullptr;
        watcher->deleteLater();
        // A cancelled task adds no result, and reading one from such a future would be invalid.
        if (watcher->future().resultCount() > 0)
            takeCollection(watcher->result());
    });
    setRecognizing(true);
    // The task captures shared or copied values: the page stays alive through its shared pointer,
    // and the token belongs to this collection even after m_stop is replaced.
    watcher->setFuture(QtConcurrent::run(platform::workerPool(), [page, collector = m_collector, stop = m_stop.get_token()](QPromise<Outcome> &promise) {
        try {
            QList<OverlayTranslationBlock> blocks = collector(*page, stop);
            throwIfCancelled(stop);
            promise.addResult(Outcome(std::move(blocks)));
        } catch (const CancellationError &) {
            // A cancelled collection changes nothing.
        } catch (const TolvaneError &error) {
            // A failure is passed on as its description. One that surfaces after a stop is
            // dropped, so a page left behind reports no error.
            if (!stop.stop_requested())
                promise.addResult(Outcome(error.description()));
        } catch (const std::exception &) {
            if (!stop.stop_requested())
                promise.addResult(Outcome(FileError(FileErrorCode::fileReadCorruptFile).description()));
        }
    }));
}

// Receives the worker's outcome through the watcher: a string is an error, a list is the page's
// blocks. An empty list is reported as a page without text.
void PDFPageTranslation::takeCollection(Outcome outcome)
{
    if (m_stop.stop_requested())
        return;
    setRecognizing(false);
    if (const QString *error = std::get_if<QString>(&outcome)) {
        setRecognitionError(*error);
        return;
    }
    QList<OverlayTranslationBlock> blocks = std::get<QList<OverlayTranslationBlock>>(std::move(outcome));
    if (blocks.isEmpty()) {
        setRecognitionError(qtTrId("pdf.no_text"));
        return;
    }
    const std::shared_ptr<OverlayBatchTranslator> translator = m_state.overlayTranslator();
    if (!translator)
        return;
    // Kept before the input is given, in the same order as the texts, since the output is matched
    // to these blocks by index.
    m_pageBlocks = std::move(blocks);
    QStringList texts;
    for (const OverlayTranslationBlock &block : m_pageBlocks)
        texts.append(block.sourceText());
    // The flag is true for the first page collected after the overlay starts and false for later
    // ones, until endTranslation resets it.
    translator->setInput(texts, !m_hasLanguages);
    m_hasLanguages = true;
}

void PDFPageTranslation::setTranslating(bool value)
{
    if (value == m_translating)
        return;
    m_translating = value;
    Q_EMIT translatingChanged();
}

void PDFPageTranslation::setTranslationBilingual(bool value)
{
    if (value == m_translationBilingual)
        return;
    m_translationBilingual = value;
    Q_EMIT translationBilingualChanged();
}

// The overlay is refreshed even when the value stays the same; the signal is sent just on a
// change.
void PDFPageTranslation::setShowOriginal(bool value)
{
    if (value != m_showOriginal) {
        m_showOriginal = value;
        Q_EMIT showOriginalChanged();
    }
    refreshOverlay();
}

void PDFPageTranslation::setRecognizing(bool value)
{
    if (value == m_recognizing)
        return;
    m_recognizing = value;
    Q_EMIT recognizingChanged();
}

void PDFPageTranslation::setRecognitionError(std::optional<QString> error)
{
    if (error == m_recognitionError)
        return;
    m_recognitionError = std::move(error);
    Q_EMIT recognitionErrorChanged();
}

// The pair of the overlay's translator; empty while no overlay runs, which makes each cache lookup
// a miss.
std::optional<std::pair<TranslationLanguageOption, TranslationLanguageOption>> PDFPageTranslation::languages() const
{
    const std::shared_ptr<OverlayBatchTranslator> &translator = m_state.overlayTranslator();
    if (!translator)
        return std::nullopt;
    return std::pair { translator->source(), translator->target() };
}

// Gives page IDs in place of indices, matching the cache key. An index for which the state has no
// page is left out.
QList<PDFTranslationOverlaySource::VisiblePage> PDFPageTranslation::visiblePages() const
{
    QList<VisiblePage> pages;
    if (PreviewPDFView *view = m_state.view()) {
        for (const auto &[index, rect] : view->visiblePageRects()) {
            if (const std::shared_ptr<platform::PdfPage> page = m_state.page(index))
                pages.append({ page->pageId(), rect });
        }
    }
    return pages;
}

PDFPaper PDFPageTranslation::paper() const
{
    return m_state.paper();
}

// Does nothing while no overlay is up, so callers need not check.
void PDFPageTranslation::refreshOverlay()
{
    if (m_overlayView)
        m_overlayView->refresh();
}

void PDFPageTranslation::logStarted()
{
    if (DocumentSession *session = m_state.session()) {
        AnalyticsParameters parameters;
        parameters.set(AnalyticsParamKey::result, toRaw(AnalyticsResult::started)).set(AnalyticsParamKey::feature, toRaw(AnalyticsFeature::pdfTranslate));
        session->logDocumentEvent(AnalyticsEvent::featureUsed, parameters);
    }
}

// Copies of the returned function share one flag, so a translator that goes on to further pages or
// languages logs success once. Without a session the flag stays unset, and a later result can
// still be logged.
std::function<void()> PDFPageTranslation::successLogger()
{
    return [self = QPointer<PDFPageTranslation>(this), logged = std::make_shared<bool>(false)] {
        if (!self || *logged)
            return;
        DocumentSession *session = self->m_state.session();
        if (!session)
            return;
        *logged = true;
        session->setAnalyticsLastFeature(AnalyticsFeature::pdfTranslate);
        AnalyticsParameters parameters;
        parameters.set(AnalyticsParamKey::result, toRaw(AnalyticsResult::success)).set(AnalyticsParamKey::feature, toRaw(AnalyticsFeature::pdfTranslate));
        session->logDocumentEvent(AnalyticsEvent::featureUsed, parameters);
    };
}

} // namespace tolvane
