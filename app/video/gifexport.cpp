// The animated GIF export, in two streaming passes over the clip: the first
// builds the palette (palettegen), the second maps the frames onto it
// (paletteuse) and writes them with the gif encoder and muxer, looping for
// ever. Frames are pulled from the graph after every push, so memory does not
// grow with the clip.
#include "app/video/clipreach_p.h"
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
#include <functional>

extern "C" {
#include <libavfilter/avfilter.h>
#include <libavfilter/buffersink.h>
#include <libavfilter/buffersrc.h>
#include <libavutil/opt.h>
}

namespace tolvane {

namespace {

using namespace mediaio;

void check(int result)
{
    if (result < 0)
        throw MediaError(MediaError::exportFailed, ffmpegText(result));
}

double origin(const AVStream *stream) { return stream->start_time == AV_NOPTS_VALUE ? 0 : double(stream->start_time); }

class GifExport
{
public:
    GifExport(const QUrl &source, MediaTimeRange clip, VideoFrameRateOption frameRate, VideoResolutionOption resolution, qint64 rotationDegrees,
              const QUrl &destination, std::stop_token stop, std::atomic<double> &fraction)
        : m_source(source)
        , m_stop(std::move(stop))
        , m_fraction(fraction)
    {
        m_clipStart = std::isfinite(clip.start) && clip.start > 0 ? clip.start : 0;
        m_clipLength = std::isfinite(clip.duration) && clip.duration > 0 ? clip.duration : 0;
        m_rate = MediaExportEngine::gifFrameRate(frameRate);
        openInput();
        m_orientation = PictureOrientation::ofStream(m_video).turnedClockwise(int(normalizedRotation(rotationDegrees)));
        const double width = m_video->codecpar->width;
        const double height = m_video->codecpar->height;
        m_size = renderSize(resolution, m_orientation.swapsSides() ? QSizeF(height, width) : QSizeF(width, height));
        m_output = std::make_unique<ExportOutput>(destination.toLocalFile(), QStringLiteral("gif"));
    }

    void run()
    {
        writeExport(*m_output, [this] {
            m_sink.fd = m_output->create();
            paletteFromClip();
            openInput();
            writeFrames();
            throwIfCancelled(m_stop);
            if (::close(std::exchange(m_sink.fd, -1)) != 0)
                throw writeFailure(errno, m_output->destination());
            m_output->place();
        });
    }

private:
    void openInput()
    {
        m_decoder.reset();
        m_input = std::make_unique<MediaInput>(m_source, m_stop);
        m_input->findStreamInfo();
        m_video = m_input->firstStream(AVMEDIA_TYPE_VIDEO);
        if (!m_video)
            fail(MediaError::exportFailed);
        m_decoder = openDecoder(m_video, 0);
    }

    QString chain() const
    {
        return m_orientation.filters() + QStringLiteral("scale=%1:%2,setsar=1,fps=%3").arg(m_size.width()).arg(m_size.height()).arg(m_rate);
    }

    // A graph from the decoded frames ("in") and, for the second pass, the palette ("palette") to "out".
    void buildGraph(const QString &description, bool withPalette)
    {
        m_graph = makePictureGraph();
        m_in = addPictureSource(m_graph.get(), "in", m_decoder.get(), m_video);
        check(avfilter_graph_create_filter(&m_out, avfilter_get_by_name("buffersink"), "out", nullptr, nullptr, m_graph.get()));
        AVFilterInOut *outputs = avfilter_inout_alloc();
        AVFilterInOut *inputs = avfilter_inout_alloc();
        AVFilterInOut *palette = withPalette ? avfilter_inout_alloc() : nullptr;
        if (!outputs || !inputs || (withPalette && !palette)) {
            avfilter_inout_free(&outputs);
            avfilter_inout_free(&inputs);
            avfilter_inout_free(&palette);
            failFFmpeg(AVERROR(ENOMEM));
        }
        outputs->name = av_strdup("in");
        outputs->filter_ctx = m_in;
        if (withPalette) {
            const QByteArray paletteSource = QStringLiteral("video_size=16x16:pix_fmt=%1:time_base=1/%2:pixel_aspect=1/1")
                                                 .arg(int(m_palette->format))
                                                 .arg(m_rate)
                                                 .toLatin1();
            check(avfilter_graph_create_filter(&m_paletteIn, avfilter_get_by_name("buffer"), "palette", paletteSource.constData(), nullptr,
                                               m_graph.get()));
            palette->name = av_strdup("palette");
            palette->filter_ctx = m_paletteIn;
            outputs->next = palette;
        }
        inputs->name = av_strdup("out");
        inputs->filter_ctx = m_out;
        const int result = avfilter_graph_parse_ptr(m_graph.get(), description.toLatin1().constData(), &inputs, &outputs, nullptr);
        avfilter_inout_free(&outputs);
        avfilter_inout_free(&inputs);
        check(result);
        check(avfilter_graph_config(m_graph.get(), nullptr));
    }

    // Decodes the clip into the graph, calling take for every frame it gives back.
    // From and to are the progress of this pass.
    void decodeClip(double from, double to, const std::function<void(AVFrame *)> &take)
    {
        const double target = m_clipStart / av_q2d(m_video->time_base) + origin(m_video);
        if (m_clipStart > 0 && std::isfinite(target) && std::abs(target) < 9e18)
            av_seek_frame(m_input->format(), m_video->index, int64_t(target), AVSEEK_FLAG_BACKWARD);
        const double clipEnd = m_clipStart + m_clipLength;
        PacketPtr packet(av_packet_alloc());
        FramePtr frame(av_frame_alloc());
        FramePtr filtered(av_frame_alloc());
        if (!packet || !frame || !filtered)
            failFFmpeg(AVERROR(ENOMEM));
        const auto drain = [&] {
            for (;;) {
                const int got = av_buffersink_get_frame(m_out, filtered.get());
                if (got == AVERROR(EAGAIN) || got == AVERROR_EOF)
                    return;
                check(got);
                take(filtered.get());
                av_frame_unref(filtered.get());
            }
        };
        bool flushed = false;
        bool reached = false;
        MediaReach reach;
        double decodedEnd = 0;
        double frameLength = 0;
        while (!reached) {
            throwIfCancelled(m_stop);
            const int received = avcodec_receive_frame(m_decoder.get(), frame.get());
            if (received == 0) {
                const double base = av_q2d(m_video->time_base);
                const double time = frame->best_effort_timestamp == AV_NOPTS_VALUE
                                        ? decodedEnd
                                        : (double(frame->best_effort_timestamp) - origin(m_video)) * base;
                const AVRational rate = m_video->avg_frame_rate;
                frameLength = frame->pkt_duration > 0 ? double(frame->pkt_duration) * base
                              : rate.num > 0 && rate.den > 0 ? av_q2d(av_inv_q(rate))
                                                               : 0;
                if (std::isfinite(time)) {
                    decodedEnd = std::max(decodedEnd, time + frameLength);
                    if (time >= clipEnd - 1e-9) {
                        reached = true;
                    } else if (time + frameLength > m_clipStart + 1e-9) {
                        frame->pts = int64_t(std::llround((std::max(time, m_clipStart) - m_clipStart) / base));
                        check(av_buffersrc_add_frame_flags(m_in, frame.get(), AV_BUFFERSRC_FLAG_PUSH));
                        drain();
                        m_fraction.store(from + (to - from) * audioExportProgress(time - m_clipStart, m_clipLength) / 0.98,
                                         std::memory_order_relaxed);
                    }
                }
                av_frame_unref(frame.get());
                continue;
            }
            if (received == AVERROR_EOF)
                break;
            if (received != AVERROR(EAGAIN))
                throw MediaError(MediaError::decodeFailed, ffmpegText(received));
            const int read = av_read_frame(m_input->format(), packet.get());
            if (read == AVERROR_EOF) {
                if (flushed)
                    break;
                avcodec_send_packet(m_decoder.get(), nullptr);
                flushed = true;
                continue;
            }
            if (read < 0) {
                throwIfCancelled(m_stop);
                throw MediaError(MediaError::decodeFailed, ffmpegText(read));
            }
            if (unsigned(packet->stream_index) < m_input->format()->nb_streams)
                reach.see(packet.get(), m_input->format()->streams[packet->stream_index]);
            if (packet->stream_index == m_video->index) {
                const int sent = avcodec_send_packet(m_decoder.get(), packet.get());
                if (sent < 0 && sent != AVERROR(EAGAIN)) {
                    av_packet_unref(packet.get());
                    throw MediaError(MediaError::decodeFailed, ffmpegText(sent));
                }
            }
            av_packet_unref(packet.get());
        }
        // The input ended: the pictures must reach the clip end, or their own end
        // before it, within one frame, and some stream the clip end.
        if (!reached) {
            throwIfCancelled(m_stop);
            checkInputEnd(*m_input);
            if (!reach.covers(clipEnd))
                throw MediaError(MediaError::decodeFailed, QStringLiteral("the media ends at %1 s of %2 s").arg(reach.end()).arg(clipEnd));
            if (!streamReached(m_video, decodedEnd, frameLength, clipEnd))
                throw MediaError(MediaError::decodeFailed, QStringLiteral("the pictures end at %1 s of %2 s").arg(decodedEnd).arg(clipEnd));
        }
        const double endTime = std::min(m_clipLength, std::max(decodedEnd - m_clipStart, 0.0));
        check(av_buffersrc_close(m_in, int64_t(std::llround(endTime / av_q2d(m_video->time_base))), AV_BUFFERSRC_FLAG_PUSH));
        drain();
    }

    void paletteFromClip()
    {
        buildGraph(chain() + QStringLiteral(",palettegen"), false);
        decodeClip(0, 0.75, [this](AVFrame *frame) {
            if (!m_palette) {
                m_palette.reset(av_frame_clone(frame));
                if (!m_palette)
                    failFFmpeg(AVERROR(ENOMEM));
            }
        });
        if (!m_palette)
            fail(MediaError::exportFailed); // no frame
        m_graph.reset();
    }

    void writeFrames()
    {
        buildGraph(QStringLiteral("[in]") + chain() + QStringLiteral("[x];[x][palette]paletteuse"), true);
        m_palette->pts = 0;
        check(av_buffersrc_add_frame_flags(m_paletteIn, m_palette.get(), AV_BUFFERSRC_FLAG_KEEP_REF));
        check(av_buffersrc_close(m_paletteIn, 1, 0));

        const AVCodec *codec = avcodec_find_encoder(AV_CODEC_ID_GIF);
        if (!codec)
            fail(MediaError::exportFailed);
        m_encoder.reset(avcodec_alloc_context3(codec));
        if (!m_encoder)
            failFFmpeg(AVERROR(ENOMEM));
        m_encoder->width = m_size.width();
        m_encoder->height = m_size.height();
        m_encoder->pix_fmt = AV_PIX_FMT_PAL8;
        m_encoder->time_base = AVRational { 1, m_rate };
        m_encoder->framerate = AVRational { m_rate, 1 };
        check(avcodec_open2(m_encoder.get(), codec, nullptr));

        AVFormatContext *context = nullptr;
        if (int result = avformat_alloc_output_context2(&context, nullptr, "gif", QFile::encodeName(m_output->temporaryPath()).constData());
            result < 0 || !context)
            throw MediaError(MediaError::exportFailed, ffmpegText(result < 0 ? result : AVERROR(ENOMEM)));
        m_muxer.reset(context);
        m_io = sinkWriter(m_sink);
        context->pb = m_io.get();
        context->flags |= AVFMT_FLAG_CUSTOM_IO;
        AVStream *stream = avformat_new_stream(context, nullptr);
        if (!stream)
            failFFmpeg(AVERROR(ENOMEM));
        check(avcodec_parameters_from_context(stream->codecpar, m_encoder.get()));
        stream->time_base = m_encoder->time_base;
        AVDictionary *options = nullptr;
        av_dict_set(&options, "loop", "0", 0);
        const int header = avformat_write_header(context, &options);
        av_dict_free(&options);
        checkWrite(header);

        int64_t written = 0;
        decodeClip(0.75, 0.98, [&](AVFrame *frame) {
            throwIfCancelled(m_stop);
            frame->pts = av_rescale_q(frame->pts, av_buffersink_get_time_base(m_out), m_encoder->time_base);
            encode(frame, stream);
            ++written;
        });
        encode(nullptr, stream);
        if (written == 0)
            fail(MediaError::exportFailed);
        throwIfCancelled(m_stop);
        checkWrite(av_write_trailer(context));
        avio_flush(m_io.get());
        checkWrite(m_io->error);
    }

    void encode(const AVFrame *frame, AVStream *stream)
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
            packet->duration = 1;
            av_packet_rescale_ts(packet.get(), m_encoder->time_base, stream->time_base);
            packet->stream_index = stream->index;
            checkWrite(av_interleaved_write_frame(m_muxer.get(), packet.get()));
        }
    }

    void checkWrite(int result)
    {
        if (m_sink.error)
            throw writeFailure(m_sink.error, m_output->destination());
        if (result < 0)
            throw MediaError(MediaError::exportFailed, ffmpegText(result));
    }

    QUrl m_source;
    std::stop_token m_stop;
    std::atomic<double> &m_fraction;
    double m_clipStart = 0;
    double m_clipLength = 0;
    int m_rate = 15;
    PictureOrientation m_orientation;
    QSize m_size;
    std::unique_ptr<MediaInput> m_input;
    AVStream *m_video = nullptr;
    std::unique_ptr<AVCodecContext, CodecCloser> m_decoder;
    std::unique_ptr<ExportOutput> m_output;
    FileSink m_sink;
    FramePtr m_palette;
    std::unique_ptr<AVCodecContext, CodecCloser> m_encoder;
    std::unique_ptr<AVIOContext, IoCloser> m_io;
    std::unique_ptr<AVFormatContext, OutputCloser> m_muxer; // before its I/O
    std::unique_ptr<AVFilterGraph, GraphCloser> m_graph;
    AVFilterContext *m_in = nullptr;
    AVFilterContext *m_paletteIn = nullptr;
    AVFilterContext *m_out = nullptr;
};

} // namespace

int MediaExportEngine::gifFrameRate(VideoFrameRateOption option)
{
    switch (option) {
    case VideoFrameRateOption::original:
        return 15;
    case VideoFrameRateOption::fps60:
        return 30;
    default:
        return int(option);
    }
}

void MediaExportEngine::exportGIF(const QUrl &source, MediaTimeRange clip, VideoFrameRateOption frameRate, VideoResolutionOption resolution,
                                  qint64 rotationDegrees, const QUrl &destination, std::stop_token stop, std::atomic<double> &fraction)
{
    GifExport(source, clip, frameRate, resolution, rotationDegrees, destination, std::move(stop), fraction).run();
}

} // namespace tolvane
