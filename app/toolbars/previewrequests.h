#pragma once

#include "app/session/previewrequest.h"
#include "platform/pasteboard/pasteboard.h"

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QUuid>

#include <functional>
#include <optional>
#include <stop_token>

namespace tolvane {

class DocumentSession;

// A viewer's answer to one request: runs on the GUI thread and returns the
// work it started (a ready future when it finished at once). The work stops
// when stop is requested; it may end with an exception, CancellationError for
// a stop.
using PreviewRequestHandler = std::function<QFuture<void>(const PreviewRequest &request, std::stop_token stop)>;

// Answers the session's preview requests for one viewer. On every change of
// the session's request (and once when made, for one already pending) it
// stops the handler still running and hands the new request to perform,
// under the document identity of that moment. When the handler ends, a
// failure other than cancellation goes to the session's error line and the
// request is cleared, both only while the session still shows that document,
// and the clearing only while the request is still the one handled.
class PreviewRequestConsumer : public QObject
{
    Q_OBJECT

public:
    PreviewRequestConsumer(DocumentSession &session, PreviewRequestHandler perform, QObject *parent = nullptr);
    ~PreviewRequestConsumer() override;

    // A handler is running.
    bool isBusy() const { return m_running.has_value(); }

private:
    void start();
    void finish(const std::optional<PreviewRequest> &request, const QUuid &token, const QFuture<void> &future);
    void report(const std::optional<PreviewRequest> &request, const QUuid &token, std::exception_ptr failure);

    QPointer<DocumentSession> m_session;
    PreviewRequestHandler m_perform;
    std::optional<std::stop_source> m_running;
    std::optional<PreviewRequest> m_runningRequest;
};

// Attaches a consumer to viewer (it lives as long as viewer).
PreviewRequestConsumer *onPreviewRequest(QObject *viewer, DocumentSession &session, PreviewRequestHandler perform);

// Copies plain text for a viewer: "status.copied" on success, else the
// session's error line reads "file.copy_failed" (the pasteboard is left cleared).
void copyTextToPasteboard(const QString &text, DocumentSession &session, platform::Pasteboard &pasteboard = platform::Pasteboard::general());

} // namespace tolvane
