/*
 * Runs whole update cycles of NetworkSoftwareUpdater against a LoopbackServer and a small
 * installation in a temporary folder. A test sets what the server gives with offer() or route(),
 * builds the updater with makeUpdater(), starts a check and waits for the delegate's count of
 * finished cycles. RecordingDriver stands for the user and answers the updater's questions, while
 * RecordingDelegate keeps the outcome. Afterwards the tests read the folder on disk, the recorded
 * calls and the server's request list. Routes and extra files must be in place before the check
 * starts, since the cycle acts on them.
 */
#include "platform/update/networkupdater.h"

#include "core/base/previewscope.h"
#include "core/inspectors/archiveinspector.h"
#include "tests/core/inspectors/archivefixtures.h"
#include "tests/platform/update/ed25519keys.h"
#include "tests/platform/update/installationmarker.h"
#include "tests/platform/update/loopbackhttps.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSettings>

#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::platform;
using tolvane::test::Ed25519Keys;
using tolvane::test::LoopbackResponse;
using tolvane::test::LoopbackServer;
using tolvane::test::makeTempDir;
using tolvane::test::waitUntil;
using tolvane::test::writeFile;

namespace {

// Answers install to everything and acknowledges at once, recording what it was shown.
struct RecordingDriver : UpdateUserDriver
{
    void showUserInitiatedUpdateCheck(std::function<void()>) override { calls << QStringLiteral("check"); }
    void showUpdateFound(const AppcastItem &item, UpdateStage stage, std::function<void(UpdateChoice)> reply) override
    {
        // A build that an earlier cycle has already prepared is recorded as "found 2 prepared", a
        // fresh one as "found 2".
        calls << QStringLiteral("found %1%2").arg(item.build, stage == UpdateStage::installing ? QStringLiteral(" prepared") : QString());
        // Replies from inside the callback, so the updater must bear being called back before
        // showUpdateFound() returns.
        reply(foundChoice);
    }
    void showUpdateNotFound(const UpdateError &, std::function<void()> acknowledge) override
    {
        calls << QStringLiteral("not found");
        acknowledge();
    }
    void showUpdaterError(const UpdateError &error, std::function<void()> acknowledge) override
    {
        // Errors go to their own list and leave no entry in calls, so a test that compares calls
        // does not see them.
        errors.push_back(error);
        acknowledge();
    }
    void showDownloadInitiated(std::function<void()> cancel) override
    {
        calls << QStringLiteral("download");
        // Kept so that a test can cancel while the download runs; its being set also tells that
        // the download has begun.
        downloadCancel = std::move(cancel);
    }
    void showDownloadDidReceiveExpectedContentLength(qint64 bytes) override { expected = bytes; }
    // Each call brings the bytes of one chunk, not a running total, so they are summed.
    void showDownloadDidReceiveData(qint64 bytes) override { received += bytes; }
    void showDownloadDidStartExtractingUpdate() override { calls << QStringLiteral("extract"); }
    void showExtractionReceivedProgress(double) override {}
    void showReadyToInstallAndRelaunch(std::function<void(UpdateChoice)> reply) override
    {
        calls << QStringLiteral("ready");
        // With holdReady set the reply is kept and the session stays open until the test calls it;
        // otherwise the install goes ahead at once.
        if (holdReady)
            heldReady = std::move(reply);
        else
            reply(UpdateChoice::install);
    }
    void showInstallingUpdate(bool, std::function<void()>) override { calls << QStringLiteral("installing"); }
    void showUpdateInstalledAndRelaunched(bool, std::function<void()> acknowledge) override
    {
        calls << QStringLiteral("installed");
        acknowledge();
    }
    void dismissUpdateInstallation() override { calls << QStringLiteral("dismiss"); }
    void showUpdateInFocus() override {}

    QStringList calls;
    std::vector<UpdateError> errors;
    UpdateChoice foundChoice = UpdateChoice::install;
    bool holdReady = false;
    std::function<void(UpdateChoice)> heldReady;
    std::function<void()> downloadCancel;
    qint64 expected = 0;
    qint64 received = 0;
};

struct RecordingDelegate : SoftwareUpdaterDelegate
{
    void updaterDidFindValidUpdate(const AppcastItem &item) override { found << item.build; }
    void updaterDidNotFindUpdate(const UpdateError &) override { ++notFound; }
    void updaterDidFinishUpdateCycle(const std::optional<UpdateError> &error) override
    {
        // A count, so that a test running two cycles can wait for the second; finishError holds
        // the result of the latest one.
        ++finished;
        finishError = error;
    }

    QStringList found;
    int notFound = 0;
    int finished = 0;
    std::optional<UpdateError> finishError;
};

// Builds an uncompressed archive: one member per pair, in the given order, then the end mark. The
// mode applies to all members, and 0755 makes the program executable once unpacked.
QByteArray tar(const std::vector<std::pair<QByteArray, QByteArray>> &files, qint64 mode = 0755)
{
    QByteArray bytes;
    for (const auto &[name, data] : files) {
        fixtures::TarHeader header;
        header.name = name;
        header.mode = mode;
        bytes += fixtures::tarMember(header, data);
    }
    return bytes + fixtures::tarEnd();
}

// Archive members carry the top-level folder in their names, while the lines inside the marker are
// relative to that folder.
const QByteArray markerMember = QByteArray("Brevix/") + platform::installationMarkerPath;

// A new release of the small application: its program, one file that says
// which it is and the installation's marker.
QByteArray release(const QByteArray &version)
{
    // The same version gives an archive of the same size, which lets a test call release("2")
    // again to learn how much should have been downloaded.
    return tar({ { "Brevix/bin/brevix", "#!/bin/sh\necho " + version + "\n" }, { "Brevix/share/version", version },
        { markerMember, test::installationMarker({ QStringLiteral("bin/brevix"), QStringLiteral("share/version") }) } });
}

class NetworkUpdaterTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        root = makeTempDir();
        installation.folder = root + QStringLiteral("/apps/Brevix");
        installation.executable = QStringLiteral("bin/brevix");
        writeFile(installation.folder + QStringLiteral("/bin/brevix"), "#!/bin/sh\necho 1\n");
        QFile::setPermissions(installation.folder + QStringLiteral("/bin/brevix"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        writeFile(installation.folder + QStringLiteral("/share/version"), "1");
        // This file is in the old marker but not in release(), so it tells a replaced folder from
        // one that was merely written over.
        writeFile(installation.folder + QStringLiteral("/share/only-in-old"), "old");
        // The marker must list each file of the fixture: files it does not name make the folder
        // count as shared, as the shared_prefix case shows.
        writeFile(installation.folder + QLatin1Char('/') + QLatin1String(installationMarkerPath),
            test::installationMarker({ QStringLiteral("bin/brevix"), QStringLiteral("share/version"), QStringLiteral("share/only-in-old") }));
    }

    std::unique_ptr<NetworkSoftwareUpdater> makeUpdater(
        LoopbackServer &server, const QString &feedPath = QStringLiteral("/appcast.xml"), std::optional<QSslConfiguration> tls = {})
    {
        NetworkUpdaterEnvironment env;
        env.configuration.feedUrl = server.url(feedPath);
        env.configuration.publicKey = keys.publicKey;
        // Build 1 is running: an offered 2 is newer, an offered 1 is not.
        env.currentBuild = QStringLiteral("1");
        env.installation = installation;
        env.cacheDirectory = root + QStringLiteral("/cache/Brevix/updates");
        env.tls = tls.value_or(server.clientConfiguration());
        // Settings get a file under the test's own root, like the cache, so the user's real
        // settings are neither read nor changed.
        env.settings = std::make_shared<QSettings>(root + QStringLiteral("/settings.ini"), QSettings::IniFormat);
        // Unpacks with the application's ArchiveInspector rather than a stub, so the extractFailed
        // cases go through its real checks.
        env.extract = [](const QString &archive, const QString &destination) {
            ArchiveInspector::inspect(QUrl::fromLocalFile(archive), PreviewScope::application).extract(std::nullopt, QUrl::fromLocalFile(destination));
        };
        // Counts the request instead of starting a process. The lambda holds the fixture's
        // pointer, which stays valid because the updater is a local of the test body and dies
        // first.
        env.relaunch = [this] {
            ++relaunches;
            return true;
        };
        env.timeoutMs = 10000;
        return std::make_unique<NetworkSoftwareUpdater>(std::move(env), delegate, driver);
    }

    // Serves archive at /Brevix-2.tar and a feed offering it as build 2 (signed by signer unless given).
    void offer(LoopbackServer &server, const QByteArray &archive, std::optional<QByteArray> signature = {}, std::optional<qint64> length = {},
        std::optional<QUrl> enclosure = {})
    {
        // Each default matches the archive, so a caller passes an argument just to make the feed
        // differ from it. route() replaces an earlier answer, so a test can call offer() first and
        // then change one path.
        server.route(QStringLiteral("/Brevix-2.tar"), LoopbackResponse{ 200, archive });
        server.route(QStringLiteral("/appcast.xml"),
            LoopbackResponse{ 200, feed(QStringLiteral("2"), enclosure.value_or(server.url(QStringLiteral("/Brevix-2.tar"))), length.value_or(archive.size()),
                                       signature.value_or(keys.sign(archive))) });
    }

    static QByteArray feed(const QString &build, const QUrl &enclosure, qint64 length, const QByteArray &signature)
    {
        // The signature comes in as raw bytes and is put in base64 here; callers must not encode
        // it themselves.
        return QStringLiteral("<rss><channel><item><title>Brevix</title><displayVersion>2.0</displayVersion><build>%1</build>"
                              "<enclosure url=\"%2\" length=\"%3\" edSignature=\"%4\"/></item></channel></rss>")
            .arg(build, enclosure.toString(QUrl::FullyEncoded))
            .arg(length)
            .arg(QString::fromLatin1(signature.toBase64()))
            .toUtf8();
    }

    bool runCycle(NetworkSoftwareUpdater &updater)
    {
        // start() has to succeed before a check is asked for. The wait ends at the first finished
        // cycle, so a second call in the same test would return at once without waiting for its
        // own.
        EXPECT_EQ(updater.start(), std::nullopt);
        updater.checkForUpdatesInBackground();
        return waitUntil([&] { return delegate.finished > 0; }, 20000);
    }

    QString installed(const QString &relative) const
    {
        QFile file(QDir(installation.folder).filePath(relative));
        // A text that no fixture file contains, so that a missing file is told from an empty one.
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QStringLiteral("<missing>");
    }

    // Everything under the installation's parent and the cache, for comparing before and after.
    QStringList tree() const
    {
        QStringList items;
        QDirIterator it(root + QStringLiteral("/apps"), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext())
            items << it.next();
        // QDirIterator gives no fixed order, so the paths are sorted to make two listings
        // comparable.
        items.sort();
        return items;
    }

    void expectUntouched(const QStringList &before)
    {
        // tree() compares names alone, so the version file's content is checked as well. The
        // listing passed in must be taken after the test has arranged its files and before the
        // cycle starts.
        EXPECT_EQ(installed(QStringLiteral("share/version")), QStringLiteral("1"));
        EXPECT_EQ(tree(), before);
        EXPECT_EQ(relaunches, 0);
        EXPECT_FALSE(driver.calls.contains(QStringLiteral("installing")));
    }

    QString root;
    UpdateInstallation installation;
    Ed25519Keys keys = Ed25519Keys::generate();
    RecordingDriver driver;
    RecordingDelegate delegate;
    int relaunches = 0;
};

TEST_F(NetworkUpdaterTest, InstallsAVerifiedNewerBuildAndRelaunches)
{
    LoopbackServer server;
    offer(server, release("2"));
    auto updater = makeUpdater(server);
    ASSERT_TRUE(runCycle(*updater));

    EXPECT_EQ(delegate.found, QStringList{ QStringLiteral("2") });
    EXPECT_EQ(delegate.finishError, std::nullopt);
    // The exact list also shows what did not happen: a background check makes no "check" entry,
    // and a finished install no "dismiss".
    EXPECT_EQ(driver.calls, (QStringList{ "found 2", "download", "extract", "ready", "installing", "installed" }));
    EXPECT_EQ(driver.received, release("2").size());
    EXPECT_EQ(installed(QStringLiteral("share/version")), QStringLiteral("2"));
    EXPECT_EQ(installed(QStringLiteral("share/only-in-old")), QStringLiteral("<missing>"));
    EXPECT_TRUE(QFileInfo(installation.folder + QStringLiteral("/bin/brevix")).isExecutable());
    EXPECT_EQ(relaunches, 1);
    // Nothing beside the installation, nothing left in the cache.
    EXPECT_EQ(QDir(root + QStringLiteral("/apps")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{ "Brevix" });
    EXPECT_TRUE(QDir(root + QStringLiteral("/cache/Brevix/updates")).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    EXPECT_FALSE(updater->sessionInProgress());
}

TEST_F(NetworkUpdaterTest, FollowsHttpsRedirectsOfTheFeed)
{
    LoopbackServer server;
    offer(server, release("2"));
    // The first answer has no feed, just an https location; the archive's own address comes from
    // the feed behind it.
    server.route(QStringLiteral("/moved.xml"), LoopbackResponse{ 302, {}, server.url(QStringLiteral("/appcast.xml")).toEncoded() });
    auto updater = makeUpdater(server, QStringLiteral("/moved.xml"));
    ASSERT_TRUE(runCycle(*updater));
    EXPECT_EQ(delegate.finishError, std::nullopt);
    EXPECT_EQ(installed(QStringLiteral("share/version")), QStringLiteral("2"));
}

TEST_F(NetworkUpdaterTest, ABuildNotNewerIsNoUpdate)
{
    LoopbackServer server;
    // Signature, length and address all match this archive, so the build number alone keeps the
    // update from being offered.
    const QByteArray archive = release("1");
    server.route(QStringLiteral("/Brevix-2.tar"), LoopbackResponse{ 200, archive });
    server.route(QStringLiteral("/appcast.xml"), LoopbackResponse{ 200, feed("1", server.url("/Brevix-2.tar"), archive.size(), keys.sign(archive)) });
    const QStringList before = tree();
    auto updater = makeUpdater(server);
    ASSERT_TRUE(runCycle(*updater));
    EXPECT_EQ(delegate.notFound, 1);
    // Even an ordinary "nothing new" ends the cycle with an error value, noUpdateFound.
    ASSERT_TRUE(delegate.finishError);
    EXPECT_TRUE(delegate.finishError->is(UpdateErrorCode::noUpdateFound));
    EXPECT_EQ(server.requests(), QStringList{ "/appcast.xml" });
    expectUntouched(before);
}

struct Refusal
{
    // Becomes the end of the test's name, where gtest allows letters, digits and underscores.
    const char *name;
    UpdateErrorCode code;
    // Changes what the server offers.
    std::function<void(NetworkUpdaterTest &, LoopbackServer &, LoopbackServer &plain)> arrange;
};

class RefusedUpdateTest : public NetworkUpdaterTest, public ::testing::WithParamInterface<Refusal>
{
};

// Every refusal: the cycle ends with the error, the driver saw it, and the installation and
// its folder are exactly as before.
TEST_P(RefusedUpdateTest, LeavesTheInstallationUntouched)
{
    LoopbackServer server;
    // The unencrypted server stands ready for the two cases that lead to http; the others leave it
    // unused.
    LoopbackServer plain(false);
    GetParam().arrange(*this, server, plain);
    // Taken after arrange(), because the shared_prefix case adds files of its own to the folder.
    const QStringList before = tree();
    auto updater = makeUpdater(server);
    ASSERT_TRUE(runCycle(*updater));
    ASSERT_TRUE(delegate.finishError);
    EXPECT_TRUE(delegate.finishError->is(GetParam().code)) << delegate.finishError->code() << " " << delegate.finishError->detail().toStdString();
    ASSERT_EQ(driver.errors.size(), 1u);
    EXPECT_EQ(driver.errors.front().code(), delegate.finishError->code());
    expectUntouched(before);
    EXPECT_FALSE(QFile::exists(root + QStringLiteral("/cache/Brevix/updates/download/Brevix-2.tar")));
    // The escaping_member path enters its top folder and then climbs three levels, so it lands two
    // above the extraction folder: cache/Brevix/evil if that folder lies directly in updates,
    // cache/evil if it is updates itself.
    EXPECT_FALSE(QFile::exists(root + QStringLiteral("/cache/Brevix/evil")));
    EXPECT_FALSE(QFile::exists(root + QStringLiteral("/cache/evil")));
}

INSTANTIATE_TEST_SUITE_P(Updates, RefusedUpdateTest,
    ::testing::Values(
        Refusal{ "tampered_archive", UpdateErrorCode::signatureFailed,
            [](NetworkUpdaterTest &t, LoopbackServer &server, LoopbackServer &) {
                QByteArray archive = release("2");
                // Signed before the change. Tar puts a 512-byte header before the program's 17
                // bytes, so byte 600 falls in the padding: length and unpacked files stay the same
                // and the signature alone gives the change away.
                const QByteArray signature = t.keys.sign(archive);
                archive[600] = 'X';
                t.offer(server, archive, signature);
            } },
        Refusal{ "signed_by_another_key", UpdateErrorCode::signatureFailed,
            [](NetworkUpdaterTest &t, LoopbackServer &server, LoopbackServer &) {
                const QByteArray archive = release("2");
                // The signature is well formed and fits the archive, but the updater holds the
                // public key of another pair.
                t.offer(server, archive, Ed25519Keys::generate().sign(archive));
            } },
        Refusal{ "longer_than_the_feed_says", UpdateErrorCode::signatureFailed,
            [](NetworkUpdaterTest &t, LoopbackServer &server, LoopbackServer &) {
                const QByteArray archive = release("2");
                // The signature covers the whole archive; just the announced length is 512 bytes,
                // one tar block, short.
                t.offer(server, archive, std::nullopt, archive.size() - 512);
            } },
        Refusal{ "http_enclosure", UpdateErrorCode::signatureFailed,
            [](NetworkUpdaterTest &t, LoopbackServer &server, LoopbackServer &plain) {
                const QByteArray archive = release("2");
                plain.route(QStringLiteral("/Brevix-2.tar"), LoopbackResponse{ 200, archive });
                // Archive and signature are valid and the http server really has the file, so the
                // refusal rests on the scheme.
                t.offer(server, archive, std::nullopt, std::nullopt, plain.url(QStringLiteral("/Brevix-2.tar")));
            } },
        Refusal{ "redirect_to_http", UpdateErrorCode::signatureFailed,
            [](NetworkUpdaterTest &t, LoopbackServer &server, LoopbackServer &plain) {
                const QByteArray archive = release("2");
                plain.route(QStringLiteral("/Brevix-2.tar"), LoopbackResponse{ 200, archive });
                t.offer(server, archive);
                // Must follow offer(), which sets this same path to the archive itself. The feed's
                // address is https here; http first appears in the redirect.
                server.route(QStringLiteral("/Brevix-2.tar"), LoopbackResponse{ 302, {}, plain.url(QStringLiteral("/Brevix-2.tar")).toEncoded() });
            } },
        Refusal{ "escaping_member", UpdateErrorCode::extractFailed,
            [](NetworkUpdaterTest &t, LoopbackServer &server, LoopbackServer &) {
                t.offer(server, tar({ { "Brevix/bin/brevix", "#!/bin/sh\n" }, { "Brevix/../../../evil", "x" } }));
            } },
        Refusal{ "absolute_member", UpdateErrorCode::extractFailed,
            [](NetworkUpdaterTest &t, LoopbackServer &server, LoopbackServer &) {
                t.offer(server, tar({ { "Brevix/bin/brevix", "#!/bin/sh\n" }, { "/tmp/evil", "x" } }));
            } },
        Refusal{ "link_member", UpdateErrorCode::extractFailed,
            [](NetworkUpdaterTest &t, LoopbackServer &server, LoopbackServer &) {
                fixtures::TarHeader link;
                link.name = "Brevix/lib";
                link.type = '2';
                link.linkName = "/usr/lib";
                // tar() already closes the archive with 1024 bytes of end blocks; they are cut off
                // so that the symbolic link can follow the program, then added again.
                t.offer(server, tar({ { "Brevix/bin/brevix", "#!/bin/sh\n" } }).chopped(1024) + fixtures::tarMember(link) + fixtures::tarEnd());
            } },
        Refusal{ "archive_without_the_marker", UpdateErrorCode::validationFailed,
            [](NetworkUpdaterTest &t, LoopbackServer &server, LoopbackServer &) {
                t.offer(server, tar({ { "Brevix/bin/brevix", "#!/bin/sh\n" }, { "Brevix/share/version", "2" } }));
            } },
        // Brevix in a prefix it shares: a swap would delete the other program and the user's file.
        Refusal{ "shared_prefix", UpdateErrorCode::installLocationUnsupported,
            [](NetworkUpdaterTest &t, LoopbackServer &server, LoopbackServer &) {
                // Neither file is named in the installed marker, which makes the folder one shared
                // with others.
                writeFile(t.installation.folder + QStringLiteral("/bin/other-program"), "#!/bin/sh\n");
                writeFile(t.installation.folder + QStringLiteral("/share/notes.txt"), "mine");
                t.offer(server, release("2"));
            } },
        Refusal{ "archive_without_the_program", UpdateErrorCode::validationFailed,
            [](NetworkUpdaterTest &t, LoopbackServer &server, LoopbackServer &) { t.offer(server, tar({ { "Brevix/share/version", "2" } })); } },
        Refusal{ "two_top_level_folders", UpdateErrorCode::validationFailed,
            [](NetworkUpdaterTest &t, LoopbackServer &server, LoopbackServer &) {
                t.offer(server, tar({ { "Brevix/bin/brevix", "#!/bin/sh\n" }, { "Other/bin/brevix", "#!/bin/sh\n" } }));
            } },
        Refusal{ "feed_that_does_not_parse", UpdateErrorCode::feedCorrupt,
            [](NetworkUpdaterTest &, LoopbackServer &server, LoopbackServer &) {
                server.route(QStringLiteral("/appcast.xml"), LoopbackResponse{ 200, "<rss><channel><item>" });
            } },
        Refusal{ "feed_too_large", UpdateErrorCode::feedCorrupt,
            [](NetworkUpdaterTest &, LoopbackServer &server, LoopbackServer &) {
                // The body is 12 bytes over the limit: feedLimit + 1 spaces and 11 bytes of tags.
                server.route(QStringLiteral("/appcast.xml"), LoopbackResponse{ 200, "<rss>" + QByteArray(NetworkSoftwareUpdater::feedLimit + 1, ' ') + "</rss>" });
            } },
        Refusal{ "download_cut_short", UpdateErrorCode::downloadFailed,
            [](NetworkUpdaterTest &t, LoopbackServer &server, LoopbackServer &) {
                const QByteArray archive = release("2");
                t.offer(server, archive);
                // The last true is hangUpHalfway: the headers promise the whole archive and the
                // connection drops after half.
                server.route(QStringLiteral("/Brevix-2.tar"), LoopbackResponse{ 200, archive, {}, true });
            } },
        Refusal{ "missing_archive", UpdateErrorCode::downloadFailed,
            [](NetworkUpdaterTest &t, LoopbackServer &server, LoopbackServer &) {
                t.offer(server, release("2"));
                server.route(QStringLiteral("/Brevix-2.tar"), LoopbackResponse{ 404, "gone" });
            } }),
    [](const ::testing::TestParamInfo<Refusal> &info) { return std::string(info.param.name); });

TEST_F(NetworkUpdaterTest, AServerWithoutTrustedCertificateIsANetworkError)
{
    LoopbackServer server;
    offer(server, release("2"));
    // The client trusts only the certificate of another server.
    LoopbackServer other;
    auto updater = makeUpdater(server, QStringLiteral("/appcast.xml"), other.clientConfiguration());
    const QStringList before = tree();
    ASSERT_TRUE(runCycle(*updater));
    ASSERT_TRUE(delegate.finishError);
    EXPECT_EQ(delegate.finishError->domain(), UpdateErrorDomain::network);
    // The client gives up in the TLS handshake, so no request line reaches the server.
    EXPECT_TRUE(server.requests().isEmpty());
    expectUntouched(before);
}

TEST_F(NetworkUpdaterTest, AnUnreachableFeedIsANetworkError)
{
    LoopbackServer server;
    // The updater comes first: makeUpdater() reads the server's port, which is known just while it
    // listens. Closing afterwards leaves a feed address where connections are refused.
    auto updater = makeUpdater(server);
    server.close();
    ASSERT_TRUE(runCycle(*updater));
    ASSERT_TRUE(delegate.finishError);
    EXPECT_EQ(delegate.finishError->domain(), UpdateErrorDomain::network);
    EXPECT_TRUE(delegate.found.isEmpty());
}

TEST_F(NetworkUpdaterTest, APreparedUpdateWaitsForTheUserAndIsOfferedPreparedNextTime)
{
    LoopbackServer server;
    offer(server, release("2"));
    driver.holdReady = true;
    auto updater = makeUpdater(server);
    ASSERT_EQ(updater->start(), std::nullopt);
    updater->checkForUpdatesInBackground();
    ASSERT_TRUE(waitUntil([&] { return bool(driver.heldReady); }, 20000));
    EXPECT_TRUE(updater->sessionInProgress());
    // Prepared means ready and waiting; the installed files have not changed yet.
    EXPECT_EQ(installed(QStringLiteral("share/version")), QStringLiteral("1"));

    // Later: the user lets it wait, then a new cycle finds the same build already prepared.
    std::exchange(driver.heldReady, nullptr)(UpdateChoice::dismiss);
    // Checked without waiting: the dismissing reply must end the cycle before it returns.
    ASSERT_EQ(delegate.finished, 1);
    EXPECT_FALSE(updater->sessionInProgress());
    driver.holdReady = false;
    updater->checkForUpdates();
    // Waits for the count 2, as runCycle() would be content with the first cycle.
    ASSERT_TRUE(waitUntil([&] { return delegate.finished == 2; }, 20000));
    EXPECT_TRUE(driver.calls.contains(QStringLiteral("found 2 prepared")));
    // Counted over both cycles, so the second used the prepared copy instead of a new download.
    EXPECT_EQ(server.requests().count(QStringLiteral("/Brevix-2.tar")), 1);
    EXPECT_EQ(installed(QStringLiteral("share/version")), QStringLiteral("2"));
    EXPECT_EQ(relaunches, 1);
}

TEST_F(NetworkUpdaterTest, CancellingTheDownloadEndsTheCycleAsCancelled)
{
    LoopbackServer server;
    offer(server, release("2"));
    // The archive never finishes arriving: the server sends half and waits.
    LoopbackResponse stalled{ 200, release("2") };
    stalled.stallHalfway = true;
    server.route(QStringLiteral("/Brevix-2.tar"), stalled);
    auto updater = makeUpdater(server);
    ASSERT_EQ(updater->start(), std::nullopt);
    updater->checkForUpdatesInBackground();
    // Waits for the callback itself, since there is nothing to cancel before the download starts.
    ASSERT_TRUE(waitUntil([&] { return bool(driver.downloadCancel); }, 20000));
    driver.downloadCancel();
    ASSERT_TRUE(waitUntil([&] { return delegate.finished > 0; }, 20000));
    ASSERT_TRUE(delegate.finishError);
    EXPECT_TRUE(delegate.finishError->is(UpdateErrorCode::installationCancelled));
    EXPECT_FALSE(QFile::exists(root + QStringLiteral("/cache/Brevix/updates/download/Brevix-2.tar")));
    EXPECT_EQ(installed(QStringLiteral("share/version")), QStringLiteral("1"));
}

TEST_F(NetworkUpdaterTest, StartRefusesAnInstallationThatIsNotAFolderOfItsOwn)
{
    LoopbackServer server;
    installation.folder = QStringLiteral("/usr");
    installation.executable = QStringLiteral("bin/sh");
    auto updater = makeUpdater(server);
    // The refusal comes from start() itself, before a check; the server has no routes and is
    // needed just for makeUpdater().
    const auto error = updater->start();
    ASSERT_TRUE(error);
    EXPECT_TRUE(isInstallLocationError(*error));
}

} // namespace
