/*
 * Checks the rules of the cut-out cache by itself, on an instance of its own for each test instead
 * of the shared one. Entries are stored for real files in a temporary folder, because the cache
 * ties an entry to the state of its file and drops it once that changes. The tests then read
 * entries back, flip their active flag, remove them or push them out, and compare the count with
 * the order of use, which must stay in step.
 */
#include "app/image/imagecutoutsessioncache.h"

#include "tests/support/testsupport.h"

#include <QFile>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

namespace tolvane {
namespace {

class ImageCutoutSessionCacheTest : public ::testing::Test
{
protected:
    // The content is plain text, which is enough because the cache never has to decode the file.
    QUrl file(const QString &name) { return test::writeFile(m_dir + QLatin1Char('/') + name, "image"); }
    // The pixels are left unset, since the tests ask only which bitmap comes back and not what it
    // shows.
    static ImageBitmap bitmap() { return makeImageBitmap(QImage(2, 2, QImage::Format_ARGB32_Premultiplied)); }
    // Sets the file's modification time to seconds + nanoseconds.
    static void setModified(const QUrl &url, time_t seconds, long nanoseconds)
    {
        // utimensat takes the access time first and the modification time second. Both get the
        // same value.
        const timespec times[2] = { { seconds, nanoseconds }, { seconds, nanoseconds } };
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(url.toLocalFile()).constData(), times, 0), 0);
    }

    QString m_dir = test::makeTempDir();
    ImageCutoutSessionCache cache;
};

TEST_F(ImageCutoutSessionCacheTest, AHitGivesTheStoredCutoutAndItsShownFlag)
{
    const QUrl url = file(QStringLiteral("a.png"));
    const ImageBitmap cutout = bitmap();
    cache.store(cutout, true, url);
    const auto entry = cache.entry(url);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->cutoutCGImage, cutout) << "the same bitmap, not a copy";
    EXPECT_TRUE(entry->isActive);

    cache.setActive(false, url);
    EXPECT_FALSE(cache.entry(url)->isActive);
}

TEST_F(ImageCutoutSessionCacheTest, AChangedOrMissingFileDropsItsEntry)
{
    struct Row
    {
        const char *label;
        std::function<void(const QUrl &)> change;
    };
    const Row rows[] = {
        // Within the same millisecond: only the nanoseconds differ.
        { "rewritten_within_a_millisecond", [](const QUrl &url) { setModified(url, 1700000000, 1000); } },
        { "touched_a_second_later", [](const QUrl &url) { setModified(url, 1700000001, 0); } },
        { "deleted", [](const QUrl &url) { QFile::remove(url.toLocalFile()); } },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.label);
        const QUrl url = file(QStringLiteral("%1.png").arg(QLatin1String(row.label)));
        // Sets a known starting time before the store. The first row then moves it by 1000 ns, one
        // microsecond, which a comparison in milliseconds would miss.
        setModified(url, 1700000000, 0);
        cache.store(bitmap(), false, url);
        ASSERT_TRUE(cache.entry(url));
        row.change(url);
        // The lookup itself notices the change and drops the entry, and the next check makes sure
        // that its key has left the order of use too.
        EXPECT_FALSE(cache.entry(url));
        EXPECT_FALSE(cache.lruOrder().contains(ImageCutoutSessionCache::key(url)));
        if (!QFile::exists(url.toLocalFile()))
            test::writeFile(url.toLocalFile(), "image");
        // Puts back the very time the entry was stored with. A cache that merely hid the entry on
        // a mismatch would now return it again.
        setModified(url, 1700000000, 0);
        EXPECT_FALSE(cache.entry(url)) << "the entry is gone for good";
    }
    EXPECT_EQ(cache.count(), 0);
}

TEST_F(ImageCutoutSessionCacheTest, AStoreForAnUnreadableFileKeepsNothing)
{
    const QUrl url = file(QStringLiteral("a.png"));
    cache.store(bitmap(), true, url);
    QFile::remove(url.toLocalFile());
    // The second store cannot read the file, and it must also clear out the entry left by the
    // first one.
    cache.store(bitmap(), true, url);
    EXPECT_EQ(cache.count(), 0);
    EXPECT_TRUE(cache.lruOrder().isEmpty());
}

TEST_F(ImageCutoutSessionCacheTest, TheThirteenthFileEvictsTheLeastRecentlyUsed)
{
    QList<QUrl> urls;
    for (int i = 0; i < 13; ++i)
        urls << file(QStringLiteral("f%1.png").arg(i));
    for (int i = 0; i < 12; ++i)
        cache.store(bitmap(), false, urls[i]);
    // Use makes f0 and f1 recent: f2 is now the oldest.
    ASSERT_TRUE(cache.entry(urls[0]));
    // After the lookup of f0 and this call the order from oldest to newest is f2 to f11, f0, f1.
    // Storing f12 goes over the limit of 12, so f2 has to leave.
    cache.setActive(true, urls[1]);
    cache.store(bitmap(), false, urls[12]);
    EXPECT_EQ(cache.count(), ImageCutoutSessionCache::maxEntries);
    EXPECT_FALSE(cache.entry(urls[2]));
    EXPECT_TRUE(cache.entry(urls[0]));
    EXPECT_TRUE(cache.entry(urls[1]));
    EXPECT_TRUE(cache.entry(urls[12]));
    EXPECT_EQ(cache.lruOrder().size(), cache.count());
}

TEST_F(ImageCutoutSessionCacheTest, SetActiveCreatesNothing)
{
    // The file exists, so the missing entry is the only reason why nothing happens.
    cache.setActive(true, file(QStringLiteral("a.png")));
    EXPECT_EQ(cache.count(), 0);
    EXPECT_TRUE(cache.lruOrder().isEmpty());
}

TEST_F(ImageCutoutSessionCacheTest, TwoSpellingsOfOnePathShareTheEntry)
{
    const QUrl url = file(QStringLiteral("a.png"));
    // The folder sub is never created, so the match must come from tidying the path as text and
    // not from asking the file system.
    const QUrl spelled = QUrl::fromLocalFile(m_dir + QStringLiteral("/./sub/../a.png"));
    cache.store(bitmap(), true, spelled);
    EXPECT_TRUE(cache.entry(url));
    cache.remove(spelled);
    EXPECT_FALSE(cache.entry(url));
    EXPECT_EQ(cache.count(), 0);
}

TEST_F(ImageCutoutSessionCacheTest, ALinkIsItsOwnKey)
{
    const QUrl target = file(QStringLiteral("a.png"));
    const QString link = m_dir + QStringLiteral("/link.png");
    ASSERT_TRUE(QFile::link(target.toLocalFile(), link));
    cache.store(bitmap(), true, target);
    // Links are not resolved for the key, so a lookup through the link misses although both names
    // lead to the same content.
    EXPECT_FALSE(cache.entry(QUrl::fromLocalFile(link)));
    EXPECT_TRUE(cache.entry(target));
}

} // namespace
} // namespace tolvane
