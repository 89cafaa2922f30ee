// Sound that cannot be copied into the export's container: decode, convert
// to planar float at the source rate (48 kHz when AAC has no such rate),
// queue, and encode AAC in the encoder's frame size.
#include "app/video/clipsoundencoder_p.h"

#include "app/video/mediaexportengine.h"
#include "app/video/soundslice_p.h"

#include <algorithm>
#include <vector>

namespace tolvane::mediaio {

namespace {

const AVCodec *aacEncoder()
{
    return avcodec_find_encoder(AV_CODEC_ID_AAC);
}

int aacRate(int rate)
{
    static constexpr int rates[] = { 96000, 88200, 64000, 48000, 44100, 32000, 24000, 22050, 16000, 12000, 11025, 8000 };
    return std::find(std::begin(rates), std::end(rates), rate) != std::end(rates) ? rate : 48000;
}

} // namespace

bool ClipSoundEncoder::fits(const AVOutputFormat *format)
{
    return format && aacEncoder() && avformat_query_codec(format, AV_CODEC_ID_AAC, FF_COMPLIANCE_NORMAL) == 1;
}

ClipSoundEncoder::ClipSoundEncoder(const AVFormatContext *source, AVStream *input, double clipStart, double clipEnd, AVFormatContext *muxer, Writer write)
    : m_source(source)
    , m_input(input)
    , m_clipStart(clipStart)
    , m_clipEnd(clipEnd)
    , m_write(std::move(write))
    , m_refused(input)
    , m_frame(av_frame_alloc())
    , m_chunk(av_frame_alloc())
    , m_packet(av_packet_alloc())
{
    if (!m_frame || !m_chunk || !m_packet)
        failFFmpeg(AVERROR(ENOMEM));
    m_decoder = openDecoder(input);
    const AVCodec *codec = aacEncoder();
    if (!codec)
        fail(MediaError::exportFailed);
    const AVCodecParameters *parameters = input->codecpar;
    const int channels = std::clamp(parameters->ch_layout.nb_channels, 1, 2);
    av_channel_layout_default(&m_layout, channels);
    const int rate = aacRate(parameters->sample_rate > 0 ? parameters->sample_rate : 48000);
    m_encoder.reset(avcodec_alloc_context3(codec));
    if (!m_encoder)
        failFFmpeg(AVERROR(ENOMEM));
    m_encoder->sample_rate = rate;
    m_encoder->sample_fmt = AV_SAMPLE_FMT_FLTP;
    m_encoder->time_base = AVRational { 1, rate };
    m_encoder->bit_rate = MediaExportEngine::aacBitRate(AudioBitRateOption::k256, channels);
    if (int result = av_channel_layout_copy(&m_encoder->ch_layout, &m_layout); result < 0)
        failFFmpeg(result);
    if (muxer->oformat->flags & AVFMT_GLOBALHEADER)
        m_encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (int result = avcodec_open2(m_encoder.get(), codec, nullptr); result < 0)
        throw MediaError(MediaError::exportFailed, ffmpegText(result));
    m_queue.reset(av_audio_fifo_alloc(AV_SAMPLE_FMT_FLTP, channels, std::max(m_encoder->frame_size, 1024) * 4));
    if (!m_queue)
        failFFmpeg(AVERROR(ENOMEM));
    m_output = avformat_new_stream(muxer, nullptr);
    if (!m_output)
        failFFmpeg(AVERROR(ENOMEM));
    if (int result = avcodec_parameters_from_context(m_output->codecpar, m_encoder.get()); result < 0)
        failFFmpeg(result);
    m_output->time_base = m_encoder->time_base;
}

ClipSoundEncoder::~ClipSoundEncoder()
{
    av_channel_layout_uninit(&m_layout);
}

bool ClipSoundEncoder::push(const AVPacket *packet)
{
    if (m_reachedEnd)
        return true;
    m_refused.sent();
    const int sent = avcodec_send_packet(m_decoder.get(), packet);
    if (sent < 0 && sent != AVERROR(EAGAIN) && sent != AVERROR_EOF)
        m_refused.refused(sent);
    receiveFrames();
    return m_reachedEnd;
}

void ClipSoundEncoder::receiveFrames()
{
    while (!m_reachedEnd) {
        const int received = avcodec_receive_frame(m_decoder.get(), m_frame.get());
        if (received == AVERROR(EAGAIN) || received == AVERROR_EOF)
            return;
        if (received < 0) {
            m_refused.refused(received);
            continue;
        }
        m_refused.decoded();
        take(m_frame.get());
        av_frame_unref(m_frame.get());
    }
}

void ClipSoundEncoder::take(const AVFrame *frame)
{
    SoundSlice slice;
    if (!sliceSound(frame, m_source, m_input, m_decoder->sample_rate, m_decodedEnd, m_clipStart, m_clipEnd, slice))
        return;
    m_decodedEnd = std::max(m_decodedEnd, slice.end());
    m_lastFrameLength = slice.length;
    if (slice.end() >= m_clipEnd)
        m_reachedEnd = true;
    if (slice.end() <= m_clipStart || slice.last <= slice.first)
        return;
    if (!m_converter) {
        m_converter = openSoundConverter(frame, m_decoder->sample_rate, m_layout, AV_SAMPLE_FMT_FLTP, m_encoder->sample_rate);
        m_inChannels = frame->ch_layout.nb_channels;
        m_inFormat = AVSampleFormat(frame->format);
    }
    if (frame->ch_layout.nb_channels != m_inChannels || frame->format != m_inFormat)
        throw MediaError(MediaError::decodeFailed, QStringLiteral("the sound changes its layout"));
    // Silence where skipped packets left a gap, so that the sound keeps its times.
    if (const double gap = m_keptAny ? soundGap(m_keptEnd, slice) : 0; gap > 0)
        silenceLike(frame, slice.rate, gap, [this](const uint8_t **planes, int count) { convert(planes, count); });
    std::vector<const uint8_t *> planes = soundPlanesFrom(frame, slice.first);
    convert(planes.data(), slice.last - slice.first);
    m_keptEnd = slice.keptTo();
    m_keptAny = true;
}

void ClipSoundEncoder::convert(const uint8_t **input, int count)
{
    const int room = swr_get_out_samples(m_converter.get(), count);
    if (room < 0)
        throw MediaError(MediaError::decodeFailed, ffmpegText(room));
    if (room == 0)
        return;
    uint8_t **planes = nullptr;
    if (int result = av_samples_alloc_array_and_samples(&planes, nullptr, m_layout.nb_channels, room, AV_SAMPLE_FMT_FLTP, 0); result < 0)
        failFFmpeg(result);
    const int made = swr_convert(m_converter.get(), planes, room, input, count);
    const int queued = made > 0 ? av_audio_fifo_write(m_queue.get(), reinterpret_cast<void **>(planes), made) : made;
    av_freep(&planes[0]);
    av_freep(&planes);
    if (made < 0)
        throw MediaError(MediaError::decodeFailed, ffmpegText(made));
    if (queued < made)
        failFFmpeg(queued < 0 ? queued : AVERROR(ENOMEM));
    encodeQueued(false);
}

void ClipSoundEncoder::encodeQueued(bool last)
{
    const int frameSize = m_encoder->frame_size > 0 ? m_encoder->frame_size : 1024;
    for (int available = av_audio_fifo_size(m_queue.get()); available >= frameSize || (last && available > 0); available = av_audio_fifo_size(m_queue.get())) {
        const int count = std::min(available, frameSize);
        AVFrame *chunk = m_chunk.get();
        av_frame_unref(chunk);
        chunk->nb_samples = count;
        chunk->format = AV_SAMPLE_FMT_FLTP;
        chunk->sample_rate = m_encoder->sample_rate;
        if (int result = av_channel_layout_copy(&chunk->ch_layout, &m_layout); result < 0)
            failFFmpeg(result);
        if (int result = av_frame_get_buffer(chunk, 0); result < 0)
            failFFmpeg(result);
        if (av_audio_fifo_read(m_queue.get(), reinterpret_cast<void **>(chunk->extended_data), count) < count)
            failFFmpeg(AVERROR(EINVAL));
        chunk->pts = m_nextPts;
        m_nextPts += count;
        send(chunk);
    }
}

void ClipSoundEncoder::send(const AVFrame *frame)
{
    encodeSound(m_encoder.get(), frame, m_output, m_packet.get(), m_write);
}

void ClipSoundEncoder::finish()
{
    if (m_finished)
        return;
    m_finished = true;
    if (!m_reachedEnd) {
        avcodec_send_packet(m_decoder.get(), nullptr);
        receiveFrames();
    }
    m_refused.checkWhole();
    if (m_converter)
        convert(nullptr, 0);
    encodeQueued(true);
    send(nullptr);
}

} // namespace tolvane::mediaio
