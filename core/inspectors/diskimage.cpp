#include "core/inspectors/diskimage.h"

#include "core/base/cancellationerror.h"
#include "core/base/previewscope.h"
#include "core/inspectors/boundedfile.h"
#include "core/inspectors/inspectionerror.h"
#include "core/text/propertylisterror.h"
#include "core/text/propertylistvalue.h"

#include <QFileInfo>
#include <QtEndian>

#include <openssl/evp.h>
#include <plist/plist.h>

#include <limits>
#include <map>
#include <memory>

namespace tolvane {

namespace {

constexpr qint64 trailerSize = 512;
constexpr quint64 xmlLimit = 33554432;
constexpr qint64 digestChunk = 1048576;
constexpr qint64 isoOffset = 32768;
constexpr qint64 isoSector = 2048;
constexpr qsizetype mishHeaderSize = 204;
constexpr qsizetype mishChunkSize = 40;

quint32 be32(QByteArrayView bytes, qsizetype at)
{
    return qFromBigEndian<quint32>(bytes.data() + at);
}

quint64 be64(QByteArrayView bytes, qsizetype at)
{
    return qFromBigEndian<quint64>(bytes.data() + at);
}

struct PlistFree
{
    void operator()(plist_t node) const { plist_free(node); }
};

QString formatOfChunkType(quint32 type)
{
    switch (type) {
    case 0x00000001:
        return QStringLiteral("UDRO");
    case 0x80000004:
        return QStringLiteral("UDCO");
    case 0x80000005:
        return QStringLiteral("UDZO");
    case 0x80000006:
        return QStringLiteral("UDBZ");
    case 0x80000007:
        return QStringLiteral("ULFO");
    case 0x80000008:
        return QStringLiteral("ULMO");
    default:
        return {};
    }
}

bool isIso(const QUrl &url)
{
    return QFileInfo(url.toLocalFile()).suffix().toLower() == QLatin1String("iso");
}

[[noreturn]] void notUdif()
{
    throw InspectionError(QStringLiteral("inspection.command_failed"), QStringLiteral("not UDIF"));
}

BundleInspector::DiskImage udifImage(const BoundedFile &file, const std::stop_token &stop)
{
    const qint64 size = file.size();
    BundleInspector::DiskImage image;
    image.fileBytes = size;
    const QByteArray head = file.readAt(0, 8);
    const QByteArray tail = size >= 8 ? file.readAt(size - 8, 8) : QByteArray();
    for (const QByteArray *mark : { &head, &tail }) {
        if (*mark == "encrcdsa" || *mark == "cdsaencr") {
            // Encrypted containers hide everything else.
            image.format = QString::fromLatin1(*mark);
            image.encrypted = true;
            return image;
        }
    }
    if (size < trailerSize)
        notUdif();
    const std::optional<UdifTrailer> trailer = parseUdifTrailer(file.readAt(size - trailerSize, trailerSize));
    if (!trailer)
        notUdif();
    throwIfCancelled(stop);
    if (trailer->xmlLength > 0) {
        if (trailer->xmlLength > xmlLimit)
            throw PreviewLimitError();
        if (trailer->xmlOffset > quint64(size) || trailer->xmlLength > quint64(size) - trailer->xmlOffset)
            throw InspectionError(QStringLiteral("bundle.invalid_plist"));
        const QByteArray xml = file.readAt(qint64(trailer->xmlOffset), qint64(trailer->xmlLength));
        if (quint64(xml.size()) != trailer->xmlLength)
            throw InspectionError(QStringLiteral("bundle.invalid_plist"));
        throwIfCancelled(stop);
        UdifResources resources = parseUdifResources(xml);
        image.format = std::move(resources.format);
        image.volumes = std::move(resources.volumes);
    }
    if (image.format.isEmpty())
        image.format = QStringLiteral("UDIF");
    if (trailer->sectorCount <= quint64(std::numeric_limits<qint64>::max()) / 512)
        image.totalBytes = qint64(trailer->sectorCount * 512);
    image.encrypted = false;
    if (trailer->checksumType == 2 && trailer->checksumBits == 32)
        image.checksum = QStringLiteral("CRC32 $") + QString::number(be32(trailer->checksum, 0), 16).rightJustified(8, u'0').toUpper();
    return image;
}

} // namespace

std::optional<UdifTrailer> parseUdifTrailer(QByteArrayView trailer)
{
    if (trailer.size() != trailerSize || !trailer.startsWith("koly"))
        return std::nullopt;
    UdifTrailer result;
    result.xmlOffset = be64(trailer, 216);
    result.xmlLength = be64(trailer, 224);
    result.checksumType = be32(trailer, 352);
    result.checksumBits = be32(trailer, 356);
    result.checksum = trailer.sliced(360, 128).toByteArray();
    result.sectorCount = be64(trailer, 492);
    return result;
}

QString udifFormatOfTables(const std::vector<QByteArray> &tables)
{
    std::map<quint32, quint64> sectors;
    for (const QByteArray &table : tables) {
        if (table.size() < mishHeaderSize || !table.startsWith("mish"))
            continue;
        const quint64 declared = be32(table, 200);
        const quint64 present = quint64((table.size() - mishHeaderSize) / mishChunkSize);
        const quint64 count = std::min(declared, present);
        for (quint64 i = 0; i < count; ++i) {
            const qsizetype at = mishHeaderSize + qsizetype(i) * mishChunkSize;
            const quint32 type = be32(table, at);
            if (formatOfChunkType(type).isEmpty())
                continue;
            const quint64 chunkSectors = be64(table, at + 16);
            quint64 &total = sectors[type];
            total = chunkSectors > std::numeric_limits<quint64>::max() - total ? std::numeric_limits<quint64>::max() : total + chunkSectors;
        }
    }
    quint32 best = 0;
    quint64 bestSectors = 0;
    bool found = false;
    for (const auto &[type, count] : sectors) {
        if (!found || count > bestSectors) {
            best = type;
            bestSectors = count;
            found = true;
        }
    }
    return found ? formatOfChunkType(best) : QString();
}

QString udifVolumeName(const QString &blockName)
{
    QString name = blockName;
    QString hint;
    const qsizetype open = blockName.lastIndexOf(u'(');
    if (open >= 0 && blockName.trimmed().endsWith(u')')) {
        name = blockName.left(open);
        QString inner = blockName.mid(open + 1);
        inner.truncate(inner.lastIndexOf(u')'));
        const qsizetype colon = inner.lastIndexOf(u':');
        hint = colon >= 0 ? inner.left(colon) : inner;
    }
    QStringList parts;
    for (const QString &part : { name.trimmed(), hint.trimmed() })
        if (!part.isEmpty())
            parts.append(part);
    return parts.join(QStringLiteral(" \u00b7 "));
}

UdifResources parseUdifResources(QByteArrayView xml)
{
    if (quint64(xml.size()) > xmlLimit)
        throw PreviewLimitError();
    // The checked reader refuses deep nesting and expansion first.
    (void)PropertyListValue::fromXml(xml);
    plist_t raw = nullptr;
    plist_from_xml(xml.data(), uint32_t(xml.size()), &raw);
    const std::unique_ptr<void, PlistFree> root(raw);
    if (!raw || plist_get_node_type(raw) != PLIST_DICT)
        throw InspectionError(QStringLiteral("bundle.invalid_plist"));
    UdifResources resources;
    plist_t fork = plist_dict_get_item(raw, "resource-fork");
    plist_t blkx = fork && plist_get_node_type(fork) == PLIST_DICT ? plist_dict_get_item(fork, "blkx") : nullptr;
    if (!blkx || plist_get_node_type(blkx) != PLIST_ARRAY)
        return resources;
    std::vector<QByteArray> tables;
    const uint32_t count = plist_array_get_size(blkx);
    for (uint32_t i = 0; i < count; ++i) {
        plist_t entry = plist_array_get_item(blkx, i);
        if (!entry || plist_get_node_type(entry) != PLIST_DICT)
            continue;
        plist_t data = plist_dict_get_item(entry, "Data");
        if (data && plist_get_node_type(data) == PLIST_DATA) {
            uint64_t length = 0;
            const char *bytes = plist_get_data_ptr(data, &length);
            if (bytes && length <= xmlLimit)
                tables.emplace_back(bytes, qsizetype(length));
        }
        plist_t name = plist_dict_get_item(entry, "Name");
        if (!name || plist_get_node_type(name) != PLIST_STRING)
            name = plist_dict_get_item(entry, "CFName");
        if (name && plist_get_node_type(name) == PLIST_STRING) {
            uint64_t length = 0;
            const char *text = plist_get_string_ptr(name, &length);
            const QString volume = text ? udifVolumeName(QString::fromUtf8(text, qsizetype(length))) : QString();
            if (!volume.isEmpty())
                resources.volumes.append(volume);
        }
    }
    resources.format = udifFormatOfTables(tables);
    return resources;
}

BundleInspector::DiskImage parseIsoDescriptor(QByteArrayView sector, qint64 fileBytes)
{
    if (sector.size() != isoSector || quint8(sector[0]) != 1 || sector.sliced(1, 5) != QByteArrayView("CD001"))
        throw InspectionError(QStringLiteral("bundle.invalid_iso"));
    BundleInspector::DiskImage image;
    image.format = QStringLiteral("ISO 9660");
    image.fileBytes = fileBytes;
    const quint64 blocks = qFromLittleEndian<quint32>(sector.data() + 80);
    const quint64 blockSize = qFromLittleEndian<quint16>(sector.data() + 128);
    image.totalBytes = qint64(blocks * blockSize);
    image.encrypted = false;
    const QString volume = QString::fromUtf8(sector.sliced(40, 32)).trimmed();
    if (!volume.isEmpty())
        image.volumes.append(volume);
    return image;
}

QString hexString(QByteArrayView bytes)
{
    return QString::fromLatin1(bytes.toByteArray().toHex());
}

namespace BundleInspector {

DiskImage diskImage(const QUrl &url, const std::stop_token &stop)
{
    const BoundedFile file(url.toLocalFile());
    throwIfCancelled(stop);
    try {
        return udifImage(file, stop);
    } catch (const CancellationError &) {
        throw;
    } catch (const TolvaneError &) {
        if (!isIso(url))
            throw;
    }
    throwIfCancelled(stop);
    return parseIsoDescriptor(file.readAt(isoOffset, isoSector), file.size());
}

QString sha256(const QUrl &url, const std::stop_token &stop, const std::function<void(qint64, qint64)> &progress)
{
    const BoundedFile file(url.toLocalFile());
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1)
        throw std::bad_alloc();
    qint64 done = 0;
    for (;;) {
        const QByteArray chunk = file.read(digestChunk);
        if (chunk.isEmpty())
            break;
        throwIfCancelled(stop);
        EVP_DigestUpdate(context.get(), chunk.constData(), size_t(chunk.size()));
        done += chunk.size();
        if (progress)
            progress(done, file.size());
    }
    throwIfCancelled(stop);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_DigestFinal_ex(context.get(), digest, &length);
    return hexString(QByteArrayView(reinterpret_cast<const char *>(digest), qsizetype(length)));
}

} // namespace BundleInspector

} // namespace tolvane
