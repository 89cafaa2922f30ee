#include "platform/imageio/imagemetadata.h"

#include "platform/userfiles/userfileopen.h"

#include <QFile>
#include <QScopeGuard>

#include <algorithm>
#include <array>
#include <mutex>
#include <string_view>

#include <unistd.h>

// exiv2 0.27 still spells its owning pointers std::auto_ptr.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>

namespace tolvane::platform {

namespace {

// Tags of the first image's directory that describe it rather than lay out its pixels.
constexpr std::array<std::string_view, 14> descriptiveImageTags = {
    "ImageDescription",
    "Make",
    "Model",
    "Software",
    "DateTime",
    "Artist",
    "HostComputer",
    "Copyright",
    "DocumentName",
    "PageName",
    "XResolution",
    "YResolution",
    "ResolutionUnit",
    "Orientation",
};

constexpr uint16_t makerNoteTag = 0x927c;

void initializeOnce()
{
    static std::once_flag once;
    std::call_once(once, [] {
        Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
        // Thread safety of the XMP toolkit, which exiv2 may touch when it reads a file.
        Exiv2::XmpParser::initialize();
        Exiv2::enableBMFF(true);
    });
}

bool isCarried(const Exiv2::Exifdatum &datum)
{
    const std::string group = datum.groupName();
    if (group == "GPSInfo" || group == "Iop")
        return true;
    if (group == "Photo")
        return datum.tag() != makerNoteTag;
    if (group == "Image") {
        const std::string name = datum.tagName();
        return std::find(descriptiveImageTags.begin(), descriptiveImageTags.end(), name) != descriptiveImageTags.end();
    }
    return false;
}

QByteArray bytesOf(const Exiv2::Blob &blob)
{
    return QByteArray(reinterpret_cast<const char *>(blob.data()), qsizetype(blob.size()));
}

// Orientation 1 because the pixels are written upright; the size of what was
// written; no thumbnail of the unedited picture.
void markAsWritten(Exiv2::ExifData &exif, const QSize &pixelSize)
{
    exif["Exif.Image.Orientation"] = uint16_t(1);
    exif["Exif.Photo.PixelXDimension"] = uint32_t(pixelSize.width());
    exif["Exif.Photo.PixelYDimension"] = uint32_t(pixelSize.height());
    Exiv2::ExifThumb(exif).erase();
}

Exiv2::ExifData decodedExif(const QByteArray &block)
{
    Exiv2::ExifData exif;
    if (!block.isEmpty())
        Exiv2::ExifParser::decode(exif, reinterpret_cast<const Exiv2::byte *>(block.constData()), uint32_t(block.size()));
    return exif;
}

} // namespace

ImageMetadata ImageMetadata::read(const QString &path)
{
    initializeOnce();
    ImageMetadata metadata;
    // Exiv2 opens what it is named itself, maybe more than once: it is named
    // the file the opener opened, so a pipe or a device put in its place later
    // cannot hold it.
    const OpenedUserFile opened = openUserFile(QFile::encodeName(path), path);
    if (opened.fd < 0)
        return {};
    const auto closing = qScopeGuard([fd = opened.fd] { ::close(fd); });
    try {
        // Not a user path: the descriptor opened above, by its name.
        Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(descriptorPath(opened.fd).toStdString(), false);
        if (!image.get())
            return {};
        image->readMetadata();
        Exiv2::ExifData carried;
        for (const Exiv2::Exifdatum &datum : image->exifData()) {
            if (isCarried(datum))
                carried.add(datum);
        }
        if (!carried.empty()) {
            Exiv2::Blob blob;
            Exiv2::ExifParser::encode(blob, Exiv2::littleEndian, carried);
            metadata.m_exif = bytesOf(blob);
        }
        if (!image->iptcData().empty()) {
            const Exiv2::DataBuf records = Exiv2::IptcParser::encode(image->iptcData());
            metadata.m_iptc = QByteArray(reinterpret_cast<const char *>(records.pData_), qsizetype(records.size_));
        }
    } catch (const std::exception &) {
        return {};
    }
    return metadata;
}

QByteArray ImageMetadata::exifBlock(const QSize &pixelSize) const
{
    if (isEmpty())
        return {};
    initializeOnce();
    try {
        Exiv2::ExifData exif = decodedExif(m_exif);
        markAsWritten(exif, pixelSize);
        Exiv2::Blob blob;
        Exiv2::ExifParser::encode(blob, Exiv2::littleEndian, exif);
        return bytesOf(blob);
    } catch (const std::exception &) {
        return {};
    }
}

std::optional<QByteArray> ImageMetadata::writeInto(const QByteArray &encoded, const QSize &pixelSize) const
{
    if (isEmpty())
        return encoded;
    initializeOnce();
    try {
        Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte *>(encoded.constData()), long(encoded.size()));
        if (!image.get())
            return std::nullopt;
        image->readMetadata();
        // Merged over what the encoder wrote, which for TIFF holds the new image's layout.
        Exiv2::ExifData &target = image->exifData();
        for (const Exiv2::Exifdatum &datum : decodedExif(m_exif))
            target[datum.key()].setValue(&datum.value());
        markAsWritten(target, pixelSize);
        if (!m_iptc.isEmpty()) {
            Exiv2::IptcData iptc;
            Exiv2::IptcParser::decode(iptc, reinterpret_cast<const Exiv2::byte *>(m_iptc.constData()), uint32_t(m_iptc.size()));
            image->setIptcData(iptc);
        }
        image->writeMetadata();
        Exiv2::BasicIo &io = image->io();
        if (io.open() != 0)
            return std::nullopt;
        const Exiv2::DataBuf written = io.read(long(io.size()));
        io.close();
        if (written.size_ <= 0)
            return std::nullopt;
        return QByteArray(reinterpret_cast<const char *>(written.pData_), qsizetype(written.size_));
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

} // namespace tolvane::platform

#pragma GCC diagnostic pop
