// One file can be named by many URLs (its text-path link, a dotted or
// percent-encoded spelling, a trailing slash, a linked folder), so a lookup
// that decides which file something is compares FileIdentity values, never
// two URLs. This check finds comparisons of URLs and containers keyed by
// URL in the product's sources; each file may hold as many as the table
// below knows to compare one origin's own URLs, with the reason, and no more.

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// A side of a comparison that names a URL or a file.
#define URL_SIDE R"((?:\*?[\w.>\[\]-]*?(?:url|URL|Url|selection|Selection|shown|Shown|file|File)(?:\(\))?))"

const QRegularExpression rawLookup(QStringLiteral(
    // A container keyed by URL.
    R"((?:\b(?:QHash|QMap|QMultiHash|QMultiMap|QSet|std::(?:unordered_)?(?:map|set))<\s*QUrl\b))"
    // A URL remade from another and compared.
    R"(|(?:\b(?:standardizedFileURL|cleanedFileUrl|toLocalFile)\((?:[^()]|\([^()]*\))*\)\s*[!=]=))"
    R"(|(?:[!=]=\s*[\w.>-]*?\b(?:standardizedFileURL|cleanedFileUrl|toLocalFile)\())"
    // Two URLs compared.
    R"(|(?:(?<![\w.>]))" URL_SIDE R"(\s*[!=]=\s*)" URL_SIDE R"((?![\w(:])))"));

int lookupsIn(const QString &text)
{
    int found = 0;
    for (const QString &line : text.split(u'\n')) {
        if (line.trimmed().startsWith(QLatin1String("//")))
            continue;
        for (auto it = rawLookup.globalMatch(line); it.hasNext(); it.next())
            ++found;
    }
    return found;
}

// The comparisons that hold one origin's own URLs, so that two spellings of
// one file never meet in them.
const struct {
    const char *path;
    int count;
    const char *reason;
} known[] = {
    { "app/filesystem/folderlisting.cpp", 1, "the folders opened in the listing, by the scanner's own item URLs" },
    { "app/filesystem/folderlisting.h", 3, "the listing's cache and opened folders, by the scanner's own item URLs" },
    { "app/filesystem/folderpreviewview.cpp", 3, "opened folders and the selected row, by the scanner's own item URLs" },
    { "app/filesystem/folderpreviewview.h", 2, "opened folders, by the scanner's own item URLs" },
    { "app/image/imagecutout.cpp", 1, "the viewer's URL is the one the session handed it" },
    { "app/image/imagepreviewmodel.cpp", 4, "the model's URL is the one the session handed it" },
    { "app/markdown/markdowndocument.cpp", 1, "the document's URL is the one the session handed it" },
    { "app/office/richdocumentpreviewstate.cpp", 1, "the state's URL is the one the session handed it" },
    { "app/office/spreadsheetpreviewview.cpp", 1, "a cell selection, no URL" },
    { "app/onboarding/spaceshowcasewidget.cpp", 1, "a demonstration file kind, no URL" },
    { "app/overlays/imagefilmstripview.h", 2, "thumbnails by the sibling list's own URLs" },
    { "app/pdf/pdfpreviewview.cpp", 2, "the viewer's URL is the one the session handed it" },
    { "app/quickpanel/keyrouter.cpp", 1, "the hand-off's URL against the one the same key press handed off" },
    { "app/quickpanel/quickglimpanelcontroller.cpp", 3, "a pending hand-off against the selection read that scheduled it" },
    { "app/session/documentsession.cpp", 5, "the session's own URL against those it handed to its readers and watcher" },
    { "app/textviews/textpreviewstate.cpp", 2, "the state's URL is the one the session handed it" },
    { "app/toolbars/openwithbutton.cpp", 4, "the toolbar's URL is the session's own; a worker's answer for that URL; application entries" },
    { "app/toolbars/overflowmenu.cpp", 1, "the menu's URL is the session's own" },
    { "app/toolbars/previewtoolbar.cpp", 3, "the toolbar's URL is the session's own; the handler list's own URL" },
    { "app/toolbars/sharebutton.cpp", 1, "the button's URL is the session's own" },
    { "app/video/videoframecapture.cpp", 1, "annotation folders by the URLs their own names hold" },
    { "app/web/htmlhighlightedsource.cpp", 1, "a page's navigation, no file" },
    { "app/welcome/recentthumbnailcache.cpp", 1, "keys made the file's identity URL at every call" },
    { "core/files/fileinfosummary.cpp", 1, "two summaries of one listing" },
    { "core/files/textpathlink.cpp", 1, "whether a URL goes through a link: the URL against what it resolves to" },
    { "shared-views/web/markdowneditorpage.cpp", 1, "the editor page's own address, no file" },
};

TEST(FileLookups, TheCheckFindsComparedUrlsAndLeavesIdentities)
{
    const struct {
        const char *line;
        int found;
    } cases[] = {
        { "if (m_session->fileURL() != m_url)", 1 },
        { "if (*selection == shown) {", 1 },
        { "return pathOf(entry) == pathOf(standardized);", 0 },
        { "return standardizedFileURL(a) == standardizedFileURL(b);", 1 },
        { "if (info.filePath().toLocalFile() == path)", 1 },
        { "QHash<QUrl, QImage> m_thumbnails;", 1 },
        { "const QSet<QUrl> &expanded", 1 },
        { "return e.url == url && e.mtime == mtime;", 1 },
        { "if (isSameFile(m_session.fileURL(), m_url))", 0 },
        { "if (FileIdentity::of(listed) == identity)", 0 },
        { "if (m_file == DemoFile::architecture)", 0 },
        { "// if (a.url == b.url) in a comment", 0 },
        { "QHash<QString, QUrl> byName;", 0 },
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.line);
        EXPECT_EQ(lookupsIn(QString::fromLatin1(row.line)), row.found);
    }
}

TEST(FileLookups, NoFileIsLookedUpByARawUrl)
{
    const QString root = QDir::cleanPath(QStringLiteral(TOLVANE_FIXTURES_DIR "/../.."));
    QHash<QString, int> allowed;
    for (const auto &entry : known)
        allowed.insert(QString::fromLatin1(entry.path), entry.count);
    QStringList found;
    int read = 0;
    for (const char *area : { "app", "core", "platform", "quicklook", "shared-views" }) {
        QDirIterator it(root + QLatin1Char('/') + QLatin1String(area), { QStringLiteral("*.cpp"), QStringLiteral("*.h") }, QDir::Files,
            QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
            ++read;
            const QString relative = path.mid(root.size() + 1);
            const int lookups = lookupsIn(QString::fromUtf8(file.readAll()));
            if (lookups > allowed.value(relative))
                found << QStringLiteral("%1: %2 URL comparisons, %3 known").arg(relative).arg(lookups).arg(allowed.value(relative));
        }
    }
    ASSERT_GT(read, 500) << "the sources were not found under " << root.toStdString();
    EXPECT_TRUE(found.isEmpty()) << "compare files by FileIdentity (isSameFile, isSameItem), or add a comparison of one origin's own URLs to the table:\n"
                                 << found.join(u'\n').toStdString();
}

} // namespace
