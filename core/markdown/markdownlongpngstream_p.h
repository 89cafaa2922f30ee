#pragma once

#include <QByteArray>
#include <QImage>

#include <zlib.h>

namespace tolvane::MarkdownLongPNG {

// One PNG being written: the signature and header at creation, then bands of
// rows from the top down as deflated IDAT chunks, then the end chunk.
// Bands are Format_RGBA8888_Premultiplied; rows are stored unpremultiplied,
// as PNG keeps straight alpha.
class Stream
{
public:
    // Throws FileError(fileWriteUnknown) when deflate cannot start.
    Stream(int width, int height);
    ~Stream();
    Stream(const Stream &) = delete;
    Stream &operator=(const Stream &) = delete;

    int width() const { return m_width; }

    // A cleared (fully transparent) band of the stream's width; throws
    // FileError(fileWriteUnknown) when it cannot be allocated.
    QImage makeBand(int rows) const;
    void append(const QImage &band);
    QByteArray finish();

private:
    void writeChunk(const char type[4], const QByteArray &data);
    void deflateInput(int flush);

    const int m_width;
    z_stream m_stream {};
    QByteArray m_png;
};

} // namespace tolvane::MarkdownLongPNG
