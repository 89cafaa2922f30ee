#pragma once

// Decoded sound against the clip of an export. Private to app/video.

#include "core/media/ffmpegmedia_p.h"

#include <QScopeGuard>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tolvane::mediaio {

// Where a decoded frame lies, in seconds of the source's time line, and which of its
// samples fall inside the clip.
struct SoundSlice
{
    double time = 0;
    double length = 0;
    int rate = 0;
    int first = 0;
    int last = 0;

    double end() const { return time + length; }
    // Where the samples from first to last begin and end.
    double keptFrom() const { return time + double(first) / rate; }
    double keptTo() const { return time + double(last) / rate; }
};

// False for a frame without samples or rate. A frame without a time follows
// the one before, which ended at after.
inline bool sliceSound(const AVFrame *frame, const AVFormatContext *format, const AVStream *stream, int decoderRate, double after, double clipStart,
    double clipEnd, SoundSlice &slice)
{
    const int rate = frame->sample_rate > 0 ? frame->sample_rate : decoderRate;
    if (rate <= 0 || frame->nb_samples <= 0)
        return false;
    slice.time = after;
    if (frame->best_effort_timestamp != AV_NOPTS_VALUE) {
        const double stamped = secondsBetween(timelineOrigin(format, stream), frame->best_effort_timestamp, stream->time_base);
        if (std::isfinite(stamped)) // a zero time base gives no time
            slice.time = stamped;
    }
    slice.rate = rate;
    slice.length = double(frame->nb_samples) / rate;
    const auto sampleAt = [&](double seconds) { return int(std::clamp(std::round((seconds - slice.time) * rate), 0.0, double(frame->nb_samples))); };
    slice.first = sampleAt(clipStart);
    slice.last = sampleAt(clipEnd);
    return true;
}

// A converter from the frame's samples to the given layout, format and rate.
inline std::unique_ptr<SwrContext, SwrCloser> openSoundConverter(
    const AVFrame *frame, int decoderRate, const AVChannelLayout &layout, AVSampleFormat format, int rate)
{
    AVChannelLayout inLayout {};
    if (frame->ch_layout.nb_channels > 0 && frame->ch_layout.order != AV_CHANNEL_ORDER_UNSPEC)
        av_channel_layout_copy(&inLayout, &frame->ch_layout);
    else
        av_channel_layout_default(&inLayout, std::max(1, frame->ch_layout.nb_channels));
    SwrContext *context = nullptr;
    const int inRate = frame->sample_rate > 0 ? frame->sample_rate : decoderRate;
    // FFmpeg 5.1 takes the layouts without const; it only reads them.
    int result
        = swr_alloc_set_opts2(&context, const_cast<AVChannelLayout *>(&layout), format, rate, &inLayout, AVSampleFormat(frame->format), inRate, 0, nullptr);
    av_channel_layout_uninit(&inLayout);
    std::unique_ptr<SwrContext, SwrCloser> converter(context);
    if (result >= 0)
        result = swr_init(context);
    if (result < 0)
        throw MediaError(MediaError::decodeFailed, ffmpegText(result));
    return converter;
}

// Where sound is missing inside the clip (a damaged packet was skipped), the
// time from after, where the kept sound ended, to the slice's kept samples:
// at least half the slice and 2 ms long, else 0 (times that only round apart).
inline double soundGap(double after, const SoundSlice &slice)
{
    const double gap = slice.keptFrom() - after;
    return std::isfinite(gap) && gap > std::max(slice.length / 2, 0.002) ? gap : 0;
}

// Hands seconds of silence in the frame's sample format and channels to
// take(planes, count), a piece at a time.
template<typename Take>
void silenceLike(const AVFrame *frame, int rate, double seconds, Take &&take)
{
    const auto format = AVSampleFormat(frame->format);
    const int channels = std::max(1, frame->ch_layout.nb_channels);
    qint64 left = std::llround(seconds * rate);
    constexpr int piece = 4096;
    uint8_t **planes = nullptr;
    if (left <= 0)
        return;
    if (int result = av_samples_alloc_array_and_samples(&planes, nullptr, channels, piece, format, 0); result < 0)
        failFFmpeg(result);
    const auto freePlanes = qScopeGuard([&] {
        av_freep(&planes[0]);
        av_freep(&planes);
    });
    av_samples_set_silence(planes, 0, piece, channels, format);
    while (left > 0) {
        const int count = int(std::min<qint64>(left, piece));
        take(const_cast<const uint8_t **>(planes), count);
        left -= count;
    }
}

// The frame's sample planes from sample first on (one plane when interleaved).
inline std::vector<const uint8_t *> soundPlanesFrom(const AVFrame *frame, int first)
{
    const auto format = AVSampleFormat(frame->format);
    const int channels = frame->ch_layout.nb_channels;
    const int bytes = av_get_bytes_per_sample(format);
    const bool planar = av_sample_fmt_is_planar(format);
    std::vector<const uint8_t *> planes(size_t(planar ? channels : 1));
    for (size_t i = 0; i < planes.size(); ++i)
        planes[i] = frame->extended_data[i] + size_t(first) * size_t(bytes) * (planar ? 1 : size_t(channels));
    return planes;
}

// Sends a frame of sound (nullptr: the end) and hands each packet the encoder
// gives back to write, in the output stream's time base.
template<typename Write> void encodeSound(AVCodecContext *encoder, const AVFrame *frame, const AVStream *output, AVPacket *packet, Write &&write)
{
    const int sent = avcodec_send_frame(encoder, frame);
    if (sent < 0)
        throw MediaError(MediaError::exportFailed, ffmpegText(sent));
    for (;;) {
        const int received = avcodec_receive_packet(encoder, packet);
        if (received == AVERROR(EAGAIN) || received == AVERROR_EOF)
            return;
        if (received < 0)
            throw MediaError(MediaError::exportFailed, ffmpegText(received));
        av_packet_rescale_ts(packet, encoder->time_base, output->time_base);
        packet->stream_index = output->index;
        write(packet);
        av_packet_unref(packet);
    }
}

} // namespace tolvane::mediaio
