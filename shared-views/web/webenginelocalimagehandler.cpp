/*
 * Serves the local image scheme to Qt WebEngine by wrapping each request job in a task that the
 * shared LocalImageSchemeHandler answers. requestStarted hands the task over and ties the job's
 * destruction to stopping that request, so an answer that comes late finds no job and does
 * nothing. registerScheme has to run first, before the application object exists.
 */
#include "shared-views/web/webenginelocalimagehandler.h"

#include <QBuffer>
#include <QPointer>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

namespace tolvane {

namespace {

QWebEngineUrlRequestJob::Error jobError(FileErrorCode code)
{
    switch (code) {
    case FileErrorCode::fileNoSuchFile:
    case FileErrorCode::fileReadNoSuchFile:
        return QWebEngineUrlRequestJob::UrlNotFound;
    case FileErrorCode::fileReadNoPermission:
    case FileErrorCode::fileReadUnsupportedScheme:
        return QWebEngineUrlRequestJob::RequestDenied;
    default:
        return QWebEngineUrlRequestJob::RequestFailed;
    }
}

// A request job of the engine, which may delete it at any time; after that
// the task answers nothing.
class WebEngineTask : public LocalImageTask
{
public:
    // The URL is copied here so that requestUrl still works once the engine has deleted the job.
    explicit WebEngineTask(QWebEngineUrlRequestJob *job) : m_job(job), m_url(job->requestUrl()) { }

    QUrl requestUrl() const override { return m_url; }

    void reply(const QByteArray &mimeType, const QByteArray &bytes) override
    {
        if (!m_job)
            return;
        // The job is the buffer's parent: the engine reads the body after reply returns, so the
        // buffer must live on and is freed with the job.
        auto *body = new QBuffer(m_job);
        body->setData(bytes);
        body->open(QIODevice::ReadOnly);
        m_job->reply(mimeType, body);
    }

    void fail(FileErrorCode code) override
    {
        if (m_job)
            m_job->fail(jobError(code));
    }

private:
    QPointer<QWebEngineUrlRequestJob> m_job;
    const QUrl m_url;
};

} // namespace

void WebEngineLocalImageHandler::registerScheme()
{
    // An unknown scheme comes back with an empty name, so a second call stops here instead of
    // registering twice.
    if (!QWebEngineUrlScheme::schemeByName(LocalImageSchemeHandler::scheme()).name().isEmpty())
        return;
    QWebEngineUrlScheme definition(LocalImageSchemeHandler::scheme());
    definition.setSyntax(QWebEngineUrlScheme::Syntax::Path);
    definition.setFlags(QWebEngineUrlScheme::LocalScheme);
    QWebEngineUrlScheme::registerScheme(definition);
}

WebEngineLocalImageHandler::WebEngineLocalImageHandler(QObject *parent) : WebEngineLocalImageHandler(LocalImageSchemeHandler::processEnvironment(), parent)
{ }

WebEngineLocalImageHandler::WebEngineLocalImageHandler(LocalImageSchemeHandler::Environment environment, QObject *parent)
    : QWebEngineUrlSchemeHandler(parent), m_handler(std::move(environment))
{ }

void WebEngineLocalImageHandler::requestStarted(QWebEngineUrlRequestJob *job)
{
    const quint64 id = m_handler.start(std::make_shared<WebEngineTask>(job));
    // The connection needs the id, so it follows start. With this as context it also ends if the
    // handler is destroyed before the job.
    connect(job, &QObject::destroyed, this, [this, id] { m_handler.stop(id); });
}

} // namespace tolvane
