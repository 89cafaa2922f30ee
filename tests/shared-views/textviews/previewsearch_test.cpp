#include "shared-views/textviews/previewsearch.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace tolvane;

namespace {

TEST(PreviewSearch, ReportingAMatchCountStartsAtTheFirstMatch)
{
    PreviewSearch search;
    search.setMatchCount(7);
    search.setIndex(3);
    QSignalSpy count(&search, &PreviewSearch::countChanged);
    search.setMatchCount(7);
    EXPECT_EQ(search.count(), 7);
    EXPECT_EQ(search.index(), 0);
    EXPECT_EQ(count.count(), 0) << "an unchanged count notifies nobody";
}

TEST(PreviewSearch, SteppingWraps)
{
    struct Step
    {
        int count;
        int from;
        int delta;
        int to;
    };
    const Step steps[] = {
        { 5, 4, +1, 0 },
        { 5, 0, -1, 4 },
        { 5, 2, +1, 3 },
        { 5, 1, -5, 1 },
        { 3, 0, -7, 2 },
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(testing::Message() << step.count << " " << step.from << " " << step.delta);
        PreviewSearch search;
        search.setMatchCount(step.count);
        search.setIndex(step.from);
        search.advance(step.delta);
        EXPECT_EQ(search.index(), step.to);
    }
}

TEST(PreviewSearch, SteppingOverOneOrNoMatchNotifiesNobody)
{
    PreviewSearch search;
    QSignalSpy index(&search, &PreviewSearch::indexChanged);
    search.advance(1);
    search.advance(-1);
    search.setMatchCount(1);
    search.advance(1);
    search.advance(-1);
    EXPECT_EQ(search.index(), 0);
    EXPECT_EQ(index.count(), 0);
}

TEST(PreviewSearch, PresentAsksForFocusEveryTime)
{
    PreviewSearch search;
    QSignalSpy presented(&search, &PreviewSearch::isPresentedChanged);
    search.present();
    search.present();
    EXPECT_TRUE(search.isPresented());
    EXPECT_EQ(search.focusRequest(), 2);
    EXPECT_EQ(presented.count(), 1);

    QSignalSpy query(&search, &PreviewSearch::queryChanged);
    search.setQuery(QStringLiteral(" needle "));
    search.setQuery(QStringLiteral(" needle "));
    EXPECT_EQ(search.query(), QStringLiteral(" needle ")) << "nobody trims the query";
    EXPECT_EQ(query.count(), 1);
}

} // namespace
