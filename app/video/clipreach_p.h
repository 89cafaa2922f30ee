#pragma once

// Whether an export's input reached the end of its clip once the input has
// ended. Private to app/video.

#include "core/media/ffmpegmedia_p.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tolvane::mediaio {

// Where a stream ends by the length the container gives it, in seconds of
// the file's time line; infinite when it gives none.
inline double declaredEnd(const AVFormatContext *format, const AVStream *stream)
{
    if (stream->duration == AV_NOPTS_VALUE || stream->duration <= 0)
        return HUGE_VAL;
    const int64_t start = stream->start_time == AV_NOPTS_VALUE ? timelineOrigin(format, stream) : stream->start_time;
    const double seconds = (double(start - timelineOrigin(format, stream)) + double(stream->duration)) * av_q2d(stream->time_base);
    return std::isfinite(seconds) ? seconds : HUGE_VAL;
}

// At the end of the input, whether a stream whose media got to end, its last
// frame or packet lastLength long, is whole: within one such frame of the
// clip end, or of its own end when that comes first. A stream without a
// length of its own ended with the input.
inline bool streamReached(const AVFormatContext *format, const AVStream *stream, double end, double lastLength, double clipEnd)
{
    const double own = declaredEnd(format, stream);
    if (!std::isfinite(own))
        return true;
    return end + lastLength >= std::min(clipEnd, own) - 1e-6;
}

// The input ended: a read that failed on the way is no end.
inline void checkInputEnd(const MediaInput &input)
{
    if (const int error = input.readError(); error < 0)
        throw MediaError(MediaError::decodeFailed, ffmpegText(error));
}

// How far the packets of all the input's streams got, in the file's time
// line: a clip that ends after the media is not whole.
class MediaReach
{
public:
    void see(const AVPacket *packet, const AVFormatContext *format, const AVStream *stream)
    {
        const double base = av_q2d(stream->time_base);
        const double origin = double(timelineOrigin(format, stream));
        const double length = packet->duration > 0 ? double(packet->duration) * base : 0;
        double time = 0;
        if (packet->pts != AV_NOPTS_VALUE || packet->dts != AV_NOPTS_VALUE) {
            time = (double(packet->pts != AV_NOPTS_VALUE ? packet->pts : packet->dts) - origin) * base;
        } else {
            // Without times a packet follows the one before it in its stream.
            if (size_t(stream->index) >= m_untimedEnds.size())
                m_untimedEnds.resize(size_t(stream->index) + 1, 0);
            double &end = m_untimedEnds[size_t(stream->index)];
            time = end;
            end += std::isfinite(length) ? length : 0;
        }
        if (std::isfinite(time + length) && time + length > m_end) {
            m_end = time + length;
            m_length = length;
        }
    }

    double end() const { return m_end; }
    // Within one packet.
    bool covers(double clipEnd) const { return m_end + m_length >= clipEnd - 1e-6; }

private:
    double m_end = 0;
    double m_length = 0;
    std::vector<double> m_untimedEnds; // by stream index
};

} // namespace tolvane::mediaio
