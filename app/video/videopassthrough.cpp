// The passthrough ways of the video export: the clip's packets are copied
// into an MPEG-4 or QuickTime file, starting at the keyframe at or before the
// clip start; the pre-roll gets negative times, which the muxer's edit list hides.
#include "app/video/clipreach_p.h"
#include "app/video/mediaexportengine.h"
#include "app/video/movieexport_p.h"
#include "app/video/pictureorientation_p.h"
#include "app/video/videoexportway.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>
#include <vector>

extern "C" {
#include <libavutil/display.h>
}

namespace tolvane {

namespace {

using namespace mediaio;

struct ParserCloser {
    void operator()(AVCodecParserContext *parser) const { av_parser_close(parser); }
};

// The fields of an H.264 stream coded as field pictures (camcorders'
// interlaced video), which a transport stream carries a packet each, joined
// into one packet per frame: an MPEG-4 sample holds a whole frame, and a
// file of one field a sample plays at twice its speed with half its pictures.
// Packets of frames pass as they are.
class FieldPairs
{
public:
    explicit FieldPairs(const AVStream *stream)
    {
        // Only a byte stream (a transport stream's) carries a field a packet.
        const AVCodecParameters *parameters = stream->codecpar;
        if (parameters->codec_id != AV_CODEC_ID_H264 || (parameters->extradata_size > 0 && parameters->extradata[0] == 1))
            return;
        m_parser.reset(av_parser_init(AV_CODEC_ID_H264));
        m_codec.reset(avcodec_alloc_context3(nullptr));
        if (!m_parser || !m_codec || avcodec_parameters_to_context(m_codec.get(), stream->codecpar) < 0) {
            m_parser.reset();
            return;
        }
        m_parser->flags |= PARSER_FLAG_COMPLETE_FRAMES;
        m_bottomFirst = stream->codecpar->field_order == AV_FIELD_BB || stream->codecpar->field_order == AV_FIELD_BT;
        // The parameter sets go before the first packet, for packets that do not repeat them.
        m_primer.assign(m_codec->extradata, m_codec->extradata + m_codec->extradata_size);
    }

    // Takes the next packet of the stream; returns the packet to copy now, or
    // null while a first field waits for its second.
    PacketPtr take(PacketPtr packet)
    {
        if (!m_parser || pictureStarts(packet.get()) != 1)
            return packet;
        const int structure = structureOf(packet->data, packet->size);
        if (structure != AV_PICTURE_STRUCTURE_TOP_FIELD && structure != AV_PICTURE_STRUCTURE_BOTTOM_FIELD) {
            m_first.reset();
            return packet;
        }
        const bool firstField = (structure == AV_PICTURE_STRUCTURE_BOTTOM_FIELD) == m_bottomFirst;
        if (firstField) {
            // A first field without its second is dropped.
            m_first = std::move(packet);
            return nullptr;
        }
        // A second field without its first (the copy started between them) is dropped.
        PacketPtr first = std::move(m_first);
        if (!first)
            return nullptr;
        const int size = first->size;
        if (packet->size > INT_MAX - size - AV_INPUT_BUFFER_PADDING_SIZE || av_grow_packet(first.get(), packet->size) < 0)
            failFFmpeg(AVERROR(ENOMEM));
        std::copy_n(packet->data, packet->size, first->data + size);
        if (first->duration > 0 && packet->duration > 0)
            first->duration += packet->duration;
        return first;
    }

private:
    // The coded pictures that start in the packet: slices whose first
    // macroblock is the picture's first.
    static int pictureStarts(const AVPacket *packet)
    {
        int starts = 0;
        for (int i = 0; i + 4 < packet->size; ++i) {
            if (packet->data[i] != 0 || packet->data[i + 1] != 0 || packet->data[i + 2] != 1)
                continue;
            const int type = packet->data[i + 3] & 31;
            if ((type == 1 || type == 5) && (packet->data[i + 4] & 0x80))
                ++starts;
            i += 2;
        }
        return starts;
    }

    int structureOf(const uint8_t *data, int size)
    {
        if (!m_primer.empty()) {
            std::vector<uint8_t> primed = std::exchange(m_primer, {});
            primed.insert(primed.end(), data, data + size);
            return structureOf(primed.data(), int(primed.size()));
        }
        uint8_t *out = nullptr;
        int outSize = 0;
        av_parser_parse2(m_parser.get(), m_codec.get(), &out, &outSize, data, size, AV_NOPTS_VALUE, AV_NOPTS_VALUE, 0);
        return m_parser->picture_structure;
    }

    std::unique_ptr<AVCodecParserContext, ParserCloser> m_parser;
    std::unique_ptr<AVCodecContext, CodecCloser> m_codec;
    bool m_bottomFirst = false;
    std::vector<uint8_t> m_primer;
    PacketPtr m_first;
};

struct CopiedStream {
    AVStream *input = nullptr;
    AVStream *output = nullptr;
    double lastEnd = 0; // seconds after the clip start, by presentation time
    double lastLength = 0;
    bool done = false;
};

class Passthrough : MovieExport
{
public:
    Passthrough(const QUrl &source, MediaTimeRange clip, const VideoExportOptions &options, const QUrl &destination, std::stop_token stop,
                std::atomic<double> &fraction)
        : MovieExport(source, clip, options, destination, std::move(stop), fraction)
    {
        const bool whole = videoExportWay(options) == VideoExportWay::wholeAsset;
        AVStream *audio = options.stripAudio ? nullptr : m_input.firstStream(AVMEDIA_TYPE_AUDIO);
        for (unsigned i = 0; i < m_input.format()->nb_streams; ++i) {
            AVStream *stream = m_input.format()->streams[i];
            const AVMediaType type = stream->codecpar->codec_type;
            const bool wanted = whole ? (type == AVMEDIA_TYPE_VIDEO || type == AVMEDIA_TYPE_AUDIO) && !(stream->disposition & AV_DISPOSITION_ATTACHED_PIC)
                                      : stream == m_video || stream == audio;
            if (!wanted)
                continue;
            if (avformat_query_codec(m_format, stream->codecpar->codec_id, FF_COMPLIANCE_NORMAL) != 1)
                m_fits = false;
            m_streams.push_back({ stream });
        }
        // Packets without times are timed one frame after another, which holds
        // only for pictures shown in the order they are stored; others are re-encoded.
        if (untimedStream(m_input.format(), m_video)) {
            const AVRational rate = m_video->avg_frame_rate.num > 0 && m_video->avg_frame_rate.den > 0 ? m_video->avg_frame_rate : m_video->r_frame_rate;
            m_frameTicks = rate.num > 0 && rate.den > 0 ? av_rescale_q(1, av_inv_q(rate), m_video->time_base) : 0;
            if (m_streams.size() != 1 || m_streams.front().input != m_video || m_video->codecpar->video_delay > 0 || m_frameTicks <= 0)
                m_fits = false;
        }
        std::vector<const AVStream *> copied;
        for (const CopiedStream &stream : m_streams)
            copied.push_back(stream.input);
        m_fits = m_fits && muxerTakes(m_format, copied);
    }

    // Every copied stream's codec fits the container.
    bool fits() const { return m_fits; }

    void run()
    {
        writeFile([this] {
            addStreams();
            copy();
        });
    }

private:
    void addStreams()
    {
        const bool turned = videoExportWay(m_options) == VideoExportWay::composition;
        for (CopiedStream &copied : m_streams) {
            AVStream *stream = m_muxer->newStream();
            if (int result = avcodec_parameters_copy(stream->codecpar, copied.input->codecpar); result < 0)
                failFFmpeg(result);
            stream->codecpar->codec_tag = 0;
            stream->time_base = copied.input->time_base;
            stream->disposition = copied.input->disposition;
            // Languages and titles go along.
            if (int result = av_dict_copy(&stream->metadata, copied.input->metadata, 0); result < 0)
                failFFmpeg(result);
            if (copied.input->codecpar->codec_type == AVMEDIA_TYPE_VIDEO) {
                // The source's matrix, mirrors included, then the user's turn.
                const PictureOrientation shown = PictureOrientation::ofStream(copied.input)
                                                     .turnedClockwise(turned ? int(normalizedRotation(m_options.rotationDegrees)) : 0);
                if (!shown.isIdentity()) {
                    auto *matrix = reinterpret_cast<int32_t *>(av_stream_new_side_data(stream, AV_PKT_DATA_DISPLAYMATRIX, 9 * sizeof(int32_t)));
                    if (!matrix)
                        failFFmpeg(AVERROR(ENOMEM));
                    shown.toDisplayMatrix(matrix);
                }
            }
            copied.output = stream;
        }
        m_muxer->writeHeader();
    }

    CopiedStream *copiedOf(int index)
    {
        for (CopiedStream &copied : m_streams) {
            if (copied.input->index == index)
                return &copied;
        }
        return nullptr;
    }

    void copy()
    {
        // The keyframe at or before the start.
        seekToClipStart(m_input.format(), m_video, m_clip.start);
        const double clipEnd = m_clip.end();
        FieldPairs fields(m_video);
        MediaReach reach;
        for (;;) {
            throwIfCancelled(m_stop);
            if (std::all_of(m_streams.begin(), m_streams.end(), [](const CopiedStream &s) { return s.done; }))
                return;
            PacketPtr packet(av_packet_alloc());
            if (!packet)
                failFFmpeg(AVERROR(ENOMEM));
            const int read = av_read_frame(m_input.format(), packet.get());
            if (read == AVERROR_EOF)
                break;
            if (read < 0) {
                throwIfCancelled(m_stop);
                throw MediaError(MediaError::decodeFailed, ffmpegText(read));
            }
            if (packet->stream_index == m_video->index) {
                packet = fields.take(std::move(packet));
                if (!packet)
                    continue;
            }
            if (m_frameTicks > 0 && packet->stream_index == m_video->index && packet->pts == AV_NOPTS_VALUE && packet->dts == AV_NOPTS_VALUE)
                timeInOrder(packet.get());
            if (unsigned(packet->stream_index) < m_input.format()->nb_streams)
                reach.see(packet.get(), m_input.format(), m_input.format()->streams[packet->stream_index]);
            CopiedStream *copied = copiedOf(packet->stream_index);
            if (!copied || copied->done || packet->pts == AV_NOPTS_VALUE) {
                av_packet_unref(packet.get());
                continue;
            }
            const double base = av_q2d(copied->input->time_base);
            const double time = (double(packet->pts) - streamOrigin(m_input.format(), copied->input)) * base;
            const double length = packet->duration > 0 ? double(packet->duration) * base : 0;
            if (!std::isfinite(time)) {
                av_packet_unref(packet.get());
                continue;
            }
            const bool isVideo = copied->input == m_video;
            const double dts = packet->dts == AV_NOPTS_VALUE ? time : (double(packet->dts) - streamOrigin(m_input.format(), copied->input)) * base;
            // A stream ends once it decodes past the clip end.
            if (dts >= clipEnd - 1e-9 && time >= clipEnd - 1e-9) {
                copied->done = true;
                copied->lastEnd = std::max(copied->lastEnd, time);
                av_packet_unref(packet.get());
                continue;
            }
            if (time >= clipEnd - 1e-9 || (!isVideo && time + length <= m_clip.start)) {
                av_packet_unref(packet.get());
                continue; // reordered past the end, or sound wholly before the start
            }
            if (m_frameTicks > 0 && isVideo && time < m_clip.start) {
                holdBeforeStart(packet.get());
                continue;
            }
            for (PacketPtr &held : std::exchange(m_held, {}))
                copyPacket(held.get(), m_input.format(), copied->input, copied->output, m_clip.start, *m_muxer);
            copied->lastEnd = std::max(copied->lastEnd, time + length);
            copied->lastLength = length;
            copyPacket(packet.get(), m_input.format(), copied->input, copied->output, m_clip.start, *m_muxer);
            m_copiedPictures = m_copiedPictures || isVideo;
            if (isVideo)
                m_fraction.store(audioExportProgress(time - m_clip.start, m_clip.length), std::memory_order_relaxed);
        }
        // The input ended: each stream must reach the clip end, or its own end before it, within one packet.
        throwIfCancelled(m_stop);
        checkInputEnd(m_input);
        if (!reach.covers(clipEnd))
            throw MediaError(MediaError::decodeFailed, QStringLiteral("the media ends at %1 s of %2 s").arg(reach.end()).arg(clipEnd));
        for (const CopiedStream &copied : m_streams) {
            if (!copied.done && !streamReached(m_input.format(), copied.input, copied.lastEnd, copied.lastLength, clipEnd))
                throw MediaError(MediaError::decodeFailed, QStringLiteral("a stream ends at %1 s of %2 s").arg(copied.lastEnd).arg(clipEnd));
        }
        if (!m_copiedPictures)
            throw MediaError(MediaError::decodeFailed, QStringLiteral("no picture of the clip has a time"));
    }

    // Times a packet of an input without times by its place: the next frame.
    void timeInOrder(AVPacket *packet)
    {
        if (packet->duration <= 0)
            packet->duration = m_frameTicks;
        packet->pts = packet->dts = m_nextTime;
        if (__builtin_add_overflow(m_nextTime, packet->duration, &m_nextTime))
            throw MediaError(MediaError::decodeFailed, QStringLiteral("a packet's time is out of range"));
    }

    // An input without times is read from its start: of the pictures before
    // the clip, only those from the last keyframe are copied.
    void holdBeforeStart(AVPacket *packet)
    {
        if (packet->flags & AV_PKT_FLAG_KEY)
            m_held.clear();
        PacketPtr held(av_packet_alloc());
        if (!held)
            failFFmpeg(AVERROR(ENOMEM));
        av_packet_move_ref(held.get(), packet);
        m_held.push_back(std::move(held));
    }

    std::vector<CopiedStream> m_streams;
    bool m_fits = true;
    int64_t m_frameTicks = 0; // one frame in the video's time base, for an input without times
    int64_t m_nextTime = 0;
    std::vector<PacketPtr> m_held;
    bool m_copiedPictures = false;
};

} // namespace

bool MediaExportEngine::exportPassthrough(const QUrl &source, MediaTimeRange clip, const VideoExportOptions &options, const QUrl &destination,
                                          std::stop_token stop, std::atomic<double> &fraction)
{
    const VideoExportWay way = videoExportWay(options);
    if (way != VideoExportWay::wholeAsset && way != VideoExportWay::composition)
        fail(MediaError::exportFailed);
    Passthrough passthrough(source, clip, options, destination, std::move(stop), fraction);
    if (!passthrough.fits())
        return false;
    passthrough.run();
    return true;
}

void MediaExportEngine::exportVideo(const QUrl &source, MediaTimeRange clip, const VideoExportOptions &options, const QUrl &destination,
                                    std::stop_token stop, std::atomic<double> &fraction)
{
    switch (videoExportWay(options)) {
    case VideoExportWay::gif:
        exportGIF(source, clip, options.frameRate, options.resolution, options.rotationDegrees, destination, std::move(stop), fraction);
        return;
    case VideoExportWay::transcode:
        exportTranscode(source, clip, options, destination, std::move(stop), fraction);
        return;
    case VideoExportWay::wholeAsset:
    case VideoExportWay::composition:
        // A codec the container cannot hold is re-encoded at the highest quality instead.
        if (!exportPassthrough(source, clip, options, destination, stop, fraction))
            exportTranscode(source, clip, options, destination, std::move(stop), fraction);
        return;
    }
}

} // namespace tolvane
