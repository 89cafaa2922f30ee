// The audio exports: decode with libavcodec, convert with libswresample to
// interleaved 16-bit PCM at the output rate and channels, encode, mux.
#include "app/video/clipreach_p.h"
#include "app/video/exportoutput.h"
#include "app/video/exportsink_p.h"
#include "app/video/mediaexportengine.h"
#include "app/video/soundslice_p.h"

#include "core/base/cancellationerror.h"
#include "core/media/ffmpegmedia_p.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <vector>

#include <unistd.h>

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
}

namespace tolvane {

namespace {

using namespace mediaio;

struct Encoding {
    const char *muxer;
    const char *encoder;
    AVSampleFormat sampleFormat;
    QString extension;
};

Encoding encodingOf(AudioExportFormat format)
{
    switch (format) {
    case AudioExportFormat::m4a:
        return { "ipod", "aac", AV_SAMPLE_FMT_FLTP, QStringLiteral("m4a") };
    case AudioExportFormat::alac:
        return { "ipod", "alac", AV_SAMPLE_FMT_S16P, QStringLiteral("m4a") };
    case AudioExportFormat::wav:
        return { "wav", "pcm_s16le", AV_SAMPLE_FMT_S16, QStringLiteral("wav") };
    case AudioExportFormat::aiff:
        return { "aiff", "pcm_s16be", AV_SAMPLE_FMT_S16, QStringLiteral("aiff") };
    case AudioExportFormat::flac:
        return { "flac", "flac", AV_SAMPLE_FMT_S16, QStringLiteral("flac") };
    }
    fail(MediaError::formatNotRecognized);
}

class AudioExport
{
public:
    AudioExport(const QUrl &source, MediaTimeRange clip, AudioExportFormat format, AudioBitRateOption bitRate, AudioSampleRateOption sampleRate,
                const QUrl &destination, std::stop_token stop, std::atomic<double> &fraction)
        : m_input(source, stop)
        , m_format(format)
        , m_bitRate(bitRate)
        , m_stop(std::move(stop))
        , m_fraction(fraction)
    {
        m_input.findStreamInfo();
        m_stream = m_input.firstStream(AVMEDIA_TYPE_AUDIO);
        if (!m_stream)
            fail(MediaError::formatNotRecognized);
        const AVCodecParameters *parameters = m_stream->codecpar;
        const bool known = parameters->sample_rate > 0 && parameters->ch_layout.nb_channels > 0;
        m_outRate = sampleRate != AudioSampleRateOption::original ? int(sampleRate) : known ? parameters->sample_rate : 44100;
        m_outChannels = known ? std::max(1, parameters->ch_layout.nb_channels) : 2;
        if (format == AudioExportFormat::m4a)
            m_outChannels = std::min(m_outChannels, 2);
        if (known && parameters->ch_layout.nb_channels == m_outChannels && parameters->ch_layout.order != AV_CHANNEL_ORDER_UNSPEC)
            av_channel_layout_copy(&m_outLayout, &parameters->ch_layout);
        else
            av_channel_layout_default(&m_outLayout, m_outChannels);
        setClip(clip);
        m_decoder = openDecoder(m_stream);
        m_output = std::make_unique<ExportOutput>(destination.toLocalFile(), encodingOf(format).extension);
    }

    ~AudioExport() { av_channel_layout_uninit(&m_outLayout); }

    void run()
    {
        writeExport(*m_output, [this] {
            m_sink.fd = m_output->create();
            openEncoder();
            openMuxer();
            decode();
            finish();
            throwIfCancelled(m_stop);
            m_output->place();
        });
    }

private:
    void setClip(MediaTimeRange clip)
    {
        const double start = std::isfinite(clip.start) && clip.start > 0 ? clip.start : 0;
        const double duration = std::isfinite(clip.duration) && clip.duration > 0 ? clip.duration : 0;
        m_clipStart = start;
        m_clipEnd = start + duration;
    }

    void openEncoder()
    {
        const Encoding encoding = encodingOf(m_format);
        const AVCodec *codec = avcodec_find_encoder_by_name(encoding.encoder);
        if (!codec)
            fail(MediaError::exportFailed);
        m_encoder.reset(avcodec_alloc_context3(codec));
        if (!m_encoder)
            failFFmpeg(AVERROR(ENOMEM));
        m_encoder->sample_rate = m_outRate;
        m_encoder->sample_fmt = encoding.sampleFormat;
        m_encoder->time_base = AVRational { 1, m_outRate };
        if (int result = av_channel_layout_copy(&m_encoder->ch_layout, &m_outLayout); result < 0)
            failFFmpeg(result);
        if (m_format == AudioExportFormat::m4a)
            m_encoder->bit_rate = MediaExportEngine::aacBitRate(m_bitRate, m_outChannels);
        m_encoder->bits_per_raw_sample = 16;
        const AVOutputFormat *muxer = av_guess_format(encoding.muxer, nullptr, nullptr);
        if (!muxer)
            fail(MediaError::exportFailed);
        if (muxer->flags & AVFMT_GLOBALHEADER)
            m_encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        if (int result = avcodec_open2(m_encoder.get(), codec, nullptr); result < 0)
            throw MediaError(MediaError::exportFailed, ffmpegText(result));
        m_chunk = (codec->capabilities & AV_CODEC_CAP_VARIABLE_FRAME_SIZE) || m_encoder->frame_size <= 0 ? 4096 : m_encoder->frame_size;
    }

    void openMuxer()
    {
        const Encoding encoding = encodingOf(m_format);
        AVFormatContext *context = nullptr;
        if (int result = avformat_alloc_output_context2(&context, nullptr, encoding.muxer,
                                                        QFile::encodeName(m_output->temporaryPath()).constData()); result < 0 || !context)
            throw MediaError(MediaError::exportFailed, ffmpegText(result < 0 ? result : AVERROR(ENOMEM)));
        m_muxer.reset(context);
        // No tags, not even the muxer's own name.
        context->flags |= AVFMT_FLAG_BITEXACT;
        m_io = sinkWriter(m_sink);
        context->pb = m_io.get();
        context->flags |= AVFMT_FLAG_CUSTOM_IO;
        AVStream *stream = avformat_new_stream(context, nullptr);
        if (!stream)
            failFFmpeg(AVERROR(ENOMEM));
        if (int result = avcodec_parameters_from_context(stream->codecpar, m_encoder.get()); result < 0)
            failFFmpeg(result);
        stream->time_base = m_encoder->time_base;
        m_outStream = stream;
        checkWrite(avformat_write_header(context, nullptr));
    }

    // A write error of the file is a file error; any other one FFmpeg's.
    void checkWrite(int result)
    {
        if (m_sink.error)
            throw writeFailure(m_sink.error, m_output->destination());
        if (result < 0)
            throw MediaError(MediaError::exportFailed, ffmpegText(result));
    }

    void decode()
    {
        if (m_clipStart > 0) {
            const double target = m_clipStart / av_q2d(m_stream->time_base)
                                  + (m_stream->start_time == AV_NOPTS_VALUE ? 0 : double(m_stream->start_time));
            if (std::isfinite(target) && std::abs(target) < 9e18)
                av_seek_frame(m_input.format(), m_stream->index, int64_t(target), AVSEEK_FLAG_BACKWARD);
            avcodec_flush_buffers(m_decoder.get());
        }
        PacketPtr packet(av_packet_alloc());
        FramePtr frame(av_frame_alloc());
        if (!packet || !frame)
            failFFmpeg(AVERROR(ENOMEM));
        bool flushed = false;
        MediaReach reach;
        while (!m_reachedEnd) {
            throwIfCancelled(m_stop);
            const int received = avcodec_receive_frame(m_decoder.get(), frame.get());
            if (received == 0) {
                takeFrame(frame.get());
                av_frame_unref(frame.get());
                continue;
            }
            if (received == AVERROR_EOF)
                break;
            if (received != AVERROR(EAGAIN))
                throw MediaError(MediaError::decodeFailed, ffmpegText(received));
            const int read = av_read_frame(m_input.format(), packet.get());
            if (read == AVERROR_EOF) {
                if (flushed)
                    break;
                avcodec_send_packet(m_decoder.get(), nullptr);
                flushed = true;
                continue;
            }
            if (read < 0) {
                throwIfCancelled(m_stop); // an interrupted read
                throw MediaError(MediaError::decodeFailed, ffmpegText(read));
            }
            if (unsigned(packet->stream_index) < m_input.format()->nb_streams)
                reach.see(packet.get(), m_input.format()->streams[packet->stream_index]);
            if (packet->stream_index == m_stream->index) {
                const int sent = avcodec_send_packet(m_decoder.get(), packet.get());
                if (sent < 0 && sent != AVERROR(EAGAIN)) {
                    av_packet_unref(packet.get());
                    throw MediaError(MediaError::decodeFailed, ffmpegText(sent));
                }
            }
            av_packet_unref(packet.get());
        }
        // The input ended: the sound must reach the clip end, or its own end before it, within one frame.
        if (m_reachedEnd)
            return;
        throwIfCancelled(m_stop);
        checkInputEnd(m_input);
        if (!reach.covers(m_clipEnd))
            throw MediaError(MediaError::decodeFailed, QStringLiteral("the media ends at %1 s of %2 s").arg(reach.end()).arg(m_clipEnd));
        if (!streamReached(m_stream, m_decodedEnd, m_lastFrameLength, m_clipEnd))
            throw MediaError(MediaError::decodeFailed, QStringLiteral("the sound ends at %1 s of %2 s").arg(m_decodedEnd).arg(m_clipEnd));
    }

    void takeFrame(const AVFrame *frame)
    {
        SoundSlice slice;
        if (!sliceSound(frame, m_stream, m_decoder->sample_rate, m_decodedEnd, m_clipStart, m_clipEnd, slice))
            return;
        m_decodedEnd = std::max(m_decodedEnd, slice.end());
        m_lastFrameLength = slice.length;
        if (slice.end() >= m_clipEnd)
            m_reachedEnd = true;
        if (slice.end() <= m_clipStart)
            return;
        if (slice.last > slice.first)
            convert(frame, slice.first, slice.last - slice.first);
        m_fraction.store(audioExportProgress(slice.time - m_clipStart, m_clipEnd - m_clipStart), std::memory_order_relaxed);
    }

    void convert(const AVFrame *frame, int first, int count)
    {
        if (!m_resampler) {
            m_resampler = openSoundConverter(frame, m_decoder->sample_rate, m_outLayout, AV_SAMPLE_FMT_S16, m_outRate);
            m_inChannels = frame->ch_layout.nb_channels;
            m_inFormat = AVSampleFormat(frame->format);
        }
        if (frame->ch_layout.nb_channels != m_inChannels || frame->format != m_inFormat)
            throw MediaError(MediaError::decodeFailed, QStringLiteral("the sound changes its layout"));
        std::vector<const uint8_t *> planes = soundPlanesFrom(frame, first);
        resample(planes.data(), count);
    }

    void resample(const uint8_t **input, int count)
    {
        const int room = swr_get_out_samples(m_resampler.get(), count);
        if (room < 0)
            throw MediaError(MediaError::decodeFailed, ffmpegText(room));
        const size_t offset = m_pending.size();
        m_pending.resize(offset + size_t(room) * size_t(m_outChannels));
        auto *out = reinterpret_cast<uint8_t *>(m_pending.data() + offset);
        const int made = swr_convert(m_resampler.get(), &out, room, input, count);
        if (made < 0)
            throw MediaError(MediaError::decodeFailed, ffmpegText(made));
        m_pending.resize(offset + size_t(made) * size_t(m_outChannels));
        encodePending(false);
    }

    void encodePending(bool last)
    {
        const size_t frameSamples = size_t(m_outChannels);
        size_t available = (m_pending.size() - m_consumed) / frameSamples;
        while (available >= size_t(m_chunk) || (last && available > 0)) {
            const int count = int(std::min(available, size_t(m_chunk)));
            encode(m_pending.data() + m_consumed, count);
            m_consumed += size_t(count) * frameSamples;
            available -= size_t(count);
        }
        if (m_consumed > 0 && m_consumed * 2 > m_pending.size()) {
            m_pending.erase(m_pending.begin(), m_pending.begin() + std::ptrdiff_t(m_consumed));
            m_consumed = 0;
        }
    }

    void encode(const int16_t *samples, int count)
    {
        if (!m_frame) {
            m_frame.reset(av_frame_alloc());
            if (!m_frame)
                failFFmpeg(AVERROR(ENOMEM));
        }
        AVFrame *frame = m_frame.get();
        av_frame_unref(frame);
        frame->nb_samples = count;
        frame->format = m_encoder->sample_fmt;
        frame->sample_rate = m_outRate;
        if (int result = av_channel_layout_copy(&frame->ch_layout, &m_outLayout); result < 0)
            failFFmpeg(result);
        if (int result = av_frame_get_buffer(frame, 0); result < 0)
            failFFmpeg(result);
        const int channels = m_outChannels;
        switch (m_encoder->sample_fmt) {
        case AV_SAMPLE_FMT_S16:
            std::copy_n(samples, size_t(count) * size_t(channels), reinterpret_cast<int16_t *>(frame->data[0]));
            break;
        case AV_SAMPLE_FMT_S16P:
            for (int c = 0; c < channels; ++c) {
                auto *plane = reinterpret_cast<int16_t *>(frame->extended_data[c]);
                for (int i = 0; i < count; ++i)
                    plane[i] = samples[size_t(i) * size_t(channels) + size_t(c)];
            }
            break;
        case AV_SAMPLE_FMT_FLTP:
            for (int c = 0; c < channels; ++c) {
                auto *plane = reinterpret_cast<float *>(frame->extended_data[c]);
                for (int i = 0; i < count; ++i)
                    plane[i] = float(samples[size_t(i) * size_t(channels) + size_t(c)]) / 32768.0f;
            }
            break;
        default:
            fail(MediaError::exportFailed);
        }
        frame->pts = m_nextPts;
        m_nextPts += count;
        send(frame);
    }

    void send(const AVFrame *frame)
    {
        if (!m_packet) {
            m_packet.reset(av_packet_alloc());
            if (!m_packet)
                failFFmpeg(AVERROR(ENOMEM));
        }
        encodeSound(m_encoder.get(), frame, m_outStream, m_packet.get(), [this](AVPacket *packet) { checkWrite(av_write_frame(m_muxer.get(), packet)); });
    }

    void finish()
    {
        throwIfCancelled(m_stop);
        if (m_resampler) {
            resample(nullptr, 0);
        }
        encodePending(true);
        send(nullptr);
        checkWrite(av_write_trailer(m_muxer.get()));
        avio_flush(m_io.get());
        checkWrite(m_io->error);
        const int fd = std::exchange(m_sink.fd, -1);
        if (::close(fd) != 0)
            throw writeFailure(errno, m_output->destination());
    }

    MediaInput m_input;
    AudioExportFormat m_format;
    AudioBitRateOption m_bitRate;
    std::stop_token m_stop;
    std::atomic<double> &m_fraction;
    AVStream *m_stream = nullptr;
    int m_outRate = 44100;
    int m_outChannels = 2;
    AVChannelLayout m_outLayout {};
    double m_clipStart = 0;
    double m_clipEnd = 0;
    std::unique_ptr<AVCodecContext, CodecCloser> m_decoder;
    std::unique_ptr<ExportOutput> m_output;
    FileSink m_sink;
    std::unique_ptr<AVCodecContext, CodecCloser> m_encoder;
    std::unique_ptr<AVIOContext, IoCloser> m_io;
    std::unique_ptr<AVFormatContext, OutputCloser> m_muxer; // before its I/O
    AVStream *m_outStream = nullptr;
    std::unique_ptr<SwrContext, SwrCloser> m_resampler;
    int m_inChannels = 0;
    AVSampleFormat m_inFormat = AV_SAMPLE_FMT_NONE;
    std::vector<int16_t> m_pending; // interleaved output samples not yet encoded
    size_t m_consumed = 0;
    int m_chunk = 4096;
    int64_t m_nextPts = 0;
    FramePtr m_frame;
    PacketPtr m_packet;
    double m_decodedEnd = 0;
    double m_lastFrameLength = 0;
    bool m_reachedEnd = false;
};

} // namespace

qint64 MediaExportEngine::aacBitRate(AudioBitRateOption option, int channels)
{
    if (channels == 1)
        return option == AudioBitRateOption::k128 ? 128000 : 160000;
    return qint64(option);
}

void MediaExportEngine::exportAudio(const QUrl &source, MediaTimeRange clip, const AudioExportOptions &options, const QUrl &destination,
                                    std::stop_token stop, std::atomic<double> &fraction)
{
    if (options.format == AudioExportFormat::flac)
        fail(MediaError::formatNotRecognized);
    AudioExport(source, clip, options.format, options.bitRate, options.sampleRate, destination, std::move(stop), fraction).run();
}

void MediaExportEngine::exportFLAC(const QUrl &source, MediaTimeRange clip, AudioSampleRateOption sampleRate, const QUrl &destination,
                                   std::stop_token stop, std::atomic<double> &fraction)
{
    AudioExport(source, clip, AudioExportFormat::flac, AudioBitRateOption::k256, sampleRate, destination, std::move(stop), fraction).run();
}

} // namespace tolvane
