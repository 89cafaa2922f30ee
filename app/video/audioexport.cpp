// The audio exports: decode with libavcodec, convert with libswresample to
// interleaved 16-bit PCM at the output rate and channels, encode, mux.
#include "app/video/clipreach_p.h"
#include "app/video/exportoutput.h"
#include "app/video/mediaexportengine.h"
#include "app/video/soundslice_p.h"

#include "core/base/cancellationerror.h"
#include "core/media/ffmpegexport_p.h"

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

// How one format is written. muxer and encoder are FFmpeg names, and sampleFormat must be one that
// encode() can fill: S16, S16P or FLTP.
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
    // Reached by a format without a case above; leaving out a default lets the compiler warn about
    // an enumerator that was forgotten.
    fail(MediaError::formatNotRecognized);
}

// One export, run once. The constructor opens the source and settles rate, channels and layout;
// run() then pulls the sound through. Each decoded frame is cut to the clip by takeFrame(),
// converted into m_pending by convert() and resample(), split into encoder-sized chunks by
// encodePending(), and passed by encode() and send() to the muxer.
class AudioExport
{
public:
    // m_input is declared before m_stop and so copies the token before it is moved from; with the
    // members swapped it would get an empty one. fraction is kept by reference and must outlive
    // the export.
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
        m_clip = ClipSpan::of(clip.start, clip.duration, m_input.format(), m_stream);
        const AVCodecParameters *parameters = m_stream->codecpar;
        // Stream parameters may leave the rate or the channel count at 0; then the fallbacks of
        // 44100 Hz and two channels apply.
        const bool known = parameters->sample_rate > 0 && parameters->ch_layout.nb_channels > 0;
        // Options other than original carry the rate in hertz as their enum value. With original,
        // a 48000 Hz source stays at 48000.
        m_outRate = sampleRate != AudioSampleRateOption::original ? int(sampleRate) : known ? parameters->sample_rate : 44100;
        m_outChannels = known ? std::max(1, parameters->ch_layout.nb_channels) : 2;
        // AAC output is at most stereo: six source channels become two here but stay six for the
        // other formats.
        if (format == AudioExportFormat::m4a)
            m_outChannels = std::min(m_outChannels, 2);
        // The source's layout is kept only if its channel count survived and its order is
        // specified. Otherwise the default layout for the count is used, such as stereo when six
        // channels were reduced to two.
        if (known && parameters->ch_layout.nb_channels == m_outChannels && parameters->ch_layout.order != AV_CHANNEL_ORDER_UNSPEC)
            av_channel_layout_copy(&m_outLayout, &parameters->ch_layout);
        else
            av_channel_layout_default(&m_outLayout, m_outChannels);
        m_decoder = openDecoder(m_stream);
        m_output = std::make_unique<ExportOutput>(destination.toLocalFile(), encodingOf(format).extension);
    }

    ~AudioExport() { av_channel_layout_uninit(&m_outLayout); }

    void run()
    {
        // The order matters: the muxer writes through the descriptor that create() returns and
        // copies its stream parameters from the opened encoder. place() comes last, so an export
        // that throws earlier never reaches it.
        writeExport(*m_output, [this] {
            m_sink.fd = m_output->create();
            openEncoder();
            openMuxer();
            decode();
            finish();
            // Asked again because a stop may arrive while finish() writes the last packets.
            throwIfCancelled(m_stop);
            m_output->place();
        });
    }

private:
    void openEncoder()
    {
        const Encoding encoding = encodingOf(m_format);
        const AVCodec *codec = avcodec_find_encoder_by_name(encoding.encoder);
        // The qualified name is needed, as the plain one would find this member function. FFmpeg
        // takes these settings when the codec is opened, so they are made in the callback and not
        // on the returned encoder.
        m_encoder = mediaio::openEncoder(codec, [&](AVCodecContext *encoder) {
            encoder->sample_rate = m_outRate;
            encoder->sample_fmt = encoding.sampleFormat;
            // One tick is one sample, which lets encode() count timestamps in samples.
            encoder->time_base = AVRational { 1, m_outRate };
            if (int result = av_channel_layout_copy(&encoder->ch_layout, &m_outLayout); result < 0)
                failFFmpeg(result);
            if (m_format == AudioExportFormat::m4a)
                encoder->bit_rate = MediaExportEngine::aacBitRate(m_bitRate, m_outChannels);
            encoder->bits_per_raw_sample = 16;
            // Such containers keep the codec's setup data in their header instead of in the
            // packets. The encoder has to know before it opens, and openMuxer() then copies that
            // data with the parameters.
            if (outputFormat(encoding.muxer)->flags & AVFMT_GLOBALHEADER)
                encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        });
        // A codec with a fixed frame size, such as AAC with 1024 samples, must get exactly that
        // many except in its last frame. Codecs that take any size get 4096.
        m_chunk = (codec->capabilities & AV_CODEC_CAP_VARIABLE_FRAME_SIZE) || m_encoder->frame_size <= 0 ? 4096 : m_encoder->frame_size;
    }

    void openMuxer()
    {
        // A write error names the destination the user chose, not the temporary file that is being
        // written.
        m_muxer = std::make_unique<MediaMuxer>(m_sink, outputFormat(encodingOf(m_format).muxer), m_output->temporaryPath(),
                                               [this](int error) { throw writeFailure(error, m_output->destination()); });
        // No tags, not even the muxer's own name.
        m_muxer->context()->flags |= AVFMT_FLAG_BITEXACT;
        AVStream *stream = m_muxer->newStream();
        if (int result = avcodec_parameters_from_context(stream->codecpar, m_encoder.get()); result < 0)
            failFFmpeg(result);
        // Only a wish: writing the header may change the stream's time base, so packet times have
        // to be converted to what m_outStream holds afterwards.
        stream->time_base = m_encoder->time_base;
        m_outStream = stream;
        m_muxer->writeHeader();
    }

    void decode()
    {
        if (m_clip.start > 0) {
            // A seek leaves the decoder with state from the old position, hence the flush. A clip
            // that starts at 0 reads from the beginning without either.
            seekToClipStart(m_input.format(), m_stream, m_clip.start);
            avcodec_flush_buffers(m_decoder.get());
        }
        MediaReach reach;
        decodeClip(
            m_input, m_stream, m_decoder.get(), m_stop, [this] { return m_reachedEnd; }, [] { return true; },
            [this](const AVFrame *frame) { takeFrame(frame); },
            [&](const AVPacket *packet) {
                // As unsigned, a negative index becomes a huge number, so the one comparison
                // rejects both bad ends.
                if (unsigned(packet->stream_index) < m_input.format()->nb_streams)
                    reach.see(packet, m_input.format(), m_input.format()->streams[packet->stream_index]);
            });
        // The input ended: the sound must reach the clip end, or its own end before it, within one frame.
        if (m_reachedEnd)
            return;
        // Cancellation is looked at first, since a stopped read also ends without m_reachedEnd and
        // would otherwise be reported as broken media.
        throwIfCancelled(m_stop);
        checkInputEnd(m_input);
        // This test uses the packets seen, the next one the decoded sound alone, so the message
        // tells whether the media or just its sound stopped short.
        if (!reach.covers(m_clip.end()))
            throw MediaError(MediaError::decodeFailed, QStringLiteral("the media ends at %1 s of %2 s").arg(reach.end()).arg(m_clip.end()));
        if (!streamReached(m_input.format(), m_stream, m_decodedEnd, m_lastFrameLength, m_clip.end()))
            throw MediaError(MediaError::decodeFailed, QStringLiteral("the sound ends at %1 s of %2 s").arg(m_decodedEnd).arg(m_clip.end()));
    }

    // Frames before the clip do turn up, as a seek may land early. For a clip from 10 s to 12 s, a
    // frame from 9.95 to 9.97 s only moves m_decodedEnd, while one from 11.99 to 12.01 s sets
    // m_reachedEnd and still has the samples of its slice converted.
    void takeFrame(const AVFrame *frame)
    {
        SoundSlice slice;
        if (!sliceSound(frame, m_input.format(), m_stream, m_decoder->sample_rate, m_decodedEnd, m_clip.start, m_clip.end(), slice))
            return;
        // The maximum keeps a late or overlapping frame from moving the end backwards.
        m_decodedEnd = std::max(m_decodedEnd, slice.end());
        m_lastFrameLength = slice.length;
        if (slice.end() >= m_clip.end())
            m_reachedEnd = true;
        if (slice.end() <= m_clip.start)
            return;
        if (slice.last > slice.first) {
            // The first kept slice has no earlier end to measure a gap from, so it gets none.
            convert(frame, slice, m_keptAny ? soundGap(m_keptEnd, slice) : 0);
            m_keptEnd = slice.keptTo();
            m_keptAny = true;
        }
        // Relaxed order is enough: the number is only a progress display and no other data is
        // published through it.
        m_fraction.store(audioExportProgress(slice.time - m_clip.start, m_clip.length), std::memory_order_relaxed);
    }

    // The slice's samples, after gap seconds of silence.
    void convert(const AVFrame *frame, const SoundSlice &slice, double gap)
    {
        // Opened with the first kept frame, whose real format and layout set the converter up.
        if (!m_resampler) {
            m_resampler = openSoundConverter(frame, m_decoder->sample_rate, m_outLayout, AV_SAMPLE_FMT_S16, m_outRate);
            m_inChannels = frame->ch_layout.nb_channels;
            m_inFormat = AVSampleFormat(frame->format);
        }
        // The converter reads its input by the layout and format it was opened with; a frame with
        // others would be misread, so the export fails instead.
        if (frame->ch_layout.nb_channels != m_inChannels || frame->format != m_inFormat)
            throw MediaError(MediaError::decodeFailed, QStringLiteral("the sound changes its layout"));
        // Silence where skipped packets left a gap, so that the sound keeps its times.
        if (gap > 0)
            silenceLike(frame, slice.rate, gap, [this](const uint8_t **planes, int count) { resample(planes, count); });
        // The pointers already start at slice.first, so the count is the difference: a slice from
        // 200 to 1024 gives 824 samples per channel.
        std::vector<const uint8_t *> planes = soundPlanesFrom(frame, slice.first);
        resample(planes.data(), slice.last - slice.first);
    }

    // Appends the converted samples to m_pending and encodes the chunks that are full. A null
    // input with count 0 draws out the samples the converter still holds back.
    void resample(const uint8_t **input, int count)
    {
        // An upper bound, in samples per channel. With room for 1120 and two channels the buffer
        // grows by 2240 values; if 1100 are made it is cut back to 2200.
        const int room = swr_get_out_samples(m_resampler.get(), count);
        if (room < 0)
            throw MediaError(MediaError::decodeFailed, ffmpegText(room));
        const size_t offset = m_pending.size();
        m_pending.resize(offset + size_t(room) * size_t(m_outChannels));
        // Taken after the resize, which may have moved the buffer.
        auto *out = reinterpret_cast<uint8_t *>(m_pending.data() + offset);
        const int made = swr_convert(m_resampler.get(), &out, room, input, count);
        if (made < 0)
            throw MediaError(MediaError::decodeFailed, ffmpegText(made));
        m_pending.resize(offset + size_t(made) * size_t(m_outChannels));
        encodePending(false);
    }

    // Encodes whole chunks and leaves the rest for the next call, unless last is set. With chunks
    // of 1024, two channels and 5000 values there are 2500 samples: two chunks go out and 452
    // samples wait, or follow as a short chunk at the end.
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
        // Erasing only once more than half is used up means that fewer values are moved than were
        // encoded, so the cost stays small over a long export. In the example above 4096 of 5000
        // are dropped and 904 move to the front.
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
        // The encoder may still hold the previous buffer, so the frame lets go of it and gets a
        // new one below. Unreferencing also resets the fields, which is why they are all set
        // again.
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
                // extended_data reaches every plane, while data has room for just eight. Channel c
                // of sample i lies at i * channels + c, so the right channel of stereo sample 3 is
                // value 7.
                auto *plane = reinterpret_cast<int16_t *>(frame->extended_data[c]);
                for (int i = 0; i < count; ++i)
                    plane[i] = samples[size_t(i) * size_t(channels) + size_t(c)];
            }
            break;
        case AV_SAMPLE_FMT_FLTP:
            for (int c = 0; c < channels; ++c) {
                auto *plane = reinterpret_cast<float *>(frame->extended_data[c]);
                // Maps the 16-bit range to -1.0 up to just under 1.0: -32768 gives -1.0 and 16384
                // gives 0.5.
                for (int i = 0; i < count; ++i)
                    plane[i] = float(samples[size_t(i) * size_t(channels) + size_t(c)]) / 32768.0f;
            }
            break;
        default:
            fail(MediaError::exportFailed);
        }
        // Counted in samples, matching the encoder's time base: chunks of 1024 start at 0, 1024
        // and 2048.
        frame->pts = m_nextPts;
        m_nextPts += count;
        send(frame);
    }

    // A null frame tells the encoder that the input has ended, so that it hands out the packets it
    // was holding; no frame may follow it.
    void send(const AVFrame *frame)
    {
        if (!m_packet) {
            m_packet.reset(av_packet_alloc());
            if (!m_packet)
                failFFmpeg(AVERROR(ENOMEM));
        }
        encodeSound(m_encoder.get(), frame, m_outStream, m_packet.get(), [this](AVPacket *packet) { m_muxer->writeInOrder(packet); });
    }

    // Empties the stages in the order the sound passes them: converter, m_pending, encoder, muxer.
    // Any other order would lose what an earlier stage still held.
    void finish()
    {
        throwIfCancelled(m_stop);
        // There is no converter if no sample was kept, and then nothing to draw out of it.
        if (m_resampler) {
            resample(nullptr, 0);
        }
        encodePending(true);
        send(nullptr);
        m_muxer->finish();
    }

    MediaInput m_input;
    AudioExportFormat m_format;
    AudioBitRateOption m_bitRate;
    std::stop_token m_stop;
    std::atomic<double> &m_fraction;
    // Belongs to the input's format context, so it is valid only as long as m_input.
    AVStream *m_stream = nullptr;
    int m_outRate = 44100;
    int m_outChannels = 2;
    AVChannelLayout m_outLayout {};
    ClipSpan m_clip;
    std::unique_ptr<AVCodecContext, CodecCloser> m_decoder;
    std::unique_ptr<ExportOutput> m_output;
    FileSink m_sink;
    std::unique_ptr<AVCodecContext, CodecCloser> m_encoder;
    std::unique_ptr<MediaMuxer> m_muxer;
    AVStream *m_outStream = nullptr;
    std::unique_ptr<SwrContext, SwrCloser> m_resampler;
    int m_inChannels = 0;
    AVSampleFormat m_inFormat = AV_SAMPLE_FMT_NONE;
    std::vector<int16_t> m_pending; // interleaved output samples not yet encoded
    // Values at the front of m_pending that are already encoded. It counts single values, not
    // samples per channel, so it is always a multiple of m_outChannels.
    size_t m_consumed = 0;
    int m_chunk = 4096;
    int64_t m_nextPts = 0;
    FramePtr m_frame;
    PacketPtr m_packet;
    // End of the decoded sound in seconds of the source, frames before the clip included;
    // m_keptEnd follows converted slices only.
    double m_decodedEnd = 0;
    double m_lastFrameLength = 0;
    double m_keptEnd = 0; // where the last converted samples end, in seconds of the source
    bool m_keptAny = false;
    bool m_reachedEnd = false;
};

} // namespace

// Mono gets 128000 for k128 and 160000 for every other option, so k256 with one channel gives
// 160000. With more channels the option's enum value is the rate itself.
qint64 MediaExportEngine::aacBitRate(AudioBitRateOption option, int channels)
{
    if (channels == 1)
        return option == AudioBitRateOption::k128 ? 128000 : 160000;
    return qint64(option);
}

void MediaExportEngine::exportAudio(const QUrl &source, MediaTimeRange clip, const AudioExportOptions &options, const QUrl &destination,
                                    std::stop_token stop, std::atomic<double> &fraction)
{
    // FLAC has its own entry, exportFLAC(), which takes no bit rate.
    if (options.format == AudioExportFormat::flac)
        fail(MediaError::formatNotRecognized);
    AudioExport(source, clip, options.format, options.bitRate, options.sampleRate, destination, std::move(stop), fraction).run();
}

void MediaExportEngine::exportFLAC(const QUrl &source, MediaTimeRange clip, AudioSampleRateOption sampleRate, const QUrl &destination,
                                   std::stop_token stop, std::atomic<double> &fraction)
{
    // The bit rate only fills the parameter: openEncoder() reads it for m4a alone.
    AudioExport(source, clip, AudioExportFormat::flac, AudioBitRateOption::k256, sampleRate, destination, std::move(stop), fraction).run();
}

} // namespace tolvane
