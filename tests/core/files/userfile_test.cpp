#include "core/files/userfile.h"

#include "core/base/previewscope.h"
#include "core/inspectors/boundedfile.h"
#include "core/text/filebytes.h"
#include "core/text/textencodingdetector.h"
#include "platform/userfiles/userfileopen.h"
#include "tests/support/standinfile.h"
#include "tests/support/testsupport.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>

#include <unistd.h>

namespace tolvane {
namespace {

using test::StandIn;

// Gives readers with different signatures and results one shape, so a loop can run them all. The
// results are dropped, because the test looks only at the exception and at whether the open
// waited.
struct Reader
{
    const char *name;
    std::function<void(const QString &)> read;
};

// Every way a document, or a file beside it, is read by its path.
const Reader documentReaders[] = {
    { "UserFile", [](const QString &path) { (void)UserFile(path).readAll(1 << 20); } },
    { "FileBytes::readWhole", [](const QString &path) { (void)FileBytes::readWhole(path); } },
    { "FileBytes::readPrefix", [](const QString &path) { (void)FileBytes::readPrefix(path, 64); } },
    { "TextEncodingDetector::readText", [](const QString &path) { (void)TextEncodingDetector::readText(QUrl::fromLocalFile(path)); } },
    { "readBoundedFile", [](const QString &path) { (void)readBoundedFile(path, 1 << 20); } },
};

class UserFileStandIn : public ::testing::TestWithParam<StandIn>
{
};

// A pipe, a socket or a device where a document is: each reader gives a file
// error naming what stands there, without waiting for a writer that never comes.
TEST_P(UserFileStandIn, EveryDocumentReaderRefusesItWithoutWaiting)
{
    for (const Reader &reader : documentReaders) {
        SCOPED_TRACE(reader.name);
        // Made anew for each reader in a folder of its own, so a wait caused by one reader is not
        // charged to the next.
        test::StandInFile standIn(test::makeTempDir() + QStringLiteral("/document.md"), GetParam());
        ASSERT_TRUE(standIn.isMade());
        try {
            reader.read(standIn.path());
            ADD_FAILURE() << "read without an error";
        } catch (const FileError &error) {
            // Handlers are tried in order, so a FileError ends here and only another TolvaneError
            // gets to the handler below, which counts as a failure.
            EXPECT_TRUE(error.detail().contains(QLatin1String(test::standInName(GetParam())))) << error.detail().toStdString();
        } catch (const TolvaneError &error) {
            ADD_FAILURE() << "not a file error: " << error.key().toStdString();
        }
        EXPECT_FALSE(standIn.wasWaitedOn()) << "the open waited for the " << test::standInName(GetParam());
    }
}

TEST_P(UserFileStandIn, TheNonThrowingReadsSayWhatStandsThere)
{
    test::StandInFile standIn(test::makeTempDir() + QStringLiteral("/mimeapps.list"), GetParam());
    ASSERT_TRUE(standIn.isMade());
    QString error;
    EXPECT_FALSE(UserFile::tryRead(standIn.path(), 1 << 20, &error));
    EXPECT_TRUE(error.contains(QLatin1String(test::standInName(GetParam())))) << error.toStdString();
    // Emptied so that the next check cannot pass on the text left by tryRead.
    error.clear();
    EXPECT_FALSE(platform::holdsNoStandIn(standIn.path(), platform::UserFileKind::regularFile, &error));
    EXPECT_TRUE(error.contains(QLatin1String(test::standInName(GetParam())))) << error.toStdString();
    EXPECT_FALSE(standIn.wasWaitedOn());
}

INSTANTIATE_TEST_SUITE_P(Kinds, UserFileStandIn, ::testing::ValuesIn(test::allStandIns),
    [](const ::testing::TestParamInfo<StandIn> &info) { return std::string(test::standInName(info.param)); });

TEST(UserFile, OpensAFileOrAFolderAsAskedAndSaysWhichItFoundOtherwise)
{
    const QString folder = test::makeTempDir();
    const QString file = folder + QStringLiteral("/note.txt");
    test::writeFile(file, "some text");
    EXPECT_EQ(UserFile(file).readAll(100), QByteArray("some text"));
    EXPECT_EQ(UserFile(file).size(), 9);
    EXPECT_GE(UserFile(folder, UserFile::Kind::folder).descriptor(), 0);
    try {
        const UserFile opened(folder);
        ADD_FAILURE() << "a folder opened as a file";
    } catch (const FileError &error) {
        EXPECT_EQ(error.code(), FileErrorCode::fileReadUnknown);
        EXPECT_TRUE(error.detail().contains(QLatin1String("a folder, not a file"))) << error.detail().toStdString();
    }
    try {
        const UserFile opened(file, UserFile::Kind::folder);
        ADD_FAILURE() << "a file opened as a folder";
    } catch (const FileError &error) {
        EXPECT_TRUE(error.detail().contains(QLatin1String("a file, not a folder"))) << error.detail().toStdString();
    }
    // The file holds 9 bytes and the cap is 4: the read throws and does not hand back the first 4
    // bytes as if they were the whole file.
    try {
        (void)UserFile(file).readAll(4);
        ADD_FAILURE() << "read past the cap";
    } catch (const FileError &error) {
        EXPECT_EQ(error.code(), FileErrorCode::fileReadTooLarge);
    }
    try {
        const UserFile opened(folder + QStringLiteral("/missing"));
        ADD_FAILURE() << "a missing file opened";
    } catch (const FileError &error) {
        EXPECT_EQ(error.code(), FileErrorCode::fileReadNoSuchFile);
    }
}

TEST(UserFile, ALastLinkIsFollowedOnlyWhereAsked)
{
    const QString folder = test::makeTempDir();
    test::writeFile(folder + QStringLiteral("/target"), "linked");
    ASSERT_TRUE(QFile::link(folder + QStringLiteral("/target"), folder + QStringLiteral("/link")));
    EXPECT_EQ(UserFile(folder + QStringLiteral("/link")).readAll(100), QByteArray("linked"));
    try {
        const UserFile opened(folder + QStringLiteral("/link"), UserFile::Kind::regularFile, UserFile::LastLink::refuse);
        ADD_FAILURE() << "the link was followed";
    } catch (const FileError &error) {
        EXPECT_TRUE(error.detail().contains(QLatin1String("is a link"))) << error.detail().toStdString();
    }
}

// Opening a path that a user or another program controls anywhere but the one
// opener brings back the stalls it exists to prevent. A line may open a path of
// its own (a resource, a file it just made) when a comment above says so.
TEST(UserFile, ADescriptorsNameReachesTheOpenedFileWhateverStandsAtItsPathSince)
{
    // What a library that takes only a path is handed: a pipe put at the path
    // after the opener's check must not be what it opens.
    const QString path = test::makeTempDir() + QStringLiteral("/picture.heic");
    test::writeFile(path, "checked bytes");
    // Opened while the path still names the regular file. The descriptor keeps hold of that file
    // after the pipe takes over its name.
    const platform::OpenedUserFile opened = platform::openUserFile(QFile::encodeName(path), path);
    ASSERT_GE(opened.fd, 0);
    {
        test::StandInFile standIn(path, StandIn::pipe);
        ASSERT_TRUE(standIn.isMade());
        // This path names the descriptor and not the place in the folder, so the open gets to the
        // file checked earlier and not to the pipe.
        QFile reopened(QFile::decodeName(platform::descriptorPath(opened.fd)));
        ASSERT_TRUE(reopened.open(QIODevice::ReadOnly));
        EXPECT_EQ(reopened.readAll(), QByteArray("checked bytes"));
        EXPECT_FALSE(standIn.wasWaitedOn());
    }
    ::close(opened.fd);
}

TEST(UserFile, NoSourceOpensAUserPathAroundTheOpener)
{
    const QString root = QStringLiteral(TOLVANE_FIXTURES_DIR "/../..");
    // Ways to open by path, tried on one line at a time. The lookbehind before ::open leaves out
    // qualified names such as Name::open, so the ImageFactory form is listed on its own. A
    // QImageReader whose argument starts with & passes, as it reads from a device.
    const QRegularExpression opening(QStringLiteral(
        R"(\.open\(\s*(QIODevice|QFile)::(ReadOnly|ReadWrite)|(?<![\w>])::open(at)?\s*\(|\bfopen\s*\(|std::ifstream|QImageReader\s+\w+\((?!\s*&))"
        R"(|QFile::copy\(|QSettings\s+\w+\s*\([^;]*IniFormat|QSettings\s+\w+\s*;|QSettings\(\)|make_unique<QSettings>\(|heif_context_read_from_file\()"
        R"(|ImageFactory::open\(\s*QFile|g_key_file_load_from_file\()"));
    const QString opener = QStringLiteral("platform/userfiles/userfileopen.cpp");
    QStringList found;
    int read = 0;
    for (const char *folder : { "app", "core", "platform", "shared-views", "quicklook" }) {
        QDirIterator it(root + u'/' + QLatin1String(folder), { QStringLiteral("*.cpp"), QStringLiteral("*.h") }, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            ++read;
            const QString relative = it.filePath().mid(root.size() + 1);
            if (relative == opener)
                continue;
            const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
            for (qsizetype i = 0; i < lines.size(); ++i) {
                if (lines[i].trimmed().startsWith(u"//") || !opening.match(lines[i]).hasMatch())
                    continue;
                const QString before = lines.mid(qMax<qsizetype>(0, i - 4), qMin<qsizetype>(i, 4) + 1).join(u'\n');
                // An exempting comment or check counts only within those few lines. A quote
                // followed by :/ starts a Qt resource path, and a QBuffer is read from memory.
                const bool own = before.contains(u"Not a user path") || before.contains(u"Checked by holdsNoStandIn") || before.contains(u"\":/") || before.contains(u"QBuffer")
                    || before.contains(u"holdsNoStandIn(");
                if (!own)
                    found << relative + u':' + QString::number(i + 1);
            }
        }
    }
    // With a wrong root nothing would be read and the list of finds would stay empty, so a minimum
    // number of files keeps the test from passing on nothing.
    ASSERT_GT(read, 100) << "the sources were not found under " << root.toStdString();
    EXPECT_TRUE(found.isEmpty()) << found.join(u", ").toStdString();
}

} // namespace
} // namespace tolvane
