/*
 * Tests how the canvas theme and font size are shared between the application and its Quick Look
 * extension. A value lives in two copies, the process's own settings and a JSON file in the group
 * container, and load() takes the one with the later time. The application writes both and
 * announces the change over the session bus; the extension keeps its own copy and sends the
 * application a save request, whose result comes back as an update. Writes are queued, so tests in
 * this process call waitForWrites() before they look at the disk, while others drive real peer
 * processes by text commands.
 */
#include "core/ipc/sharedappearancestore.h"

#include "core/base/settingsfile.h"
#include "core/ipc/trustedsenders.h"
#include "core/tolvaneconfig.h"
#include "tests/app/session/heldsettingsfile.h"
#include "tests/core/ipc/ipcpeer/peerprocess.h"
#include "tests/core/ipc/ipcpeer/privatebus.h"
#include "tests/support/testsupport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <memory>

using namespace tolvane;
using tolvane::test::PeerProcess;

// Gives the tests a session bus of their own, so that the notifications sent here do not mix with
// those of the desktop session.
void tolvaneTestBeforeApplication()
{
    tolvane::test::startPrivateSessionBus();
}

namespace {

// Seconds since the epoch with a millisecond fraction, the unit of updatedAt: 1500 ms gives 1.5.
double now()
{
    return QDateTime::currentMSecsSinceEpoch() / 1000.0;
}

struct PayloadCase
{
    const char *label;
    const char *payload;
    std::optional<SharedAppearance> expected; // updatedAt is not compared
};

void PrintTo(const PayloadCase &row, std::ostream *os)
{
    *os << row.label;
}

// Empty pieces are dropped before counting, and exactly a theme and a size must remain:
// "sepia::16" and ":sepia:16:" both leave two pieces, "sepia:16:1" leaves three and fails. The
// size is read as a signed 64-bit number and only then clamped to 12..22, so 9223372036854775807
// gives 22 while one more is an overflow and fails.
const PayloadCase payloadCases[] = {
    { "plain", "sepia:16", SharedAppearance { "sepia", 16, 0 } },
    { "theme_case_differs", "Sepia:16", std::nullopt },
    { "three_pieces", "sepia:16:1", std::nullopt },
    { "no_size", "sepia", std::nullopt },
    { "size_not_decimal", "sepia:abc", std::nullopt },
    { "size_clamped_high", "sepia:99", SharedAppearance { "sepia", 22, 0 } },
    { "size_clamped_low", "green:-5", SharedAppearance { "green", 12, 0 } },
    { "size_with_plus", "swiss:+13", SharedAppearance { "swiss", 13, 0 } },
    { "size_beyond_64_bits", "swiss:99999999999999999999999", std::nullopt },
    { "size_just_past_64_bits", "sepia:9223372036854775808", std::nullopt },
    { "size_below_64_bits", "sepia:-9223372036854775809", std::nullopt },
    { "size_largest_64_bit", "sepia:9223372036854775807", SharedAppearance { "sepia", 22, 0 } },
    { "size_smallest_64_bit", "green:-9223372036854775808", SharedAppearance { "green", 12, 0 } },
    { "empty_pieces_dropped", "sepia::16", SharedAppearance { "sepia", 16, 0 } },
    { "outer_colons", ":sepia:16:", SharedAppearance { "sepia", 16, 0 } },
    { "unknown_theme", "blue:14", std::nullopt },
    { "space_in_size", "sepia: 16", std::nullopt },
    { "trailing_newline", "sepia:16\n", std::nullopt },
    { "empty", "", std::nullopt },
};

class SharedAppearancePayload : public ::testing::TestWithParam<PayloadCase>
{
};

TEST_P(SharedAppearancePayload, Parses)
{
    const PayloadCase &row = GetParam();
    // Taken before parsing, so that the stamp has to lie between the two clock readings; 0.01 s is
    // left for rounding.
    const double before = now();
    const std::optional<SharedAppearance> parsed = SharedAppearance::parsePayload(QString::fromUtf8(row.payload));
    ASSERT_EQ(parsed.has_value(), row.expected.has_value());
    if (!parsed)
        return;
    EXPECT_EQ(parsed->canvasTheme, row.expected->canvasTheme);
    EXPECT_EQ(parsed->fontSize, row.expected->fontSize);
    EXPECT_GE(parsed->updatedAt, before - 0.01) << "the receiver stamps its own time";
    EXPECT_LE(parsed->updatedAt, now() + 0.01);
}

INSTANTIATE_TEST_SUITE_P(Payloads, SharedAppearancePayload, ::testing::ValuesIn(payloadCases), [](const auto &info) { return std::string(info.param.label); });

TEST(SharedAppearance, PayloadStringIsUnclampedAndRoundTrips)
{
    // Clamping belongs to parsing and saving, not to this text: 30 stays 30. The time is not part
    // of the text, so the round trip compares only theme and size.
    EXPECT_EQ((SharedAppearance { "sepia", 30, 5 }).payloadString(), QStringLiteral("sepia:30"));
    const auto parsed = SharedAppearance::parsePayload((SharedAppearance { "green", 17, 0 }).payloadString());
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->canvasTheme, QStringLiteral("green"));
    EXPECT_EQ(parsed->fontSize, 17);
    EXPECT_EQ(SharedAppearance::defaultValue(), (SharedAppearance { "swiss", 15, 0 }));
}

// Points the group container at a fresh folder and clears this process's own
// copy; the settings file is read again as at start.
class SharedAppearanceStoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Lets queued writes of the previous test finish first; one that came later could put back
        // the keys removed below.
        settingsfile::waitForWrites();
        m_data = tolvane::test::makeTempDir();
        qputenv("XDG_DATA_HOME", m_data.toUtf8());
        {
            // The inner block ends the QSettings object, whose destructor writes the removals out
            // before reload() reads the file again.
            QSettings settings;
            for (const char *key : { "shared.appearance.theme", "shared.appearance.fontSize", "shared.appearance.updatedAt" })
                settings.remove(QString::fromLatin1(key));
        }
        settingsfile::reload();
    }

    // Built from m_data, the same folder that XDG_DATA_HOME names, so a store made after SetUp()
    // uses this path.
    QString filePath() const { return m_data + QStringLiteral("/" TOLVANE_APP_GROUP_ID "/appearance.json"); }

    void writeFile(const QByteArray &json) const { tolvane::test::writeFile(filePath(), json); }

    // As the settings file holds them at start.
    static void writeDefaults(const QVariant &theme, const QVariant &fontSize, const QVariant &updatedAt)
    {
        {
            // As in SetUp(), the object has to be gone before reload(). An invalid variant writes
            // nothing, and the key stays absent because SetUp() removed it.
            QSettings settings;
            if (theme.isValid())
                settings.setValue(QStringLiteral("shared.appearance.theme"), theme);
            if (fontSize.isValid())
                settings.setValue(QStringLiteral("shared.appearance.fontSize"), fontSize);
            if (updatedAt.isValid())
                settings.setValue(QStringLiteral("shared.appearance.updatedAt"), updatedAt);
        }
        settingsfile::reload();
    }

    // A missing or unparsable file gives an empty object, whose fontSize reads as 0 and
    // canvasTheme as empty text, so a check for a stored value fails.
    QJsonObject readFile() const
    {
        QFile file(filePath());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QJsonDocument::fromJson(file.readAll()).object();
    }

    QString m_data;
};

struct LoadCase
{
    const char *label;
    const char *file; // nullptr: no file
    QVariant theme, fontSize, updatedAt; // defaults; an invalid variant leaves the key out
    SharedAppearance expected;
};

void PrintTo(const LoadCase &row, std::ostream *os)
{
    *os << row.label;
}

// Of two usable candidates the later updatedAt wins and a tie goes to the file: 100 against 100
// gives green, 100 against 100.5 gives sepia. The file counts only with all three fields in the
// right type, so 14.5 or "14" as size discards it whole, but its values are taken as they stand,
// even "plaid" and 30. The defaults need a theme; a size out of range or absent reads as 15, not
// clamped, and an absent time as 0.
const LoadCase loadCases[] = {
    { "nothing_stored", nullptr, {}, {}, {}, { "swiss", 15, 0 } },
    { "tie_goes_to_file", R"({"canvasTheme":"green","fontSize":14,"updatedAt":100})", "sepia", 16, 100.0, { "green", 14, 100 } },
    { "newer_defaults_win", R"({"canvasTheme":"green","fontSize":14,"updatedAt":100})", "sepia", 16, 100.5, { "sepia", 16, 100.5 } },
    { "newer_file_wins", R"({"updatedAt":200.25,"fontSize":14,"canvasTheme":"green"})", "sepia", 16, 100.0, { "green", 14, 200.25 } },
    { "file_used_unchecked", R"({"canvasTheme":"plaid","fontSize":30,"updatedAt":1})", {}, {}, {}, { "plaid", 30, 1 } },
    { "defaults_size_out_of_range_reads_15", nullptr, "sepia", 30, 3.0, { "sepia", 15, 3 } },
    { "defaults_without_size_or_time", nullptr, "green", {}, {}, { "green", 15, 0 } },
    { "malformed_file_ignored", R"({"canvasTheme":"green",)", "sepia", 20, 1.0, { "sepia", 20, 1 } },
    { "file_size_not_integer", R"({"canvasTheme":"green","fontSize":14.5,"updatedAt":100})", "sepia", 20, 1.0, { "sepia", 20, 1 } },
    { "file_size_quoted", R"({"canvasTheme":"green","fontSize":"14","updatedAt":100})", {}, {}, {}, { "swiss", 15, 0 } },
    { "file_missing_time", R"({"canvasTheme":"green","fontSize":14})", {}, {}, {}, { "swiss", 15, 0 } },
    { "file_not_object", R"(["green",14,100])", "sepia", 20, 1.0, { "sepia", 20, 1 } },
    { "defaults_without_theme_ignored", R"({"canvasTheme":"green","fontSize":14,"updatedAt":1})", {}, 20, 500.0, { "green", 14, 1 } },
};

class SharedAppearanceStoreLoad : public SharedAppearanceStoreTest, public ::testing::WithParamInterface<LoadCase>
{
};

TEST_P(SharedAppearanceStoreLoad, PicksTheNewerCandidate)
{
    const LoadCase &row = GetParam();
    if (row.file)
        writeFile(row.file);
    writeDefaults(row.theme, row.fontSize, row.updatedAt);
    // Loading gives the same result in both scopes; saving does not.
    for (PreviewScope scope : { PreviewScope::application, PreviewScope::quickLook }) {
        SCOPED_TRACE(scope == PreviewScope::application ? "application" : "quickLook");
        EXPECT_EQ(SharedAppearanceStore(scope).load(), row.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Candidates, SharedAppearanceStoreLoad, ::testing::ValuesIn(loadCases), [](const auto &info) { return std::string(info.param.label); });

TEST_F(SharedAppearanceStoreTest, ApplicationSaveClampsAndWritesBothCopies)
{
    const struct
    {
        int given, stored;
    } sizes[] = { { 9, 12 }, { 40, 22 }, { 12, 12 }, { 22, 22 }, { 17, 17 } };
    SharedAppearanceStore store(PreviewScope::application);
    for (const auto &size : sizes) {
        SCOPED_TRACE(size.given);
        const double before = now();
        // The time given here is far in the past; the store has to put its own in its place.
        store.save({ "sepia", size.given, 12345 });
        EXPECT_EQ(store.load().fontSize, size.stored) << "read back before it is written";
        // save() has already returned with the value readable from memory; the file and the
        // settings are looked at only once the queued writes are done.
        settingsfile::waitForWrites();
        const QJsonObject file = readFile();
        EXPECT_EQ(file.size(), 3);
        EXPECT_EQ(file.value(QLatin1String("canvasTheme")).toString(), QStringLiteral("sepia"));
        EXPECT_EQ(file.value(QLatin1String("fontSize")).toInt(), size.stored);
        EXPECT_GE(file.value(QLatin1String("updatedAt")).toDouble(), before - 0.01) << "updatedAt of the argument is ignored";
        QSettings settings;
        EXPECT_EQ(settings.value(QStringLiteral("shared.appearance.fontSize")).toInt(), size.stored);
        EXPECT_EQ(settings.value(QStringLiteral("shared.appearance.theme")).toString(), QStringLiteral("sepia"));
        EXPECT_EQ(store.load().fontSize, size.stored);
    }
}

TEST_F(SharedAppearanceStoreTest, ExtensionSaveNeverWritesTheFile)
{
    // The shared file is left to the application. The extension still clamps, 40 to 22, and reads
    // the value back from its own settings.
    SharedAppearanceStore store(PreviewScope::quickLook);
    store.save({ "green", 40, 0 });
    // Without the wait a file written late would go unnoticed.
    settingsfile::waitForWrites();
    EXPECT_FALSE(QFile::exists(filePath()));
    const SharedAppearance loaded = store.load();
    EXPECT_EQ(loaded.canvasTheme, QStringLiteral("green"));
    EXPECT_EQ(loaded.fontSize, 22);
}

// A pipe in the shared file's place would hold the start until something
// wrote into it: it is not read, and the next save puts a file there.
TEST_F(SharedAppearanceStoreTest, APipeInTheFilesPlaceIsNotWaitedFor)
{
    QDir().mkpath(QFileInfo(filePath()).absolutePath());
    ASSERT_EQ(::mkfifo(QFile::encodeName(filePath()).constData(), 0600), 0);
    // The pipe cannot give a candidate, which leaves these defaults for load() to return.
    writeDefaults(QStringLiteral("sepia"), 16, 5.0);
    tolvane::test::SettingsFileValve valve([this] {
        // Opening for writing without blocking fails at once when nobody reads the pipe. If a
        // reader is stuck in open(), this succeeds, and the close gives it an end of file, so the
        // stuck read can end.
        const int writer = ::open(QFile::encodeName(filePath()).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (writer >= 0)
            ::close(writer);
    });
    SharedAppearanceStore store(PreviewScope::application);
    EXPECT_EQ(store.load(), (SharedAppearance { "sepia", 16, 5 }));
    EXPECT_FALSE(valve.hasOpened()) << "the load waited for the pipe";
    store.save({ "green", 14, 0 });
    settingsfile::waitForWrites();
    EXPECT_FALSE(valve.hasOpened()) << "the save read the pipe";
    valve.release();
    // isFile() is false for a pipe, so this holds only if the save put a regular file in its place
    // and did not write into the pipe.
    EXPECT_TRUE(QFileInfo(filePath()).isFile());
    EXPECT_EQ(readFile().value(QLatin1String("canvasTheme")).toString(), QStringLiteral("green"));
}

TEST_F(SharedAppearanceStoreTest, UnwritableContainerStillKeepsTheProcessCopy)
{
    // A file where the container folder should be: the save fails, the defaults hold the value.
    tolvane::test::writeFile(m_data + QStringLiteral("/" TOLVANE_APP_GROUP_ID), "not a folder");
    SharedAppearanceStore store(PreviewScope::application);
    store.save({ "green", 14, 0 });
    // The file path leads through a regular file and cannot be opened, so the answer comes from
    // this process's own copy.
    const SharedAppearance loaded = store.load();
    EXPECT_EQ(loaded.canvasTheme, QStringLiteral("green"));
    EXPECT_EQ(loaded.fontSize, 14);
}

// Two real processes on the private bus: the application peer and the extension
// peer trust each other's executable, the impostor is trusted by nobody.
class SharedAppearanceAcrossProcesses : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString root = tolvane::test::makeTempDir();
        m_container = root + QStringLiteral("/data/" TOLVANE_APP_GROUP_ID);
        // All three peers share one data and one config folder; what sets them apart is their
        // executable and the list of executables they trust.
        const QStringList common
            = { QStringLiteral("XDG_DATA_HOME=") + root + QStringLiteral("/data"), QStringLiteral("XDG_CONFIG_HOME=") + root + QStringLiteral("/config") };
        m_app
            = std::make_unique<PeerProcess>(QStringLiteral(IPC_PEER_APP), common + QStringList { QStringLiteral("TOLVANE_TEST_TRUSTED=" IPC_PEER_QUICKLOOK) });
        m_extension
            = std::make_unique<PeerProcess>(QStringLiteral(IPC_PEER_QUICKLOOK), common + QStringList { QStringLiteral("TOLVANE_TEST_TRUSTED=" IPC_PEER_APP) });
        m_forged = std::make_unique<PeerProcess>(QStringLiteral(IPC_PEER_FORGED), common);
        // Both have to listen before a test sends anything, or an early notification would be
        // missed. A fatal failure here also keeps the test body from running.
        ASSERT_TRUE(m_app->command({ QStringLiteral("listen-appearance") }));
        ASSERT_TRUE(m_extension->command({ QStringLiteral("listen-appearance") }));
    }

    QJsonObject readFile() const
    {
        QFile file(m_container + QStringLiteral("/appearance.json"));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QJsonDocument::fromJson(file.readAll()).object();
    }

    QString m_container;
    std::unique_ptr<PeerProcess> m_app, m_extension, m_forged;
};

TEST_F(SharedAppearanceAcrossProcesses, ExtensionSaveReachesApplicationAndComesBack)
{
    // Goes out as a request to the application, which stores it and posts the update: 40 is
    // clamped to 22 before the application's observer sees it.
    ASSERT_TRUE(m_extension->command({ QStringLiteral("save-appearance"), QStringLiteral("sepia"), QStringLiteral("40") }));
    EXPECT_EQ(m_app->takeLine(QStringLiteral("appearance\t")), QStringLiteral("sepia:22"));
    EXPECT_EQ(m_extension->takeLine(QStringLiteral("appearance\t")), QStringLiteral("sepia:22")) << "the application's update echoes back";
    // The update goes out after the write, so once the extension has it the file can be read
    // without waiting.
    const QJsonObject file = readFile();
    EXPECT_EQ(file.value(QLatin1String("canvasTheme")).toString(), QStringLiteral("sepia"));
    EXPECT_EQ(file.value(QLatin1String("fontSize")).toInt(), 22);
    ASSERT_TRUE(m_app->command({ QStringLiteral("load-appearance") }));
    EXPECT_EQ(m_app->takeLine(QStringLiteral("loaded\t")), QStringLiteral("sepia:22"));
    // takeLine() removed the one expected line on each side; anything left would be a second call.
    EXPECT_TRUE(m_app->takeAll(QStringLiteral("appearance\t")).isEmpty()) << "each observer is called once";
    EXPECT_TRUE(m_extension->takeAll(QStringLiteral("appearance\t")).isEmpty());
}

TEST_F(SharedAppearanceAcrossProcesses, ApplicationSaveReachesExtension)
{
    ASSERT_TRUE(m_app->command({ QStringLiteral("save-appearance"), QStringLiteral("green"), QStringLiteral("9") }));
    EXPECT_EQ(m_extension->takeLine(QStringLiteral("appearance\t")), QStringLiteral("green:12"));
    EXPECT_TRUE(m_app->takeAll(QStringLiteral("appearance\t")).isEmpty()) << "a save does not call the process's own observers";
    EXPECT_EQ(readFile().value(QLatin1String("canvasTheme")).toString(), QStringLiteral("green"));
}

TEST_F(SharedAppearanceAcrossProcesses, FailedFileWriteStillAnnouncesTheChange)
{
    // With a file at this path the container folder cannot be made, so the write of
    // appearance.json has to fail. The settings live under the config folder and still take the
    // value.
    tolvane::test::writeFile(m_container, "a file where the container folder should be");
    ASSERT_TRUE(m_app->command({ QStringLiteral("save-appearance"), QStringLiteral("sepia"), QStringLiteral("18") }));
    EXPECT_EQ(m_extension->takeLine(QStringLiteral("appearance\t")), QStringLiteral("sepia:18"));
    ASSERT_TRUE(m_app->command({ QStringLiteral("load-appearance") }));
    EXPECT_EQ(m_app->takeLine(QStringLiteral("loaded\t")), QStringLiteral("sepia:18")) << "the application's own copy holds it";
}

// This process is the application; the extension peer sends the save requests.
TEST_F(SharedAppearanceStoreTest, ListeningOutlivesItsObserversAndStartsOnce)
{
    setTrustedSenderExecutables({ QStringLiteral(IPC_PEER_QUICKLOOK) });
    SharedAppearanceStore store(PreviewScope::application);
    std::atomic<int> first { 0 }, second { 0 };
    // Adding the first observer starts the listening; taking it away must not stop it, nor may the
    // next registration start a second one.
    store.removeObserver(store.addObserver([&](const SharedAppearance &) { ++first; }));
    store.addObserver([&](const SharedAppearance &appearance) {
        EXPECT_EQ(appearance.payloadString(), QStringLiteral("green:21"));
        ++second;
    });

    PeerProcess extension(QStringLiteral(IPC_PEER_QUICKLOOK), { QStringLiteral("XDG_DATA_HOME=") + m_data });
    ASSERT_TRUE(extension.command({ QStringLiteral("save-appearance"), QStringLiteral("green"), QStringLiteral("21") }));
    ASSERT_TRUE(tolvane::test::waitUntil([&] { return second >= 1; }));
    // The first message came through the extension's own save, this one is the bare request. A
    // listener per registration would deliver each message more than once.
    ASSERT_TRUE(extension.command({ QStringLiteral("post"), SharedAppearanceStore::requestSaveNotification(), QStringLiteral("green:21") }));
    ASSERT_TRUE(tolvane::test::waitUntil([&] { return second >= 2; }));
    EXPECT_EQ(second, 2) << "one distributed observer, however many registrations";
    EXPECT_EQ(first, 0);
    EXPECT_EQ(store.load().payloadString(), QStringLiteral("green:21"));
    // The trust list belongs to the process, not to the fixture, so it is emptied for the tests
    // that follow.
    setTrustedSenderExecutables({});
}

// This process is the application and the extension peer listens. While the
// settings file is held, as a slow disk or another writer would hold it, saves
// return at once and read back from memory; the file is written and the change
// announced only after it is let go, once, with the newest value.
TEST_F(SharedAppearanceStoreTest, SavesReturnWhileTheWriterWaitsAndAreAnnouncedOnceWritten)
{
    // The peer trusts senders by executable, and here the sender is this test program.
    PeerProcess extension(QStringLiteral(IPC_PEER_QUICKLOOK),
        { QStringLiteral("XDG_DATA_HOME=") + m_data, QStringLiteral("TOLVANE_TEST_TRUSTED=") + QCoreApplication::applicationFilePath() });
    ASSERT_TRUE(extension.command({ QStringLiteral("listen-appearance") }));
    SharedAppearanceStore store(PreviewScope::application);
    // Puts 14 into the file and uses up its announcement, so that the checks below can tell the
    // old state from the new.
    store.save({ "green", 14, 0 });
    ASSERT_EQ(extension.takeLine(QStringLiteral("appearance\t")), QStringLiteral("green:14"));

    tolvane::test::HeldSettingsFile held;
    ASSERT_TRUE(held.isHeld());
    // This value is expected to be skipped: by the time the file is free, 19 has replaced 16 as
    // the one to write and announce.
    store.save({ "sepia", 16, 0 });
    store.save({ "sepia", 19, 0 });
    const SharedAppearance loaded = store.load();
    // Lets the writer reach the held file, and an early announcement reach the extension.
    tolvane::test::waitUntil([] { return false; }, 300);
    EXPECT_TRUE(held.isHeld()) << "a save or a load waited for the writer";
    EXPECT_EQ(loaded.payloadString(), QStringLiteral("sepia:19"));
    // Still 14 from the first save, while load() above already gives 19 from memory.
    EXPECT_EQ(readFile().value(QLatin1String("fontSize")).toInt(), 14);
    EXPECT_TRUE(extension.takeAll(QStringLiteral("appearance\t")).isEmpty()) << "announced before the file was written";
    held.release();

    EXPECT_EQ(extension.takeLine(QStringLiteral("appearance\t")), QStringLiteral("sepia:19")) << "the newest value, the one written";
    EXPECT_EQ(readFile().value(QLatin1String("fontSize")).toInt(), 19) << "in the file when announced";
    // The announcement is tied to the shared file, so the settings copy is waited for separately.
    settingsfile::waitForWrites();
    EXPECT_EQ(QSettings().value(QStringLiteral("shared.appearance.fontSize")).toInt(), 19);
    // The condition never holds, so this runs the full 300 ms, time for a stray announcement of 16
    // to show up.
    tolvane::test::waitUntil([] { return false; }, 300);
    EXPECT_TRUE(extension.takeAll(QStringLiteral("appearance\t")).isEmpty());
}

struct RogueCase
{
    const char *label;
    bool fromImpostor; // otherwise from the trusted peer of the other side
    bool toApplication; // a save request to the application, otherwise an update to the extension
    const char *verb;
    QStringList arguments;
};

void PrintTo(const RogueCase &row, std::ostream *os)
{
    *os << row.label;
}

// The impostor rows carry a valid payload, so only the sender can be the reason to drop them; the
// other rows come from the trusted peer, so only the content can.
const RogueCase rogueCases[] = {
    { "impostor_save_request", true, true, "post", { "io.brevix.appearance.requestSave", "green:14" } },
    { "impostor_update", true, false, "post", { "io.brevix.appearance.updated", "green:14" } },
    { "save_request_theme_case", false, true, "post", { "io.brevix.appearance.requestSave", "Green:14" } },
    { "save_request_without_size", false, true, "post", { "io.brevix.appearance.requestSave", "green" } },
    { "save_request_object_not_string", false, true, "post-int", { "io.brevix.appearance.requestSave", "14" } },
    { "save_request_two_objects", false, true, "post-two", { "io.brevix.appearance.requestSave", "green:14", "green:14" } },
    { "update_unknown_theme", false, false, "post", { "io.brevix.appearance.updated", "plaid:14" } },
    { "update_object_not_string", false, false, "post-int", { "io.brevix.appearance.updated", "14" } },
};

class SharedAppearanceRogueMessage : public SharedAppearanceAcrossProcesses, public ::testing::WithParamInterface<RogueCase>
{
};

TEST_P(SharedAppearanceRogueMessage, IsDroppedAndLaterMessagesStillArrive)
{
    static_assert(sizeof(TOLVANE_IDENTIFIER_PREFIX) == sizeof("io.brevix"), "the rows spell the default prefix");
    const RogueCase &row = GetParam();
    // An impostor replaces the sender in either direction; the receiver depends only on the
    // direction.
    PeerProcess &sender = row.fromImpostor ? *m_forged : (row.toApplication ? *m_extension : *m_app);
    PeerProcess &receiver = row.toApplication ? *m_app : *m_extension;
    ASSERT_TRUE(sender.command(QStringList { QString::fromLatin1(row.verb) } + row.arguments));

    // A genuine message sent afterwards arrives, and alone.
    PeerProcess &genuine = row.toApplication ? *m_extension : *m_app;
    const QString name = row.toApplication ? SharedAppearanceStore::requestSaveNotification() : SharedAppearanceStore::updatedNotification();
    // A dropped message leaves no trace to wait for, so a valid one follows it: if the rogue had
    // been accepted, it would show up before or beside sepia:13.
    ASSERT_TRUE(genuine.command({ QStringLiteral("post"), name, QStringLiteral("sepia:13") }));
    EXPECT_EQ(receiver.takeLine(QStringLiteral("appearance\t")), QStringLiteral("sepia:13"));
    EXPECT_TRUE(receiver.takeAll(QStringLiteral("appearance\t")).isEmpty());
    if (row.toApplication) {
        // An update reaches the extension without a write to the shared file, so only the request
        // direction leaves 13 there.
        EXPECT_EQ(readFile().value(QLatin1String("fontSize")).toInt(), 13);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Messages, SharedAppearanceRogueMessage, ::testing::ValuesIn(rogueCases), [](const auto &info) { return std::string(info.param.label); });

} // namespace
