#include "app/updates/systemupdater.h"

#include "app/updates/immediateupdateuserdriver.h"
#include "app/updates/updatewindows.h"
#include "platform/update/networkupdater.h"
#include "tests/app/analytics/analyticstestdoubles.h"
#include "tests/app/session/inisettingsstore.h"
#include "tests/platform/update/ed25519keys.h"
#include "tests/platform/update/installationmarker.h"
#include "tests/platform/update/loopbackhttps.h"

#include "tests/core/inspectors/archivefixtures.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonObject>
#include <QSettings>

#include <gtest/gtest.h>

using namespace tolvane;
using tolvane::test::makeTempDir;
using tolvane::test::writeFile;

namespace {

QStringList treeOf(const QString &root)
{
    QStringList items;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        items << QDir(root).relativeFilePath(it.next());
    items.sort();
    return items;
}

QByteArray tarOf(const std::vector<fixtures::TarHeader> &members, const QByteArray &data = "x")
{
    QByteArray bytes;
    for (const fixtures::TarHeader &member : members)
        bytes += fixtures::tarMember(member, member.type == '0' ? data : QByteArray());
    return bytes + fixtures::tarEnd();
}

fixtures::TarHeader file(const QByteArray &name, qint64 mode = 0644)
{
    fixtures::TarHeader header;
    header.name = name;
    header.mode = mode;
    return header;
}

TEST(ExtractUpdateArchive, UnpacksTheApplicationFolderKeepingItsProgramExecutable)
{
    const QString root = makeTempDir();
    writeFile(root + QStringLiteral("/update.tar"), tarOf({ file("Brevix/bin/brevix", 0755), file("Brevix/share/data") }));
    QDir().mkpath(root + QStringLiteral("/staging"));
    extractUpdateArchive(root + QStringLiteral("/update.tar"), root + QStringLiteral("/staging"));
    EXPECT_EQ(treeOf(root + QStringLiteral("/staging")), (QStringList{ "Brevix", "Brevix/bin", "Brevix/bin/brevix", "Brevix/share", "Brevix/share/data" }));
    EXPECT_TRUE(QFileInfo(root + QStringLiteral("/staging/Brevix/bin/brevix")).isExecutable());
}

TEST(ExtractUpdateArchive, RefusesMembersThatWouldLeaveTheStagingFolder)
{
    fixtures::TarHeader link = file("Brevix/lib");
    link.type = '2';
    link.linkName = "../../..";
    fixtures::TarHeader hard = file("Brevix/passwd");
    hard.type = '1';
    hard.linkName = "/etc/passwd";
    const struct
    {
        const char *name;
        QByteArray archive;
    } rows[] = {
        { "parent pieces", tarOf({ file("Brevix/bin/brevix"), file("Brevix/../../evil") }) },
        { "absolute name", tarOf({ file("Brevix/bin/brevix"), file("/tmp/evil") }) },
        { "symbolic link", tarOf({ file("Brevix/bin/brevix"), link }) },
        { "hard link", tarOf({ file("Brevix/bin/brevix"), hard }) },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const QString root = makeTempDir();
        writeFile(root + QStringLiteral("/update.tar"), row.archive);
        QDir().mkpath(root + QStringLiteral("/a/b/staging"));
        EXPECT_ANY_THROW(extractUpdateArchive(root + QStringLiteral("/update.tar"), root + QStringLiteral("/a/b/staging")));
        EXPECT_EQ(treeOf(root), (QStringList{ "a", "a/b", "a/b/staging", "update.tar" }));
    }
}

// The manager over the real driver and updater, against a feed on loopback: a background
// check prepares the update quietly, the user's install swaps the folder and relaunches.
TEST(SystemUpdater, ABackgroundUpdateWaitsForTheUserThenInstallsAndRelaunches)
{
    const QString root = makeTempDir();
    const test::Ed25519Keys keys = test::Ed25519Keys::generate();
    test::LoopbackServer server;
    const QByteArray marker = test::installationMarker({ QStringLiteral("bin/brevix"), QStringLiteral("share/version") });
    QByteArray archive = tarOf({ file("Brevix/bin/brevix", 0755), file("Brevix/share/version") }, "2").chopped(1024)
        + fixtures::tarMember(file(QByteArray("Brevix/") + platform::installationMarkerPath), marker) + fixtures::tarEnd();
    server.route(QStringLiteral("/Brevix-2.tar"), test::LoopbackResponse{ 200, archive });
    server.route(QStringLiteral("/appcast.xml"),
        test::LoopbackResponse{ 200,
            QStringLiteral("<rss><channel><item><displayVersion>2.0</displayVersion><build>2</build><enclosure url=\"%1\" length=\"%2\" edSignature=\"%3\"/>"
                           "</item></channel></rss>")
                .arg(server.url(QStringLiteral("/Brevix-2.tar")).toString())
                .arg(archive.size())
                .arg(QString::fromLatin1(keys.sign(archive).toBase64()))
                .toUtf8() });
    writeFile(root + QStringLiteral("/apps/Brevix/bin/brevix"), "1");
    QFile::setPermissions(root + QStringLiteral("/apps/Brevix/bin/brevix"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    writeFile(root + QStringLiteral("/apps/Brevix/share/version"), "1");
    writeFile(root + QStringLiteral("/apps/Brevix/") + QLatin1String(platform::installationMarkerPath), marker);

    int relaunches = 0;
    auto driverHolder = std::make_shared<platform::UpdateUserDriver *>(nullptr);
    AppUpdateEnvironment env;
    env.manifest = QJsonObject{ { QStringLiteral("CFBundleVersion"), QStringLiteral("1") },
        { QLatin1String(platform::UpdateConfiguration::feedUrlKey), server.url(QStringLiteral("/appcast.xml")).toString() },
        { QLatin1String(platform::UpdateConfiguration::publicKeyKey), QString::fromLatin1(keys.publicKey.toBase64()) } };
    env.clock = std::make_shared<test::ManualAnalyticsClock>();
    env.settings = std::make_shared<test::IniSettingsStore>(root + QStringLiteral("/settings.ini"));
    env.makeDriver = [driverHolder](AppUpdateManager &manager) -> std::unique_ptr<ImmediateInstallDriver> {
        auto driver = makeImmediateUpdateUserDriver(manager, std::make_unique<StandardUpdateUserDriver>());
        *driverHolder = driver.get();
        return driver;
    };
    env.makeUpdater = [&](const platform::UpdateConfiguration &configuration, platform::SoftwareUpdaterDelegate &delegate,
                          ImmediateInstallDriver &) -> std::unique_ptr<platform::SoftwareUpdater> {
        platform::NetworkUpdaterEnvironment updater;
        updater.configuration = configuration;
        updater.currentBuild = QStringLiteral("1");
        updater.installation = { root + QStringLiteral("/apps/Brevix"), QStringLiteral("bin/brevix") };
        updater.cacheDirectory = root + QStringLiteral("/cache/Brevix/updates");
        updater.tls = server.clientConfiguration();
        updater.extract = extractUpdateArchive;
        updater.relaunch = [&relaunches] { return ++relaunches > 0; };
        return std::make_unique<platform::NetworkSoftwareUpdater>(std::move(updater), delegate, **driverHolder);
    };
    AppUpdateManager manager(std::move(env));
    manager.start();
    ASSERT_TRUE(manager.isConfigured());

    // Launch ran a background check: found, downloaded, verified and held, nothing shown.
    ASSERT_TRUE(test::waitUntil([&] { return manager.phase() == AppUpdatePhase::available(AvailableUpdate{ QStringLiteral("2.0") }, true); }, 20000));
    EXPECT_TRUE(manager.showsBadge());
    QFile untouched(root + QStringLiteral("/apps/Brevix/share/version"));
    ASSERT_TRUE(untouched.open(QIODevice::ReadOnly));
    EXPECT_EQ(untouched.readAll(), "1");
    untouched.close();
    EXPECT_EQ(relaunches, 0);

    manager.performUpdateAction(false, AnalyticsSurface::home);
    EXPECT_EQ(manager.phase().kind, AppUpdatePhase::Kind::installing);
    ASSERT_TRUE(test::waitUntil([&] { return relaunches == 1; }, 20000));
    QFile installed(root + QStringLiteral("/apps/Brevix/share/version"));
    ASSERT_TRUE(installed.open(QIODevice::ReadOnly));
    EXPECT_EQ(installed.readAll(), "2");
    EXPECT_EQ(server.requests().count(QStringLiteral("/Brevix-2.tar")), 1);
}

TEST(UpdateCacheDirectory, LivesUnderTheUsersCacheFolder)
{
    EXPECT_EQ(updateCacheDirectory(), QDir(qEnvironmentVariable("XDG_CACHE_HOME", QDir::homePath() + QStringLiteral("/.cache"))).filePath(QStringLiteral("Brevix/updates")));
}

} // namespace
