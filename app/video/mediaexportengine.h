#pragma once

#include "app/video/mediaexportoptions.h"

#include <QUrl>

#include <atomic>
#include <stop_token>

namespace tolvane {

// The clip of an export in seconds of the source. A duration of infinity runs
// to the end of the media as the file gives it; an export of a clip without
// length is refused.
struct MediaTimeRange
{
    double start = 0;
    double duration = 0;
};

// The clip exports. Each one blocks: call it on a worker thread (through
// MediaExportRunner). It writes a hidden file beside the destination, puts it
// in place only when the whole clip was written, and then returns; otherwise
// it removes that file and throws MediaError, FileError or CancellationError,
// leaving the destination as it was. fraction receives the progress, at most
// 0.98 until the file is placed.
class MediaExportEngine
{
public:
    // m4a (AAC), WAV, AIFF or ALAC in m4a; flac is refused (exportFLAC writes it).
    static void exportAudio(const QUrl &source, MediaTimeRange clip, const AudioExportOptions &options, const QUrl &destination,
                            std::stop_token stop, std::atomic<double> &fraction);
    static void exportFLAC(const QUrl &source, MediaTimeRange clip, AudioSampleRateOption sampleRate, const QUrl &destination,
                           std::stop_token stop, std::atomic<double> &fraction);

    // The clip of a video in the way videoExportWay chooses: GIF, transcode,
    // or a passthrough copy, re-encoded when a codec does not fit the container.
    static void exportVideo(const QUrl &source, MediaTimeRange clip, const VideoExportOptions &options, const QUrl &destination,
                            std::stop_token stop, std::atomic<double> &fraction);

    // Copies the clip's packets (the passthrough ways of videoExportWay):
    // every video and audio stream, or, turned or without sound, the first
    // video and audio stream, with the turn in the display matrix. Returns
    // false, writing nothing, when a codec does not fit the container.
    static bool exportPassthrough(const QUrl &source, MediaTimeRange clip, const VideoExportOptions &options, const QUrl &destination,
                                  std::stop_token stop, std::atomic<double> &fraction);

    // Re-encodes the clip (the transcode way of videoExportWay): upright and
    // turned, at renderSize and transcodeFrameRate, H.264 or HEVC at CRF 18,
    // with the first sound stream copied unless it is stripped.
    static void exportTranscode(const QUrl &source, MediaTimeRange clip, const VideoExportOptions &options, const QUrl &destination,
                                std::stop_token stop, std::atomic<double> &fraction);
    // Frames per second of a transcode: the option's, or the source's nominal
    // rate rounded (30 when unknown), at least 1.
    static int transcodeFrameRate(VideoFrameRateOption option, double nominal);

    // A looping GIF of the clip, upright and turned, at renderSize and
    // gifFrameRate; progress 0...0.75 while the palette is built, then up to 0.98.
    static void exportGIF(const QUrl &source, MediaTimeRange clip, VideoFrameRateOption frameRate, VideoResolutionOption resolution,
                          qint64 rotationDegrees, const QUrl &destination, std::stop_token stop, std::atomic<double> &fraction);
    // 15 for original, at most 30.
    static int gifFrameRate(VideoFrameRateOption option);

    // The AAC bit rate asked of the encoder for the channel count.
    static qint64 aacBitRate(AudioBitRateOption option, int channels);

    static QTransform orientedTransform(const QTransform &preferred, int rotationDegrees, QSizeF naturalSize)
    {
        return tolvane::orientedTransform(preferred, rotationDegrees, naturalSize);
    }
};

} // namespace tolvane
