#include "app/filesystem/archivepreviewview.h"

#include "app/filesystem/browsersplit.h"
#include "app/filesystem/filesystemcommands.h"
#include "app/filesystem/inlinefilepreview.h"
#include "app/filesystem/inspectorpane.h"
#include "app/session/documentsession.h"
#include "core/files/pathname.h"
#include "core/files/previewdirectory.h"
#include "shared-views/chrome/chromestyle.h"
#include "shared-views/filesystem/pathtreeview.h"
#include "tests/app/session/sessiontestsupport.h"
#include "tests/core/inspectors/archivefixtures.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

namespace tolvane {
namespace {

using namespace fixtures;

std::optional<PreviewRequest> extractAll()
{
    std::optional<PreviewRequest> request;
    request.emplace(previewrequest::Extract {});
    return request;
}

class ArchivePreviewViewTest : public testing::Test
{
protected:
    void SetUp() override
    {
        saved = FileSystemCommands::shared();
        FileSystemCommands::shared().openInPreviewWindow = [this](const QUrl &url, const std::shared_ptr<PreviewDirectory> &directory,
                                                               AnalyticsPreviewSource source) {
            opened.push_back({ url, directory, source });
        };
        FileSystemCommands::shared().chooseExtractionFolder = [this](QWidget *, const QUrl &startFolder, std::function<void(std::optional<QUrl>)> done) {
            ++chooserCalls;
            chooserStarts.push_back(startFolder);
            done(answer);
        };
    }

    void TearDown() override { FileSystemCommands::shared() = saved; }

    QString writeArchive(const std::vector<ZipMember> &members)
    {
        const QString path = test::makeTempDir() + QStringLiteral("/sample.zip");
        test::writeFile(path, buildZip(members).bytes);
        return path;
    }

    std::unique_ptr<ArchivePreviewView> open(const QString &path)
    {
        session.open(QUrl::fromLocalFile(path), AnalyticsPreviewSource::osOpen, AnalyticsSurface::window);
        auto view = std::make_unique<ArchivePreviewView>(QUrl::fromLocalFile(path), session);
        view->resize(1000, 600);
        view->show();
        EXPECT_TRUE(test::waitUntil([&] { return view->archive() || view->error(); }, 20000));
        return view;
    }

    const ArchiveEntry &entry(const ArchivePreviewView &view, const QString &path)
    {
        for (const ArchiveEntry &member : view.archive()->entries())
            if (member.path == path)
                return member;
        ADD_FAILURE() << path.toStdString();
        return view.archive()->entries().front();
    }

    struct Opened
    {
        QUrl url;
        std::shared_ptr<PreviewDirectory> directory;
        AnalyticsPreviewSource source;
    };

    FileSystemCommands saved;
    std::vector<Opened> opened;
    std::optional<QUrl> answer;
    int chooserCalls = 0;
    std::vector<QUrl> chooserStarts;
    test::SessionAnalytics analytics;
    DocumentSession session { *analytics.service };
};

TEST_F(ArchivePreviewViewTest, ListsTheArchiveAsATreeAndMarksThePreviewReady)
{
    auto view = open(writeArchive({ zipDirectory("docs/"), zipFile("docs/readme.txt", "hello"), zipFile("top.md", "# t") }));
    ASSERT_TRUE(view->archive());
    EXPECT_TRUE(session.previewReady());
    ASSERT_TRUE(test::waitUntil([&] { return view->treeView()->shownRows().size() == 2; }));
    EXPECT_EQ(view->treeView()->shownRows()[0].path, QStringLiteral("docs"));
    view->searchField()->setQuery(QStringLiteral("README"));
    ASSERT_TRUE(test::waitUntil([&] { return view->treeView()->shownRows().size() == 1; }));
    EXPECT_EQ(view->treeView()->shownRows()[0].path, QStringLiteral("docs/readme.txt"));
}

TEST_F(ArchivePreviewViewTest, AnUnreadableArchiveShowsOnlyTheFailure)
{
    const QString path = test::makeTempDir() + QStringLiteral("/broken.zip");
    test::writeFile(path, "PK\x03\x04 not really");
    auto view = open(path);
    EXPECT_TRUE(view->error());
    EXPECT_FALSE(view->archive());
    EXPECT_FALSE(session.previewReady());
}

TEST_F(ArchivePreviewViewTest, ADoubleClickBeforeTheCopyExistsOpensItOnceItArrives)
{
    auto view = open(writeArchive({ zipFile("a.txt", "alpha"), zipFile("b.txt", "beta") }));
    view->select(entry(*view, QStringLiteral("a.txt")), true);
    EXPECT_TRUE(view->split()->isShowing());
    ASSERT_TRUE(test::waitUntil([&] { return opened.size() == 1; }, 20000));
    EXPECT_EQ(opened[0].source, AnalyticsPreviewSource::archive);
    ASSERT_TRUE(session.selectedArchiveFile());
    EXPECT_EQ(opened[0].url, session.selectedArchiveFile()->url);
    EXPECT_EQ(opened[0].directory, session.selectedArchiveFile()->directory);
    // Already previewed: a double click opens at once.
    view->select(entry(*view, QStringLiteral("a.txt")), true);
    EXPECT_EQ(opened.size(), 2u);
    auto *pane = qobject_cast<InspectorPane *>(view->split()->detail());
    ASSERT_NE(pane, nullptr);
    EXPECT_NE(pane->openButton(), nullptr);
    EXPECT_NE(pane->findChild<InlineFilePreview *>(), nullptr);
}

TEST_F(ArchivePreviewViewTest, AnotherSelectionReleasesTheFirstCopyAndClosingReleasesTheLast)
{
    auto view = open(writeArchive({ zipFile("a.txt", "alpha"), zipFile("b.txt", "beta") }));
    view->select(entry(*view, QStringLiteral("a.txt")), false);
    ASSERT_TRUE(test::waitUntil([&] { return session.selectedArchiveFile().has_value(); }, 20000));
    const QString first = session.selectedArchiveFile()->directory->url().toLocalFile();
    EXPECT_TRUE(QDir(first).exists());
    view->select(entry(*view, QStringLiteral("b.txt")), false);
    EXPECT_FALSE(session.selectedArchiveFile());
    EXPECT_FALSE(QDir(first).exists());
    ASSERT_TRUE(test::waitUntil([&] { return session.selectedArchiveFile().has_value(); }, 20000));
    const QString second = session.selectedArchiveFile()->directory->url().toLocalFile();
    EXPECT_TRUE(session.selectedArchiveFile()->url.toLocalFile().endsWith(QStringLiteral("/b.txt")));
    view->clearSelection();
    EXPECT_FALSE(view->split()->isShowing());
    EXPECT_FALSE(QDir(second).exists());
    EXPECT_TRUE(opened.empty());
}

TEST_F(ArchivePreviewViewTest, AStaleCopyForAnEarlierSelectionIsDropped)
{
    auto view = open(writeArchive({ zipFile("a.txt", "alpha"), zipFile("b.txt", "beta") }));
    view->select(entry(*view, QStringLiteral("a.txt")), true);
    view->select(entry(*view, QStringLiteral("b.txt")), false);
    ASSERT_TRUE(test::waitUntil([&] { return session.selectedArchiveFile().has_value(); }, 20000));
    EXPECT_TRUE(session.selectedArchiveFile()->url.toLocalFile().endsWith(QStringLiteral("/b.txt")));
    EXPECT_TRUE(opened.empty());
}

TEST_F(ArchivePreviewViewTest, AnUnknownMemberPreviewsButDoesNotOpen)
{
    auto view = open(writeArchive({ zipFile("blob.qqq", QByteArray(64, '\x01')) }));
    view->select(entry(*view, QStringLiteral("blob.qqq")), true);
    ASSERT_TRUE(test::waitUntil([&] { return session.errorMessage().has_value(); }, 20000));
    EXPECT_EQ(*session.errorMessage(), qtTrId("archive.not_previewable"));
    EXPECT_TRUE(opened.empty());
    auto *pane = qobject_cast<InspectorPane *>(view->split()->detail());
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->openButton(), nullptr);
}

TEST_F(ArchivePreviewViewTest, TheMenuOffersWhatTheEntryAllows)
{
    auto view = open(writeArchive({ zipDirectory("d/"), zipFile("d/f.txt", "x") }));
    struct Case
    {
        const char *path;
        QStringList items;
    };
    const Case cases[] = {
        { "d", { qtTrId("archive.selected"), qtTrId("archive.all"), qtTrId("archive.copy_path") } },
        { "d/f.txt",
            { qtTrId("file.preview"), qtTrId("quickglim.open_window"), QString(), qtTrId("archive.selected"), qtTrId("archive.all"),
                qtTrId("archive.copy_path") } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        QMenu menu;
        view->fillEntryMenu(menu, entry(*view, QString::fromLatin1(c.path)));
        QStringList shown;
        for (QAction *action : menu.actions())
            shown.append(action->isSeparator() ? QString() : action->text());
        EXPECT_EQ(shown, c.items);
    }
}

TEST_F(ArchivePreviewViewTest, ExtractionWritesIntoTheChosenFolderOnly)
{
    auto view = open(writeArchive({ zipDirectory("d/"), zipFile("d/f.txt", "x"), zipFile("g.txt", "y") }));
    QWidget window;
    session.setPreviewWindow(&window);
    const QString target = test::makeTempDir();
    answer = QUrl::fromLocalFile(target);
    session.setPreviewRequest(extractAll());
    ASSERT_TRUE(test::waitUntil([&] { return !session.previewRequest(); }, 20000));
    EXPECT_EQ(chooserCalls, 1);
    EXPECT_EQ(chooserStarts, (std::vector<QUrl> { QUrl::fromLocalFile(QFileInfo(session.fileURL().toLocalFile()).absolutePath()) }))
        << "the chooser opens in the archive's folder";
    EXPECT_FALSE(session.errorMessage());
    EXPECT_TRUE(QFile::exists(target + QStringLiteral("/d/f.txt")));
    EXPECT_TRUE(QFile::exists(target + QStringLiteral("/g.txt")));
    // Extracting again meets the existing names and replaces nothing.
    session.setPreviewRequest(PreviewRequest(previewrequest::Extract { entry(*view, QStringLiteral("g.txt")) }));
    ASSERT_TRUE(test::waitUntil([&] { return !session.previewRequest(); }, 20000));
    EXPECT_TRUE(session.errorMessage());
    // A cancelled panel ends quietly.
    session.setErrorMessage(std::nullopt);
    answer.reset();
    session.setPreviewRequest(extractAll());
    ASSERT_TRUE(test::waitUntil([&] { return !session.previewRequest(); }, 20000));
    EXPECT_FALSE(session.errorMessage());
}

TEST_F(ArchivePreviewViewTest, TheChooserOfAnArchiveWhoseNameIsNotUtf8OpensInItsOwnFolder)
{
    const QString folder = test::makeTempDir();
    const QByteArray path = QFile::encodeName(folder) + "/sample\xFF.zip";
    test::writeNativeFile(path, buildZip({ zipFile("g.txt", "y") }).bytes);
    session.open(fileUrlFromNativePath(path), AnalyticsPreviewSource::osOpen, AnalyticsSurface::window);
    ASSERT_NE(session.fileURL(), fileUrlFromNativePath(path)) << "read through a link";
    ArchivePreviewView view(session.fileURL(), session);
    ASSERT_TRUE(test::waitUntil([&] { return view.archive() || view.error(); }, 20000));
    QWidget window;
    session.setPreviewWindow(&window);
    session.setPreviewRequest(extractAll());
    ASSERT_TRUE(test::waitUntil([&] { return !session.previewRequest(); }, 20000));
    EXPECT_EQ(chooserStarts, (std::vector<QUrl> { QUrl::fromLocalFile(folder) }));
}

TEST_F(ArchivePreviewViewTest, WithoutAWindowARequestIsClearedUnanswered)
{
    auto view = open(writeArchive({ zipFile("g.txt", "y") }));
    answer = QUrl::fromLocalFile(test::makeTempDir());
    session.setPreviewRequest(extractAll());
    ASSERT_TRUE(test::waitUntil([&] { return !session.previewRequest(); }, 20000));
    EXPECT_EQ(chooserCalls, 0);
}

TEST(ArchiveSummary, CompressionTextAndBar)
{
    struct Case
    {
        qint64 archive;
        std::optional<qint64> expanded;
        std::optional<QString> percent;
        double fill;
    };
    const Case cases[] = {
        { 25, 100, QStringLiteral("25.0%"), 0.25 },
        { 125, 100, QStringLiteral("125.0%"), 1.0 },
        { 10, 0, std::nullopt, 0 },
        { 10, std::nullopt, std::nullopt, 0 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.archive);
        const auto compression = archiveCompression(c.archive, c.expanded);
        ASSERT_EQ(compression.has_value(), c.percent.has_value());
        if (!compression)
            continue;
        EXPECT_EQ(compression->percent, *c.percent);
        EXPECT_DOUBLE_EQ(compression->fill, c.fill);
    }
    EXPECT_EQ(archiveExpandedText(std::nullopt), QStringLiteral("\u2014"));
}

TEST(ArchiveSummary, ACompressionValueTooWideForItsRowIsElidedAndTheLabelKept)
{
    const QFont font = chromeFont(11);
    const QFontMetricsF metrics(font);
    const QString label = QStringLiteral("Compression");
    const double width = 142;
    const QString fits = compressionValueText(QStringLiteral("25.0%"), label, font, width);
    EXPECT_EQ(fits, QStringLiteral("25.0%"));
    // Sizes that lie give a value wider than the room beside the label.
    const QString lying = compressionValueText(QStringLiteral("1,043,635,812,345.8%"), label, font, width);
    EXPECT_NE(lying, QStringLiteral("1,043,635,812,345.8%"));
    EXPECT_TRUE(lying.endsWith(QChar(0x2026))) << lying.toStdString();
    EXPECT_LE(metrics.horizontalAdvance(label) + metrics.horizontalAdvance(lying), width);
}

TEST(FileSystemCommandsDefaults, TheExtractionChooserOpensInTheFolderItIsGiven)
{
    const QString folder = test::makeTempDir();
    QWidget window;
    window.show();
    std::optional<std::optional<QUrl>> chosen;
    FileSystemCommands::shared().chooseExtractionFolder(&window, QUrl::fromLocalFile(folder), [&chosen](std::optional<QUrl> url) { chosen = url; });
    auto *panel = window.findChild<QFileDialog *>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->directoryUrl(), QUrl::fromLocalFile(folder));
    panel->reject();
    ASSERT_TRUE(chosen);
    EXPECT_FALSE(*chosen);
}

} // namespace
} // namespace tolvane
