#include "core/inspectors/diskimage.h"

#include "core/base/cancellationerror.h"
#include "core/base/previewscope.h"
#include "core/files/fileerror.h"
#include "core/inspectors/inspectionerror.h"
#include "tests/support/testsupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QtEndian>

#include <gtest/gtest.h>
#include <zlib.h>

#include <sys/stat.h>

using namespace tolvane;

namespace {

void putBe32(QByteArray &bytes, qsizetype at, quint32 value)
{
    qToBigEndian(value, bytes.data() + at);
}

void putBe64(QByteArray &bytes, qsizetype at, quint64 value)
{
    qToBigEndian(value, bytes.data() + at);
}

struct Chunk
{
    quint32 type;
    quint64 sectors;
};

// A "mish" block table with the given chunks, laid out one after the other.
QByteArray mishTable(const std::vector<Chunk> &chunks, quint64 compressedLength = 0)
{
    QByteArray table(204 + 40 * qsizetype(chunks.size()), '\0');
    table.replace(0, 4, "mish");
    putBe32(table, 4, 1);
    quint64 total = 0;
    for (const Chunk &c : chunks)
        total += c.sectors;
    putBe64(table, 16, total);
    putBe32(table, 32, 0x208);
    putBe32(table, 200, quint32(chunks.size()));
    quint64 sector = 0;
    for (size_t i = 0; i < chunks.size(); ++i) {
        const qsizetype at = 204 + 40 * qsizetype(i);
        putBe32(table, at, chunks[i].type);
        putBe64(table, at + 8, sector);
        putBe64(table, at + 16, chunks[i].sectors);
        putBe64(table, at + 24, 0);
        putBe64(table, at + 32, chunks[i].type == 0xffffffff ? 0 : compressedLength);
        sector += chunks[i].sectors;
    }
    return table;
}

QByteArray plistOf(const std::vector<std::pair<QString, QByteArray>> &blocks)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                     "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n<plist version=\"1.0\">\n<dict>\n<key>resource-fork</key>\n<dict>\n"
                     "<key>blkx</key>\n<array>\n";
    int id = 0;
    for (const auto &[name, data] : blocks) {
        xml += "<dict>\n<key>Attributes</key>\n<string>0x0050</string>\n<key>CFName</key>\n<string>" + name.toHtmlEscaped().toUtf8()
            + "</string>\n<key>Data</key>\n<data>" + data.toBase64() + "</data>\n<key>ID</key>\n<string>" + QByteArray::number(id++)
            + "</string>\n<key>Name</key>\n<string>" + name.toHtmlEscaped().toUtf8() + "</string>\n</dict>\n";
    }
    xml += "</array>\n</dict>\n</dict>\n</plist>\n";
    return xml;
}

QByteArray kolyTrailer(quint64 dataLength, quint64 xmlOffset, quint64 xmlLength, quint64 sectors, quint32 crc)
{
    QByteArray koly(512, '\0');
    koly.replace(0, 4, "koly");
    putBe32(koly, 4, 4);
    putBe32(koly, 8, 512);
    putBe32(koly, 12, 1);
    putBe64(koly, 32, dataLength);
    putBe32(koly, 60, 1);
    putBe64(koly, 216, xmlOffset);
    putBe64(koly, 224, xmlLength);
    putBe32(koly, 352, 2);
    putBe32(koly, 356, 32);
    putBe32(koly, 360, crc);
    putBe32(koly, 488, 1);
    putBe64(koly, 492, sectors);
    return koly;
}

// A one-partition zlib-compressed UDIF image of sectors × 512 bytes.
QByteArray udifImage(quint64 sectors, const QString &name = QStringLiteral("disk image (Apple_HFS : 4)"))
{
    QByteArray raw(qsizetype(sectors * 512), '\0');
    for (qsizetype i = 0; i < raw.size(); ++i)
        raw[i] = char(i % 251);
    uLongf length = compressBound(uLong(raw.size()));
    QByteArray compressed(qsizetype(length), '\0');
    compress2(reinterpret_cast<Bytef *>(compressed.data()), &length, reinterpret_cast<const Bytef *>(raw.constData()), uLong(raw.size()), 9);
    compressed.truncate(qsizetype(length));
    const QByteArray table = mishTable({ { 0x80000005, sectors }, { 0xffffffff, 0 } }, length);
    const QByteArray xml = plistOf({ { name, table } });
    const quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef *>(compressed.constData()), uInt(compressed.size())));
    return compressed + xml + kolyTrailer(compressed.size(), compressed.size(), xml.size(), sectors, crc);
}

QUrl write(const QString &name, const QByteArray &bytes)
{
    return test::writeFile(test::makeTempDir() + QLatin1Char('/') + name, bytes);
}

QByteArray isoSector(quint8 type, const char *id, quint32 blocks, quint16 blockSize, QByteArray volume)
{
    QByteArray sector(2048, '\0');
    sector[0] = char(type);
    sector.replace(1, 5, id);
    volume = volume.leftJustified(32, ' ', true);
    sector.replace(40, 32, volume);
    qToLittleEndian(blocks, sector.data() + 80);
    qToBigEndian(blocks, sector.data() + 84);
    qToLittleEndian(blockSize, sector.data() + 128);
    qToBigEndian(blockSize, sector.data() + 130);
    return sector;
}

QString errorKey(const std::function<void()> &body)
{
    try {
        body();
    } catch (const TolvaneError &error) {
        return error.key();
    }
    return QStringLiteral("(none)");
}

} // namespace

TEST(DiskImageUdif, ZlibImageFacts)
{
    const QUrl url = write(QStringLiteral("image.dmg"), udifImage(64));
    const BundleInspector::DiskImage image = BundleInspector::diskImage(url);
    EXPECT_EQ(image.format, QStringLiteral("UDZO"));
    EXPECT_EQ(image.fileBytes, QFileInfo(url.toLocalFile()).size());
    EXPECT_EQ(image.totalBytes, 64 * 512);
    EXPECT_EQ(image.encrypted, false);
    ASSERT_TRUE(image.checksum);
    EXPECT_TRUE(image.checksum->startsWith(QStringLiteral("CRC32 $")));
    EXPECT_EQ(image.volumes, QStringList { QStringLiteral("disk image \u00b7 Apple_HFS") });
}

TEST(DiskImageUdif, AgreesWithDmg2img)
{
    if (!QFileInfo(QStringLiteral("/usr/bin/dmg2img")).isExecutable())
        GTEST_SKIP() << "dmg2img not installed";
    const QUrl url = write(QStringLiteral("peer.dmg"), udifImage(96));
    const QString raw = url.toLocalFile() + QStringLiteral(".img");
    QProcess peer;
    peer.start(QStringLiteral("/usr/bin/dmg2img"), { QStringLiteral("-s"), url.toLocalFile(), raw });
    ASSERT_TRUE(peer.waitForFinished(30000));
    ASSERT_EQ(peer.exitCode(), 0) << peer.readAllStandardError().toStdString();
    const BundleInspector::DiskImage image = BundleInspector::diskImage(url);
    EXPECT_EQ(image.totalBytes, QFileInfo(raw).size());
}

TEST(DiskImageUdif, FormatFollowsTheDominantChunkType)
{
    const struct {
        std::vector<Chunk> chunks;
        const char *format;
    } cases[] = {
        { { { 0x80000006, 10 }, { 0x80000005, 2 } }, "UDBZ" },
        { { { 0x80000007, 5 } }, "ULFO" },
        { { { 0x80000008, 5 }, { 0x00000002, 100 } }, "ULMO" },
        { { { 0x00000001, 7 }, { 0x80000005, 3 } }, "UDRO" },
        { { { 0x00000000, 7 }, { 0x7ffffffe, 3 }, { 0xffffffff, 0 } }, "" },
        { {}, "" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(udifFormatOfTables({ mishTable(c.chunks) }), QString::fromLatin1(c.format));
    }
    // A table that claims more chunks than it holds reads only those present.
    QByteArray lying = mishTable({ { 0x80000006, 4 } });
    putBe32(lying, 200, 0xffffffff);
    EXPECT_EQ(udifFormatOfTables({ lying }), QStringLiteral("UDBZ"));
    EXPECT_EQ(udifFormatOfTables({ QByteArray("mish"), QByteArray(300, 'x') }), QString());
}

TEST(DiskImageUdif, VolumeNames)
{
    const struct {
        const char *block;
        const char *volume;
    } cases[] = {
        { "disk image (Apple_HFS : 4)", "disk image \u00b7 Apple_HFS" },
        { "Data", "Data" },
        { "   (Apple_Free : 2)", "Apple_Free" },
        { "Protective Master Boot Record (MBR : 0)", "Protective Master Boot Record \u00b7 MBR" },
        { "  ( : 3)", "" },
        { "", "" },
        { "odd (no colon)", "odd \u00b7 no colon" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.block);
        EXPECT_EQ(udifVolumeName(QString::fromUtf8(c.block)), QString::fromUtf8(c.volume));
    }
}

TEST(DiskImageUdif, HostileAndBrokenImages)
{
    const QByteArray good = udifImage(8);
    QByteArray hugeXml = good;
    putBe64(hugeXml, hugeXml.size() - 512 + 224, 1ULL << 40);
    QByteArray pastEnd = good;
    putBe64(pastEnd, pastEnd.size() - 512 + 216, quint64(good.size()) - 10);
    QByteArray wrapping = good;
    putBe64(wrapping, wrapping.size() - 512 + 216, ~0ULL - 5);
    QByteArray notPlist = good;
    const qsizetype xmlAt = qsizetype(qFromBigEndian<quint64>(good.constData() + good.size() - 512 + 216));
    notPlist.replace(xmlAt, 5, "<nope");
    const struct {
        const char *name;
        QByteArray bytes;
        const char *key;
    } cases[] = {
        { "empty.dmg", QByteArray(), "inspection.command_failed" },
        { "short.dmg", QByteArray(100, 'k'), "inspection.command_failed" },
        { "raw.dmg", QByteArray(4096, '\0'), "inspection.command_failed" },
        { "huge.dmg", hugeXml, "inspection.too_large" },
        { "pastend.dmg", pastEnd, "bundle.invalid_plist" },
        { "wrapping.dmg", wrapping, "bundle.invalid_plist" },
        { "notplist.dmg", notPlist, "text.plist_invalid" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QUrl url = write(QString::fromLatin1(c.name), c.bytes);
        EXPECT_EQ(errorKey([&url] { BundleInspector::diskImage(url); }), QString::fromLatin1(c.key));
    }
    try {
        BundleInspector::diskImage(write(QStringLiteral("plain.dmg"), QByteArray(600, 'x')));
    } catch (const InspectionError &error) {
        EXPECT_EQ(error.detail(), QStringLiteral("not UDIF"));
    }
}

TEST(DiskImageUdif, EncryptedContainersTellOnlyThat)
{
    for (const QByteArray &bytes : { QByteArray("encrcdsa") + QByteArray(1000, 'x'), QByteArray(1000, 'x') + QByteArray("cdsaencr") }) {
        const BundleInspector::DiskImage image = BundleInspector::diskImage(write(QStringLiteral("secret.dmg"), bytes));
        EXPECT_EQ(image.encrypted, true);
        EXPECT_FALSE(image.totalBytes);
        EXPECT_FALSE(image.checksum);
        EXPECT_TRUE(image.volumes.isEmpty());
    }
}

TEST(DiskImageUdif, FifoAndMissingFilesAreRefusedWithoutBlocking)
{
    const QString folder = test::makeTempDir();
    const QString fifo = folder + QStringLiteral("/pipe.dmg");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_THROW(BundleInspector::diskImage(QUrl::fromLocalFile(fifo)), FileError);
    EXPECT_THROW(BundleInspector::sha256(QUrl::fromLocalFile(fifo)), FileError);
    EXPECT_THROW(BundleInspector::diskImage(QUrl::fromLocalFile(folder + QStringLiteral("/none.iso"))), FileError);
}

TEST(DiskImageIso, DescriptorCases)
{
    const struct {
        const char *name;
        QByteArray sector;
        const char *key;
        qint64 total;
        QStringList volumes;
    } cases[] = {
        { "primary", isoSector(1, "CD001", 1000, 2048, "MY_DISC"), nullptr, 2048000, { QStringLiteral("MY_DISC") } },
        { "blank id", isoSector(1, "CD001", 10, 2048, ""), nullptr, 20480, {} },
        { "top bit", isoSector(1, "CD001", 0xffffffffu, 0xffff, "X"), nullptr, qint64(0xffffffffULL * 0xffffULL), { QStringLiteral("X") } },
        { "boot record first", isoSector(0, "CD001", 10, 2048, "X"), "bundle.invalid_iso", 0, {} },
        { "wrong id", isoSector(1, "CD002", 10, 2048, "X"), "bundle.invalid_iso", 0, {} },
        { "short", isoSector(1, "CD001", 10, 2048, "X").left(2047), "bundle.invalid_iso", 0, {} },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.key) {
            EXPECT_EQ(errorKey([&c] { parseIsoDescriptor(c.sector, 1); }), QString::fromLatin1(c.key));
            continue;
        }
        const BundleInspector::DiskImage image = parseIsoDescriptor(c.sector, 77);
        EXPECT_EQ(image.format, QStringLiteral("ISO 9660"));
        EXPECT_EQ(image.fileBytes, 77);
        EXPECT_EQ(image.totalBytes, c.total);
        EXPECT_EQ(image.encrypted, false);
        EXPECT_FALSE(image.checksum);
        EXPECT_EQ(image.volumes, c.volumes);
    }
}

TEST(DiskImageIso, ExtensionDecidesTheFallback)
{
    const QByteArray iso = QByteArray(32768, '\0') + isoSector(1, "CD001", 18, 2048, "VOL");
    EXPECT_EQ(BundleInspector::diskImage(write(QStringLiteral("disc.ISO"), iso)).volumes, QStringList { QStringLiteral("VOL") });
    EXPECT_EQ(errorKey([&iso] { BundleInspector::diskImage(write(QStringLiteral("disc.dmg"), iso)); }), QStringLiteral("inspection.command_failed"));
    EXPECT_EQ(errorKey([] { BundleInspector::diskImage(write(QStringLiteral("short.iso"), QByteArray(34815, '\0'))); }), QStringLiteral("bundle.invalid_iso"));
    // A UDIF image named .iso keeps its UDIF facts.
    EXPECT_EQ(BundleInspector::diskImage(write(QStringLiteral("udif.iso"), udifImage(4))).format, QStringLiteral("UDZO"));
    std::stop_source source;
    source.request_stop();
    EXPECT_THROW(BundleInspector::diskImage(write(QStringLiteral("disc.iso"), iso), source.get_token()), CancellationError);
}

TEST(DiskImageIso, AgreesWithIsoinfo)
{
    if (!QFileInfo(QStringLiteral("/usr/bin/xorriso")).isExecutable() || !QFileInfo(QStringLiteral("/usr/bin/isoinfo")).isExecutable())
        GTEST_SKIP() << "xorriso or isoinfo not installed";
    const QString folder = test::makeTempDir();
    test::writeFile(folder + QStringLiteral("/tree/a.txt"), QByteArray(5000, 'a'));
    const QString iso = folder + QStringLiteral("/made.iso");
    QProcess maker;
    maker.start(QStringLiteral("/usr/bin/xorriso"),
        { QStringLiteral("-as"), QStringLiteral("mkisofs"), QStringLiteral("-V"), QStringLiteral("PEER_VOLUME"), QStringLiteral("-o"), iso, folder + QStringLiteral("/tree") });
    ASSERT_TRUE(maker.waitForFinished(30000));
    ASSERT_EQ(maker.exitCode(), 0) << maker.readAllStandardError().toStdString();
    QProcess peer;
    peer.start(QStringLiteral("/usr/bin/isoinfo"), { QStringLiteral("-d"), QStringLiteral("-i"), iso });
    ASSERT_TRUE(peer.waitForFinished(30000));
    const QString report = QString::fromUtf8(peer.readAllStandardOutput());
    auto field = [&report](const QString &label) {
        for (const QString &line : report.split(u'\n'))
            if (line.startsWith(label))
                return line.mid(label.size()).trimmed();
        return QString();
    };
    const BundleInspector::DiskImage image = BundleInspector::diskImage(QUrl::fromLocalFile(iso));
    EXPECT_EQ(image.volumes, QStringList { field(QStringLiteral("Volume id:")) });
    EXPECT_EQ(image.totalBytes, field(QStringLiteral("Volume size is:")).toLongLong() * field(QStringLiteral("Logical block size is:")).toLongLong());
    EXPECT_EQ(image.fileBytes, QFileInfo(iso).size());
}

TEST(DiskImageDigest, Sha256OfFiles)
{
    const QByteArray mib(1048576, 'z');
    const struct {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        { "empty", QByteArray() },
        { "one", QByteArray("abc") },
        { "exactly one chunk", mib },
        { "three chunks", mib + mib + QByteArray("tail") },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QUrl url = write(QStringLiteral("f.bin"), c.bytes);
        std::vector<qint64> progress;
        const QString digest = BundleInspector::sha256(url, {}, [&progress](qint64 done, qint64 total) {
            EXPECT_LE(done, total);
            progress.push_back(done);
        });
        EXPECT_EQ(digest, QString::fromLatin1(QCryptographicHash::hash(c.bytes, QCryptographicHash::Sha256).toHex()));
        EXPECT_EQ(progress.size(), size_t((c.bytes.size() + 1048575) / 1048576));
        if (!progress.empty()) {
            EXPECT_EQ(progress.back(), c.bytes.size());
        }
    }
    EXPECT_EQ(BundleInspector::sha256(write(QStringLiteral("e"), {})), QStringLiteral("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"));
}

TEST(DiskImageDigest, CancelsBetweenChunks)
{
    const QUrl url = write(QStringLiteral("big.bin"), QByteArray(3 * 1048576, 'q'));
    std::stop_source source;
    int chunks = 0;
    EXPECT_THROW(BundleInspector::sha256(url, source.get_token(),
                     [&](qint64, qint64) {
                         ++chunks;
                         source.request_stop();
                     }),
        CancellationError);
    EXPECT_EQ(chunks, 1);
    EXPECT_EQ(hexString(QByteArray("\x00\xff\x10", 3)), QStringLiteral("00ff10"));
}
