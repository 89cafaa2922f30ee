/*
 * Reads a xar archive: a fixed big-endian header, a zlib-compressed XML table of contents, and
 * behind it the heap with the members' data. The XarArchive constructor parses these in order and
 * throws on the first fault, so an object that exists has a full table and a known heap start.
 * Offsets in the table count from that heap start, and heap and streamMember add it after checking
 * the range against the file size. Inflater decompresses both the table and the members piece by
 * piece, and the functions that collect its output in memory bound the total.
 */
#include "core/inspectors/xararchive.h"

#include "core/base/cancellationerror.h"
#include "core/base/previewscope.h"
#include "core/inspectors/archivepathrules.h"
#include "core/inspectors/inspectionerror.h"

#include <QXmlStreamReader>
#include <QtEndian>

#include <zlib.h>

#include <limits>

namespace tolvane {

namespace {

constexpr qint64 tocLimit = 33554432;
constexpr int depthLimit = 256;
constexpr size_t entryLimit = 1000000;
constexpr qint64 streamChunk = 1048576;

[[noreturn]] void unreadable()
{
    throw InspectionError(QStringLiteral("archive.unreadable"));
}

quint64 number(const QString &text)
{
    bool ok = false;
    const quint64 value = text.trimmed().toULongLong(&ok);
    if (!ok)
        unreadable();
    return value;
}

// Incremental zlib inflation with a bound on the output.
class Inflater
{
public:
    Inflater()
    {
        if (inflateInit(&m_stream) != Z_OK)
            throw std::bad_alloc();
    }
    ~Inflater() { inflateEnd(&m_stream); }
    // A copy would share zlib's internal state, and both destructors would then release it.
    Inflater(const Inflater &) = delete;
    Inflater &operator=(const Inflater &) = delete;

    bool finished() const { return m_finished; }

    // May be called again with the next piece of input, since the state carries over. The sink
    // gets at most 65536 bytes at a time from a local buffer, so it must copy what it keeps. Input
    // behind the end of the zlib stream is ignored.
    void feed(QByteArrayView input, const std::function<void(QByteArrayView)> &sink)
    {
        char buffer[65536];
        m_stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(input.data()));
        m_stream.avail_in = uInt(input.size());
        // A full buffer may mean that zlib still holds output after the input is used up, so
        // m_pending forces another pass.
        while (!m_finished && (m_stream.avail_in > 0 || m_pending)) {
            m_stream.next_out = reinterpret_cast<Bytef *>(buffer);
            m_stream.avail_out = sizeof buffer;
            const int result = inflate(&m_stream, Z_NO_FLUSH);
            // Z_BUF_ERROR only says that no progress was possible, as can happen when the pass
            // before ended exactly on a full buffer; with nothing produced it ends the loop until
            // more input comes.
            if (result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR)
                unreadable();
            const qsizetype produced = qsizetype(sizeof buffer - m_stream.avail_out);
            m_pending = m_stream.avail_out == 0;
            if (produced > 0)
                sink(QByteArrayView(buffer, produced));
            if (result == Z_STREAM_END)
                m_finished = true;
            else if (result == Z_BUF_ERROR && produced == 0)
                break;
        }
    }

private:
    z_stream m_stream {};
    bool m_finished = false;
    bool m_pending = false;
};

} // namespace

std::optional<XarHeader> parseXarHeader(QByteArrayView bytes)
{
    if (bytes.size() < 28 || !bytes.startsWith("xar!"))
        return std::nullopt;
    XarHeader header;
    header.headerSize = qFromBigEndian<quint16>(bytes.data() + 4);
    header.tocCompressed = qFromBigEndian<quint64>(bytes.data() + 8);
    header.tocLength = qFromBigEndian<quint64>(bytes.data() + 16);
    header.checksumAlgorithm = qFromBigEndian<quint32>(bytes.data() + 24);
    // A larger header is accepted, as the table starts at headerSize and not at 28; a smaller one
    // would overlap the fields just read.
    if (header.headerSize < 28)
        return std::nullopt;
    return header;
}

QByteArray inflateZlib(QByteArrayView compressed, qint64 cap)
{
    QByteArray out;
    Inflater inflater;
    inflater.feed(compressed, [&out, cap](QByteArrayView chunk) {
        if (out.size() + chunk.size() > cap)
            throw PreviewLimitError();
        out.append(chunk);
    });
    if (!inflater.finished())
        unreadable();
    return out;
}

XarToc parseXarToc(QByteArrayView xml)
{
    struct Frame
    {
        // An index, because references into toc.entries may not survive its growth.
        size_t index;
        QString name;
        XarEntry::Type type = XarEntry::Type::other;
    };
    XarToc toc;
    std::vector<Frame> files;
    QStringList elements;
    QXmlStreamReader reader(xml.toByteArray());
    reader.setNamespaceProcessing(false);
    // The last item of elements is the current element, so this works only after its append and
    // before its removal; up = 2 asks for the grandparent.
    auto parentIs = [&elements](const char *name, qsizetype up = 1) {
        return elements.size() > up && elements.at(elements.size() - 1 - up) == QLatin1String(name);
    };
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        // Throwing at the DTD leaves no declared entity that later text could expand.
        if (token == QXmlStreamReader::DTD || token == QXmlStreamReader::EntityReference)
            unreadable();
        if (token == QXmlStreamReader::StartElement) {
            const QString name = reader.name().toString();
            elements.append(name);
            if (elements.size() > depthLimit * 2 + 8)
                unreadable();
            if (name == QLatin1String("file")) {
                if (files.size() >= size_t(depthLimit))
                    unreadable();
                if (toc.entries.size() >= entryLimit)
                    throw PreviewLimitError();
                // The index is taken before the entry is added. Entries are added when their
                // element opens, so a directory comes before its contents.
                files.push_back(Frame { toc.entries.size(), {}, XarEntry::Type::other });
                toc.entries.emplace_back();
            } else if (name == QLatin1String("encoding") && parentIs("data") && !files.empty()) {
                toc.entries[files.back().index].encoding = reader.attributes().value(QLatin1String("style")).toString();
            } else if (name == QLatin1String("checksum") && parentIs("toc") && files.empty()) {
                toc.checksumStyle = reader.attributes().value(QLatin1String("style")).toString();
            } else if (name == QLatin1String("signature") && parentIs("toc") && files.empty()) {
                toc.hasSignature = true;
                toc.signatureStyle = reader.attributes().value(QLatin1String("style")).toString();
            } else if (name == QLatin1String("X509Certificate") && elements.contains(QLatin1String("signature")) && files.empty()) {
                const QString text = reader.readElementText(QXmlStreamReader::SkipChildElements);
                // readElementText consumed the end tag, so the loop will not see it and the name
                // is removed here; otherwise later parent tests would be off by one level.
                elements.removeLast();
                toc.certificates.push_back(QByteArray::fromBase64(text.toLatin1()));
                if (toc.certificates.size() > 64)
                    unreadable();
            } else if ((name == QLatin1String("offset") || name == QLatin1String("size") || name == QLatin1String("length") || name == QLatin1String("name")
                           || name == QLatin1String("type"))) {
                const bool inData = parentIs("data") && !files.empty();
                const bool inFile = parentIs("file") && !files.empty();
                const bool inChecksum = parentIs("checksum") && parentIs("toc", 2) && files.empty();
                const bool inSignature = parentIs("signature") && parentIs("toc", 2) && files.empty();
                // The same element names can occur in other places. Such an element stays on the
                // stack and its own end tag removes it.
                if (!(inData || inFile || inChecksum || inSignature))
                    continue;
                const QString text = reader.readElementText(QXmlStreamReader::SkipChildElements);
                elements.removeLast();
                if (inFile && name == QLatin1String("name")) {
                    files.back().name = text;
                } else if (inFile && name == QLatin1String("type")) {
                    files.back().type = text == QLatin1String("file") ? XarEntry::Type::file
                        : text == QLatin1String("directory")        ? XarEntry::Type::directory
                        : text == QLatin1String("symlink") || text == QLatin1String("hardlink") ? XarEntry::Type::link
                                                                                                 : XarEntry::Type::other;
                } else if (inData) {
                    XarEntry &entry = toc.entries[files.back().index];
                    entry.hasData = true;
                    if (name == QLatin1String("offset"))
                        entry.offset = number(text);
                    else if (name == QLatin1String("length"))
                        entry.length = number(text);
                    else if (name == QLatin1String("size"))
                        entry.size = number(text);
                } else if (inChecksum) {
                    if (name == QLatin1String("offset"))
                        toc.checksumOffset = number(text);
                    else if (name == QLatin1String("size"))
                        toc.checksumSize = number(text);
                } else if (inSignature) {
                    if (name == QLatin1String("offset"))
                        toc.signatureOffset = number(text);
                    else if (name == QLatin1String("size"))
                        toc.signatureSize = number(text);
                }
            }
        } else if (token == QXmlStreamReader::EndElement) {
            if (elements.isEmpty())
                unreadable();
            const QString name = elements.takeLast();
            if (name == QLatin1String("file") && !files.empty()) {
                QStringList parts;
                // The names of all open files form the path, outermost first: b.txt inside a gives
                // a/b.txt. The frame is removed only afterwards, as it supplies the last part.
                for (const Frame &frame : files)
                    parts.append(frame.name);
                XarEntry &entry = toc.entries[files.back().index];
                entry.path = safeArchivePath(parts.join(u'/'));
                entry.type = files.back().type;
                files.pop_back();
            }
        }
    }
    // Malformed or cut-off XML also ends the loop, so without this test a partial table would be
    // returned.
    if (reader.hasError())
        unreadable();
    return toc;
}

XarArchive::XarArchive(const QString &path) : m_file(path)
{
    const std::optional<XarHeader> header = parseXarHeader(m_file.readAt(0, 28));
    if (!header)
        unreadable();
    m_header = *header;
    // The compressed length is compared alone first; with a value near the 64-bit maximum the sum
    // in the second test would wrap and pass.
    if (m_header.tocCompressed > quint64(m_file.size()) || quint64(m_header.headerSize) + m_header.tocCompressed > quint64(m_file.size()))
        unreadable();
    if (m_header.tocLength > quint64(tocLimit))
        throw PreviewLimitError();
    m_compressedToc = m_file.readAt(m_header.headerSize, qint64(m_header.tocCompressed));
    if (quint64(m_compressedToc.size()) != m_header.tocCompressed)
        unreadable();
    // The cap applies to the bytes that really come out, as the length declared in the header need
    // not agree with them.
    const QByteArray xml = inflateZlib(m_compressedToc, tocLimit);
    m_toc = parseXarToc(xml);
    m_heapStart = quint64(m_header.headerSize) + m_header.tocCompressed;
}

QByteArray XarArchive::heap(quint64 offset, quint64 count) const
{
    const quint64 size = quint64(m_file.size());
    // Written with subtractions that cannot wrap. In a file of 1000 bytes with the heap at 200,
    // offset 700 leaves 100 bytes: a count of 100 passes and 101 throws.
    if (offset > size || m_heapStart > size - offset || count > size - m_heapStart - offset)
        unreadable();
    return m_file.readAt(qint64(m_heapStart + offset), qint64(count));
}

// The sink receives data as it is read, so it may have got part of a member before an error is
// thrown; only a normal return means that all stored bytes were read. A file without data returns
// without a call to the sink.
void XarArchive::streamMember(const XarEntry &entry, const std::stop_token &stop, const std::function<void(QByteArrayView)> &sink) const
{
    if (entry.type != XarEntry::Type::file)
        throw InspectionError(QStringLiteral("archive.invalid_path"));
    if (!entry.hasData)
        return;
    const quint64 size = quint64(m_file.size());
    if (entry.offset > size || m_heapStart > size - entry.offset || entry.length > size - m_heapStart - entry.offset)
        unreadable();
    // Data under this name is inflated as a zlib stream, without a gzip header. An empty encoding
    // counts as stored data.
    const bool inflated = entry.encoding == QLatin1String("application/x-gzip");
    if (!inflated && !entry.encoding.isEmpty() && entry.encoding != QLatin1String("application/octet-stream"))
        throw InspectionError(QStringLiteral("archive.unsupported_method"));
    std::optional<Inflater> inflater;
    if (inflated)
        inflater.emplace();
    quint64 done = 0;
    // Cancellation is looked at once per piece. A length of 2500000 is read as 1048576, 1048576
    // and 402848 bytes.
    while (done < entry.length) {
        throwIfCancelled(stop);
        const qint64 count = qint64(std::min<quint64>(quint64(streamChunk), entry.length - done));
        const QByteArray chunk = m_file.readAt(qint64(m_heapStart + entry.offset + done), count);
        if (chunk.size() != count)
            unreadable();
        done += quint64(count);
        if (inflater)
            inflater->feed(chunk, sink);
        else
            sink(chunk);
    }
    // A compressed member must reach the end of its zlib stream within length bytes, so a length
    // of 0 is refused here too.
    if (inflater && !inflater->finished())
        unreadable();
}

QByteArray XarArchive::memberData(const XarEntry &entry, qint64 cap) const
{
    QByteArray out;
    // The empty stop token never asks to stop, so this call cannot be cancelled. For a compressed
    // member cap bounds the bytes after inflation, not the stored length.
    streamMember(entry, {}, [&out, cap](QByteArrayView chunk) {
        if (out.size() + chunk.size() > cap)
            throw PreviewLimitError();
        out.append(chunk);
    });
    return out;
}

} // namespace tolvane
