#include "core/inspectors/archivepathrules.h"

#include "core/inspectors/inspectionerror.h"

#include <QByteArray>
#include <QByteArrayView>

#include <vector>

namespace tolvane {

namespace {

constexpr qsizetype maximumNameBytes = 4096;
constexpr std::size_t maximumPieces = 128;

[[noreturn]] void reject()
{
    throw InspectionError(QStringLiteral("archive.invalid_path"));
}

} // namespace

QString safeArchivePath(const QString &name)
{
    const QByteArray utf8 = name.toUtf8();
    if (utf8.size() > maximumNameBytes)
        reject();
    if (utf8.startsWith('/') || utf8.contains('\\') || utf8.contains('\0'))
        reject();

    std::vector<QByteArrayView> pieces;
    const QByteArrayView whole(utf8);
    qsizetype start = 0;
    while (start <= whole.size()) {
        qsizetype end = whole.indexOf('/', start);
        if (end < 0)
            end = whole.size();
        const QByteArrayView piece = whole.sliced(start, end - start);
        if (!piece.isEmpty() && piece != ".")
            pieces.push_back(piece);
        start = end + 1;
    }
    if (pieces.size() > maximumPieces)
        reject();
    for (const QByteArrayView piece : pieces) {
        if (piece == "..")
            reject();
    }
    if (!pieces.empty() && pieces.front().endsWith(':'))
        reject();

    QByteArray joined;
    joined.reserve(utf8.size());
    for (const QByteArrayView piece : pieces) {
        if (!joined.isEmpty())
            joined.append('/');
        joined.append(piece);
    }
    return joined.size() == utf8.size() ? name : QString::fromUtf8(joined);
}

} // namespace tolvane
