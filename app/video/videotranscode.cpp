// The transcode way of the video export: decode the clip, turn, scale and
// retime it with a filter graph, encode it with x264 or x265 (CRF 18, preset
// medium) and copy the first sound stream beside it, or re-encode it to AAC
// when the container cannot hold it. Output times start at 0.
#include "app/video/clipreach_p.h"
#include "app/video/clipsoundencoder_p.h"
#include "app/video/exportoutput.h"
#include "app/video/exportsink_p.h"
#include "app/video/mediaexportengine.h"
#include "app/video/picturegraph_p.h"
#include "app/video/pictureorientation_p.h"
#include "app/video/videoexportway.h"

#include "core/base/cancellationerror.h"

#include <QFile>

#include <algorithm>
#include <cmath>

extern "C" {
#include <libavfilter/avfilter.h>
#include <libavfilter/buffersink.h>
#include <libavfilter/buffersrc.h>
#include <libavutil/opt.h>
}

namespace tolvane {

namespace {

using namespace mediaio;

int transcodeFrameRate(VideoFrameRateOption option, const AVStream *stream)
{
    const AVRational rate = stream->avg_frame_rate.num > 0 && stream->avg_frame_rate.den > 0 ? stream->avg_frame_rate : stream->r_frame_rate;
    return MediaExportEngine::transcodeFrameRate(option, rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 0);
}

class Transcode
{
public:
    Transcode(const QUrl &source, MediaTimeRange clip, const VideoExportOptions &options, const QUrl &destination, std::stop_token stop,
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
        m_format = av_guess_format(options.format == VideoExportFormat::mov ? "mov" : "mp4", nullptr, nullptr);
        if (!m_format)
            fail(MediaError::exportFailed);
        m_audio = options.stripAudio ? nullptr : m_input.firstStream(AVMEDIA_TYPE_AUDIO);
        if (m_audio && avformat_query_codec(m_format, m_audio->codecpar->codec_id, FF_COMPLIANCE_NORMAL) != 1) {
            if (!ClipSoundEncoder::fits(m_format))
                throw MediaError(MediaError::exportFailed, QString::fromUtf8(avcodec_get_name(m_audio->codecpar->codec_id)));
            m_reencodeSound = true;
        }
        m_decoder = openDecoder(m_video, 0);
        m_orientation = PictureOrientation::ofStream(m_video).turnedClockwise(int(normalizedRotation(options.rotationDegrees)));
        const double width = m_video->codecpar->width;
        const double height = m_video->codecpar->height;
        m_size = renderSize(options.resolution, m_orientation.swapsSides() ? QSizeF(height, width) : QSizeF(width, height));
        m_rate = transcodeFrameRate(options.frameRate, m_video);
        m_output = std::make_unique<ExportOutput>(destination.toLocalFile(),
                                                  options.format == VideoExportFormat::mov ? QStringLiteral("mov") : QStringLiteral("mp4"));
    }

    void run()
    {
        writeExport(*m_output, [this] {
            m_sink.fd = m_output->create();
            openEncoder();
            openMuxer();
            work();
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
    void openEncoder()
    {
        const bool hevc = m_options.format == VideoExportFormat::mp4HEVC;
        const AVCodec *codec = avcodec_find_encoder_by_name(hevc ? "libx265" : "libx264");
        if (!codec)
            fail(MediaError::exportFailed);
        m_encoder.reset(avcodec_alloc_context3(codec));
        if (!m_encoder)
            failFFmpeg(AVERROR(ENOMEM));
        m_encoder->width = m_size.width();
        m_encoder->height = m_size.height();
        m_encoder->pix_fmt = AV_PIX_FMT_YUV420P;
        m_encoder->time_base = AVRational { 1, m_rate };
        m_encoder->framerate = AVRational { m_rate, 1 };
        m_encoder->sample_aspect_ratio = AVRational { 1, 1 };
        if (m_format->flags & AVFMT_GLOBALHEADER)
            m_encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        av_opt_set(m_encoder->priv_data, "crf", "18", 0);
        av_opt_set(m_encoder->priv_data, "preset", "medium", 0);
        if (hevc)
            av_opt_set(m_encoder->priv_data, "x265-params", "log-level=error", 0);
        if (int result = avcodec_open2(m_encoder.get(), codec, nullptr); result < 0)
            throw MediaError(MediaError::exportFailed, ffmpegText(result));
        openGraph();
    }

    void openGraph()
    {
        m_graph = makePictureGraph();
        m_source = addPictureSource(m_graph.get(), "in", m_decoder.get(), m_video);
        check(avfilter_graph_create_filter(&m_sinkFilter, avfilter_get_by_name("buffersink"), "out", nullptr, nullptr, m_graph.get()));
        const QString chain = m_orientation.filters() + QStringLiteral("scale=%1:%2,setsar=1,fps=%3,format=yuv420p").arg(m_size.width()).arg(m_size.height()).arg(m_rate);
        AVFilterInOut *outputs = avfilter_inout_alloc();
        AVFilterInOut *inputs = avfilter_inout_alloc();
        if (!outputs || !inputs) {
            avfilter_inout_free(&outputs);
            avfilter_inout_free(&inputs);
            failFFmpeg(AVERROR(ENOMEM));
        }
        outputs->name = av_strdup("in");
        outputs->filter_ctx = m_source;
        inputs->name = av_strdup("out");
        inputs->filter_ctx = m_sinkFilter;
        int result = avfilter_graph_parse_ptr(m_graph.get(), chain.toLatin1().constData(), &inputs, &outputs, nullptr);
        avfilter_inout_free(&outputs);
        avfilter_inout_free(&inputs);
        check(result);
        check(avfilter_graph_config(m_graph.get(), nullptr));
    }

    static void check(int result)
    {
        if (result < 0)
            throw MediaError(MediaError::exportFailed, ffmpegText(result));
    }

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
        m_videoOut = avformat_new_stream(context, nullptr);
        if (!m_videoOut)
            failFFmpeg(AVERROR(ENOMEM));
        check(avcodec_parameters_from_context(m_videoOut->codecpar, m_encoder.get()));
        if (m_options.format == VideoExportFormat::mp4HEVC)
            m_videoOut->codecpar->codec_tag = MKTAG('h', 'v', 'c', '1');
        m_videoOut->time_base = m_encoder->time_base;
        if (m_audio && m_reencodeSound) {
            m_sound = std::make_unique<ClipSoundEncoder>(m_audio, m_clipStart, m_clipStart + m_clipLength, context,
                                                         [this](AVPacket *packet) { checkWrite(av_interleaved_write_frame(m_muxer.get(), packet)); });
        } else if (m_audio) {
            m_audioOut = avformat_new_stream(context, nullptr);
            if (!m_audioOut)
                failFFmpeg(AVERROR(ENOMEM));
            check(avcodec_parameters_copy(m_audioOut->codecpar, m_audio->codecpar));
            m_audioOut->codecpar->codec_tag = 0;
            m_audioOut->time_base = m_audio->time_base;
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

    static double origin(const AVStream *stream) { return stream->start_time == AV_NOPTS_VALUE ? 0 : double(stream->start_time); }

    void work()
    {
        const double target = m_clipStart / av_q2d(m_video->time_base) + origin(m_video);
        if (m_clipStart > 0 && std::isfinite(target) && std::abs(target) < 9e18)
            av_seek_frame(m_input.format(), m_video->index, int64_t(target), AVSEEK_FLAG_BACKWARD);
        const double clipEnd = m_clipStart + m_clipLength;
        PacketPtr packet(av_packet_alloc());
        FramePtr frame(av_frame_alloc());
        if (!packet || !frame)
            failFFmpeg(AVERROR(ENOMEM));
        bool flushed = false;
        bool videoDone = false;
        bool audioDone = !m_audio;
        MediaReach reach;
        while (!(videoDone && audioDone)) {
            throwIfCancelled(m_stop);
            if (!videoDone) {
                const int received = avcodec_receive_frame(m_decoder.get(), frame.get());
                if (received == 0) {
                    videoDone = takeFrame(frame.get(), clipEnd);
                    av_frame_unref(frame.get());
                    continue;
                }
                if (received == AVERROR_EOF)
                    break;
                if (received != AVERROR(EAGAIN))
                    throw MediaError(MediaError::decodeFailed, ffmpegText(received));
            }
            if (flushed)
                break;
            const int read = av_read_frame(m_input.format(), packet.get());
            if (read == AVERROR_EOF) {
                avcodec_send_packet(m_decoder.get(), nullptr);
                flushed = true;
                audioDone = true;
                continue;
            }
            if (read < 0) {
                throwIfCancelled(m_stop);
                throw MediaError(MediaError::decodeFailed, ffmpegText(read));
            }
            if (unsigned(packet->stream_index) < m_input.format()->nb_streams)
                reach.see(packet.get(), m_input.format()->streams[packet->stream_index]);
            if (packet->stream_index == m_video->index && !videoDone) {
                const int sent = avcodec_send_packet(m_decoder.get(), packet.get());
                if (sent < 0 && sent != AVERROR(EAGAIN)) {
                    av_packet_unref(packet.get());
                    throw MediaError(MediaError::decodeFailed, ffmpegText(sent));
                }
            } else if (m_audio && packet->stream_index == m_audio->index && !audioDone) {
                audioDone = m_sound ? m_sound->push(packet.get()) : copyAudio(packet.get(), clipEnd);
            }
            av_packet_unref(packet.get());
        }
        if (m_sound) {
            m_sound->finish();
            m_audioReached = m_sound->reachedEnd();
            m_audioEnd = m_sound->decodedEnd();
            m_packetLength = m_sound->lastFrameLength();
        }
        // The input ended: the pictures and the sound must reach the clip end, or
        // their own end before it, within one frame or packet.
        if (flushed) {
            throwIfCancelled(m_stop);
            checkInputEnd(m_input);
            if (!reach.covers(clipEnd))
                throw MediaError(MediaError::decodeFailed, QStringLiteral("the media ends at %1 s of %2 s").arg(reach.end()).arg(clipEnd));
        }
        if (!videoDone && !streamReached(m_video, m_videoEnd, m_frameLength, clipEnd))
            throw MediaError(MediaError::decodeFailed, QStringLiteral("the pictures end at %1 s of %2 s").arg(m_videoEnd).arg(clipEnd));
        if (m_audio && !m_audioReached && !streamReached(m_audio, m_audioEnd, m_packetLength, clipEnd))
            throw MediaError(MediaError::decodeFailed, QStringLiteral("the sound ends at %1 s of %2 s").arg(m_audioEnd).arg(clipEnd));
        // The graph ends at the clip end, so the last frame keeps its time.
        check(av_buffersrc_close(m_source, int64_t(std::llround(std::min(m_clipLength, std::max(m_videoEnd - m_clipStart, 0.0)) / av_q2d(m_video->time_base))),
                                 AV_BUFFERSRC_FLAG_PUSH));
        drain();
        encode(nullptr);
    }

    // Returns true once the pictures reach the clip end.
    bool takeFrame(AVFrame *frame, double clipEnd)
    {
        if (frame->best_effort_timestamp == AV_NOPTS_VALUE)
            return false;
        const double base = av_q2d(m_video->time_base);
        const double time = (double(frame->best_effort_timestamp) - origin(m_video)) * base;
        if (!std::isfinite(time))
            return false;
        const AVRational rate = m_video->avg_frame_rate;
        m_frameLength = frame->pkt_duration > 0 ? double(frame->pkt_duration) * base : rate.num > 0 && rate.den > 0 ? av_q2d(av_inv_q(rate)) : 0;
        m_videoEnd = std::max(m_videoEnd, time + m_frameLength);
        if (time >= clipEnd - 1e-9)
            return true;
        if (time + m_frameLength <= m_clipStart + 1e-9)
            return false;
        frame->pts = int64_t(std::llround((std::max(time, m_clipStart) - m_clipStart) / base));
        filter(frame);
        m_fraction.store(audioExportProgress(time - m_clipStart, m_clipLength), std::memory_order_relaxed);
        return false;
    }

    // Returns true once the sound reaches the clip end.
    bool copyAudio(AVPacket *packet, double clipEnd)
    {
        if (packet->pts == AV_NOPTS_VALUE)
            return false;
        const double base = av_q2d(m_audio->time_base);
        const double time = (double(packet->pts) - origin(m_audio)) * base;
        const double length = packet->duration > 0 ? double(packet->duration) * base : 0;
        if (!std::isfinite(time))
            return false;
        if (time >= clipEnd - 1e-9) {
            m_audioReached = true;
            return true;
        }
        m_audioEnd = std::max(m_audioEnd, time + length);
        m_packetLength = length;
        if (time + length <= m_clipStart)
            return false;
        const int64_t shift = int64_t(std::llround(m_clipStart / base + origin(m_audio)));
        packet->pts -= shift;
        if (packet->dts != AV_NOPTS_VALUE)
            packet->dts -= shift;
        packet->pos = -1;
        av_packet_rescale_ts(packet, m_audio->time_base, m_audioOut->time_base);
        packet->stream_index = m_audioOut->index;
        checkWrite(av_interleaved_write_frame(m_muxer.get(), packet));
        return false;
    }

    // Pushes a frame and encodes what the graph gives back at once.
    void filter(AVFrame *frame)
    {
        check(av_buffersrc_add_frame_flags(m_source, frame, AV_BUFFERSRC_FLAG_PUSH | AV_BUFFERSRC_FLAG_KEEP_REF));
        drain();
    }

    void drain()
    {
        FramePtr filtered(av_frame_alloc());
        if (!filtered)
            failFFmpeg(AVERROR(ENOMEM));
        for (;;) {
            const int got = av_buffersink_get_frame(m_sinkFilter, filtered.get());
            if (got == AVERROR(EAGAIN) || got == AVERROR_EOF)
                return;
            check(got);
            filtered->pict_type = AV_PICTURE_TYPE_NONE;
            filtered->pts = av_rescale_q(filtered->pts, av_buffersink_get_time_base(m_sinkFilter), m_encoder->time_base);
            encode(filtered.get());
            av_frame_unref(filtered.get());
        }
    }

    void encode(const AVFrame *frame)
    {
        check(avcodec_send_frame(m_encoder.get(), frame));
        PacketPtr packet(av_packet_alloc());
        if (!packet)
            failFFmpeg(AVERROR(ENOMEM));
        for (;;) {
            const int received = avcodec_receive_packet(m_encoder.get(), packet.get());
            if (received == AVERROR(EAGAIN) || received == AVERROR_EOF)
                return;
            check(received);
            packet->duration = 1; // one frame at the output rate
            av_packet_rescale_ts(packet.get(), m_encoder->time_base, m_videoOut->time_base);
            packet->stream_index = m_videoOut->index;
            checkWrite(av_interleaved_write_frame(m_muxer.get(), packet.get()));
        }
    }

    MediaInput m_input;
    VideoExportOptions m_options;
    std::stop_token m_stop;
    std::atomic<double> &m_fraction;
    double m_clipStart = 0;
    double m_clipLength = 0;
    AVStream *m_video = nullptr;
    AVStream *m_audio = nullptr;
    const AVOutputFormat *m_format = nullptr;
    std::unique_ptr<AVCodecContext, CodecCloser> m_decoder;
    PictureOrientation m_orientation;
    QSize m_size;
    int m_rate = 30;
    std::unique_ptr<ExportOutput> m_output;
    FileSink m_sink;
    std::unique_ptr<AVCodecContext, CodecCloser> m_encoder;
    std::unique_ptr<AVFilterGraph, GraphCloser> m_graph;
    AVFilterContext *m_source = nullptr;
    AVFilterContext *m_sinkFilter = nullptr;
    std::unique_ptr<AVIOContext, IoCloser> m_io;
    std::unique_ptr<AVFormatContext, OutputCloser> m_muxer; // before its I/O
    AVStream *m_videoOut = nullptr;
    AVStream *m_audioOut = nullptr;
    bool m_reencodeSound = false;
    std::unique_ptr<ClipSoundEncoder> m_sound; // before the muxer it writes into
    double m_videoEnd = 0;
    double m_frameLength = 0;
    double m_audioEnd = 0;
    double m_packetLength = 0;
    bool m_audioReached = false;
};

} // namespace

int MediaExportEngine::transcodeFrameRate(VideoFrameRateOption option, double nominal)
{
    if (option != VideoFrameRateOption::original)
        return int(option);
    if (!(nominal > 0) || !std::isfinite(nominal))
        return 30;
    return std::max(1, int(std::round(std::min(nominal, 1000.0))));
}

void MediaExportEngine::exportTranscode(const QUrl &source, MediaTimeRange clip, const VideoExportOptions &options, const QUrl &destination,
                                        std::stop_token stop, std::atomic<double> &fraction)
{
    if (options.format == VideoExportFormat::gif)
        fail(MediaError::exportFailed);
    Transcode(source, clip, options, destination, std::move(stop), fraction).run();
}

} // namespace tolvane
