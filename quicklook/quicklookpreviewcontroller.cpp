/*
 * Runs one preview at a time: a request loads its document on the worker pool, then a
 * QuickLookRootView showing it is placed in the controller's container widget. A new request, the
 * view's disappearance and destruction all stop a running load and answer its completion as
 * cancelled. m_loading marks the current request, and a reply for another one is dropped.
 */
#include "quicklook/quicklookpreviewcontroller.h"

#include "core/highlight/sourcehighlighter.h"
#include "platform/workerpool.h"
#include "shared-views/textviews/futurereply.h"

#include <QVBoxLayout>
#include <QWidget>
#include <QtConcurrent>

namespace tolvane {

struct QuickLookPreviewController::Request
{
    std::stop_source stop;
    Completion completion;

    // Calls the completion once; later calls do nothing.
    void finish(bool cancelled)
    {
        // Emptied before the call, so a completion that leads back here finds nothing left to
        // call.
        if (Completion done = std::exchange(completion, {}))
            done(cancelled);
    }
};

QuickLookPreviewController::QuickLookPreviewController(QObject *parent, Loader loader, QuickLookRootView::Services services)
    : QObject(parent)
    , m_loader(std::move(loader))
    , m_services(std::move(services))
    , m_view(std::make_unique<QWidget>())
{
    if (!m_loader)
        m_loader = [](const QUrl &url, std::stop_token stop, QThread *owner) { return QuickLookDocument::load(url, std::move(stop), owner); };
    m_view->resize(920, 680);
    auto *layout = new QVBoxLayout(m_view.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

QuickLookPreviewController::~QuickLookPreviewController()
{
    if (m_loading) {
        m_loading->stop.request_stop();
        std::exchange(m_loading, {})->finish(true);
    }
}

QuickLookPreviewController::State QuickLookPreviewController::state() const
{
    if (m_loading)
        return State::loading;
    return m_root ? State::showing : State::idle;
}

void QuickLookPreviewController::preparePreviewOfFile(const QUrl &url, Completion completion)
{
    tearDown();
    auto request = std::make_shared<Request>();
    request->completion = std::move(completion);
    m_loading = request;
    const std::stop_token stop = request->stop.get_token();
    QThread *owner = thread();
    // The job holds a copy of the loader and not this, so it may outlive the controller.
    QFuture<QuickLookDocument> future = QtConcurrent::run(platform::workerPool(), [loader = m_loader, url, stop, owner] { return loader(url, stop, owner); });
    whenFinished(this, future, [this, request](const QFuture<QuickLookDocument> &done) {
        // A newer request or a tear-down already answered this one.
        if (m_loading != request || request->stop.stop_requested())
            return;
        m_loading.reset();
        QuickLookDocument document;
        try {
            document = done.result();
        } catch (...) {
            // The loader turns every failure into content; anything else ends the request.
            request->finish(true);
            return;
        }
        // Installed before the completion runs, so the view is in place when the caller is told. A
        // load that failed also ends here with false, since its failure is content to show.
        install(std::move(document));
        request->finish(false);
    });
}

void QuickLookPreviewController::viewDidDisappear()
{
    tearDown();
}

void QuickLookPreviewController::tearDown()
{
    if (m_loading) {
        m_loading->stop.request_stop();
        // m_loading is cleared before the completion runs, and the exchanged pointer keeps the
        // request alive through the call.
        std::exchange(m_loading, {})->finish(true);
    }
    if (!m_root)
        return;
    if (std::holds_alternative<QuickLookDocument::Source>(m_root->document().content))
        SourceHighlighter::shared().clearCache();
    QuickLookRootView *root = m_root;
    // Cleared before hide(), so code that the hide sets off already sees no root and cannot tear
    // it down twice.
    m_root = nullptr;
    root->hide();
    m_view->layout()->removeWidget(root);
    // A viewer's own handler may have started this; it must not be deleted under it.
    root->deleteLater();
}

void QuickLookPreviewController::install(QuickLookDocument document)
{
    m_root = new QuickLookRootView(std::move(document), m_services, m_view.get());
    m_view->layout()->addWidget(m_root);
    m_root->show();
    Q_EMIT installed();
}

} // namespace tolvane
