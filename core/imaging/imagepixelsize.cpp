#include "core/imaging/imagepixelsize.h"

#include "core/imaging/userimagereader.h"
#include <QImageIOHandler>
#include <QImageReader>

namespace tolvane {

std::optional<QSize> imagePixelSize(const QUrl &url)
{
    // Only regular files: reading a named pipe or a device could block for ever.
    if (!url.isLocalFile())
        return std::nullopt;
    UserImageReader opened(url.toLocalFile());
    QImageReader &reader = opened.reader();
    // The orientation is applied by hand below; size() reports the stored size.
    reader.setAutoTransform(false);
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty())
        return std::nullopt;
    if (reader.transformation() & QImageIOHandler::TransformationRotate90)
        return size.transposed();
    return size;
}

} // namespace tolvane
