// Reads arbitrary bytes as a xar table of contents and as a whole flat
// installer package; only the readers' own errors may come out.
#include "core/inspectors/installerpackage.h"
#include "core/inspectors/xararchive.h"

#include "core/base/tolvaneerror.h"

#include <QFile>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    (void)tolvane::parseXarHeader(bytes);
    try {
        (void)tolvane::parseXarToc(bytes);
    } catch (const tolvane::TolvaneError &) { }
    try {
        (void)tolvane::inflateZlib(bytes, 1 << 20);
    } catch (const tolvane::TolvaneError &) { }

    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("input.pkg"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(bytes);
    file.close();
    try {
        (void)tolvane::BundleInspector::installer(QUrl::fromLocalFile(path), QUrl::fromLocalFile(folder.path()));
    } catch (const tolvane::TolvaneError &) { }
    return 0;
}
