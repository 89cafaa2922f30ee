/*
 * Runs lone gzip and bzip2 files through decompression and entry building, with input made by the
 * real command-line tools. The helper writes content into a fresh temporary folder, compresses it
 * there and returns the new path, which the tests hand to decompressSingleFile or singleFileEntry.
 * Both tools must be installed, or the helper's expectation fails before the code under test is
 * reached.
 */
#include "core/inspectors/singlecompressedfile.h"

#include "core/inspectors/inspectionerror.h"
#include "core/inspectors/archivestream.h"
#include "tests/core/inspectors/archivefixtures.h"
#include "tests/support/testsupport.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

using namespace tolvane;

namespace {

QString compressedFile(const QString &tool, const QString &name, const QByteArray &content)
{
    const QString folder = test::makeTempDir();
    test::writeFile(folder + QLatin1Char('/') + name, content);
    // The tool replaces the plain file with one that has its suffix added, so the path returned
    // below is the only file left in the folder.
    EXPECT_EQ(QProcess::execute(tool, { QStringLiteral("-q"), folder + QLatin1Char('/') + name }), 0);
    return folder + QLatin1Char('/') + name + QLatin1Char('.') + (tool == QLatin1String("gzip") ? QStringLiteral("gz") : QStringLiteral("bz2"));
}

TEST(SingleCompressedFile, DecompressesIntoAFileDescriptor)
{
    const QByteArray content(100, 'h');
    for (const char *tool : { "gzip", "bzip2" }) {
        SCOPED_TRACE(tool);
        const QString archive = compressedFile(QString::fromLatin1(tool), QStringLiteral("hundred.txt"), content);
        const QString target = test::makeTempDir() + QStringLiteral("/out");
        const int fd = ::open(QFile::encodeName(target).constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        ASSERT_GE(fd, 0);
        const DecompressedFile result = decompressSingleFile(archive, std::numeric_limits<qint64>::max(), InspectionCommand::OutputTarget::file(fd));
        ::close(fd);
        // With a descriptor as target the bytes go to the file and data stays empty; only the
        // count comes back.
        EXPECT_TRUE(result.data.isEmpty());
        EXPECT_EQ(result.count, 100);
        QFile out(target);
        ASSERT_TRUE(out.open(QIODevice::ReadOnly));
        EXPECT_EQ(out.readAll(), content);
    }
}

TEST(SingleCompressedFile, LimitAndCountOnly)
{
    const QString archive = compressedFile(QStringLiteral("gzip"), QStringLiteral("big.bin"), QByteArray(200000, 'b'));
    // The limit is inclusive: 200000 bytes fail against 199999 but pass below against exactly
    // 200000.
    EXPECT_THROW(decompressSingleFile(archive, 199999, InspectionCommand::OutputTarget::memory()), PreviewLimitError);
    const DecompressedFile counted = decompressSingleFile(archive, 200000, InspectionCommand::OutputTarget::discard());
    EXPECT_TRUE(counted.data.isEmpty());
    EXPECT_EQ(counted.count, 200000);
}

TEST(SingleCompressedFile, EntryNamesAndSizes)
{
    const QString archive = compressedFile(QStringLiteral("bzip2"), QStringLiteral("notes.txt"), "notes");
    const ArchiveEntry entry = singleFileEntry(archive, nullptr, 77);
    EXPECT_EQ(entry.path, QStringLiteral("notes.txt"));
    EXPECT_EQ(entry.source, QStringLiteral("notes.txt"));
    EXPECT_EQ(entry.bytes, 5);
    // The 77 is simply the caller's number handed through, not the size of the file on disk.
    EXPECT_EQ(entry.compressedBytes, 77);
    EXPECT_EQ(entry.modified, std::nullopt);

    const QString gz = compressedFile(QStringLiteral("gzip"), QStringLiteral("data.csv"), QByteArray(1000, 'd'));
    ArchiveStream stream(gz, PreviewScope::application);
    EXPECT_EQ(singleFileEntry(gz, &stream, 0).bytes, 1000);
    // Sizing through a passed stream reads it to its end, so the caller cannot go on reading data
    // from it.
    EXPECT_EQ(stream.position(), 1000);

    // "..gz" names the member ".", which normalises to nothing.
    for (const char *name : { "/..gz", "/...gz" }) {
        SCOPED_TRACE(name);
        const QString odd = test::makeTempDir() + QLatin1String(name);
        ASSERT_TRUE(QFile::copy(gz, odd));
        try {
            singleFileEntry(odd, nullptr, 0);
            // Without this, a call that returns normally would let the test pass.
            ADD_FAILURE() << "listed";
        } catch (const InspectionError &error) {
            EXPECT_EQ(error.key(), QStringLiteral("archive.invalid_path"));
        }
    }
}

} // namespace
