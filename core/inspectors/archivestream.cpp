#include "core/inspectors/archivestream.h"

#include "core/inspectors/inspectionerror.h"
#include "core/inspectors/inspectorsupport_p.h"

#include <lzma.h>
#include <zlib.h>
#include <zstd.h>

#include <algorithm>

namespace tolvane {

// One source of decompressed bytes. read() returns 0 at the end and throws on
// damaged data.
class ArchiveStream::Decoder
{
public:
    virtual ~Decoder() = default;
    virtual qint64 read(char *out, qint64 n) = 0;
};

namespace {

// Upper bound of the xz decoder's own memory; files that need more are refused.
constexpr quint64 xzMemoryLimit = 268435456;

[[noreturn]] void unreadable()
{
    throw InspectionError(QStringLiteral("archive.unreadable"));
}

std::unique_ptr<QFile> openForReading(const QString &path)
{
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly))
        throw fileErrorOf(*file);
    return file;
}

class GzipDecoder : public ArchiveStream::Decoder
{
public:
    explicit GzipDecoder(const QString &path)
    {
        m_file = gzopen(QFile::encodeName(path).constData(), "rbe");
        if (!m_file)
            throw FileError(QFile::exists(path) ? FileErrorCode::fileReadNoPermission : FileErrorCode::fileNoSuchFile, path);
        if (gzdirect(m_file)) {
            gzclose(m_file);
            m_file = nullptr;
            unreadable();
        }
    }
    ~GzipDecoder() override
    {
        if (m_file)
            gzclose(m_file);
    }
    qint64 read(char *out, qint64 n) override
    {
        const int result = gzread(m_file, out, unsigned(n));
        if (result > 0)
            return result;
        int code = Z_OK;
        gzerror(m_file, &code);
        if (code == Z_OK || code == Z_STREAM_END)
            return 0;
        unreadable();
    }

private:
    gzFile m_file = nullptr;
};

class XzDecoder : public ArchiveStream::Decoder
{
public:
    explicit XzDecoder(const QString &path) : m_file(openForReading(path)), m_input(ArchiveStream::pieceSize, Qt::Uninitialized)
    {
        if (lzma_stream_decoder(&m_stream, xzMemoryLimit, LZMA_CONCATENATED) != LZMA_OK)
            throw std::bad_alloc();
    }
    ~XzDecoder() override { lzma_end(&m_stream); }
    qint64 read(char *out, qint64 n) override
    {
        if (m_finished)
            return 0;
        m_stream.next_out = reinterpret_cast<uint8_t *>(out);
        m_stream.avail_out = size_t(n);
        while (m_stream.avail_out > 0) {
            if (m_stream.avail_in == 0 && !m_inputEnded)
                refill();
            const lzma_ret ret = lzma_code(&m_stream, m_inputEnded ? LZMA_FINISH : LZMA_RUN);
            if (ret == LZMA_STREAM_END) {
                m_finished = true;
                break;
            }
            if (ret == LZMA_MEMLIMIT_ERROR)
                throw PreviewLimitError();
            if (ret != LZMA_OK)
                unreadable();
        }
        return n - qint64(m_stream.avail_out);
    }

private:
    void refill()
    {
        const qint64 count = m_file->read(m_input.data(), m_input.size());
        if (count < 0)
            throw fileErrorOf(*m_file);
        m_inputEnded = count == 0;
        m_stream.next_in = reinterpret_cast<const uint8_t *>(m_input.constData());
        m_stream.avail_in = size_t(count);
    }

    std::unique_ptr<QFile> m_file;
    QByteArray m_input;
    lzma_stream m_stream = LZMA_STREAM_INIT;
    bool m_inputEnded = false;
    bool m_finished = false;
};

class ZstdDecoder : public ArchiveStream::Decoder
{
public:
    explicit ZstdDecoder(const QString &path)
        : m_file(openForReading(path)), m_input(ArchiveStream::pieceSize, Qt::Uninitialized), m_stream(ZSTD_createDStream())
    {
        if (!m_stream)
            throw std::bad_alloc();
    }
    ~ZstdDecoder() override { ZSTD_freeDStream(m_stream); }
    qint64 read(char *out, qint64 n) override
    {
        ZSTD_outBuffer output { out, size_t(n), 0 };
        while (output.pos < output.size) {
            if (m_in.pos == m_in.size) {
                const qint64 count = m_file->read(m_input.data(), m_input.size());
                if (count < 0)
                    throw fileErrorOf(*m_file);
                if (count == 0) {
                    // Input ended: only a finished frame (or no frame at all) is a proper end.
                    if (m_inFrame || !m_sawFrame)
                        unreadable();
                    break;
                }
                m_in = { m_input.constData(), size_t(count), 0 };
            }
            const size_t hint = ZSTD_decompressStream(m_stream, &output, &m_in);
            if (ZSTD_isError(hint))
                unreadable();
            m_sawFrame = true;
            m_inFrame = hint != 0;
        }
        return qint64(output.pos);
    }

private:
    std::unique_ptr<QFile> m_file;
    QByteArray m_input;
    ZSTD_DStream *m_stream;
    ZSTD_inBuffer m_in { nullptr, 0, 0 };
    bool m_sawFrame = false;
    bool m_inFrame = false;
};

} // namespace

ArchiveStream::ArchiveStream(const QString &path, PreviewScope scope, std::stop_token stop) : m_stop(std::move(stop))
{
    if (scope == PreviewScope::quickLook)
        m_expansionLimit = quickLookExpansionLimit;
    const QString extension = pathExtension(lastPathComponent(path)).toLower();
    if (extension == QLatin1String("gz") || extension == QLatin1String("tgz"))
        m_decoder = std::make_unique<GzipDecoder>(path);
    else if (extension == QLatin1String("xz") || extension == QLatin1String("txz"))
        m_decoder = std::make_unique<XzDecoder>(path);
    else if (extension == QLatin1String("zst"))
        m_decoder = std::make_unique<ZstdDecoder>(path);
    else
        m_plainFile = openForReading(path);
}

ArchiveStream::~ArchiveStream() = default;

QByteArray ArchiveStream::read(qint64 n)
{
    QByteArray data;
    if (n <= 0)
        return data;
    data.resize(qsizetype(std::min(n, qint64(pieceSize))));
    qint64 held = 0;
    while (held < n) {
        throwIfCancelled(m_stop);
        const qint64 want = std::min(n - held, pieceSize);
        if (data.size() < held + want)
            data.resize(qsizetype(held + want));
        qint64 got = 0;
        if (m_decoder) {
            got = m_decoder->read(data.data() + held, want);
            if (got > 0 && m_expansionLimit - m_position < got)
                throw PreviewLimitError();
        } else {
            got = m_plainFile->read(data.data() + held, want);
            if (got < 0)
                throw fileErrorOf(*m_plainFile);
        }
        if (got <= 0)
            break;
        held += got;
        m_position += got;
    }
    data.truncate(qsizetype(held));
    return data;
}

} // namespace tolvane
