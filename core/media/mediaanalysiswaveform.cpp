/*
 * Turns an audio stream into a fixed number of normalised peaks. waveformOf opens the input and
 * takes one of two routes: sequentialWaveform decodes it in one pass, while ChunkedWaveform lets
 * the calling thread read packets into a bounded queue that several decoder threads empty. On both
 * routes the frames end in a SlotAccumulator, which keeps the loudest level of each slot, so
 * partial results can be merged in any order. When the packet or frame times do not allow chunks,
 * the chunked route gives no result and the input is opened again for one pass.
 */
#include "core/media/mediaanalysis.h"
#include "core/media/mediaanalysis_p.h"

#include "core/media/ffmpegmedia_p.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace tolvane::mediaio {

namespace {

struct ParametersCloser {
    void operator()(AVCodecParameters *parameters) const { avcodec_parameters_free(&parameters); }
};

// Seconds from startTime (0 when it is none) in the time base.
double streamSeconds(int64_t startTime, AVRational timeBase, int64_t timestamp)
{
    // With a time base of 1/48000 and a start of 48000, the timestamp 96000 gives 1 second.
    return secondsBetween(startTime == AV_NOPTS_VALUE ? 0 : startTime, timestamp, timeBase);
}

// The peaks of decoded frames, slot by slot.
class SlotAccumulator
{
public:
    // The duration must be above 0, as m_scale divides by it. m_scale is slots per second: 90
    // seconds give 180 / 90 = 2, so a sample at 10 seconds lands in slot 20.
    explicit SlotAccumulator(double duration)
        : m_slots(MediaAnalysis::waveformSlots, 0.0f)
        , m_scale(MediaAnalysis::waveformSlots / duration)
    {
    }
    ~SlotAccumulator() { av_channel_layout_uninit(&m_layout); }
    // m_layout may own memory that the destructor frees, so a memberwise copy would free it twice.
    SlotAccumulator(const SlotAccumulator &) = delete;
    SlotAccumulator &operator=(const SlotAccumulator &) = delete;

    const std::vector<float> &slots() const { return m_slots; }
    bool delivered() const { return m_delivered; }

    // A frame that starts the given seconds into the stream.
    void add(AVFrame *frame, double start)
    {
        const int channels = frame->ch_layout.nb_channels;
        const int rate = frame->sample_rate;
        if (channels <= 0 || rate <= 0)
            fail(MediaError::decodeFailed);
        if (frame->nb_samples <= 0)
            return;
        // The converter fits one sample format, rate and layout, so it is rebuilt when a frame
        // differs from the one before. Input and output share layout and rate; just the sample
        // format changes, to interleaved floats, so no more than nb_samples values per channel
        // come out and the buffer sized below is enough.
        if (!m_resampler || m_sourceFormat != frame->format || m_sourceRate != rate || av_channel_layout_compare(&m_layout, &frame->ch_layout) != 0) {
            av_channel_layout_uninit(&m_layout);
            if (av_channel_layout_copy(&m_layout, &frame->ch_layout) < 0)
                fail(MediaError::decodeFailed);
            SwrContext *context = nullptr;
            if (swr_alloc_set_opts2(&context, &m_layout, AV_SAMPLE_FMT_FLT, rate, &m_layout, AVSampleFormat(frame->format), rate, 0, nullptr) < 0
                || swr_init(context) < 0) {
                // Nothing owns the context until m_resampler takes it, so it is freed by hand
                // before fail leaves.
                swr_free(&context);
                fail(MediaError::decodeFailed);
            }
            m_resampler.reset(context);
            m_sourceFormat = frame->format;
            m_sourceRate = rate;
        }
        const size_t needed = size_t(frame->nb_samples) * size_t(channels);
        if (m_scratch.size() < needed)
            m_scratch.assign(needed, 0.0f);
        auto *out = reinterpret_cast<uint8_t *>(m_scratch.data());
        const int count = swr_convert(m_resampler.get(), &out, frame->nb_samples, const_cast<const uint8_t **>(frame->extended_data), frame->nb_samples);
        if (count < 0)
            fail(MediaError::decodeFailed);
        if (count == 0)
            return;
        m_delivered = true;
        const double step = m_scale / rate;
        const float *sample = m_scratch.data();
        for (int j = 0; j < count; ++j) {
            double position = j * step + start * m_scale;
            // Written as a negated test so that NaN, which fails the comparison, also becomes 0.
            // Times before the start count into the first slot and times past the duration into
            // the last, which keeps the index in 0...179.
            if (!(position >= 0))
                position = 0;
            position = std::min(position, double(MediaAnalysis::waveformSlots - 1));
            float sum = 0;
            // The level is the mean magnitude over the channels: 0.5 and -0.3 in stereo give 0.4.
            // The pointer has to pass all channels even when the sum is then dropped, or the next
            // sample would be read out of place.
            for (int c = 0; c < channels; ++c)
                sum += std::fabs(*sample++);
            if (!std::isfinite(sum))
                continue; // a damaged sample
            float &slot = m_slots[size_t(position)];
            slot = std::max(slot, sum / float(channels));
        }
    }

    // Both sides must be built with the same duration, or one slot number would mean two different
    // times. Taking the maximum makes the order in which chunks finish irrelevant.
    void merge(const SlotAccumulator &other)
    {
        for (size_t i = 0; i < m_slots.size(); ++i)
            m_slots[i] = std::max(m_slots[i], other.m_slots[i]);
        m_delivered = m_delivered || other.m_delivered;
    }

    QList<float> result() const
    {
        if (!m_delivered)
            fail(MediaError::decodeFailed);
        std::vector<float> slots = m_slots;
        const float peak = *std::max_element(slots.begin(), slots.end());
        // Peaks of 0.2 and 0.8 become 0.25 and 1. Silence has a peak of 0 and skips the division,
        // which would give NaN.
        if (peak > 0) {
            for (float &value : slots)
                value /= peak;
        }
        return QList<float>(slots.begin(), slots.end());
    }

private:
    std::vector<float> m_slots;
    double m_scale;
    std::vector<float> m_scratch;
    std::unique_ptr<SwrContext, SwrCloser> m_resampler;
    AVChannelLayout m_layout {};
    int m_sourceFormat = -1;
    int m_sourceRate = 0;
    // Tells silence, a valid waveform of zeros, from a stream that decoded to nothing, which
    // result refuses.
    bool m_delivered = false;
};

QList<float> sequentialWaveform(MediaInput &input, AVStream *stream, double duration, const std::stop_token &stop)
{
    StreamDecoder decoder(input, stream);
    throwIfCancelled(stop);
    SlotAccumulator slots(duration);
    // A frame without a time (the later frames of one packet) follows the one before.
    double next = 0;
    decoder.run(stop, [&](AVFrame *frame) {
        const double start = frame->best_effort_timestamp == AV_NOPTS_VALUE ? next : decoder.seconds(frame->best_effort_timestamp);
        slots.add(frame, start);
        // 1152 samples at 48000 Hz that start at 2 seconds put next at 2.024.
        if (frame->sample_rate > 0)
            next = start + double(frame->nb_samples) / frame->sample_rate;
        return true;
    });
    // A stop that arrived during the run must throw here rather than return the peaks of half a
    // stream.
    throwIfCancelled(stop);
    return slots.result();
}

// Decoders whose output, after a few packets, depends on nothing decoded
// earlier. (AAC is not one: its noise substitution draws from one random
// sequence over the whole stream.)
bool decodesInChunks(const AVCodecParameters *parameters)
{
    // A codec belongs here when decoding from a few packets early gives the same samples as
    // decoding from the start; otherwise the peaks near chunk edges would change. The PCM test is
    // a range over the enum that ends before ADPCM_IMA_QT.
    const AVCodecID id = parameters->codec_id;
    return id == AV_CODEC_ID_MP3 || id == AV_CODEC_ID_FLAC || (id >= AV_CODEC_ID_PCM_S16LE && id < AV_CODEC_ID_ADPCM_IMA_QT);
}

// The packets stop being in strictly increasing time order: decode in one pass.
struct NeedsOnePass { };

// The packets of one chunk, with the roll packets on either side; frames that
// start before `from` or at or after `to` belong to the chunks around it.
struct Chunk {
    size_t index = 0;
    std::vector<PacketPtr> packets;
    int64_t from = INT64_MIN;
    int64_t to = INT64_MAX;
    int64_t startTime = AV_NOPTS_VALUE; // where the file's time line starts, read by the demuxing thread
};

// Hands chunks from the reading thread to the decoder threads, first in, first out. The capacity
// makes the reader wait when the decoders fall behind, so the packets of a long file do not pile
// up in memory.
class ChunkQueue
{
public:
    explicit ChunkQueue(size_t capacity)
        : m_capacity(capacity)
    {
    }

    // False when the queue was closed while waiting for room.
    bool push(Chunk &&chunk)
    {
        std::unique_lock lock(m_mutex);
        m_room.wait(lock, [&] { return m_closed || m_chunks.size() < m_capacity; });
        if (m_closed)
            return false;
        m_chunks.push_back(std::move(chunk));
        m_ready.notify_one();
        return true;
    }

    std::optional<Chunk> pop()
    {
        std::unique_lock lock(m_mutex);
        m_ready.wait(lock, [&] { return m_closed || !m_chunks.empty(); });
        // The wait ends on a chunk or on close, so an empty queue here means closed.
        if (m_chunks.empty())
            return std::nullopt;
        Chunk chunk = std::move(m_chunks.front());
        m_chunks.pop_front();
        m_room.notify_one();
        return chunk;
    }

    // No more chunks come; waiting decoders take what is left, then stop.
    void close()
    {
        std::lock_guard lock(m_mutex);
        m_closed = true;
        m_ready.notify_all();
        m_room.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_ready;
    std::condition_variable m_room;
    std::deque<Chunk> m_chunks;
    size_t m_capacity;
    bool m_closed = false;
};

// Used by constructing it and calling run once. After the threads start, the thread in run alone
// touches m_input and m_stream; the decoders work from m_parameters, m_timeBase and the start time
// carried by each chunk. The two sides meet in the queue, the two atomics and the fields under
// m_mutex. The input, the stream and the stop token are not owned and must outlive the object.
class ChunkedWaveform
{
public:
    ChunkedWaveform(MediaInput &input, AVStream *stream, double duration, const std::stop_token &stop, const WaveformPlan &plan)
        : m_input(input)
        , m_stream(stream)
        , m_stop(stop)
        , m_plan(plan)
        , m_parameters(avcodec_parameters_alloc())
        , m_slots(duration)
        , m_duration(duration)
        , m_timeBase(stream->time_base)
        , m_queue(size_t(plan.decoders))
    {
        if (!m_parameters || avcodec_parameters_copy(m_parameters.get(), stream->codecpar) < 0)
            failFFmpeg(AVERROR(ENOMEM));
        if (!avcodec_find_decoder(m_parameters->codec_id))
            fail(MediaError::decoderNotFound);
    }

    // The threads use the queue, the mutex and the slots, so they are joined before the members
    // go. This also covers exceptions that run does not catch; destroying a joinable std::thread
    // would end the process.
    ~ChunkedWaveform() { finish(); }

    ChunkedWaveform(const ChunkedWaveform &) = delete;
    ChunkedWaveform &operator=(const ChunkedWaveform &) = delete;

    // The waveform, or nullopt when the stream must be decoded in one pass.
    std::optional<QList<float>> run()
    {
        // The first chunk's decoder opens here, as the one-pass decoder would, so that its refusal comes first.
        auto first = openChunkDecoder();
        {
            std::lock_guard lock(m_mutex);
            m_firstDecoder = std::move(first);
        }
        for (int i = 0; i < m_plan.decoders; ++i)
            m_decoders.emplace_back([this] { decodeChunks(); });
        std::exception_ptr readError;
        bool onePass = false;
        try {
            demux();
        } catch (const NeedsOnePass &) {
            onePass = true;
            m_abort = true;
        } catch (const CancellationError &) {
            finish();
            throw;
        } catch (const MediaError &) {
            readError = std::current_exception();
        }
        // Once the threads are joined, the fields below need no lock. The order of the tests
        // decides the answer: a stop, then the fallback to one pass, then the error of the
        // earliest failed chunk, then the read error, which lies behind all queued packets.
        finish();
        throwIfCancelled(m_stop);
        if (onePass || m_onePass)
            return std::nullopt;
        if (!m_errors.empty())
            std::rethrow_exception(m_errors.begin()->second);
        if (readError)
            std::rethrow_exception(readError);
        return m_slots.result();
    }

private:
    std::unique_ptr<AVCodecContext, CodecCloser> openChunkDecoder() const
    {
        const AVCodec *codec = avcodec_find_decoder(m_parameters->codec_id);
        if (!codec)
            fail(MediaError::decoderNotFound);
        std::unique_ptr<AVCodecContext, CodecCloser> context(avcodec_alloc_context3(codec));
        if (!context)
            failFFmpeg(AVERROR(ENOMEM));
        if (avcodec_parameters_to_context(context.get(), m_parameters.get()) < 0)
            fail(MediaError::decoderNotFound);
        context->pkt_timebase = m_timeBase;
        context->thread_count = 1;
        if (avcodec_open2(context.get(), codec, nullptr) < 0)
            fail(MediaError::decoderNotFound);
        return context;
    }

    // m_firstFailure starts at SIZE_MAX, so no chunk lies past it. Once chunk 5 has failed, chunk
    // 6 is dropped but chunk 4 still decodes, because it may fail too and its error would come
    // first in one pass.
    bool abandoned(size_t index) const { return m_abort.load() || m_stop.stop_requested() || index > m_firstFailure.load(); }

    // Closing lets the threads empty the queue and end. Clearing the list makes the second call,
    // from the destructor after run, harmless.
    void finish()
    {
        m_queue.close();
        for (std::thread &decoder : m_decoders)
            decoder.join();
        m_decoders.clear();
    }

    // With 1000 packets a chunk and a roll of 8, chunk 2 gets packets 1992 to 3007, but its limits
    // are the times of packets 2000 and 3000. The window must still hold everything from begin on.
    // The last chunk has no successor in starts, so its upper limit stays open.
    void dispatch(std::deque<PacketPtr> &window, size_t windowStart, size_t index, size_t total, const std::vector<int64_t> &starts)
    {
        const size_t n = size_t(m_plan.chunkPackets);
        const size_t roll = size_t(m_plan.rollPackets);
        const size_t begin = index * n > roll ? index * n - roll : 0;
        const size_t end = std::min(total, (index + 1) * n + roll);
        Chunk chunk;
        chunk.index = index;
        if (index > 0)
            chunk.from = starts[index];
        if (index + 1 < starts.size())
            chunk.to = starts[index + 1];
        chunk.startTime = timelineOrigin(m_input.format(), m_stream); // as the one-pass decoder counts
        chunk.packets.reserve(end - begin);
        for (size_t i = begin; i < end; ++i) {
            // A clone shares the payload by reference count, so the window keeps the packet for
            // the next chunk's roll while a decoder releases its own.
            PacketPtr copy(av_packet_clone(window[i - windowStart].get()));
            if (!copy)
                failFFmpeg(AVERROR(ENOMEM));
            chunk.packets.push_back(std::move(copy));
        }
        // May block until a decoder makes room. The queue is closed by finish, on this same thread
        // after demux, so a refusal cannot occur here.
        m_queue.push(std::move(chunk));
    }

    // Reads the packets of the stream and queues them chunk by chunk.
    void demux()
    {
        const size_t n = size_t(std::max(m_plan.chunkPackets, 1));
        const size_t roll = size_t(std::max(m_plan.rollPackets, 0));
        std::deque<PacketPtr> window; // the packets a chunk still to be queued needs
        size_t windowStart = 0; // the index of window's first packet
        size_t total = 0;
        std::vector<int64_t> starts; // the time of each chunk's first packet
        size_t queued = 0; // chunks queued so far
        int64_t last = INT64_MIN;
        const PacketPtr packet(av_packet_alloc());
        if (!packet)
            failFFmpeg(AVERROR(ENOMEM));
        for (;;) {
            throwIfCancelled(m_stop);
            if (m_abort.load())
                return;
            if (m_firstFailure.load() != SIZE_MAX)
                return; // a chunk failed: its error is the answer
            const int read = av_read_frame(m_input.format(), packet.get());
            if (read == AVERROR_EOF)
                break;
            if (read < 0) {
                // The packets before the failure decode first, as in one pass.
                for (; queued < starts.size(); ++queued)
                    dispatch(window, windowStart, queued, total, starts);
                failFFmpeg(read);
            }
            if (packet->stream_index != m_stream->index) {
                av_packet_unref(packet.get());
                continue;
            }
            // Chunks are cut by time, so a repeated or falling time would leave it open which side
            // of a cut a frame belongs to.
            if (packet->pts == AV_NOPTS_VALUE || packet->pts <= last)
                throw NeedsOnePass {};
            last = packet->pts;
            if (total % n == 0)
                starts.push_back(packet->pts);
            PacketPtr kept(av_packet_alloc());
            if (!kept)
                failFFmpeg(AVERROR(ENOMEM));
            av_packet_move_ref(kept.get(), packet.get());
            window.push_back(std::move(kept));
            ++total;
            // A chunk is complete once the next chunk's first roll packets are in.
            if (total >= (queued + 1) * n + roll && starts.size() > queued + 1) {
                // With 1000 and 8, chunk 0 goes out once 1008 packets are in. Without roll packets
                // the test on starts still waits for packet 1000, whose time is the chunk's end.
                dispatch(window, windowStart, queued, total, starts);
                ++queued;
                // After chunk 0 the next one needs packets from 992 on, so 0 to 991 are let go.
                const size_t keepFrom = queued * n > roll ? queued * n - roll : 0;
                while (windowStart < keepFrom) {
                    window.pop_front();
                    ++windowStart;
                }
            }
        }
        // 1005 packets leave both chunk 0 and chunk 1 to be queued here, with the roll cut short.
        // A stream without packets queues nothing, and result then fails.
        for (; queued < starts.size(); ++queued)
            dispatch(window, windowStart, queued, total, starts);
    }

    void decodeChunks()
    {
        // Chunks are taken even when they are then dropped: if the threads stopped early, the
        // reader could wait in push without end. Exceptions are stored for run, as one that left
        // the thread would end the process.
        while (std::optional<Chunk> chunk = m_queue.pop()) {
            if (abandoned(chunk->index))
                continue;
            try {
                decode(*chunk);
            } catch (const NeedsOnePass &) {
                m_abort = true;
            } catch (const CancellationError &) {
                m_abort = true;
            } catch (...) {
                std::lock_guard lock(m_mutex);
                m_errors.emplace(chunk->index, std::current_exception());
                size_t current = m_firstFailure.load();
                while (chunk->index < current && !m_firstFailure.compare_exchange_weak(current, chunk->index)) { }
            }
            if (m_abort.load()) {
                std::lock_guard lock(m_mutex);
                // A stop sets m_abort too, and must not pass for a request to decode in one pass.
                m_onePass = m_onePass || !m_stop.stop_requested();
            }
        }
    }

    void decode(Chunk &chunk)
    {
        std::unique_ptr<AVCodecContext, CodecCloser> codec;
        {
            std::lock_guard lock(m_mutex);
            if (chunk.index == 0 && m_firstDecoder)
                codec = std::move(m_firstDecoder);
        }
        // A fresh decoder for each further chunk keeps state of the chunk this thread decoded
        // before from leaking in.
        if (!codec)
            codec = openChunkDecoder();
        const FramePtr frame(av_frame_alloc());
        if (!frame)
            failFFmpeg(AVERROR(ENOMEM));
        SlotAccumulator slots(m_duration);
        // Takes the decoded frames until the decoder wants input; false at the end of the stream.
        auto drain = [&] {
            for (;;) {
                throwIfCancelled(m_stop);
                const int received = avcodec_receive_frame(codec.get(), frame.get());
                if (received != 0)
                    return;
                const int64_t timestamp = frame->best_effort_timestamp;
                if (timestamp == AV_NOPTS_VALUE) {
                    av_frame_unref(frame.get());
                    throw NeedsOnePass {};
                }
                if (timestamp >= chunk.from && timestamp < chunk.to) {
                    try {
                        slots.add(frame.get(), streamSeconds(chunk.startTime, m_timeBase, timestamp));
                    } catch (...) {
                        av_frame_unref(frame.get());
                        throw;
                    }
                }
                av_frame_unref(frame.get());
            }
        };
        for (PacketPtr &packet : chunk.packets) {
            if (abandoned(chunk.index))
                return;
            avcodec_send_packet(codec.get(), packet.get()); // damaged packets are skipped
            packet.reset();
            drain();
        }
        // The null packet marks the end of input, so the decoder hands out the frames it still
        // holds back.
        avcodec_send_packet(codec.get(), nullptr);
        drain();
        // Merging comes last, so a chunk abandoned halfway adds nothing and the lock is held
        // briefly.
        std::lock_guard lock(m_mutex);
        m_slots.merge(slots);
    }

    MediaInput &m_input;
    AVStream *m_stream;
    const std::stop_token &m_stop;
    WaveformPlan m_plan;
    std::unique_ptr<AVCodecParameters, ParametersCloser> m_parameters;
    std::mutex m_mutex;
    SlotAccumulator m_slots; // under m_mutex
    double m_duration;
    AVRational m_timeBase;
    std::unique_ptr<AVCodecContext, CodecCloser> m_firstDecoder; // under m_mutex
    std::map<size_t, std::exception_ptr> m_errors; // by chunk, under m_mutex
    bool m_onePass = false; // under m_mutex
    std::atomic<size_t> m_firstFailure { SIZE_MAX };
    std::atomic<bool> m_abort { false };
    ChunkQueue m_queue;
    std::vector<std::thread> m_decoders;
};

template<typename Open>
QList<float> readWaveform(Open &&open, const std::stop_token &stop, const WaveformPlan &plan)
{
    throwIfCancelled(stop);
    {
        const std::unique_ptr<MediaInput> input = open();
        double duration = 0;
        AVStream *stream = input->playableStream(AVMEDIA_TYPE_AUDIO, &duration);
        // hardware_concurrency may return 0 for unknown, hence the lower bound of 1. A plan of 4
        // on two cores gives 2 decoders; on one core the stream is decoded in one pass.
        const int decoders = std::min(plan.decoders, int(std::max(1u, std::thread::hardware_concurrency())));
        if (decoders <= 1 || plan.chunkPackets <= 0 || !decodesInChunks(stream->codecpar))
            return sequentialWaveform(*input, stream, duration, stop);
        WaveformPlan chunked = plan;
        chunked.decoders = decoders;
        ChunkedWaveform waveform(*input, stream, duration, stop, chunked);
        // Without a value the input has already been read part of the way, so the block ends,
        // closes it and a new one is opened below.
        if (std::optional<QList<float>> slots = waveform.run())
            return *slots;
    }
    // Packets out of time order: read it again in one pass.
    const std::unique_ptr<MediaInput> input = open();
    double duration = 0;
    AVStream *stream = input->playableStream(AVMEDIA_TYPE_AUDIO, &duration);
    return sequentialWaveform(*input, stream, duration, stop);
}

} // namespace

QList<float> waveformOf(const QUrl &url, const std::stop_token &stop, const WaveformPlan &plan)
{
    return readWaveform([&] { return std::make_unique<MediaInput>(url); }, stop, plan);
}

QList<float> waveformOf(const QByteArray &data, const std::stop_token &stop, const WaveformPlan &plan)
{
    return readWaveform([&] { return std::make_unique<MediaInput>(data); }, stop, plan);
}

} // namespace tolvane::mediaio
