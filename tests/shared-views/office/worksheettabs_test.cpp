/*
 * Checks a strip of worksheet tabs against a bound index. Clicks must write through the binding, a
 * changed index must show after refresh(), and names too long for the strip must make it scroll.
 * Host owns the index and counts the writes, so a redundant write is caught even when the value
 * stays the same.
 */
#include "shared-views/office/worksheettabs.h"

#include "tests/shared-views/office/grabsupport.h"

#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace tolvane {
namespace {

std::vector<XLSXParser::Tab> tabsNamed(const QStringList &names)
{
    std::vector<XLSXParser::Tab> tabs;
    // The path is numbered from the count before the push, so the first tab gets 0.xml.
    for (const QString &name : names)
        tabs.push_back({ name, QStringLiteral("xl/worksheets/%1.xml").arg(tabs.size()) });
    return tabs;
}

struct Host
{
    int index = 0;
    int writes = 0;
    // The lambdas capture this, so the host must stay alive and in place while tabs use the
    // binding.
    Binding<int> binding()
    {
        return { [this] { return index; },
            [this](int value) {
                index = value;
                ++writes;
            } };
    }
};

std::vector<bool> chosen(const WorksheetTabs &tabs)
{
    std::vector<bool> out;
    for (const WorksheetTabButton *button : tabs.buttons())
        out.push_back(button->isChosen());
    return out;
}

TEST(WorksheetTabs, ClickingAnotherTabWritesItsPositionAndTheChosenOneNothing)
{
    Host host;
    WorksheetTabs tabs(tabsNamed({ "Summary", "Q1", "Q2" }), host.binding());
    tabs.resize(600, 40);
    tabs.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tabs));
    EXPECT_EQ(chosen(tabs), (std::vector<bool> { true, false, false }));
    QTest::mouseClick(tabs.buttons()[0], Qt::LeftButton);
    EXPECT_EQ(host.writes, 0);
    QTest::mouseClick(tabs.buttons()[2], Qt::LeftButton);
    EXPECT_EQ(host.index, 2);
    EXPECT_EQ(host.writes, 1);
    EXPECT_EQ(chosen(tabs), (std::vector<bool> { false, false, true }));
    EXPECT_EQ(tabs.buttons()[1]->text(), QStringLiteral("Q1"));
}

TEST(WorksheetTabs, FollowsTheBindingAndAnOutOfRangeIndexChoosesNone)
{
    struct Row
    {
        const char *name;
        int index;
        std::vector<bool> chosen;
    };
    for (const Row &row : { Row { "second", 1, { false, true } }, Row { "past_the_end", 2, { false, false } }, Row { "negative", -1, { false, false } } }) {
        SCOPED_TRACE(row.name);
        Host host;
        WorksheetTabs tabs(tabsNamed({ "A", "B" }), host.binding());
        // Changed after the strip was built, so refresh() has to read the binding anew. With two
        // tabs, 2 is the first index past the end.
        host.index = row.index;
        tabs.refresh();
        EXPECT_EQ(chosen(tabs), row.chosen);
    }
}

TEST(WorksheetTabs, LongNamesStayWholeAndTheStripScrollsInstead)
{
    Host host;
    const QString longName(60, u'N');
    WorksheetTabs tabs(tabsNamed({ longName, longName, longName }), host.binding());
    tabs.resize(300, 40);
    tabs.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tabs));
    EXPECT_EQ(tabs.height(), 40);
    // The tab must hold the full text plus 26. Three such tabs cannot fit into 300, so the strip
    // needs a scroll range although its bar stays hidden.
    EXPECT_GE(tabs.buttons()[0]->width(), QFontMetrics(chromeFont(12, QFont::Medium)).horizontalAdvance(longName) + 26);
    EXPECT_GT(tabs.horizontalScrollBar()->maximum(), 0);
    EXPECT_FALSE(tabs.horizontalScrollBar()->isVisible());
    test::keepGrab(tabs, QStringLiteral("tabs-light"));
    tabs.setPalette(test::darkPalette());
    test::keepGrab(tabs, QStringLiteral("tabs-dark"));

    WorksheetTabs empty({}, host.binding());
    EXPECT_TRUE(empty.buttons().empty());
    EXPECT_EQ(empty.height(), 40);
}

} // namespace
} // namespace tolvane
