/*
 * Drives a real WelcomeHomeView through its public calls and synthetic events, and checks what it
 * shows and which actions it calls. The view reads its state through a callback into the fixture,
 * so a test sets `state` before makeView(), or changes it later and calls refresh(). Actions only
 * bump counters or collect URLs. The reduce motion switch, the thumbnail cache and the appearance
 * are shared by the whole process, so the fixture sets the first two before each test. Thumbnails
 * and fades finish later, so tests poll for them with a time limit.
 */
#include "app/welcome/welcomehomeview.h"

#include "app/chrome/reducemotion.h"
#include "app/welcome/fileicontheme.h"
#include "app/welcome/recentthumbnail.h"
#include "app/welcome/recentthumbnailcache.h"
#include "core/base/localization.h"
#include "core/files/pathname.h"
#include "core/files/textpathlink.h"
#include "platform/appearance/appearance.h"
#include "tests/app/welcome/textcontrast.h"
#include "tests/support/testsupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>

#include <unistd.h>

using namespace tolvane;

namespace {

// What the process writes to its stderr while this lives, the decoders'
// own messages among them.
class StderrCapture
{
public:
    // Swaps the file descriptor itself rather than the stdio stream, so that text written by C
    // libraries is caught too. The flush comes first so that anything already buffered still goes
    // to the old target.
    explicit StderrCapture(const QString &path) : m_path(path)
    {
        std::fflush(stderr);
        // Keeps the old target open under another number; restore() needs it to switch back.
        m_saved = ::dup(STDERR_FILENO);
        std::FILE *file = std::fopen(qPrintable(path), "w");
        ::dup2(::fileno(file), STDERR_FILENO);
        // Only the extra descriptor is closed. STDERR_FILENO is a duplicate of its own and keeps
        // the file open.
        std::fclose(file);
    }
    ~StderrCapture() { restore(); }

    // May be called early and again by the destructor: the first call sets m_saved to -1, and
    // later calls then return at once.
    void restore()
    {
        if (m_saved < 0)
            return;
        std::fflush(stderr);
        ::dup2(m_saved, STDERR_FILENO);
        ::close(m_saved);
        m_saved = -1;
    }
    // Reads the file from its start on each call, so the result is the total since the capture
    // began, not the number since the last call. A file that cannot be opened counts as 0.
    int count(const QByteArray &text) const
    {
        std::fflush(stderr);
        QFile file(m_path);
        return file.open(QIODevice::ReadOnly) ? int(file.readAll().count(text)) : 0;
    }

private:
    QString m_path;
    int m_saved = -1;
};

// Base of the view tests. The callbacks given to a view capture this object, so a view must not
// outlive it; tests keep the view in a local variable, which is gone before the fixture is.
class WelcomeHomeViewTest : public testing::Test
{
protected:
    WelcomeHomeViewTest()
    {
        installTranslations(*qApp);
        // With animations off, checks do not depend on how far a movement has got. A test that
        // needs motion turns it on for itself.
        ReduceMotion::shared().setAnimationsEnabled(false);
        // The cache is shared, so entries from an earlier test would upset those tests that wait
        // for a size of exactly 1.
        RecentThumbnailCache::shared().clear();
        // m_dir is a member with an initializer, so it is already set when this body runs. Each
        // test gets a cache directory inside its own temporary one.
        qputenv("XDG_CACHE_HOME", (m_dir + QStringLiteral("/cache")).toUtf8());
    }
    // The switch outlives the fixture, so it is turned back on for whatever runs next.
    ~WelcomeHomeViewTest() override { ReduceMotion::shared().setAnimationsEnabled(true); }

    // The state callback is read by the view when it needs it, so the same view can be taken
    // through several states with refresh().
    std::unique_ptr<WelcomeHomeView> makeView(QSize size = { 900, 600 })
    {
        WelcomeHomeActions actions;
        actions.openFile = [this] { ++openPanels; };
        actions.openFinder = [this] { ++finders; };
        actions.enableSpace = [this] { ++enables; };
        actions.openRecent = [this](const QUrl &url) { opened << url; };
        actions.removeRecent = [this](const QUrl &url) { removed << url; };
        auto view = std::make_unique<WelcomeHomeView>([this] { return state; }, actions);
        view->resize(size);
        return view;
    }
    // Writes the file into the test's own directory and returns its URL. Calling it again with the
    // same name writes to the same path.
    QUrl file(const QString &name, const QByteArray &bytes = "content\n") { return test::writeFile(m_dir + QLatin1Char('/') + name, bytes); }

    QString m_dir = test::makeTempDir();
    WelcomeHomeState state;
    int openPanels = 0;
    int finders = 0;
    int enables = 0;
    QList<QUrl> opened;
    QList<QUrl> removed;
};

TEST_F(WelcomeHomeViewTest, ThePanelFollowsTheRecentFilesAndTheSetup)
{
    const struct
    {
        bool recents;
        bool spaceReady;
        int defaults;
        const char *panel;
    } cases[] = {
        { false, false, 0, "setupChecklist" },
        { false, true, 0, "setupChecklist" },
        { false, true, 2, "shortcutGuide" },
        { true, true, 2, "recentFiles" },
    };
    // One view goes through all the rows, so this also checks that refresh() swaps one panel for
    // another, not just that a new view starts with the right one.
    auto view = makeView();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.panel);
        state.recentFiles = c.recents ? QList<QUrl> { file(QStringLiteral("a.txt")) } : QList<QUrl> {};
        state.spaceReady = c.spaceReady;
        state.defaultCount = c.defaults;
        view->refresh();
        EXPECT_NE(view->sidebar()->findChild<QWidget *>(QLatin1String(c.panel)), nullptr);
        // At 900 wide the view is side by side, where the sidebar is 276 with recent files and 312
        // without.
        EXPECT_EQ(view->sidebar()->width(), c.recents ? 276 : 312);
    }
}

TEST_F(WelcomeHomeViewTest, CrossingTheBreakpointKeepsTheStageAndTheSidebar)
{
    auto view = makeView({ 900, 600 });
    view->show();
    // The pointers are kept to compare identity later: the layout change must move the same
    // widgets, not build new ones.
    QWidget *stage = view->stage();
    QWidget *sidebar = view->sidebar();
    EXPECT_FALSE(view->arrangement().stacked);
    view->resize(600, 480);
    EXPECT_TRUE(view->arrangement().stacked);
    EXPECT_TRUE(view->arrangement().compactStage);
    EXPECT_EQ(view->stage(), stage);
    EXPECT_EQ(view->sidebar(), sidebar);
    // 0.34 of 480 is 163.2, which lies between the limits of 144 and 210 and ends up as 163 whole
    // pixels. The stage is compact because 480 is below 510.
    EXPECT_EQ(sidebar->height(), 163);
    EXPECT_EQ(sidebar->width(), 600);
}

// The deck is centred over the name and buttons at every size; where room is
// short it shrinks first, then goes, and never lies over the texts, nor pushes
// the sidebar's footer out of the window.
TEST_F(WelcomeHomeViewTest, TheDeckIsCentredShrinksThenHidesAndNeverOverlaps)
{
    // deckFull counts only where deckShown is true; a hidden deck's size is not checked.
    struct Row
    {
        const char *name;
        QSize size;
        bool deckShown;
        bool deckFull;
    } const rows[] = {
        { "maximised", { 1600, 1000 }, true, true },
        { "usual", { 900, 600 }, true, true },
        { "narrow", { 700, 560 }, true, false },
        { "least", { 520, 380 }, false, false },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        auto view = makeView(row.size);
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        QWidget *stage = view->stage();
        QWidget *deck = view->deck();
        EXPECT_EQ(deck->isVisible(), row.deckShown);
        // These are what must stay usable when room runs out, so they are checked in every row,
        // even where the deck is gone.
        const QList<QWidget *> below { stage->findChild<QWidget *>(QStringLiteral("stagePrimaryButton")),
            stage->findChild<QWidget *>(QStringLiteral("openFileButton")) };
        for (QWidget *widget : below) {
            ASSERT_TRUE(widget);
            // A button's geometry is relative to its direct parent, so it is mapped to the stage
            // before being compared with the stage's rectangle and the deck's.
            const QRect shown(widget->mapTo(stage, QPoint()), widget->size());
            EXPECT_TRUE(stage->rect().contains(shown)) << widget->objectName().toStdString() << " is cut";
            if (deck->isVisible()) {
                EXPECT_FALSE(deck->geometry().intersects(shown)) << "the deck lies over " << widget->objectName().toStdString();
            }
        }
        if (deck->isVisible()) {
            // One pixel of slack, because centring an odd width in an even one, or the reverse,
            // cannot be exact in whole pixels.
            EXPECT_LE(std::abs(deck->geometry().center().x() - stage->rect().center().x()), 1) << "the deck is off centre";
            EXPECT_EQ(deck->size() == QSize(510, 287), row.deckFull) << deck->width() << "x" << deck->height();
        }
        QWidget *footer = view->findChild<QWidget *>(QStringLiteral("welcomeFooter"));
        ASSERT_TRUE(footer);
        const QRect footerShown(footer->mapTo(view.get(), QPoint()), footer->size());
        EXPECT_TRUE(view->rect().contains(footerShown)) << "the footer is cut";
    }
}

TEST_F(WelcomeHomeViewTest, TheStageActionFollowsTheSpaceBarState)
{
    auto view = makeView();
    // The state still has its defaults here, with the space bar not ready, so the primary button
    // must ask to enable it.
    view->findChild<QAbstractButton *>("stagePrimaryButton")->click();
    EXPECT_EQ(enables, 1);
    EXPECT_EQ(finders, 0);
    state.spaceReady = true;
    view->refresh();
    // The button is looked up again instead of being kept across refresh(), so the check holds
    // whether the refresh reuses or replaces it.
    view->findChild<QAbstractButton *>("stagePrimaryButton")->click();
    EXPECT_EQ(finders, 1);
    view->findChild<QAbstractButton *>("openFileButton")->click();
    EXPECT_EQ(openPanels, 1);
}

TEST_F(WelcomeHomeViewTest, ARowOpensItsFileAndShowsItsNameAsPlainText)
{
    // The name would turn bold if a label took it for rich text, and its tags would vanish from
    // view.
    const QUrl url = file(QStringLiteral("<b>x<b>.md"));
    state.recentFiles = { url };
    auto view = makeView();
    view->show();
    auto *row = view->findChild<QAbstractButton *>("recentFileRow");
    ASSERT_NE(row, nullptr);
    auto *name = row->findChild<QLabel *>("recentName");
    EXPECT_EQ(name->textFormat(), Qt::PlainText);
    EXPECT_EQ(name->text(), QStringLiteral("<b>x<b>.md"));
    // Qt tooltips detect rich text by themselves, so the name has to be escaped there, while the
    // label is set to plain text and keeps the raw name.
    EXPECT_TRUE(row->toolTip().contains(QStringLiteral("&lt;b&gt;"))) << row->toolTip().toStdString();
    row->click();
    EXPECT_EQ(opened, QList<QUrl> { url });
}

TEST_F(WelcomeHomeViewTest, AThumbnailIsMadeOffTheGuiThreadAndCached)
{
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    const QString path = m_dir + QStringLiteral("/photo.png");
    ASSERT_TRUE(image.save(path));
    // The second file does not exist, so only the first can get a thumbnail, hence the expected
    // size of 1 below.
    state.recentFiles = { QUrl::fromLocalFile(path), QUrl::fromLocalFile(m_dir + QStringLiteral("/gone.png")) };
    auto view = makeView();
    view->show();
    QTRY_COMPARE(RecentThumbnailCache::shared().size(), std::size_t(1));
    // An entry is asked for with the file's modification time as well as its URL.
    EXPECT_TRUE(RecentThumbnailCache::shared().take(QUrl::fromLocalFile(path), QFileInfo(path).lastModified()));
}

// A recent picture whose name is not UTF-8 shows its bytes marked, is drawn
// from its own bytes, is cached as that file under any URL of it, and opens by
// its own bytes.
TEST_F(WelcomeHomeViewTest, ARecentNameThatIsNotUtf8ShowsItsBytesDrawsAndOpens)
{
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray png;
    // The picture is encoded in memory because the path below is raw bytes, which are written as a
    // native file rather than through a QString path.
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(image.save(&buffer, "PNG"));
    const QByteArray path = QFile::encodeName(m_dir) + "/photo\xff.png";
    test::writeNativeFile(path, png);
    const QUrl url = fileUrlFromNativePath(path);
    state.recentFiles = { url };
    auto view = makeView();
    view->show();
    auto *row = view->findChild<QAbstractButton *>("recentFileRow");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->findChild<QLabel *>("recentName")->text(), QStringLiteral("photo\\xFF.png"));
    // Runs the event loop while it waits, which the finished thumbnail needs to get back to the
    // view.
    QTRY_COMPARE_WITH_TIMEOUT(RecentThumbnailCache::shared().size(), std::size_t(1), 20000);
    const std::optional<QDateTime> mtime = recentFileModificationTime(url);
    ASSERT_TRUE(mtime);
    // The link supplies another URL for the same file. The lookup must find the entry that was
    // made under the first URL.
    const std::unique_ptr<TextPathLink> link = TextPathLink::create(url);
    ASSERT_TRUE(link);
    const std::optional<QImage> cached = RecentThumbnailCache::shared().take(link->url(), mtime);
    ASSERT_TRUE(cached) << "one file, one entry, whatever URL asks";
    // The picture is one flat colour, so its middle pixel keeps that colour at whatever size the
    // thumbnail has.
    EXPECT_EQ(cached->pixelColor(cached->width() / 2, cached->height() / 2), QColor(Qt::darkCyan));
    // The event loop has run since the row was found, so it is fetched again in case the view has
    // replaced it.
    row = view->findChild<QAbstractButton *>("recentFileRow");
    ASSERT_NE(row, nullptr);
    row->click();
    EXPECT_EQ(opened, QList<QUrl> { url });
}

TEST_F(WelcomeHomeViewTest, ACutOffPictureIsDecodedOnceUntilItChanges)
{
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(image.save(&buffer, "PNG"));
    // Half of the bytes keep the PNG's start intact, so the decoder recognises the picture,
    // begins, and then fails with a message. That message is what the test counts.
    const QUrl url = file(QStringLiteral("cut.png"), png.left(png.size() / 2));
    state.recentFiles = { url };
    // A failure is remembered for a URL together with its modification time and size, so a change
    // to either makes the file count as untried.
    const auto failed = [&] {
        const QFileInfo info(url.toLocalFile());
        return RecentThumbnailCache::shared().hasFailed(url, info.lastModified(), info.size());
    };

    // Has to start before the first view is shown, or the first decode's message would be missed.
    StderrCapture stderrText(m_dir + QStringLiteral("/stderr.txt"));
    const auto decodes = [&] { return stderrText.count("libpng error"); };
    // The home view is made again each time the last window closes.
    for (int shown = 0; shown < 3; ++shown) {
        auto view = makeView();
        view->show();
        // Only the first showing is expected to decode, so only it waits for a message. The later
        // ones must add none.
        if (shown == 0) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return decodes() >= 1; }, 10000)) << "the picture was decoded";
        }
        // A second decode would have printed by then.
        static_cast<void>(QTest::qWaitFor([&] { return decodes() > 1; }, 500));
    }
    // Read before the file is rewritten, because the counts cover the whole capture: the total of
    // 1 here becomes 2 after the second decode.
    const int decodedWhileUnchanged = decodes();
    const int loggedWhileUnchanged = stderrText.count("no thumbnail could be made");

    // Written again, the file is another file: it is tried again.
    test::writeFile(url.toLocalFile(), png.left(png.size() / 3));
    // The new content is a third of the picture instead of half, so the size differs even if both
    // writes fall within the same tick of the file's clock.
    EXPECT_FALSE(failed());
    auto view = makeView();
    view->show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return decodes() >= 2; }, 10000));
    // The decoder prints before the failure is recorded, so seeing the message is not enough and
    // the record gets its own wait.
    EXPECT_TRUE(QTest::qWaitFor(failed, 2000));
    const int decodedAfterTheChange = decodes();
    stderrText.restore();

    EXPECT_EQ(decodedWhileUnchanged, 1);
    EXPECT_EQ(loggedWhileUnchanged, 1);
    EXPECT_EQ(decodedAfterTheChange, 2);
}

TEST_F(WelcomeHomeViewTest, ADragBlursTheContentUnderAnOverlayThatLetsClicksThrough)
{
    auto view = makeView();
    view->show();
    auto *overlay = view->findChild<QWidget *>("dropOverlay");
    ASSERT_NE(overlay, nullptr);
    // Without this attribute the overlay would take the clicks meant for the buttons under it.
    EXPECT_TRUE(overlay->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(view->blurRadius(), 0);
    view->setDropTargeted(true);
    EXPECT_EQ(view->blurRadius(), 8);
    EXPECT_TRUE(overlay->isVisible());
    view->setDropTargeted(false);
    EXPECT_EQ(view->blurRadius(), 0);
    EXPECT_FALSE(overlay->isVisible());
}

TEST_F(WelcomeHomeViewTest, TheClearButtonIsSeenAndClickedOnlyWhileThePointerIsOverTheSidebar)
{
    state.recentFiles = { file(QStringLiteral("a.txt")) };
    int clears = 0;
    auto view = makeView();
    // Replaces the first view with one whose only action is clearing, as makeView() does not set
    // that action.
    WelcomeHomeActions actions;
    actions.clearRecents = [&clears] { ++clears; };
    view = std::make_unique<WelcomeHomeView>([this] { return state; }, actions);
    view->resize(900, 600);
    view->show();
    // A rebuilt header leaves the old one hidden until it is deleted.
    auto clearButton = [&view]() -> QAbstractButton * {
        // Searches on each call, since the button may belong to a header that has been rebuilt
        // since, and skips the ones that are hidden within the view.
        for (QAbstractButton *button : view->findChildren<QAbstractButton *>("clearRecentsButton"))
            if (button->isVisibleTo(view.get()))
                return button;
        return nullptr;
    };
    ASSERT_NE(clearButton(), nullptr);
    EXPECT_EQ(view->clearButtonOpacity(), 0);
    // The button is present but fully transparent, and a click on it must do nothing. Events are
    // processed so that a delayed action would show up in the count.
    QTest::mouseClick(clearButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(clears, 0);

    // Sent straight to the sidebar, so the test does not depend on where the real pointer is.
    QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), QPointF(10, 10));
    QApplication::sendEvent(view->sidebar(), &enter);
    EXPECT_TRUE(view->isSidebarHovered());
    // The fade plays under reduce motion too.
    EXPECT_LT(view->clearButtonOpacity(), 1);
    EXPECT_TRUE(test::waitUntil([&view] { return view->clearButtonOpacity() == 1; }));
    // A rebuild keeps the hover state.
    view->refresh();
    QCoreApplication::processEvents();
    EXPECT_EQ(view->clearButtonOpacity(), 1);
    QTest::mouseClick(clearButton(), Qt::LeftButton);
    // Polled rather than checked at once, so the action may also run after the click has returned.
    EXPECT_TRUE(test::waitUntil([&clears] { return clears == 1; }));

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(view->sidebar(), &leave);
    EXPECT_FALSE(view->isSidebarHovered());
    EXPECT_TRUE(test::waitUntil([&view] { return view->clearButtonOpacity() == 0; }));
    QTest::mouseClick(clearButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(clears, 1);
}

TEST_F(WelcomeHomeViewTest, EachShowingOfTheScreenIsReportedOnce)
{
    int views = 0;
    WelcomeHomeActions actions;
    actions.viewed = [&views] { ++views; };
    QWidget window;
    // The view belongs to the window, which deletes it. A child becomes visible only with its
    // parent, so building it must not be reported.
    auto *view = new WelcomeHomeView([this] { return state; }, actions, &window);
    window.resize(900, 600);
    EXPECT_EQ(views, 0);
    window.show();
    EXPECT_EQ(views, 1);
    view->hide();
    view->show();
    EXPECT_EQ(views, 2);
    // Hidden with its window, the screen is not shown again by a layout pass.
    window.hide();
    // A resize of a hidden window can still trigger layout work, which must not be taken for a new
    // showing; the count goes up only at the next show().
    window.resize(700, 500);
    QCoreApplication::processEvents();
    EXPECT_EQ(views, 2);
    window.show();
    EXPECT_EQ(views, 3);
}

TEST_F(WelcomeHomeViewTest, ThePointerOverTheStageLeansTheDeckAndTheTopStripsMoveTheWindow)
{
    auto view = makeView({ 900, 600 });
    view->show();
    QCoreApplication::processEvents();
    QWidget *stage = view->stage();
    // Builds a move with no button pressed and delivers it directly to the given widget, with the
    // position in that widget's own coordinates.
    auto move = [&](QWidget *target, QPointF at) {
        QMouseEvent event(QEvent::MouseMove, at, target->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    };
    const QPointF topRight(stage->width(), 0);
    // The fixture turns motion off: the deck stays upright.
    move(stage, topRight);
    EXPECT_EQ(view->tilt(), QSizeF(0, 0));

    ReduceMotion::shared().setAnimationsEnabled(true);
    move(stage, topRight);
    EXPECT_EQ(view->tilt(), QSizeF(2.5, 2.5));
    // Over the deck itself, in the stage's coordinates.
    QWidget *hero = stage->findChild<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    // The direct child of the right class is picked by name. The starting value is just the first
    // child, so the assertion after the loop checks the class again.
    for (QWidget *child : stage->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (child->inherits("tolvane::WelcomeHeroStage"))
            hero = child;
    ASSERT_TRUE(hero && hero->inherits("tolvane::WelcomeHeroStage"));
    // The event reaches the deck with deck coordinates. If the view used them without converting
    // back to the stage's, the middle of the stage would not give a lean near zero.
    move(hero, hero->mapFrom(stage, QPoint(stage->width() / 2, stage->height() / 2)));
    // Halving the stage in whole pixels can miss the true middle slightly, which leaves a small
    // lean.
    EXPECT_NEAR(view->tilt().width(), 0, 0.05);
    QEvent leave(QEvent::Leave);
    // Leans the deck first, so that the leave event has something to reset.
    move(stage, topRight);
    QApplication::sendEvent(stage, &leave);
    EXPECT_EQ(view->tilt(), QSizeF(0, 0));
    view->setDropTargeted(true);
    move(stage, topRight);
    EXPECT_EQ(view->tilt(), QSizeF(0, 0));
    view->setDropTargeted(false);
    ReduceMotion::shared().setAnimationsEnabled(false);

    auto *stageStrip = stage->findChild<QWidget *>("stageDragStrip");
    ASSERT_NE(stageStrip, nullptr);
    EXPECT_EQ(stageStrip->geometry(), QRect(0, 0, stage->width(), 36));
    EXPECT_NE(view->sidebar()->findChild<QWidget *>("headerDragStrip"), nullptr);
    // Stacked, the sidebar's top is no title bar.
    view->resize(600, 640);
    QCoreApplication::processEvents();
    EXPECT_EQ(stageStrip->geometry(), QRect(0, 0, 600, 36));
    bool visibleStrip = false;
    // A strip may still exist after the switch, so what counts is whether it is visible within the
    // view, not whether it can be found.
    for (QWidget *strip : view->sidebar()->findChildren<QWidget *>("headerDragStrip"))
        visibleStrip = visibleStrip || strip->isVisibleTo(view.get());
    EXPECT_FALSE(visibleStrip);
}

// The appearance switched both ways while the screen is open: the flat
// buttons' and the shortcut guide's text stays readable on what is behind it.
TEST_F(WelcomeHomeViewTest, TextFollowsTheAppearanceSwitchedWhileOpen)
{
    using Mode = platform::Appearance::Mode;
    for (const auto &[from, to] : { std::pair { Mode::light, Mode::dark }, std::pair { Mode::dark, Mode::light } }) {
        SCOPED_TRACE(to == Mode::dark ? "to dark" : "to light");
        // Set before the view is built, so that its first colours come from the old appearance and
        // the later switch has to replace them.
        platform::Appearance::shared().setMode(from);
        // A ready space bar, a default count above zero and no recent files bring up the shortcut
        // guide, whose labels are checked below.
        state.spaceReady = true;
        state.defaultCount = 2;
        auto view = makeView();
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        platform::Appearance::shared().setMode(to);
        QCoreApplication::processEvents();
        for (const char *name : { "openFileButton", "feedbackButton", "settingsButton" }) {
            SCOPED_TRACE(name);
            const auto *button = view->findChild<QAbstractButton *>(QLatin1String(name));
            ASSERT_NE(button, nullptr);
            // Judged from what is on screen, so text that kept its old colour on a new background
            // is caught.
            const test::TextOnBackground text = test::readText(test::onScreen(button));
            EXPECT_GE(text.contrast, 3.0);
            // Contrast alone does not say which of the two is lighter. Dark appearance needs text
            // lighter than its background, light appearance the reverse.
            EXPECT_EQ(text.lighter, to == Mode::dark);
        }
        for (const QLabel *label : view->findChildren<QLabel *>()) {
            if (!label->isVisible() || label->text().isEmpty())
                continue;
            SCOPED_TRACE(label->text().toStdString());
            const test::TextOnBackground text = test::readText(test::onScreen(label));
            EXPECT_GE(text.contrast, 3.0);
            EXPECT_EQ(text.lighter, to == Mode::dark);
        }
    }
    // The appearance is shared too, so it goes back to following the system.
    platform::Appearance::shared().setMode(Mode::system);
}

TEST_F(WelcomeHomeViewTest, GrabsForLooking)
{
    // Makes pictures for a person to look at and checks nothing by itself, so it is skipped unless
    // a target directory is given.
    const QString target = qEnvironmentVariable("BREVIX_GRAB_DIR");
    if (target.isEmpty())
        GTEST_SKIP() << "set BREVIX_GRAB_DIR to look at the home screen";
    installTranslations(*qApp);
    useFallbackIconTheme();
    QList<QUrl> recents;
    // Odd numbers become pictures with a hue of their own and even ones text files, so the list
    // mixes thumbnails with file icons.
    for (int i = 0; i < 10; ++i) {
        const QString path = m_dir + QStringLiteral("/Projects/report-%1.%2").arg(i).arg(i % 2 ? QStringLiteral("png") : QStringLiteral("md"));
        QDir().mkpath(m_dir + QStringLiteral("/Projects"));
        if (i % 2) {
            QImage image(300, 400, QImage::Format_RGB32);
            image.fill(QColor::fromHsv(i * 30, 120, 220));
            image.save(path);
        } else {
            test::writeFile(path, "# notes\n");
        }
        recents << QUrl::fromLocalFile(path);
    }
    const struct
    {
        const char *name;
        QList<QUrl> recents;
        bool ready;
        int defaults;
        bool drop;
        // Rows that leave this out get allowed access; only the first two screens set another
        // state.
        SpaceAccessState access = SpaceAccessState::allowed;
    } screens[] = { { "fresh", {}, false, 0, false, SpaceAccessState::notAllowed }, { "checking", {}, false, 0, false, SpaceAccessState::checking },
        { "guide", {}, true, 2, false }, { "recents", recents, true, 2, false }, { "drop", recents, true, 2, true } };
    for (const auto &[mode, look] : { std::pair { platform::Appearance::Mode::light, "light" }, std::pair { platform::Appearance::Mode::dark, "dark" } }) {
        platform::Appearance::shared().setMode(mode);
        // 960 is side by side and 600 is stacked. With two appearances and five screens this makes
        // 20 pictures, named like home-guide-dark-960.png.
        for (const QSize size : { QSize(960, 600), QSize(600, 640) }) {
            for (const auto &s : screens) {
                state.recentFiles = s.recents;
                state.spaceReady = s.ready;
                state.defaultCount = s.defaults;
                state.spaceAccess = s.access;
                auto view = makeView(size);
                view->show();
                view->setDropTargeted(s.drop);
                // A fixed wait that gives thumbnails and the drop overlay time to appear; nothing
                // checks that they have.
                QTest::qWait(400);
                view->grab().save(target + QStringLiteral("/home-%1-%2-%3.png").arg(QLatin1String(s.name), QLatin1String(look)).arg(size.width()));
            }
        }
    }
}

} // namespace
