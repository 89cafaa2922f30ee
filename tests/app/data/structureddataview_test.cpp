/*
 * Checks what a StructuredDataView shows for files opened through a DocumentSession: progress, a
 * quick tree of the first records, the whole tree, text or an error. open() writes and loads a
 * file and returns the session's TextPreviewState, whose flags the tests change and whose
 * treeRoot() tells when the whole tree exists. A view is built on the session after that. Its
 * content changes while the event loop runs, so most outcomes are polled for.
 */
#include "app/data/structureddataview.h"

#include "app/session/documentsession.h"
#include "app/textviews/textpreviewstate.h"
#include "shared-views/data/structuredtreeeditor.h"
#include "shared-views/data/structuredtreemodel.h"
#include "tests/app/session/sessiontestsupport.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace tolvane;
using Content = StructuredDataView::Content;

namespace {

class StructuredDataViewTest : public ::testing::Test
{
protected:
    std::shared_ptr<TextPreviewState> open(const QString &name, const QByteArray &bytes)
    {
        const QString file = m_dir + QLatin1Char('/') + name;
        test::writeFile(file, bytes);
        session.open(QUrl::fromLocalFile(file), AnalyticsPreviewSource::osOpen, AnalyticsSurface::window);
        session.fileWatcher().stop();
        const std::shared_ptr<TextPreviewState> state = session.text();
        // EXPECT and not ASSERT, since a function that returns a value cannot use the fatal form.
        EXPECT_TRUE(test::waitUntil([&] { return state->loaded(); }));
        return state;
    }

    test::SessionAnalytics analytics;
    DocumentSession session { *analytics.service };

private:
    QString m_dir = test::makeTempDir();
};

// The first 64 lines are padded with 10 characters whatever padding says, so they take about 2 KB
// in all. With 40000 lines and a padding of 200 the whole is about 9 MB, which leaves time to see
// the quick tree before the full one.
QByteArray jsonLines(int lines, int padding)
{
    QByteArray text;
    for (int line = 0; line < lines; ++line)
        text += "{\"n\": " + QByteArray::number(line) + ", \"pad\": \"" + QByteArray(line < 64 ? 10 : padding, 'x') + "\"}\n";
    return text;
}

TEST_F(StructuredDataViewTest, ALargeJsonLinesFileShowsItsFirstRecordsThenTheWholeTree)
{
    const std::shared_ptr<TextPreviewState> state = open(QStringLiteral("big.jsonl"), jsonLines(40000, 200));
    StructuredDataView view(session);
    bool sawQuickTree = false;
    ASSERT_TRUE(test::waitUntil([&] {
        // The quick tree is a passing state, so it is checked inside the poll; after the wait it
        // is gone.
        if (view.firstRecords() && view.content() == Content::tree) {
            sawQuickTree = true;
            EXPECT_FALSE(view.treeEditor()->isCopyValueEnabled());
            EXPECT_FALSE(view.treeEditor()->treeModel()->editing());
            // The root of the quick tree holds 64 records, as many as there are short lines.
            EXPECT_EQ(view.treeEditor()->treeModel()->rowCount(view.treeEditor()->treeModel()->index(0, 0)), 64);
        }
        // Waits until the view's model has taken over the finished root, not just until the state
        // has one.
        return state->treeRoot() != nullptr && view.treeEditor() && view.treeEditor()->treeModel()->root() == state->treeRoot();
    }, 20000));
    EXPECT_TRUE(sawQuickTree);
    EXPECT_EQ(view.firstRecords(), nullptr);
    EXPECT_TRUE(view.treeEditor()->isCopyValueEnabled());
    EXPECT_EQ(view.treeEditor()->treeModel()->rowCount(view.treeEditor()->treeModel()->index(0, 0)), 40000);
}

TEST_F(StructuredDataViewTest, EditingReadsNoQuickTree)
{
    const std::shared_ptr<TextPreviewState> state = open(QStringLiteral("edit.jsonl"), jsonLines(20000, 200));
    // Set before the view exists, so the view starts out in edit mode and shows progress until the
    // whole tree is there.
    session.setEditing(true);
    StructuredDataView view(session);
    EXPECT_EQ(view.content(), Content::progress);
    ASSERT_TRUE(test::waitUntil([&] {
        // Repeated on each poll, so a quick tree seen at one of them fails the test.
        EXPECT_EQ(view.firstRecords(), nullptr);
        return view.content() == Content::tree;
    }, 20000));
    EXPECT_TRUE(view.treeEditor()->treeModel()->editing());
}

TEST_F(StructuredDataViewTest, TheTextModeRendersTheTreeAsJson)
{
    const std::shared_ptr<TextPreviewState> state = open(QStringLiteral("a.json"), R"({"b": [1, 2], "a": "x"})");
    StructuredDataView view(session);
    ASSERT_TRUE(test::waitUntil([&] { return view.content() == Content::tree && state->treeRoot(); }));
    state->setShowsTree(false);
    ASSERT_TRUE(test::waitUntil([&] { return view.content() == Content::text && view.raw(); }));
    const QString pretty = *view.raw();
    EXPECT_TRUE(pretty.contains(QLatin1Char('\n')));
    state->setPretty(false);
    // Compact JSON has no line break, so the missing newline tells that the text was rendered
    // anew.
    ASSERT_TRUE(test::waitUntil([&] { return view.raw() && !view.raw()->contains(QLatin1Char('\n')); }));
    EXPECT_EQ(view.content(), Content::text);

    // A property list's tree shows as JSON too.
    const std::shared_ptr<TextPreviewState> plist = open(QStringLiteral("p.plist"),
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>k</key><string>v</string></dict></plist>\n");
    plist->setShowsTree(false);
    StructuredDataView text(session);
    ASSERT_TRUE(test::waitUntil([&] { return text.content() == Content::text && text.raw(); }));
    // The XML source has k only between tags, so the quoted key can come only from the rendered
    // JSON.
    EXPECT_TRUE(text.raw()->contains(QStringLiteral("\"k\"")));
}

TEST_F(StructuredDataViewTest, ABuildFailureShowsTheErrorOrTheFilesOwnText)
{
    const std::shared_ptr<TextPreviewState> state = open(QStringLiteral("bad.json"), "{\"a\": ");
    StructuredDataView view(session);
    ASSERT_TRUE(test::waitUntil([&] { return view.content() == Content::error; }));
    state->setShowsTree(false);
    EXPECT_EQ(view.content(), Content::text);
    EXPECT_NE(view.textView(), nullptr);
    // The input breaks off after the key, so there is no tree to render. The text view is there at
    // once, without a wait, and raw() stays empty.
    EXPECT_FALSE(view.raw());
}

} // namespace
