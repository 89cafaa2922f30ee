#include "app/welcome/recentthumbnailcache.h"

#include <gtest/gtest.h>

using namespace tolvane;

namespace {

QUrl fileNumber(int n)
{
    return QUrl::fromLocalFile(QStringLiteral("/tmp/recent-%1.png").arg(n));
}

QImage imageOf(int n)
{
    QImage image(2, 2, QImage::Format_ARGB32);
    image.fill(QColor::fromRgb(n, 0, 0));
    return image;
}

const QDateTime noon = QDateTime::fromSecsSinceEpoch(1'700'000'000);

TEST(RecentThumbnailCache, AHitNeedsTheSameFileAndModificationTime)
{
    RecentThumbnailCache cache;
    cache.insert(fileNumber(1), noon, imageOf(1));
    cache.insert(fileNumber(2), std::nullopt, imageOf(2));

    const std::optional<QImage> hit = cache.take(fileNumber(1), noon);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->pixelColor(0, 0), QColor::fromRgb(1, 0, 0));
    EXPECT_FALSE(cache.take(fileNumber(1), noon.addSecs(1))) << "an edited file is made again";
    EXPECT_FALSE(cache.take(fileNumber(1), std::nullopt)) << "an absent time differs from a present one";
    EXPECT_TRUE(cache.take(fileNumber(2), std::nullopt)) << "two absent times are equal";
    EXPECT_FALSE(cache.take(fileNumber(3), noon));
}

TEST(RecentThumbnailCache, TheTwentyFifthEvictsTheLeastRecentlyUsed)
{
    RecentThumbnailCache cache;
    for (int n = 0; n < 24; ++n)
        cache.insert(fileNumber(n), noon, imageOf(n));
    EXPECT_EQ(cache.size(), 24u);
    ASSERT_TRUE(cache.take(fileNumber(0), noon)) << "a hit becomes the most recently used";

    cache.insert(fileNumber(24), noon, imageOf(24));
    EXPECT_EQ(cache.size(), 24u);
    EXPECT_TRUE(cache.take(fileNumber(0), noon));
    EXPECT_FALSE(cache.take(fileNumber(1), noon)) << "the oldest untouched entry went";
    EXPECT_TRUE(cache.take(fileNumber(24), noon));
}

TEST(RecentThumbnailCache, AFailureHoldsForTheSameFileTimeAndSizeOnly)
{
    RecentThumbnailCache cache;
    EXPECT_TRUE(cache.rememberFailure(fileNumber(1), noon, 100));
    EXPECT_FALSE(cache.rememberFailure(fileNumber(1), noon, 100)) << "told once";
    EXPECT_TRUE(cache.hasFailed(fileNumber(1), noon, 100));
    EXPECT_FALSE(cache.hasFailed(fileNumber(1), noon.addSecs(1), 100));
    EXPECT_FALSE(cache.hasFailed(fileNumber(1), noon, 101));
    EXPECT_FALSE(cache.hasFailed(fileNumber(2), noon, 100));
    for (int n = 2; n < 2 + int(RecentThumbnailCache::capacity); ++n)
        cache.rememberFailure(fileNumber(n), noon, 100);
    EXPECT_FALSE(cache.hasFailed(fileNumber(1), noon, 100)) << "the oldest failure went";
}

} // namespace
