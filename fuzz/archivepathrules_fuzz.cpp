// Feeds arbitrary member names to the path rules and checks what an accepted
// name normalises to.
#include "core/inspectors/archivepathrules.h"

#include "core/inspectors/inspectionerror.h"

#include <QStringList>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString name = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    QString path;
    try {
        path = tolvane::safeArchivePath(name);
    } catch (const tolvane::InspectionError &) {
        return 0;
    }
    if (path.startsWith(QLatin1Char('/')) || path.contains(QLatin1Char('\\')) || path.contains(QChar(0)) || path.endsWith(QLatin1Char('/')))
        std::abort();
    const QStringList pieces = path.split(QLatin1Char('/'));
    if (!path.isEmpty() && (pieces.size() > 128 || pieces.first().endsWith(QLatin1Char(':'))))
        std::abort();
    for (const QString &piece : pieces) {
        if (!path.isEmpty() && (piece.isEmpty() || piece == QLatin1String(".") || piece == QLatin1String("..")))
            std::abort();
    }
    // Normalising twice changes nothing.
    if (tolvane::safeArchivePath(path) != path)
        std::abort();
    return 0;
}
