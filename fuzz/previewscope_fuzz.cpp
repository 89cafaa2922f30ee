// Feeds arbitrary manifests to the scope decision and arbitrary names to category detection.
#include "core/files/filecategory.h"
#include "core/base/previewscope.h"

#include <QUrl>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    (void)tolvane::previewScopeFromManifest(bytes);
    const QString name = QString::fromUtf8(bytes).remove(QLatin1Char('/'));
    (void)tolvane::detectFileCategory(QUrl::fromLocalFile(QStringLiteral("/nonexistent-tolvane-fuzz/") + name));
    return 0;
}
