/*
 * Drives a log view through its session: the level, the query and the source are changed on the
 * shared state, the table reads again, and the row count comes back as the find count. Every
 * change is followed by a wait for the table's read signal, since the count is only current after
 * that read.
 */
#include "app/textviews/logpreviewview.h"

#include "app/session/documentsession.h"
#include "app/textviews/textpreviewstate.h"
#include "shared-views/textviews/logtable.h"
#include "shared-views/textviews/previewsearch.h"
#include "tests/app/session/sessiontestsupport.h"
#include "tests/support/testsupport.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace tolvane;

namespace {

TEST(LogPreviewView, FollowsLevelQueryAndSourceAndReportsTheRowCount)
{
    test::SessionAnalytics analytics;
    DocumentSession session { *analytics.service };
    const QUrl url = test::writeFile(test::makeTempDir() + QStringLiteral("/app.log"), "INFO a\nWARN b\nERROR c\nWARN d\n");
    session.open(url, AnalyticsPreviewSource::osOpen, AnalyticsSurface::window);
    session.fileWatcher().stop();
    ASSERT_TRUE(QTest::qWaitFor([&] { return session.text()->loaded(); }, 10000));

    LogPreviewView view(session);
    view.show();
    QSignalSpy reads(&view.table(), &LogTable::readFinished);
    ASSERT_TRUE(reads.wait(5000));
    EXPECT_EQ(session.search()->count(), 4) << "the find count is the number of rows shown";

    session.text()->setLevel(LogLevel::warn);
    ASSERT_TRUE(reads.wait(5000));
    EXPECT_EQ(session.search()->count(), 2);

    // The level still holds, so the query picks from "WARN b" and "WARN d"; the capital D finds
    // the small d, which leaves one row.
    session.search()->setQuery(QStringLiteral("D"));
    ASSERT_TRUE(reads.wait(5000));
    EXPECT_EQ(session.search()->count(), 1);

    session.text()->setSource(QStringLiteral("WARN d\nWARN dd\nWARN ddd\n"));
    ASSERT_TRUE(reads.wait(5000));
    EXPECT_EQ(session.search()->count(), 3) << "a new source reads again";
    EXPECT_TRUE(view.table().table().followTail()) << "the state follows by default";
}

} // namespace
