// Lists arbitrary bytes as a plain tar file; only the reader's own errors may come out.
#include "core/inspectors/tarreader.h"

#include "core/base/previewscope.h"
#include "core/inspectors/archivestream.h"

#include <QFile>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // One folder serves the whole process and its single file is rewritten for each input.
    // Truncate matters there, since a shorter input would otherwise keep the tail of the longer
    // one before it.
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("input.tar"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(reinterpret_cast<const char *>(data), qint64(size));
    file.close();
    for (const tolvane::PreviewScope scope : { tolvane::PreviewScope::application, tolvane::PreviewScope::quickLook }) {
        try {
            tolvane::ArchiveStream stream(path, scope);
            // The first block is consumed here, so it is handed on together with the stream, which
            // now stands at byte 512.
            const QByteArray first = stream.read(512);
            (void)tolvane::isTarHeader(first);
            (void)tolvane::readTarEntries(first, stream, scope);
        } catch (const tolvane::TolvaneError &) { }
    }
    return 0;
}
