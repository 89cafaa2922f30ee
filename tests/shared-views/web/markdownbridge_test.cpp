/*
 * Checks what a MarkdownBridgeCoordinator sends to its page and when, and which page messages
 * MarkdownPageMessage accepts. The host hands over a full set of values at creation and again on
 * every update; the coordinator compares them with the previous ones and passes differences on as
 * scripts or mounts. pageLoaded and editorReady tell it how far the page has come, and until then
 * it holds things back. A PageRecorder stands in for the page, so no web view is involved.
 */
#include "shared-views/web/markdownbridge.h"

#include "core/files/pathname.h"
#include "core/files/textpathlink.h"
#include "tests/support/testsupport.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tolvane {
namespace {

// Records what the coordinator sends to the page, in order.
struct PageRecorder
{
    QStringList scripts;
    QList<MarkdownMount> mounts;

    // Both functions keep the address of this recorder, so it has to outlive the coordinator. The
    // tests declare it first for that reason.
    MarkdownBridgeCoordinator::PageSink sink()
    {
        return { [this](const QString &script) { scripts << script; }, [this](const MarkdownMount &mount) { mounts << mount; } };
    }
    void clear()
    {
        scripts.clear();
        mounts.clear();
    }
};

// Each call draws new identifiers, and a new identifier means a new request. Tests therefore
// change one set of values step by step; a second call would ask for a reload and a copy as well.
MarkdownEditorValues values(const QString &text = QStringLiteral("# Title"))
{
    MarkdownEditorValues v;
    v.documentURL = QUrl::fromLocalFile(QStringLiteral("/docs/notes/read me.md"));
    v.markdownText = text;
    v.reloadTrigger = QUuid::createUuid();
    v.copyRichTextTrigger = QUuid::createUuid();
    return v;
}

TEST(MarkdownBridgeCoordinatorTest, NothingReachesThePageBeforeItLoads)
{
    PageRecorder page;
    MarkdownEditorValues v = values();
    MarkdownBridgeCoordinator coordinator(v, page.sink());
    // Three themes pass through before the page loads. Loading sends just the last one, swiss, and
    // sends it once; sepia must not turn up afterwards.
    for (const char *theme : { "sepia", "green", "swiss" }) {
        v.canvasTheme = QString::fromLatin1(theme);
        coordinator.update(v);
    }
    EXPECT_TRUE(page.scripts.isEmpty());
    coordinator.pageLoaded();
    EXPECT_EQ(page.scripts.count(MarkdownBridgeCoordinator::themeScript(QStringLiteral("swiss"))), 1);
    EXPECT_FALSE(page.scripts.contains(MarkdownBridgeCoordinator::themeScript(QStringLiteral("sepia"))));
    EXPECT_TRUE(page.mounts.isEmpty()) << "no mount before the page is ready";

    page.clear();
    // The theme goes out a second time, now that the editor itself is there, and the document is
    // mounted with the current text, folder and theme.
    coordinator.editorReady();
    EXPECT_EQ(page.scripts.count(MarkdownBridgeCoordinator::themeScript(QStringLiteral("swiss"))), 1);
    ASSERT_EQ(page.mounts.size(), 1);
    EXPECT_EQ(page.mounts[0].markdown, v.markdownText);
    EXPECT_EQ(page.mounts[0].folder, QStringLiteral("/docs/notes"));
    EXPECT_EQ(page.mounts[0].theme, QStringLiteral("swiss"));
}

// A document whose name is not UTF-8 is read through a link in a private
// folder; its relative pictures are beside its own file, when that folder's
// path can be handed on as text.
TEST(MarkdownBridgeCoordinatorTest, TheMountedFolderIsTheFolderOfTheDocumentsOwnFile)
{
    const QByteArray parent = QFile::encodeName(test::makeTempDir());
    // The bytes 0xfe and 0xff never occur in UTF-8, so names holding them cannot pass through a
    // QString unharmed. That is why the folders and files are made with POSIX calls on raw bytes.
    // Both files have such a name, but only one of the folders does.
    const QByteArray textFolder = parent + "/notes";
    const QByteArray oddFolder = parent + "/notes\xfe";
    for (const QByteArray &folder : { textFolder, oddFolder }) {
        ASSERT_EQ(::mkdir(folder.constData(), 0700), 0);
        const int fd = ::open((folder + "/note\xff.md").constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        ASSERT_GE(fd, 0);
        ::close(fd);
    }
    const std::unique_ptr<TextPathLink> inText = TextPathLink::create(fileUrlFromNativePath(textFolder + "/note\xff.md"));
    const std::unique_ptr<TextPathLink> inOdd = TextPathLink::create(fileUrlFromNativePath(oddFolder + "/note\xff.md"));
    ASSERT_TRUE(inText && inOdd);
    // The odd folder has no path that can be written as text, so the folder of the link itself is
    // expected in its place.
    const QString linkFolder = QFileInfo(inOdd->url().toLocalFile()).absolutePath();
    const struct
    {
        const char *name;
        QUrl document;
        QString folder;
    } cases[] = {
        { "a name that is text", QUrl::fromLocalFile(QStringLiteral("/docs/notes/read me.md")), QStringLiteral("/docs/notes") },
        { "through a link, in a folder that is text", inText->url(), QFile::decodeName(textFolder) },
        { "through a link, in a folder that is not text", inOdd->url(), linkFolder },
        { "no local file", QUrl(QStringLiteral("https://example.com/a.md")), QString() },
    };
    // Each case gets its own recorder and coordinator, so exactly one mount is expected every
    // time. A document that is not a local file mounts with an empty folder.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        PageRecorder page;
        MarkdownEditorValues v = values();
        v.documentURL = c.document;
        MarkdownBridgeCoordinator coordinator(v, page.sink());
        coordinator.pageLoaded();
        coordinator.editorReady();
        ASSERT_EQ(page.mounts.size(), 1);
        EXPECT_EQ(page.mounts[0].folder, c.folder);
    }
}

TEST(MarkdownBridgeCoordinatorTest, OnlyChangesAreSentAndEditsNeverEchoBack)
{
    PageRecorder page;
    MarkdownEditorValues v = values();
    MarkdownBridgeCoordinator coordinator(v, page.sink());
    coordinator.editorReady();
    page.clear();

    // The same values again: nothing differs, so nothing is sent.
    coordinator.update(v);
    EXPECT_TRUE(page.scripts.isEmpty());
    EXPECT_TRUE(page.mounts.isEmpty());

    // The page's edit comes back as the host's text with the same trigger.
    v.markdownText = QStringLiteral("# Title edited");
    coordinator.update(v);
    EXPECT_TRUE(page.scripts.isEmpty());
    EXPECT_TRUE(page.mounts.isEmpty());

    // A changed font size sends its own script alone, with no theme and no mount beside it.
    v.fontSize = 18;
    coordinator.update(v);
    EXPECT_EQ(page.scripts, QStringList { MarkdownBridgeCoordinator::fontSizeScript(18) });

    page.clear();
    // A new trigger is what makes the text go to the page. The mount carries the edited text taken
    // in by the earlier update, not the text from creation.
    v.reloadTrigger = QUuid::createUuid();
    coordinator.update(v);
    ASSERT_EQ(page.mounts.size(), 1);
    EXPECT_EQ(page.mounts[0].markdown, QStringLiteral("# Title edited"));
}

TEST(MarkdownBridgeCoordinatorTest, ReadOnlyTravelsWithTheMountOrOnItsOwnAfterwards)
{
    PageRecorder page;
    MarkdownEditorValues v = values();
    MarkdownBridgeCoordinator coordinator(v, page.sink());
    coordinator.pageLoaded();
    // The flag changes three times between loading and readiness. Only its last state, false,
    // matters, and it travels inside the mount, so a separate script would be redundant.
    v.isReadonly = false;
    coordinator.update(v);
    v.isReadonly = true;
    coordinator.update(v);
    v.isReadonly = false;
    coordinator.update(v);
    page.clear();
    coordinator.editorReady();
    ASSERT_EQ(page.mounts.size(), 1);
    EXPECT_FALSE(page.mounts[0].readonly);
    EXPECT_FALSE(page.scripts.contains(MarkdownBridgeCoordinator::readonlyScript(false)));

    // Once mounted, the page learns of each change by script, in the order of the updates, and is
    // not mounted again for it.
    page.clear();
    v.isReadonly = true;
    coordinator.update(v);
    v.isReadonly = false;
    coordinator.update(v);
    EXPECT_EQ(page.scripts, (QStringList { MarkdownBridgeCoordinator::readonlyScript(true), MarkdownBridgeCoordinator::readonlyScript(false) }));
    EXPECT_TRUE(page.mounts.isEmpty());
}

TEST(MarkdownBridgeCoordinatorTest, ASecondReadyResendsLooksButDoesNotMountAgain)
{
    PageRecorder page;
    MarkdownEditorValues v = values();
    MarkdownBridgeCoordinator coordinator(v, page.sink());
    coordinator.editorReady();
    page.clear();
    // The looks are sent again, but a second mount would put the host's text over what is in the
    // page. The test sets neither theme nor size, so swiss and 15 are the defaults of the values.
    coordinator.editorReady();
    EXPECT_TRUE(page.scripts.contains(MarkdownBridgeCoordinator::themeScript(QStringLiteral("swiss"))));
    EXPECT_TRUE(page.scripts.contains(MarkdownBridgeCoordinator::fontSizeScript(15)));
    EXPECT_TRUE(page.mounts.isEmpty());
}

TEST(MarkdownBridgeCoordinatorTest, RequestsAreActedOnOncePerNewValue)
{
    PageRecorder page;
    MarkdownEditorValues v = values();
    v.exportRequest = MarkdownExportRequest { QUuid::createUuid(), MarkdownExportFormat::pdf };
    MarkdownBridgeCoordinator coordinator(v, page.sink());
    // The values are the ones given at creation, identifiers included, so neither the copy trigger
    // nor the pdf request counts as new.
    MarkdownBridgeCoordinator::UpdateEffects effects = coordinator.update(v);
    EXPECT_FALSE(effects.copyRenderedDocument) << "requests present at creation are never acted on";
    EXPECT_FALSE(effects.exportFormat);

    // Before the page is ready, still at once.
    v.exportRequest = MarkdownExportRequest { QUuid::createUuid(), MarkdownExportFormat::docx };
    v.copyRichTextTrigger = QUuid::createUuid();
    // Effects are returned to the caller rather than sent to the page, which is why they need no
    // ready editor. Passing the same identifiers again, as the next update does, yields nothing.
    effects = coordinator.update(v);
    EXPECT_TRUE(effects.copyRenderedDocument);
    EXPECT_EQ(effects.exportFormat, MarkdownExportFormat::docx);
    effects = coordinator.update(v);
    EXPECT_FALSE(effects.copyRenderedDocument);
    EXPECT_FALSE(effects.exportFormat);
}

TEST(MarkdownBridgeCoordinatorTest, OnlyKnownThemesAreSplicedIntoScript)
{
    // The script first checks that the page defines the function. The name sits between single
    // quotes, and a name that is not a known theme is replaced by swiss, so its quotes and
    // brackets never become part of the script.
    EXPECT_EQ(MarkdownBridgeCoordinator::themeScript(QStringLiteral("sepia")), QStringLiteral("window.setCanvasTheme && window.setCanvasTheme('sepia')"));
    EXPECT_EQ(
        MarkdownBridgeCoordinator::themeScript(QStringLiteral("x');alert(1);('")), QStringLiteral("window.setCanvasTheme && window.setCanvasTheme('swiss')"));
}

TEST(MarkdownPageMessageTest, AcceptsOnlyTheExpectedShapes)
{
    struct Row
    {
        const char *name;
        QString message;
        QJsonValue body;
        bool accepted;
    };
    // The message name decides which body is allowed: none for ready, a string for changed text
    // and links, an object for a copied table. In that object a missing entry is fine, as the
    // empty one shows, but an entry that is not a string refuses the whole message.
    const Row rows[] = {
        { "ready", QStringLiteral("glimEditorReady"), QJsonValue(), true },
        { "changed text", QStringLiteral("glimMarkdownChanged"), QStringLiteral("# a"), true },
        { "changed number", QStringLiteral("glimMarkdownChanged"), 3, false },
        { "changed object", QStringLiteral("glimMarkdownChanged"), QJsonObject { { QStringLiteral("text"), QStringLiteral("a") } }, false },
        { "link text", QStringLiteral("glimOpenLink"), QStringLiteral("a.md"), true },
        { "link array", QStringLiteral("glimOpenLink"), QJsonArray { QStringLiteral("a.md") }, false },
        { "table of strings", QStringLiteral("glimCopyTable"),
            QJsonObject { { QStringLiteral("html"), QStringLiteral("<table>") }, { QStringLiteral("tsv"), QStringLiteral("a") } }, true },
        { "table empty", QStringLiteral("glimCopyTable"), QJsonObject {}, true },
        { "table with a number", QStringLiteral("glimCopyTable"), QJsonObject { { QStringLiteral("html"), 1 }, { QStringLiteral("tsv"), QStringLiteral("a") } },
            false },
        { "table as text", QStringLiteral("glimCopyTable"), QStringLiteral("a\tb"), false },
        { "unknown name", QStringLiteral("glimRunCommand"), QStringLiteral("ls"), false },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(MarkdownPageMessage::parse(row.message, row.body).has_value(), row.accepted);
    }
    // Only "tsv" is given, tab included, and the missing "html" reads as an empty string.
    const auto table = MarkdownPageMessage::parse(QStringLiteral("glimCopyTable"), QJsonObject { { QStringLiteral("tsv"), QStringLiteral("a\tb") } });
    ASSERT_TRUE(table);
    const auto &copy = std::get<MarkdownPageMessage::CopyTable>(*table);
    EXPECT_EQ(copy.tsv, QStringLiteral("a\tb"));
    EXPECT_TRUE(copy.html.isEmpty());
}

} // namespace
} // namespace tolvane
