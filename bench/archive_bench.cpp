// Speed of archive listing against the system archive tool on the same files,
// and of reading one member out of a large ZIP file.
#include "core/inspectors/archiveinspector.h"
#include "core/inspectors/ziparchive.h"
#include "tests/core/inspectors/archivefixtures.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace tolvane;
using namespace tolvane::fixtures;

namespace {

constexpr int memberCount = 100000;

QTemporaryDir &folder()
{
    static QTemporaryDir dir;
    return dir;
}

QByteArray memberName(int i)
{
    return "folder" + QByteArray::number(i / 100).rightJustified(4, '0') + "/file" + QByteArray::number(i).rightJustified(6, '0') + ".txt";
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

const QString &zipOf100k()
{
    static const QString path = [] {
        std::vector<ZipMember> members;
        members.reserve(memberCount);
        for (int i = 0; i < memberCount; ++i)
            members.push_back(zipFile(memberName(i), QByteArray::number(i)));
        const QString target = folder().filePath(QStringLiteral("many.zip"));
        // More than 65,535 members need the ZIP64 end record.
        ZipOptions options;
        options.zip64End = true;
        writeBytes(target, buildZip(members, options).bytes);
        return target;
    }();
    return path;
}

const QString &tarGzOf100k()
{
    static const QString path = [] {
        QByteArray tar;
        tar.reserve(qsizetype(memberCount) * 1024 + 1024);
        for (int i = 0; i < memberCount; ++i)
            tar += tarFile(memberName(i), QByteArray::number(i));
        tar += tarEnd();
        const QString plain = folder().filePath(QStringLiteral("many.tar"));
        writeBytes(plain, tar);
        if (QProcess::execute(QStringLiteral("gzip"), { QStringLiteral("-f"), plain }) != 0)
            qFatal("gzip failed");
        return plain + QStringLiteral(".gz");
    }();
    return path;
}

void listWithInspector(benchmark::State &state, const QString &path)
{
    for (auto _ : state) {
        const ArchiveInspector archive = ArchiveInspector::inspect(QUrl::fromLocalFile(path), PreviewScope::application);
        benchmark::DoNotOptimize(archive.entries().data());
        if (archive.fileCount() != memberCount)
            state.SkipWithError("wrong listing");
    }
}

void listWithSystemTool(benchmark::State &state, const QString &path)
{
    for (auto _ : state) {
        QProcess tool;
        tool.setStandardOutputFile(QProcess::nullDevice());
        tool.start(QStringLiteral("bsdtar"), { QStringLiteral("-tf"), path });
        if (!tool.waitForFinished(120000) || tool.exitCode() != 0)
            state.SkipWithError("bsdtar failed");
    }
}

void BM_ListZip100kInspector(benchmark::State &state)
{
    listWithInspector(state, zipOf100k());
}

void BM_ListZip100kSystemTool(benchmark::State &state)
{
    listWithSystemTool(state, zipOf100k());
}

void BM_ListTarGz100kInspector(benchmark::State &state)
{
    listWithInspector(state, tarGzOf100k());
}

void BM_ListTarGz100kSystemTool(benchmark::State &state)
{
    listWithSystemTool(state, tarGzOf100k());
}

// A 1 GiB ZIP file: a 500 MiB member, the 50 MiB member that is read, and a
// 474 MiB member. The large members are holes in a sparse file.
constexpr qint64 mebibyte = 1 << 20;
constexpr qint64 targetSize = 50 * mebibyte;

void appendStored(QFile &file, QByteArray &central, const QByteArray &name, qint64 size, const std::function<QByteArray(qint64, qint64)> &chunk)
{
    quint32 crc = 0xFFFFFFFFu;
    for (qint64 at = 0; at < size; at += 4 * mebibyte)
        crc = tolvane::fixtures::crc32Update(crc, chunk(at, std::min(4 * mebibyte, size - at)));
    crc ^= 0xFFFFFFFFu;
    const qint64 offset = file.pos();
    QByteArray local;
    put32(local, 0x04034b50);
    put16(local, 20);
    put16(local, 0);
    put16(local, 0);
    put32(local, 0);
    put32(local, crc);
    put32(local, quint32(size));
    put32(local, quint32(size));
    put16(local, quint16(name.size()));
    put16(local, 0);
    local.append(name);
    file.write(local);
    for (qint64 at = 0; at < size; at += 4 * mebibyte) {
        const QByteArray piece = chunk(at, std::min(4 * mebibyte, size - at));
        if (piece.count('\0') == piece.size())
            file.seek(file.pos() + piece.size());
        else
            file.write(piece);
    }
    put32(central, 0x02014b50);
    put16(central, 0x031E);
    put16(central, 20);
    put16(central, 0);
    put16(central, 0);
    put32(central, 0);
    put32(central, crc);
    put32(central, quint32(size));
    put32(central, quint32(size));
    put16(central, quint16(name.size()));
    put16(central, 0);
    put16(central, 0);
    put16(central, 0);
    put16(central, 0);
    put32(central, 0100644u << 16);
    put32(central, quint32(offset));
    central.append(name);
}

const QString &largeZip()
{
    static const QString path = [] {
        const QString target = folder().filePath(QStringLiteral("large.zip"));
        QFile file(target);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write the large ZIP file");
        QByteArray central;
        const auto zeros = [](qint64, qint64 n) { return QByteArray(qsizetype(n), '\0'); };
        const auto pattern = [](qint64 at, qint64 n) {
            QByteArray bytes(qsizetype(n), Qt::Uninitialized);
            for (qsizetype i = 0; i < bytes.size(); ++i)
                bytes[i] = char(((at + i) * 2654435761u) >> 24 | 1);
            return bytes;
        };
        appendStored(file, central, "before.bin", 500 * mebibyte, zeros);
        appendStored(file, central, "member.bin", targetSize, pattern);
        appendStored(file, central, "after.bin", 474 * mebibyte, zeros);
        const qint64 directoryOffset = file.pos();
        QByteArray end;
        put32(end, 0x06054b50);
        put16(end, 0);
        put16(end, 0);
        put16(end, 3);
        put16(end, 3);
        put32(end, quint32(central.size()));
        put32(end, quint32(directoryOffset));
        put16(end, 0);
        file.write(central + end);
        return target;
    }();
    return path;
}

qint64 bytesReadByProcess()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : io.readAll().split('\n')) {
        if (line.startsWith("rchar: "))
            return line.mid(7).toLongLong();
    }
    return 0;
}

void BM_ReadMemberOf1GiBZip(benchmark::State &state)
{
    const ZipArchive archive(largeZip(), PreviewScope::application);
    qint64 read = 0;
    for (auto _ : state) {
        const qint64 before = bytesReadByProcess();
        const QByteArray data = archive.data(QStringLiteral("member.bin"), targetSize);
        read = bytesReadByProcess() - before;
        if (data.size() != targetSize)
            state.SkipWithError("wrong member");
    }
    state.counters["file_bytes_read_MiB"] = double(read) / double(mebibyte);
    state.SetBytesProcessed(state.iterations() * targetSize);
}

} // namespace

BENCHMARK(BM_ListZip100kInspector)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListZip100kSystemTool)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListTarGz100kInspector)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListTarGz100kSystemTool)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadMemberOf1GiBZip)->Unit(benchmark::kMillisecond);
