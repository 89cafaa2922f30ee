// The transcode way of the video export: decode the clip, turn, scale and
// retime it with a filter graph, encode it with x264 or x265 (CRF 18, preset
// medium) and copy the first sound stream beside it, or re-encode it to AAC
// when the container cannot hold it. Output times start at 0.
#include "app/video/clipreach_p.h"
#include "app/video/clipsoundencoder_p.h"
#include "app/video/mediaexportengine.h"
#include "app/video/movieexport_p.h"
#include "app/video/picturegraph_p.h"
#include "app/video/pictureorientation_p.h"
#include "app/video/videoexportway.h"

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

// The average rate comes first, with r_frame_rate in its place when it is unset. If neither is
// usable, 0 goes on, which stands for an unknown rate.
int transcodeFrameRate(VideoFrameRateOption option, const AVStream *stream)
{
    const AVRational rate = stream->avg_frame_rate.num > 0 && stream->avg_frame_rate.den > 0 ? stream->avg_frame_rate : stream->r_frame_rate;
    return MediaExportEngine::transcodeFrameRate(option, rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 0);
}

class Transcode : MovieExport
{
public:
    Transcode(const QUrl &source, MediaTimeRange clip, const VideoExportOptions &options, const QUrl &destination, std::stop_token stop,
              std::atomic<double> &fraction)
        : MovieExport(source, clip, options, destination, std::move(stop), fraction)
    {
        m_audio = options.stripAudio ? nullptr : m_input.firstStream(AVMEDIA_TYPE_AUDIO);
        // Sound is copied only when both tests accept it. avformat_query_codec() gives a negative
        // value when the muxer cannot tell, and that counts as a no here.
        if (m_audio && (avformat_query_codec(m_format, m_audio->codecpar->codec_id, FF_COMPLIANCE_NORMAL) != 1 || !muxerTakes(m_format, { m_audio }))) {
            // When re-encoding is no way out either, the export fails with the codec's name
            // instead of leaving the sound out unnoticed.
            if (!ClipSoundEncoder::fits(m_format))
                throw MediaError(MediaError::exportFailed, QString::fromUtf8(avcodec_get_name(m_audio->codecpar->codec_id)));
            m_reencodeSound = true;
        }
        m_decoder = openDecoder(m_video, 0);
        // The file's own turn and the chosen rotation become one orientation, which gives both the
        // filters and the answer whether the sides swap.
        m_orientation = PictureOrientation::ofStream(m_video).turnedClockwise(int(normalizedRotation(options.rotationDegrees)));
        // Square pixels at the display aspect: a stretched stored size.
        const QSize square = squarePixelSize(m_video->codecpar->width, m_video->codecpar->height, pixelAspect(m_video));
        const double width = square.width();
        const double height = square.height();
        // The size is chosen for the picture as it will be seen: 1920 by 1080 with a quarter turn
        // goes in as 1080 by 1920.
        m_size = renderSize(options.resolution, m_orientation.swapsSides() ? QSizeF(height, width) : QSizeF(width, height));
        // x265 takes no picture under 16 pixels a side: a smaller one is coded
        // padded and cropped back in the stream's picture header.
        m_coded = options.format == VideoExportFormat::mp4HEVC ? m_size.expandedTo(QSize(16, 16)) : m_size;
        m_rate = transcodeFrameRate(options.frameRate, m_video);
    }

    void run()
    {
        // The order matters: addStreams() copies its parameters from the opened encoder or crop
        // filter, and work() needs the header that addStreams() writes last.
        writeFile([this] {
            openEncoder();
            addStreams();
            work();
        });
    }

private:
    void openEncoder()
    {
        const bool hevc = m_options.format == VideoExportFormat::mp4HEVC;
        m_encoder = mediaio::openEncoder(avcodec_find_encoder_by_name(hevc ? "libx265" : "libx264"), [&](AVCodecContext *encoder) {
            encoder->width = m_coded.width();
            encoder->height = m_coded.height();
            encoder->pix_fmt = AV_PIX_FMT_YUV420P;
            // One tick is one output picture, as the fps filter makes the rate constant. At 30
            // pictures a second, tick 45 stands for 1.5 s.
            encoder->time_base = AVRational { 1, m_rate };
            encoder->framerate = AVRational { m_rate, 1 };
            encoder->sample_aspect_ratio = AVRational { 1, 1 };
            // Such containers keep the codec's parameter sets in their header. The flag has to be
            // set before the codec is opened, like the options below.
            if (m_format->flags & AVFMT_GLOBALHEADER)
                encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
            av_opt_set(encoder->priv_data, "crf", "18", 0);
            av_opt_set(encoder->priv_data, "preset", "medium", 0);
            if (hevc)
                av_opt_set(encoder->priv_data, "x265-params", "log-level=error", 0);
        });
        openGraph();
        if (m_coded != m_size)
            openCrop();
    }

    // Records the padding as a crop in the HEVC headers. A picture of 10 by 40 is coded as 16 by
    // 40, so crop_right is 6 and crop_bottom is left alone.
    void openCrop()
    {
        const AVBitStreamFilter *metadata = av_bsf_get_by_name("hevc_metadata");
        if (!metadata)
            throw MediaError(MediaError::exportFailed, QStringLiteral("HEVC needs pictures of at least 16 by 16 pixels"));
        AVBSFContext *filter = nullptr;
        checkExport(av_bsf_alloc(metadata, &filter));
        // Ownership moves here, so a failing check further down still frees the filter.
        m_crop.reset(filter);
        // The input parameters, the time base and the options must be in place before
        // av_bsf_init(), which fills the par_out that addStreams() reads.
        checkExport(avcodec_parameters_from_context(filter->par_in, m_encoder.get()));
        filter->time_base_in = m_encoder->time_base;
        // A side that was not padded keeps the crop x265 gives it.
        if (m_coded.width() != m_size.width())
            checkExport(av_opt_set_int(filter->priv_data, "crop_right", m_coded.width() - m_size.width(), 0));
        if (m_coded.height() != m_size.height())
            checkExport(av_opt_set_int(filter->priv_data, "crop_bottom", m_coded.height() - m_size.height(), 0));
        checkExport(av_bsf_init(filter));
    }

    void openGraph()
    {
        m_graph = makePictureGraph();
        m_source = addPictureSource(m_graph.get(), "in", m_decoder.get(), m_video);
        m_sinkFilter = addPictureSink(m_graph.get());
        // The turn comes first, so scale works on the final sides. Then setsar=1 marks the
        // stretched pixels as square and fps retimes the pictures to the constant rate.
        QString chain = m_orientation.filters() + QStringLiteral("scale=%1:%2,setsar=1,fps=%3,format=yuv420p").arg(m_size.width()).arg(m_size.height()).arg(m_rate);
        // The offset 0:0 keeps the picture at the top left, so the padding lies right and below,
        // the two sides that openCrop() cuts.
        if (m_coded != m_size)
            chain += QStringLiteral(",pad=%1:%2:0:0").arg(m_coded.width()).arg(m_coded.height());
        linkPictureChain(m_graph.get(), chain, { { "in", m_source } }, m_sinkFilter);
    }

    void addStreams()
    {
        m_videoOut = m_muxer->newStream();
        if (m_crop) {
            // These parameters come from an encoder that works on padded pictures, so the size to
            // be shown is written over them for the container.
            checkExport(avcodec_parameters_copy(m_videoOut->codecpar, m_crop->par_out));
            m_videoOut->codecpar->width = m_size.width();
            m_videoOut->codecpar->height = m_size.height();
        } else {
            checkExport(avcodec_parameters_from_context(m_videoOut->codecpar, m_encoder.get()));
        }
        // The tag hvc1 says that the parameter sets are in the sample description; some players do
        // not take the other common tag.
        if (m_options.format == VideoExportFormat::mp4HEVC)
            m_videoOut->codecpar->codec_tag = MKTAG('h', 'v', 'c', '1');
        m_videoOut->time_base = m_encoder->time_base;
        // The sound is set up here on both ways because the streams must exist before the header
        // is written.
        if (m_audio && m_reencodeSound) {
            m_sound = std::make_unique<ClipSoundEncoder>(
                m_input.format(), m_audio, m_clip.start, m_clip.end(), m_muxer->context(), [this](AVPacket *packet) { m_muxer->write(packet); });
        } else if (m_audio) {
            m_audioOut = m_muxer->newStream();
            checkExport(avcodec_parameters_copy(m_audioOut->codecpar, m_audio->codecpar));
            // Tag 0 lets the muxer choose its own; the source container's tag may not be valid in
            // this one.
            m_audioOut->codecpar->codec_tag = 0;
            m_audioOut->time_base = m_audio->time_base;
        }
        m_muxer->writeHeader();
    }

    void work()
    {
        // Decoding has to begin at a picture that needs no earlier one, which may lie before the
        // clip start. takeFrame() drops the pictures that end by then.
        seekToClipStart(m_input.format(), m_video, m_clip.start);
        const double clipEnd = m_clip.end();
        bool videoDone = false;
        // Without sound there is nothing to wait for, so the pictures alone decide when the clip
        // is done.
        bool audioDone = !m_audio;
        MediaReach reach;
        const bool flushed = decodeClip(
            m_input, m_video, m_decoder.get(), m_stop, [&] { return videoDone && audioDone; }, [&] { return !videoDone; },
            [&](AVFrame *frame) { videoDone = takeFrame(frame, clipEnd); },
            [&](AVPacket *packet) {
                // The cast turns a negative index into a huge number, so one comparison rejects
                // both ends of the range.
                if (unsigned(packet->stream_index) < m_input.format()->nb_streams)
                    reach.see(packet, m_input.format(), m_input.format()->streams[packet->stream_index]);
                if (m_audio && packet->stream_index == m_audio->index && !audioDone)
                    audioDone = m_sound ? m_sound->push(packet) : copyAudio(packet, clipEnd);
            });
        // The re-encoder tracks its own progress. Its figures go into the members that copyAudio()
        // fills on the other way, so the sound check below serves both.
        if (m_sound) {
            m_sound->finish();
            m_audioReached = m_sound->reachedEnd();
            m_audioEnd = m_sound->decodedEnd();
            m_packetLength = m_sound->lastFrameLength();
        }
        // The input ended: the pictures and the sound must reach the clip end, or
        // their own end before it, within one frame or packet.
        if (flushed) {
            // A cancel is tested first, so that it is not reported as a file that ends too early.
            throwIfCancelled(m_stop);
            checkInputEnd(m_input);
            if (!reach.covers(clipEnd))
                throw MediaError(MediaError::decodeFailed, QStringLiteral("the media ends at %1 s of %2 s").arg(reach.end()).arg(clipEnd));
        }
        if (!videoDone && !streamReached(m_input.format(), m_video, m_videoEnd, m_frameLength, clipEnd))
            throw MediaError(MediaError::decodeFailed, QStringLiteral("the pictures end at %1 s of %2 s").arg(m_videoEnd).arg(clipEnd));
        if (m_audio && !m_audioReached && !streamReached(m_input.format(), m_audio, m_audioEnd, m_packetLength, clipEnd))
            throw MediaError(MediaError::decodeFailed, QStringLiteral("the sound ends at %1 s of %2 s").arg(m_audioEnd).arg(clipEnd));
        // The graph ends at the clip end, so the last frame keeps its time.
        closePictureSource(m_source, m_video, m_clip, m_videoEnd);
        // Closing the source makes the graph give out pictures it held back, so it is emptied once
        // more before the encoder is.
        drain();
        // A movie without its pictures is no export.
        if (m_encodedPictures == 0)
            throw MediaError(MediaError::decodeFailed, QStringLiteral("the clip has no picture"));
        // A null picture starts the encoder's draining, which brings out the pictures it still
        // holds back.
        encodePictures(m_encoder.get(), nullptr, m_videoOut, *m_muxer, m_crop.get());
    }

    // Returns true once the pictures reach the clip end.
    bool takeFrame(AVFrame *frame, double clipEnd)
    {
        // A picture without a time (an elementary stream's) follows the one before it.
        const double time = frame->best_effort_timestamp == AV_NOPTS_VALUE ? m_videoEnd : pictureTime(frame, m_input.format(), m_video);
        if (!std::isfinite(time))
            return false;
        m_frameLength = pictureLength(frame, m_video);
        // Noted before the range tests, so pictures outside the clip count for the reach as well.
        // The max keeps the end from moving back when times come out of order.
        m_videoEnd = std::max(m_videoEnd, time + m_frameLength);
        // A picture that starts at the clip end is no longer part of it. The margin of 1e-9
        // absorbs rounding in the seconds.
        if (time >= clipEnd - 1e-9)
            return true;
        // Only pictures that end by the clip start are dropped. With a start at 2.0, one at 1.98
        // lasting 0.04 is kept and moved to time 0 below.
        if (time + m_frameLength <= m_clip.start + 1e-9)
            return false;
        // Counts from the clip start in the stream's ticks: with a base of 1/90000, a picture at
        // 2.5 in a clip from 2.0 gets 45000.
        frame->pts = int64_t(std::llround((std::max(time, m_clip.start) - m_clip.start) / av_q2d(m_video->time_base)));
        filter(frame);
        m_fraction.store(audioExportProgress(time - m_clip.start, m_clip.length), std::memory_order_relaxed);
        return false;
    }

    // Returns true once the sound reaches the clip end.
    bool copyAudio(AVPacket *packet, double clipEnd)
    {
        if (packet->pts == AV_NOPTS_VALUE)
            return false;
        const double base = av_q2d(m_audio->time_base);
        // The origin is taken off in ticks, before the scaling to seconds, so the time can be
        // compared with the clip's.
        const double time = (double(packet->pts) - streamOrigin(m_input.format(), m_audio)) * base;
        const double length = packet->duration > 0 ? double(packet->duration) * base : 0;
        if (!std::isfinite(time))
            return false;
        if (time >= clipEnd - 1e-9) {
            m_audioReached = true;
            return true;
        }
        m_audioEnd = std::max(m_audioEnd, time + length);
        m_packetLength = length;
        // A coded packet cannot be cut, so one that crosses the clip start is copied whole.
        if (time + length <= m_clip.start)
            return false;
        copyPacket(packet, m_input.format(), m_audio, m_audioOut, m_clip.start, *m_muxer);
        return false;
    }

    // Pushes a frame and encodes what the graph gives back at once.
    void filter(AVFrame *frame)
    {
        // KEEP_REF leaves the caller's reference to the frame intact; without it the graph would
        // take the frame over and reset it.
        checkExport(av_buffersrc_add_frame_flags(m_source, frame, AV_BUFFERSRC_FLAG_PUSH | AV_BUFFERSRC_FLAG_KEEP_REF));
        drain();
    }

    void drain()
    {
        FramePtr filtered(av_frame_alloc());
        if (!filtered)
            failFFmpeg(AVERROR(ENOMEM));
        for (;;) {
            const int got = av_buffersink_get_frame(m_sinkFilter, filtered.get());
            // EAGAIN means the graph wants more input, EOF that it is finished. Both end the loop
            // normally, so this serves the running clip and the last call alike.
            if (got == AVERROR(EAGAIN) || got == AVERROR_EOF)
                return;
            checkExport(got);
            // The type set by the decoder would be taken as an order by the encoder and carry the
            // source's key frames over; none leaves the choice to the encoder.
            filtered->pict_type = AV_PICTURE_TYPE_NONE;
            filtered->pts = av_rescale_q(filtered->pts, av_buffersink_get_time_base(m_sinkFilter), m_encoder->time_base);
            encodePictures(m_encoder.get(), filtered.get(), m_videoOut, *m_muxer, m_crop.get());
            ++m_encodedPictures;
            // The same frame is filled again in the next round, so its buffers must be let go
            // first or they would leak.
            av_frame_unref(filtered.get());
        }
    }

    AVStream *m_audio = nullptr;
    std::unique_ptr<AVCodecContext, CodecCloser> m_decoder;
    PictureOrientation m_orientation;
    QSize m_size;
    QSize m_coded; // the encoder's pictures: the size, or larger with a crop
    int m_rate = 30;
    std::unique_ptr<AVCodecContext, CodecCloser> m_encoder;
    std::unique_ptr<AVBSFContext, BitstreamFilterCloser> m_crop;
    std::unique_ptr<AVFilterGraph, GraphCloser> m_graph;
    AVFilterContext *m_source = nullptr;
    AVFilterContext *m_sinkFilter = nullptr;
    AVStream *m_videoOut = nullptr;
    AVStream *m_audioOut = nullptr;
    bool m_reencodeSound = false;
    std::unique_ptr<ClipSoundEncoder> m_sound; // before the muxer it writes into
    // In seconds on the source's time line, like the sound's end, not counted from the clip start.
    double m_videoEnd = 0;
    double m_frameLength = 0;
    qint64 m_encodedPictures = 0;
    double m_audioEnd = 0;
    double m_packetLength = 0;
    bool m_audioReached = false;
};

} // namespace

int MediaExportEngine::transcodeFrameRate(VideoFrameRateOption option, double nominal)
{
    // Apart from original, the option's numeric value is itself the rate.
    if (option != VideoFrameRateOption::original)
        return int(option);
    // Written as a negated comparison so that NaN is caught too, since it is not greater than 0.
    if (!(nominal > 0) || !std::isfinite(nominal))
        return 30;
    // The cap comes before the conversion to int, which is undefined for values out of range.
    // 29.97 gives 30, and 0.2 is raised to 1.
    return std::max(1, int(std::round(std::min(nominal, 1000.0))));
}

void MediaExportEngine::exportTranscode(const QUrl &source, MediaTimeRange clip, const VideoExportOptions &options, const QUrl &destination,
                                        std::stop_token stop, std::atomic<double> &fraction)
{
    // Refused up front, because Transcode picks libx264 for whatever is not HEVC.
    if (options.format == VideoExportFormat::gif)
        fail(MediaError::exportFailed);
    Transcode(source, clip, options, destination, std::move(stop), fraction).run();
}

} // namespace tolvane
