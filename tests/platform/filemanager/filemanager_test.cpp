#include "platform/filemanager/filemanager.h"

#include "tests/core/ipc/ipcpeer/privatebus.h"
#include "tests/platform/filemanager/fakefilemanager.h"
#include "tests/support/testsupport.h"

#include <QDesktopServices>
#include <QFile>

#include <gtest/gtest.h>

#include <optional>

using namespace tolvane::platform;
using tolvane::test::FakeFileManager;

void tolvaneTestBeforeApplication()
{
    tolvane::test::startPrivateSessionBus();
}

namespace {

// Catches what QDesktopServices would hand to the desktop.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    UrlCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    QList<QUrl> opened;

public Q_SLOTS:
    void open(const QUrl &url) { opened << url; }
};

std::optional<FileManagerOutcome> run(void (*request)(const QList<QUrl> &, FileManagerDone), const QList<QUrl> &urls)
{
    std::optional<FileManagerOutcome> outcome;
    request(urls, [&](FileManagerOutcome result) { outcome = result; });
    tolvane::test::waitUntil([&] { return outcome.has_value(); }, 15000);
    return outcome;
}

TEST(FileManager, RevealAsksTheFileManagerToSelectTheFile)
{
    FakeFileManager fileManager;
    UrlCatcher catcher;
    const QString folder = tolvane::test::makeTempDir() + QStringLiteral("/with space & ü");
    const QUrl file = tolvane::test::writeFile(folder + QStringLiteral("/notes #1.txt"), "x");
    EXPECT_EQ(run(&revealItems, { file }), FileManagerOutcome::fileManager);
    ASSERT_EQ(fileManager.calls.size(), 1);
    EXPECT_EQ(fileManager.calls[0].method, QStringLiteral("ShowItems"));
    ASSERT_EQ(fileManager.calls[0].uris.size(), 1);
    EXPECT_EQ(QUrl(fileManager.calls[0].uris[0]), file) << "an encoded URI that decodes to the same file";
    EXPECT_TRUE(fileManager.calls[0].uris[0].startsWith(QLatin1String("file:///")));
    EXPECT_TRUE(catcher.opened.isEmpty());
}

TEST(FileManager, ShowFoldersOpensTheFolder)
{
    FakeFileManager fileManager;
    const QUrl folder = QUrl::fromLocalFile(tolvane::test::makeTempDir());
    EXPECT_EQ(run(&showFolders, { folder }), FileManagerOutcome::fileManager);
    ASSERT_EQ(fileManager.calls.size(), 1);
    EXPECT_EQ(fileManager.calls[0].method, QStringLiteral("ShowFolders"));
    EXPECT_EQ(QUrl(fileManager.calls[0].uris.value(0)), folder);
}

TEST(FileManager, RefusingFileManagerFallsBackToTheFolder)
{
    FakeFileManager fileManager;
    fileManager.failing = true;
    UrlCatcher catcher;
    const QString folder = tolvane::test::makeTempDir();
    const QUrl file = tolvane::test::writeFile(folder + QStringLiteral("/a.txt"), "x");
    EXPECT_EQ(run(&revealItems, { file }), FileManagerOutcome::openedFolder);
    EXPECT_EQ(catcher.opened, QList<QUrl> { QUrl::fromLocalFile(folder) }) << "the file's folder, not the file itself";

    catcher.opened.clear();
    EXPECT_EQ(run(&showFolders, { QUrl::fromLocalFile(folder) }), FileManagerOutcome::openedFolder);
    EXPECT_EQ(catcher.opened, QList<QUrl> { QUrl::fromLocalFile(folder) });
}

TEST(FileManager, ANameThatIsNotUtf8ReachesTheFileManagerAsItsBytes)
{
    FakeFileManager fileManager;
    UrlCatcher catcher;
    const QByteArray folder = QFile::encodeName(tolvane::test::makeTempDir()) + "/dir\xFE";
    const QByteArray file = folder + "/report\xFF.txt";
    const QUrl url = QUrl::fromEncoded("file://" + file.toPercentEncoding("/"));
    EXPECT_EQ(run(&revealItems, { url }), FileManagerOutcome::fileManager);
    ASSERT_EQ(fileManager.calls.size(), 1);
    ASSERT_EQ(fileManager.calls[0].uris.size(), 1);
    EXPECT_TRUE(fileManager.calls[0].uris[0].endsWith(QLatin1String("/dir%FE/report%FF.txt"))) << qPrintable(fileManager.calls[0].uris[0]);
    EXPECT_EQ(QByteArray::fromPercentEncoding(QUrl(fileManager.calls[0].uris[0]).path(QUrl::FullyEncoded).toLatin1()), file);

    fileManager.failing = true;
    EXPECT_EQ(run(&revealItems, { url }), FileManagerOutcome::openedFolder);
    ASSERT_EQ(catcher.opened.size(), 1);
    EXPECT_EQ(QByteArray::fromPercentEncoding(catcher.opened[0].path(QUrl::FullyEncoded).toLatin1()), folder) << "the file's own folder, by its bytes";

    catcher.opened.clear();
    EXPECT_EQ(run(&revealItems, { QUrl::fromLocalFile(QStringLiteral("/top.txt")) }), FileManagerOutcome::openedFolder);
    EXPECT_EQ(catcher.opened, QList<QUrl> { QUrl::fromLocalFile(QStringLiteral("/")) });
}

TEST(FileManager, NothingToShowFails)
{
    EXPECT_EQ(run(&revealItems, {}), FileManagerOutcome::failed);
}

} // namespace

#include "filemanager_test.moc"
