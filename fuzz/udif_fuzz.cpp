// Reads arbitrary bytes as a UDIF image: trailer, property list, block tables
// and volume names, and as a whole .dmg file; only the reader's errors may come out.
#include "core/inspectors/diskimage.h"

#include "core/base/tolvaneerror.h"

#include <QFile>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    if (bytes.size() >= 512)
        (void)tolvane::parseUdifTrailer(QByteArrayView(bytes).last(512));
    (void)tolvane::udifFormatOfTables({ bytes });
    (void)tolvane::udifVolumeName(QString::fromUtf8(bytes.left(4096)));
    try {
        (void)tolvane::parseUdifResources(bytes);
    } catch (const tolvane::TolvaneError &) { }

    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("input.dmg"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(bytes);
    file.close();
    try {
        (void)tolvane::BundleInspector::diskImage(QUrl::fromLocalFile(path));
    } catch (const tolvane::TolvaneError &) { }
    return 0;
}
