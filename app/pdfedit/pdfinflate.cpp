#include "app/pdfedit/pdfinflate.h"

#include <zlib.h>

#include <cstring>
#include <vector>

namespace tolvane {

std::optional<std::pair<QByteArray, qint64>> inflatePrefix(QByteArrayView data)
{
    if (data.isEmpty() || qint64(data.size()) > pdfInflateInputLimit)
        return std::nullopt;
    z_stream stream;
    std::memset(&stream, 0, sizeof stream);
    if (inflateInit(&stream) != Z_OK)
        return std::nullopt;
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    std::vector<Bytef> chunk(pdfInflateChunk, 0);
    QByteArray output;
    int result = Z_OK;
    while (result != Z_STREAM_END) {
        stream.next_out = chunk.data();
        stream.avail_out = static_cast<uInt>(chunk.size());
        result = inflate(&stream, Z_NO_FLUSH);
        if ((result != Z_OK && result != Z_STREAM_END) || stream.total_out > uLong(pdfInflateOutputLimit)) {
            inflateEnd(&stream);
            return std::nullopt;
        }
        output.append(reinterpret_cast<const char *>(chunk.data()), qsizetype(chunk.size() - stream.avail_out));
    }
    const qint64 consumed = qint64(stream.total_in);
    inflateEnd(&stream);
    return std::make_pair(std::move(output), consumed);
}

std::optional<std::pair<qint64, qint64>> inflatePrefixLength(QByteArrayView data, qint64 outputLimit)
{
    if (data.isEmpty() || qint64(data.size()) > pdfInflateInputLimit)
        return std::nullopt;
    z_stream stream;
    std::memset(&stream, 0, sizeof stream);
    if (inflateInit(&stream) != Z_OK)
        return std::nullopt;
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    std::vector<Bytef> chunk(pdfInflateChunk, 0);
    const uLong limit = uLong(qBound<qint64>(0, outputLimit, pdfInflateOutputLimit));
    int result = Z_OK;
    while (result != Z_STREAM_END) {
        stream.next_out = chunk.data();
        stream.avail_out = static_cast<uInt>(chunk.size());
        result = inflate(&stream, Z_NO_FLUSH);
        if ((result != Z_OK && result != Z_STREAM_END) || stream.total_out > limit) {
            inflateEnd(&stream);
            return std::nullopt;
        }
    }
    const std::pair<qint64, qint64> counts { qint64(stream.total_out), qint64(stream.total_in) };
    inflateEnd(&stream);
    return counts;
}

std::optional<QByteArray> inflateAll(QByteArrayView data)
{
    auto result = inflatePrefix(data);
    if (!result || result->second != qint64(data.size()))
        return std::nullopt;
    return std::move(result->first);
}

std::optional<QByteArray> zlibCompress(QByteArrayView data)
{
    uLongf length = compressBound(uLong(data.size()));
    QByteArray out(qsizetype(length), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef *>(out.data()), &length, reinterpret_cast<const Bytef *>(data.data()), uLong(data.size()), Z_DEFAULT_COMPRESSION)
        != Z_OK)
        return std::nullopt;
    out.truncate(qsizetype(length));
    return out;
}

} // namespace tolvane
