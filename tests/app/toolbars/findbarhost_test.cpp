#include "app/toolbars/findbarhost.h"

#include "app/preview/previewrootview.h"

#include "tests/app/toolbars/toolbarstestsupport.h"

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace tolvane;

namespace {

class FindBarHostTest : public ::testing::Test
{
protected:
    FindBarHostTest()
    {
        auto *layout = new QVBoxLayout(&slot);
        layout->setContentsMargins(0, 0, 0, 0);
        slot.hide();
    }

    test::ToolbarSession fixture;
    DocumentSession &session = fixture.session;
    QWidget slot;
};

TEST_F(FindBarHostTest, SlotHoldsTheBarExactlyWhileTheSearchIsPresented)
{
    ASSERT_TRUE(fixture.openText(QStringLiteral("main.cpp"), "x\n"));
    FindBarHost host(session, &slot, 10);
    EXPECT_FALSE(host.bar());
    session.search()->present();
    ASSERT_TRUE(host.bar());
    EXPECT_FALSE(host.bar()->isFiltering());
    EXPECT_FALSE(slot.isHidden());
    session.search()->setPresented(false);
    EXPECT_FALSE(host.bar());
    EXPECT_TRUE(slot.isHidden());

    // A new document replaces the search: its bar starts fresh.
    session.search()->present();
    QPointer<PreviewSearchBar> first = host.bar();
    ASSERT_TRUE(fixture.openText(QStringLiteral("other.cpp"), "y\n"));
    EXPECT_FALSE(host.bar());
    EXPECT_TRUE(!first || first->isHidden());
}

TEST_F(FindBarHostTest, FiltersOverTheFormattedTextViews)
{
    ASSERT_TRUE(fixture.openText(QStringLiteral("data.json"), R"({"a": 1})"));
    FindBarHost host(session, &slot, 10);
    session.search()->present();
    ASSERT_TRUE(host.bar());
    EXPECT_TRUE(host.bar()->isFiltering()) << "the tree filters";
    session.text()->setShowsTree(false);
    EXPECT_FALSE(host.bar()->isFiltering()) << "raw text highlights";
}

TEST_F(FindBarHostTest, SettledSearchIsLoggedAsTheSearchFeature)
{
    ASSERT_TRUE(fixture.openText(QStringLiteral("app.log"), "INFO a\n"));
    FindBarHost host(session, &slot, 10);
    session.search()->present();
    fixture.analytics.takeEvents();
    session.search()->setQuery(QStringLiteral("a"));
    session.search()->setMatchCount(1);
    QTest::keyClick(host.bar()->field(), Qt::Key_Return);
    const QStringList events = fixture.analytics.takeEvents();
    ASSERT_EQ(events.size(), 1) << events.join(QLatin1Char('\n')).toStdString();
    for (const char *part : { "feature_used", "feature=search", "search_outcome=hit", "result=success", "text_mode=log", "surface=window" })
        EXPECT_TRUE(events.first().contains(QLatin1String(part))) << part << " in " << events.first().toStdString();
}

TEST_F(FindBarHostTest, PreviewRootShowsTheBarAboveThePreview)
{
    ASSERT_TRUE(fixture.openText(QStringLiteral("main.cpp"), "x\n"));
    PreviewRootView root(session, false, {}, {});
    ASSERT_TRUE(root.findBar());
    EXPECT_TRUE(root.findBarSlot()->isHidden());
    session.search()->present();
    ASSERT_TRUE(root.findBar()->bar());
    EXPECT_EQ(root.findBar()->bar()->parentWidget(), root.findBarSlot());
    EXPECT_FALSE(root.findBarSlot()->isHidden());
    QTest::keyClick(root.findBar()->bar()->field(), Qt::Key_Escape);
    EXPECT_TRUE(root.findBarSlot()->isHidden());
}

} // namespace
