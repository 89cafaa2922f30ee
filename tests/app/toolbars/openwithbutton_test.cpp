/*
 * Tests the split button that opens a file with its default application or offers a menu of them,
 * and the function that starts the chosen program. The button's fixture holds the worker's listing
 * at a semaphore and acts from inside the open menu, so a test decides when the answer comes and
 * what happens while the menu is up. What was seen is kept in fixture fields, which tests read
 * once the click or showMenu() has returned. Lookups and launches are expected off the GUI thread,
 * and an answer arriving after its button or session is destroyed must reach no callback.
 */
#include "app/toolbars/openwithbutton.h"

#include "app/toolbars/busypanel.h"
#include "app/toolbars/openwithlistlookup.h"
#include "core/files/pathname.h"
#include "tests/app/toolbars/toolbarstestsupport.h"

#include <QFile>
#include <QHelpEvent>
#include <QMenu>
#include <QSemaphore>
#include <QTest>
#include <QTextDocumentFragment>
#include <QToolTip>
#include <QTranslator>
#include <QThreadPool>
#include <QTimer>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

using namespace tolvane;

namespace {

// Name, id and URL all come from the one argument, so app("Editor").url is the expected value
// whether or not the button was given Editor as default.
OpenWithApps::Application app(const char *name, bool isDefault = false)
{
    return { QUrl::fromLocalFile(QStringLiteral("/apps/") + QString::fromLatin1(name) + QStringLiteral(".desktop")), QString::fromLatin1(name), QIcon(), isDefault,
        QString::fromLatin1(name) };
}

// The desktop's entry of an application as the worker lists it.
OpenWithApps::Choice choice(const char *name, bool isDefault = false)
{
    // Taking the fields from app() makes the entry's path match app(name).url, which is what the
    // tests compare after picking a listed row.
    const OpenWithApps::Application shown = app(name, isDefault);
    return { platform::DesktopEntry { shown.id, shown.url.toLocalFile(), shown.name, QString(), QStringLiteral("/usr/bin/true") }, isDefault };
}

// Turns a menu into a comparable list: a separator becomes "-", and a disabled row gets "(off)"
// after its text.
QStringList titles(const QMenu &menu)
{
    QStringList out;
    for (QAction *action : menu.actions())
        out.append(action->isSeparator() ? QStringLiteral("-") : action->text() + (action->isEnabled() ? QString() : QStringLiteral("(off)")));
    return out;
}

// Four menus are filled: default with others, default alone, others alone, and nothing. Only the
// first has a separator, and the last gets one disabled row saying there are no applications
// instead of staying empty.
TEST(OpenWithMenu, DefaultFirstAndASeparatorOnlyWhenOthersFollow)
{
    std::vector<QUrl> chosen;
    const auto choose = [&](const QUrl &url) { chosen.push_back(url); };
    {
        QMenu menu;
        fillOpenWithMenu(menu, { app("Editor", true), app("Other") }, choose);
        EXPECT_EQ(titles(menu), (QStringList { "Editor", "-", "Other" }));
        menu.actions().last()->trigger();
        EXPECT_EQ(chosen, std::vector { app("Other").url });
    }
    {
        QMenu menu;
        fillOpenWithMenu(menu, { app("Editor", true) }, choose);
        EXPECT_EQ(titles(menu), QStringList { "Editor" });
    }
    {
        QMenu menu;
        fillOpenWithMenu(menu, { app("A"), app("B") }, choose);
        EXPECT_EQ(titles(menu), (QStringList { "A", "B" })) << "no default, no separator";
    }
    {
        QMenu menu;
        fillOpenWithMenu(menu, {}, choose);
        EXPECT_EQ(titles(menu), QStringList { qtTrId("file.no_apps") + QStringLiteral("(off)") });
    }
}

// A window that records whether it was held busy while a menu was up.
class RecordingPanel : public QWidget, public BusyPanel
{
public:
    bool isSharing() const override { return m_sharing; }
    // Records each call, even one that repeats the current state, so { true, false } proves
    // exactly one hold and one release.
    void setSharing(bool sharing) override
    {
        m_sharing = sharing;
        changes.append(sharing);
    }
    QList<bool> changes;

private:
    bool m_sharing = false;
};

// A worker listing that answers only once the test lets it; it counts the
// lookups it entered and whether any ran on the GUI thread.
struct ListGate
{
    // Starts without permits, so a lookup waits until a test releases one; each permit lets one
    // lookup through.
    QSemaphore open;
    // Atomic because the worker writes it while the GUI thread polls it.
    std::atomic<int> asked = 0;
    std::atomic<bool> onGuiThread = false;
    std::vector<OpenWithApps::Choice> list;

    // The returned function holds the gate's address, so the gate must outlive all lookups started
    // with it.
    OpenWithButton::ListApplications find()
    {
        return [this](const QUrl &) {
            // Once set, the flag stays set, so a single check at the end covers all lookups.
            onGuiThread = onGuiThread || QThread::currentThread() == qApp->thread();
            // Counted before the wait: a raised count means that a lookup has begun, not that it
            // has answered.
            ++asked;
            // Never released on the GUI thread's behalf: without a worker this would hold the test, so it gives up.
            open.tryAcquire(1, 30000);
            return list;
        };
    }
};

class OpenWithButtonTest : public ::testing::Test
{
protected:
    // Gives the filled menu three rows, "Editor", "-" and "Viewer". That is where the expected
    // count of 3 and the pick of 2 for Viewer come from.
    OpenWithButtonTest() { gate.list = { choice("Editor", true), choice("Viewer") }; }
    // The spare permits let a lookup still held at the gate go on at once instead of after its 30
    // seconds. The wait is needed because the gate is declared after the pool and so destroyed
    // before it, while a running lookup would still use it.
    ~OpenWithButtonTest() override
    {
        gate.open.release(100);
        pool.waitForDone();
    }

    // The button's callbacks hold the address of the fixture. Fields such as pick, answer and
    // whileUp are read when the menu opens, so a test may change them after this call.
    std::unique_ptr<OpenWithButton> makeButton(std::optional<OpenWithApps::Application> defaultApp, bool compact = false, bool iconOnly = false)
    {
        auto button = std::make_unique<OpenWithButton>(file, defaultApp, compact, iconOnly, [this](const QUrl &url) { opened.push_back(url); }, &panel);
        button->setListApplications(gate.find(), &pool);
        button->setMenuHook([this](QMenu &menu) {
            // Taken before the zero timer can run, and so before the worker is let through: these
            // are the rows known without its answer.
            shownAtOnce = titles(menu);
            // The hook only queues this step; it runs from the event loop once the menu is up.
            // With the menu as context object, the timer does not fire if the menu is destroyed
            // first.
            QTimer::singleShot(0, &menu, [&menu, this] {
                sharingWhileUp = panel.isSharing();
                // Comes before the gate is opened, so whileUp sees the menu while the lookup is
                // still pending.
                if (whileUp)
                    whileUp(menu);
                if (answer) {
                    gate.open.release();
                    // The "findingApps" action is the placeholder row; its disappearance shows
                    // that the list has arrived in the open menu.
                    listed = test::waitUntil([&menu] { return !menu.findChild<QAction *>(QStringLiteral("findingApps")); }, 20000);
                    shownMenu = test::menuIds(menu).size();
                }
                // The index counts separators too. A negative or too large pick triggers nothing.
                if (pick >= 0 && pick < menu.actions().size())
                    menu.actions().at(pick)->trigger();
                menu.close();
            });
        });
        // No layout sizes this button, so it is given its preferred size before tests click at the
        // centres of its parts.
        button->resize(button->sizeHint());
        panel.show();
        return button;
    }

    QUrl file = QUrl::fromLocalFile(QStringLiteral("/tmp/file.txt"));
    QThreadPool pool;
    ListGate gate;
    std::vector<QUrl> opened;
    RecordingPanel panel;
    // Whether the menu lets the worker answer and waits for the list before it closes.
    bool answer = true;
    // Extra step to run while the menu is up; when empty, it is skipped.
    std::function<void(QMenu &)> whileUp;
    QStringList shownAtOnce;
    bool listed = false;
    // Stays -1 as long as no menu has received its list, which is how tests check that a click
    // opened none.
    int shownMenu = -1;
    int pick = -1;
    bool sharingWhileUp = false;
};

// The left part opens the default directly and brings up no menu. The right part brings up the
// menu, where row 2 is Viewer, and the panel is held busy just for as long as that menu is up.
TEST_F(OpenWithButtonTest, PrimaryOpensTheDefaultChevronOpensTheMenu)
{
    auto button = makeButton(app("Editor", true));
    QTest::mouseClick(button.get(), Qt::LeftButton, {}, button->primaryRect().center());
    EXPECT_EQ(opened, std::vector { app("Editor").url });
    EXPECT_EQ(shownMenu, -1);

    pick = 2;
    QTest::mouseClick(button.get(), Qt::LeftButton, {}, button->menuRect().center());
    EXPECT_EQ(shownMenu, 3);
    EXPECT_TRUE(sharingWhileUp);
    EXPECT_EQ(panel.changes, (QList<bool> { true, false }));
    EXPECT_EQ(opened.back(), app("Viewer").url);
}

TEST_F(OpenWithButtonTest, WithoutDefaultAnyClickOpensTheMenu)
{
    auto button = makeButton(std::nullopt);
    EXPECT_FALSE(button->hasPrimary());
    // A point near the left edge, where a button with a default would have its primary part.
    QTest::mouseClick(button.get(), Qt::LeftButton, {}, QPoint(2, 12));
    EXPECT_EQ(shownMenu, 3);
    EXPECT_TRUE(opened.empty());
}

// Space and Return act like a click on the primary part, Alt+Down like one on the chevron. Without
// a default, Space opens the menu instead.
TEST_F(OpenWithButtonTest, KeysOpenTheDefaultOrTheMenu)
{
    auto button = makeButton(app("Editor", true));
    EXPECT_TRUE(button->focusPolicy() & Qt::TabFocus);
    QTest::keyClick(button.get(), Qt::Key_Space);
    QTest::keyClick(button.get(), Qt::Key_Return);
    EXPECT_EQ(opened, (std::vector { app("Editor").url, app("Editor").url }));
    EXPECT_EQ(shownMenu, -1);
    QTest::keyClick(button.get(), Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(shownMenu, 3);

    // Reset because the 3 from the menu before would otherwise satisfy the next check by itself.
    shownMenu = -1;
    auto menuOnly = makeButton(std::nullopt);
    QTest::keyClick(menuOnly.get(), Qt::Key_Space);
    EXPECT_EQ(shownMenu, 3);
    EXPECT_EQ(opened.size(), 2u);
}

TEST_F(OpenWithButtonTest, DisabledIgnoresClicks)
{
    auto button = makeButton(app("Editor", true));
    button->setEnabled(false);
    QTest::mouseClick(button.get(), Qt::LeftButton, {}, button->primaryRect().center());
    QTest::mouseClick(button.get(), Qt::LeftButton, {}, button->menuRect().center());
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(shownMenu, -1);
}

// A desktop entry's name may read as markup: the tooltip shows it as it is,
// and a picture it names, a pipe here, is never read.
TEST_F(OpenWithButtonTest, TheToolTipShowsTheApplicationsNameAsItIsAndReadsNoPictureItNames)
{
    // The sentence that carries the name, whatever string tables this test has.
    struct Sentence : QTranslator
    {
        bool isEmpty() const override { return false; }
        QString translate(const char *, const char *id, const char *, int) const override
        {
            // qtTrId() passes the id where a source text would go. A null string makes Qt ask the
            // next translator, so the other ids keep their texts.
            return qstrcmp(id, "action.open_with_app") == 0 ? QStringLiteral("Open with %1") : QString();
        }
    } sentence;
    QCoreApplication::installTranslator(&sentence);
    const QString folder = test::makeTempDir();
    test::PipeReaders pipeReaders(QFile::encodeName(folder + QStringLiteral("/pipe.png")));
    // Percent-encoding also turns the slashes into %2F, so the path fits inside the quoted
    // attribute whatever the folder is called.
    const QString encodedPipe = QString::fromLatin1(QUrl::toPercentEncoding(folder + QStringLiteral("/pipe.png")));
    const QString names[] = {
        QStringLiteral("<img src=\"file:%1\">").arg(encodedPipe),
        QStringLiteral("<b>Bold</b> & <i>Co</i>"),
    };
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        OpenWithApps::Application named = app("Editor", true);
        named.name = name;
        const auto button = makeButton(named);
        button->show();
        const QPoint at = button->primaryRect().center();
        // Sent straight to the button, so the test does not depend on the pointer resting there
        // for the tooltip delay.
        QHelpEvent help(QEvent::ToolTip, at, button->mapToGlobal(at));
        QCoreApplication::sendEvent(button.get(), &help);
        // Reads the tooltip as rich text and compares what a user would see. For the second name
        // that must be "Open with <b>Bold</b> & <i>Co</i>"; a name inserted as markup would come
        // out as "Open with Bold & Co".
        EXPECT_EQ(QTextDocumentFragment::fromHtml(QToolTip::text()).toPlainText().toStdString(), qtTrId("action.open_with_app").arg(name).toStdString());
        QToolTip::hideText();
    }
    // The translator lives on this function's stack, so it is taken out again before the function
    // ends.
    QCoreApplication::removeTranslator(&sentence);
    EXPECT_EQ(pipeReaders.count(), 0) << "the pipe was opened to read a picture";
}

// The full form spells out the sentence, the compact one shows only the name and moves the
// sentence to the tooltip, and the icon-only form has no text.
TEST_F(OpenWithButtonTest, LayoutFormsOfTheSplitButton)
{
    const auto full = makeButton(app("Editor", true));
    EXPECT_EQ(full->primaryText(), qtTrId("action.open_with_app").arg(QStringLiteral("Editor")));
    const auto compact = makeButton(app("Editor", true), true);
    EXPECT_EQ(compact->primaryText(), QStringLiteral("Editor"));
    EXPECT_EQ(compact->primaryToolTip(), full->primaryText());
    const auto iconOnly = makeButton(app("Editor", true), false, true);
    EXPECT_TRUE(iconOnly->primaryText().isEmpty());
    // 7 pixels before the icon, 14 for the icon and 6 after it, 27 in all.
    EXPECT_EQ(iconOnly->primaryRect().width(), 7 + 14 + 6);
    EXPECT_EQ(iconOnly->menuRect().width(), 24);
}

// Colours other than the one at the part's corner: something is drawn there.
int inkedPixels(const QImage &image, const QRect &part)
{
    int inked = 0;
    // The top left pixel stands for the background, so the part passed in must start on an empty
    // corner. An evenly coloured part gives 0.
    const QRgb plain = image.pixel(part.topLeft());
    // QRect's bottom and right are the last pixels inside, so <= is needed to cover a 14 by 14
    // part in full, 196 pixels.
    for (int y = part.top(); y <= part.bottom(); ++y)
        for (int x = part.left(); x <= part.right(); ++x)
            inked += image.pixel(x, y) != plain ? 1 : 0;
    return inked;
}

TEST_F(OpenWithButtonTest, ADefaultApplicationWithoutAnIconStillShowsASymbol)
{
    // The default application's desktop file names an icon the theme does not have.
    for (const bool iconOnly : { true, false }) {
        SCOPED_TRACE(iconOnly ? "icon only" : "with its name");
        // app() gives a null QIcon, so whatever is drawn in the icon's place comes from the button
        // itself.
        const auto button = makeButton(app("Viewer", true), true, iconOnly);
        const QImage shown = button->grab().toImage();
        const QRect icon(iconOnly ? 7 : 8, 5, 14, 14);
        EXPECT_GT(inkedPixels(shown, icon), 10) << "not an empty square";
    }
}

// Each case opens the menu twice with a new button. The first time the list arrives in the open
// menu; the second time the list already found is shown at once, although a new lookup is being
// held at the gate.
TEST_F(OpenWithButtonTest, TheMenuShowsWhatIsKnownAtOnceAndFillsInWhenTheWorkerAnswers)
{
    const QString finding = qtTrId("file.apps_finding") + QStringLiteral("(off)");
    const struct
    {
        const char *name;
        std::optional<OpenWithApps::Application> defaultApp;
        QStringList atOnce;
    } cases[] = {
        { "with the default known", app("Editor", true), { "Editor", "-", finding } },
        { "before the default is known", std::nullopt, { finding } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        opened.clear();
        auto button = makeButton(c.defaultApp);
        // The gate goes on counting over both cases, so the checks below are relative to this
        // value.
        const int asked = gate.asked;
        // The GUI thread runs this while the worker still waits at the gate.
        QStringList whileWaiting;
        whileUp = [&](QMenu &menu) {
            // Waiting for the lookup to begin makes sure the titles are read while an answer is
            // really pending.
            test::waitUntil([&] { return gate.asked == asked + 1; }, 20000);
            whileWaiting = titles(menu);
        };
        // Row 2 exists only after the list has arrived: without a known default the menu starts
        // with a single row. Opening Viewer thus proves that the open menu was filled.
        pick = 2;
        button->showMenu();
        EXPECT_EQ(shownAtOnce, c.atOnce);
        EXPECT_EQ(whileWaiting, c.atOnce) << "the worker entered the lookup while the menu was up";
        EXPECT_TRUE(listed);
        EXPECT_EQ(opened, std::vector { app("Viewer").url }) << "the answer filled the open menu";

        // The next open shows the list found at once and asks again behind it.
        whileUp = nullptr;
        // The menu now closes without releasing the gate, so what it showed cannot come from the
        // second lookup.
        answer = false;
        pick = -1;
        button->showMenu();
        EXPECT_EQ(shownAtOnce, (QStringList { "Editor", "-", "Viewer" }));
        EXPECT_TRUE(test::waitUntil([&] { return gate.asked == asked + 2; }, 20000));
        answer = true;
        // Lets the second lookup finish before the next case, which would otherwise start with a
        // lookup still waiting at the gate.
        gate.open.release();
        pool.waitForDone();
    }
    EXPECT_FALSE(gate.onGuiThread);
}

// The button is destroyed either from inside its open menu or after the menu has closed, both
// times with the lookup held at the gate. The answer is then released and must cause neither a
// found signal nor an opened file.
TEST_F(OpenWithButtonTest, AnAnswerAfterTheButtonIsGoneReachesNoOne)
{
    for (const bool whileMenuIsUp : { true, false }) {
        SCOPED_TRACE(whileMenuIsUp ? "gone while its menu is up" : "gone after its menu closed");
        auto button = makeButton(app("Editor", true));
        int delivered = 0;
        QObject::connect(button->findChild<OpenWithListLookup *>(), &OpenWithListLookup::found, [&delivered] { ++delivered; });
        const int asked = gate.asked;
        answer = false;
        whileUp = [&](QMenu &) {
            if (!whileMenuIsUp)
                return;
            test::waitUntil([&] { return gate.asked == asked + 1; }, 20000);
            button.reset();
        };
        button->showMenu();
        // Makes sure the worker is inside the lookup before the button goes, also when the menu
        // closed too early for whileUp to wait for it.
        ASSERT_TRUE(test::waitUntil([&] { return gate.asked == asked + 1; }, 20000));
        // Does nothing in the first case, where the button was already destroyed from within its
        // menu.
        button.reset();
        // The worker answers only now.
        gate.open.release();
        // Once the pool is done, any answer has been posted, so the calls below would deliver it
        // if someone were still listening.
        pool.waitForDone();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        // Deferred deletions are not handled by processEvents(), so they are asked for by their
        // type.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(delivered, 0);
        EXPECT_TRUE(opened.empty());
    }
}

// Opens with launch and waits for the outcome on the GUI thread; false when none came.
bool openAndWait(test::ToolbarSession &fixture, const QUrl &file, const QUrl &app, const LaunchApplication &launch)
{
    // The callback's own result is ignored; tests read the outcome from the logged events and the
    // session's error message.
    bool answered = false;
    openWithApplication(fixture.session, file, app, launch, [&answered](bool) { answered = true; });
    return test::waitUntil([&answered] { return answered; }, 20000);
}

// Three launches in one session: one that works, one that fails for the shown file, and one that
// fails for another file. Each of the first two logs exactly one event, and only the second leaves
// an error message.
TEST(OpenWithApplication, LogsTheOutcomeAndShowsAFailureForTheSameFile)
{
    test::ToolbarSession fixture;
    const QUrl shown = fixture.write(QStringLiteral("a.txt"), "x");
    fixture.open(shown);
    // Throws away the events from opening the file, so that the count of 1 below belongs to the
    // launch alone.
    fixture.analytics.takeEvents();
    ASSERT_TRUE(openAndWait(fixture, shown, QUrl::fromLocalFile(QStringLiteral("/apps/ok.desktop")), [](const QUrl &, const QUrl &, QString *) { return true; }));
    QStringList events = fixture.analytics.takeEvents();
    ASSERT_EQ(events.size(), 1);
    EXPECT_TRUE(events[0].contains(QLatin1String("file_command=open_with")) && events[0].contains(QLatin1String("result=requested"))) << events[0].toStdString();
    EXPECT_FALSE(fixture.session.errorMessage());

    const auto refuse = [](const QUrl &, const QUrl &, QString *error) {
        *error = QStringLiteral("cannot start");
        return false;
    };
    ASSERT_TRUE(openAndWait(fixture, shown, QUrl(), refuse));
    events = fixture.analytics.takeEvents();
    ASSERT_EQ(events.size(), 1);
    for (const char *part : { "result=failed", "failure_stage=open", "failure_kind=other" })
        EXPECT_TRUE(events[0].contains(QLatin1String(part))) << part;
    EXPECT_EQ(fixture.session.errorMessage(), QStringLiteral("cannot start"));

    // Clears the message left by the failure before, which would otherwise make the last check
    // fail.
    fixture.session.setErrorMessage(std::nullopt);
    // b.txt is written but never opened, so the session still shows a.txt and the failure does not
    // concern the shown file.
    ASSERT_TRUE(openAndWait(fixture, fixture.write(QStringLiteral("b.txt"), "y"), QUrl(), refuse));
    EXPECT_FALSE(fixture.session.errorMessage()) << "another file is shown now";
}

// The launcher is held at a semaphore. The first launch shows that the GUI thread goes on
// meanwhile and gets one answer after the release; the second loses its session while held and
// must not be answered.
TEST(OpenWithApplication, StartsTheProgramOnAWorkerAndAnAnswerAfterTheSessionIsGoneReachesNoOne)
{
    test::ToolbarSession fixture;
    const QUrl shown = fixture.write(QStringLiteral("a.txt"), "x");
    fixture.open(shown);
    QThreadPool pool;
    QSemaphore gate;
    std::atomic<int> entered = 0;
    std::atomic<bool> onGuiThread = false;
    const LaunchApplication held = [&](const QUrl &, const QUrl &, QString *) {
        onGuiThread = onGuiThread || QThread::currentThread() == qApp->thread();
        // Raised before the wait, so the GUI thread can tell that the launch has begun while it is
        // still held.
        ++entered;
        // Never released on the GUI thread's behalf: a launch there would hold the test, so it gives up.
        gate.tryAcquire(1, 30000);
        return true;
    };
    int answers = 0;
    openWithApplication(fixture.session, shown, QUrl::fromLocalFile(QStringLiteral("/apps/ok.desktop")), held, [&answers](bool) { ++answers; }, &pool);
    // The GUI thread goes on while the program is being started.
    EXPECT_TRUE(test::waitUntil([&] { return entered == 1; }, 20000));
    // The launch has begun but is held, so an answer at this point would have been given too
    // early.
    EXPECT_EQ(answers, 0);
    gate.release();
    EXPECT_TRUE(test::waitUntil([&] { return answers == 1; }, 20000));

    // A session of its own, so that it can be destroyed in the middle of a launch while the
    // fixture's analytics service lives on.
    auto gone = std::make_unique<DocumentSession>(*fixture.analytics.service);
    openWithApplication(*gone, shown, QUrl::fromLocalFile(QStringLiteral("/apps/ok.desktop")), held, [&answers](bool) { ++answers; }, &pool);
    ASSERT_TRUE(test::waitUntil([&] { return entered == 2; }, 20000));
    gone.reset();
    gate.release();
    // The worker is finished first and the posted events are delivered next; only then does an
    // unchanged count of 1 show that the late answer was dropped.
    pool.waitForDone();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(onGuiThread);
}

// The byte 0xFF never occurs in valid UTF-8, so this name would not survive a conversion to text
// and back. It has to stay intact through the session's URL and the launch.
TEST(OpenWithApplication, ANameThatIsNotUtf8ReachesTheProgramAsItsOwnBytes)
{
    test::ToolbarSession fixture;
    const QUrl folder = fixture.write(QStringLiteral("plain.txt"), "p").adjusted(QUrl::RemoveFilename);
    const QByteArray raw = nativePath(folder) + "notes\xFF.txt";
    // Created with the system call because it takes the raw bytes of the name. O_EXCL makes it
    // fail if the file already exists.
    const int fd = ::open(raw.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    ASSERT_GE(fd, 0);
    ::close(fd);
    const QUrl file = fileUrlFromNativePath(raw);
    fixture.open(file);
    ASSERT_FALSE(fixture.session.errorMessage());
    QUrl launched;
    // Passes the session's own URL instead of the local one, so the way through the session is
    // covered too.
    ASSERT_TRUE(openAndWait(fixture, fixture.session.fileURL(), QUrl::fromLocalFile(QStringLiteral("/apps/ok.desktop")),
        [&launched](const QUrl &, const QUrl &target, QString *) {
            launched = target;
            return true;
        }));
    EXPECT_EQ(launched, file);
    // The last path segment must still carry the single byte as %FF; a replacement character would
    // appear as %EF%BF%BD.
    EXPECT_EQ(QString::fromLatin1(launched.toEncoded()).section(QLatin1Char('/'), -1), QStringLiteral("notes%FF.txt"));
}

} // namespace
