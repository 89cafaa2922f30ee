// Opens arbitrary bytes as a ZIP file and reads every member it lists; only
// the reader's own errors may come out.
#include "core/inspectors/ziparchive.h"

#include "core/base/tolvaneerror.h"

#include <QFile>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("input.zip"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(reinterpret_cast<const char *>(data), qint64(size));
    file.close();
    try {
        const tolvane::ZipArchive archive(path, tolvane::PreviewScope::quickLook);
        for (const tolvane::ZipArchive::Entry &entry : archive.entries()) {
            try {
                (void)archive.data(entry.path, 1 << 20);
            } catch (const tolvane::TolvaneError &) { }
        }
    } catch (const tolvane::TolvaneError &) { }
    return 0;
}
