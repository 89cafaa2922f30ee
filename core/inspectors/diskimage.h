#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>

namespace tolvane {

// Namespace of the bundle, disk-image and installer-package inspectors.
namespace BundleInspector {

struct DiskImage
{
    QString format;
    qint64 fileBytes = 0;
    std::optional<qint64> totalBytes;
    std::optional<bool> encrypted;
    std::optional<QString> checksum;
    QStringList volumes;

    bool operator==(const DiskImage &) const = default;
};

// The facts of a disk image, read by our own UDIF reader (koly trailer, its
// property list and the block tables); a ".iso" that is no UDIF image takes
// the ISO 9660 probe. What lives inside HFS+ or APFS volumes is not read.
// Throws FileError, InspectionError ("inspection.command_failed" with detail
// "not UDIF", "bundle.invalid_plist", "bundle.invalid_iso"),
// PropertyListError, PreviewLimitError or CancellationError.
DiskImage diskImage(const QUrl &url, const std::stop_token &stop = {});

// SHA-256 of a regular file as 64 lower-case hexadecimal digits, read in
// 1 MiB chunks; progress gets the bytes done and the file size after every
// chunk. Throws FileError or CancellationError.
QString sha256(const QUrl &url, const std::stop_token &stop = {}, const std::function<void(qint64 done, qint64 total)> &progress = {});

} // namespace BundleInspector

// The fields of a UDIF "koly" trailer (the last 512 bytes of the image).
struct UdifTrailer
{
    quint64 xmlOffset = 0;
    quint64 xmlLength = 0;
    quint64 sectorCount = 0;
    quint32 checksumType = 0;
    quint32 checksumBits = 0;
    QByteArray checksum;
};

// Nothing unless trailer is 512 bytes beginning with "koly". Pure.
std::optional<UdifTrailer> parseUdifTrailer(QByteArrayView trailer);

// What the block tables of a UDIF property list tell.
struct UdifResources
{
    // The image format from the dominant chunk type ("UDZO", "UDBZ", ...).
    QString format;
    // One "name · hint" per block table, in order.
    QStringList volumes;
};

// Reads the "blkx" tables of the XML property list of a UDIF image, bounded
// by its own length. Throws PropertyListError, PreviewLimitError or
// InspectionError "bundle.invalid_plist". Pure.
UdifResources parseUdifResources(QByteArrayView xml);

// The format name of the chunk type that covers most sectors in the "mish"
// tables, or an empty text when no table holds data chunks. Pure.
QString udifFormatOfTables(const std::vector<QByteArray> &tables);

// "name (hint : n)" as "name · hint"; blank parts are dropped. Pure.
QString udifVolumeName(const QString &blockName);

// The primary volume descriptor of an ISO 9660 image: sector 16 as read.
// Throws InspectionError "bundle.invalid_iso". Pure.
BundleInspector::DiskImage parseIsoDescriptor(QByteArrayView sector, qint64 fileBytes);

// Bytes as two lower-case hexadecimal digits each, without separator.
QString hexString(QByteArrayView bytes);

} // namespace tolvane
