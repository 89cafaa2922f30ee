#include "app/session/readaccess.h"

#include "core/base/localization.h"
#include "core/files/pathname.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tolvane;

namespace {

QUrl local(const QString &path)
{
    return QUrl::fromLocalFile(path);
}

// Exit codes of the unprivileged child: 0 when the probe answered as expected.
int expectProbe(const QString &path, const ReadAccessProbe &expected)
{
    return probeReadAccess(local(path)) == expected ? 0 : 1;
}

TEST(ReadAccessProbe, RefusedFolderOrFileIsDeniedWithTheFolderName)
{
    // Root reads everything: the probe runs as an unprivileged user.
    const QString base = test::makeUnprivilegedTempDir();
    const QString lockedFolder = base + QStringLiteral("/Private Stuff");
    test::writeFile(lockedFolder + QStringLiteral("/inside.txt"));
    QFile::setPermissions(lockedFolder, QFileDevice::Permissions());
    const QString lockedFile = base + QStringLiteral("/Open/locked.txt");
    test::writeFile(lockedFile);
    QFile::setPermissions(lockedFile, QFileDevice::Permissions());
    const QString open = base + QStringLiteral("/Open/open.txt");
    test::writeFile(open);
    QFile::setPermissions(open, QFileDevice::ReadOwner | QFileDevice::ReadOther);

    const int status = test::runUnprivileged([&] {
        if (expectProbe(lockedFolder + QStringLiteral("/inside.txt"), ReadAccessProbe::denied(QStringLiteral("Private Stuff"))) != 0)
            return 1;
        if (expectProbe(lockedFile, ReadAccessProbe::denied(QStringLiteral("Open"))) != 0)
            return 2;
        if (expectProbe(open, ReadAccessProbe::readable()) != 0)
            return 3;
        return 0;
    });
    EXPECT_EQ(status, 0) << "1: folder, 2: file, 3: readable file; 125: could not drop privileges";
}

TEST(ReadAccessProbe, MissingFilesAndOtherFailures)
{
    const QString dir = test::makeTempDir();
    EXPECT_EQ(probeReadAccess(local(dir + QStringLiteral("/none.txt"))), ReadAccessProbe::missing());
    EXPECT_EQ(probeReadAccess(local(dir + QStringLiteral("/none/deeper.txt"))), ReadAccessProbe::missing());
    EXPECT_EQ(probeReadAccess(QUrl(QStringLiteral("https://example.org/a.txt"))), ReadAccessProbe::missing());

    // The link exists, its target does not: the viewer reports the failure.
    const QString dangling = dir + QStringLiteral("/dangling.txt");
    ASSERT_EQ(::symlink("no-such-target", QFile::encodeName(dangling).constData()), 0);
    EXPECT_EQ(probeReadAccess(local(dangling)), ReadAccessProbe::readable());
    EXPECT_EQ(probeReadAccess(local(dir)), ReadAccessProbe::readable());
}

TEST(ReadAccessProbe, APathThatIsNotUtf8IsProbedByItsBytesAndNamedMarked)
{
    const QByteArray folder = QFile::encodeName(test::makeTempDir()) + "/Odd\xFF";
    ASSERT_EQ(::mkdir(folder.constData(), 0755), 0);
    test::writeNativeFile(folder + "/a\xFF.txt", "a");
    // Decoded as text, these paths would name no file.
    EXPECT_EQ(probeReadAccess(fileUrlFromNativePath(folder + "/a\xFF.txt")), ReadAccessProbe::readable());
    EXPECT_EQ(probeReadAccess(fileUrlFromNativePath(folder + "/b\xFF.txt")), ReadAccessProbe::missing());
    EXPECT_EQ(folderDisplayName(fileUrlFromNativePath("/data/Odd\xFF/a\xFF.txt")), QStringLiteral("Odd\\xFF"));
}

TEST(ReadAccessProbe, NamedPipeIsProbedWithoutBlocking)
{
    const QString fifo = test::makeTempDir() + QStringLiteral("/pipe.txt");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(probeReadAccess(local(fifo)), ReadAccessProbe::readable());
    // A blocking open of a pipe with no writer never returns.
    EXPECT_LT(clock.elapsed(), 20000);
}

struct FolderNameCase
{
    const char *label;
    QString path;
    std::optional<QString> expected;
};

void PrintTo(const FolderNameCase &row, std::ostream *os)
{
    *os << row.label;
}

class FolderDisplayName : public ::testing::TestWithParam<FolderNameCase>
{
};

TEST_P(FolderDisplayName, NamesThePlace)
{
    EXPECT_EQ(folderDisplayName(local(GetParam().path)), GetParam().expected);
}

QString home()
{
    return QDir::homePath();
}

QString user()
{
    const passwd *entry = ::getpwuid(::geteuid());
    return QString::fromLocal8Bit(entry->pw_name);
}

std::vector<FolderNameCase> folderNameCases()
{
    const QString desktop = localizedString("folder.desktop");
    return {
        { "file_on_desktop", home() + QStringLiteral("/Desktop/a.txt"), desktop },
        { "desktop_itself", home() + QStringLiteral("/Desktop"), desktop },
        { "deep_in_desktop", home() + QStringLiteral("/Desktop/x/y/a.txt"), desktop },
        { "unclean_path", home() + QStringLiteral("/Music/../Desktop/a.txt"), desktop },
        { "desktop2_is_its_own", home() + QStringLiteral("/Desktop2/a.txt"), QStringLiteral("Desktop2") },
        { "documents", home() + QStringLiteral("/Documents/notes/a.txt"), localizedString("folder.documents") },
        { "downloads", home() + QStringLiteral("/Downloads/a.zip"), localizedString("folder.downloads") },
        { "media_volume", QStringLiteral("/media/") + user() + QStringLiteral("/USB STICK/photos/a.png"), QStringLiteral("USB STICK") },
        { "run_media_volume", QStringLiteral("/run/media/") + user() + QStringLiteral("/Backup/a.png"), QStringLiteral("Backup") },
        { "mnt_volume", QStringLiteral("/mnt/data/a/b.txt"), QStringLiteral("data") },
        { "other_users_medium", QStringLiteral("/media/someone-else/Disk/photos/a.txt"), QStringLiteral("photos") },
        { "plain_folder", QStringLiteral("/srv/projects/a.txt"), QStringLiteral("projects") },
        { "root_file", QStringLiteral("/a.txt"), std::nullopt },
        { "root", QStringLiteral("/"), std::nullopt },
    };
}

INSTANTIATE_TEST_SUITE_P(Places, FolderDisplayName, ::testing::ValuesIn(folderNameCases()), [](const auto &info) { return std::string(info.param.label); });

TEST(FolderDisplayNameUserFolders, AUserFolderSetToHomeNamesNothing)
{
    // XDG may point a user folder at home itself; it must not swallow every file there.
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    test::writeFile(config + QStringLiteral("/user-dirs.dirs"), "XDG_DESKTOP_DIR=\"$HOME/\"\n");
    const QString name = folderDisplayName(local(home() + QStringLiteral("/Stuff/a.txt"))).value_or(QString());
    QFile::remove(config + QStringLiteral("/user-dirs.dirs"));
    EXPECT_EQ(name, QStringLiteral("Stuff"));
}

} // namespace
