#pragma once

// Packages for the office reader tests: ZIP files built member by member in a
// temporary folder, and the key of whatever a call throws.

#include "core/base/cancellationerror.h"
#include "core/base/previewscope.h"
#include "core/inspectors/inspectionerror.h"
#include "core/inspectors/ziparchive.h"
#include "tests/core/inspectors/archivefixtures.h"
#include "tests/support/testsupport.h"

#include <QProcess>

#include <functional>
#include <utility>
#include <vector>

#include <zlib.h>

namespace tolvane::fixtures {

using Part = std::pair<QByteArray, QByteArray>;

inline QByteArray rawDeflate(const QByteArray &data)
{
    z_stream stream {};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
    QByteArray out(qsizetype(deflateBound(&stream, uLong(data.size()))), '\0');
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    deflate(&stream, Z_FINISH);
    out.truncate(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return out;
}

inline ZipMember deflatedFile(const QByteArray &name, const QByteArray &data)
{
    ZipMember member = zipFile(name, data);
    member.method = 8;
    member.compressed = rawDeflate(data);
    return member;
}

// A ZIP file of deflated parts in a fresh temporary folder; returns its path.
inline QString writePackage(const std::vector<Part> &parts)
{
    std::vector<ZipMember> members;
    for (const auto &[name, data] : parts)
        members.push_back(deflatedFile(name, data));
    const QString path = test::makeTempDir() + QStringLiteral("/book.xlsx");
    test::writeFile(path, buildZip(members).bytes);
    return path;
}

inline ZipArchive openPackage(const std::vector<Part> &parts, PreviewScope scope = PreviewScope::application)
{
    return ZipArchive(writePackage(parts), scope);
}

// Every part of a package file, as `unzip -p` prints it, for failure messages.
inline std::string rawParts(const QString &path)
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), { QStringLiteral("-p"), path });
    unzip.waitForFinished(60000);
    return unzip.readAllStandardOutput().left(200000).toStdString();
}

} // namespace tolvane::fixtures
