#include "app/audio/clipexport.h"

#include "app/audio/mediasaveflow.h"
#include "app/session/documentsession.h"
#include "app/toolbars/mediapopovers.h"
#include "app/video/mediaexportrunner.h"

#include <QFileInfo>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace tolvane {

namespace {

constexpr double timescale = 60000;

MediaClipExport::Engine &engineSlot()
{
    static MediaClipExport::Engine engine;
    return engine;
}

void runEngine(const ClipExportJob &job, std::stop_token stop, std::atomic<double> &fraction)
{
    if (job.video)
        MediaExportEngine::exportVideo(job.source, job.range, job.videoOptions, job.destination, stop, fraction);
    else if (job.audioOptions.format == AudioExportFormat::flac)
        MediaExportEngine::exportFLAC(job.source, job.range, job.audioOptions.sampleRate, job.destination, stop, fraction);
    else
        MediaExportEngine::exportAudio(job.source, job.range, job.audioOptions, job.destination, stop, fraction);
}

QString videoExtension(VideoExportFormat format)
{
    switch (format) {
    case VideoExportFormat::mp4H264:
    case VideoExportFormat::mp4HEVC:
        return QStringLiteral("mp4");
    case VideoExportFormat::mov:
        return QStringLiteral("mov");
    case VideoExportFormat::gif:
        return QStringLiteral("gif");
    }
    return QStringLiteral("mp4");
}

QString videoMimeType(VideoExportFormat format)
{
    switch (format) {
    case VideoExportFormat::mp4H264:
    case VideoExportFormat::mp4HEVC:
        return QStringLiteral("video/mp4");
    case VideoExportFormat::mov:
        return QStringLiteral("video/quicktime");
    case VideoExportFormat::gif:
        return QStringLiteral("image/gif");
    }
    return QStringLiteral("video/mp4");
}

double onTimescale(double seconds)
{
    if (!std::isfinite(seconds) || seconds < 0)
        return 0;
    return std::round(seconds * timescale) / timescale;
}

} // namespace

MediaClipExport::MediaClipExport(MediaPlayback &media) : QObject(&media), m_media(media)
{
    setObjectName(QStringLiteral("clipExport"));
    connect(&media, &MediaPlayback::clipProgressChanged, this, &MediaClipExport::changed);
    connect(&media, &MediaPlayback::clipErrorChanged, this, &MediaClipExport::changed);
    connect(&media, &MediaPlayback::exportCompletionCountChanged, this, &MediaClipExport::changed);
}

MediaClipExport &MediaClipExport::of(MediaPlayback &media)
{
    if (auto *found = media.findChild<MediaClipExport *>(QStringLiteral("clipExport"), Qt::FindDirectChildrenOnly))
        return *found;
    return *new MediaClipExport(media);
}

void MediaClipExport::setEngine(Engine engine)
{
    engineSlot() = std::move(engine);
}

MediaTimeRange MediaClipExport::clipTimeRange(const MediaPlayback &media)
{
    const double start = media.isTrimmed() ? onTimescale(media.clipStart()) : 0;
    // Facts without a length: the whole file, to the end of its media.
    if (!media.isTrimmed() && !(onTimescale(media.duration()) > 0))
        return { 0, HUGE_VAL };
    const double end = media.isTrimmed() ? onTimescale(media.clipEnd()) : onTimescale(media.duration());
    return { start, std::max(end, start) - start };
}

QString MediaClipExport::proposedName(const MediaPlayback &media, bool video, const AudioExportOptions &audio, const VideoExportOptions &videoOptions)
{
    QString suffix;
    if (!video && media.category() == FileCategory::video)
        suffix = QStringLiteral("-audio");
    else if (media.isTrimmed())
        suffix = QStringLiteral("-clip");
    const QString extension = video ? videoExtension(videoOptions.format) : fileExtension(audio.format);
    return QFileInfo(media.url().path()).completeBaseName() + suffix + QLatin1Char('.') + extension;
}

std::optional<AnalyticsFeature> MediaClipExport::analyticsFeature(const MediaPlayback &media, bool video)
{
    if (media.isTrimmed())
        return AnalyticsFeature::trim;
    if (!video)
        return std::nullopt;
    if (media.videoExportOptions().stripAudio)
        return AnalyticsFeature::stripAudio;
    if (media.videoExportOptions().rotationDegrees != 0)
        return AnalyticsFeature::rotate;
    return std::nullopt;
}

AnalyticsOutputFormat MediaClipExport::analyticsFormat(bool video, const AudioExportOptions &audio, const VideoExportOptions &videoOptions)
{
    if (video) {
        switch (videoOptions.format) {
        case VideoExportFormat::mp4H264:
            return AnalyticsOutputFormat::mp4H264;
        case VideoExportFormat::mp4HEVC:
            return AnalyticsOutputFormat::mp4Hevc;
        case VideoExportFormat::mov:
            return AnalyticsOutputFormat::mov;
        case VideoExportFormat::gif:
            return AnalyticsOutputFormat::gif;
        }
    }
    switch (audio.format) {
    case AudioExportFormat::m4a:
        return AnalyticsOutputFormat::m4a;
    case AudioExportFormat::wav:
        return AnalyticsOutputFormat::wav;
    case AudioExportFormat::flac:
        return AnalyticsOutputFormat::flac;
    case AudioExportFormat::aiff:
        return AnalyticsOutputFormat::aiff;
    case AudioExportFormat::alac:
        return AnalyticsOutputFormat::alac;
    }
    return AnalyticsOutputFormat::other;
}

void MediaClipExport::setVideoExportFormat(MediaPlayback &media, VideoExportFormat format)
{
    VideoExportOptions options = media.videoExportOptions();
    const VideoExportFormat previous = options.format;
    options.format = format;
    using Rate = VideoFrameRateOption;
    if (format == VideoExportFormat::gif) {
        if (options.frameRate != Rate::fps10 && options.frameRate != Rate::fps15 && options.frameRate != Rate::fps24)
            options.frameRate = Rate::fps15;
        if (options.resolution == VideoResolutionOption::original && media.video()) {
            const QSize size = media.video()->size;
            if (std::min(size.width(), size.height()) > 480)
                options.resolution = VideoResolutionOption::p480;
        }
    } else if (previous == VideoExportFormat::gif) {
        if (options.frameRate != Rate::original && options.frameRate != Rate::fps24 && options.frameRate != Rate::fps30 && options.frameRate != Rate::fps60)
            options.frameRate = Rate::original;
        if (options.resolution == VideoResolutionOption::p480)
            options.resolution = VideoResolutionOption::original;
    }
    media.setVideoExportOptions(options);
}

void MediaClipExport::exportAudio(DocumentSession &session)
{
    start(session, false);
}

void MediaClipExport::exportVideo(DocumentSession &session)
{
    start(session, true);
}

void MediaClipExport::cancel()
{
    if (m_media.clipTask())
        std::stop_source(*m_media.clipTask()).request_stop();
}

void MediaClipExport::log(DocumentSession &session, AnalyticsResult result, std::optional<AnalyticsFeature> feature, AnalyticsOutputFormat format,
                          bool failed)
{
    AnalyticsParameters parameters;
    parameters.set(AnalyticsParamKey::result, toRaw(result));
    if (feature)
        parameters.set(AnalyticsParamKey::feature, toRaw(*feature));
    parameters.set(AnalyticsParamKey::outputAction, toRaw(AnalyticsOutputAction::export_));
    parameters.set(AnalyticsParamKey::outputFormat, toRaw(format));
    if (failed) {
        parameters.set(AnalyticsParamKey::failureStage, toRaw(AnalyticsOutputAction::export_));
        parameters.set(AnalyticsParamKey::failureKind, toRaw(AnalyticsFailureKind::other));
    }
    // Flushes a pending quick-panel open of this load first.
    session.logDocumentEvent(AnalyticsEvent::documentOutput, parameters);
}

void MediaClipExport::start(DocumentSession &session, bool video)
{
    if (!m_media.canEdit() || m_media.clipTask() || (video && !m_media.video()))
        return;
    if (m_media.isPlaying())
        m_media.togglePlayback();
    m_media.setClipError(std::nullopt);
    ClipExportJob job;
    job.source = m_media.url();
    job.range = clipTimeRange(m_media);
    job.video = video;
    job.audioOptions = m_media.audioExportOptions();
    job.videoOptions = m_media.videoExportOptions();
    const std::optional<AnalyticsFeature> feature = analyticsFeature(m_media, video);
    const AnalyticsOutputFormat format = analyticsFormat(video, job.audioOptions, job.videoOptions);
    log(session, AnalyticsResult::started, feature, format);
    const QString name = proposedName(m_media, video, job.audioOptions, job.videoOptions);
    std::stop_source task;
    m_media.setClipTask(task);
    // The panel opens from the event loop, so the caller returns at once.
    QTimer::singleShot(0, this, [this, job, task, session = QPointer<DocumentSession>(&session), feature, format, name] {
        askAndRun(job, task, session, feature, format, name);
    });
}

void MediaClipExport::askAndRun(ClipExportJob job, std::stop_source task, QPointer<DocumentSession> session, std::optional<AnalyticsFeature> feature,
                                AnalyticsOutputFormat format, QString name)
{
    if (task.stop_requested() || !session) {
        finish(task);
        return;
    }
    QPointer<MediaClipExport> alive(this);
    const std::optional<QUrl> destination
        = runMediaSavePanel(name, job.source, job.video ? videoMimeType(job.videoOptions.format) : utType(job.audioOptions.format));
    // The panel runs its own event loop: the model may have gone with its window.
    if (!alive)
        return;
    // The model was torn down or the session closed while the panel was open.
    if (task.stop_requested() || !session) {
        finish(task);
        return;
    }
    if (!destination || destination->isEmpty()) {
        log(*session, AnalyticsResult::cancelled, feature, format);
        finish(task);
        return;
    }
    job.destination = *destination;
    m_media.setClipProgress(0.0);
    Engine engine = engineSlot() ? engineSlot() : Engine(runEngine);
    QPointer<MediaClipExport> self(this);
    m_runner = new MediaExportRunner(
        task, [engine, job](std::stop_token stop, std::atomic<double> &fraction) { engine(job, stop, fraction); },
        [self](double value) {
            if (self && self->m_media.clipProgress())
                self->m_media.setClipProgress(value);
        },
        [self, task, session, feature, format](std::exception_ptr error) {
            if (!self)
                return;
            if (!error) {
                self->m_media.countExportCompletion();
                if (session) {
                    self->log(*session, AnalyticsResult::success, feature, format);
                    session->showStatus(qtTrId("status.exported"));
                }
            } else if (!task.stop_requested() && !isMediaCancellation(error)) {
                if (session)
                    self->log(*session, AnalyticsResult::failed, feature, format, true);
                self->m_media.setClipError(mediaFailureText(error, qtTrId("media.export_failed")));
            }
            self->finish(task);
        },
        this);
}

void MediaClipExport::finish(std::stop_source task)
{
    m_media.setClipProgress(std::nullopt);
    if (m_runner) {
        // Not from inside its own callback: let it go from the event loop.
        m_runner->deleteLater();
        m_runner = nullptr;
    }
    if (m_media.clipTask() && *m_media.clipTask() == task)
        m_media.setClipTask(std::nullopt);
    Q_EMIT changed();
}

} // namespace tolvane
