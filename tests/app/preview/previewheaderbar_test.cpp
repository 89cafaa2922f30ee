#include "app/preview/previewheaderbar.h"

#include "app/session/documentsession.h"
#include "tests/app/session/sessiontestsupport.h"

#include <QLayout>
#include <QTest>

#include <gtest/gtest.h>

namespace tolvane {
namespace {

TEST(PreviewTitleRowTest, ALongNameIsElidedInTheMiddleAndTheFactsGiveWay)
{
    PreviewTitleRow row;
    row.setName(QStringLiteral("a-very-long-file-name-that-does-not-fit-anywhere-near-here.txt"));
    row.setFacts(QStringLiteral("12 KB"));
    row.resize(2000, PreviewHeaderBar::barHeight);
    PreviewTitleRow::Layout wide = row.currentLayout();
    EXPECT_EQ(wide.elidedName, row.name());
    EXPECT_TRUE(wide.showsFacts);
    EXPECT_GE(wide.factsRect.left(), wide.nameRect.right());

    row.resize(160, PreviewHeaderBar::barHeight);
    const PreviewTitleRow::Layout narrow = row.currentLayout();
    EXPECT_FALSE(narrow.showsFacts);
    EXPECT_TRUE(narrow.elidedName.startsWith(QStringLiteral("a-ve")));
    EXPECT_TRUE(narrow.elidedName.endsWith(QStringLiteral(".txt")));
    EXPECT_TRUE(narrow.elidedName.contains(QChar(0x2026)));
    EXPECT_LE(narrow.nameRect.right(), 160);
}

TEST(PreviewTitleRowTest, TheUnsavedDotSitsBetweenNameAndFacts)
{
    PreviewTitleRow row;
    row.setName(QStringLiteral("notes.txt"));
    row.setFacts(QStringLiteral("1 KB"));
    row.resize(600, PreviewHeaderBar::barHeight);
    EXPECT_TRUE(row.currentLayout().dotRect.isNull());
    row.setUnsaved(true);
    const PreviewTitleRow::Layout layout = row.currentLayout();
    EXPECT_EQ(layout.dotRect.size(), QSizeF(6, 6));
    EXPECT_GT(layout.dotRect.left(), layout.nameRect.right());
    EXPECT_GT(layout.factsRect.left(), layout.dotRect.right());
}

TEST(PreviewHeaderBarTest, FollowsTheSession)
{
    test::SessionAnalytics analytics;
    DocumentSession session(*analytics.service);
    PreviewHeaderBar header(session, false);
    EXPECT_EQ(header.layout()->contentsMargins().left(), 14);
    EXPECT_EQ(header.height(), 40);
    session.open(test::writeFile(test::makeTempDir() + QStringLiteral("/notes.txt"), "abc"), AnalyticsPreviewSource::osOpen,
        AnalyticsSurface::window);
    EXPECT_EQ(header.titleRow()->name(), QStringLiteral("notes.txt"));
    EXPECT_EQ(header.titleRow()->facts(), session.fileInfo()->formattedSize());
    session.setDynamicSubtitle(QStringLiteral("subtitle"));
    EXPECT_EQ(header.titleRow()->facts(), QStringLiteral("subtitle"));
    QTRY_VERIFY(session.text()->loaded());
    session.setEditing(true);
    session.setHasUnsavedChanges(true);
    EXPECT_TRUE(header.titleRow()->isUnsaved());
}

} // namespace
} // namespace tolvane
