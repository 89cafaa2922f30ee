/*
 * Checks how MarkdownAssetBundle turns a bundle folder into the MarkdownAssets folder and the page
 * URLs inside it. Calls without an argument go by the bundle of the loaded library, so those tests
 * need the assets in the build tree. Tests that pass a bundle first lay out a temporary folder of
 * their own. The last test runs a separate probe program and compares the folder it prints with
 * the one found in this process.
 */
#include "core/markdown/markdownassetbundle.h"

#include "tests/support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

using namespace tolvane;

namespace {

QString canonical(const QUrl &url)
{
    // Resolves symbolic links and dot segments, so two spellings of one folder compare equal. A
    // path that does not exist gives an empty string.
    return QFileInfo(url.toLocalFile()).canonicalFilePath();
}

TEST(MarkdownAssetBundle, BundleIsTheFolderOfTheLoadedLibrary)
{
    EXPECT_EQ(canonical(MarkdownAssetBundle::bundle()), QFileInfo(QStringLiteral(TOLVANE_CORE_DIR)).canonicalFilePath());
}

TEST(MarkdownAssetBundle, BuildTreeCarriesTheHighlightingAssets)
{
    const auto folder = MarkdownAssetBundle::assetsDirectoryURL();
    ASSERT_TRUE(folder.has_value());
    EXPECT_EQ(QFileInfo(folder->toLocalFile()).fileName(), QStringLiteral("MarkdownAssets"));
    struct Asset
    {
        const char *name;
        // Text that must occur in the file, so that an empty or wrong file under the right name
        // fails too.
        const char *marker;
    };
    for (const Asset &asset :
        { Asset { "highlight.min.js", "highlightAuto" }, Asset { "hljs-github-light.min.css", ".hljs" }, Asset { "hljs-github-dark.min.css", ".hljs" } }) {
        SCOPED_TRACE(asset.name);
        QFile file(QDir(folder->toLocalFile()).filePath(QString::fromLatin1(asset.name)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.readAll().contains(asset.marker));
    }
}

TEST(MarkdownAssetBundle, PagesAreOnlyPaths)
{
    const QString folder = test::makeTempDir();
    ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("MarkdownAssets")));
    // The viewer page is written and the editor page is not, which shows below that a URL is built
    // whether or not its page exists.
    test::writeFile(QDir(folder).filePath(QStringLiteral("MarkdownAssets/markdown_viewer.html")), "<html></html>");
    const QUrl bundle = QUrl::fromLocalFile(folder);

    const auto viewer = MarkdownAssetBundle::viewerHTMLURL(bundle);
    const auto editor = MarkdownAssetBundle::editorHTMLURL(bundle);
    ASSERT_TRUE(viewer && editor);
    EXPECT_EQ(viewer->toLocalFile(), QDir(folder).filePath(QStringLiteral("MarkdownAssets/markdown_viewer.html")));
    EXPECT_EQ(editor->toLocalFile(), QDir(folder).filePath(QStringLiteral("MarkdownAssets/markdown_editor.html")));
    EXPECT_TRUE(QFile::exists(viewer->toLocalFile()));
    EXPECT_FALSE(QFile::exists(editor->toLocalFile()));
}

TEST(MarkdownAssetBundle, BundleWithoutTheFolderGivesNothing)
{
    const QString folder = test::makeTempDir();
    // A plain file takes the folder's name, so a bare existence check would not be enough to pass.
    test::writeFile(QDir(folder).filePath(QStringLiteral("MarkdownAssets")), "a file, not a folder");
    const QUrl bundle = QUrl::fromLocalFile(folder);
    EXPECT_FALSE(MarkdownAssetBundle::assetsDirectoryURL(bundle));
    EXPECT_FALSE(MarkdownAssetBundle::viewerHTMLURL(bundle));
    EXPECT_FALSE(MarkdownAssetBundle::editorHTMLURL(bundle));
    EXPECT_FALSE(MarkdownAssetBundle::bundle().isEmpty());
}

TEST(MarkdownAssetBundle, ExtensionFindsTheSameFolder)
{
    QProcess probe;
    probe.start(QStringLiteral(FILES_PROBE), { QStringLiteral("assets") });
    // This is also false when the probe cannot be started, not just when it runs for more than ten
    // seconds.
    ASSERT_TRUE(probe.waitForFinished(10000));
    const auto folder = MarkdownAssetBundle::assetsDirectoryURL();
    ASSERT_TRUE(folder.has_value());
    EXPECT_EQ(QString::fromLocal8Bit(probe.readAllStandardOutput().trimmed()), folder->toLocalFile());
}

} // namespace
