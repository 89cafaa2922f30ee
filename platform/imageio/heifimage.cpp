#include "platform/imageio/heifimage.h"

#include "platform/userfiles/userfileopen.h"

#include <QByteArrayList>
#include <QColorSpace>
#include <QFile>
#include <QScopeGuard>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include <unistd.h>

#include <libheif/heif.h>

namespace tolvane::platform {

namespace {

struct ContextDeleter
{
    void operator()(heif_context *c) const { heif_context_free(c); }
};
struct HandleDeleter
{
    void operator()(heif_image_handle *h) const { heif_image_handle_release(h); }
};
struct ImageDeleter
{
    void operator()(heif_image *i) const { heif_image_release(i); }
};
struct EncoderDeleter
{
    void operator()(heif_encoder *e) const { heif_encoder_release(e); }
};
using Context = std::unique_ptr<heif_context, ContextDeleter>;
using Handle = std::unique_ptr<heif_image_handle, HandleDeleter>;
using Image = std::unique_ptr<heif_image, ImageDeleter>;
using Encoder = std::unique_ptr<heif_encoder, EncoderDeleter>;

Context openFile(const QString &path)
{
    // libheif opens what it is named itself: it is named the file the opener
    // opened, so a pipe or a device put in its place later cannot hold it.
    const OpenedUserFile opened = openUserFile(QFile::encodeName(path), path);
    if (opened.fd < 0)
        return {};
    const auto closing = qScopeGuard([fd = opened.fd] { ::close(fd); });
    Context context(heif_context_alloc());
    if (!context)
        return {};
    // Not a user path: the descriptor opened above, by its name; libheif opens its own.
    const heif_error error = heif_context_read_from_file(context.get(), descriptorPath(opened.fd).constData(), nullptr);
    if (error.code != heif_error_Ok)
        return {};
    return context;
}

// Whether the file-type box at the start of head names a HEIF or AVIF brand
// as its major brand or one of its compatible ones.
bool hasHeifBrand(const QByteArray &head)
{
    static const QByteArrayList brands { "heic", "heix", "heim", "heis", "hevc", "hevx", "hevm", "hevs", "mif1", "msf1", "avif", "avis" };
    const quint32 boxSize = (quint32(uchar(head[0])) << 24) | (quint32(uchar(head[1])) << 16) | (quint32(uchar(head[2])) << 8) | uchar(head[3]);
    const qsizetype end = std::min<qsizetype>(head.size(), qsizetype(std::max<quint32>(boxSize, 12)));
    for (qsizetype at = 8; at + 4 <= end; at += at == 8 ? 8 : 4) {
        if (brands.contains(head.mid(at, 4)))
            return true;
    }
    return false;
}

heif_error appendToBuffer(heif_context *, const void *data, size_t size, void *buffer)
{
    static_cast<QByteArray *>(buffer)->append(static_cast<const char *>(data), qsizetype(size));
    return heif_error { heif_error_Ok, heif_suberror_Unspecified, "" };
}

QImage copyInterleaved(const heif_image *image, bool alpha)
{
    const int width = heif_image_get_width(image, heif_channel_interleaved);
    const int height = heif_image_get_height(image, heif_channel_interleaved);
    int stride = 0;
    const uint8_t *plane = heif_image_get_plane_readonly(image, heif_channel_interleaved, &stride);
    if (!plane || width <= 0 || height <= 0)
        return {};
    QImage result(width, height, alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    if (result.isNull())
        return {};
    const size_t rowBytes = size_t(width) * (alpha ? 4 : 3);
    for (int y = 0; y < height; ++y)
        std::memcpy(result.scanLine(y), plane + size_t(y) * size_t(stride), rowBytes);
    result.setColorSpace(QColorSpace::SRgb);
    return result;
}

} // namespace

bool isHeifData(const QByteArray &head)
{
    // libheif answers no to anything that does not begin with a file-type box;
    // asked only about those, it is not loaded for every other picture.
    if (head.size() < 12 || head.mid(4, 4) != "ftyp")
        return false;
    if (heifUnavailableLibrary())
        return hasHeifBrand(head);
    return heif_check_filetype(reinterpret_cast<const uint8_t *>(head.constData()), int(head.size())) == heif_filetype_yes_supported;
}

bool isHeifFile(const QString &path)
{
    const OpenedUserFile opened = openUserFile(QFile::encodeName(path), path);
    if (opened.fd < 0)
        return false;
    char head[64];
    const ssize_t got = ::read(opened.fd, head, sizeof head);
    ::close(opened.fd);
    return got > 0 && isHeifData(QByteArray(head, int(got)));
}

int heifTopLevelImageCount(const QString &path)
{
    const Context context = openFile(path);
    return context ? heif_context_get_number_of_top_level_images(context.get()) : 0;
}

QImage decodeHeifPrimaryImage(const QString &path, int maxPixelSize)
{
    const Context context = openFile(path);
    if (!context)
        return {};
    heif_image_handle *rawHandle = nullptr;
    if (heif_context_get_primary_image_handle(context.get(), &rawHandle).code != heif_error_Ok)
        return {};
    const Handle handle(rawHandle);
    const bool alpha = heif_image_handle_has_alpha_channel(handle.get());
    heif_image *rawImage = nullptr;
    // Decoding applies the file's rotation and mirroring.
    const heif_error error
        = heif_decode_image(handle.get(), &rawImage, heif_colorspace_RGB, alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, nullptr);
    if (error.code != heif_error_Ok)
        return {};
    const Image image(rawImage);
    QImage result = copyInterleaved(image.get(), alpha);
    if (result.isNull())
        return {};
    const int bound = std::max(1, maxPixelSize);
    if (result.width() > bound || result.height() > bound)
        result = result.scaled(bound, bound, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return result;
}

std::optional<QByteArray> encodeHeic(const QImage &source, double quality, const QByteArray &exif)
{
    if (source.isNull())
        return std::nullopt;
    const bool alpha = source.hasAlphaChannel();
    QImage pixels = source;
    if (pixels.colorSpace().isValid() && pixels.colorSpace() != QColorSpace::SRgb) {
        pixels.convertTo(QImage::Format_ARGB32);
        pixels.convertToColorSpace(QColorSpace::SRgb);
    }
    pixels.convertTo(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    if (pixels.isNull())
        return std::nullopt;

    heif_image *rawImage = nullptr;
    if (heif_image_create(pixels.width(), pixels.height(), heif_colorspace_RGB, alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, &rawImage)
            .code
        != heif_error_Ok)
        return std::nullopt;
    const Image image(rawImage);
    if (heif_image_add_plane(image.get(), heif_channel_interleaved, pixels.width(), pixels.height(), 8).code != heif_error_Ok)
        return std::nullopt;
    int stride = 0;
    uint8_t *plane = heif_image_get_plane(image.get(), heif_channel_interleaved, &stride);
    if (!plane)
        return std::nullopt;
    const size_t rowBytes = size_t(pixels.width()) * (alpha ? 4 : 3);
    for (int y = 0; y < pixels.height(); ++y)
        std::memcpy(plane + size_t(y) * size_t(stride), pixels.constScanLine(y), rowBytes);

    const Context context(heif_context_alloc());
    heif_encoder *rawEncoder = nullptr;
    if (!context || heif_context_get_encoder_for_format(context.get(), heif_compression_HEVC, &rawEncoder).code != heif_error_Ok)
        return std::nullopt;
    const Encoder encoder(rawEncoder);
    const int percent = int(std::lround(std::clamp(quality, 0.1, 1.0) * 100));
    if (heif_encoder_set_lossy_quality(encoder.get(), percent).code != heif_error_Ok)
        return std::nullopt;
    heif_image_handle *rawHandle = nullptr;
    if (heif_context_encode_image(context.get(), image.get(), encoder.get(), nullptr, &rawHandle).code != heif_error_Ok)
        return std::nullopt;
    const Handle handle(rawHandle);
    if (!exif.isEmpty() && heif_context_add_exif_metadata(context.get(), handle.get(), exif.constData(), int(exif.size())).code != heif_error_Ok)
        return std::nullopt;

    QByteArray bytes;
    heif_writer writer { 1, appendToBuffer };
    if (heif_context_write(context.get(), &writer, &bytes).code != heif_error_Ok || bytes.isEmpty())
        return std::nullopt;
    return bytes;
}

} // namespace tolvane::platform
