/*
 * Checks how file names are taken from the header pairs of a diff, first on the bare function and
 * then through a shown view. The function gives its list at once, while the view reports through a
 * signal, so the second test waits for it before looking.
 */
#include "app/textviews/diffview.h"

#include "app/session/documentsession.h"
#include "tests/app/session/sessiontestsupport.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace tolvane;

namespace {

TEST(DiffFiles, ListsTheFilesOfHeaderPairs)
{
    struct Row
    {
        const char *name;
        QString diff;
        QList<DiffFile> files;
    };
    // The number beside a name is the offset of the "---" line that pairs up: "--- a/one\n" is 10
    // characters long, so the second minus line starts at 10, and "x\r\n" puts q at 3.
    const Row rows[] = {
        { "prefixes_removed", "--- a/src/x.c\n+++ b/src/x.c\n", { { "src/x.c", 0 } } },
        { "added_file", "--- /dev/null\n+++ b/new.txt\n", { { "new.txt", 0 } } },
        { "removed_file", "--- a/old.txt\n+++ /dev/null\n", { { "old.txt", 0 } } },
        { "tab_cuts_the_name", "--- a/x.c\t2024-01-01 10:00\n+++ b/x.c\t2024-01-02\n", { { "x.c", 0 } } },
        { "plus_without_minus", "+++ b/x\n", {} },
        { "second_minus_wins", "--- a/one\n--- a/two\n+++ b/two\n", { { "two", 10 } } },
        { "crlf_offsets", "x\r\n--- a/q\r\n+++ b/q\r\n", { { "q", 3 } } },
        { "no_headers", "just text\n-a\n+b\n", {} },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(diffFiles(row.diff), row.files);
    }
}

TEST(DiffView, WithoutHeadersShowsNoChipBar)
{
    test::SessionAnalytics analytics;
    DocumentSession session { *analytics.service };
    DiffView view(QStringLiteral("just text\n-a\n+b\n"), session);
    view.show();
    QSignalSpy found(&view, &DiffView::filesFound);
    ASSERT_TRUE(found.wait(5000));
    EXPECT_TRUE(view.files().isEmpty());
    EXPECT_TRUE(view.chips().isEmpty());
    EXPECT_EQ(view.sourceView().codeView().toPlainText(), QStringLiteral("just text\n-a\n+b\n"));
}

} // namespace
