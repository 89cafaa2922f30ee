/*
 * Turns member names into relative paths and refuses those with an absolute start, a backslash, a
 * NUL byte or a ".." piece. Both safeArchivePath functions share the byte-level check in
 * safeJoinedPath() and differ in how they get back to a QString. archiveNameBytes() goes from text
 * to bytes, resolving \xHH escapes.
 */
#include "core/inspectors/archivepathrules.h"

#include "core/files/pathname.h"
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

// The checked path, its pieces joined by "/"; refuses what could escape.
QByteArray safeJoinedPath(QByteArrayView utf8)
{
    if (utf8.size() > maximumNameBytes)
        reject();
    if (utf8.startsWith('/') || utf8.contains('\\') || utf8.contains('\0'))
        reject();

    std::vector<QByteArrayView> pieces;
    const QByteArrayView whole(utf8);
    qsizetype start = 0;
    // The <= lets the last round see the empty piece after a trailing slash. Empty and "." pieces
    // are dropped, so "./a//b/" becomes "a/b" and "./" becomes an empty path.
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
    // Refuses a leading drive such as "C:/x".
    if (!pieces.empty() && pieces.front().endsWith(':'))
        reject();

    QByteArray joined;
    joined.reserve(utf8.size());
    for (const QByteArrayView piece : pieces) {
        if (!joined.isEmpty())
            joined.append('/');
        joined.append(piece);
    }
    return joined;
}

} // namespace

QString safeArchivePath(const QString &name)
{
    const QByteArray utf8 = name.toUtf8();
    const QByteArray joined = safeJoinedPath(utf8);
    // Joining only ever drops bytes, so equal length means nothing changed.
    return joined.size() == utf8.size() ? name : QString::fromUtf8(joined);
}

QString safeArchivePathOfBytes(QByteArrayView name)
{
    const QByteArray joined = safeJoinedPath(name);
    return QByteArrayView(joined).isValidUtf8() ? QString::fromUtf8(joined) : displayName(joined);
}

QByteArray archiveNameBytes(const QString &name)
{
    const QByteArray utf8 = name.toUtf8();
    QByteArray bytes;
    bytes.reserve(utf8.size());
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        bool ok = false;
        // Needs both digits present: "\xE9" becomes one byte, while a cut-off "\xE" or "\xZZ" is
        // copied literally.
        const int value = utf8[i] == '\\' && i + 3 < utf8.size() && utf8[i + 1] == 'x' ? utf8.mid(i + 2, 2).toInt(&ok, 16) : 0;
        if (ok) {
            bytes += char(value);
            i += 3;
        } else {
            bytes += utf8[i];
        }
    }
    return bytes;
}

} // namespace tolvane
