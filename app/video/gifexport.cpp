// The animated GIF export, in two streaming passes over the clip: the first
// builds the palette (palettegen), the second maps the frames onto it
// (paletteuse) and writes them with the gif encoder and muxer, looping for
// ever. Frames are pulled from the graph after every push, so memory does not
// grow with the clip.
#include "app/video/clipreach_p.h"
#include "app/video/exportoutput.h"
#include "app/video/mediaexportengine.h"
#include "app/video/picturegraph_p.h"
#include "app/video/pictureorientation_p.h"
#include "app/video/videoexportway.h"

#include "core/base/cancellationerror.h"

#include <QScopeGuard>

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

class GifExport
{
public:
    GifExport(const QUrl &source, MediaTimeRange clip, VideoFrameRateOption frameRate, VideoResolutionOption resolution, qint64 rotationDegrees,
              const QUrl &destination, std::stop_token stop, std::atomic<double> &fraction)
        : m_source(source)
        , m_stop(std::move(stop))
        , m_fraction(fraction)
    {
        m_rate = MediaExportEngine::gifFrameRate(frameRate);
        openInput();
        m_clip = ClipSpan::of(clip.start, clip.duration, m_input->format(), m_video);
        m_orientation = PictureOrientation::ofStream(m_video).turnedClockwise(int(normalizedRotation(rotationDegrees)));
        // Square pixels at the display aspect: a stretched stored size.
        const QSize square = squarePixelSize(m_video->codecpar->width, m_video->codecpar->height, pixelAspect(m_video));
        const double width = square.width();
        const double height = square.height();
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
            m_output->place();
        });
    }

private:
    void openInput()
    {
        m_decoder.reset();
        m_input = std::make_unique<MediaInput>(m_source, m_stop);
        m_video = exportedVideo(*m_input);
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
        m_out = addPictureSink(m_graph.get());
        if (!withPalette) {
            linkPictureChain(m_graph.get(), description, { { "in", m_in } }, m_out);
            return;
        }
        const QByteArray paletteSource = QStringLiteral("video_size=16x16:pix_fmt=%1:time_base=1/%2:pixel_aspect=1/1")
                                             .arg(int(m_palette->format))
                                             .arg(m_rate)
                                             .toLatin1();
        checkExport(avfilter_graph_create_filter(&m_paletteIn, avfilter_get_by_name("buffer"), "palette", paletteSource.constData(), nullptr,
                                                 m_graph.get()));
        linkPictureChain(m_graph.get(), description, { { "in", m_in }, { "palette", m_paletteIn } }, m_out);
    }

    // Decodes the clip into the graph, calling take for every frame it gives back.
    // From and to are the progress of this pass.
    void decodeClip(double from, double to, const std::function<void(AVFrame *)> &take)
    {
        seekToClipStart(m_input->format(), m_video, m_clip.start);
        const double clipEnd = m_clip.end();
        FramePtr filtered(av_frame_alloc());
        if (!filtered)
            failFFmpeg(AVERROR(ENOMEM));
        const auto drain = [&] {
            for (;;) {
                const int got = av_buffersink_get_frame(m_out, filtered.get());
                if (got == AVERROR(EAGAIN) || got == AVERROR_EOF)
                    return;
                checkExport(got);
                take(filtered.get());
                av_frame_unref(filtered.get());
            }
        };
        bool reached = false;
        MediaReach reach;
        double decodedEnd = 0;
        double frameLength = 0;
        const auto takeFrame = [&](AVFrame *frame) {
            const double base = av_q2d(m_video->time_base);
            const double time = frame->best_effort_timestamp == AV_NOPTS_VALUE ? decodedEnd : pictureTime(frame, m_input->format(), m_video);
            frameLength = pictureLength(frame, m_video);
            if (!std::isfinite(time))
                return;
            decodedEnd = std::max(decodedEnd, time + frameLength);
            if (time >= clipEnd - 1e-9) {
                reached = true;
            } else if (time + frameLength > m_clip.start + 1e-9) {
                frame->pts = int64_t(std::llround((std::max(time, m_clip.start) - m_clip.start) / base));
                checkExport(av_buffersrc_add_frame_flags(m_in, frame, AV_BUFFERSRC_FLAG_PUSH));
                drain();
                m_fraction.store(from + (to - from) * audioExportProgress(time - m_clip.start, m_clip.length) / 0.98, std::memory_order_relaxed);
            }
        };
        mediaio::decodeClip(
            *m_input, m_video, m_decoder.get(), m_stop, [&] { return reached; }, [] { return true; }, takeFrame,
            [&](const AVPacket *packet) {
                if (unsigned(packet->stream_index) < m_input->format()->nb_streams)
                    reach.see(packet, m_input->format(), m_input->format()->streams[packet->stream_index]);
            });
        // The input ended: the pictures must reach the clip end, or their own end
        // before it, within one frame, and some stream the clip end.
        if (!reached) {
            throwIfCancelled(m_stop);
            checkInputEnd(*m_input);
            if (!reach.covers(clipEnd))
                throw MediaError(MediaError::decodeFailed, QStringLiteral("the media ends at %1 s of %2 s").arg(reach.end()).arg(clipEnd));
            if (!streamReached(m_input->format(), m_video, decodedEnd, frameLength, clipEnd))
                throw MediaError(MediaError::decodeFailed, QStringLiteral("the pictures end at %1 s of %2 s").arg(decodedEnd).arg(clipEnd));
        }
        closePictureSource(m_in, m_video, m_clip, decodedEnd);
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
            throw MediaError(MediaError::decodeFailed, QStringLiteral("the clip has no picture"));
        m_graph.reset();
    }

    void writeFrames()
    {
        buildGraph(QStringLiteral("[in]") + chain() + QStringLiteral("[x];[x][palette]paletteuse"), true);
        m_palette->pts = 0;
        checkExport(av_buffersrc_add_frame_flags(m_paletteIn, m_palette.get(), AV_BUFFERSRC_FLAG_KEEP_REF));
        checkExport(av_buffersrc_close(m_paletteIn, 1, 0));

        m_encoder = openEncoder(avcodec_find_encoder(AV_CODEC_ID_GIF), [this](AVCodecContext *encoder) {
            encoder->width = m_size.width();
            encoder->height = m_size.height();
            encoder->pix_fmt = AV_PIX_FMT_PAL8;
            encoder->time_base = AVRational { 1, m_rate };
            encoder->framerate = AVRational { m_rate, 1 };
        });

        m_muxer = std::make_unique<MediaMuxer>(m_sink, outputFormat("gif"), m_output->temporaryPath(),
                                               [this](int error) { throw writeFailure(error, m_output->destination()); });
        AVStream *stream = m_muxer->newStream();
        checkExport(avcodec_parameters_from_context(stream->codecpar, m_encoder.get()));
        stream->time_base = m_encoder->time_base;
        AVDictionary *options = nullptr;
        av_dict_set(&options, "loop", "0", 0);
        const auto freeOptions = qScopeGuard([&] { av_dict_free(&options); });
        m_muxer->writeHeader(&options);

        int64_t written = 0;
        decodeClip(0.75, 0.98, [&](AVFrame *frame) {
            throwIfCancelled(m_stop);
            frame->pts = av_rescale_q(frame->pts, av_buffersink_get_time_base(m_out), m_encoder->time_base);
            encodePictures(m_encoder.get(), frame, stream, *m_muxer);
            ++written;
        });
        encodePictures(m_encoder.get(), nullptr, stream, *m_muxer);
        if (written == 0)
            throw MediaError(MediaError::decodeFailed, QStringLiteral("the clip has no picture"));
        throwIfCancelled(m_stop);
        m_muxer->finish();
    }

    QUrl m_source;
    std::stop_token m_stop;
    std::atomic<double> &m_fraction;
    ClipSpan m_clip;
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
    std::unique_ptr<MediaMuxer> m_muxer;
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
