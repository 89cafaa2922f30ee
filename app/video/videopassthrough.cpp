// The passthrough ways of the video export: the clip's packets are copied
// into an MPEG-4 or QuickTime file, starting at the keyframe at or before the
// clip start; the pre-roll gets negative times, which the muxer's edit list hides.
#include "app/video/clipreach_p.h"
#include "app/video/exportoutput.h"
#include "app/video/exportsink_p.h"
#include "app/video/mediaexportengine.h"
#include "app/video/pictureorientation_p.h"
#include "app/video/videoexportway.h"

#include "core/base/cancellationerror.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <vector>

extern "C" {
#include <libavutil/display.h>
}

namespace tolvane {

namespace {

using namespace mediaio;

struct CopiedStream {
    AVStream *input = nullptr;
    AVStream *output = nullptr;
    double lastEnd = 0; // seconds after the clip start, by presentation time
    double lastLength = 0;
    bool done = false;
};

class Passthrough
{
public:
    Passthrough(const QUrl &source, MediaTimeRange clip, const VideoExportOptions &options, const QUrl &destination, std::stop_token stop,
                std::atomic<double> &fraction)
        : m_input(source, stop)
        , m_options(options)
        , m_stop(std::move(stop))
        , m_fraction(fraction)
    {
        m_clipStart = std::isfinite(clip.start) && clip.start > 0 ? clip.start : 0;
        m_clipLength = std::isfinite(clip.duration) && clip.duration > 0 ? clip.duration : 0;
        m_input.findStreamInfo();
        m_video = m_input.firstStream(AVMEDIA_TYPE_VIDEO);
        if (!m_video)
            fail(MediaError::exportFailed);
        const bool whole = videoExportWay(options) == VideoExportWay::wholeAsset;
        const char *muxer = options.format == VideoExportFormat::mov ? "mov" : "mp4";
        m_format = av_guess_format(muxer, nullptr, nullptr);
        if (!m_format)
            fail(MediaError::exportFailed);
        AVStream *audio = options.stripAudio ? nullptr : m_input.firstStream(AVMEDIA_TYPE_AUDIO);
        for (unsigned i = 0; i < m_input.format()->nb_streams; ++i) {
            AVStream *stream = m_input.format()->streams[i];
            const AVMediaType type = stream->codecpar->codec_type;
            const bool wanted = whole ? (type == AVMEDIA_TYPE_VIDEO || type == AVMEDIA_TYPE_AUDIO) && !(stream->disposition & AV_DISPOSITION_ATTACHED_PIC)
                                      : stream == m_video || stream == audio;
            if (!wanted)
                continue;
            if (avformat_query_codec(m_format, stream->codecpar->codec_id, FF_COMPLIANCE_NORMAL) != 1)
                m_fits = false;
            m_streams.push_back({ stream });
        }
        m_output = std::make_unique<ExportOutput>(destination.toLocalFile(),
                                                  options.format == VideoExportFormat::mov ? QStringLiteral("mov") : QStringLiteral("mp4"));
    }

    // Every copied stream's codec fits the container.
    bool fits() const { return m_fits; }

    void run()
    {
        writeExport(*m_output, [this] {
            m_sink.fd = m_output->create();
            openMuxer();
            copy();
            throwIfCancelled(m_stop);
            checkWrite(av_write_trailer(m_muxer.get()));
            avio_flush(m_io.get());
            checkWrite(m_io->error);
            if (::close(std::exchange(m_sink.fd, -1)) != 0)
                throw writeFailure(errno, m_output->destination());
            throwIfCancelled(m_stop);
            m_output->place();
        });
    }

private:
    void openMuxer()
    {
        AVFormatContext *context = nullptr;
        if (int result = avformat_alloc_output_context2(&context, m_format, nullptr, QFile::encodeName(m_output->temporaryPath()).constData());
            result < 0 || !context)
            throw MediaError(MediaError::exportFailed, ffmpegText(result < 0 ? result : AVERROR(ENOMEM)));
        m_muxer.reset(context);
        m_io = sinkWriter(m_sink);
        context->pb = m_io.get();
        context->flags |= AVFMT_FLAG_CUSTOM_IO;
        const bool turned = videoExportWay(m_options) == VideoExportWay::composition;
        for (CopiedStream &copied : m_streams) {
            AVStream *stream = avformat_new_stream(context, nullptr);
            if (!stream)
                failFFmpeg(AVERROR(ENOMEM));
            if (int result = avcodec_parameters_copy(stream->codecpar, copied.input->codecpar); result < 0)
                failFFmpeg(result);
            stream->codecpar->codec_tag = 0;
            stream->time_base = copied.input->time_base;
            stream->disposition = copied.input->disposition;
            if (copied.input->codecpar->codec_type == AVMEDIA_TYPE_VIDEO) {
                // The source's matrix, mirrors included, then the user's turn.
                const PictureOrientation shown = PictureOrientation::ofStream(copied.input)
                                                     .turnedClockwise(turned ? int(normalizedRotation(m_options.rotationDegrees)) : 0);
                if (!shown.isIdentity()) {
                    auto *matrix = reinterpret_cast<int32_t *>(av_stream_new_side_data(stream, AV_PKT_DATA_DISPLAYMATRIX, 9 * sizeof(int32_t)));
                    if (!matrix)
                        failFFmpeg(AVERROR(ENOMEM));
                    shown.toDisplayMatrix(matrix);
                }
            }
            copied.output = stream;
        }
        checkWrite(avformat_write_header(context, nullptr));
    }

    void checkWrite(int result)
    {
        if (m_sink.error)
            throw writeFailure(m_sink.error, m_output->destination());
        if (result < 0)
            throw MediaError(MediaError::exportFailed, ffmpegText(result));
    }

    CopiedStream *copiedOf(int index)
    {
        for (CopiedStream &copied : m_streams) {
            if (copied.input->index == index)
                return &copied;
        }
        return nullptr;
    }

    static double origin(const AVStream *stream) { return stream->start_time == AV_NOPTS_VALUE ? 0 : double(stream->start_time); }

    void copy()
    {
        // The keyframe at or before the start.
        const double target = m_clipStart / av_q2d(m_video->time_base) + origin(m_video);
        if (m_clipStart > 0 && std::isfinite(target) && std::abs(target) < 9e18)
            av_seek_frame(m_input.format(), m_video->index, int64_t(target), AVSEEK_FLAG_BACKWARD);
        const double clipEnd = m_clipStart + m_clipLength;
        PacketPtr packet(av_packet_alloc());
        if (!packet)
            failFFmpeg(AVERROR(ENOMEM));
        MediaReach reach;
        for (;;) {
            throwIfCancelled(m_stop);
            if (std::all_of(m_streams.begin(), m_streams.end(), [](const CopiedStream &s) { return s.done; }))
                return;
            const int read = av_read_frame(m_input.format(), packet.get());
            if (read == AVERROR_EOF)
                break;
            if (read < 0) {
                throwIfCancelled(m_stop);
                throw MediaError(MediaError::decodeFailed, ffmpegText(read));
            }
            if (unsigned(packet->stream_index) < m_input.format()->nb_streams)
                reach.see(packet.get(), m_input.format()->streams[packet->stream_index]);
            CopiedStream *copied = copiedOf(packet->stream_index);
            if (!copied || copied->done || packet->pts == AV_NOPTS_VALUE) {
                av_packet_unref(packet.get());
                continue;
            }
            const double base = av_q2d(copied->input->time_base);
            const double time = (double(packet->pts) - origin(copied->input)) * base;
            const double length = packet->duration > 0 ? double(packet->duration) * base : 0;
            if (!std::isfinite(time)) {
                av_packet_unref(packet.get());
                continue;
            }
            const bool isVideo = copied->input == m_video;
            const double dts = packet->dts == AV_NOPTS_VALUE ? time : (double(packet->dts) - origin(copied->input)) * base;
            // A stream ends once it decodes past the clip end.
            if (dts >= clipEnd - 1e-9 && time >= clipEnd - 1e-9) {
                copied->done = true;
                copied->lastEnd = std::max(copied->lastEnd, time);
                av_packet_unref(packet.get());
                continue;
            }
            if (time >= clipEnd - 1e-9 || (!isVideo && time + length <= m_clipStart)) {
                av_packet_unref(packet.get());
                continue; // reordered past the end, or sound wholly before the start
            }
            copied->lastEnd = std::max(copied->lastEnd, time + length);
            copied->lastLength = length;
            const int64_t shift = int64_t(std::llround(m_clipStart / base + origin(copied->input)));
            packet->pts -= shift;
            if (packet->dts != AV_NOPTS_VALUE)
                packet->dts -= shift;
            packet->pos = -1;
            av_packet_rescale_ts(packet.get(), copied->input->time_base, copied->output->time_base);
            packet->stream_index = copied->output->index;
            checkWrite(av_interleaved_write_frame(m_muxer.get(), packet.get()));
            if (isVideo)
                m_fraction.store(audioExportProgress(time - m_clipStart, m_clipLength), std::memory_order_relaxed);
        }
        // The input ended: each stream must reach the clip end, or its own end before it, within one packet.
        throwIfCancelled(m_stop);
        checkInputEnd(m_input);
        if (!reach.covers(clipEnd))
            throw MediaError(MediaError::decodeFailed, QStringLiteral("the media ends at %1 s of %2 s").arg(reach.end()).arg(clipEnd));
        for (const CopiedStream &copied : m_streams) {
            if (!copied.done && !streamReached(copied.input, copied.lastEnd, copied.lastLength, clipEnd))
                throw MediaError(MediaError::decodeFailed, QStringLiteral("a stream ends at %1 s of %2 s").arg(copied.lastEnd).arg(clipEnd));
        }
    }

    MediaInput m_input;
    VideoExportOptions m_options;
    std::stop_token m_stop;
    std::atomic<double> &m_fraction;
    double m_clipStart = 0;
    double m_clipLength = 0;
    AVStream *m_video = nullptr;
    const AVOutputFormat *m_format = nullptr;
    std::vector<CopiedStream> m_streams;
    bool m_fits = true;
    std::unique_ptr<ExportOutput> m_output;
    FileSink m_sink;
    std::unique_ptr<AVIOContext, IoCloser> m_io;
    std::unique_ptr<AVFormatContext, OutputCloser> m_muxer; // before its I/O
};

} // namespace

bool MediaExportEngine::exportPassthrough(const QUrl &source, MediaTimeRange clip, const VideoExportOptions &options, const QUrl &destination,
                                          std::stop_token stop, std::atomic<double> &fraction)
{
    const VideoExportWay way = videoExportWay(options);
    if (way != VideoExportWay::wholeAsset && way != VideoExportWay::composition)
        fail(MediaError::exportFailed);
    Passthrough passthrough(source, clip, options, destination, std::move(stop), fraction);
    if (!passthrough.fits())
        return false;
    passthrough.run();
    return true;
}

void MediaExportEngine::exportVideo(const QUrl &source, MediaTimeRange clip, const VideoExportOptions &options, const QUrl &destination,
                                    std::stop_token stop, std::atomic<double> &fraction)
{
    switch (videoExportWay(options)) {
    case VideoExportWay::gif:
        exportGIF(source, clip, options.frameRate, options.resolution, options.rotationDegrees, destination, std::move(stop), fraction);
        return;
    case VideoExportWay::transcode:
        exportTranscode(source, clip, options, destination, std::move(stop), fraction);
        return;
    case VideoExportWay::wholeAsset:
    case VideoExportWay::composition:
        // A codec the container cannot hold is re-encoded at the highest quality instead.
        if (!exportPassthrough(source, clip, options, destination, stop, fraction))
            exportTranscode(source, clip, options, destination, std::move(stop), fraction);
        return;
    }
}

} // namespace tolvane
