#pragma once

#include "app/audio/platformplayer.h"
#include "app/video/mediaexportoptions.h"
#include "app/video/videoframeaction.h"
#include "core/files/filecategory.h"
#include "core/media/mediaanalysis.h"

#include <QByteArray>
#include <QFuture>
#include <QImage>
#include <QList>
#include <QObject>
#include <QSize>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <variant>

namespace tolvane {

class DocumentSession;

// What the audio stream is; known once the file was probed.
struct MediaAudioFacts
{
    QString codec;
    int sampleRate = 0; // Hz; 0 when absent
    int channels = 0;
    qint64 bitRate = 0; // bits per second; 0 when absent
    double duration = 0; // seconds
    double startTime = 0; // seconds, the file's first timestamp
    std::optional<QString> title;
    std::optional<QString> artist;
    std::optional<QString> album;
    std::optional<QByteArray> artwork; // the embedded picture file as stored

    friend bool operator==(const MediaAudioFacts &, const MediaAudioFacts &) = default;
};

// What the video stream is; known once the file was probed.
struct MediaVideoFacts
{
    QSize size;
    double frameRate = 0;
    double duration = 0; // seconds
    int rotation = 0; // clockwise degrees the file turns its pictures by
    double pixelAspect = 1; // width over height of one stored pixel
    double startTime = 0; // seconds, the file's first timestamp

    friend bool operator==(const MediaVideoFacts &, const MediaVideoFacts &) = default;
};

// The outcome of reading a file's facts: the facts, or the failure's text.
struct MediaFactsFailure
{
    QString description;
};

// Whether the file carries the WebM or Ogg signature, or why that could not be read.
struct MediaWebSignature
{
    bool matches = false;
    std::optional<QString> error;
};

struct MediaFacts
{
    std::variant<MediaAudioFacts, MediaVideoFacts, MediaFactsFailure> facts;
    MediaWebSignature webSignature;
};

// The reader's facts as the model keeps them: rates that are not finite, not
// above 0 or out of range count as absent.
MediaAudioFacts mediaAudioFacts(const MediaAudioInfo &info);
MediaVideoFacts mediaVideoFacts(const MediaVideoInfo &info);
// The file's web signature, read on the calling thread.
MediaWebSignature mediaWebSignature(const QUrl &url);

// The player model of one audio or video file, owned by its document session:
// play, pause, coalesced seeks, scrubbing, speed, mute, the trim range and
// the export settings. GUI thread.
class MediaPlayback : public QObject
{
    Q_OBJECT

public:
    enum class Mode {
        preview,
        edit,
    };

    using PlayerFactory = std::function<std::unique_ptr<PlatformPlayer>()>;
    // Starts reading the facts of a file off the GUI thread.
    using FactsReader = std::function<QFuture<MediaFacts>(const QUrl &url, FileCategory category)>;

    // The player every model makes for itself; the platform's when none is set.
    static void setPlayerFactory(PlayerFactory factory);
    // Reads the facts with the media reader; audio facts for audio, video facts otherwise.
    static QFuture<MediaFacts> readFacts(const QUrl &url, FileCategory category);

    // previous is the model this one replaces for the same file: its mode,
    // mute state, speed, export options, position and playing state carry
    // over; it is left running (the caller tears it down). The file's
    // extension preselects the export format: wav, flac and aif/aiff for
    // audio, mov for video. Starts no loading.
    MediaPlayback(const QUrl &url, FileCategory category, const MediaPlayback *previous, std::unique_ptr<PlatformPlayer> player = {});
    ~MediaPlayback() override;

    const QUrl &url() const { return m_url; }
    FileCategory category() const { return m_category; }
    PlatformPlayer &player() const { return *m_player; }
    void setFactsReader(FactsReader reader) { m_factsReader = std::move(reader); }

    Mode mode() const { return m_mode; }
    void setMode(Mode mode);

    bool isMuted() const { return m_isMuted; }
    // Mutes the player; the model follows it.
    void setMuted(bool muted);
    double speed() const { return m_speed; }
    // The rate of the next play, and of the running one.
    void setSpeed(double speed);
    bool autoplay() const { return m_autoplay; }
    void setAutoplay(bool autoplay) { m_autoplay = autoplay; }
    double resumeAt() const { return m_resumeAt; }

    // The file plays in the fallback player.
    bool webKitFallback() const { return m_webKitFallback; }
    void setWebKitFallback(bool value);
    // One line about the stream: duration, sample rate and bit rate of
    // audio; size, frame rate and duration of video; none before the facts.
    std::optional<QString> summary() const;
    const std::optional<QString> &error() const { return m_error; }
    void setError(const std::optional<QString> &error);

    // Reads the facts, attaches the item, starts the clock, seeks to the
    // carried-over position and plays when autoplay is set. Does nothing
    // when loaded or in the fallback.
    void load();
    bool isLoaded() const { return m_timeObserver.has_value(); }
    bool isLoading() const { return m_loading; }

    bool isPlaying() const { return m_isPlaying; }
    // Follows the player's rate.
    void setPlaying(bool playing);
    // Plays or pauses, within the trim range in edit mode.
    void togglePlayback();

    // Seconds.
    double playhead() const { return m_playhead; }
    // The player's time while it plays, else the playhead.
    double currentPosition() const;
    // tolerance 0 is exact.
    void seek(double seconds, double tolerance = 0);
    bool isSeeking() const { return m_seekRunning; }
    void scrub(double seconds);
    void endScrub();
    bool isScrubbing() const { return m_isScrubbing; }
    bool resumeAfterScrub() const { return m_resumeAfterScrub; }

    // The facts' duration, 0 before them.
    double duration() const;
    double clipStart() const { return m_clipStart; }
    double clipEnd() const { return m_clipEnd; }
    // Keep the clip at least minimumClipLength() long.
    void setClipStart(double seconds);
    void setClipEnd(double seconds);
    double minimumClipLength() const;
    // The clip starts later than 0.02 s or ends earlier than 0.02 s before
    // the end of a file with a known duration.
    bool isTrimmed() const;
    // The whole file as the clip, no rotation, sound kept, no clip error.
    void resetEdits();

    const VideoExportOptions &videoExportOptions() const { return m_videoExportOptions; }
    void setVideoExportOptions(const VideoExportOptions &options);
    const AudioExportOptions &audioExportOptions() const { return m_audioExportOptions; }
    void setAudioExportOptions(const AudioExportOptions &options);

    // The running clip export; none when no export runs.
    const std::optional<std::stop_source> &clipTask() const { return m_clipTask; }
    void setClipTask(std::optional<std::stop_source> task);
    // The running frame capture; none when no capture runs.
    const std::optional<std::stop_source> &frameTask() const { return m_frameTask; }
    void setFrameTask(std::optional<std::stop_source> task);
    // 0...1 while an export runs.
    const std::optional<double> &clipProgress() const { return m_clipProgress; }
    void setClipProgress(std::optional<double> progress);
    const std::optional<QString> &clipError() const { return m_clipError; }
    void setClipError(const std::optional<QString> &error);
    int exportCompletionCount() const { return m_exportCompletionCount; }
    void countExportCompletion();

    // Filled by the audio and video previews.
    const QList<float> &waveform() const { return m_waveform; }
    void setWaveform(const QList<float> &peaks);
    const std::optional<QString> &waveformError() const { return m_waveformError; }
    void setWaveformError(const std::optional<QString> &error);
    const QList<QImage> &videoThumbnails() const { return m_videoThumbnails; }
    void setVideoThumbnails(const QList<QImage> &images);

    // None until the stream was probed.
    const std::optional<MediaAudioFacts> &audio() const { return m_audio; }
    void setAudio(const std::optional<MediaAudioFacts> &facts);
    const std::optional<MediaVideoFacts> &video() const { return m_video; }
    void setVideo(const std::optional<MediaVideoFacts> &facts);

    // Clips can be trimmed, exported and their frames captured: the facts
    // are known, the native player runs the file and nothing failed.
    bool canEdit() const;

    // A failure of loading or playing: the fallback player for WebM and Ogg
    // files, else the failure's text.
    void handleFailure(const QString &description);

    // The player's own rate and mute state, copied in by the player view.
    void followPlayerSpeed(double speed);
    void followPlayerMuted(bool muted);

    // A view that shows the model: the newest one loads it, and only the
    // newest one tears it down when it leaves the screen.
    quint64 beginPresentation() { return ++m_presentation; }
    void endPresentation(quint64 token);

    // Stops the running work and detaches the item; load() attaches it again.
    void tearDown();
    bool isTornDown() const { return m_isTornDown; }

    // Copies, saves or annotates the frame at the playhead (the video subsystem's part).
    void captureFrame(VideoFrameAction action, DocumentSession &session);

Q_SIGNALS:
    void modeChanged();
    void summaryChanged();
    void mutedChanged();
    void speedChanged();
    void factsChanged();
    // A clip export or frame capture started or ended.
    void tasksChanged();
    void errorChanged();
    void webKitFallbackChanged();
    void playingChanged();
    void playheadChanged();
    void scrubbingChanged();
    void clipChanged();
    void exportOptionsChanged();
    void clipProgressChanged();
    void clipErrorChanged();
    void exportCompletionCountChanged();
    void waveformChanged();
    void videoThumbnailsChanged();
    // A message for the status line (a play without a sound device).
    void statusMessage(const QString &message);

private:
    void finishLoad(quint64 generation, const MediaFacts &facts);
    void tick(double seconds);
    void runSeekLoop();
    void seekFinished(quint64 generation);
    void startPlaying(bool announce);
    bool needsAudioOutput() const;
    void setPlayhead(double seconds);
    void setScrubbing(bool scrubbing);
    void setClip(double start, double end);

    const QUrl m_url;
    const FileCategory m_category;
    std::unique_ptr<PlatformPlayer> m_player;
    FactsReader m_factsReader;
    std::optional<MediaAudioFacts> m_audio;
    std::optional<MediaVideoFacts> m_video;
    std::optional<QString> m_error;
    QList<float> m_waveform;
    std::optional<QString> m_waveformError;
    QList<QImage> m_videoThumbnails;
    bool m_webKitFallback = false;
    Mode m_mode = Mode::preview;
    double m_playhead = 0;
    bool m_isPlaying = false;
    bool m_isMuted = false;
    double m_speed = 1.0;
    int m_exportCompletionCount = 0;
    double m_clipStart = 0;
    double m_clipEnd = 0;
    AudioExportOptions m_audioExportOptions;
    VideoExportOptions m_videoExportOptions;
    std::optional<double> m_clipProgress;
    std::optional<QString> m_clipError;
    std::optional<std::stop_source> m_clipTask;
    std::optional<std::stop_source> m_frameTask;
    std::optional<int> m_timeObserver;
    struct PendingSeek
    {
        double seconds;
        double tolerance;
    };
    std::optional<PendingSeek> m_pendingSeek;
    bool m_seekRunning = false;
    quint64 m_seekGeneration = 0;
    bool m_isScrubbing = false;
    bool m_resumeAfterScrub = false;
    double m_resumeAt = 0;
    bool m_autoplay = true;
    bool m_loading = false;
    quint64 m_loadGeneration = 0;
    bool m_isTornDown = false;
    std::optional<MediaWebSignature> m_webSignature;
    quint64 m_presentation = 0;
};

} // namespace tolvane
