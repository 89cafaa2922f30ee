/*
 * Checks which viewer a file gets, first through previewViewKind, which maps plain inputs to a
 * view kind, and then through FilePreviewContent built on a real DocumentSession. The fixture
 * writes small files to a temporary folder and opens them in one session per test. A session must
 * be on its file before the content is built, because the content routes by what the session
 * holds. When the session moves to another file, the older content drops its viewer instead of
 * following.
 */
#include "app/preview/filepreviewcontent.h"

#include "app/audio/mediaplayback.h"
#include "app/audio/mediapreviewview.h"
#include "app/filesystem/bundleinfopreviewview.h"
#include "app/filesystem/fontpreviewview.h"
#include "app/image/imagepreviewmodel.h"
#include "app/image/imagepreviewview.h"
#include "app/markdown/markdownpreviewview.h"
#include "app/office/presentationpreviewview.h"
#include "app/office/richdocumentpreviewview.h"
#include "app/office/spreadsheetpreviewview.h"
#include "app/pdf/pdfpreviewview.h"
#include "app/preview/unavailableviews.h"
#include "app/session/documentsession.h"
#include "app/textviews/textpreviewview.h"
#include "core/base/localization.h"
#include "shared-views/web/webenginelocalimagehandler.h"
#include "tests/app/session/sessiontestsupport.h"
#include "tests/platform/web/webtestsupport.h"

#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

// Markdown files open in the editor web view.
void tolvaneTestBeforeApplication()
{
    // Runs before the application object exists, as its name says. Qt WebEngine needs its setup
    // and custom URL schemes registered by then; later registration would come too late for the
    // Markdown view.
    tolvane::test::prepareWebEngine();
    tolvane::WebEngineLocalImageHandler::registerScheme();
}

namespace tolvane {
namespace {

// One row of the routing table. The name also becomes part of the test's name, so it must be
// unique and hold only letters, digits and underscores.
struct RouteRow
{
    const char *name;
    PreviewRouteInput input;
    PreviewViewKind expected;
};

// The defaults describe a file shown in a window, with a summary but no HTML document or media
// model. The four flags are passed on by position in the order of the fields of PreviewRouteInput;
// swapping two would still compile.
PreviewRouteInput with(FileCategory category, bool inlineSession = false, bool info = true, bool html = false, bool media = false)
{
    return { category, inlineSession, info, html, media };
}

class RouteTableTest : public ::testing::TestWithParam<RouteRow>
{ };

TEST_P(RouteTableTest, EachCategoryReachesItsViewer)
{
    EXPECT_EQ(previewViewKind(GetParam().input), GetParam().expected);
}

// HTML, audio and video depend on their model: audio without one gives the empty view. Unknown
// files depend on the place as well. In a window they are unsupported with or without a summary,
// while inline they get the summary card only if there is a summary to show. An inline text file
// stays text, so the inline flag alone does not change the route.
INSTANTIATE_TEST_SUITE_P(Router, RouteTableTest,
    ::testing::Values(RouteRow { "markdown", with(FileCategory::markdown), PreviewViewKind::markdown },
        RouteRow { "htmlWithDocument", with(FileCategory::html, false, true, true), PreviewViewKind::html },
        RouteRow { "htmlWithoutDocument", with(FileCategory::html), PreviewViewKind::empty },
        RouteRow { "image", with(FileCategory::image), PreviewViewKind::image },
        RouteRow { "pdf", with(FileCategory::pdf), PreviewViewKind::pdf },
        RouteRow { "videoWithMedia", with(FileCategory::video, false, true, false, true), PreviewViewKind::media },
        RouteRow { "audioWithMedia", with(FileCategory::audio, false, true, false, true), PreviewViewKind::media },
        RouteRow { "audioWithoutMedia", with(FileCategory::audio), PreviewViewKind::empty },
        RouteRow { "text", with(FileCategory::text), PreviewViewKind::text },
        RouteRow { "folder", with(FileCategory::folder), PreviewViewKind::folder },
        RouteRow { "archive", with(FileCategory::archive), PreviewViewKind::archive },
        RouteRow { "bundleInfo", with(FileCategory::bundleInfo), PreviewViewKind::bundleInfo },
        RouteRow { "spreadsheet", with(FileCategory::spreadsheet), PreviewViewKind::spreadsheet },
        RouteRow { "font", with(FileCategory::font), PreviewViewKind::font },
        RouteRow { "richDocument", with(FileCategory::richDocument), PreviewViewKind::richDocument },
        RouteRow { "presentation", with(FileCategory::presentation), PreviewViewKind::presentation },
        RouteRow { "unknownInWindow", with(FileCategory::unknown), PreviewViewKind::unsupported },
        RouteRow { "unknownWithoutSummary", with(FileCategory::unknown, false, false), PreviewViewKind::unsupported },
        RouteRow { "unknownInline", with(FileCategory::unknown, true), PreviewViewKind::inlineSummary },
        RouteRow { "unknownInlineWithoutSummary", with(FileCategory::unknown, true, false), PreviewViewKind::empty },
        RouteRow { "textInlineIsStillText", with(FileCategory::text, true), PreviewViewKind::text }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(RouterTest, TheModelsOnlyMatterToTheirOwnCategories)
{
    // A stray HTML document or media model never changes what another category shows.
    for (const FileCategory category : allFileCategories) {
        SCOPED_TRACE(toRaw(category).toStdString());
        // The baseline gives a category just the model it needs, HTML for html and media for video
        // and audio. The line below then turns both flags on. For pdf the baseline has neither,
        // and the result must still be the PDF view.
        const PreviewViewKind plain = previewViewKind(with(category, false, true, category == FileCategory::html, category == FileCategory::video || category == FileCategory::audio));
        EXPECT_EQ(previewViewKind(with(category, false, true, true, true)), plain);
    }
}

// Shared setup for the tests with a real session. Members are built in order and destroyed in
// reverse: the session takes a reference to the analytics service, so analytics must be declared
// before it.
class FilePreviewContentTest : public ::testing::Test
{
protected:
    // Writes the bytes under the given name in the test's folder and returns the URL, ready for
    // open(). The name matters, since many tests pick the category through its extension.
    QUrl file(const QString &name, const QByteArray &bytes = "content\n") { return test::writeFile(m_dir + QLatin1Char('/') + name, bytes); }

    void open(const QUrl &url) { session.open(url, AnalyticsPreviewSource::osOpen, AnalyticsSurface::window); }

    QString m_dir = test::makeTempDir();
    test::SessionAnalytics analytics;
    DocumentSession session { *analytics.service };
    QList<QUrl> revealed;
    // Stands in for the file manager: it only records the URL, so a test can see which file would
    // have been revealed.
    RevealFile reveal = [this](const QUrl &url) { revealed << url; };
};

// The made-up extension leads to the unknown category. Clicking the button must call the reveal
// callback exactly once, with the session's file, and must not set a status message.
TEST_F(FilePreviewContentTest, AnUnknownFileInAWindowShowsTheUnsupportedViewThatRevealsIt)
{
    const QUrl url = file(QStringLiteral("blob.zqx"));
    open(url);
    FilePreviewContent content(session.fileURL(), session, false, reveal);
    ASSERT_EQ(content.kind(), PreviewViewKind::unsupported);
    auto *view = qobject_cast<UnsupportedFileView *>(content.viewer());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->findChild<QLabel *>("title")->text(), QStringLiteral("blob.zqx"));
    auto *button = view->findChild<QAbstractButton *>("revealButton");
    ASSERT_NE(button, nullptr);
    button->click();
    EXPECT_EQ(revealed, QList<QUrl> { session.fileURL() });
    EXPECT_FALSE(session.statusMessage().has_value()) << "the reveal sets no status line";
}

// The inline flag is given both to the session and to the content. The 2048 bytes give the card a
// size to show, and it must match the text of the session's own summary. A file inside an archive
// has no place on disk to reveal, so the button is absent although a callback was passed.
TEST_F(FilePreviewContentTest, AnUnknownFileInsideAnArchiveShowsTheSummaryCardWithoutReveal)
{
    open(file(QStringLiteral("blob.zqx"), QByteArray(2048, 'x')));
    session.setReadOnlyInline(true);
    FilePreviewContent content(session.fileURL(), session, true, reveal);
    ASSERT_EQ(content.kind(), PreviewViewKind::inlineSummary);
    ASSERT_NE(qobject_cast<InlineFileSummaryCard *>(content.viewer()), nullptr);
    EXPECT_EQ(content.viewer()->findChild<QAbstractButton *>("revealButton"), nullptr);
    EXPECT_EQ(content.viewer()->findChild<QLabel *>("detail")->text(), session.fileInfo()->formattedSize());
}

// One session opens three files in turn while the earlier contents are still alive. Each content
// is therefore checked before the next open(), since it loses its viewer once the session moves
// on.
TEST_F(FilePreviewContentTest, TextMarkdownAndPDFShowTheirViews)
{
    open(file(QStringLiteral("notes.txt")));
    FilePreviewContent text(session.fileURL(), session, false, reveal);
    EXPECT_EQ(text.kind(), PreviewViewKind::text);
    EXPECT_NE(qobject_cast<TextPreviewView *>(text.viewer()), nullptr);

    open(file(QStringLiteral("readme.md"), "# Title\n"));
    FilePreviewContent markdown(session.fileURL(), session, false, reveal);
    EXPECT_EQ(markdown.kind(), PreviewViewKind::markdown);
    EXPECT_NE(qobject_cast<MarkdownPreviewView *>(markdown.viewer()), nullptr);

    open(file(QStringLiteral("book.pdf"), "%PDF-1.4\n"));
    FilePreviewContent pdf(session.fileURL(), session, false, reveal);
    EXPECT_EQ(pdf.kind(), PreviewViewKind::pdf);
    EXPECT_NE(qobject_cast<PDFPreviewView *>(pdf.viewer()), nullptr);
}

TEST_F(FilePreviewContentTest, AudioAndVideoShowTheMediaPlayerOfTheSessionsModel)
{
    for (const char *name : { "tune.mp3", "clip.mp4" }) {
        SCOPED_TRACE(name);
        open(file(QString::fromLatin1(name), "not really media"));
        // The media model belongs to the session and must exist before the content is built;
        // without it the route would be the empty view.
        ASSERT_TRUE(session.media());
        // Held by pointer so that it can be destroyed in the middle of the test. The session keeps
        // the model, which makes its torn-down state visible after the view is gone.
        auto content = std::make_unique<FilePreviewContent>(session.fileURL(), session, false, reveal);
        EXPECT_EQ(content->kind(), PreviewViewKind::media);
        EXPECT_NE(qobject_cast<MediaPreviewView *>(content->viewer()), nullptr);
        // Loading is checked straight after construction. The bytes are no real media, so the test
        // relies on the start of loading and not on its outcome.
        EXPECT_TRUE(session.media()->isLoading()) << "the player view loads the model";
        content.reset();
        EXPECT_TRUE(session.media()->isTornDown()) << "and tears it down when it goes";
    }
}

TEST_F(FilePreviewContentTest, AnImageShowsTheImageViewer)
{
    open(file(QStringLiteral("photo.png"), QByteArray::fromBase64("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR4nGNgYGBgAAAABQABpfZFQAAAAABJRU5ErkJggg==")));
    // The true passed here has to travel through the content to the viewer's model, where it
    // appears as isQuickGlimPanel().
    FilePreviewContent content(session.fileURL(), session, true, reveal);
    EXPECT_EQ(content.kind(), PreviewViewKind::image);
    auto *viewer = qobject_cast<ImagePreviewView *>(content.viewer());
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->model().isQuickGlimPanel());
    EXPECT_EQ(viewer->model().url(), session.fileURL());
}

// Uses an installed DejaVu Sans, so the test fails at the assertion below on a machine without
// that font file.
TEST_F(FilePreviewContentTest, AFontShowsTheFontPreview)
{
    QFile font(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
    ASSERT_TRUE(font.open(QIODevice::ReadOnly));
    open(file(QStringLiteral("sans.ttf"), font.readAll()));
    FilePreviewContent content(session.fileURL(), session, false, reveal);
    EXPECT_EQ(content.kind(), PreviewViewKind::font);
    EXPECT_NE(qobject_cast<FontPreviewView *>(content.viewer()), nullptr);
}

// A Mac resource-fork font file holding one sfnt resource.
QByteArray dataForkFont(const QByteArray &sfnt)
{
    // Numbers in this format are big-endian, so the high byte is appended first: 256 becomes the
    // bytes 1 and 0. The 32-bit helper below builds on this one.
    const auto be16 = [](quint16 value) {
        QByteArray bytes;
        bytes.append(char(value >> 8)).append(char(value & 0xFF));
        return bytes;
    };
    const auto be32 = [&be16](quint32 value) { return be16(quint16(value >> 16)) + be16(quint16(value & 0xFFFF)); };
    // Each resource in the data area is preceded by its length in four bytes.
    const QByteArray data = be32(quint32(sfnt.size())) + sfnt;
    // Map: header copy, next map, file reference, attributes, list offsets, one type with one reference.
    QByteArray map = QByteArray(16, '\0') + be32(0) + be16(0) + be16(0) + be16(28) + be16(50);
    // The type list starts at 28, after the 16 + 4 + 2 + 2 + 2 + 2 bytes before it. Counts are
    // stored minus one, so 0 means one type and one reference. The reference list lies 10 bytes
    // into the type list, just after these fields.
    map += be16(0) + QByteArray("sfnt") + be16(0) + be16(10);
    // A reference takes 12 bytes: the id 128, 0xFFFF for no name, attributes with a data offset of
    // 0, and a reserved field. The map therefore ends at 28 + 10 + 12 = 50, the name list offset
    // given above.
    map += be16(128) + be16(0xFFFF) + QByteArray(4, '\0') + be32(0);
    // Offsets and lengths of data and map take 16 bytes, and zeros fill the header up to 256,
    // where the data starts. With an sfnt of 1000 bytes the data area is 1004 long and the map
    // begins at 1260.
    const QByteArray header = be32(256) + be32(quint32(256 + data.size())) + be32(quint32(data.size())) + be32(quint32(map.size()));
    return header + QByteArray(256 - header.size(), '\0') + data + map;
}

// Type 1 and PCF fonts descend from text in the MIME database, and BDF, dfont
// and OpenType collections have no type of their own: all open in the font
// preview, never as text.
TEST_F(FilePreviewContentTest, Type1AndPcfFontsShowTheFontPreview)
{
    QFile pfb(test::fixturePath(QStringLiteral("fonts/tiny.pfb")));
    ASSERT_TRUE(pfb.open(QIODevice::ReadOnly));
    const QByteArray whole = pfb.readAll();
    QFile collection(QStringLiteral("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"));
    ASSERT_TRUE(collection.open(QIODevice::ReadOnly));
    QFile sans(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
    ASSERT_TRUE(sans.open(QIODevice::ReadOnly));
    const struct {
        const char *name;
        // Empty means the bytes are read from the fixture of the same name; the other rows bring
        // their own.
        QByteArray bytes;
        bool readable;
        // The name the font must report. The tiny fixtures share the default, and the rows made
        // from installed fonts replace it.
        QString family = QStringLiteral("Brevix Tiny");
    } cases[] = {
        { "Tiny-Italic.pfb", whole, true },
        { "tiny.pfa", {}, true },
        { "tiny.t1", {}, true },
        { "tiny.pcf.gz", {}, true },
        { "tiny.pcf", {}, true },
        { "tiny.bdf", {}, true },
        { "MicroHei.otc", collection.readAll(), true, QStringLiteral("WenQuanYi Micro Hei") },
        { "Sans.dfont", dataForkFont(sans.readAll()), true, QStringLiteral("DejaVu Sans") },
        { "Truncated.pfb", whole.left(whole.size() / 3), false },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray bytes = c.bytes;
        if (bytes.isEmpty()) {
            QFile fixture(test::fixturePath(QStringLiteral("fonts/") + QLatin1String(c.name)));
            ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
            bytes = fixture.readAll();
        }
        const QUrl url = file(QLatin1String(c.name), bytes);
        // Checks the detection on its own first, so a wrong category can be told apart from a
        // wrong route.
        EXPECT_EQ(detectFileCategory(url), FileCategory::font);
        open(url);
        FilePreviewContent content(session.fileURL(), session, false, reveal);
        content.resize(900, 700);
        content.show();
        ASSERT_EQ(content.kind(), PreviewViewKind::font);
        auto *viewer = qobject_cast<FontPreviewView *>(content.viewer());
        ASSERT_NE(viewer, nullptr);
        // Loading finishes later, so the test waits up to 30 seconds for either faces or an error.
        // An assertion is used because the checks below read one of the two.
        ASSERT_TRUE(test::waitUntil([&] { return !viewer->faces().isEmpty() || viewer->error(); }, 30000));
        EXPECT_EQ(!viewer->faces().isEmpty(), c.readable);
        if (c.readable) {
            EXPECT_EQ(viewer->faces().front().family, c.family);
        } else {
            EXPECT_EQ(*viewer->error(), localizedMessage("font.unreadable"));
        }
    }
}

// The content is a single letter that identifies no format, so the page has to follow from the
// file name: .dmg gives the disk image page and .pkg the installer page.
TEST_F(FilePreviewContentTest, BundlesDiskImagesAndPackagesShowTheirInformationPage)
{
    for (const auto &[name, page] : { std::pair { "tool.dmg", BundlePage::diskImage }, std::pair { "setup.pkg", BundlePage::installer } }) {
        SCOPED_TRACE(name);
        open(file(QLatin1String(name), "x"));
        FilePreviewContent content(session.fileURL(), session, false, reveal);
        EXPECT_EQ(content.kind(), PreviewViewKind::bundleInfo);
        auto *viewer = qobject_cast<BundleInfoPreviewView *>(content.viewer());
        ASSERT_NE(viewer, nullptr);
        EXPECT_EQ(viewer->pageKind(), page);
    }
}

// "PK" is only the start of a ZIP signature and no readable document. The viewer must be chosen
// before the content is parsed, and a file that later fails to load still gets its own view.
TEST_F(FilePreviewContentTest, OfficeDocumentsGetTheirViewers)
{
    open(file(QStringLiteral("book.xlsx"), "PK"));
    FilePreviewContent sheet(session.fileURL(), session, false, reveal);
    EXPECT_NE(qobject_cast<SpreadsheetPreviewView *>(sheet.viewer()), nullptr);
    open(file(QStringLiteral("deck.pptx"), "PK"));
    FilePreviewContent deck(session.fileURL(), session, false, reveal);
    EXPECT_NE(qobject_cast<PresentationPreviewView *>(deck.viewer()), nullptr);
    open(file(QStringLiteral("letter.rtf"), "{\\rtf1 Hi}"));
    FilePreviewContent letter(session.fileURL(), session, false, reveal);
    EXPECT_NE(qobject_cast<RichDocumentPreviewView *>(letter.viewer()), nullptr);
}

// Changes to the status line, the unsaved mark, the image size or the file summary reach the
// session but leave the route the same, so the widget must survive. A rebuild would lose what the
// user has done in it, such as the scroll position.
TEST_F(FilePreviewContentTest, UnrelatedSessionChangesKeepTheViewer)
{
    open(file(QStringLiteral("notes.txt")));
    FilePreviewContent content(session.fileURL(), session, false, reveal);
    // A QPointer turns null when its widget is deleted, so a replaced viewer cannot pass the
    // comparison at the end by reusing the same address.
    QPointer<QWidget> viewer = content.viewer();
    QSignalSpy built(&content, &FilePreviewContent::viewerBuilt);
    session.setStatusMessage(QStringLiteral("copied"));
    session.setHasUnsavedChanges(true);
    session.setImagePixelSize(QSize(10, 10));
    session.refreshFileInfo();
    // The first refresh saw an unchanged file. Now the content has another length, so the second
    // one brings a summary that really differs.
    test::writeFile(session.fileURL().toLocalFile(), "longer content now\n");
    session.refreshFileInfo();
    EXPECT_EQ(built.count(), 0);
    EXPECT_EQ(content.viewer(), viewer.data());
}

// The window or panel replaces this content later; until then it builds no
// viewer at all: not a.png's again for b.png, nor a passing one for the
// moment the session holds no file.
TEST_F(FilePreviewContentTest, ContentLeftBehindByItsFileBuildsNoViewer)
{
    const QByteArray pixel = QByteArray::fromBase64("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR4nGNgYGBgAAAABQABpfZFQAAAAABJRU5ErkJggg==");
    const struct
    {
        // Each case pairs a label for the trace with the way the session leaves a.png. The lambdas
        // refer to the fixture and run after the content has been built.
        const char *name;
        std::function<void()> leave;
    } cases[] = {
        { "the next file", [&] { open(file(QStringLiteral("b.png"), pixel)); } },
        { "no file", [&] { session.resetState(); } },
        { "the next file after no file",
            [&] {
                // Two changes in a row: first no file, then a text file. The content must not
                // build a text viewer for the second.
                session.resetState();
                open(file(QStringLiteral("c.txt")));
            } },
    };
    for (const auto &leaving : cases) {
        SCOPED_TRACE(leaving.name);
        open(file(QStringLiteral("a.png"), pixel));
        FilePreviewContent content(session.fileURL(), session, false, reveal);
        ASSERT_NE(qobject_cast<ImagePreviewView *>(content.viewer()), nullptr);
        QList<PreviewViewKind> kinds;
        // Connected after construction, so the image viewer's own build is not recorded. Each
        // later build adds its kind.
        QObject::connect(&content, &FilePreviewContent::viewerBuilt, &content, [&] { kinds << content.kind(); });
        leaving.leave();
        // Exactly one entry is expected in all three cases. With two changes in a row the content
        // turns empty at the first and stays silent at the second.
        EXPECT_EQ(kinds, QList { PreviewViewKind::empty });
        EXPECT_EQ(content.viewer(), nullptr);
    }
}

// The session has opened nothing and so has no summary. The .txt in the URL does not count: the
// category comes from the session, and without one the file is treated as unknown.
TEST_F(FilePreviewContentTest, ASessionWithoutSummaryRoutesAsUnknown)
{
    FilePreviewContent content(QUrl::fromLocalFile(m_dir + QStringLiteral("/gone.txt")), session, false, reveal);
    EXPECT_EQ(content.kind(), PreviewViewKind::unsupported);
}

} // namespace
} // namespace tolvane
