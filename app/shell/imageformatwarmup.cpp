#include "app/shell/imageformatwarmup.h"

#include <QBuffer>
#include <QImageReader>

namespace tolvane {

void warmUpImageFormats()
{
    QBuffer empty;
    empty.open(QIODevice::ReadOnly);
    QImageReader reader(&empty, "png");
    // The plugins answer for the format first; the empty buffer gives nothing to read.
    (void)reader.canRead();
}

std::jthread startImageFormatWarmUp()
{
    return std::jthread([] { warmUpImageFormats(); });
}

} // namespace tolvane
