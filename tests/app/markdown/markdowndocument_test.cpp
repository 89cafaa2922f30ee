/*
 * Drives a Markdown document together with its session, with the tests taking the part of the
 * page. Edits, toasts and errors are passed straight to the document, while saving, reloading,
 * copying and exporting go through the handlers found on the session. The usual order is to write
 * a file, open it in a session, build the document on that session and let it appear; after a
 * successful read the handlers are in place. Results are judged by the bytes on disk, the
 * session's flags and messages, the recorded link calls and the analytics events.
 */
#include "app/markdown/markdowndocument.h"

#include "app/session/documentsession.h"
#include "core/base/previewscope.h"
#include "core/files/fileerror.h"
#include "core/files/pathname.h"
#include "tests/app/session/sessiontestsupport.h"
#include "tests/support/linebreakcases.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

// These tests need nothing prepared ahead of the application.
void tolvaneTestBeforeApplication()
{ }

namespace tolvane {
namespace {

// Reads the raw bytes through a fresh QFile without text mode, so marks and line breaks come back
// as they are on disk.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// By default QStringEncoder writes no byte order mark, so callers put the mark in front
// themselves. A name outside Qt's built-in encodings, such as GB18030, needs a Qt built with ICU.
QByteArray encoded(const char *encoding, const QString &text)
{
    QStringEncoder encoder(encoding);
    return encoder.encode(text);
}

// What a link click made the application do.
struct LinkCalls
{
    QList<QUrl> external;
    QList<QUrl> windows;
    QList<QUrl> revealed;

    // The callbacks hold this object's address, so it must stay in place for as long as a document
    // uses them. Assigning a fresh value empties the lists without breaking that.
    MarkdownLinkOpener opener()
    {
        return { [this](const QUrl &url) { external << url; }, [this](const QUrl &url, AnalyticsPreviewSource) { windows << url; },
            [this](const QUrl &url) { revealed << url; } };
    }
};

class MarkdownDocumentTest : public ::testing::Test
{
protected:
    // May be called again within a test: it makes a new folder, session and document. The session
    // opens the file before the document exists, because edits count only while the session shows
    // the document's own file.
    void open(const QString &name, const QByteArray &bytes)
    {
        m_dir = test::makeTempDir();
        m_path = m_dir + QLatin1Char('/') + name;
        m_url = test::writeFile(m_path, bytes);
        m_session = std::make_unique<DocumentSession>(*m_analytics.service);
        m_session->open(m_url, AnalyticsPreviewSource::osOpen, AnalyticsSurface::window);
        m_document = std::make_unique<MarkdownDocument>(m_url, *m_session, *m_analytics.service, m_links.opener());
        m_document->appear();
    }

    // Runs the handler found on the session, so it needs a document whose file has been read.
    void save() { m_session->saveHandler()(m_url); }

    // Members are destroyed in reverse order, so the document goes before the session, and both go
    // before the analytics and link records they were given.
    test::SessionAnalytics m_analytics;
    LinkCalls m_links;
    QString m_dir;
    QString m_path;
    QUrl m_url;
    std::unique_ptr<DocumentSession> m_session;
    std::unique_ptr<MarkdownDocument> m_document;
};

TEST_F(MarkdownDocumentTest, AnEditedFileIsSavedInItsEncodingWithItsMark)
{
    // The text mixes Chinese and German letters, so the encodings below give different bytes for
    // it and a wrong guess would show.
    const QString text = QStringLiteral("# 标题\n\nGrüße, 世界\n");
    const QString edit = QStringLiteral("# 标题\n\nGrüße, 世界!\n");
    struct Row
    {
        const char *name;
        QByteArray mark;
        const char *encoding;
    };
    // Marks are given as C strings, which works because none holds a zero byte. The last two rows
    // have no mark, so their encoding must be found from the content.
    const Row rows[] = {
        { "UTF-16 LE with mark", QByteArray("\xFF\xFE"), "UTF-16LE" },
        { "UTF-16 BE with mark", QByteArray("\xFE\xFF"), "UTF-16BE" },
        { "UTF-8 with mark", QByteArray("\xEF\xBB\xBF"), "UTF-8" },
        { "UTF-8", QByteArray(), "UTF-8" },
        { "GB18030", QByteArray(), "GB18030" },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        open(QStringLiteral("doc.md"), row.mark + encoded(row.encoding, text));
        // The mark must not turn up as a character in the text.
        ASSERT_EQ(m_document->sourceText(), text);
        m_document->handleMarkdownChange(edit);
        EXPECT_TRUE(m_session->hasUnsavedChanges());
        save();
        // Built from the row's own mark and encoding, so a save that turned the file into plain
        // UTF-8 would fail in the other rows.
        EXPECT_EQ(readAll(m_path), row.mark + encoded(row.encoding, edit));
        EXPECT_EQ(m_document->savedText(), edit);
    }
}

TEST_F(MarkdownDocumentTest, AnEmptyFileSavesAsItWasRead)
{
    // A lone mark reads as empty text just as an empty file does, yet saving has to write its two
    // bytes back.
    for (const QByteArray &bytes : { QByteArray(), QByteArray("\xFF\xFE") }) {
        SCOPED_TRACE(bytes.toHex().constData());
        open(QStringLiteral("empty.md"), bytes);
        EXPECT_TRUE(m_document->sourceText().isEmpty());
        save();
        EXPECT_EQ(readAll(m_path), bytes);
    }
}

TEST_F(MarkdownDocumentTest, TextTheEncodingCannotHoldIsNotWritten)
{
    // No UTF-8, GB 18030 or Big5 reading takes 0xFF: this is read as Latin-1.
    const QByteArray original("caf\xE9 \xFF\n");
    open(QStringLiteral("latin.md"), original);
    const QString read = m_document->sourceText();
    // Latin-1 gives each byte the code point of the same number, so E9 is é and FF is ÿ.
    ASSERT_EQ(read, QString::fromLatin1(original));
    // The emoji is U+1F600, far above the U+00FF where Latin-1 ends.
    m_document->handleMarkdownChange(read + QStringLiteral("😀\n"));
    // Caught by hand because the error's code is checked too, not just its type.
    try {
        save();
        FAIL() << "saved";
    } catch (const FileError &error) {
        EXPECT_EQ(error.code(), FileErrorCode::fileWriteInapplicableStringEncoding);
    }
    // A refused save leaves the old file whole, and the edit still counts as unsaved, so neither
    // version is lost.
    EXPECT_EQ(readAll(m_path), original);
    EXPECT_EQ(m_document->savedText(), read);
    EXPECT_TRUE(m_session->hasUnsavedChanges());
}

TEST_F(MarkdownDocumentTest, EditsSetTheDirtyFlagOnlyForTheShownDocument)
{
    open(QStringLiteral("doc.md"), "one\n");
    const QUuid trigger = m_document->reloadTrigger();
    // The flag comes from comparing with the saved text and not from the mere arrival of an edit,
    // so reporting the same text sets nothing.
    m_document->handleMarkdownChange(QStringLiteral("one\n"));
    EXPECT_FALSE(m_session->hasUnsavedChanges());
    m_document->handleMarkdownChange(QStringLiteral("two\n"));
    EXPECT_TRUE(m_session->hasUnsavedChanges());
    EXPECT_EQ(m_document->reloadTrigger(), trigger) << "an edit is not mounted again";
    m_document->handleMarkdownChange(QStringLiteral("one\n"));
    EXPECT_FALSE(m_session->hasUnsavedChanges()) << "back to the saved text";

    // While the session is read-only an edit is dropped altogether, leaving the text at "one". The
    // setting is undone so that the next check depends on the other file alone.
    m_session->setReadOnlyInline(true);
    m_document->handleMarkdownChange(QStringLiteral("three\n"));
    EXPECT_EQ(m_document->sourceText(), QStringLiteral("one\n"));
    m_session->setReadOnlyInline(false);

    const QUrl other = test::writeFile(m_dir + QStringLiteral("/other.md"), "other\n");
    // The session now shows other.md while this document still stands for doc.md, as when a page
    // reports an edit late. That edit must not reach the text.
    m_session->open(other, AnalyticsPreviewSource::osOpen, AnalyticsSurface::window);
    m_document->handleMarkdownChange(QStringLiteral("late\n"));
    EXPECT_EQ(m_document->sourceText(), QStringLiteral("one\n"));
}

// The page's editor hands back its whole text with LF breaks only.
TEST_F(MarkdownDocumentTest, PageEditsKeepEveryUntouchedLineBreak)
{
    for (const test::LineBreakCase &row : test::lineBreakCases()) {
        SCOPED_TRACE(row.name);
        // What the page sees: a file "a\r\nb" reaches it as "a\nb", so the original breaks must be
        // put back when the text returns.
        const QString lf = test::lfForm(QString::fromUtf8(row.bytes));
        QString typed = lf;
        typed.insert(test::typedOffset(lf), u'X');
        QString added = lf;
        added.insert(test::newLineOffset(lf), QStringLiteral("\nN"));
        // Pairs the text the page reports with the bytes the file must then hold, once for a typed
        // letter and once for an added line.
        const std::pair<QString, QByteArray> edits[] = { { typed, row.typed }, { added, row.newLine } };
        for (const auto &[page, saved] : edits) {
            // Opened afresh for each edit, because the previous round has saved over its file.
            open(QStringLiteral("doc.md"), row.bytes);
            // Entering and leaving editing reports the text unchanged.
            m_document->handleMarkdownChange(lf);
            EXPECT_FALSE(m_session->hasUnsavedChanges()) << "entering and leaving editing changes nothing";
            EXPECT_EQ(m_document->sourceText().toUtf8(), row.bytes);
            m_document->handleMarkdownChange(page);
            EXPECT_TRUE(m_session->hasUnsavedChanges());
            save();
            EXPECT_EQ(readAll(m_path), saved);
            // Reporting the first text again after the save must bring back the breaks as they
            // were read. It now differs from what was saved, so the document counts as changed.
            m_document->handleMarkdownChange(lf);
            EXPECT_EQ(m_document->sourceText().toUtf8(), row.bytes) << "typed back, the file's breaks return";
            EXPECT_TRUE(m_session->hasUnsavedChanges());
        }
    }
}

TEST_F(MarkdownDocumentTest, OutsideChangesReloadThroughTheSession)
{
    open(QStringLiteral("doc.md"), "one\n");
    const QUuid trigger = m_document->reloadTrigger();
    test::writeFile(m_path, "changed\n");
    // The first call fetches the handler from the session, the second runs it.
    m_session->onReloadFromDisk()();
    EXPECT_EQ(m_document->sourceText(), QStringLiteral("changed\n"));
    EXPECT_EQ(m_document->savedText(), QStringLiteral("changed\n"));
    // A new trigger has the page mount the text again, which an outside change needs and an edit
    // must avoid.
    EXPECT_NE(m_document->reloadTrigger(), trigger);

    // With the file gone the reload throws, but text and save handler remain, so the content can
    // still be written back.
    QFile::remove(m_path);
    EXPECT_THROW(m_session->onReloadFromDisk()(), FileError);
    EXPECT_EQ(m_document->sourceText(), QStringLiteral("changed\n")) << "a failed re-read keeps the text";
    EXPECT_TRUE(m_session->saveHandler());
}

TEST_F(MarkdownDocumentTest, AFailedFirstReadInstallsOnlyTheReload)
{
    // Set up by hand, because open() would write the file that has to be missing here.
    m_dir = test::makeTempDir();
    m_path = m_dir + QStringLiteral("/later.md");
    m_url = QUrl::fromLocalFile(m_path);
    m_session = std::make_unique<DocumentSession>(*m_analytics.service);
    m_document = std::make_unique<MarkdownDocument>(m_url, *m_session, *m_analytics.service, m_links.opener());
    m_document->appear();
    EXPECT_TRUE(m_document->loadError());
    EXPECT_TRUE(m_session->onReloadFromDisk());
    // With nothing read there is no text to save, copy or export, and a save could put an empty
    // text over a file that has appeared meanwhile.
    EXPECT_FALSE(m_session->saveHandler());
    EXPECT_FALSE(m_session->onCopyRichText());
    EXPECT_FALSE(m_session->onExportMarkdown());

    test::writeFile(m_path, "now here\n");
    // The reload handler left by the failed read is enough to recover: once it succeeds, the error
    // is cleared and the other handlers follow.
    m_session->onReloadFromDisk()();
    EXPECT_FALSE(m_document->loadError());
    EXPECT_EQ(m_document->sourceText(), QStringLiteral("now here\n"));
    EXPECT_TRUE(m_session->saveHandler());
    EXPECT_TRUE(m_session->onExportMarkdown());
}

TEST_F(MarkdownDocumentTest, AFileOverTheSizeLimitIsRefusedWithTheLimitsMessage)
{
    // The limit itself is still accepted and one byte more is refused. The last case is 120 MiB,
    // or 125829120 bytes.
    const struct {
        qint64 size;
        bool refused;
    } cases[] = { { MarkdownDocument::sizeLimit, false }, { MarkdownDocument::sizeLimit + 1, true }, { qint64(120) << 20, true } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.size);
        m_dir = test::makeTempDir();
        m_path = m_dir + QStringLiteral("/README.md");
        m_url = test::writeFile(m_path, "# big\n");
        // Sparse: the size is what counts, not the bytes on disk.
        ASSERT_TRUE(QFile::resize(m_path, c.size));
        m_session = std::make_unique<DocumentSession>(*m_analytics.service);
        m_document = std::make_unique<MarkdownDocument>(m_url, *m_session, *m_analytics.service, m_links.opener());
        m_document->appear();
        EXPECT_EQ(m_document->loadError(), c.refused ? std::optional(PreviewLimitError().description()) : std::nullopt);
        // A refused file gets no save handler, as with a failed read, so nothing can be written
        // over content that was not loaded.
        EXPECT_EQ(bool(m_session->saveHandler()), !c.refused);
    }
}

TEST_F(MarkdownDocumentTest, ASecondAppearanceKeepsTheEdits)
{
    open(QStringLiteral("doc.md"), "one\n");
    m_document->handleMarkdownChange(QStringLiteral("edited\n"));
    // The file still holds "one", so reading it again on a second appearance would throw the edit
    // away.
    m_document->appear();
    EXPECT_EQ(m_document->sourceText(), QStringLiteral("edited\n"));
}

TEST_F(MarkdownDocumentTest, LinksOpenWindowsOrTheBrowserAndNeverLaunchFiles)
{
    open(QStringLiteral("doc.md"), "doc\n");
    test::writeFile(m_dir + QStringLiteral("/sub/next.md"), "next\n");
    test::writeFile(m_dir + QStringLiteral("/run.sh"), "#!/bin/sh\ntouch /tmp/pwned\n");
    test::writeFile(m_dir + QStringLiteral("/evil.desktop"), "[Desktop Entry]\nType=Application\nExec=touch /tmp/pwned\n");
    // Neither the suffix nor 64 control bytes suggest a kind that can be shown, so this file is
    // expected to be revealed in its folder.
    test::writeFile(m_dir + QStringLiteral("/blob.zzq"), QByteArray(64, '\x01'));
    // The execute bit makes the script one that could really be run, so opening it as text is not
    // just for want of permission.
    QFile::setPermissions(m_dir + QStringLiteral("/run.sh"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    // Expected calls by kind; a list left empty means that no such call may happen.
    struct Row
    {
        const char *name;
        QString reference;
        QList<QUrl> external;
        QList<QUrl> windows;
        QList<QUrl> revealed;
        bool notFound;
    };
    // The closing slash matters: QUrl::resolved() replaces whatever follows the last slash, so
    // without it "sub/next.md" would be looked for beside the folder instead of in it.
    const QUrl dir = QUrl::fromLocalFile(m_dir + QLatin1Char('/'));
    const Row rows[] = {
        { "anchor", QStringLiteral("#usage"), {}, {}, {}, false },
        { "empty", QStringLiteral("  "), {}, {}, {}, false },
        { "web", QStringLiteral("https://example.org/a"), { QUrl(QStringLiteral("https://example.org/a")) }, {}, {}, false },
        { "mail", QStringLiteral("mailto:a@example.org"), { QUrl(QStringLiteral("mailto:a@example.org")) }, {}, {}, false },
        { "markdown in a subfolder", QStringLiteral("sub/next.md"), {}, { dir.resolved(QUrl(QStringLiteral("sub/next.md"))) }, {}, false },
        { "missing", QStringLiteral("gone.md"), {}, {}, {}, true },
        // Scripts and desktop entries are text: they open as their source, never run.
        { "shell script", QStringLiteral("run.sh"), {}, { dir.resolved(QUrl(QStringLiteral("run.sh"))) }, {}, false },
        { "desktop entry", QStringLiteral("./evil.desktop"), {}, { dir.resolved(QUrl(QStringLiteral("evil.desktop"))) }, {}, false },
        { "unknown kind", QStringLiteral("blob.zzq"), {}, {}, { dir.resolved(QUrl(QStringLiteral("blob.zzq"))) }, false },
        { "script scheme", QStringLiteral("javascript:alert(1)"), {}, {}, {}, true },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Clears the records in place; the callbacks of the document built next point at this same
        // object.
        m_links = {};
        m_document = std::make_unique<MarkdownDocument>(m_url, *m_session, *m_analytics.service, m_links.opener());
        // Removes the previous row's message, which would otherwise count as an error of this one.
        m_session->setErrorMessage(std::nullopt);
        m_document->openLink(row.reference);
        EXPECT_EQ(m_links.external, row.external);
        EXPECT_EQ(m_links.windows, row.windows);
        EXPECT_EQ(m_links.revealed, row.revealed);
        EXPECT_EQ(m_session->errorMessage().has_value(), row.notFound);
    }
}

// A document whose name is not UTF-8 is read through a link alone in a private
// folder; its relative links still name the files beside its own file.
TEST_F(MarkdownDocumentTest, LinksOfADocumentWhoseNameIsNotUtf8AreBesideItsOwnFile)
{
    m_dir = test::makeTempDir();
    test::writeFile(m_dir + QStringLiteral("/sub/next.md"), "next\n");
    // The byte 0xFF cannot pass through a QString file name, so the path stays a byte array and
    // the file is created with the system's open().
    const QByteArray path = QFile::encodeName(m_dir) + "/note\xff.md";
    QFile out;
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    // AutoCloseHandle gives the descriptor to the QFile, so close() flushes the text and frees it
    // before the session reads the file.
    ASSERT_TRUE(out.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle));
    out.write("[next](sub/next.md)\n");
    out.close();
    m_session = std::make_unique<DocumentSession>(*m_analytics.service);
    m_session->open(fileUrlFromNativePath(path), AnalyticsPreviewSource::osOpen, AnalyticsSurface::window);
    ASSERT_NE(m_session->fileURL(), fileUrlFromNativePath(path)) << "read through a link";
    // Built on the session's URL, which names the link, so a plain resolve against it would look
    // in the private folder, where sub/next.md does not exist.
    m_document = std::make_unique<MarkdownDocument>(m_session->fileURL(), *m_session, *m_analytics.service, m_links.opener());
    m_document->openLink(QStringLiteral("sub/next.md"));
    EXPECT_EQ(m_links.windows, QList<QUrl> { QUrl::fromLocalFile(m_dir + QStringLiteral("/sub/next.md")) });
    EXPECT_FALSE(m_session->errorMessage());
}

TEST_F(MarkdownDocumentTest, RichCopyLogsItsStartAndItsFirstOutcome)
{
    open(QStringLiteral("doc.md"), "doc\n");
    // Drops the events logged by opening, so the count below covers the copy alone.
    m_analytics.takeEvents();
    const QUuid trigger = m_document->copyRichTextTrigger();
    m_session->onCopyRichText()();
    // The changed trigger asks the page for the copy; the request stays pending until the page
    // reports an outcome.
    EXPECT_NE(m_document->copyRichTextTrigger(), trigger);
    EXPECT_TRUE(m_document->pendingRichCopy());
    m_document->handleToast(QStringLiteral("Rich text copied"));
    EXPECT_FALSE(m_document->pendingRichCopy());
    EXPECT_EQ(m_session->statusMessage(), QStringLiteral("Rich text copied"));
    // No copy is pending any more, so this toast logs nothing and the events stay at two: the
    // start and the success.
    m_document->handleToast(QStringLiteral("again"));
    const QStringList events = m_analytics.takeEvents();
    ASSERT_EQ(events.size(), 2) << events.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(events[0].contains(QStringLiteral("document_output")));
    EXPECT_TRUE(events[0].contains(QStringLiteral("result=started")));
    EXPECT_TRUE(events[0].contains(QStringLiteral("output_format=rich")));
    EXPECT_TRUE(events[0].contains(QStringLiteral("file_kind=markdown")));
    EXPECT_TRUE(events[1].contains(QStringLiteral("result=success")));

    // A second copy on the same document, ended by an error this time. It logs its own start, then
    // the failure with its stage.
    m_session->onCopyRichText()();
    m_document->handleError(QStringLiteral("no page"));
    const QStringList failed = m_analytics.takeEvents();
    ASSERT_EQ(failed.size(), 2);
    EXPECT_TRUE(failed[1].contains(QStringLiteral("result=failed")));
    EXPECT_TRUE(failed[1].contains(QStringLiteral("failure_stage=copy")));
    EXPECT_EQ(m_session->errorMessage(), QStringLiteral("no page"));
}

TEST_F(MarkdownDocumentTest, EachExportRequestGetsANewIdentity)
{
    open(QStringLiteral("doc.md"), "doc\n");
    m_session->onExportMarkdown()(MarkdownExportFormat::pdf);
    // Kept as a copy, since the second request takes its place in the document.
    const std::optional<MarkdownExportRequest> first = m_document->pendingExportRequest();
    m_session->onExportMarkdown()(MarkdownExportFormat::pdf);
    ASSERT_TRUE(first && m_document->pendingExportRequest());
    // Both requests ask for PDF, so only the identity lets a repeated export be told from one
    // already handled.
    EXPECT_NE(first->id, m_document->pendingExportRequest()->id);
    EXPECT_EQ(m_document->pendingExportRequest()->format, MarkdownExportFormat::pdf);
}

} // namespace
} // namespace tolvane
