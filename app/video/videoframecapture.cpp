#include "app/video/videoframecapture.h"

#include "app/audio/mediaplayback.h"
#include "app/audio/mediasaveflow.h"
#include "app/audio/mediatimetext.h"
#include "app/session/documentsession.h"
#include "app/video/mediaexportrunner.h"
#include "core/base/cancellationerror.h"
#include "core/base/tolvaneerror.h"
#include "core/files/fileerror.h"
#include "core/files/savefile.h"
#include "core/imaging/imageprocessingengine.h"
#include "core/media/mediaanalysis.h"
#include "platform/pasteboard/pasteboard.h"
#include "platform/workerpool.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QPointer>
#include <QSaveFile>
#include <QSet>
#include <QThreadPool>
#include <QTimer>
#include <QUuid>

#include <cmath>
#include <memory>

namespace tolvane {

namespace {

constexpr double timescale = 60000;
constexpr qint64 staleSeconds = qint64(7) * 24 * 3600;

VideoFrameCapture::Grabber &grabberSlot()
{
    static VideoFrameCapture::Grabber grabber;
    return grabber;
}

VideoFrameCapture::WindowOpener &openerSlot()
{
    static VideoFrameCapture::WindowOpener opener;
    return opener;
}

void logFeature(DocumentSession &session, AnalyticsResult result, bool failed = false)
{
    AnalyticsParameters parameters;
    parameters.set(AnalyticsParamKey::result, toRaw(result));
    parameters.set(AnalyticsParamKey::feature, toRaw(AnalyticsFeature::frameCapture));
    if (failed) {
        parameters.set(AnalyticsParamKey::failureStage, toRaw(AnalyticsOutputAction::tool));
        parameters.set(AnalyticsParamKey::failureKind, toRaw(AnalyticsFailureKind::other));
    }
    session.logDocumentEvent(AnalyticsEvent::featureUsed, parameters);
}

void logOutput(DocumentSession &session, AnalyticsResult result, AnalyticsOutputAction action, bool failed = false)
{
    AnalyticsParameters parameters;
    parameters.set(AnalyticsParamKey::result, toRaw(result));
    parameters.set(AnalyticsParamKey::feature, toRaw(AnalyticsFeature::frameCapture));
    parameters.set(AnalyticsParamKey::outputAction, toRaw(action));
    parameters.set(AnalyticsParamKey::outputFormat, toRaw(AnalyticsOutputFormat::png));
    if (failed) {
        parameters.set(AnalyticsParamKey::failureStage, toRaw(action));
        parameters.set(AnalyticsParamKey::failureKind, toRaw(AnalyticsFailureKind::other));
    }
    session.logDocumentEvent(AnalyticsEvent::documentOutput, parameters);
}

// Writes data to path atomically; throws FileError when that fails.
void writeAtomically(const QString &path, const QByteArray &data)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !commitSaveFile(file))
        throw FileError(FileErrorCode::fileWriteUnknown);
}

bool isAnnotationFolderName(const QString &name)
{
    const QString prefix = VideoFrameCapture::annotationFolderPrefix();
    if (!name.startsWith(prefix))
        return false;
    const QString rest = name.mid(prefix.size());
    return rest.size() == 36 && !QUuid::fromString(rest).isNull();
}

// One running capture: the model's frame task while it lives.
class CaptureJob : public QObject
{
public:
    CaptureJob(MediaPlayback &media, VideoFrameAction action, DocumentSession &session, double seconds, std::stop_source task)
        : QObject(&media), m_media(&media), m_action(action), m_session(&session), m_seconds(seconds), m_task(std::move(task))
    {
    }

    void run()
    {
        const VideoFrameCapture::Grabber grabber = grabberSlot() ? grabberSlot() : VideoFrameCapture::Grabber(VideoFrameCapture::framePNG);
        auto png = std::make_shared<QByteArray>();
        const QUrl url = m_media->url();
        const double seconds = m_seconds;
        new MediaExportRunner(
            m_task, [grabber, png, url, seconds](std::stop_token stop, std::atomic<double> &) { *png = grabber(url, seconds, stop); }, {},
            [this, png](std::exception_ptr error) {
                if (m_task.stop_requested() || !m_session) {
                    finish();
                    return;
                }
                if (error) {
                    if (!isMediaCancellation(error)) {
                        logFeature(*m_session, AnalyticsResult::failed, true);
                        m_session->setErrorMessage(mediaFailureText(error, FileError(FileErrorCode::fileWriteUnknown).description()));
                    }
                    finish();
                    return;
                }
                m_png = *png;
                logFeature(*m_session, AnalyticsResult::success);
                // Leave the runner's callback before panels run their own event loops.
                QTimer::singleShot(0, this, [this] { act(); });
            },
            this);
    }

private:
    void act()
    {
        if (m_task.stop_requested() || !m_session) {
            finish();
            return;
        }
        const QString name = VideoFrameCapture::suggestedName(m_media->url(), m_seconds);
        switch (m_action) {
        case VideoFrameAction::copy:
            copy();
            break;
        case VideoFrameAction::save:
            save(name);
            return; // save finishes on its own: the job may be gone after the panel
        case VideoFrameAction::annotate:
            annotate(name);
            break;
        }
        finish();
    }

    void copy()
    {
        logOutput(*m_session, AnalyticsResult::started, AnalyticsOutputAction::copy);
        try {
            m_session->copyPNGToPasteboard(m_png, platform::Pasteboard::general());
            logOutput(*m_session, AnalyticsResult::success, AnalyticsOutputAction::copy);
        } catch (const TolvaneError &failure) {
            logOutput(*m_session, AnalyticsResult::failed, AnalyticsOutputAction::copy, true);
            m_session->setErrorMessage(failure.description());
        }
    }

    void save(const QString &name)
    {
        logOutput(*m_session, AnalyticsResult::started, AnalyticsOutputAction::export_);
        QPointer<CaptureJob> alive(this);
        const std::optional<QUrl> destination = runMediaSavePanel(name, m_media->url(), QString::fromLatin1(platform::pngMimeType));
        // The panel runs its own event loop: the model may have gone with its window.
        if (!alive)
            return;
        if (!m_session) {
            finish();
            return;
        }
        if (!destination || destination->isEmpty() || !destination->isLocalFile()) {
            logOutput(*m_session, AnalyticsResult::cancelled, AnalyticsOutputAction::export_);
            finish();
            return;
        }
        if (m_task.stop_requested()) {
            finish();
            return;
        }
        try {
            writeAtomically(destination->toLocalFile(), m_png);
            logOutput(*m_session, AnalyticsResult::success, AnalyticsOutputAction::export_);
            m_session->showStatus(qtTrId("status.exported"));
        } catch (const TolvaneError &failure) {
            logOutput(*m_session, AnalyticsResult::failed, AnalyticsOutputAction::export_, true);
            m_session->setErrorMessage(failure.description());
        }
        finish();
    }

    void annotate(const QString &name)
    {
        const QString folder = VideoFrameCapture::annotationFolderPrefix() + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
        QDir temp(QDir::tempPath());
        if (!temp.mkdir(folder)) {
            m_session->setErrorMessage(FileError(FileErrorCode::fileWriteUnknown).description());
            return;
        }
        const QString path = temp.filePath(folder + QLatin1Char('/') + name);
        try {
            writeAtomically(path, m_png);
        } catch (const TolvaneError &failure) {
            temp.rmdir(folder);
            m_session->setErrorMessage(failure.description());
            return;
        }
        if (openerSlot())
            openerSlot()(QUrl::fromLocalFile(path), true, m_session->analyticsSource());
    }

    void finish()
    {
        if (m_media && m_media->frameTask() && *m_media->frameTask() == m_task)
            m_media->setFrameTask(std::nullopt);
        // Not from inside a callback of a child: go from the event loop.
        deleteLater();
    }

    QPointer<MediaPlayback> m_media;
    const VideoFrameAction m_action;
    QPointer<DocumentSession> m_session;
    const double m_seconds;
    std::stop_source m_task;
    QByteArray m_png;
};

} // namespace

void VideoFrameCapture::setGrabber(Grabber grabber)
{
    grabberSlot() = std::move(grabber);
}

QByteArray VideoFrameCapture::framePNG(const QUrl &url, double seconds, std::stop_token stop)
{
    const QImage frame = MediaAnalysis::videoFrame(url, seconds, stop);
    if (stop.stop_requested())
        throw CancellationError();
    return ImageProcessingEngine::encode(frame, ImageExportFormat::png, 0.85, 1, true, std::nullopt, {}, stop);
}

void VideoFrameCapture::setWindowOpener(WindowOpener opener)
{
    openerSlot() = std::move(opener);
}

void VideoFrameCapture::start(MediaPlayback &media, VideoFrameAction action, DocumentSession &session)
{
    if (!media.video() || !media.canEdit() || media.frameTask())
        return;
    logFeature(session, AnalyticsResult::started);
    double seconds = media.currentPosition();
    seconds = std::isfinite(seconds) && seconds > 0 ? std::round(seconds * timescale) / timescale : 0;
    std::stop_source task;
    media.setFrameTask(task);
    auto *job = new CaptureJob(media, action, session, seconds, task);
    job->run();
}

QString VideoFrameCapture::suggestedName(const QUrl &video, double seconds)
{
    QString base = QFileInfo(video.path()).fileName();
    const qsizetype dot = base.lastIndexOf(QLatin1Char('.'));
    if (dot > 0)
        base.truncate(dot);
    return base + QLatin1Char('-') + mediaTimeText(seconds, true).replace(QLatin1Char(':'), QLatin1Char('-')) + QStringLiteral(".png");
}

int VideoFrameCapture::removeStaleAnnotationFolders(const QDir &temp, const QDateTime &now, const std::function<bool(const QUrl &)> &isOpen)
{
    int removed = 0;
    const QFileInfoList folders = temp.entryInfoList({ annotationFolderPrefix() + QLatin1Char('*') }, QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo &folder : folders) {
        if (!isAnnotationFolderName(folder.fileName()) || folder.isSymLink() || folder.lastModified().secsTo(now) < staleSeconds)
            continue;
        bool keep = false;
        const QFileInfoList files = QDir(folder.filePath()).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        for (const QFileInfo &file : files) {
            // Only flat folders of regular files, as an annotate request leaves them.
            if (!file.isFile() || file.isSymLink() || file.lastModified().secsTo(now) < staleSeconds || (isOpen && isOpen(QUrl::fromLocalFile(file.filePath())))) {
                keep = true;
                break;
            }
        }
        if (keep)
            continue;
        QDir dir(folder.filePath());
        for (const QFileInfo &file : files)
            dir.remove(file.fileName());
        if (temp.rmdir(folder.fileName()))
            ++removed;
    }
    return removed;
}

void VideoFrameCapture::removeStaleAnnotationFoldersInBackground(const QList<QUrl> &openURLs)
{
    QSet<QUrl> open;
    for (const QUrl &url : openURLs)
        open.insert(url.adjusted(QUrl::NormalizePathSegments));
    const QString temp = QDir::tempPath();
    platform::workerPool()->start([open, temp] {
        removeStaleAnnotationFolders(QDir(temp), QDateTime::currentDateTimeUtc(),
                                     [&open](const QUrl &url) { return open.contains(url.adjusted(QUrl::NormalizePathSegments)); });
    });
}

} // namespace tolvane
