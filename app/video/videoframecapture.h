#pragma once

#include "app/analytics/analyticsvalues.h"
#include "app/video/videoframeaction.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QString>
#include <QUrl>

#include <functional>
#include <stop_token>

namespace tolvane {

class DocumentSession;
class MediaPlayback;

// Takes the frame under the playhead of a video as PNG and copies it, saves
// it through a save panel or opens it for annotation in an editing window.
// One capture at a time per model; effects happen on the GUI thread, the
// decode and encode on a worker.
class VideoFrameCapture
{
public:
    // Blocks on a worker thread: the PNG of the frame at seconds; throws on
    // failure and CancellationError once stop fires.
    using Grabber = std::function<QByteArray(const QUrl &url, double seconds, std::stop_token stop)>;
    // Shows a file in a preview window.
    using WindowOpener = std::function<void(const QUrl &url, bool editing, AnalyticsPreviewSource source)>;

    // Replaces the grabber for the whole process (tests); an empty one restores the media reader.
    static void setGrabber(Grabber grabber);
    // The default grabber: the frame at seconds (upright), encoded as PNG.
    static QByteArray framePNG(const QUrl &url, double seconds, std::stop_token stop);
    // Installed by the application; without one an annotate request opens nothing.
    static void setWindowOpener(WindowOpener opener);

    // Starts a capture unless the model has no video facts, cannot edit or captures already.
    static void start(MediaPlayback &media, VideoFrameAction action, DocumentSession &session);

    // The source's name without its last extension, "-", the clock of the
    // capture time with hundredths and "-" for ":", ".png".
    static QString suggestedName(const QUrl &video, double seconds);

    // The folder prefix of annotate requests inside the temporary folder.
    static QString annotationFolderPrefix() { return QStringLiteral("Tolvane-"); }
    // Removes "Tolvane-<UUID>" folders in temp untouched for 7 days whose
    // files no window shows (isOpen). Returns how many went.
    static int removeStaleAnnotationFolders(const QDir &temp, const QDateTime &now, const std::function<bool(const QUrl &)> &isOpen);
    // The same in QDir::tempPath() on a worker thread, keeping the files of openURLs.
    static void removeStaleAnnotationFoldersInBackground(const QList<QUrl> &openURLs);
};

} // namespace tolvane
