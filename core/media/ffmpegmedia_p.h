#pragma once

// The FFmpeg layer under the media readers: owners of FFmpeg's objects, a
// container opened over our own I/O (a file or bytes) with nested opens
// refused, and a decoding loop. Private to the framework.

#include "core/base/cancellationerror.h"
#include "core/media/ffmpegondemand_p.h"
#include "core/media/mediaanalysis.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QSize>

#include <chrono>
#include <cmath>
#include <memory>
#include <mutex>
#include <stop_token>
#include <utility>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/display.h>
#include <libavutil/error.h>
#include <libavutil/mem.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace tolvane::mediaio {

inline QString ffmpegText(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return QString::fromUtf8(text);
}

[[noreturn]] inline void fail(MediaError::Code code) { throw MediaError(code); }
[[noreturn]] inline void failFFmpeg(int code) { throw MediaError(code, ffmpegText(code)); }

// Throws librariesUnavailable when FFmpeg's libraries cannot be used.
inline void requireLibraries()
{
    if (const char *missing = unavailableLibrary())
        throw MediaError(MediaError::librariesUnavailable, QString::fromLocal8Bit(missing));
}

struct FormatCloser {
    void operator()(AVFormatContext *context) const { avformat_close_input(&context); }
};
struct CodecCloser {
    void operator()(AVCodecContext *context) const { avcodec_free_context(&context); }
};
struct FrameCloser {
    void operator()(AVFrame *frame) const { av_frame_free(&frame); }
};
struct PacketCloser {
    void operator()(AVPacket *packet) const { av_packet_free(&packet); }
};
struct IoCloser {
    void operator()(AVIOContext *context) const
    {
        av_freep(&context->buffer);
        avio_context_free(&context);
    }
};
struct SwrCloser {
    void operator()(SwrContext *context) const { swr_free(&context); }
};
struct SwsCloser {
    void operator()(SwsContext *context) const { sws_freeContext(context); }
};
using FramePtr = std::unique_ptr<AVFrame, FrameCloser>;
using PacketPtr = std::unique_ptr<AVPacket, PacketCloser>;

// The largest single allocation FFmpeg may make in this process. Set once; it
// also covers every other user of the same libavutil (the media player).
inline constexpr size_t allocationLimit = size_t(256) << 20;

inline void limitAllocations()
{
    static std::once_flag once;
    std::call_once(once, [] { av_max_alloc(allocationLimit); });
}

// The demuxers an input may be read with: media containers and raw audio, no
// playlists (hls, dash, concat) and no image sequences.
inline constexpr const char *mediaDemuxers = "mov,matroska,avi,wav,w64,aiff,flac,ogg,mp3,aac,ac3,eac3,dts,truehd,mlp,mpeg,mpegts,asf,flv,caf,"
                                             "amr,au,ape,wv,tta,mxf,mpc,mpc8,dsf,ivf,h264,hevc,m4v";
inline constexpr int64_t probeBytes = 5'000'000;
inline constexpr int64_t analyzeMicroseconds = 10'000'000;
inline constexpr unsigned maximumStreams = 64;
inline constexpr std::chrono::seconds probingDeadline { 10 };

// When reading must stop: the probing deadline passed or the job was cancelled.
struct Interruption {
    std::stop_token stop;
    std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();

    bool due() const { return stop.stop_requested() || std::chrono::steady_clock::now() > deadline; }
    static int callback(void *opaque) { return static_cast<const Interruption *>(opaque)->due() ? 1 : 0; }
};

struct DeviceReader {
    QIODevice *device = nullptr;
    const Interruption *interruption = nullptr;
};

inline int readDevice(void *opaque, uint8_t *buffer, int size)
{
    const auto *reader = static_cast<DeviceReader *>(opaque);
    if (reader->interruption && reader->interruption->due())
        return AVERROR_EXIT;
    QIODevice *device = reader->device;
    const qint64 count = device->read(reinterpret_cast<char *>(buffer), size);
    if (count < 0)
        return AVERROR(EIO);
    if (count == 0)
        return AVERROR_EOF;
    return int(count);
}

inline int64_t seekDevice(void *opaque, int64_t offset, int whence)
{
    QIODevice *device = static_cast<DeviceReader *>(opaque)->device;
    whence &= ~AVSEEK_FORCE;
    if (whence == AVSEEK_SIZE)
        return device->size();
    qint64 target = offset;
    if (whence == SEEK_CUR)
        target += device->pos();
    else if (whence == SEEK_END)
        target += device->size();
    else if (whence != SEEK_SET)
        return AVERROR(EINVAL);
    if (target < 0 || target > device->size() || !device->seek(target))
        return AVERROR(EINVAL);
    return target;
}

// Demuxers that would open further files or URLs get a refusal.
inline int refuseNestedOpen(AVFormatContext *, AVIOContext **, const char *, int, AVDictionary **) { return AVERROR(EPERM); }

// One opened container over a file or bytes, read through our own I/O so
// that a name never selects a protocol. Every input of the framework and the
// application opens here: only media demuxers, bounded probing that ends
// after a deadline, and reading that ends once stop fires.
class MediaInput
{
public:
    explicit MediaInput(const QUrl &url, std::stop_token stop = {})
        : MediaInput(openFile(url), std::move(stop))
    {
    }

    explicit MediaInput(const QByteArray &data, std::stop_token stop = {})
        : MediaInput(openBytes(data), std::move(stop))
    {
    }

    // Over a device open for reading that can seek.
    MediaInput(std::unique_ptr<QIODevice> device, std::stop_token stop)
    {
        m_interruption.stop = std::move(stop);
        m_size = device->size();
        m_device = std::move(device);
        open();
    }

    ~MediaInput() { m_format.reset(); } // the container before its I/O

    MediaInput(const MediaInput &) = delete;
    MediaInput &operator=(const MediaInput &) = delete;

    AVFormatContext *format() const { return m_format.get(); }
    qint64 size() const { return m_size; }
    // The error of a read that failed (the demuxer may report it as the end); 0 for none.
    int readError() const { return m_format && m_format->pb && m_format->pb->error < 0 ? m_format->pb->error : 0; }

    // Stream info, the first stream of the type (attached pictures excepted)
    // with a decoder, and a finite duration above 0; else "not recognised".
    AVStream *playableStream(AVMediaType type, double *duration)
    {
        findStreamInfo();
        AVStream *stream = firstStream(type);
        if (!stream || !avcodec_find_decoder(stream->codecpar->codec_id))
            fail(MediaError::formatNotRecognized);
        double seconds = std::nan("");
        if (m_format->duration != AV_NOPTS_VALUE && m_format->duration > 0)
            seconds = double(m_format->duration) / AV_TIME_BASE;
        else if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0)
            seconds = double(stream->duration) * av_q2d(stream->time_base);
        if (!std::isfinite(seconds) || !(seconds > 0))
            fail(MediaError::formatNotRecognized);
        *duration = seconds;
        return stream;
    }

    void findStreamInfo()
    {
        if (m_infoFound)
            return;
        const int found = avformat_find_stream_info(m_format.get(), nullptr);
        throwIfCancelled(m_interruption.stop);
        if (found < 0)
            fail(MediaError::formatNotRecognized);
        m_infoFound = true;
        m_interruption.deadline = std::chrono::steady_clock::time_point::max(); // probing is over
    }

    AVStream *firstStream(AVMediaType type) const
    {
        for (unsigned i = 0; i < m_format->nb_streams; ++i) {
            AVStream *stream = m_format->streams[i];
            if (stream->codecpar->codec_type != type)
                continue;
            if (type == AVMEDIA_TYPE_VIDEO && (stream->disposition & AV_DISPOSITION_ATTACHED_PIC))
                continue;
            return stream;
        }
        return nullptr;
    }

private:
    static std::unique_ptr<QIODevice> openFile(const QUrl &url)
    {
        if (!url.isLocalFile())
            failFFmpeg(AVERROR(EINVAL));
        auto file = std::make_unique<QFile>(url.toLocalFile());
        if (!file->exists())
            failFFmpeg(AVERROR(ENOENT));
        // A pipe or a device would block or never end.
        if (!QFileInfo(file->fileName()).isFile())
            fail(MediaError::formatNotRecognized);
        if (!file->open(QIODevice::ReadOnly))
            failFFmpeg(AVERROR(EACCES));
        return file;
    }

    static std::unique_ptr<QIODevice> openBytes(const QByteArray &data)
    {
        auto buffer = std::make_unique<QBuffer>();
        buffer->setData(data);
        buffer->open(QIODevice::ReadOnly);
        return buffer;
    }

    void open()
    {
        limitAllocations();
        requireLibraries();
        m_interruption.deadline = std::chrono::steady_clock::now() + probingDeadline;
        m_reader.device = m_device.get();
        m_reader.interruption = &m_interruption;
        constexpr int bufferSize = 64 * 1024;
        auto *buffer = static_cast<unsigned char *>(av_malloc(bufferSize));
        if (!buffer)
            failFFmpeg(AVERROR(ENOMEM));
        m_io.reset(avio_alloc_context(buffer, bufferSize, 0, &m_reader, readDevice, nullptr, seekDevice));
        if (!m_io) {
            av_free(buffer);
            failFFmpeg(AVERROR(ENOMEM));
        }
        AVFormatContext *context = avformat_alloc_context();
        if (!context)
            failFFmpeg(AVERROR(ENOMEM));
        context->pb = m_io.get();
        context->flags |= AVFMT_FLAG_CUSTOM_IO;
        context->io_open = refuseNestedOpen;
        context->interrupt_callback = AVIOInterruptCB { Interruption::callback, &m_interruption };
        context->probesize = probeBytes;
        context->max_analyze_duration = analyzeMicroseconds;
        context->max_streams = int(maximumStreams);
        AVDictionary *options = nullptr;
        av_dict_set(&options, "protocol_whitelist", "none", 0); // our own I/O opens no protocol
        av_dict_set(&options, "format_whitelist", mediaDemuxers, 0);
        const int opened = avformat_open_input(&context, nullptr, nullptr, &options);
        av_dict_free(&options);
        // Owned before anything may throw; on failure FFmpeg has freed it.
        if (opened >= 0)
            m_format.reset(context);
        throwIfCancelled(m_interruption.stop);
        if (opened < 0)
            fail(MediaError::formatNotRecognized);
    }

    std::unique_ptr<QIODevice> m_device;
    Interruption m_interruption;
    DeviceReader m_reader;
    // Members, not destructor work, so that a constructor that throws frees them too.
    std::unique_ptr<AVIOContext, IoCloser> m_io;
    std::unique_ptr<AVFormatContext, FormatCloser> m_format;
    qint64 m_size = 0;
    bool m_infoFound = false;
};

// threads: 1 decodes on the calling thread, 0 lets FFmpeg choose.
inline std::unique_ptr<AVCodecContext, CodecCloser> openDecoder(const AVStream *stream, int threads = 1)
{
    const AVCodec *codec = avcodec_find_decoder(stream->codecpar->codec_id);
    if (!codec)
        fail(MediaError::decoderNotFound);
    std::unique_ptr<AVCodecContext, CodecCloser> context(avcodec_alloc_context3(codec));
    if (!context)
        failFFmpeg(AVERROR(ENOMEM));
    if (avcodec_parameters_to_context(context.get(), stream->codecpar) < 0)
        fail(MediaError::decoderNotFound);
    context->pkt_timebase = stream->time_base;
    context->thread_count = threads;
    if (avcodec_open2(context.get(), codec, nullptr) < 0)
        fail(MediaError::decoderNotFound);
    return context;
}

// Degrees of the stream's display matrix, rounded, in 0...359.
inline int displayRotation(const AVStream *stream)
{
    size_t size = 0;
    const uint8_t *matrix = av_stream_get_side_data(stream, AV_PKT_DATA_DISPLAYMATRIX, &size);
    if (!matrix || size < 9 * sizeof(int32_t))
        return 0;
    const double angle = av_display_rotation_get(reinterpret_cast<const int32_t *>(matrix));
    if (!std::isfinite(angle))
        return 0;
    // The matrix angle is counter-clockwise; the picture turns clockwise by its negation.
    int degrees = int(std::lround(-angle)) % 360;
    if (degrees < 0)
        degrees += 360;
    return degrees;
}

inline bool quarterTurn(int degrees) { return degrees == 90 || degrees == 270; }

// The width over the height of one stored pixel; 1 when the stream gives none.
inline double pixelAspect(const AVStream *stream)
{
    AVRational aspect = stream->sample_aspect_ratio;
    if (aspect.num <= 0 || aspect.den <= 0)
        aspect = stream->codecpar->sample_aspect_ratio;
    const double value = aspect.num > 0 && aspect.den > 0 ? av_q2d(aspect) : 1;
    return std::isfinite(value) && value >= 0.01 && value <= 100 ? value : 1;
}

// The stored size shown with square pixels, before any turn: the side the
// pixel aspect makes longer is stretched (a 1440x1080 picture of 4:3 pixels
// shows as 1920x1080).
inline QSize squarePixelSize(int width, int height, double aspect)
{
    if (aspect > 1)
        width = int(std::min(std::lround(width * aspect), long(INT32_MAX / 4)));
    else if (aspect < 1)
        height = int(std::min(std::lround(height / aspect), long(INT32_MAX / 4)));
    return QSize(std::max(width, 1), std::max(height, 1));
}

// Where the file's time line starts, in the stream's time base: the
// container's start (the earliest of its streams'), on which players and
// ffmpeg place every stream, so that a track that starts late keeps its
// delay. The stream's own first timestamp when the container gives none; 0
// without either.
inline int64_t timelineOrigin(const AVFormatContext *format, const AVStream *stream)
{
    if (format && format->start_time != AV_NOPTS_VALUE && stream->time_base.num > 0 && stream->time_base.den > 0)
        return av_rescale_q(format->start_time, AVRational { 1, AV_TIME_BASE }, stream->time_base);
    return stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time;
}

// The seconds from start to timestamp in the time base. One rounding, in the
// division, while the difference fits 64 bits (a frame that starts at 0.3 s
// gives the same double as 0.3); beyond that, in doubles.
inline double secondsBetween(int64_t start, int64_t timestamp, AVRational base)
{
    int64_t difference = 0;
    if (!__builtin_sub_overflow(timestamp, start, &difference))
        return double(difference) * base.num / base.den;
    return (double(timestamp) - double(start)) * base.num / base.den;
}

// The time of the stream's next keyframe packet, in its time base;
// AV_NOPTS_VALUE when none comes within the packets looked at.
inline int64_t nextKeyframeTime(AVFormatContext *format, const AVStream *stream)
{
    const PacketPtr packet(av_packet_alloc());
    if (!packet)
        failFFmpeg(AVERROR(ENOMEM));
    constexpr int packetsLookedAt = 4096;
    for (int i = 0; i < packetsLookedAt; ++i) {
        if (av_read_frame(format, packet.get()) < 0)
            return AV_NOPTS_VALUE;
        const bool key = packet->stream_index == stream->index && (packet->flags & AV_PKT_FLAG_KEY);
        const int64_t time = packet->pts != AV_NOPTS_VALUE ? packet->pts : packet->dts;
        av_packet_unref(packet.get());
        if (key)
            return time;
    }
    return AV_NOPTS_VALUE;
}

// Seeks so that the stream's next keyframe starts at or before seconds of
// the file's time line (at 0 or before, to the file's start). Some demuxers
// (MPEG-TS) land anywhere between keyframes, where decoding starts only at
// the next one: each landing is checked, and the target moves back until the
// next keyframe is early enough (none to the end counts as too late). False
// when the stream cannot seek.
inline bool seekKeyframeAtOrBefore(AVFormatContext *format, const AVStream *stream, double seconds)
{
    const double base = av_q2d(stream->time_base);
    const double origin = double(timelineOrigin(format, stream));
    double back = 0;
    for (int attempt = 0; attempt < 12 && seconds - back > 0; ++attempt) {
        const double target = (seconds - back) / base + origin;
        if (!std::isfinite(target) || std::abs(target) >= 9e18)
            break;
        if (av_seek_frame(format, stream->index, int64_t(target), AVSEEK_FLAG_BACKWARD) < 0)
            return false;
        const int64_t landed = nextKeyframeTime(format, stream);
        if (landed != AV_NOPTS_VALUE && (double(landed) - origin) * base <= seconds + 1e-6)
            return av_seek_frame(format, stream->index, int64_t(target), AVSEEK_FLAG_BACKWARD) >= 0; // the same landing again
        back = back == 0 ? 0.5 : back * 2;
    }
    return av_seek_frame(format, stream->index, int64_t(origin), AVSEEK_FLAG_BACKWARD) >= 0
        || av_seek_frame(format, stream->index, INT64_MIN, AVSEEK_FLAG_BACKWARD | AVSEEK_FLAG_ANY) >= 0;
}

// Decodes one stream, handing each frame to a callback that returns false to stop.
class StreamDecoder
{
public:
    // threads as openDecoder takes them.
    StreamDecoder(MediaInput &input, AVStream *stream, int threads = 1)
        : m_input(input)
        , m_stream(stream)
        , m_codec(openDecoder(stream, threads))
        , m_packet(av_packet_alloc())
        , m_frame(av_frame_alloc())
    {
        if (!m_packet || !m_frame)
            failFFmpeg(AVERROR(ENOMEM));
    }

    AVCodecContext *codec() const { return m_codec.get(); }

    void seekBefore(double seconds)
    {
        if (!seekKeyframeAtOrBefore(m_input.format(), m_stream, seconds))
            av_seek_frame(m_input.format(), m_stream->index, INT64_MIN, AVSEEK_FLAG_BACKWARD | AVSEEK_FLAG_ANY);
        avcodec_flush_buffers(m_codec.get());
        m_flushed = false;
    }

    // Feeds packets until the callback declines or the stream ends.
    template<typename Callback>
    void run(const std::stop_token &stop, Callback &&onFrame)
    {
        run(stop, std::forward<Callback>(onFrame), [](const AVPacket *) {});
    }

    // The same, with beforeSend seeing each packet of the stream before the
    // decoder does (it may set the codec's skip_frame for that packet).
    template<typename Callback, typename BeforeSend>
    void run(const std::stop_token &stop, Callback &&onFrame, BeforeSend &&beforeSend)
    {
        for (;;) {
            throwIfCancelled(stop);
            int received = avcodec_receive_frame(m_codec.get(), m_frame.get());
            if (received == 0) {
                const bool more = onFrame(m_frame.get());
                av_frame_unref(m_frame.get());
                if (!more)
                    return;
                continue;
            }
            // Anything but a frame or the end (EAGAIN, a damaged frame) asks for the next packet.
            if (received == AVERROR_EOF || m_flushed)
                return;
            const int read = av_read_frame(m_input.format(), m_packet.get());
            if (read == AVERROR_EOF) {
                avcodec_send_packet(m_codec.get(), nullptr);
                m_flushed = true;
                continue;
            }
            if (read < 0)
                failFFmpeg(read);
            if (m_packet->stream_index == m_stream->index) {
                beforeSend(m_packet.get());
                avcodec_send_packet(m_codec.get(), m_packet.get()); // damaged packets are skipped
            }
            av_packet_unref(m_packet.get());
        }
    }

    double seconds(int64_t timestamp) const { return secondsBetween(timelineOrigin(m_input.format(), m_stream), timestamp, m_stream->time_base); }

    // When a frame or packet that starts at timestamp ends, in seconds: by its
    // duration, else one frame at the average rate; its start when neither is known.
    double endOf(int64_t timestamp, int64_t duration) const
    {
        if (duration > 0 && timestamp <= INT64_MAX - duration)
            return seconds(timestamp + duration);
        const AVRational rate = m_stream->avg_frame_rate;
        return rate.num > 0 && rate.den > 0 ? seconds(timestamp) + double(rate.den) / rate.num : seconds(timestamp);
    }

private:
    MediaInput &m_input;
    AVStream *m_stream;
    std::unique_ptr<AVCodecContext, CodecCloser> m_codec;
    PacketPtr m_packet;
    FramePtr m_frame;
    bool m_flushed = false;
};


} // namespace tolvane::mediaio
