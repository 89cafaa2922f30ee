#pragma once

// H.264 coded as field pictures (PAFF), as camcorders write interlaced
// video, from a stream no encoder on the machine writes that way: x264 codes
// the fields of each frame as pictures of half height in CAVLC, intra or
// predicted from the one picture before it, and each picture becomes a field
// of its frame. A second field predicts from its frame's first, as x264 did;
// a first field predicts from the previous frame's field of its own parity
// where x264 took the other, so the source's two fields of a frame must be
// alike (pictures without vertical detail), and then the fields decode to
// x264's pictures woven into frames.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tolvane::test {

namespace fields {

class BitReader
{
public:
    explicit BitReader(const std::vector<uint8_t> &bytes) : m_bytes(bytes) { }
    uint32_t bit()
    {
        if (m_at >= m_bytes.size() * 8)
            throw std::string("past the end");
        const uint32_t value = (m_bytes[m_at / 8] >> (7 - m_at % 8)) & 1;
        ++m_at;
        return value;
    }
    uint32_t bits(int count)
    {
        uint32_t value = 0;
        for (int i = 0; i < count; ++i)
            value = (value << 1) | bit();
        return value;
    }
    uint32_t ue()
    {
        int zeros = 0;
        while (bit() == 0)
            ++zeros;
        return (uint32_t(1) << zeros) - 1 + bits(zeros);
    }
    int32_t se()
    {
        const uint32_t code = ue();
        return code & 1 ? int32_t((code + 1) / 2) : -int32_t(code / 2);
    }
    size_t position() const { return m_at; }
    // The position of the RBSP stop bit.
    size_t end() const
    {
        for (size_t i = m_bytes.size() * 8; i-- > 0;) {
            if ((m_bytes[i / 8] >> (7 - i % 8)) & 1)
                return i;
        }
        return 0;
    }

private:
    const std::vector<uint8_t> &m_bytes;
    size_t m_at = 0;
};

class BitWriter
{
public:
    void bit(uint32_t value)
    {
        if (m_count % 8 == 0)
            m_bytes.push_back(0);
        if (value & 1)
            m_bytes.back() |= uint8_t(0x80 >> (m_count % 8));
        ++m_count;
    }
    void bits(uint32_t value, int count)
    {
        for (int i = count - 1; i >= 0; --i)
            bit(value >> i);
    }
    void ue(uint32_t value)
    {
        const uint32_t code = value + 1;
        int length = 0;
        while ((code >> length) > 1)
            ++length;
        bits(0, length);
        bits(code, length + 1);
    }
    void se(int32_t value) { ue(value > 0 ? uint32_t(2 * value - 1) : uint32_t(-2 * value)); }
    // The rest of the reader's data, then the stop bit.
    std::vector<uint8_t> finish(BitReader &reader)
    {
        const size_t end = reader.end();
        while (reader.position() < end)
            bit(reader.bit());
        bit(1);
        while (m_count % 8 != 0)
            bit(0);
        return m_bytes;
    }

private:
    std::vector<uint8_t> m_bytes;
    size_t m_count = 0;
};

inline std::vector<uint8_t> unescape(const uint8_t *data, size_t size)
{
    std::vector<uint8_t> out;
    int zeros = 0;
    for (size_t i = 0; i < size; ++i) {
        if (zeros >= 2 && data[i] == 3) {
            zeros = 0;
            continue;
        }
        zeros = data[i] == 0 ? zeros + 1 : 0;
        out.push_back(data[i]);
    }
    return out;
}

inline void escapeInto(std::vector<uint8_t> &out, const std::vector<uint8_t> &rbsp)
{
    int zeros = 0;
    for (const uint8_t byte : rbsp) {
        if (zeros >= 2 && byte <= 3) {
            out.push_back(3);
            zeros = 0;
        }
        zeros = byte == 0 ? zeros + 1 : 0;
        out.push_back(byte);
    }
}

struct Parameters
{
    int log2MaxFrameNum = 4;
    int pocType = 0;
    int log2MaxPocLsb = 4;
    bool separateColourPlane = false;
    bool redundantPicCount = false;
    bool weightedPrediction = false;
};

// The sequence parameters with frame_mbs_only_flag cleared: the same size in
// field macroblock rows is a frame of twice the height.
inline std::vector<uint8_t> fieldSequence(const std::vector<uint8_t> &rbsp, Parameters &parameters)
{
    BitReader in(rbsp);
    BitWriter out;
    const uint32_t profile = in.bits(8);
    out.bits(profile, 8);
    out.bits(in.bits(16), 16); // constraint flags and level
    out.ue(in.ue()); // id
    if (profile == 100 || profile == 110 || profile == 122 || profile == 244 || profile == 44 || profile == 83 || profile == 86 || profile == 118
        || profile == 128) {
        const uint32_t chroma = in.ue();
        out.ue(chroma);
        if (chroma == 3) {
            parameters.separateColourPlane = in.bit();
            out.bit(parameters.separateColourPlane);
        }
        out.ue(in.ue());
        out.ue(in.ue());
        out.bit(in.bit());
        const uint32_t scaling = in.bit();
        if (scaling)
            throw std::string("scaling matrices are not rewritten");
        out.bit(scaling);
    }
    const uint32_t frameNum = in.ue();
    parameters.log2MaxFrameNum = int(frameNum) + 4;
    out.ue(frameNum);
    parameters.pocType = int(in.ue());
    out.ue(uint32_t(parameters.pocType));
    if (parameters.pocType == 0) {
        const uint32_t lsb = in.ue();
        parameters.log2MaxPocLsb = int(lsb) + 4;
        out.ue(lsb);
    } else if (parameters.pocType == 1) {
        throw std::string("picture order type 1 is not rewritten");
    }
    const uint32_t references = in.ue();
    out.ue(std::max<uint32_t>(references, 1));
    out.bit(in.bit()); // gaps allowed
    out.ue(in.ue()); // width
    out.ue(in.ue()); // height in map units: field macroblock rows
    if (in.bit() != 1)
        throw std::string("the source is coded interlaced already");
    out.bit(0); // frame_mbs_only_flag
    out.bit(0); // mb_adaptive_frame_field_flag
    in.bit();
    out.bit(1); // direct_8x8_inference_flag, required for fields
    return out.finish(in);
}

inline void readPictureParameters(const std::vector<uint8_t> &rbsp, Parameters &parameters)
{
    BitReader in(rbsp);
    in.ue();
    in.ue();
    if (in.bit())
        throw std::string("the source must be CAVLC");
    in.bit();
    if (in.ue() != 0)
        throw std::string("slice groups are not rewritten");
    in.ue();
    in.ue();
    parameters.weightedPrediction = in.bit();
    in.bits(2);
    in.se();
    in.se();
    in.se();
    in.bit();
    in.bit();
    parameters.redundantPicCount = in.bit();
}

// One intra slice of x264's picture as a slice of field `field` (0 top, 1
// bottom) of frame `frame`, which counts from the last IDR frame.
inline std::vector<uint8_t> fieldSlice(
    const std::vector<uint8_t> &rbsp, const Parameters &parameters, bool idr, bool sourceIdr, int field, int frame, int idrNumber, int nalRefIdc)
{
    BitReader in(rbsp);
    BitWriter out;
    out.ue(in.ue()); // first_mb_in_slice
    const uint32_t type = in.ue();
    const bool predicted = type % 5 == 0;
    if (type % 5 != 2 && !predicted)
        throw std::string("the source must be of I and P pictures");
    out.ue(type);
    out.ue(in.ue()); // pps id
    if (parameters.separateColourPlane)
        out.bits(in.bits(2), 2);
    in.bits(parameters.log2MaxFrameNum);
    out.bits(uint32_t(frame) & ((1u << parameters.log2MaxFrameNum) - 1), parameters.log2MaxFrameNum);
    out.bit(1); // field_pic_flag
    out.bit(uint32_t(field)); // bottom_field_flag
    if (sourceIdr)
        in.ue();
    if (idr)
        out.ue(uint32_t(idrNumber % 2));
    if (parameters.pocType == 0) {
        in.bits(parameters.log2MaxPocLsb);
        out.bits(uint32_t(2 * frame + field) & ((1u << parameters.log2MaxPocLsb) - 1), parameters.log2MaxPocLsb);
    }
    if (parameters.redundantPicCount)
        out.ue(in.ue());
    if (predicted) {
        // Its one reference, the picture before it, is the frame's first field.
        const uint32_t override = in.bit();
        out.bit(override);
        if (override)
            out.ue(in.ue());
        if (in.bit())
            throw std::string("reference list changes are not rewritten");
        out.bit(0);
        if (parameters.weightedPrediction)
            throw std::string("weighted prediction is not rewritten");
    }
    if (nalRefIdc != 0) {
        // dec_ref_pic_marking: an IDR's two flags, or the sliding window.
        if (sourceIdr) {
            in.bit();
            in.bit();
        } else if (in.bit()) {
            throw std::string("adaptive reference marking is not rewritten");
        }
        if (idr) {
            out.bit(0);
            out.bit(0);
        } else {
            out.bit(0);
        }
    }
    return out.finish(in);
}

// An Annex B stream of x264's half-height intra pictures, fields alternately
// top and bottom, as field pictures; every `gop` frames an IDR. Empty with the
// reason on a stream it cannot rewrite.
inline std::vector<uint8_t> fieldPictures(const std::vector<uint8_t> &stream, int gop, std::string *reason = nullptr)
{
    std::vector<std::pair<size_t, size_t>> units;
    for (size_t i = 0; i + 3 <= stream.size();) {
        if (stream[i] == 0 && stream[i + 1] == 0 && stream[i + 2] == 1) {
            if (!units.empty())
                units.back().second = i - ((i > 0 && stream[i - 1] == 0) ? 1 : 0);
            units.emplace_back(i + 3, stream.size());
            i += 3;
        } else {
            ++i;
        }
    }
    std::vector<uint8_t> out;
    Parameters parameters;
    std::vector<uint8_t> sequence;
    std::vector<uint8_t> picture;
    int fieldCount = -1;
    int lastIdrFrame = 0;
    int idrNumber = -1;
    try {
        for (const auto &[begin, end] : units) {
            if (end <= begin)
                continue;
            const uint8_t header = stream[begin];
            const int type = header & 31;
            const std::vector<uint8_t> rbsp = unescape(stream.data() + begin + 1, end - begin - 1);
            auto emit = [&](uint8_t nalHeader, const std::vector<uint8_t> &payload) {
                out.insert(out.end(), { 0, 0, 0, 1, nalHeader });
                escapeInto(out, payload);
            };
            if (type == 7) {
                sequence = fieldSequence(rbsp, parameters);
                continue;
            }
            if (type == 8) {
                readPictureParameters(rbsp, parameters);
                picture = rbsp;
                continue;
            }
            if (type != 1 && type != 5)
                continue;
            BitReader first(rbsp);
            const bool starts = first.ue() == 0;
            if (starts)
                ++fieldCount;
            const int frameIndex = fieldCount / 2;
            const int field = fieldCount % 2;
            const bool idr = field == 0 && frameIndex % gop == 0;
            if (idr && starts) {
                lastIdrFrame = frameIndex;
                ++idrNumber;
                emit(0x67, sequence);
                emit(0x68, picture);
            }
            const int nalRefIdc = (header >> 5) & 3;
            emit(
                uint8_t((header & 0xe0) | (idr ? 5 : 1)), fieldSlice(rbsp, parameters, idr, type == 5, field, frameIndex - lastIdrFrame, idrNumber, nalRefIdc));
        }
    } catch (const std::string &why) {
        if (reason)
            *reason = why;
        return {};
    }
    return out;
}

} // namespace fields

} // namespace tolvane::test
