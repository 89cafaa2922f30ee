#include "app/toolbars/previewrequests.h"

#include "app/session/documentsession.h"
#include "core/base/cancellationerror.h"
#include "core/base/localization.h"
#include "core/files/fileerror.h"

#include <QFutureWatcher>

namespace tolvane {

namespace {

bool isCancellation(const std::exception_ptr &failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const CancellationError &) {
        return true;
    } catch (...) {
        return false;
    }
}

QString describe(const std::exception_ptr &failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const TolvaneError &error) {
        return error.description();
    } catch (...) {
        return FileError(FileErrorCode::fileWriteUnknown).description();
    }
}

} // namespace

PreviewRequestConsumer::PreviewRequestConsumer(DocumentSession &session, PreviewRequestHandler perform, QObject *parent)
    : QObject(parent), m_session(&session), m_perform(std::move(perform))
{
    connect(&session, &DocumentSession::previewRequestChanged, this, &PreviewRequestConsumer::start);
    // A request posted before the viewer existed: answered once the viewer is set up.
    QMetaObject::invokeMethod(this, &PreviewRequestConsumer::start, Qt::QueuedConnection);
}

PreviewRequestConsumer::~PreviewRequestConsumer()
{
    if (m_running)
        m_running->request_stop();
}

void PreviewRequestConsumer::start()
{
    // The task belongs to the request value: the same value keeps its handler.
    if (m_running && m_session && m_session->previewRequest() == m_runningRequest)
        return;
    if (m_running) {
        m_running->request_stop();
        m_running.reset();
    }
    if (!m_session)
        return;
    const std::optional<PreviewRequest> request = m_session->previewRequest();
    const QUuid token = m_session->previewIdentity();
    if (!request)
        return;
    std::stop_source stop;
    m_running = stop;
    m_runningRequest = request;
    QFuture<void> future;
    try {
        future = m_perform(*request, stop.get_token());
    } catch (...) {
        m_running.reset();
        report(request, token, std::current_exception());
        return;
    }
    if (future.isFinished()) {
        finish(request, token, future);
        return;
    }
    auto *watcher = new QFutureWatcher<void>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, request, token] {
        watcher->deleteLater();
        finish(request, token, watcher->future());
    });
    watcher->setFuture(future);
}

void PreviewRequestConsumer::finish(const std::optional<PreviewRequest> &request, const QUuid &token, const QFuture<void> &future)
{
    std::exception_ptr failure;
    if (future.isCanceled()) {
        // A cancelled future without an exception of its own stands for a stop.
        try {
            QFuture<void>(future).waitForFinished();
            failure = std::make_exception_ptr(CancellationError());
        } catch (...) {
            failure = std::current_exception();
        }
    } else {
        try {
            QFuture<void>(future).waitForFinished();
        } catch (...) {
            failure = std::current_exception();
        }
    }
    report(request, token, failure);
}

void PreviewRequestConsumer::report(const std::optional<PreviewRequest> &request, const QUuid &token, std::exception_ptr failure)
{
    if (!m_session || m_session->previewIdentity() != token)
        return;
    // This handler is over; a newer one keeps its own stop source.
    if (m_running && m_session->previewRequest() == request)
        m_running.reset();
    if (failure && !isCancellation(failure))
        m_session->setErrorMessage(describe(failure));
    if (m_session->previewRequest() == request)
        m_session->setPreviewRequest(std::nullopt);
}

PreviewRequestConsumer *onPreviewRequest(QObject *viewer, DocumentSession &session, PreviewRequestHandler perform)
{
    return new PreviewRequestConsumer(session, std::move(perform), viewer);
}

void copyTextToPasteboard(const QString &text, DocumentSession &session, platform::Pasteboard &pasteboard)
{
    pasteboard.clearContents();
    if (!platform::copyString(text, pasteboard, false)) {
        session.setErrorMessage(localizedString("file.copy_failed"));
        return;
    }
    session.showStatus(localizedString("status.copied"));
}

} // namespace tolvane
