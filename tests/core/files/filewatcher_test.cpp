/*
 * Changes real files in new temporary folders and checks which reports FileWatcher gives, in what
 * order and how soon. The fixture's tests share one watched file, one clock and one list of
 * reports: a test starts the watch, touches the file, lets the event loop turn and then compares
 * the whole list. Two parameterised fixtures run the same checks over several ways to lose the
 * file or to interrupt a watch. The tests at the end build their own watchers, to cover
 * destruction, two watchers on one file and a watch changed from within its callback.
 */
#include "core/files/filewatcher.h"

#include "tests/support/testsupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <vector>

using namespace tolvane;

namespace {

// The time comes from the fixture's clock, so it means something only against another reading of
// that clock.
struct Report
{
    FileChangeEvent event;
    qint64 atMs;
};

// Append mode keeps the same inode and lets it grow, unlike the tests that put a new file under
// the name. A failed open ends this helper but not the calling test, because a fatal assertion
// returns just from its own function.
void append(const QString &path, const QByteArray &bytes = "more\n")
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write(bytes);
}

class FileWatcherTest : public ::testing::Test
{
protected:
    // The file is there before any watch starts, because a watch on a missing path is refused and
    // the file's creation must not count as a change.
    void SetUp() override
    {
        m_folder = QDir(test::makeTempDir());
        m_path = m_folder.filePath(QStringLiteral("watched.txt"));
        test::writeFile(m_path, "first\n");
        m_clock.start();
    }

    // The callback keeps a reference to the list, so the list has to live for as long as the
    // watcher may still call.
    FileWatcher::EventCallback recorder(std::vector<Report> &into)
    {
        return [this, &into](FileChangeEvent event) { into.push_back({ event, m_clock.elapsed() }); };
    }

    bool startWatching(bool continuous = false) { return m_watcher.watch(QUrl::fromLocalFile(m_path), continuous, recorder(m_reports)); }

    // Lets the event loop run so that late reports would arrive.
    static void settle(int ms = 500) { QTest::qWait(ms); }

    // Drops the times, so that one comparison checks the kind, the order and the number of the
    // reports.
    std::vector<FileChangeEvent> events() const
    {
        std::vector<FileChangeEvent> result;
        for (const Report &r : m_reports)
            result.push_back(r.event);
        return result;
    }

    QDir m_folder;
    QString m_path;
    QElapsedTimer m_clock;
    FileWatcher m_watcher;
    std::vector<Report> m_reports;
};

using Events = std::vector<FileChangeEvent>;

// The writes come at about 0, 50 and 100 ms. Each gap is shorter than the quiet time, so the wait
// starts again and the one report is due no earlier than about 250 ms.
TEST_F(FileWatcherTest, BurstOfWritesGivesOneReportAfterTheLast)
{
    ASSERT_TRUE(startWatching());
    qint64 lastWrite = 0;
    for (int i = 0; i < 3; ++i) {
        if (i)
            QTest::qWait(50);
        append(m_path);
        lastWrite = m_clock.elapsed();
    }
    settle(600);
    ASSERT_EQ(events(), Events { FileChangeEvent::modified });
    // Never before the quiet time; how late a loaded machine delivers it is not the test's.
    EXPECT_GE(m_reports[0].atMs - lastWrite, 150);
}

// Twenty writes 50 ms apart keep the file growing for about a second, with no pause long enough to
// end a burst. Waiting for quiet would give a single report and reporting each write about twenty;
// the range from 3 to 8 rules out both.
TEST_F(FileWatcherTest, ContinuousModeReportsOncePerWindowWhileGrowing)
{
    ASSERT_TRUE(startWatching(true));
    for (int i = 0; i < 20; ++i) {
        append(m_path);
        QTest::qWait(50);
    }
    settle(400);
    ASSERT_GE(m_reports.size(), 3u);
    EXPECT_LE(m_reports.size(), 8u);
    for (size_t i = 1; i < m_reports.size(); ++i)
        EXPECT_GE(m_reports[i].atMs - m_reports[i - 1].atMs, 150) << "report " << i;
    for (const Report &r : m_reports)
        EXPECT_EQ(r.event, FileChangeEvent::modified);
}

// The rename puts a new inode under the watched name. That has to count as one modification, not
// as a deletion followed by a new file, and the later append shows that the watch has moved to the
// new inode.
TEST_F(FileWatcherTest, AtomicReplaceIsReportedAndFollowed)
{
    ASSERT_TRUE(startWatching());
    // The temporary file lies in the watched file's folder, so its own creation there must also go
    // unreported.
    const QString temporary = m_folder.filePath(QStringLiteral(".watched.txt.tmp"));
    test::writeFile(temporary, "second\n");
    const qint64 replacedAt = m_clock.elapsed();
    // The system call replaces an existing target in one step, whereas QFile::rename refuses when
    // the new name is taken.
    ASSERT_EQ(::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(m_path).constData()), 0);
    ASSERT_TRUE(test::waitUntil([this] { return !m_reports.empty(); }, 10000));
    // The clock is read before the rename, so the time measured can't be shorter than the delay
    // itself.
    EXPECT_GE(m_reports[0].atMs - replacedAt, 110);
    settle(300);
    ASSERT_EQ(events(), Events { FileChangeEvent::modified });

    append(m_path);
    settle(400);
    EXPECT_EQ(events(), (Events { FileChangeEvent::modified, FileChangeEvent::modified }));
}

// The open reader keeps the replaced inode alive until the test ends. The watcher therefore has to
// notice the replacement by some other sign than the end of the old inode.
TEST_F(FileWatcherTest, ReplacingAVersionHeldOpenElsewhereIsFollowed)
{
    QFile reader(m_path);
    ASSERT_TRUE(reader.open(QIODevice::ReadOnly)); // the old inode lives on, so no delete event comes
    ASSERT_TRUE(startWatching());
    const QString temporary = m_folder.filePath(QStringLiteral("new.tmp"));
    test::writeFile(temporary, "second\n");
    ASSERT_EQ(::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(m_path).constData()), 0);
    settle(400);
    ASSERT_EQ(events(), Events { FileChangeEvent::modified });
    append(m_path);
    settle(400);
    EXPECT_EQ(events(), (Events { FileChangeEvent::modified, FileChangeEvent::modified }));
}

// A plain function pointer holds the removal, so the lambdas in the table can't capture anything
// and work from the path alone.
struct RemovalCase
{
    const char *label;
    void (*remove)(const QString &path);
};

// GoogleTest finds this overload by the argument's type and prints the label instead of the raw
// bytes of the row.
void PrintTo(const RemovalCase &row, std::ostream *os)
{
    *os << row.label;
}

const RemovalCase removalCases[] = {
    { "deleted", [](const QString &path) { QFile::remove(path); } },
    { "moved_away", [](const QString &path) { QFile::rename(path, path + QStringLiteral(".moved")); } },
    { "moved_to_other_folder", [](const QString &path) { QFile::rename(path, QDir(test::makeTempDir()).filePath(QStringLiteral("elsewhere.txt"))); } },
    { "one_of_two_hard_links_removed",
        [](const QString &path) {
            ::link(QFile::encodeName(path).constData(), QFile::encodeName(path + QStringLiteral(".link")).constData());
            // The inode lives on under the second name, with its link count down from 2 to 1. The
            // loss of the watched name is what must be reported.
            QFile::remove(path);
        } },
};

class FileWatcherRemoval : public FileWatcherTest, public ::testing::WithParamInterface<RemovalCase>
{
};

// The wait of 600 ms goes well past the delay of at least 110 ms, so a second report for the same
// removal would show up in the list.
TEST_P(FileWatcherRemoval, GivesDeletedOnceAndNothingMore)
{
    ASSERT_TRUE(startWatching());
    const qint64 removedAt = m_clock.elapsed();
    GetParam().remove(m_path);
    settle(600);
    ASSERT_EQ(events(), Events { FileChangeEvent::deleted });
    EXPECT_GE(m_reports[0].atMs - removedAt, 110);
}

// The label becomes part of the test's name, so it has to be unique and may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Removals, FileWatcherRemoval, ::testing::ValuesIn(removalCases), [](const auto &info) { return std::string(info.param.label); });

// A deletion doesn't end the watch: the watcher goes on waiting for the name. The new file is
// reported as modified, and the last append shows that its inode is followed as well.
TEST_F(FileWatcherTest, NameThatComesBackIsReportedAgain)
{
    ASSERT_TRUE(startWatching());
    QFile::remove(m_path);
    ASSERT_TRUE(test::waitUntil([this] { return !m_reports.empty(); }, 10000));
    // Lets a surplus report of the deletion arrive before the name comes back, so that it can't be
    // mistaken for a report of the new file.
    settle(200);
    test::writeFile(m_path, "restored\n");
    settle(400);
    ASSERT_EQ(events(), (Events { FileChangeEvent::deleted, FileChangeEvent::modified }));
    append(m_path);
    settle(400);
    EXPECT_EQ(events(), (Events { FileChangeEvent::deleted, FileChangeEvent::modified, FileChangeEvent::modified }));
}

// The name stays empty for 300 ms, so the deletion is reported before the new version arrives, and
// the save gives two reports instead of one.
TEST_F(FileWatcherTest, SlowSaveThatMovesTheOldVersionAsideIsFollowed)
{
    ASSERT_TRUE(startWatching());
    ASSERT_TRUE(QFile::rename(m_path, m_path + QStringLiteral("~")));
    QTest::qWait(300); // longer than the structural delay
    test::writeFile(m_path, "saved\n");
    settle(400);
    ASSERT_EQ(events(), (Events { FileChangeEvent::deleted, FileChangeEvent::modified }));
    append(m_path);
    settle(400);
    EXPECT_EQ(events().back(), FileChangeEvent::modified);
    EXPECT_EQ(events().size(), 3u);
    append(m_path + QStringLiteral("~"));
    settle(300);
    EXPECT_EQ(events().size(), 3u); // the version moved aside is no longer followed
}

// Clearing errno first shows that ENOENT comes from this call, and it is read at once because
// later calls may change it. A refused watch leaves nothing waiting: creating the file afterwards
// is not reported.
TEST_F(FileWatcherTest, MissingPathCannotBeWatched)
{
    errno = 0;
    EXPECT_FALSE(m_watcher.watch(QUrl::fromLocalFile(m_folder.filePath(QStringLiteral("absent.txt"))), false, recorder(m_reports)));
    EXPECT_EQ(errno, ENOENT);
    test::writeFile(m_folder.filePath(QStringLiteral("absent.txt")), "now here\n");
    settle(300);
    EXPECT_TRUE(m_reports.empty());
}

struct InterruptCase
{
    const char *label;
    bool rewatch; // watch the same file again instead of stopping
};

void PrintTo(const InterruptCase &row, std::ostream *os)
{
    *os << row.label;
}

class FileWatcherInterrupt : public FileWatcherTest, public ::testing::WithParamInterface<InterruptCase>
{
};

// 60 ms is enough to read the event but less than the 150 ms a modification is held back. The
// pending report must vanish with its watch, and a new watch on the same file must not inherit it.
TEST_P(FileWatcherInterrupt, PendingReportIsNeverDelivered)
{
    ASSERT_TRUE(startWatching());
    append(m_path);
    QTest::qWait(60); // the event is read and a report is pending
    std::vector<Report> later;
    if (GetParam().rewatch)
        ASSERT_TRUE(m_watcher.watch(QUrl::fromLocalFile(m_path), false, recorder(later)));
    else
        m_watcher.stop();
    settle(500);
    EXPECT_TRUE(m_reports.empty());
    EXPECT_TRUE(later.empty());
}

// With the same file watched again, the path can't tell an old event from a new one. The change
// made before the second watch must still reach neither list.
TEST_P(FileWatcherInterrupt, EventStillQueuedForTheOldWatchIsIgnored)
{
    ASSERT_TRUE(startWatching());
    append(m_path); // not read yet: no event loop turn before the watch changes
    std::vector<Report> later;
    if (GetParam().rewatch)
        ASSERT_TRUE(m_watcher.watch(QUrl::fromLocalFile(m_path), false, recorder(later)));
    else
        m_watcher.stop();
    settle(500);
    EXPECT_TRUE(m_reports.empty());
    EXPECT_TRUE(later.empty());
}

const InterruptCase interruptCases[] = { { "stop", false }, { "watch_again", true } };

INSTANTIATE_TEST_SUITE_P(
    Interruptions, FileWatcherInterrupt, ::testing::ValuesIn(interruptCases), [](const auto &info) { return std::string(info.param.label); });

// The watcher is destroyed while a report is pending, and the file changes once more afterwards.
// Neither change may reach the callback.
TEST(FileWatcher, ReleasedWatcherNeverCalls)
{
    const QString path = QDir(test::makeTempDir()).filePath(QStringLiteral("f.txt"));
    test::writeFile(path, "x");
    int calls = 0;
    auto watcher = std::make_unique<FileWatcher>();
    ASSERT_TRUE(watcher->watch(QUrl::fromLocalFile(path), false, [&calls] { ++calls; }));
    append(path);
    QTest::qWait(60);
    watcher.reset();
    append(path);
    QTest::qWait(400);
    EXPECT_EQ(calls, 0);
}

// A callback that takes no event is accepted too and is called for a modification and for a
// deletion. The 400 ms between the two changes keep them from merging into one report.
TEST(FileWatcher, ParameterlessCallbackHearsBothKinds)
{
    const QString path = QDir(test::makeTempDir()).filePath(QStringLiteral("f.txt"));
    test::writeFile(path, "x");
    int calls = 0;
    FileWatcher watcher;
    ASSERT_TRUE(watcher.watch(QUrl::fromLocalFile(path), false, [&calls] { ++calls; }));
    append(path);
    QTest::qWait(400);
    EXPECT_EQ(calls, 1);
    QFile::remove(path);
    QTest::qWait(400);
    EXPECT_EQ(calls, 2);
}

// Both watchers hear the first change. Stopping one must not take the file away from the other, so
// the second change raises just the second count, from 1 to 2.
TEST(FileWatcher, TwoWatchersOfOneFileAreIndependent)
{
    const QString path = QDir(test::makeTempDir()).filePath(QStringLiteral("f.txt"));
    test::writeFile(path, "x");
    int first = 0;
    int second = 0;
    FileWatcher a;
    FileWatcher b;
    ASSERT_TRUE(a.watch(QUrl::fromLocalFile(path), false, [&first] { ++first; }));
    ASSERT_TRUE(b.watch(QUrl::fromLocalFile(path), false, [&second] { ++second; }));
    append(path);
    QTest::qWait(400);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    a.stop();
    append(path);
    QTest::qWait(400);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
}

// The callback starts a new watch on the very watcher that is calling it, which replaces the
// callback while it runs. The second write to the first file must then go unheard, so each name
// appears once.
TEST(FileWatcher, CallbackMayMoveTheWatcherToAnotherFile)
{
    const QDir folder(test::makeTempDir());
    const QString one = folder.filePath(QStringLiteral("one.txt"));
    const QString two = folder.filePath(QStringLiteral("two.txt"));
    test::writeFile(one, "1");
    test::writeFile(two, "2");
    FileWatcher watcher;
    QStringList heard;
    std::function<void(FileChangeEvent)> onTwo = [&heard](FileChangeEvent) { heard << QStringLiteral("two"); };
    ASSERT_TRUE(watcher.watch(QUrl::fromLocalFile(one), false, [&](FileChangeEvent) {
        heard << QStringLiteral("one");
        EXPECT_TRUE(watcher.watch(QUrl::fromLocalFile(two), false, onTwo));
    }));
    append(one);
    QTest::qWait(400);
    append(one);
    append(two);
    QTest::qWait(400);
    EXPECT_EQ(heard, (QStringList { QStringLiteral("one"), QStringLiteral("two") }));
}

} // namespace
