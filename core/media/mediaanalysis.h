#pragma once

#include "core/base/tolvaneerror.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSizeF>
#include <QString>
#include <QUrl>

#include <optional>
#include <stop_token>

namespace tolvane {

// A refusal of the media reader. Our own refusals carry the codes below; a
// failure of FFmpeg itself carries FFmpeg's (negative) error code and its text
// as the detail.
class MediaError : public TolvaneError
{
public:
    enum Code : int {
        exportFailed = -11820,
        formatNotRecognized = -11828,
        decodeFailed = -11821,
        invalidSourceMedia = -11822,
        decoderNotFound = -11833,
        // FFmpeg's libraries cannot be loaded; the detail names the one.
        librariesUnavailable = -11834,
    };

    explicit MediaError(Code code);
    // One of our own codes with a detail line (FFmpeg's text of what failed).
    MediaError(Code code, QString detail);
    MediaError(int ffmpegCode, QString detail);

    int code() const noexcept { return m_code; }

private:
    int m_code;
};

// The facts of the first audio stream of a file.
struct MediaAudioInfo
{
    std::optional<QString> title;
    std::optional<QString> artist;
    std::optional<QString> album;
    std::optional<QByteArray> artwork; // the embedded picture file as stored
    QString codec; // never empty
    double sampleRate = 0; // Hz
    qint64 channels = 0;
    double bitRate = 0; // bits per second; 0 when no rule gives a finite value
    double duration = 0; // seconds, > 0
    double startTime = 0; // seconds, the file's first timestamp
};

// The facts of the first video stream of a file.
struct MediaVideoInfo
{
    QSizeF size; // as stored, swapped by a quarter-turn display matrix
    int rotation = 0; // clockwise degrees of the display matrix, 0...359
    double pixelAspect = 1; // width over height of one stored pixel
    double startTime = 0; // seconds, the file's first timestamp
    double frameRate = 0;
    double duration = 0; // seconds, > 0
};

// Reads audio and video files with FFmpeg. Every call opens the file on its
// own and keeps nothing; nested opens (playlists, concatenation lists) are
// refused. The functions block: run them off the GUI thread.
class MediaAnalysis
{
public:
    static constexpr int waveformSlots = 180;
    static constexpr qint64 frameByteLimit = qint64(1) << 30;

    // Caps every single allocation of FFmpeg in this process at 256 MiB, so a
    // header that claims a huge size fails instead of taking the memory. Call
    // once at start-up; every open also makes sure of it.
    static void limitAllocations();

    // True only for a regular local file named .webm that starts with the
    // EBML header, or named .ogg that starts with "OggS". Throws TolvaneError
    // ("media.unreadable") when an existing regular file cannot be read.
    static bool hasWebMediaSignature(const QUrl &url);

    static MediaAudioInfo audioInfo(const QUrl &url);
    static MediaVideoInfo videoInfo(const QUrl &url);

    // 180 peaks in 0...1 of the first audio stream; the loudest slot is 1 and
    // silence gives 180 zeros.
    static QList<float> waveform(const QUrl &url, std::stop_token stop = {});

    // The frame whose span holds the time, at full size with square pixels
    // (stretched by the pixel aspect) in its displayed orientation, as RGBA
    // (Format_RGBX8888 for a picture without alpha).
    static QImage videoFrame(const QUrl &url, double seconds, std::stop_token stop = {});

    // max(count, 1) frames evenly spread over the duration, each fitted into a
    // square of maxWidth pixels.
    static QList<QImage> videoThumbnails(const QUrl &url, int count, double maxWidth, std::stop_token stop = {});

    // The same readers over bytes in memory (the file size is the byte count).
    static MediaAudioInfo audioInfo(const QByteArray &data);
    static MediaVideoInfo videoInfo(const QByteArray &data);
    static QList<float> waveform(const QByteArray &data, std::stop_token stop = {});
    static QImage videoFrame(const QByteArray &data, double seconds, std::stop_token stop = {});
};

} // namespace tolvane
