/*
 * Exercises the filmstrip widget and its model against real 400 by 300 PNG files, written to a
 * temporary directory for each test. One test builds the model alone to check which row counts as
 * current. The others show the widget, since painting a cell is what makes its thumbnail load.
 * Loading finishes later, so the loading tests poll the model until the expected thumbnails are
 * there.
 */
#include "app/overlays/imagefilmstripview.h"

#include "tests/app/image/imagetestfiles.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace tolvane {
namespace {

class ImageFilmstripViewTest : public ::testing::Test
{
protected:
    QUrl png(const QString &name) { return test::writeFile(m_dir + QLatin1Char('/') + name, test::pngBytes(test::quadrantImage(400, 300))); }

    QString m_dir = test::makeTempDir();
};

TEST_F(ImageFilmstripViewTest, ClickingAnotherThumbnailSelectsItsURLAndTheCurrentOneNothing)
{
    const QList<QUrl> urls = { png(QStringLiteral("a.png")), png(QStringLiteral("b.png")), png(QStringLiteral("c.png")) };
    QList<QUrl> selected;
    ImageFilmstripView strip(urls, urls[1], [&](const QUrl &url) { selected << url; });
    strip.resize(400, ImageFilmstripView::stripHeight);
    strip.show();
    // Clicks are sent to the viewport because visualRect answers in viewport coordinates.
    auto click = [&](int row) { QTest::mouseClick(strip.viewport(), Qt::LeftButton, {}, strip.visualRect(strip.model()->index(row, 0)).center()); };
    // Row 1 is the URL the strip opened with, so the callback must stay silent.
    click(1);
    EXPECT_TRUE(selected.isEmpty());
    click(2);
    click(0);
    EXPECT_EQ(selected, (QList<QUrl> { urls[2], urls[0] }));
}

TEST_F(ImageFilmstripViewTest, TheCurrentCellIsMatchedStandardised)
{
    const QList<QUrl> urls = { png(QStringLiteral("a.png")), png(QStringLiteral("b.png")) };
    // The extra "/./" makes this URL differ from urls[1] as text while it names the same file.
    ImageFilmstripModel model(urls, QUrl::fromLocalFile(m_dir + QStringLiteral("/./b.png")));
    EXPECT_EQ(model.currentRow(), 1);
    EXPECT_TRUE(model.data(model.index(1), ImageFilmstripModel::isCurrentRole).toBool());
    EXPECT_FALSE(model.data(model.index(0), ImageFilmstripModel::isCurrentRole).toBool());
    EXPECT_EQ(model.data(model.index(0), Qt::ToolTipRole).toString(), QStringLiteral("a.png"));

    ImageFilmstripModel elsewhere(urls, QUrl::fromLocalFile(m_dir + QStringLiteral("/z.png")));
    EXPECT_EQ(elsewhere.currentRow(), -1);
}

TEST_F(ImageFilmstripViewTest, PaintedCellsLoadSmallThumbnailsAndAnUnreadableFileKeepsItsPlaceholder)
{
    const QUrl broken = test::writeFile(m_dir + QStringLiteral("/broken.png"), "not an image");
    const QList<QUrl> urls = { png(QStringLiteral("a.png")), broken, png(QStringLiteral("c.png")) };
    ImageFilmstripView strip(urls, urls[0], [](const QUrl &) {});
    ImageFilmstripModel &model = strip.filmstripModel();
    EXPECT_FALSE(model.hasThumbnail(urls[0])) << "nothing loads before a cell is painted";
    strip.resize(400, ImageFilmstripView::stripHeight);
    strip.show();
    ASSERT_TRUE(test::waitUntil([&] { return model.hasThumbnail(urls[0]) && model.hasThumbnail(urls[2]); }));
    const QImage thumbnail = model.data(model.index(0), ImageFilmstripModel::thumbnailRole).value<QImage>();
    // The 400 by 300 source keeps its 4:3 shape: 140 wide gives 140 * 300 / 400 = 105 high.
    EXPECT_EQ(thumbnail.size(), QSize(140, 105));
    // Gives a late result for the broken file time to arrive before its absence is checked.
    QTest::qWait(100);
    EXPECT_FALSE(model.hasThumbnail(broken));
}

TEST_F(ImageFilmstripViewTest, OnlyCellsOnScreenLoad)
{
    QList<QUrl> urls;
    for (int i = 0; i < 40; ++i)
        urls << png(QStringLiteral("f%1.png").arg(i, 2, 10, QLatin1Char('0')));
    ImageFilmstripView strip(urls, urls[0], [](const QUrl &) {});
    strip.resize(300, ImageFilmstripView::stripHeight);
    strip.show();
    ImageFilmstripModel &model = strip.filmstripModel();
    ASSERT_TRUE(test::waitUntil([&] { return model.hasThumbnail(urls[0]); }));
    // The last of forty cells lies beyond the 300 pixel viewport; the wait lets a stray load for
    // it show up.
    QTest::qWait(100);
    EXPECT_FALSE(model.hasThumbnail(urls[39]));
}

} // namespace
} // namespace tolvane
