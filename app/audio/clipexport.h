#pragma once

#include "app/audio/mediaplayback.h"
#include "app/analytics/analyticsvalues.h"
#include "app/video/mediaexportengine.h"

#include <QObject>
#include <QPointer>

#include <atomic>
#include <functional>
#include <optional>
#include <stop_token>

namespace tolvane {

class DocumentSession;
class MediaExportRunner;

// One clip export as it was asked for: what is written where.
struct ClipExportJob
{
    QUrl source;
    MediaTimeRange range;
    bool video = false; // a video clip; else the sound in an audio format
    AudioExportOptions audioOptions;
    VideoExportOptions videoOptions;
    QUrl destination;
};

// The clip export of one playback model: asks for the destination, writes
// the clip on a worker thread and reports progress, errors and completions.
// It lives as a child of its model and goes with it. GUI thread.
class MediaClipExport : public QObject
{
    Q_OBJECT

public:
    // Blocks on a worker thread; throws on failure and CancellationError once stop fires.
    using Engine = std::function<void(const ClipExportJob &, std::stop_token, std::atomic<double> &)>;

    // The export of media, made on first use.
    static MediaClipExport &of(MediaPlayback &media);

    // Replaces the engine for the whole process (tests); an empty one restores the media export engine.
    static void setEngine(Engine engine);

    // The model's: none, then 0...1 while the file is written, none again at the end.
    const std::optional<double> &progress() const { return m_media.clipProgress(); }
    // The model's: the last failure's text until the next export starts or clearError().
    const std::optional<QString> &error() const { return m_media.clipError(); }
    void clearError() { m_media.setClipError(std::nullopt); }
    // The model's count of successful exports; only grows.
    int completionCount() const { return m_media.exportCompletionCount(); }

    // Start an export unless one runs or the model cannot edit (a video
    // export also needs the video facts); they return at once.
    void exportAudio(DocumentSession &session);
    void exportVideo(DocumentSession &session);
    // Stops the running export; nothing is recorded and no error shows.
    void cancel();

    // Sets the video format and moves the frame rate and resolution into what GIF, or leaving it, allows.
    static void setVideoExportFormat(MediaPlayback &media, VideoExportFormat format);
    // The trimmed clip, or the whole file, in steps of 1/60000 s; never
    // negative. Without a known duration the whole file runs to the end of its media.
    static MediaTimeRange clipTimeRange(const MediaPlayback &media);
    // Source name without extension, suffix, extension.
    static QString proposedName(const MediaPlayback &media, bool video, const AudioExportOptions &audio, const VideoExportOptions &videoOptions);
    static std::optional<AnalyticsFeature> analyticsFeature(const MediaPlayback &media, bool video);
    static AnalyticsOutputFormat analyticsFormat(bool video, const AudioExportOptions &audio, const VideoExportOptions &videoOptions);

Q_SIGNALS:
    // Progress, error or completion count changed.
    void changed();

private:
    explicit MediaClipExport(MediaPlayback &media);

    void start(DocumentSession &session, bool video);
    void askAndRun(ClipExportJob job, std::stop_source task, QPointer<DocumentSession> session, std::optional<AnalyticsFeature> feature,
                   AnalyticsOutputFormat format, QString name);
    void finish(std::stop_source task);
    void log(DocumentSession &session, AnalyticsResult result, std::optional<AnalyticsFeature> feature, AnalyticsOutputFormat format,
             bool failed = false);

    MediaPlayback &m_media;
    MediaExportRunner *m_runner = nullptr;
};

} // namespace tolvane
