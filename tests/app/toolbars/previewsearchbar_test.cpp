/*
 * Drives a search bar with key and mouse events and compares the shared search state, the counter
 * text and the outcomes reported to a callback. The fixture owns the search, so its query and
 * count outlast a bar that is destroyed and made again. A report comes when the text has rested
 * for the settle time or when Return is pressed, and at most once for each bar.
 */
#include "app/toolbars/previewsearchbar.h"

#include "shared-views/chrome/ghostbuttons.h"
#include "shared-views/textviews/previewsearch.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QLocale>
#include <QTest>

#include <gtest/gtest.h>

using namespace tolvane;

namespace {

class PreviewSearchBarTest : public ::testing::Test
{
protected:
    // A shown bar in a window of its own; settled searches go to outcomes.
    std::unique_ptr<PreviewSearchBar> makeBar(bool filtering, int settleMs = 40)
    {
        // The callback keeps a pointer to the fixture, so a bar must not outlive its test.
        auto bar = std::make_unique<PreviewSearchBar>(search, filtering, [this](AnalyticsSearchOutcome outcome) { outcomes.push_back(outcome); }, settleMs);
        bar->resize(600, PreviewSearchBar::barHeight);
        bar->show();
        QApplication::setActiveWindow(bar.get());
        return bar;
    }

    std::shared_ptr<PreviewSearch> search = std::make_shared<PreviewSearch>();
    std::vector<AnalyticsSearchOutcome> outcomes;
};

TEST_F(PreviewSearchBarTest, FieldTakesFocusWhenShownAndOnEveryPresent)
{
    search->present();
    auto bar = makeBar(false);
    ASSERT_TRUE(test::waitUntil([&] { return bar->field()->hasFocus(); }));
    bar->closeButton()->setFocus();
    ASSERT_FALSE(bar->field()->hasFocus());
    search->present();
    EXPECT_TRUE(test::waitUntil([&] { return bar->field()->hasFocus(); }));
}

TEST_F(PreviewSearchBarTest, ReportsOnceAfterTheTextSettles)
{
    search->present();
    auto bar = makeBar(false, 150);
    QTest::keyClicks(bar->field(), QStringLiteral("ab"));
    EXPECT_EQ(search->query(), QStringLiteral("ab"));
    search->setMatchCount(4);
    // Well under the 150 ms settle time, so nothing may have been reported yet.
    QTest::qWait(60);
    EXPECT_TRUE(outcomes.empty()) << "still typing";
    ASSERT_TRUE(test::waitUntil([&] { return !outcomes.empty(); }));
    EXPECT_EQ(outcomes, std::vector { AnalyticsSearchOutcome::hit });

    // Nothing more while this bar shows.
    QTest::keyClicks(bar->field(), QStringLiteral("zz"));
    search->setMatchCount(0);
    // Longer than the settle time: with the bar's one report spent, neither the rest nor Return
    // adds a second, though the count is now a miss.
    QTest::qWait(250);
    QTest::keyClick(bar->field(), Qt::Key_Return);
    EXPECT_EQ(outcomes.size(), 1u);

    // A bar shown again reports again.
    bar.reset();
    // The search still holds its query and a count of 0, so Return on the new bar reports a miss.
    auto again = makeBar(false, 20);
    QTest::keyClick(again->field(), Qt::Key_Return);
    EXPECT_EQ(outcomes, (std::vector { AnalyticsSearchOutcome::hit, AnalyticsSearchOutcome::miss }));
}

TEST_F(PreviewSearchBarTest, SpacesReportNothingAndReturnReportsAtOnce)
{
    search->present();
    auto bar = makeBar(false, 100);
    QTest::keyClicks(bar->field(), QStringLiteral("   "));
    QTest::keyClick(bar->field(), Qt::Key_Return);
    QTest::qWait(200);
    EXPECT_TRUE(outcomes.empty());
    EXPECT_EQ(search->index(), 0);

    QTest::keyClicks(bar->field(), QStringLiteral("x"));
    QTest::keyClick(bar->field(), Qt::Key_Return);
    EXPECT_EQ(outcomes, std::vector { AnalyticsSearchOutcome::miss });
    QTest::qWait(200);
    EXPECT_EQ(outcomes.size(), 1u) << "the pending wait finds the outcome reported";
    EXPECT_TRUE(bar->field()->hasFocus());
}

struct CounterCase
{
    const char *label;
    bool filtering;
    const char *query;
    int count;
    int index;
    const char *counter;
    bool arrowsEnabled;
};

// Found by the test library when it prints a parameter; without it a failure would show the raw
// bytes of the row.
void PrintTo(const CounterCase &row, std::ostream *os)
{
    *os << row.label;
}

// The index counts from 0 and the counter from 1, so index 1 of 12 reads 2 / 12. Without matches
// it reads 0 / 0 rather than 1 / 0, an empty query shows nothing even with a count of 5, and
// filtering shows the grouped count alone.
const CounterCase counterCases[] = {
    { "second_of_twelve", false, "a", 12, 1, "2 / 12", true },
    { "no_match", false, "a", 0, 0, "0 / 0", false },
    { "empty_query", false, "", 5, 0, "", false },
    { "filtering_grouped", true, "a", 1234, 0, "1,234", true },
};

class PreviewSearchBarCounter : public PreviewSearchBarTest, public ::testing::WithParamInterface<CounterCase>
{
};

TEST_P(PreviewSearchBarCounter, ShowsPositionOrRemainingCount)
{
    const CounterCase &row = GetParam();
    // The grouping comma of 1,234 depends on the default locale, which is put back to the C locale
    // at the end.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    search->present();
    search->setQuery(QString::fromLatin1(row.query));
    search->setMatchCount(row.count);
    search->setIndex(row.index);
    auto bar = makeBar(row.filtering);
    EXPECT_EQ(bar->counterText(), QString::fromLatin1(row.counter));
    EXPECT_EQ(bar->previousButton()->isVisibleTo(bar.get()), !row.filtering);
    EXPECT_EQ(bar->nextButton()->isEnabled(), row.arrowsEnabled);
    EXPECT_EQ(bar->previousButton()->isEnabled(), row.arrowsEnabled);
    QLocale::setDefault(QLocale::c());
}

// Labels become part of the test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Counter, PreviewSearchBarCounter, ::testing::ValuesIn(counterCases), [](const auto &info) { return std::string(info.param.label); });

TEST_F(PreviewSearchBarTest, ArrowsAndReturnStepButNotWhileFiltering)
{
    search->present();
    search->setQuery(QStringLiteral("a"));
    search->setMatchCount(3);
    auto bar = makeBar(false);
    // One step back from index 0 of 3 matches gives 2, and the Return below steps from 2 on to 0.
    QTest::mouseClick(bar->previousButton(), Qt::LeftButton, {}, bar->previousButton()->rect().center());
    EXPECT_EQ(search->index(), 2) << "wraps backwards";
    QTest::keyClick(bar->field(), Qt::Key_Return);
    EXPECT_EQ(search->index(), 0);

    bar->setFiltering(true);
    search->setIndex(1);
    QTest::keyClick(bar->field(), Qt::Key_Return);
    EXPECT_EQ(search->index(), 1);
}

TEST_F(PreviewSearchBarTest, EscapeAndTheCloseButtonCloseTheBar)
{
    for (const bool escape : { true, false }) {
        SCOPED_TRACE(escape);
        // Closing empties the search, so each pass fills it again before its own bar is made.
        search->present();
        search->setQuery(QStringLiteral("a"));
        search->setMatchCount(3);
        search->setIndex(2);
        auto bar = makeBar(false);
        if (escape)
            QTest::keyClick(bar->field(), Qt::Key_Escape);
        else
            QTest::mouseClick(bar->closeButton(), Qt::LeftButton, {}, bar->closeButton()->rect().center());
        EXPECT_FALSE(search->isPresented());
        EXPECT_TRUE(search->query().isEmpty());
        EXPECT_EQ(search->count(), 0);
        EXPECT_EQ(search->index(), 0);
    }
}

} // namespace
