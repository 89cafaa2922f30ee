/*
 * Checks which viewer QuickLookRootView builds for a document's content and how it shows toasts,
 * copies text and hands files over, then how the log view's level chips filter its lines. Harness
 * supplies the outside services as fakes: a pasteboard held in memory, a clock fired by hand and a
 * list of handoffs. A test acts on the view and reads the effect from them. Where work finishes
 * later, such as layout, the copying of a list or a log read, the tests wait on a condition.
 */
#include "platform/pasteboard/pasteboard.h"
#include "quicklook/qllocalfilewebview.h"
#include "quicklook/qllogview.h"
#include "quicklook/qlmarkdownwebview.h"
#include "quicklook/quicklookrootview.h"
#include "shared-views/data/datagrid.h"
#include "shared-views/data/environmentrows.h"
#include "shared-views/data/structuredtreeeditor.h"
#include "shared-views/textviews/logtable.h"
#include "shared-views/textviews/sourcetextview.h"
#include "tests/platform/web/webtestsupport.h"
#include "tests/support/testsupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>

#include <gtest/gtest.h>

// Qt WebEngine needs part of its setup done before the application object exists, and the markdown
// and html cases below build web viewers.
void tolvaneTestBeforeApplication()
{
    tolvane::test::prepareWebEngine();
}

using namespace tolvane;

namespace {

class FakePasteboard final : public platform::Pasteboard
{
public:
    bool refuse = false;
    int clears = 0;
    std::unique_ptr<QMimeData> contents;

    void clearContents() override
    {
        ++clears;
        contents.reset();
    }
    bool writeObjects(QMimeData *data) override
    {
        // Ownership is taken before the refusal is decided, so refused data is freed here and the
        // previous contents stay as they were.
        std::unique_ptr<QMimeData> owned(data);
        if (refuse)
            return false;
        contents = std::move(owned);
        return true;
    }
    QString text() const { return contents ? contents->text() : QString(); }
};

// Ignores the requested delay and keeps one callback at a time: a new start() replaces the waiting
// one, stop() drops it, and a wait ends only when a test calls fire().
class ManualToastClock final : public ToastClock
{
public:
    int starts = 0;
    std::function<void()> pending;

    void start(int, std::function<void()> fire) override
    {
        ++starts;
        pending = std::move(fire);
    }
    void stop() override { pending = {}; }
    void fire()
    {
        // The slot is emptied before the callback runs, so a callback that starts the clock again
        // keeps its new wait, and a second fire() without a new start does nothing.
        if (auto f = std::exchange(pending, {}))
            f();
    }
};

struct Harness
{
    FakePasteboard pasteboard;
    std::shared_ptr<ManualToastClock> clock = std::make_shared<ManualToastClock>();
    std::vector<QuickLookHandoffPayload> handoffs;

    // The returned services hold the address of the pasteboard and of this harness, so the harness
    // must stay in place and outlive the root view that uses them; the clock is shared.
    QuickLookRootView::Services services()
    {
        QuickLookRootView::Services s;
        s.pasteboard = &pasteboard;
        s.toastClock = clock;
        s.sendHandoff = [this](const QuickLookHandoffPayload &p) { handoffs.push_back(p); };
        // The markdown case below expects basic rendering with this switched off.
        s.markdownEditorAvailable = false;
        return s;
    }
};

// The name goes into both the shown name and the path, so big.csv becomes /home/user/big.csv, the
// target the handoff test expects.
QuickLookDocument documentWith(QuickLookDocument::Content content, const QString &name = QStringLiteral("file.txt"))
{
    QuickLookDocument document;
    document.info.url = QUrl::fromLocalFile(QStringLiteral("/home/user/") + name);
    document.info.name = name;
    document.content = std::move(content);
    return document;
}

DelimitedTable tableOf(const QByteArray &csv)
{
    DelimitedTableReadResult read = DelimitedTable::read(csv, QUrl::fromLocalFile(QStringLiteral("/t.csv")), true, PreviewScope::quickLook);
    return *read.table;
}

} // namespace

// ---- what the root view shows

TEST(QuickLookRootView, EachContentCaseGetsItsViewer)
{
    Harness harness;
    struct Case
    {
        const char *name;
        QuickLookDocument::Content content;
        std::function<bool(QWidget *)> isExpected;
    };
    const Case cases[] = {
        { "environment", QuickLookDocument::Environment { EnvironmentEntry::parse(u"A=1\n", true) }, [](QWidget *w) { return qobject_cast<EnvironmentRows *>(w); } },
        { "empty environment", QuickLookDocument::Environment {},
          [](QWidget *w) {
              // A failed qobject_cast gives null, so title() and symbol() are read only from a
              // viewer of the right type. The title compared is a text key, as no translation is
              // loaded here.
              auto *u = qobject_cast<QLUnavailable *>(w);
              return u && u->title() == QLatin1String("file.empty") && u->symbol() == QLatin1String("lock");
          } },
        { "structured", QuickLookDocument::Structured { QStringLiteral("$"), StructuredValue::decode(QByteArrayView("{\"a\":1}"), QStringLiteral("json"), PreviewScope::quickLook) },
          [](QWidget *w) { return qobject_cast<StructuredTreeEditor *>(w); } },
        { "table", QuickLookDocument::Table { tableOf("a,b\n1,2\n") }, [](QWidget *w) { return qobject_cast<DataGrid *>(w); } },
        { "table without headers", QuickLookDocument::Table { tableOf("") },
          [](QWidget *w) {
              auto *u = qobject_cast<QLUnavailable *>(w);
              return u && u->title() == QLatin1String("table.empty") && u->symbol() == QLatin1String("tablecells");
          } },
        { "log", QuickLookDocument::Log { QStringLiteral("ERROR x\n") }, [](QWidget *w) { return qobject_cast<QLLogView *>(w); } },
        { "source", QuickLookDocument::Source { QStringLiteral("int x;\n"), QStringLiteral("cpp") }, [](QWidget *w) { return qobject_cast<SourceTextView *>(w); } },
        { "failure", QuickLookDocument::Failure { QStringLiteral("It broke."), {} },
          [](QWidget *w) {
              auto *f = qobject_cast<QLFailure *>(w);
              return f && f->title() == QLatin1String("quicklook.load_failed") && f->description() == QLatin1String("It broke.") && f->actionButton();
          } },
        { "image", QuickLookDocument::Image { QImage(20, 10, QImage::Format_RGB32) }, [](QWidget *w) { return w->accessibleName() == QLatin1String("file.txt"); } },
        { "markdown", QuickLookDocument::Markdown { QStringLiteral("# x") },
          [](QWidget *w) {
              auto *m = qobject_cast<QLMarkdownWebView *>(w);
              return m && m->basicRendering();
          } },
        { "html", QuickLookDocument::Html {}, [](QWidget *w) { return qobject_cast<QLLocalFileWebView *>(w); } },
        { "font waits for its viewer", QuickLookDocument::Font {},
          [](QWidget *w) {
              auto *u = qobject_cast<QLUnavailable *>(w);
              return u && u->title() == QLatin1String("file.txt");
          } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QuickLookRootView root(documentWith(c.content), harness.services());
        ASSERT_NE(root.viewer(), nullptr);
        EXPECT_TRUE(c.isExpected(root.viewer()));
        EXPECT_EQ(root.notice(), nullptr);
    }
}

TEST(QuickLookRootView, ANoticeSitsAboveTheViewer)
{
    Harness harness;
    QuickLookDocument document = documentWith(QuickLookDocument::Log { QStringLiteral("x\n") });
    document.notice = QStringLiteral("Showing the start.");
    QuickLookRootView root(std::move(document), harness.services());
    root.resize(600, 400);
    root.show();
    ASSERT_NE(root.notice(), nullptr);
    EXPECT_EQ(root.notice()->message(), QStringLiteral("Showing the start."));
    // Positions are right only after the layout has run, hence the wait. QRect::bottom() is the
    // last row inside, so a notice 30 high at 0 ends at 29 and passes with the viewer starting at
    // 30.
    EXPECT_TRUE(test::waitUntil([&] { return root.notice()->geometry().bottom() < root.viewer()->geometry().top(); }));
    EXPECT_EQ(root.notice()->geometry().top(), 0);
}

// ---- toast

TEST(QuickLookRootView, TheToastRestartsOnlyForADifferentText)
{
    Harness harness;
    QuickLookRootView root(documentWith(QuickLookDocument::Log { QStringLiteral("x\n") }), harness.services());
    // Different texts are copied but both give the same toast, status.copied, and the toast's text
    // is what decides whether the clock restarts.
    root.copy(QStringLiteral("a"), false);
    root.copy(QStringLiteral("b"), false);
    EXPECT_EQ(root.toast(), QStringLiteral("status.copied"));
    // The same text twice: the first wait runs on.
    EXPECT_EQ(harness.clock->starts, 1);

    root.openInApp();
    EXPECT_EQ(harness.clock->starts, 2);
    ASSERT_TRUE(root.toast());
    EXPECT_NE(*root.toast(), QStringLiteral("status.copied"));

    harness.clock->fire();
    EXPECT_FALSE(root.toast());
    EXPECT_FALSE(root.toastLabel()->isVisible());
}

TEST(QuickLookRootView, TheToastLetsClicksThroughToTheViewer)
{
    Harness harness;
    QuickLookRootView root(documentWith(QuickLookDocument::Log { QStringLiteral("x\n") }), harness.services());
    root.resize(600, 400);
    root.show();
    root.setToast(QStringLiteral("hello"));
    EXPECT_TRUE(root.toastLabel()->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(root.toastLabel()->geometry().top(), 48);
    const QRect toast = root.toastLabel()->geometry();
    // Halving whole numbers can lose a pixel: a toast 101 wide in 600 starts at 249, and 249 + 50
    // is 299 against a centre of 300.
    EXPECT_LE(std::abs(toast.left() + toast.width() / 2 - root.width() / 2), 1);
}

// ---- copying

TEST(QuickLookRootView, CopiesMarkConcealedValuesAndAFailedCopyKeepsTheClipboard)
{
    Harness harness;
    QuickLookRootView root(documentWith(QuickLookDocument::Log { QStringLiteral("x\n") }), harness.services());

    root.copy(QStringLiteral("secret"), true);
    ASSERT_TRUE(harness.pasteboard.contents);
    EXPECT_EQ(harness.pasteboard.text(), QStringLiteral("secret"));
    EXPECT_TRUE(harness.pasteboard.contents->hasFormat(QString::fromLatin1(platform::passwordManagerHintType)));

    root.copy(QStringLiteral("KEY"), false);
    // A copy that is not concealed replaces the data, so the hint from the previous one does not
    // remain.
    EXPECT_FALSE(harness.pasteboard.contents->hasFormat(QString::fromLatin1(platform::passwordManagerHintType)));

    harness.pasteboard.refuse = true;
    root.copy(QStringLiteral("lost"), false);
    EXPECT_EQ(root.toast(), QStringLiteral("file.copy_failed"));
    EXPECT_EQ(harness.pasteboard.text(), QStringLiteral("KEY"));
    // Only a successful write replaces the fake's contents, so KEY survives. A clear before the
    // refused write would have emptied them and raised this count.
    EXPECT_EQ(harness.pasteboard.clears, 0);
}

TEST(QuickLookRootView, CopyingANodeGivesAScalarsTextOrAnObjectsPrettyJson)
{
    Harness harness;
    const StructuredValue value = StructuredValue::decode(QByteArrayView(R"({"name":"Ada","n":42,"ok":true,"none":null,"list":[1,2]})"), QStringLiteral("json"), PreviewScope::quickLook);
    QuickLookRootView root(documentWith(QuickLookDocument::Structured { QStringLiteral("$"), value }), harness.services());
    ASSERT_TRUE(root.structuredRoot());
    const auto &children = root.structuredRoot()->children();
    // Finds a direct child by its key and gives a null pointer when there is none, which the loop
    // asserts against before copying.
    auto child = [&](const QString &key) {
        for (const auto &c : children)
            if (c->key() == key)
                return c;
        return StructuredEditNode::Ptr();
    };
    const std::pair<QString, QString> scalars[] = { { QStringLiteral("name"), QStringLiteral("Ada") }, { QStringLiteral("n"), QStringLiteral("42") },
                                                     { QStringLiteral("ok"), QStringLiteral("true") }, { QStringLiteral("none"), QStringLiteral("null") } };
    for (const auto &[key, text] : scalars) {
        SCOPED_TRACE(key.toStdString());
        ASSERT_TRUE(child(key));
        root.copyValue(child(key));
        EXPECT_EQ(harness.pasteboard.text(), text);
    }
    root.copyValue(child(QStringLiteral("list")));
    // The list's text may arrive after copyValue() returns. The pasteboard still holds the word
    // null from the last scalar, which has no bracket, so the wait cannot end on the old text.
    ASSERT_TRUE(test::waitUntil([&] { return harness.pasteboard.text().contains(QLatin1Char('[')); }));
    EXPECT_EQ(harness.pasteboard.text(), child(QStringLiteral("list"))->value().json(true));
    // Compact [1,2] has no line break, so one here shows that the indented form was copied.
    EXPECT_TRUE(harness.pasteboard.text().contains(QLatin1Char('\n')));
}

// ---- opening in the application

TEST(QuickLookRootView, TheFailureButtonHandsTheFileToTheApplication)
{
    Harness harness;
    QuickLookRootView root(documentWith(QuickLookDocument::Failure { QStringLiteral("Too large."), {} }, QStringLiteral("big.csv")), harness.services());
    auto *failure = qobject_cast<QLFailure *>(root.viewer());
    ASSERT_NE(failure, nullptr);
    failure->actionButton()->click();
    ASSERT_EQ(harness.handoffs.size(), 1u);
    EXPECT_EQ(harness.handoffs[0].action, QStringLiteral("openFile"));
    EXPECT_EQ(harness.handoffs[0].target, QStringLiteral("/home/user/big.csv"));
    // Opening a file sends no display settings, so these three optional fields stay unset.
    EXPECT_FALSE(harness.handoffs[0].format || harness.handoffs[0].theme || harness.handoffs[0].fontSize);
    // The opening text (its table is the extension's; here the key stands for it).
    ASSERT_TRUE(root.toast());
    EXPECT_TRUE(root.toast()->startsWith(QStringLiteral("quicklook.opening_file")));
}

// ---- the log view

TEST(QLLogView, ChipsFilterTheLinesByLevel)
{
    QStringList copied;
    QLLogView view(QStringLiteral("INFO start\nERROR broke\nWARN careful\nERROR again\n"), [&](const QString &text) { copied << text; });
    ASSERT_EQ(view.chips().size(), 5);
    const LogLevel order[] = { LogLevel::all, LogLevel::error, LogLevel::warn, LogLevel::info, LogLevel::debug };
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(view.chips()[i]->level(), order[i]);
    EXPECT_TRUE(view.chips()[0]->isChecked());
    // The model is fetched at each call, so the count stays right if the table changes its model
    // between reads.
    auto rows = [&] { return view.table().table().model()->rowCount(); };
    // The rows may come in after construction, and the version rises when a new result is in;
    // counting earlier could see an unfilled table.
    ASSERT_TRUE(test::waitUntil([&] { return view.table().version() >= 1; }));
    // Four lines, each ended by a line break; the last break adds no fifth, empty row.
    EXPECT_EQ(rows(), 4);

    // Noted before the click, so a result that comes in at once still counts as newer.
    const int before = view.table().version();
    view.chips()[1]->click();
    EXPECT_EQ(view.level(), LogLevel::error);
    EXPECT_TRUE(view.chips()[1]->isChecked());
    EXPECT_FALSE(view.chips()[0]->isChecked());
    ASSERT_TRUE(test::waitUntil([&] { return view.table().version() > before; }));
    EXPECT_EQ(rows(), 2);

    // The chip already chosen starts no new read.
    const int settled = view.table().version();
    view.chips()[1]->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(view.table().version(), settled);
    EXPECT_TRUE(view.chips()[1]->isChecked());

    // No line has the debug level, yet the version still rises, so an empty result also counts as
    // a finished read.
    view.chips()[4]->click();
    ASSERT_TRUE(test::waitUntil([&] { return view.table().version() > settled; }));
    EXPECT_EQ(rows(), 0);
}
