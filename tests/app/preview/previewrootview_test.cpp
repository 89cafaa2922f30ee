/*
 * Drives a PreviewRootView over a DocumentSession and checks what the window shows for each
 * session state: the welcome page, a viewer held by the router, or the folder access view, with
 * header, toolbar, banner and toast around them. A test changes the session or sends Qt events to
 * the root, runs the event loop so that queued work lands, then reads both sides. Build counters
 * and guarded pointers tell a kept view from a rebuilt one. Work that finishes on its own time,
 * such as loading text or decoding images, is polled for, since a few passes of the event loop do
 * not wait for it.
 */
#include "app/preview/previewrootview.h"

#include "app/image/imagepreviewmodel.h"
#include "app/image/imagepreviewview.h"
#include "app/overlays/imagefilmstripview.h"
#include "app/preview/filepreviewcontent.h"
#include "app/preview/outsidechangebanner.h"
#include "app/preview/previewheaderfacts.h"
#include "app/preview/previewheaderbar.h"
#include "app/preview/statustoast.h"
#include "app/session/documentsession.h"
#include "app/toolbars/previewtoolbar.h"
#include "app/welcome/welcomehomeview.h"
#include "core/base/localization.h"
#include "platform/appearance/appearance.h"
#include "platform/workerpool.h"
#include "tests/app/image/imagetestfiles.h"
#include "tests/app/session/scripteddialogs.h"
#include "tests/app/session/sessiontestsupport.h"

#include <QAbstractButton>
#include <QDir>
#include <QDropEvent>
#include <QMimeData>
#include <QLayout>
#include <QPointer>
#include <QThreadPool>
#include <QTest>

#include <gtest/gtest.h>

namespace tolvane {
namespace {

// Owns what the root borrows: the session, the analytics service and the scripted dialogs. A root
// refers to the session and its callbacks capture the fixture, so it must be destroyed first; as a
// local of the test body it is.
class PreviewRootViewTest : public ::testing::Test
{
protected:
    // This body runs once the members below exist, and the destructor body runs before they go, so
    // the shared provider is set only while dialogs is alive.
    PreviewRootViewTest() { DialogProvider::setShared(&dialogs); }
    ~PreviewRootViewTest() override { DialogProvider::setShared(nullptr); }

    // Returns the root sized but not shown. Tests that never call show() therefore ask
    // isVisibleTo(root), which answers as if the root were on screen; plain isVisible() would be
    // false for every child.
    std::unique_ptr<PreviewRootView> makeRoot(bool panel = false)
    {
        PreviewRootServices services;
        services.reveal = [](const QUrl &) {};
        // Records what the root reports, so a test can tell a file opened through the root from
        // one opened directly on the session.
        services.addRecentFile = [this](const QUrl &url) { recent << url; };
        services.analytics = analytics.service.get();
        auto root = std::make_unique<PreviewRootView>(session, panel, [this] { ++openPanels; }, [](std::optional<SettingsTab>) {}, nullptr, nullptr,
            services);
        root->resize(880, 640);
        return root;
    }
    // Writes into the test's own temporary folder. A name with a subfolder, such as
    // locked/inside.txt, has that folder made by the test beforehand.
    QUrl file(const QString &name, const QByteArray &bytes = "content\n") { return test::writeFile(m_dir + QLatin1Char('/') + name, bytes); }
    // Goes straight to the session, past the root, so nothing is added to recent.
    void open(const QUrl &url)
    {
        session.open(url, AnalyticsPreviewSource::osOpen, AnalyticsSurface::window);
        settle();
    }
    // Lets the root follow what the session changed.
    static void settle()
    {
        // Handling one event can queue another, so a single pass may stop halfway through a chain
        // of updates. Three passes still do not wait for worker threads; tests that depend on
        // those poll with QTRY_VERIFY or waitUntil.
        for (int pass = 0; pass < 3; ++pass)
            QCoreApplication::processEvents();
    }

    // Sends a drop of urls to root and lets the queued open run.
    bool drop(PreviewRootView &root, const QList<QUrl> &urls)
    {
        // The events keep only a pointer to data, so it has to outlive both of them.
        QMimeData data;
        data.setUrls(urls);
        const QPointF at(root.width() / 2.0, root.height() / 2.0);
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&root, &enter);
        // Read between the two events, because the drop clears the state again. The result is true
        // only if the root both showed itself as a target and accepted the drop.
        const bool targeted = root.isDropTargeted();
        QDropEvent dropEvent(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&root, &dropEvent);
        settle();
        return targeted && dropEvent.isAccepted();
    }

    QString m_dir = test::makeTempDir();
    test::ScriptedDialogs dialogs;
    test::SessionAnalytics analytics;
    // Built from analytics.service, so it must stay declared after analytics; members are
    // destroyed in reverse order, which ends the session before the service.
    DocumentSession session { *analytics.service };
    QList<QUrl> recent;
    int openPanels = 0;
};

TEST_F(PreviewRootViewTest, WithoutAFileItShowsTheWelcomePageAndStillTheStatusToast)
{
    auto root = makeRoot();
    EXPECT_TRUE(root->showsWelcome());
    EXPECT_FALSE(root->header()->isVisibleTo(root.get()));
    EXPECT_EQ(root->router(), nullptr);
    EXPECT_EQ(root->sizeHint(), QSize(880, 640));
    EXPECT_EQ(root->minimumSize(), QSize(520, 380));
    root->findChild<QAbstractButton *>("openFileButton")->click();
    EXPECT_EQ(openPanels, 1);

    session.setStatusMessage(QStringLiteral("Copied"));
    EXPECT_TRUE(root->statusToast()->isShowing());
    // The toast's geometry includes a margin for its shadow. Adding that margin gives the top edge
    // of the visible part, here 56.
    EXPECT_EQ(root->statusToast()->geometry().top() + StatusToast::shadowMargin, 56);
}

// A window has the same minimum in each row that tests one. A panel starts at 500 by 380 and goes
// down to 460 by 360 for images, media, fonts and bundle info, while text and PDF keep the larger
// size.
TEST(PreviewRootMinimumSizeTest, DependsOnHostAndCategory)
{
    struct Row
    {
        bool panel;
        std::optional<FileCategory> category;
        QSize expected;
    };
    const Row rows[] = {
        { false, std::nullopt, { 520, 380 } },
        { false, FileCategory::image, { 520, 380 } },
        { false, FileCategory::pdf, { 520, 380 } },
        { true, std::nullopt, { 500, 380 } },
        { true, FileCategory::pdf, { 500, 380 } },
        { true, FileCategory::text, { 500, 380 } },
        { true, FileCategory::image, { 460, 360 } },
        { true, FileCategory::video, { 460, 360 } },
        { true, FileCategory::audio, { 460, 360 } },
        { true, FileCategory::bundleInfo, { 460, 360 } },
        { true, FileCategory::font, { 460, 360 } },
    };
    // The static function takes the host and category directly, so no root or session is built for
    // the table.
    for (const Row &row : rows) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(row.panel).arg(row.category ? toRaw(*row.category) : QStringLiteral("none")).toStdString());
        EXPECT_EQ(PreviewRootView::minimumSizeFor(row.panel, row.category), row.expected);
    }
}

TEST_F(PreviewRootViewTest, TheHeaderEndsWithTheToolbarFittedToItsWidth)
{
    auto root = makeRoot(false);
    open(file(QStringLiteral("people.csv"), "name,age\nada,36\nbob,40\n"));
    root->show();
    ASSERT_TRUE(root->toolbar());
    EXPECT_TRUE(root->header()->toolbarSlot()->isAncestorOf(root->toolbar()));
    root->toolbar()->flush();
    // Widths only shrink in this loop, so the arrangement index may rise or stay but not fall; a
    // higher index stands for a toolbar fitted to less room.
    int previous = 0;
    for (const int width : { 1400, 900, 700, 560 }) {
        SCOPED_TRACE(width);
        root->resize(width, 500);
        settle();
        EXPECT_EQ(root->toolbar()->availableWidth(), root->header()->toolbarRoom());
        EXPECT_GE(root->toolbar()->currentArrangement(), previous);
        previous = root->toolbar()->currentArrangement();
        // The title row keeps at least its minimum beside the toolbar.
        EXPECT_GE(root->header()->titleRow()->width(), root->header()->titleRow()->minimumSizeHint().width());
    }
    // Shows that the toolbar really changed on the way down. If the index stayed at 0, each
    // comparison in the loop would still pass.
    EXPECT_GT(previous, 1);
    // The dimensions come from the parsed table, so the shorter forms can be checked only after
    // parsing ends.
    QTRY_VERIFY(session.text()->tableResult().has_value());
    const QStringList alternatives = root->titleDetailAlternatives(QStringLiteral("facts"));
    // Four entries: the full line, dimensions with size, dimensions alone, and an empty line. The
    // 2 by 2 leaves out the row of column names.
    ASSERT_EQ(alternatives.size(), 4);
    EXPECT_EQ(alternatives.first(), QStringLiteral("facts"));
    EXPECT_EQ(alternatives[2], QStringLiteral("2 \u00D7 2"));
    EXPECT_TRUE(alternatives.last().isEmpty());
}

TEST_F(PreviewRootViewTest, APanelTakesItsMinimumFromTheOpenFile)
{
    auto root = makeRoot(true);
    // With no file open the panel has its larger minimum; opening the image must lower it on the
    // same root, without building a new one.
    EXPECT_EQ(root->minimumSize(), QSize(500, 380));
    open(file(QStringLiteral("photo.png"), QByteArray::fromBase64("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR4nGNgYGBgAAAABQABpfZFQAAAAABJRU5ErkJggg==")));
    EXPECT_EQ(root->minimumSize(), QSize(460, 360));
    EXPECT_EQ(root->header()->layout()->contentsMargins().left(), 38);
}

// A window opened with its file builds no home screen; the first time it has none, it does.
TEST_F(PreviewRootViewTest, TheHomeScreenIsBuiltOnlyOnceThereIsNoFile)
{
    // The file must be open before the root is made. A root made first would start empty and build
    // its home screen at once, and the check for a missing one would fail.
    open(file(QStringLiteral("notes.txt")));
    auto root = makeRoot();
    settle();
    EXPECT_FALSE(root->showsWelcome());
    EXPECT_EQ(root->findChild<WelcomeHomeView *>(), nullptr);
    ASSERT_NE(root->router(), nullptr);

    session.resetState();
    settle();
    EXPECT_TRUE(root->showsWelcome());
    WelcomeHomeView *home = root->findChild<WelcomeHomeView *>();
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(home->isVisibleTo(root.get()));

    // Back to a file and away again: the same home screen.
    open(file(QStringLiteral("other.txt")));
    EXPECT_FALSE(root->showsWelcome());
    session.resetState();
    settle();
    // Comparing the whole list checks two things at once: there is one home screen, and it is the
    // same object as before.
    EXPECT_EQ(root->findChildren<WelcomeHomeView *>(), QList<WelcomeHomeView *> { home });
    EXPECT_TRUE(root->showsWelcome());
}

// Counts how often the root builds a router. The first open gives 1, a series of unrelated session
// changes leaves it at 1, and a second file of the same kind gives 2.
TEST_F(PreviewRootViewTest, TheViewerIsRebuiltOnlyWhenThePreviewIdentityChanges)
{
    auto root = makeRoot();
    open(file(QStringLiteral("notes.txt")));
    EXPECT_FALSE(root->showsWelcome());
    ASSERT_NE(root->router(), nullptr);
    EXPECT_EQ(root->router()->kind(), PreviewViewKind::text);
    EXPECT_EQ(root->routerBuildCount(), 1);

    // Nothing the viewer's identity does not depend on rebuilds it.
    session.setStatusMessage(QStringLiteral("Copied"));
    session.setHasUnsavedChanges(true);
    session.setHasUnsavedChanges(false);
    session.setImagePixelSize(QSize(3, 4));
    session.setDynamicSubtitle(QStringLiteral("x"));
    session.refreshFileInfo();
    settle();
    EXPECT_EQ(root->routerBuildCount(), 1);

    // The same category again still gets a fresh viewer.
    open(file(QStringLiteral("other.txt")));
    EXPECT_EQ(root->routerBuildCount(), 2);
    EXPECT_EQ(root->router()->kind(), PreviewViewKind::text);
}

TEST_F(PreviewRootViewTest, AnOutsideReloadRebuildsEveryViewerButARichDocument)
{
    auto root = makeRoot();
    open(file(QStringLiteral("blob.zqx")));
    // The reload is measured against this count, so the check does not depend on how many builds
    // the first open needed.
    const int before = root->routerBuildCount();
    session.reloadFromDisk();
    settle();
    EXPECT_EQ(root->routerBuildCount(), before + 1);

    open(file(QStringLiteral("letter.docx"), "PK"));
    // Guards the case itself: the two bytes are no real document, and with another category the
    // reload would be expected to rebuild.
    ASSERT_EQ(session.fileInfo()->category, FileCategory::richDocument);
    const int rich = root->routerBuildCount();
    // A QPointer turns null when its widget is deleted. A plain pointer could match a new viewer
    // placed at the old address and hide a rebuild.
    QPointer<QWidget> viewer = root->router()->viewer();
    session.reloadFromDisk();
    settle();
    EXPECT_EQ(root->routerBuildCount(), rich);
    EXPECT_EQ(root->router()->viewer(), viewer.data());
}

TEST_F(PreviewRootViewTest, TheBannerFollowsTheOutsideChangeAndPushesTheToastDown)
{
    auto root = makeRoot();
    const QUrl url = file(QStringLiteral("notes.txt"));
    open(url);
    EXPECT_FALSE(root->banner()->isVisibleTo(root.get()));
    // Hands the event to the session directly instead of rewriting the file and waiting for a
    // watcher. The session may take it in later, hence the polling on the next line.
    session.handleFileEvent(FileChangeEvent::modified, session.fileURL());
    QTRY_VERIFY(session.externalChange().has_value());
    EXPECT_TRUE(root->banner()->isVisibleTo(root.get()));
    session.setStatusMessage(QStringLiteral("Saved"));
    // The banner moves the toast down by 42, from 56 to 98. The two topOffset values at the end
    // differ by the same 42, 88 against 130.
    EXPECT_EQ(root->statusToast()->geometry().top() + StatusToast::shadowMargin, 98);

    // Keeping the local version ends the outside change, which hides the banner and lets the toast
    // that is already showing move back up.
    session.keepLocalVersion();
    EXPECT_FALSE(root->banner()->isVisibleTo(root.get()));
    EXPECT_EQ(root->statusToast()->geometry().top() + StatusToast::shadowMargin, 56);
    EXPECT_EQ(StatusToast::topOffset(true, true), 130);
    EXPECT_EQ(StatusToast::topOffset(true, false), 88);
}

TEST_F(PreviewRootViewTest, ADroppedFileOpensInTheSessionAndIsRecorded)
{
    auto root = makeRoot();
    open(file(QStringLiteral("first.txt")));
    const QUrl second = file(QStringLiteral("second.txt"));
    const QUrl third = file(QStringLiteral("third.txt"));
    EXPECT_TRUE(drop(*root, { second, third }));
    EXPECT_FALSE(root->isDropTargeted());
    EXPECT_EQ(session.fileURL().fileName(), QStringLiteral("second.txt")) << "only the first of several files opens";
    EXPECT_EQ(session.analyticsSource(), AnalyticsPreviewSource::drop);
    // One entry, although two files were opened: first.txt went straight to the session, and only
    // the dropped file passed through the root.
    ASSERT_EQ(recent.size(), 1);
    EXPECT_EQ(recent.front().fileName(), QStringLiteral("second.txt"));
}

TEST_F(PreviewRootViewTest, AWebLinkIsRefused)
{
    auto root = makeRoot();
    open(file(QStringLiteral("first.txt")));
    // sendEvent delivers the drop even when the drag was refused on entry, so this also tries a
    // drop that no accepted drag came before.
    EXPECT_FALSE(drop(*root, { QUrl(QStringLiteral("https://example.org/a.txt")) }));
    EXPECT_EQ(session.fileURL().fileName(), QStringLiteral("first.txt"));
    EXPECT_TRUE(recent.isEmpty());
}

TEST_F(PreviewRootViewTest, OnlyADragThatNamesALocalFileShowsTheDropState)
{
    auto root = makeRoot();
    // The mixed row shows that a local file in second place does not make up for a web link in
    // first place. Each row needs at least one URL, because the trace below reads the front one.
    const struct
    {
        QList<QUrl> urls;
        bool targeted;
    } cases[] = {
        { { QUrl(QStringLiteral("https://example.org/a.txt")) }, false },
        { { QUrl(QStringLiteral("https://example.org/a.txt")), file(QStringLiteral("second.txt")) }, false },
        { { file(QStringLiteral("second.txt")) }, true },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.urls.front().toString().toStdString());
        QMimeData data;
        data.setUrls(c.urls);
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(root.get(), &enter);
        EXPECT_EQ(enter.isAccepted(), c.targeted);
        EXPECT_EQ(root->isDropTargeted(), c.targeted);
        QDragMoveEvent move(QPoint(12, 12), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(root.get(), &move);
        EXPECT_EQ(move.isAccepted(), c.targeted);
        // Sent for refused drags too, so each row ends with the drop state off and the next one
        // starts clean.
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(root.get(), &leave);
        EXPECT_FALSE(root->isDropTargeted());
    }
}

TEST_F(PreviewRootViewTest, WithoutAFileTheHomeScreenShowsTheDropStateAndTheDropOpens)
{
    auto root = makeRoot();
    auto *home = root->findChild<WelcomeHomeView *>();
    ASSERT_NE(home, nullptr);
    QMimeData data;
    const QUrl second = file(QStringLiteral("second.txt"));
    data.setUrls({ second });
    // The events go to the root, yet the home screen must show the state, so the root has to pass
    // it on.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(root.get(), &enter);
    EXPECT_TRUE(home->isDropTargeted());
    QDragMoveEvent move(QPoint(12, 12), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(root.get(), &move);
    QDropEvent dropEvent(QPointF(12, 12), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(root.get(), &dropEvent);
    settle();
    // The pointer is still good after the file has opened, because the root keeps its home screen
    // hidden instead of deleting it.
    EXPECT_FALSE(home->isDropTargeted());
    EXPECT_EQ(session.fileURL().fileName(), QStringLiteral("second.txt"));
    EXPECT_FALSE(root->showsWelcome());
}

// Builds its services by hand, since makeRoot fills in no welcome models and the home screen needs
// an analytics service there to report to.
TEST_F(PreviewRootViewTest, TheHomeScreenReportsEachTimeItComesOnScreen)
{
    PreviewRootServices services;
    services.reveal = [](const QUrl &) {};
    services.analytics = analytics.service.get();
    WelcomeHomeModels models;
    models.analytics = analytics.service.get();
    services.welcome = models;
    PreviewRootView root(session, false, {}, {}, nullptr, nullptr, services);
    root.resize(880, 640);
    // Empties the log of whatever construction reported, so the counts below start from the first
    // showing.
    analytics.takeEvents();
    // The filtered list must equal this single entry, so a view reported twice for one showing
    // fails as surely as one not reported.
    const QStringList once { QStringLiteral("event surface_viewed surface=home") };
    root.show();
    settle();
    EXPECT_EQ(analytics.takeEvents().filter(QStringLiteral("surface_viewed")), once);
    // Another showing of the empty window is another view.
    root.hide();
    root.show();
    settle();
    EXPECT_EQ(analytics.takeEvents().filter(QStringLiteral("surface_viewed")), once);
    // A window with a file shows no home screen.
    open(file(QStringLiteral("a.txt")));
    root.hide();
    root.show();
    settle();
    EXPECT_FALSE(root.showsWelcome());
    EXPECT_TRUE(analytics.takeEvents().filter(QStringLiteral("surface_viewed")).isEmpty());
}

TEST_F(PreviewRootViewTest, CancellingTheUnsavedQuestionOfADropChangesNothing)
{
    auto root = makeRoot();
    open(file(QStringLiteral("first.txt")));
    // Editing starts only after the text has loaded; the assertion below then makes sure the
    // unsaved flag really took, as without it no question would be asked.
    QTRY_VERIFY(session.text()->loaded());
    session.setEditing(true);
    session.setHasUnsavedChanges(true);
    ASSERT_TRUE(session.hasUnsavedChanges());
    // The answer is queued before the drop, because the question comes up while the drop is being
    // handled and has to find it there.
    dialogs.unsavedAnswers.push_back(DialogProvider::UnsavedAnswer::cancel);
    drop(*root, { file(QStringLiteral("second.txt")) });
    EXPECT_EQ(session.fileURL().fileName(), QStringLiteral("first.txt"));
    EXPECT_TRUE(session.hasUnsavedChanges());
    // A cancelled drop must not be recorded either, so recording has to depend on the file really
    // opening.
    EXPECT_TRUE(recent.isEmpty());
}

TEST_F(PreviewRootViewTest, ARefusedFolderShowsTheAccessViewRebuiltPerLoad)
{
    auto root = makeRoot();
    const QString locked = m_dir + QStringLiteral("/locked");
    QDir().mkpath(locked);
    // Written while the folder still has its permissions; once they are removed, nothing can be
    // created inside it.
    const QUrl url = file(QStringLiteral("locked/inside.txt"));
    test::FilePermissionsEnforced enforced;
    QFile::setPermissions(locked, QFileDevice::Permissions {});
    open(url);
    ASSERT_TRUE(session.accessDeniedFolder().has_value());
    ASSERT_NE(root->folderAccessView(), nullptr);
    EXPECT_EQ(root->router(), nullptr);
    EXPECT_EQ(root->folderAccessBuildCount(), 1);

    // Unrelated changes keep the view; a new refused load rebuilds it.
    session.setStatusMessage(QStringLiteral("x"));
    settle();
    EXPECT_EQ(root->folderAccessBuildCount(), 1);
    // The folder is still locked, so this load is refused again. The access view is built anew
    // although folder and file are the same, taking the count from 1 to 2.
    session.retryOpen(AnalyticsRetryKind::manual);
    settle();
    EXPECT_EQ(root->folderAccessBuildCount(), 2);

    // Gives the owner full rights again, so that the next retry can reach the file and the
    // temporary folder can be cleaned up.
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    session.retryOpen(AnalyticsRetryKind::manual);
    settle();
    EXPECT_FALSE(session.accessDeniedFolder().has_value());
    ASSERT_NE(root->router(), nullptr);
    EXPECT_EQ(root->router()->kind(), PreviewViewKind::text);
}

// The image viewer on show in the window; a replaced one lingers hidden until deleted.
ImagePreviewView *shownImageViewer(PreviewRootView &root)
{
    // isVisible() needs the root itself to be on screen, so callers show it first. The result is
    // null while no viewer is visible, which is why callers ask again inside a polling loop.
    for (ImagePreviewView *view : root.findChildren<ImagePreviewView *>()) {
        if (view->isVisible())
            return view;
    }
    return nullptr;
}

TEST_F(PreviewRootViewTest, ClickingFiveThumbnailsInARowWalksTheFolder)
{
    // Each image has its own width, 40 to 45, so the final size of 45 by 30 proves that the sixth
    // file was decoded and not an earlier one.
    for (int i = 0; i < 6; ++i)
        test::writeFile(m_dir + QStringLiteral("/%1.png").arg(i), test::pngBytes(test::quadrantImage(40 + i, 30)));
    session.setImageShowFilmstrip(true);
    auto root = makeRoot();
    root->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(root.get()));
    open(QUrl::fromLocalFile(m_dir + QStringLiteral("/0.png")));
    for (int step = 1; step <= 5; ++step) {
        SCOPED_TRACE(step);
        // Looked up afresh in each step, because moving to another file can replace the viewer
        // together with its strip.
        ImageFilmstripView *strip = nullptr;
        ASSERT_TRUE(test::waitUntil([&] {
            ImagePreviewView *viewer = shownImageViewer(*root);
            strip = viewer && viewer->model().baseCGImage() ? viewer->filmstrip() : nullptr;
            // Waiting for all six rows also keeps at(step) in range, as step goes no higher than
            // 5.
            return strip && strip->isVisible() && strip->filmstripModel().rowCount() == 6;
        }));
        ASSERT_EQ(strip->filmstripModel().currentRow(), step - 1);
        const QUrl target = strip->filmstripModel().urls().at(step);
        // Turns null if the strip is deleted while it handles the click, which would leave its own
        // mouse code running on a dead object.
        const QPointer<ImageFilmstripView> clicked(strip);
        QTest::mouseClick(strip->viewport(), Qt::LeftButton, {}, strip->visualRect(strip->model()->index(step, 0)).center());
        EXPECT_TRUE(clicked) << "the strip outlives its own click";
        ASSERT_TRUE(test::waitUntil([&] { return session.fileURL() == target; }));
    }
    ASSERT_TRUE(test::waitUntil([&] { return session.imagePixelSize() == QSize(45, 30); }));
}

TEST_F(PreviewRootViewTest, SteppingToAFileThatFailsToOpenLeavesNoPixelSizeInTheHeader)
{
    const QUrl good = test::writeFile(m_dir + QStringLiteral("/a.png"), test::pngBytes(test::quadrantImage(40, 30)));
    // The header names 4000 by 3000 pixels, but loading the file ends in an error.
    const QUrl broken = test::writeFile(m_dir + QStringLiteral("/f-bomb.png"), test::pngHeaderBomb(4000, 3000));
    auto root = makeRoot();
    root->show();
    open(good);
    // The good size has to reach the session first; otherwise there would be no old value that
    // could wrongly stay behind.
    ASSERT_TRUE(test::waitUntil([&] { return session.imagePixelSize() == QSize(40, 30); }));
    session.showSibling(1);
    ASSERT_EQ(session.fileURL(), broken);
    ASSERT_TRUE(test::waitUntil([&] {
        ImagePreviewView *viewer = shownImageViewer(*root);
        // Both conditions are needed: the URL rules out the viewer of the first image, and the
        // error shows that the load has ended.
        return viewer && viewer->model().url() == broken && viewer->model().loadError();
    }));
    // Whatever else still decodes has landed.
    platform::workerPool()->waitForDone(5000);
    settle();
    EXPECT_EQ(session.imagePixelSize(), QSize(0, 0));
    const std::optional<QString> facts = headerFactsText(headerFactsInput(session));
    // Looking for 40 catches the old size, 40 by 30, and also the 4000 named in the broken file's
    // header.
    EXPECT_FALSE(facts && facts->contains(QStringLiteral("40"))) << facts.value_or(QString()).toStdString();
}

// An image that fails to decode shows its toolbar's actions dimmed: at every
// width from 1000 px down to the window's least, in light and dark, each
// button the toolbar shows has the width its label needs and lies whole
// inside the window.
TEST_F(PreviewRootViewTest, AFailedImageCutsNoButtonOfItsToolbarAtAnyWidth)
{
    // Starts with the PNG signature but holds no image data, so the file passes for an image by
    // name and first bytes and fails only in decoding.
    const QUrl broken = file(QStringLiteral("broken.png"), QByteArray("\x89PNG\r\n\x1a\nnot an image"));
    const int least = PreviewRootView::minimumSizeFor(false, FileCategory::image).width();
    for (const auto mode : { platform::Appearance::Mode::light, platform::Appearance::Mode::dark }) {
        SCOPED_TRACE(mode == platform::Appearance::Mode::dark ? "dark" : "light");
        // The appearance is shared by the whole process, so it is set before the root is built and
        // put back to system after the loop.
        platform::Appearance::shared().setMode(mode);
        auto root = makeRoot();
        root->resize(1000, 640);
        root->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(root.get()));
        open(broken);
        ASSERT_TRUE(test::waitUntil([&] {
            ImagePreviewView *viewer = shownImageViewer(*root);
            return viewer && viewer->model().loadError();
        }));
        settle();
        ASSERT_TRUE(root->toolbar());
        // Steps of 40 from 1000 land exactly on the window minimum of 520, so the narrowest
        // allowed width is tested too. Another step or start could skip it.
        for (int width = 1000; width >= least; width -= 40) {
            SCOPED_TRACE(width);
            root->resize(width, 640);
            settle();
            // Placed between two settles: the first lets the new width reach the toolbar, the
            // second lets the layout that follows from the flush finish before positions are read.
            root->toolbar()->flush();
            settle();
            const QRect window = root->rect();
            int buttons = 0;
            for (QAbstractButton *button : root->toolbar()->currentRow()->findChildren<QAbstractButton *>()) {
                // Hidden buttons are left out, since their size and place say nothing about what
                // the user sees.
                if (!button->isVisibleTo(root.get()))
                    continue;
                ++buttons;
                const QString what = button->objectName() + u' ' + button->accessibleName();
                EXPECT_GE(button->width(), button->sizeHint().width()) << what.toStdString();
                // A button's position is relative to its parent, so it is mapped into the root
                // before being compared with the root's rectangle.
                const QRect placed(button->mapTo(root.get(), QPoint(0, 0)), button->size());
                EXPECT_TRUE(window.contains(placed)) << what.toStdString() << " lies outside the window";
            }
            // Without this, a toolbar showing no buttons at all would pass each width.
            EXPECT_GT(buttons, 0);
        }
    }
    platform::Appearance::shared().setMode(platform::Appearance::Mode::system);
}

TEST_F(PreviewRootViewTest, GrabsForLooking)
{
    // Saves pictures for a person to look at and is skipped unless the variable names a folder.
    // That folder must exist already, as saving a pixmap creates none.
    const QString target = qEnvironmentVariable("BREVIX_GRAB_DIR");
    if (target.isEmpty())
        GTEST_SKIP() << "set BREVIX_GRAB_DIR to look at the preview root";
    // Comes after the skip, so an ordinary run does not install translations from here.
    installTranslations(*qApp);
    const QString locked = m_dir + QStringLiteral("/Desktop");
    QDir().mkpath(locked);
    const QUrl lockedFile = file(QStringLiteral("Desktop/todo.txt"));
    const QUrl text = file(QStringLiteral("a-rather-long-name-for-the-quarterly-planning-notes.txt"), "first line\nsecond line\n");
    const QUrl unknown = file(QStringLiteral("firmware.zqx"), QByteArray(4096, 'x'));
    for (const auto &[mode, name] : { std::pair { platform::Appearance::Mode::light, "light" }, std::pair { platform::Appearance::Mode::dark, "dark" } }) {
        platform::Appearance::shared().setMode(mode);
        auto root = makeRoot();
        root->show();
        auto save = [&](const char *what) {
            settle();
            // Waits a little longer than the toast's fade, so that the picture shows it at rest.
            // The file name joins state and mode, for example root-welcome-light.png.
            QTest::qWait(StatusToast::fadeMs + 50);
            root->grab().save(target + QStringLiteral("/root-%1-%2.png").arg(QLatin1String(what), QLatin1String(name)));
        };
        save("welcome");
        open(text);
        QTRY_VERIFY(session.text()->loaded());
        save("text");
        session.setEditing(true);
        session.setHasUnsavedChanges(true);
        session.handleFileEvent(FileChangeEvent::modified, session.fileURL());
        QTRY_VERIFY(session.externalChange().has_value());
        session.setStatusMessage(QStringLiteral("Copied to the clipboard"));
        save("banner-toast");
        // Clears the edits and the outside change before the next file, so that opening it meets
        // no unsaved text and its picture shows no banner.
        session.setHasUnsavedChanges(false);
        session.setEditing(false);
        session.keepLocalVersion();
        open(unknown);
        QMimeData data;
        data.setUrls({ text });
        QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // The drag is left hanging while the picture is taken, so the drop state is visible in it;
        // the leave event then ends it.
        QCoreApplication::sendEvent(root.get(), &enter);
        save("unsupported-drop");
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(root.get(), &leave);
        {
            test::FilePermissionsEnforced enforced;
            QFile::setPermissions(locked, QFileDevice::Permissions {});
            open(lockedFile);
            save("folder-access");
            // Restored within the same round, because the dark round locks the folder again and
            // the temporary folder has to be removable afterwards.
            QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }
        // Closes the file, so that the next round's first picture shows the welcome page again.
        session.resetState();
        settle();
    }
    platform::Appearance::shared().setMode(platform::Appearance::Mode::system);
}

} // namespace
} // namespace tolvane
