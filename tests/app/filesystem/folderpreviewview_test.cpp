/*
 * Runs the folder browser's widgets on real files in temporary folders, then checks the helpers
 * around them: thumbnails, their cache and keys, split widths and the kind breakdown. The fixture
 * builds a small tree, opens it in a session and waits for the page to have its rows before a test
 * acts on it. Tests then select, activate, expand or sort, and read the outcome from the page, the
 * view or the session. Results that arrive later, such as tree totals and nested previews, are
 * polled with test::waitUntil before they are compared.
 */
#include "app/filesystem/folderpreviewview.h"

#include "app/preview/filepreviewcontent.h"
#include "app/textviews/textpreviewview.h"
#include "shared-views/textviews/sourcetextview.h"

#include "app/filesystem/browsersplit.h"
#include "app/filesystem/filesystemcommands.h"
#include "app/filesystem/folderthumbnails.h"
#include "app/filesystem/inlinefilepreview.h"
#include "app/filesystem/inspectorpane.h"
#include "app/session/documentsession.h"
#include "app/textviews/textpreviewstate.h"
#include "core/base/previewscope.h"
#include "core/files/pathname.h"
#include "core/files/textpathlink.h"
#include "shared-views/chrome/inspectionviews.h"
#include "tests/app/session/sessiontestsupport.h"

#include <QDir>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

namespace tolvane {
namespace {

// Tests depend on the exact tree made here: five files, the folders sub and sub/inner, and the
// byte length of each file. Adding or editing a file in SetUp changes the totals expected below.
class FolderPreviewViewTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The shared commands outlive the fixture, so they are copied before the hook is replaced
        // and put back in TearDown. Otherwise a later test could call a lambda that points at a
        // destroyed fixture.
        saved = FileSystemCommands::shared();
        // Records the URL instead of opening a window, so tests can tell what was opened and how
        // often.
        FileSystemCommands::shared().openInPreviewWindow = [this](const QUrl &url, const std::shared_ptr<PreviewDirectory> &, AnalyticsPreviewSource) {
            opened.push_back(url);
        };
        root = test::makeTempDir();
        QDir(root).mkpath(QStringLiteral("sub/inner"));
        test::writeFile(root + QStringLiteral("/README.md"), "# Read me\n");
        test::writeFile(root + QStringLiteral("/a.txt"), "alpha");
        test::writeFile(root + QStringLiteral("/blob.qqq"), "????");
        test::writeFile(root + QStringLiteral("/sub/b.md"), "# b");
        test::writeFile(root + QStringLiteral("/sub/inner/c.txt"), "c");
    }

    void TearDown() override { FileSystemCommands::shared() = saved; }

    // The session opens the folder before the view is built on it. The wait uses EXPECT because
    // ASSERT cannot be used in a function that returns a value, so a timeout is reported but the
    // view is still returned.
    std::unique_ptr<FolderPreviewView> open()
    {
        session.open(QUrl::fromLocalFile(root), AnalyticsPreviewSource::osOpen, AnalyticsSurface::window);
        auto view = std::make_unique<FolderPreviewView>(QUrl::fromLocalFile(root), session);
        view->resize(1000, 640);
        view->show();
        EXPECT_TRUE(waitForPage(*view, QUrl::fromLocalFile(root)));
        return view;
    }

    bool waitForPage(FolderPreviewView &view, const QUrl &folder)
    {
        // contents() is asked again on each poll, and its URL is compared, so the page shown
        // before a drill cannot satisfy the wait. Rows must be present too, which means an empty
        // folder would time out.
        return test::waitUntil(
            [&] { return view.contents() && view.contents()->url() == folder && view.contents()->directory() && !view.contents()->listing().rows.empty(); },
            20000);
    }

    // The reference points into the page's directory, so copy the item if it has to outlast that
    // directory.
    const FolderScanner::Item &item(FolderContents &page, const QString &name)
    {
        for (const FolderScanner::Item &entry : page.directory()->items)
            if (entry.name == name)
                return entry;
        // An unknown name fails the test, yet a reference must still be returned; front() needs at
        // least one item.
        ADD_FAILURE() << name.toStdString();
        return page.directory()->items.front();
    }

    FileSystemCommands saved;
    std::vector<QUrl> opened;
    QString root;
    test::SessionAnalytics analytics;
    // Its initializer dereferences analytics.service, so analytics must be declared above it.
    // Destruction runs in reverse, which ends the session first.
    DocumentSession session { *analytics.service };
};

TEST_F(FolderPreviewViewTest, ListsTheFolderAndCountsItsWholeTree)
{
    auto view = open();
    FolderContents *page = view->contents();
    EXPECT_TRUE(session.folderHasReadme());
    EXPECT_FALSE(session.folderShowReadme());
    EXPECT_NE(page->readmeCard(), nullptr);
    // Rows are ready before the tree has been counted, so the totals are compared only once
    // scanning ends.
    ASSERT_TRUE(test::waitUntil([&] { return !page->scanning(); }, 20000));
    EXPECT_EQ(page->stats().files, 5);
    // Only sub and sub/inner count; the opened folder itself does not.
    EXPECT_EQ(page->stats().folders, 2);
    ASSERT_TRUE(session.dynamicSubtitle());
    EXPECT_EQ(*session.dynamicSubtitle(), folderSubtitle(page->stats()));
    QStringList names;
    for (const FolderListing::Row &row : page->listing().rows)
        names.append(row.item.name);
    // README.md falls between blob.qqq and sub, so case does not decide the order, and sub comes
    // last by name, not as a folder.
    EXPECT_EQ(names, (QStringList { QStringLiteral("a.txt"), QStringLiteral("blob.qqq"), QStringLiteral("README.md"), QStringLiteral("sub") }));
}

TEST_F(FolderPreviewViewTest, DrillingKeepsTheSortAndTheRootCrumbReturns)
{
    auto view = open();
    // Toggling the same column twice ends at size, descending, which the new page must still have
    // after the drill.
    view->contents()->toggleSort(FileColumn::size);
    view->contents()->toggleSort(FileColumn::size);
    view->contents()->toggleExpanded(QUrl::fromLocalFile(root + QStringLiteral("/sub")));
    // Four rows at the top plus b.md and inner from the opened sub make six.
    ASSERT_TRUE(test::waitUntil([&] { return view->contents()->listing().rows.size() == 6; }, 20000));
    // inner sits two levels down: sub and inner both go onto the stack.
    FolderScanner::Item inner;
    // The item is copied out of its row, so its URL can still be compared after the view has moved
    // to another folder.
    for (const FolderListing::Row &row : view->contents()->listing().rows)
        if (row.item.name == QStringLiteral("inner"))
            inner = row.item;
    ASSERT_EQ(inner.category, FileCategory::folder);
    // A folder is entered even with false as the second argument; for a file, false only selects,
    // as the next test shows.
    view->contents()->activate(inner, false);
    ASSERT_TRUE(waitForPage(*view, inner.url));
    EXPECT_EQ(view->path(), (std::vector<QUrl> { QUrl::fromLocalFile(root + QStringLiteral("/sub")), inner.url }));
    EXPECT_EQ(view->sort(), FileColumn::size);
    EXPECT_TRUE(view->descending());
    // The sort goes along to the new page, but the expanded folders do not.
    EXPECT_TRUE(view->contents()->expanded().isEmpty());
    // An empty path stands for the opened folder itself.
    view->setPath({});
    ASSERT_TRUE(waitForPage(*view, QUrl::fromLocalFile(root)));
}

TEST_F(FolderPreviewViewTest, ClicksSelectDoubleClicksOpenAndUnknownFilesHaveNoOpenButton)
{
    auto view = open();
    FolderContents *page = view->contents();
    page->activate(item(*page, QStringLiteral("a.txt")), true);
    EXPECT_EQ(opened, (std::vector<QUrl> { item(*page, QStringLiteral("a.txt")).url }));
    // The unknown file is selected but not opened, so the count stays at 1.
    page->activate(item(*page, QStringLiteral("blob.qqq")), true);
    EXPECT_EQ(opened.size(), 1u);
    ASSERT_TRUE(page->selection());
    auto *pane = qobject_cast<InspectorPane *>(page->split()->detail());
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->openButton(), nullptr);
    page->activate(item(*page, QStringLiteral("a.txt")), false);
    // Asked for again after the selection changed, since the earlier pointer need not be the pane
    // of the new item.
    pane = qobject_cast<InspectorPane *>(page->split()->detail());
    ASSERT_NE(pane, nullptr);
    EXPECT_NE(pane->openButton(), nullptr);
    page->select(std::nullopt);
    EXPECT_FALSE(page->split()->isShowing());
}

TEST_F(FolderPreviewViewTest, MenusOfferWhatTheItemAllows)
{
    auto view = open();
    FolderContents *page = view->contents();
    struct Case
    {
        const char *name;
        QStringList items;
    };
    // The comparison fixes the order as well as the entries. A separator would show up in
    // actions() with an empty text and fail the case.
    const Case cases[] = {
        { "sub", { qtTrId("folder.drill"), qtTrId("folder.terminal"), qtTrId("action.reveal_in_finder"), qtTrId("file.copy_path") } },
        { "a.txt", { qtTrId("file.preview"), qtTrId("quickglim.open_window"), qtTrId("action.reveal_in_finder"), qtTrId("file.copy_path") } },
        { "blob.qqq", { qtTrId("action.reveal_in_finder"), qtTrId("file.copy_path") } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new menu for each case keeps the actions of one item out of the next comparison.
        QMenu menu;
        page->fillItemMenu(menu, item(*page, QString::fromLatin1(c.name)));
        QStringList shown;
        for (QAction *action : menu.actions())
            shown.append(action->text());
        EXPECT_EQ(shown, c.items);
    }
}

// A FIFO once made the nested preview and the thumbnail block on their open.
TEST_F(FolderPreviewViewTest, AFifoIsNeverOpened)
{
    // Opening a FIFO for reading normally blocks until something opens it for writing, and nothing
    // does here. The .png name makes it look like a file worth previewing.
    const QString fifo = root + QStringLiteral("/pipe.png");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_FALSE(InlineFilePreview::isSafeToOpen(QUrl::fromLocalFile(fifo)));
    InlineFilePreview preview(QUrl::fromLocalFile(fifo));
    preview.show();
    // There is no wait before this check: the failure must already be there when show() returns.
    EXPECT_NE(preview.failure(), nullptr);
    EXPECT_EQ(preview.content(), nullptr);
    FolderScanner::Item entry;
    entry.url = QUrl::fromLocalFile(fifo);
    entry.name = QStringLiteral("pipe.png");
    entry.category = FileCategory::image;
    // The flag stays false, so an empty picture below cannot be the result of a cancelled render.
    const std::atomic_bool stop = false;
    EXPECT_TRUE(renderThumbnail(entry, 48, stop).isNull());
}

// A README past the Markdown view's size limit shows the limit's message in its card.
TEST_F(FolderPreviewViewTest, AnOversizedReadmeShowsTheSizeLimitInItsCard)
{
    // Grows the file to 120 MiB, 125829120 bytes, before the folder is opened, so the first
    // preview already meets the large file.
    ASSERT_TRUE(QFile::resize(root + QStringLiteral("/README.md"), qint64(120) << 20));
    auto view = open();
    ASSERT_NE(view->contents()->readmeCard(), nullptr);
    session.setFolderShowReadme(true);
    InlineFilePreview *preview = nullptr;
    // The preview may not exist at the first polls, so it is looked up each time. Either outcome
    // ends the wait; the checks after it tell which one came.
    ASSERT_TRUE(test::waitUntil(
        [&] {
            preview = view->contents()->readmeCard()->findChild<InlineFilePreview *>();
            return preview && (preview->content() || preview->failure());
        },
        20000));
    const QList<PreviewFailure *> failures = preview->findChildren<PreviewFailure *>();
    // Exactly one failure widget, so the message is not shown a second time within the same card.
    ASSERT_EQ(failures.size(), 1);
    EXPECT_EQ(failures.front()->shownMessage(), PreviewLimitError().description());
}

// Names that are not UTF-8: each row is its own item, shown with its odd bytes
// marked; the nested preview shows that item's own file, never another.
TEST_F(FolderPreviewViewTest, NamesThatAreNotUtf8AreItemsOfTheirOwn)
{
    const QByteArray folder = QFile::encodeName(root);
    // A lossy decode would turn the bytes ff and fe into U+FFFD, which the third name really
    // contains as ef bf bd. All three would then read the same, so items told apart by decoded
    // text would be mixed up.
    for (const QByteArray &name : { QByteArray("report\xff.txt"), QByteArray("report\xfe.txt"), QByteArray("report\xef\xbf\xbd.txt") }) {
        QFile file;
        // The name goes to the system as raw bytes because a QString path might not keep them.
        // O_EXCL makes the call fail if two names led to one file, and AutoCloseHandle leaves
        // closing the descriptor to QFile.
        const int fd = ::open((folder + '/' + name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_TRUE(file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle));
        // The text carries the file's own name in hex, so a preview of the wrong file shows. For
        // the ff name it ends in 7265706f7274ff2e747874.
        file.write("text of " + name.toHex());
    }
    auto view = open();
    FolderContents *page = view->contents();
    // A stray byte is shown as a backslash, an x and two hex digits, while a real U+FFFD stays as
    // it is.
    const FolderScanner::Item ff = item(*page, QStringLiteral("report\\xFF.txt"));
    const FolderScanner::Item fe = item(*page, QStringLiteral("report\\xFE.txt"));
    const FolderScanner::Item replacement = item(*page, QStringLiteral("report\uFFFD.txt"));
    EXPECT_NE(ff.id(), fe.id());
    EXPECT_NE(ff.id(), replacement.id());
    page->select(ff);
    ASSERT_TRUE(page->selection());
    EXPECT_EQ(page->selection()->id(), ff.id());

    for (const auto &[shown, name] : { std::pair { ff, QByteArray("report\xff.txt") }, std::pair { fe, QByteArray("report\xfe.txt") },
             std::pair { replacement, QByteArray("report\xef\xbf\xbd.txt") } }) {
        SCOPED_TRACE(name.toHex().toStdString());
        InlineFilePreview preview(shown.url);
        preview.show();
        ASSERT_TRUE(test::waitUntil([&] { return preview.content() || preview.failure(); }));
        EXPECT_EQ(preview.failure(), nullptr);
        EXPECT_EQ(preview.session().shownFileURL(), shown.url);
        // Content can be there before its text has loaded, hence a second wait before the source
        // is compared.
        ASSERT_TRUE(test::waitUntil([&] { return preview.session().text()->loaded(); }));
        EXPECT_EQ(preview.session().text()->source(), QString::fromLatin1("text of " + name.toHex())) << "only the file's own text";
        // The pane builds the file's viewer, which shows that text.
        ASSERT_TRUE(test::waitUntil([&] {
            // The viewer and its source view may appear later than the text. The null checks let
            // an early poll return false and try again.
            auto *viewer = preview.content() ? qobject_cast<TextPreviewView *>(preview.content()->viewer()) : nullptr;
            auto *source = viewer ? qobject_cast<SourceTextView *>(viewer->contentView()) : nullptr;
            return source && source->currentSource() == QString::fromLatin1("text of " + name.toHex());
        }));
    }
}

// A folder whose name is not UTF-8 is read through a link: its summary counts
// the folder the link leads to, as the same tree under a name that is text.
TEST_F(FolderPreviewViewTest, AFolderWhoseNameIsNotUtf8IsCountedWholeWithoutAnAlert)
{
    // HEAD alone is written, which is enough for the branch name checked at the end. It also adds
    // one file and one folder to the totals.
    QDir(root).mkpath(QStringLiteral(".git"));
    test::writeFile(root + QStringLiteral("/.git/HEAD"), "ref: refs/heads/trunk\n");
    const QByteArray odd = QFile::encodeName(test::makeTempDir()) + "/fold\xff";
    // Moves the whole tree, so root now names a path that is gone. This is why the test does not
    // use open() and takes its URL from the session.
    ASSERT_EQ(::rename(QFile::encodeName(root).constData(), odd.constData()), 0);
    session.open(fileUrlFromNativePath(odd), AnalyticsPreviewSource::osOpen, AnalyticsSurface::window);
    // The session holds a different URL from the one it was given, so the view and the wait must
    // both use the session's.
    ASSERT_NE(session.fileURL(), fileUrlFromNativePath(odd));
    auto view = std::make_unique<FolderPreviewView>(session.fileURL(), session);
    view->resize(1000, 640);
    view->show();
    ASSERT_TRUE(waitForPage(*view, session.fileURL()));
    FolderContents *page = view->contents();
    ASSERT_TRUE(test::waitUntil([&] { return !page->scanning(); }, 20000));
    EXPECT_FALSE(session.errorMessage());
    // The five fixture files and .git/HEAD make six; sub, sub/inner and .git make three folders.
    EXPECT_EQ(page->stats().files, 6);
    EXPECT_EQ(page->stats().folders, 3);
    // In order: README.md, a.txt, blob.qqq, b.md, c.txt and HEAD, 45 bytes in all.
    EXPECT_EQ(page->stats().bytes, qint64(10 + 5 + 4 + 3 + 1 + 22));
    ASSERT_TRUE(session.dynamicSubtitle());
    EXPECT_EQ(*session.dynamicSubtitle(), folderSubtitle(page->stats()));
    EXPECT_NE(page->readmeCard(), nullptr);
    // Waiting for an error as well lets a failed read end the poll early, and the next line then
    // reports it.
    ASSERT_TRUE(test::waitUntil([&] { return page->git() || page->gitError(); }, 20000));
    ASSERT_TRUE(page->git());
    EXPECT_EQ(page->git()->branch, QStringLiteral("trunk"));
}

// A failing nested preview shows its failure once, inline, and raises no alert.
TEST_F(FolderPreviewViewTest, ANestedFailureShowsOnceInline)
{
    const QString missing = root + QStringLiteral("/gone.txt");
    QWidget window;
    window.resize(600, 400);
    // The window is its parent and deletes it, so there is no delete here.
    auto *preview = new InlineFilePreview(QUrl::fromLocalFile(missing), &window);
    window.show();
    ASSERT_TRUE(test::waitUntil([&] { return preview->failure() != nullptr; }, 20000));
    // The session does record the error; what must not follow is a message box.
    ASSERT_TRUE(preview->session().errorMessage());
    // Runs the event loop for a moment, so an alert raised late has a chance to appear before its
    // absence is checked.
    QTest::qWait(50);
    EXPECT_TRUE(window.findChildren<QMessageBox *>().isEmpty());
    EXPECT_EQ(preview->findChildren<PreviewFailure *>().size(), 1);
}

TEST(FolderThumbnail, KindsWithAPictureRenderOneAndOthersAndFailuresGiveNone)
{
    const QString dir = test::makeTempDir();
    QImage png(400, 200, QImage::Format_RGB32);
    png.fill(Qt::red);
    ASSERT_TRUE(png.save(dir + QStringLiteral("/wide.png")));
    test::writeFile(dir + QStringLiteral("/broken.png"), "not an image");
    test::writeFile(dir + QStringLiteral("/notes.txt"), "text");
    // A short clip when the peer tool is there; the row is skipped otherwise.
    QProcess::execute(QStringLiteral("/usr/bin/ffmpeg"), { QStringLiteral("-v"), QStringLiteral("quiet"), QStringLiteral("-f"), QStringLiteral("lavfi"),
        QStringLiteral("-i"), QStringLiteral("testsrc=size=320x160:rate=10"), QStringLiteral("-t"), QStringLiteral("1"), dir + QStringLiteral("/clip.mp4") });
    struct Case
    {
        QString path;
        FileCategory category;
        QSize size;
    };
    // An invalid QSize() means no picture is expected. Pictures keep their proportions within a
    // side of 96: 400 by 200 becomes 96 by 48.
    const Case cases[] = {
        { dir + QStringLiteral("/wide.png"), FileCategory::image, QSize(96, 48) },
        { dir + QStringLiteral("/broken.png"), FileCategory::image, QSize() },
        { dir + QStringLiteral("/notes.txt"), FileCategory::text, QSize() },
        { QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"), FileCategory::font, QSize(96, 96) },
        { dir + QStringLiteral("/missing.png"), FileCategory::image, QSize() },
        { dir + QStringLiteral("/clip.mp4"), FileCategory::video, QSize(96, 48) },
    };
    const std::atomic_bool stop = false;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        // Skips only inputs that should give a picture but are not on this machine. missing.png
        // expects none, so it still runs.
        if (!QFile::exists(c.path) && c.size.isValid())
            continue;
        FolderScanner::Item entry;
        entry.url = QUrl::fromLocalFile(c.path);
        entry.category = c.category;
        const QImage picture = renderThumbnail(entry, 96, stop);
        // A null QImage has size 0 by 0 while QSize() is -1 by -1, so the marker must be
        // translated before comparing.
        EXPECT_EQ(picture.size(), c.size.isValid() ? c.size : QSize(0, 0));
    }
}

TEST(FolderContents, ReadmeHeightFollowsTheBrowser)
{
    // 124 is 31 percent of 400, but the same share of 1000 would be 310, so the height does not
    // simply grow in proportion.
    EXPECT_EQ(FolderContents::readmeHeight(400), 124);
    EXPECT_EQ(FolderContents::readmeHeight(1000), 180);
}

TEST(BrowserSplit, WidthsOfTheTwoLayouts)
{
    struct Case
    {
        int width;
        bool showing;
        BrowserSplitLayout expected;
    };
    // Side by side, the second width is 45 percent rounded down and the first takes the rest: 1001
    // gives 450 and 551. From 779 down to narrower widths the two no longer share the space, so
    // both are the full width. With nothing showing, the second is 0.
    const Case cases[] = {
        { 1000, true, { false, 550, 450, true } },
        { 1001, true, { false, 551, 450, true } },
        { 780, true, { false, 429, 351, true } },
        { 779, true, { true, 779, 779, false } },
        { 1000, false, { false, 1000, 0, false } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(browserSplitLayout(c.width, c.showing), c.expected);
    }
}

TEST(ThumbnailCache, EvictsTheLeastRecentlyUsedBeyondEitherLimit)
{
    // Room for three pictures and a total cost of 100, whichever is reached first.
    ThumbnailCache cache(3, 100);
    // Its pixels are left unset, since only being non-null matters. The cost comes from the
    // caller, not from the image.
    const QImage picture(1, 1, QImage::Format_ARGB32);
    cache.insert(QStringLiteral("a"), picture, 10);
    cache.insert(QStringLiteral("b"), picture, 10);
    cache.insert(QStringLiteral("c"), picture, 10);
    // A lookup counts as use. It makes a newer than b, so inserting d as the fourth entry pushes
    // out b.
    EXPECT_FALSE(cache.find(QStringLiteral("a")).isNull());
    cache.insert(QStringLiteral("d"), picture, 10);
    EXPECT_TRUE(cache.find(QStringLiteral("b")).isNull());
    EXPECT_EQ(cache.count(), 3);
    // The cache holds c, a and d, oldest first, at 30 in all, and e brings it to 120. Dropping c
    // leaves 110 and dropping a leaves 100, which just fits, so d and e remain.
    cache.insert(QStringLiteral("e"), picture, 90);
    EXPECT_LE(cache.totalCost(), 100);
    EXPECT_FALSE(cache.find(QStringLiteral("e")).isNull());
    EXPECT_FALSE(cache.find(QStringLiteral("d")).isNull());
    EXPECT_TRUE(cache.find(QStringLiteral("a")).isNull());
    EXPECT_EQ(cache.count(), 2);
}

TEST(ThumbnailKey, ChangesWithTheFileTheSizeClassAndTheScale)
{
    FolderScanner::Item item;
    item.url = QUrl::fromLocalFile(QStringLiteral("/x/a.png"));
    item.size = 10;
    const QString key = thumbnailKey(item, thumbnailSide(26), 1);
    // Requested sizes are grouped into a few sides, here 32 into 48 and 70 into 160, and the key
    // follows the side.
    EXPECT_EQ(thumbnailSide(32), 48);
    EXPECT_EQ(thumbnailSide(70), 160);
    EXPECT_NE(key, thumbnailKey(item, thumbnailSide(70), 1));
    EXPECT_NE(key, thumbnailKey(item, thumbnailSide(26), 2));
    // A new size gives a new key, so a picture cached for the file's earlier contents is not found
    // for it.
    item.size = 11;
    EXPECT_NE(key, thumbnailKey(item, thumbnailSide(26), 1));
    // 48 at scale 2 is 96 pixels a side, and at 4 bytes a pixel that costs 36864.
    EXPECT_EQ(thumbnailCost(48, 2), 48 * 48 * 4 * 4);
}

// One file is one picture, whichever listing holds it: a folder whose name is
// not UTF-8 is listed through its text-path link or by its own bytes.
TEST(ThumbnailKey, IsTheFilesWhateverUrlTheListingGaveIt)
{
    const QByteArray folder = QFile::encodeName(test::makeTempDir()) + "/pics\xff";
    ASSERT_EQ(::mkdir(folder.constData(), 0700), 0);
    test::writeNativeFile(folder + "/a.png", "png");
    test::writeNativeFile(folder + "/b.png", "png");
    // Held until the end of the test, because the first key below is taken from a path that runs
    // through this link.
    const std::unique_ptr<TextPathLink> link = TextPathLink::create(fileUrlFromNativePath(folder));
    ASSERT_TRUE(link);
    // The size is fixed at 3, so two keys can differ only because of their URLs.
    const auto keyOf = [](const QUrl &url) {
        FolderScanner::Item item;
        item.url = url;
        item.size = 3;
        return thumbnailKey(item, thumbnailSide(26), 1);
    };
    const QUrl own = fileUrlFromNativePath(folder + "/a.png");
    EXPECT_EQ(keyOf(QUrl::fromLocalFile(link->url().toLocalFile() + QStringLiteral("/a.png"))), keyOf(own));
    // A redundant ./ in the path must not make a second key for the same file.
    EXPECT_EQ(keyOf(fileUrlFromNativePath(folder + "/./a.png")), keyOf(own));
    // b.png has the same folder and size, so this shows that the key still tells the files of one
    // folder apart.
    EXPECT_NE(keyOf(fileUrlFromNativePath(folder + "/b.png")), keyOf(own));
}

TEST(TypeBreakdown, ShowsOnlyKindsWithACountInKindOrder)
{
    FolderScanner::Totals totals;
    totals.files = 3;
    // Given with other first, to show that the result follows the order of the kinds and not the
    // order in which counts were listed.
    totals.counts = { { FolderScanner::Kind::other, 1 }, { FolderScanner::Kind::code, 2 } };
    EXPECT_EQ(TypeBreakdown::kinds(totals), (std::vector<FolderScanner::Kind> { FolderScanner::Kind::code, FolderScanner::Kind::other }));
}

} // namespace
} // namespace tolvane
