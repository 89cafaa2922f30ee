/*
 * Checks the clipboard data MarkdownClipboard builds from a rendered document and from a table.
 * The results are plain QMimeData objects read back by format, so the system clipboard is not
 * touched. Nothing to copy ends in two ways: an empty document throws, an empty table gives a null
 * pointer.
 */
#include "shared-views/web/markdownclipboard.h"

#include "core/files/fileerror.h"
#include "core/office/rtfreader.h"

#include <QMimeData>
#include <QTextDocument>

#include <gtest/gtest.h>

void tolvaneTestBeforeApplication()
{ }

namespace tolvane {
namespace {

TEST(MarkdownClipboardTest, RichCopyCarriesHTMLPlainTextAndRTF)
{
    // Holds markup that must vanish from the plain text and two characters outside ASCII that must
    // survive in every form.
    const QString fragment = QStringLiteral("<h1>Title</h1><p>Some <strong>bold</strong> text, 世界</p><ul><li>one</li></ul>");
    const std::unique_ptr<QMimeData> data = MarkdownClipboard::richCopy(fragment);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->data(QStringLiteral("text/html")), MarkdownClipboard::wrapFragment(fragment));
    // The wrapper names the charset, so a reader of the bare bytes does not have to guess it.
    EXPECT_TRUE(data->data(QStringLiteral("text/html")).startsWith("<html><head><meta charset=\"utf-8\"></head><body>"));
    const QString plain = data->text();
    EXPECT_TRUE(plain.contains(QStringLiteral("Title")));
    EXPECT_TRUE(plain.contains(QStringLiteral("Some bold text, 世界")));
    EXPECT_FALSE(plain.contains(QLatin1Char('<')));

    const QByteArray rtf = data->data(QStringLiteral("text/rtf"));
    ASSERT_TRUE(rtf.startsWith("{\\rtf"));
    // The peer reading of our RTF gives the same words back.
    const RtfReader::Result read = RtfReader::read(rtf, PreviewScope::application, {}, {});
    EXPECT_TRUE(read.text->toPlainText().contains(QStringLiteral("Some bold text, 世界")));
}

TEST(MarkdownClipboardTest, AnEmptyDocumentIsAnError)
{
    // Caught by hand so that the error code can be checked too; a call that returns normally runs
    // into FAIL.
    try {
        MarkdownClipboard::richCopy(QString());
        FAIL() << "copied";
    } catch (const FileError &error) {
        EXPECT_EQ(error.code(), FileErrorCode::fileReadCorruptFile);
    }
}

TEST(MarkdownClipboardTest, TableCopyCarriesWhatTheTableHas)
{
    struct Row
    {
        const char *name;
        QString html;
        QString tsv;
        QStringList formats;
    };
    const Row rows[] = {
        { "both", QStringLiteral("<table><tr><td>a</td></tr></table>"), QStringLiteral("a\tb"),
            { QStringLiteral("text/plain"), QStringLiteral("text/tab-separated-values"), QStringLiteral("text/html") } },
        { "text only", QString(), QStringLiteral("a\tb"), { QStringLiteral("text/plain"), QStringLiteral("text/tab-separated-values") } },
        { "markup only", QStringLiteral("<table></table>"), QString(), { QStringLiteral("text/html") } },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const std::unique_ptr<QMimeData> data = MarkdownClipboard::tableCopy(row.html, row.tsv);
        ASSERT_TRUE(data);
        // Both lists are sorted because only the set of formats matters. A missing part must leave
        // its formats out entirely rather than offer them empty: markup alone gives no text/plain.
        QStringList formats = data->formats();
        formats.sort();
        QStringList expected = row.formats;
        expected.sort();
        EXPECT_EQ(formats, expected);
        if (!row.tsv.isEmpty()) {
            EXPECT_EQ(data->data(QStringLiteral("text/tab-separated-values")), row.tsv.toUtf8());
        }
    }
    EXPECT_FALSE(MarkdownClipboard::tableCopy(QString(), QString())) << "an empty table leaves the clipboard alone";
}

} // namespace
} // namespace tolvane
