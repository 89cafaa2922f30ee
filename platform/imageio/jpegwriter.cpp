#include "platform/imageio/jpegwriter.h"

#include <QtEndian>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace tolvane::platform {

namespace {

struct ErrorManager
{
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

[[noreturn]] void onError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorManager *>(info->err)->jump, 1);
}

void silence(j_common_ptr, int)
{ }

J_COLOR_SPACE colorSpaceOf(QImage::Format format)
{
    switch (format) {
    case QImage::Format_RGB32:
        // 0xffRRGGBB words: B, G, R, X in memory on little-endian machines.
        return QSysInfo::ByteOrder == QSysInfo::LittleEndian ? JCS_EXT_BGRX : JCS_EXT_XRGB;
    case QImage::Format_RGBX8888:
        return JCS_EXT_RGBX;
    default:
        return JCS_RGB;
    }
}

// Runs the encoder; kept apart from C++ objects with destructors, which a
// longjmp out of libjpeg would skip.
bool compress(const QImage &image, int quality, unsigned char **buffer, unsigned long *size)
{
    jpeg_compress_struct info;
    ErrorManager errors;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = onError;
    errors.base.emit_message = silence;
    if (setjmp(errors.jump)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, buffer, size);
    info.image_width = JDIMENSION(image.width());
    info.image_height = JDIMENSION(image.height());
    info.in_color_space = colorSpaceOf(image.format());
    info.input_components = image.format() == QImage::Format_RGB888 ? 3 : 4;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(image.constScanLine(int(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

} // namespace

std::optional<QByteArray> encodeJpeg(const QImage &image, int quality)
{
    if (image.isNull())
        return std::nullopt;
    const QImage::Format format = image.format();
    const QImage rows = (format == QImage::Format_RGB32 || format == QImage::Format_RGBX8888 || format == QImage::Format_RGB888)
        ? image
        : image.convertToFormat(QImage::Format_RGB888);
    if (rows.isNull())
        return std::nullopt;
    unsigned char *buffer = nullptr;
    unsigned long size = 0;
    const bool ok = compress(rows, std::clamp(quality, 1, 100), &buffer, &size);
    std::optional<QByteArray> bytes;
    if (ok && buffer && size > 0)
        bytes = QByteArray(reinterpret_cast<const char *>(buffer), qsizetype(size));
    std::free(buffer);
    return bytes;
}

} // namespace tolvane::platform
