/*
 * Exercises ArchiveStream on real files in temporary directories, checking the bytes it delivers,
 * the position it reports and the exceptions it throws. The parameterised tests run once per entry
 * in formats and get their input from external compressors, which must be installed. The remaining
 * tests use plain .tar files, missing files and hand-made gzip input. An empty result from a
 * non-zero read marks the end of the content, and most of the read loops rely on that.
 */
#include "core/inspectors/archivestream.h"

#include "core/base/cancellationerror.h"
#include "core/files/fileerror.h"
#include "core/inspectors/inspectionerror.h"
#include "tests/core/inspectors/archivefixtures.h"
#include "tests/support/testsupport.h"

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>

#include <gtest/gtest.h>

using namespace tolvane;
using tolvane::fixtures::keyOf;

namespace {

// Runs a standard compressor on input and returns its output.
QByteArray compressWith(const QString &tool, const QStringList &arguments, const QByteArray &input)
{
    QProcess process;
    process.start(tool, arguments);
    process.write(input);
    // The compressor reads until end of input, so it would not finish while this channel stayed
    // open.
    process.closeWriteChannel();
    // Also sends the queued input and collects the output, so no event loop is needed. The limit
    // is two minutes.
    process.waitForFinished(120000);
    // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value.
    EXPECT_EQ(process.exitCode(), 0) << tool.toStdString();
    return process.readAllStandardOutput();
}

// The fixed seed gives the same bytes on every run. They hardly compress, so a compressed file
// stays about as large as its content.
QByteArray randomBytes(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(42);
    for (char &byte : bytes)
        byte = char(generator.bounded(256));
    return bytes;
}

struct Format
{
    const char *label;
    const char *extension;
    QString tool;
    QStringList arguments;
};

void PrintTo(const Format &row, std::ostream *os)
{
    *os << row.label;
}

// ConcatenatedGzipMembersReadAsOne takes formats[0], so gzip must stay first. The -c argument
// sends the result to standard output, where compressWith collects it.
const Format formats[] = {
    { "gzip", "gz", QStringLiteral("gzip"), { QStringLiteral("-c") } },
    { "xz", "xz", QStringLiteral("xz"), { QStringLiteral("-c"), QStringLiteral("-0") } },
    { "zstd", "zst", QStringLiteral("zstd"), { QStringLiteral("-c"), QStringLiteral("-q") } },
};

QString writeCompressed(const Format &format, const QByteArray &content, const QString &stem = QStringLiteral("data"))
{
    const QString path = test::makeTempDir() + QLatin1Char('/') + stem + QLatin1Char('.') + QLatin1String(format.extension);
    test::writeFile(path, compressWith(format.tool, format.arguments, content));
    return path;
}

class ArchiveStreamFormats : public ::testing::TestWithParam<Format>
{
};

TEST_P(ArchiveStreamFormats, DeliversContentAndCountsPosition)
{
    const QByteArray content = randomBytes(200000);
    ArchiveStream stream(writeCompressed(GetParam(), content), PreviewScope::quickLook);
    EXPECT_EQ(stream.plainFile(), nullptr);
    QByteArray all;
    for (QByteArray piece = stream.read(70000); !piece.isEmpty(); piece = stream.read(70000))
        all += piece;
    EXPECT_EQ(all, content);
    // Position counts decompressed bytes, not bytes taken from the file.
    EXPECT_EQ(stream.position(), content.size());
    EXPECT_TRUE(stream.read(10).isEmpty());
}

TEST_P(ArchiveStreamFormats, QuickLookStopsAtExpansionLimit)
{
    // One byte more than quick look may deliver, so the same file has to fail in that scope and
    // read to its end in application scope.
    const QString path = writeCompressed(GetParam(), QByteArray(qsizetype(ArchiveStream::quickLookExpansionLimit) + 1, '\0'));
    ArchiveStream limited(path, PreviewScope::quickLook);
    qint64 delivered = 0;
    EXPECT_THROW(
        {
            for (;;)
                delivered += limited.read(ArchiveStream::pieceSize).size();
        },
        PreviewLimitError);
    EXPECT_EQ(delivered, ArchiveStream::quickLookExpansionLimit);
    EXPECT_EQ(limited.position(), ArchiveStream::quickLookExpansionLimit);

    ArchiveStream unlimited(path, PreviewScope::application);
    while (!unlimited.read(ArchiveStream::pieceSize).isEmpty()) { }
    EXPECT_EQ(unlimited.position(), ArchiveStream::quickLookExpansionLimit + 1);
}

TEST_P(ArchiveStreamFormats, TruncatedDataFailsAtTheCutAfterEarlierPieces)
{
    const QString path = writeCompressed(GetParam(), randomBytes(600000));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Random content keeps the file near 600000 bytes, so about 300000 remain, enough for the full
    // first piece expected below.
    ASSERT_TRUE(file.resize(file.size() / 2));
    file.close();
    ArchiveStream stream(path, PreviewScope::application);
    EXPECT_EQ(stream.read(ArchiveStream::pieceSize).size(), ArchiveStream::pieceSize);
    EXPECT_EQ(keyOf<InspectionError>([&] {
        // An empty read would fail the assertion and leave the lambda without an exception, so a
        // cut file cannot pass as one that simply ended.
        for (;;)
            ASSERT_FALSE(stream.read(ArchiveStream::pieceSize).isEmpty());
    }),
        QStringLiteral("archive.unreadable"));
}

TEST_P(ArchiveStreamFormats, CorruptDataIsUnreadable)
{
    QByteArray content;
    // Gives varied but repeatable numbers: 0, 7919, then 15838 % 10007 = 5831.
    for (int i = 0; i < 20000; ++i)
        content += QByteArray::number(i * 7919 % 10007) + ' ';
    const QString path = writeCompressed(GetParam(), content);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    // Inverts the middle of the file and keeps the first 20 and last 8 bytes, so the start still
    // looks like the format and the damage lies in what follows.
    for (qsizetype i = 20; i < bytes.size() - 8; ++i)
        bytes[i] = char(~bytes[i]);
    // readAll left the position at the end, and writing there would append instead of overwrite.
    file.seek(0);
    file.write(bytes);
    file.close();
    EXPECT_EQ(keyOf<InspectionError>([&] {
        // Constructed inside the lambda so that the error counts whether opening or reading raises
        // it.
        ArchiveStream stream(path, PreviewScope::application);
        while (!stream.read(ArchiveStream::pieceSize).isEmpty()) { }
    }),
        QStringLiteral("archive.unreadable"));
}

INSTANTIATE_TEST_SUITE_P(Compressed, ArchiveStreamFormats, ::testing::ValuesIn(formats), [](const auto &info) { return std::string(info.param.label); });

TEST(ArchiveStream, ZeroCountReadsNothing)
{
    const QString path = test::makeTempDir() + QStringLiteral("/a.tar");
    test::writeFile(path, "abc");
    ArchiveStream stream(path, PreviewScope::application);
    // Here an empty result does not mean the end: the later read still gets all three bytes.
    EXPECT_TRUE(stream.read(0).isEmpty());
    EXPECT_EQ(stream.position(), 0);
    EXPECT_EQ(stream.read(3), QByteArray("abc"));
}

TEST(ArchiveStream, ShortPlainFileEndsThenReadsEmpty)
{
    const QString path = test::makeTempDir() + QStringLiteral("/short.tar");
    test::writeFile(path, QByteArray(100, 'p'));
    ArchiveStream stream(path, PreviewScope::quickLook);
    ASSERT_NE(stream.plainFile(), nullptr);
    // Asking for 512 bytes when 100 are left gives a short result, not an error.
    EXPECT_EQ(stream.read(512).size(), 100);
    EXPECT_TRUE(stream.read(512).isEmpty());
    EXPECT_EQ(stream.position(), 100);
}

TEST(ArchiveStream, PlainFileHasNoExpansionLimit)
{
    const QString path = test::makeTempDir() + QStringLiteral("/big.tar");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Extends the file without writing any content. It exceeds the quick look limit by 70000
    // bytes, yet must be read whole because nothing is expanded.
    ASSERT_TRUE(file.resize(ArchiveStream::quickLookExpansionLimit + 70000));
    file.close();
    ArchiveStream stream(path, PreviewScope::quickLook);
    while (!stream.read(1 << 20).isEmpty()) { }
    EXPECT_EQ(stream.position(), ArchiveStream::quickLookExpansionLimit + 70000);
}

TEST(ArchiveStream, GzipNameOverPlainTextIsUnreadableAtOpening)
{
    const QString path = test::makeTempDir() + QStringLiteral("/data.gz");
    test::writeFile(path, "just some text\n");
    // Nothing is read here, so the constructor itself has to notice that the content is not gzip.
    EXPECT_EQ(keyOf<InspectionError>([&] { ArchiveStream stream(path, PreviewScope::application); }), QStringLiteral("archive.unreadable"));
}

TEST(ArchiveStream, MissingFileIsAFileError)
{
    // Plain and compressed names must give the same FileError, not an InspectionError about
    // unreadable content.
    for (const char *name : { "/missing.tar", "/missing.gz", "/missing.xz", "/missing.zst" }) {
        SCOPED_TRACE(name);
        const QString path = test::makeTempDir() + QLatin1String(name);
        EXPECT_EQ(
            keyOf<FileError>([&] { ArchiveStream stream(path, PreviewScope::application); }), QString::fromLatin1(fileErrorKey(FileErrorCode::fileNoSuchFile)));
    }
}

TEST(ArchiveStream, CancelledStreamStopsBeforeThePiece)
{
    const QString path = test::makeTempDir() + QStringLiteral("/a.tar");
    test::writeFile(path, QByteArray(1000, 'a'));
    std::stop_source source;
    ArchiveStream stream(path, PreviewScope::application, source.get_token());
    EXPECT_EQ(stream.read(10).size(), 10);
    source.request_stop();
    // 990 bytes are still unread, so the stop request ends the reading, and the position stays at
    // 10.
    EXPECT_THROW(stream.read(10), CancellationError);
    EXPECT_EQ(stream.position(), 10);
}

TEST(ArchiveStream, ConcatenatedGzipMembersReadAsOne)
{
    const Format &gzip = formats[0];
    const QByteArray joined = compressWith(gzip.tool, gzip.arguments, "first ") + compressWith(gzip.tool, gzip.arguments, "second");
    const QString path = test::makeTempDir() + QStringLiteral("/joined.gz");
    test::writeFile(path, joined);
    ArchiveStream stream(path, PreviewScope::application);
    // The two members hold 6 bytes each, so this one read has to cross the boundary between them
    // to return all 12.
    EXPECT_EQ(stream.read(100), QByteArray("first second"));
}

} // namespace
