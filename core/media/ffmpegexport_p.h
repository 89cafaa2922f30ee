#pragma once

// The steps every clip export shares over FFmpeg: the clip in seconds, the
// seek to its start, the decoding loop over the input, encoders, and the
// muxer that writes the output file through our own I/O. Private to the
// framework and the application's exports.

#include "core/base/cancellationerror.h"
#include "core/media/ffmpegmedia_p.h"

#include <QFile>
#include <QString>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <functional>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

extern "C" {
#include <libavcodec/bsf.h>
}

namespace tolvane::mediaio {

// The length of the input as its container gives it (the facts' rule), in
// seconds; 0 when it gives none.
inline double containerLength(const AVFormatContext *format, const AVStream *stream)
{
    double seconds = 0;
    if (format->duration != AV_NOPTS_VALUE && format->duration > 0)
        seconds = double(format->duration) / AV_TIME_BASE;
    else if (stream && stream->duration != AV_NOPTS_VALUE && stream->duration > 0)
        seconds = double(stream->duration) * av_q2d(stream->time_base);
    return std::isfinite(seconds) && seconds > 0 ? seconds : 0;
}

// The part of the source an export writes, in seconds; a start that is not a
// number above 0 counts as 0.
struct ClipSpan {
    double start = 0;
    double length = 0;

    // A length of infinity runs to the end of the media, as the container of
    // stream's input gives it. A clip without length writes nothing, so it is
    // refused before any file is made.
    static ClipSpan of(double start, double duration, const AVFormatContext *format, const AVStream *stream)
    {
        ClipSpan clip { std::isfinite(start) && start > 0 ? start : 0, 0 };
        if (duration == HUGE_VAL)
            clip.length = std::max(containerLength(format, stream) - clip.start, 0.0);
        else if (std::isfinite(duration) && duration > 0)
            clip.length = duration;
        if (!(clip.length > 0))
            throw MediaError(MediaError::exportFailed, duration == HUGE_VAL && containerLength(format, stream) <= 0
                                                           ? QStringLiteral("the media does not say how long it is")
                                                           : QStringLiteral("the clip is empty"));
        return clip;
    }
    double end() const { return start + length; }
};

// Where the file's time line starts, in the stream's time base (timelineOrigin).
inline double streamOrigin(const AVFormatContext *format, const AVStream *stream)
{
    return double(timelineOrigin(format, stream));
}

// An export's failure with FFmpeg's text.
inline void checkExport(int result)
{
    if (result < 0)
        throw MediaError(MediaError::exportFailed, ffmpegText(result));
}

// The input's stream info and its first video stream; an input without one cannot be exported.
inline AVStream *exportedVideo(MediaInput &input)
{
    input.findStreamInfo();
    AVStream *video = input.firstStream(AVMEDIA_TYPE_VIDEO);
    if (!video)
        fail(MediaError::exportFailed);
    return video;
}

inline const AVOutputFormat *outputFormat(const char *name)
{
    const AVOutputFormat *format = av_guess_format(name, nullptr, nullptr);
    if (!format)
        fail(MediaError::exportFailed);
    return format;
}

// Whether the stream's packets carry no times (an elementary stream's: the
// first ones read gave it no start): they are timed by their order and
// length, so the input is read from its start.
inline bool untimedStream(const AVFormatContext *format, const AVStream *stream)
{
    return (format->iformat && (format->iformat->flags & AVFMT_NOTIMESTAMPS)) || stream->start_time == AV_NOPTS_VALUE;
}

// Moves the input to the keyframe at or before start seconds of the file's time line.
inline void seekToClipStart(AVFormatContext *format, const AVStream *stream, double start)
{
    if (untimedStream(format, stream))
        return;
    if (start > 0)
        seekKeyframeAtOrBefore(format, stream, start);
}

// The packets a decoder refused. Damaged packets are skipped, as players skip
// them, until the stream is more damage than media: more than 64 refused and
// more than two thirds of those sent. At its end, checkWhole() also fails a
// stream with more than two thirds refused however few it sent, and one that
// sent packets and gave no frame. A decoder out of memory fails at once.
class RefusedPackets
{
public:
    explicit RefusedPackets(const AVStream *stream)
        : m_kind(stream->codecpar->codec_type == AVMEDIA_TYPE_AUDIO ? "sound" : "picture")
    {
    }

    void sent() { ++m_sent; }
    void decoded() { ++m_decoded; }

    void refused(int error)
    {
        if (error == AVERROR(ENOMEM))
            failFFmpeg(error);
        ++m_refused;
        m_error = error;
        if (m_refused > 64 && mostlyRefused())
            fail();
    }

    void checkWhole() const
    {
        if (m_sent > 0 && (m_decoded == 0 || mostlyRefused()))
            fail();
    }

private:
    bool mostlyRefused() const { return m_refused * 3 > m_sent * 2; }

    [[noreturn]] void fail() const
    {
        const QString reason = m_refused > 0 ? QStringLiteral(": ") + ffmpegText(m_error) : QString();
        if (m_decoded == 0)
            throw MediaError(MediaError::decodeFailed,
                             QStringLiteral("none of the %1 %2 packets could be decoded%3").arg(m_sent).arg(QLatin1String(m_kind), reason));
        throw MediaError(MediaError::decodeFailed,
                         QStringLiteral("%1 of %2 %3 packets could not be decoded%4").arg(m_refused).arg(m_sent).arg(QLatin1String(m_kind), reason));
    }

    const char *m_kind;
    qint64 m_sent = 0;
    qint64 m_refused = 0;
    qint64 m_decoded = 0;
    int m_error = 0;
};

// Feeds the decoder of stream from the input until done() holds or the
// input ends. Every packet read goes first to seePacket; the stream's own
// go to the decoder while decoding() holds, and its frames to takeFrame.
// Returns true when the input ended (the decoder was then sent its end); a
// stream too damaged to decode fails (RefusedPackets).
template<typename Done, typename Decoding, typename TakeFrame, typename SeePacket>
bool decodeClip(MediaInput &input, const AVStream *stream, AVCodecContext *decoder, const std::stop_token &stop, Done &&done, Decoding &&decoding,
                TakeFrame &&takeFrame, SeePacket &&seePacket)
{
    PacketPtr packet(av_packet_alloc());
    FramePtr frame(av_frame_alloc());
    if (!packet || !frame)
        failFFmpeg(AVERROR(ENOMEM));
    bool flushed = false;
    RefusedPackets refused(stream);
    while (!done()) {
        throwIfCancelled(stop);
        if (decoding()) {
            const int received = avcodec_receive_frame(decoder, frame.get());
            if (received == 0) {
                refused.decoded();
                takeFrame(frame.get());
                av_frame_unref(frame.get());
                continue;
            }
            if (received == AVERROR_EOF)
                break;
            if (received != AVERROR(EAGAIN)) {
                refused.refused(received);
                continue;
            }
        }
        if (flushed)
            break;
        const int read = av_read_frame(input.format(), packet.get());
        if (read == AVERROR_EOF) {
            avcodec_send_packet(decoder, nullptr);
            flushed = true;
            continue;
        }
        if (read < 0) {
            throwIfCancelled(stop); // an interrupted read
            throw MediaError(MediaError::decodeFailed, ffmpegText(read));
        }
        const bool own = packet->stream_index == stream->index;
        seePacket(packet.get());
        if (own && decoding()) {
            refused.sent();
            const int sent = avcodec_send_packet(decoder, packet.get());
            if (sent < 0 && sent != AVERROR(EAGAIN)) {
                av_packet_unref(packet.get());
                refused.refused(sent);
            }
        }
        av_packet_unref(packet.get());
    }
    refused.checkWhole();
    return flushed;
}

// A decoded picture's start in seconds of the file's time line; not a number without a time.
inline double pictureTime(const AVFrame *frame, const AVFormatContext *format, const AVStream *stream)
{
    if (frame->best_effort_timestamp == AV_NOPTS_VALUE)
        return std::nan("");
    return (double(frame->best_effort_timestamp) - streamOrigin(format, stream)) * av_q2d(stream->time_base);
}

// How long a decoded picture shows: its packet's duration, else one frame at the average rate, else 0.
inline double pictureLength(const AVFrame *frame, const AVStream *stream)
{
    const AVRational rate = stream->avg_frame_rate;
    return frame->pkt_duration > 0 ? double(frame->pkt_duration) * av_q2d(stream->time_base) : rate.num > 0 && rate.den > 0 ? av_q2d(av_inv_q(rate)) : 0;
}

// An encoder of codec, set up by configure before it opens.
template<typename Configure>
std::unique_ptr<AVCodecContext, CodecCloser> openEncoder(const AVCodec *codec, Configure &&configure)
{
    if (!codec)
        fail(MediaError::exportFailed);
    std::unique_ptr<AVCodecContext, CodecCloser> encoder(avcodec_alloc_context3(codec));
    if (!encoder)
        failFFmpeg(AVERROR(ENOMEM));
    configure(encoder.get());
    checkExport(avcodec_open2(encoder.get(), codec, nullptr));
    return encoder;
}

// The temporary file as FFmpeg's output, written with write(2) so that a
// failure keeps its errno.
struct FileSink {
    int fd = -1;
    int error = 0;
    bool discarding = false; // takes every write and keeps nothing

    ~FileSink()
    {
        if (fd >= 0)
            ::close(fd);
    }

    static int write(void *opaque, uint8_t *buffer, int size)
    {
        auto *sink = static_cast<FileSink *>(opaque);
        if (sink->discarding)
            return size;
        int written = 0;
        while (written < size) {
            const ssize_t count = ::write(sink->fd, buffer + written, size_t(size - written));
            if (count < 0) {
                if (errno == EINTR)
                    continue;
                sink->error = errno;
                return AVERROR(errno);
            }
            written += int(count);
        }
        return size;
    }

    static int64_t seek(void *opaque, int64_t offset, int whence)
    {
        auto *sink = static_cast<FileSink *>(opaque);
        if (sink->discarding)
            return AVERROR(ESPIPE);
        whence &= ~AVSEEK_FORCE;
        if (whence == AVSEEK_SIZE) {
            struct stat info {};
            return ::fstat(sink->fd, &info) == 0 ? int64_t(info.st_size) : AVERROR(errno);
        }
        const off_t position = ::lseek(sink->fd, off_t(offset), whence);
        return position < 0 ? AVERROR(errno) : int64_t(position);
    }
};

struct OutputCloser {
    void operator()(AVFormatContext *context) const { avformat_free_context(context); }
};

// An export's output: a muxer writing into the sink's file. A write that
// fails in the file goes to writeFailed with its errno (which throws the
// caller's file error); any other failure is exportFailed.
class MediaMuxer
{
public:
    using WriteFailure = std::function<void(int errorNumber)>;

    MediaMuxer(FileSink &sink, const AVOutputFormat *format, const QString &path, WriteFailure writeFailed)
        : m_sink(sink)
        , m_writeFailed(std::move(writeFailed))
    {
        requireLibraries();
        AVFormatContext *context = nullptr;
        if (int result = avformat_alloc_output_context2(&context, format, nullptr, QFile::encodeName(path).constData()); result < 0 || !context)
            throw MediaError(MediaError::exportFailed, ffmpegText(result < 0 ? result : AVERROR(ENOMEM)));
        m_context.reset(context);
        constexpr int bufferSize = 64 * 1024;
        auto *buffer = static_cast<unsigned char *>(av_malloc(bufferSize));
        if (!buffer)
            failFFmpeg(AVERROR(ENOMEM));
        m_io.reset(avio_alloc_context(buffer, bufferSize, 1, &m_sink, nullptr, FileSink::write, FileSink::seek));
        if (!m_io) {
            av_free(buffer);
            failFFmpeg(AVERROR(ENOMEM));
        }
        context->pb = m_io.get();
        context->flags |= AVFMT_FLAG_CUSTOM_IO;
    }

    ~MediaMuxer()
    {
        // A muxer may hold packets until its trailer (the GIF muxer its last
        // frame): an output given up on still gets one, into nothing.
        if (m_headerWritten && !m_ended) {
            m_sink.discarding = true;
            av_write_trailer(m_context.get());
        }
        m_context.reset(); // the muxer before its I/O
    }

    MediaMuxer(const MediaMuxer &) = delete;
    MediaMuxer &operator=(const MediaMuxer &) = delete;

    AVFormatContext *context() const { return m_context.get(); }

    AVStream *newStream()
    {
        AVStream *stream = avformat_new_stream(m_context.get(), nullptr);
        if (!stream)
            failFFmpeg(AVERROR(ENOMEM));
        return stream;
    }

    // The file's error first, then FFmpeg's.
    void check(int result)
    {
        if (m_sink.error)
            m_writeFailed(m_sink.error);
        if (result < 0)
            throw MediaError(MediaError::exportFailed, ffmpegText(result));
    }

    void writeHeader(AVDictionary **options = nullptr)
    {
        const int result = avformat_write_header(m_context.get(), options);
        m_headerWritten = result >= 0;
        check(result);
    }
    // Interleaved with the other streams' packets.
    void write(AVPacket *packet) { check(av_interleaved_write_frame(m_context.get(), packet)); }
    // As it comes, for a file of one stream.
    void writeInOrder(AVPacket *packet) { check(av_write_frame(m_context.get(), packet)); }

    // Writes the trailer and closes the file.
    void finish()
    {
        m_ended = true;
        check(av_write_trailer(m_context.get()));
        avio_flush(m_io.get());
        check(m_io->error);
        if (::close(std::exchange(m_sink.fd, -1)) != 0)
            m_writeFailed(errno);
    }

private:
    FileSink &m_sink;
    WriteFailure m_writeFailed;
    bool m_headerWritten = false;
    bool m_ended = false; // the trailer was asked for
    std::unique_ptr<AVIOContext, IoCloser> m_io;
    std::unique_ptr<AVFormatContext, OutputCloser> m_context;
};

struct BitstreamFilterCloser {
    void operator()(AVBSFContext *context) const { av_bsf_free(&context); }
};

// Sends a picture to the encoder (nullptr drains it) and writes each packet
// it gives back, one frame of the encoder's time base long, through the
// bitstream filter when there is one (in the encoder's time base).
inline void encodePictures(AVCodecContext *encoder, const AVFrame *frame, const AVStream *stream, MediaMuxer &muxer, AVBSFContext *filter = nullptr)
{
    checkExport(avcodec_send_frame(encoder, frame));
    PacketPtr packet(av_packet_alloc());
    if (!packet)
        failFFmpeg(AVERROR(ENOMEM));
    const auto write = [&] {
        av_packet_rescale_ts(packet.get(), encoder->time_base, stream->time_base);
        packet->stream_index = stream->index;
        muxer.write(packet.get());
    };
    const auto filtered = [&] {
        for (;;) {
            const int got = av_bsf_receive_packet(filter, packet.get());
            if (got == AVERROR(EAGAIN) || got == AVERROR_EOF)
                return;
            checkExport(got);
            write();
        }
    };
    for (;;) {
        const int received = avcodec_receive_packet(encoder, packet.get());
        if (received == AVERROR(EAGAIN) || received == AVERROR_EOF)
            break;
        checkExport(received);
        packet->duration = 1;
        if (!filter) {
            write();
            continue;
        }
        checkExport(av_bsf_send_packet(filter, packet.get()));
        filtered();
    }
    if (filter && !frame) {
        checkExport(av_bsf_send_packet(filter, nullptr));
        filtered();
    }
}

// Writes a copied packet of input (a stream of format) into output, its times
// moved so that the clip starts at 0; times that no longer fit are a decoding failure.
inline void copyPacket(AVPacket *packet, const AVFormatContext *format, const AVStream *input, const AVStream *output, double clipStart, MediaMuxer &muxer)
{
    const double shift = std::round(clipStart / av_q2d(input->time_base) + streamOrigin(format, input));
    const auto moved = [shift](int64_t &time) {
        return std::abs(shift) < 9e18 && !__builtin_sub_overflow(time, int64_t(shift), &time) && time != AV_NOPTS_VALUE;
    };
    if (!moved(packet->pts) || (packet->dts != AV_NOPTS_VALUE && !moved(packet->dts)))
        throw MediaError(MediaError::decodeFailed, QStringLiteral("a packet's time is out of range"));
    packet->pos = -1;
    av_packet_rescale_ts(packet, input->time_base, output->time_base);
    packet->stream_index = output->index;
    muxer.write(packet);
}

} // namespace tolvane::mediaio
