#pragma once

#include "core/base/previewscope.h"
#include "core/markdown/localimagetask.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

namespace tolvane {

// Serves local images to the Markdown web views under the "glim-local"
// scheme: a request's query item "path" names the image file. The image is
// read off the GUI thread; in the Quick Look extension an image the sandbox
// refuses is fetched through the application instead. Lives on the GUI
// thread; the web engine reaches it through WebEngineLocalImageHandler
// (shared-views/web), so that the framework itself does not load the engine.
class LocalImageSchemeHandler : public QObject
{
    Q_OBJECT

public:
    using ImageCompletion = std::function<void(std::optional<QByteArray>)>;

    // What the handler reads with; the process's own by default.
    struct Environment
    {
        PreviewScope scope = PreviewScope::application;
        // Blocking; runs on a worker thread and throws FileError.
        std::function<QByteArray(const QString &path)> readImage;
        // Never blocks; the completion runs once, on any thread.
        std::function<void(const QString &absolutePath, ImageCompletion completion)> fetchViaHost;
    };

    static QByteArray scheme();

    static Environment processEnvironment();

    explicit LocalImageSchemeHandler(QObject *parent = nullptr);
    explicit LocalImageSchemeHandler(Environment environment, QObject *parent = nullptr);
    ~LocalImageSchemeHandler() override;

    // Starts answering a task; returns its identity for stop().
    quint64 start(std::shared_ptr<LocalImageTask> task);
    // After this the task is never answered.
    void stop(quint64 taskId);

    // The URL a link or image reference of the document at documentUrl
    // stands for: web and mail links as they are, file URLs and paths as
    // standardised file URLs (relative ones against the document's folder);
    // nothing for empty references and anchors.
    static std::optional<QUrl> resolveReference(const QString &reference, const QUrl &documentUrl);

private:
    struct Link;

    void readImage(quint64 id, const QString &path, const QByteArray &mimeType) const;
    // Removes the task from the active table; null when it was stopped meanwhile.
    std::shared_ptr<LocalImageTask> takeActive(quint64 id);
    void deliver(quint64 id, const QByteArray &mimeType, const QByteArray &bytes);
    void deliverHostImage(quint64 id, const QByteArray &mimeType, const std::optional<QByteArray> &bytes);
    void deliverFailure(quint64 id, FileErrorCode code);

    const Environment m_environment;
    // Lets worker threads reach the handler only while it exists.
    const std::shared_ptr<Link> m_link;
    std::mutex m_lock;
    // Tasks started and neither answered nor stopped, by identity. Changed
    // on the GUI thread only, always under m_lock.
    std::map<quint64, std::shared_ptr<LocalImageTask>> m_activeTasks;
    quint64 m_nextTaskId = 1;
};

} // namespace tolvane
