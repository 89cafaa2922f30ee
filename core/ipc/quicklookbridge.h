#pragma once

#include "core/ipc/quicklookhandoffpayload.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <mutex>
#include <optional>

namespace tolvane {

// The channel between the extension and the running application: the
// extension hands commands over and asks for local images, which the
// application stages into the group container for it. A sandboxed preview's
// requests come through the preview host as a PreviewImageRequest: staged
// only when the document it shows names the image, into its own folder. Messages are accepted
// only from Brevix's own executables (see trustedsenders.h), and every field is
// checked before anyone acts on it.
class QuickLookBridge
{
public:
    // Called on the thread that delivers the message: never assume the GUI thread.
    using HandoffHandler = std::function<void(const QuickLookHandoffPayload &)>;
    // Called exactly once, on another thread; it may run before fetchImageDataViaHost returns.
    using ImageCompletion = std::function<void(std::optional<QByteArray>)>;

    static QuickLookBridge &shared();

    static QString handoffNotification();
    static QString imageRequestNotification();
    static QString imageReadyNotification();

    // Extension side: posts one hand-off; lost when the application is not running.
    void sendHandoff(const QuickLookHandoffPayload &payload);

    // Application side: the first call starts receiving hand-offs and image
    // requests for the life of the process; later calls do nothing.
    void startHostServer(HandoffHandler onHandoff);

    // Extension side: the bytes of a local image through the application's cache.
    // A staged copy younger than 15 s is used as it is; otherwise the application
    // is asked and given 1.5 s (0.6 s when an older copy exists). Never blocks:
    // the file and the bus are used on the bridge's own thread.
    void fetchImageDataViaHost(const QString &absolutePath, ImageCompletion completion);

    // "ql_img_cache" in the group container; nothing without a container.
    std::optional<QString> imageCacheDirectory() const;
    // The staging folder of one sandboxed preview (a UUID), in the image cache:
    // the host makes it, shows it to that preview alone as its image cache,
    // and removes it when the preview ends.
    QString previewImageDirectory(const QString &preview) const;
    QString cacheFileName(const QString &absolutePath) const;

private:
    QuickLookBridge() = default;

    void fetchOnFetchThread(const QString &absolutePath, ImageCompletion completion);
    void handleHandoff(const QString &object, const HandoffHandler &onHandoff);
    void stageRequestedImage(const QString &object);

    std::mutex m_lock;
    bool m_hostStarted = false;
};

} // namespace tolvane
