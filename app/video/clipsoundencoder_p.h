#pragma once

// The clip's sound re-encoded to AAC, beside a video that is written into the
// same file. Private to app/video.

#include "core/media/ffmpegexport_p.h"
#include "core/media/ffmpegmedia_p.h"

#include <functional>

extern "C" {
#include <libavutil/audio_fifo.h>
}

namespace tolvane::mediaio {

struct AudioFifoCloser
{
    void operator()(AVAudioFifo *fifo) const { av_audio_fifo_free(fifo); }
};

class ClipSoundEncoder
{
public:
    using Writer = std::function<void(AVPacket *)>;

    // Decodes input's packets (a stream of source) from clipStart to clipEnd
    // (seconds of the source's time line) and encodes them as AAC at 256 kbit/s for stereo, at most two
    // channels, starting at time 0. The output stream is added to muxer,
    // whose header is not yet written; packets go out through write.
    ClipSoundEncoder(const AVFormatContext *source, AVStream *input, double clipStart, double clipEnd, AVFormatContext *muxer, Writer write);
    ~ClipSoundEncoder();

    ClipSoundEncoder(const ClipSoundEncoder &) = delete;
    ClipSoundEncoder &operator=(const ClipSoundEncoder &) = delete;

    // Whether the muxer's format holds AAC.
    static bool fits(const AVOutputFormat *format);

    // Takes one packet of the input stream; returns true once the sound
    // reaches the clip end.
    bool push(const AVPacket *packet);
    // Drains the decoder, the converter and the encoder; sound too damaged
    // to decode fails (RefusedPackets).
    void finish();

    bool reachedEnd() const { return m_reachedEnd; }
    // Where the decoded sound ends and how long its last frame was, in seconds.
    double decodedEnd() const { return m_decodedEnd; }
    double lastFrameLength() const { return m_lastFrameLength; }

private:
    void receiveFrames();
    void take(const AVFrame *frame);
    void convert(const uint8_t **input, int count);
    void encodeQueued(bool last);
    void send(const AVFrame *frame);

    const AVFormatContext *m_source = nullptr;
    AVStream *m_input = nullptr;
    double m_clipStart = 0;
    double m_clipEnd = 0;
    Writer m_write;
    std::unique_ptr<AVCodecContext, CodecCloser> m_decoder;
    RefusedPackets m_refused;
    std::unique_ptr<AVCodecContext, CodecCloser> m_encoder;
    AVStream *m_output = nullptr;
    AVChannelLayout m_layout {};
    std::unique_ptr<SwrContext, SwrCloser> m_converter;
    int m_inChannels = 0;
    AVSampleFormat m_inFormat = AV_SAMPLE_FMT_NONE;
    std::unique_ptr<AVAudioFifo, AudioFifoCloser> m_queue;
    FramePtr m_frame;
    FramePtr m_chunk;
    PacketPtr m_packet;
    int64_t m_nextPts = 0;
    double m_decodedEnd = 0;
    double m_lastFrameLength = 0;
    bool m_reachedEnd = false;
    double m_keptEnd = 0; // where the last converted samples end, in seconds of the source
    bool m_keptAny = false;
    bool m_finished = false;
};

} // namespace tolvane::mediaio
