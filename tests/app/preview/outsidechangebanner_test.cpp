/*
 * Checks which actions the outside-change banner offers and what its buttons do to the session. A
 * table covers the choice of actions by the kind of change and the right to write. The fixture
 * tests open a real file, hand the session a file event, wait until it reports the external change
 * and then click the banner's buttons.
 */
#include "app/preview/outsidechangebanner.h"

#include "tests/app/session/sessiontestsupport.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace tolvane {
namespace {

using Change = DocumentSession::ExternalChange;

TEST(BannerActionsTest, DependOnTheChangeAndWhetherTheViewerCanWrite)
{
    struct Row
    {
        const char *name;
        Change change;
        bool canEdit;
        bool hasSaveHandler;
        QList<BannerAction> expected;
    };
    // A modification gives the same pair whether or not the viewer can write. After a deletion,
    // saveAs needs both flags; with either one false, close stands alone.
    const Row rows[] = {
        { "modified", Change::modifiedOnDisk, false, false, { BannerAction::reload, BannerAction::keep } },
        { "modifiedEditable", Change::modifiedOnDisk, true, true, { BannerAction::reload, BannerAction::keep } },
        { "deletedWritable", Change::deletedOnDisk, true, true, { BannerAction::close, BannerAction::saveAs } },
        { "deletedNoHandler", Change::deletedOnDisk, true, false, { BannerAction::close } },
        { "deletedNotEditable", Change::deletedOnDisk, false, true, { BannerAction::close } },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        QList<BannerAction> actions;
        QList<bool> primary;
        for (const BannerActionEntry &entry : bannerActions(row.change, row.canEdit, row.hasSaveHandler)) {
            actions << entry.action;
            primary << entry.primary;
        }
        EXPECT_EQ(actions, row.expected);
        // The last action is the primary one.
        ASSERT_FALSE(primary.isEmpty());
        // A single action is front and back at once, so it must not be primary: 1 > 1 is false.
        // With two, the flags are false, then true.
        EXPECT_FALSE(primary.front());
        EXPECT_EQ(primary.back(), actions.size() > 1);
    }
}

class OutsideChangeBannerTest : public ::testing::Test
{
protected:
    void openText()
    {
        session.open(test::writeFile(dir + QStringLiteral("/notes.txt"), "one\n"), AnalyticsPreviewSource::osOpen, AnalyticsSurface::window);
        // The load finishes in the event loop, so it is awaited before a test sends any file
        // event.
        QTRY_VERIFY(session.text()->loaded());
    }

    QString dir = test::makeTempDir();
    test::SessionAnalytics analytics;
    // Declared after analytics because it uses that object's service: members are built in this
    // order and destroyed in reverse.
    DocumentSession session { *analytics.service };
};

TEST_F(OutsideChangeBannerTest, KeepEndsAModificationThroughTheSession)
{
    openText();
    OutsideChangeBanner banner(session, {});
    // The file itself stays untouched; the event alone has to bring up the change.
    session.handleFileEvent(FileChangeEvent::modified, session.fileURL());
    QTRY_VERIFY(session.externalChange().has_value());
    ASSERT_EQ(banner.buttons().size(), 2);
    EXPECT_EQ(banner.message()->text(), qtTrId("file.external.modified"));
    // The back button is keep, the second of the two actions for a modification.
    banner.buttons().back()->click();
    EXPECT_FALSE(session.externalChange().has_value());
    // Runs any pending deleteLater() now, while the banner and the session still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(OutsideChangeBannerTest, CloseOnADeletedFileUsesThePanelHookElseTheWindow)
{
    openText();
    int panelCloses = 0;
    // Two banners share the session, one with a close hook and one without, so a single deletion
    // exercises both ways of closing.
    OutsideChangeBanner panelBanner(session, [&] { ++panelCloses; });
    QWidget window;
    window.show();
    session.setPreviewWindow(&window);
    OutsideChangeBanner windowBanner(session, {});
    // Removed before the event is sent, so the disk agrees with what the session is told.
    QFile::remove(session.fileURL().toLocalFile());
    session.handleFileEvent(FileChangeEvent::deleted, session.fileURL());
    QTRY_COMPARE(session.externalChange(), std::optional(Change::deletedOnDisk));
    EXPECT_EQ(panelBanner.message()->text(), qtTrId("file.external.deleted"));
    ASSERT_FALSE(panelBanner.buttons().isEmpty());
    panelBanner.buttons().front()->click();
    EXPECT_EQ(panelCloses, 1);
    // Checked between the two clicks: the hook takes the place of closing the window, it does not
    // come on top of it.
    EXPECT_TRUE(window.isVisible());
    windowBanner.buttons().front()->click();
    EXPECT_FALSE(window.isVisible());
    // The window is a local and is destroyed before the fixture's session, which must not keep a
    // pointer to it.
    session.setPreviewWindow(nullptr);
}

} // namespace
} // namespace tolvane
