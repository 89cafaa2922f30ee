// Grabs the toolbars and the find bar in light and dark to PNG files under the
// build tree's gallery folder, for people to look at. The checks only make sure
// each sheet was drawn and written.

#include "app/pdf/pdfpreviewstate.h"
#include "app/toolbars/mediapopovers.h"
#include "app/toolbars/openwithbutton.h"
#include "app/toolbars/pdftoolbar.h"
#include "app/toolbars/previewsearchbar.h"
#include "app/toolbars/readonlytoolbar.h"
#include "app/toolbars/texttoolbar.h"
#include "app/preview/previewheaderbar.h"
#include "app/toolbars/previewtoolbar.h"
#include "platform/appearance/appearance.h"
#include "tests/app/toolbars/toolbarstestsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <optional>

using namespace tolvane;

namespace {

QIcon swatchIcon(QColor colour)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(colour);
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRectF(2, 2, 28, 28), 7, 7);
    return QIcon(pixmap);
}

void save(QWidget &widget, const QString &name)
{
    widget.adjustSize();
    widget.show();
    QCoreApplication::processEvents();
    const QImage image = widget.grab().toImage();
    ASSERT_FALSE(image.isNull());
    QDir().mkpath(QStringLiteral(GALLERY_DIR));
    ASSERT_TRUE(image.save(QStringLiteral(GALLERY_DIR "/toolbars-") + name + QStringLiteral(".png")));
}

class Sheet : public QWidget
{
public:
    explicit Sheet(bool dark) : column(new QVBoxLayout(this))
    {
        setPalette(dark ? platform::Appearance::darkPalette() : platform::Appearance::lightPalette());
        setAutoFillBackground(true);
        column->setContentsMargins(16, 16, 16, 16);
        column->setSpacing(12);
    }
    void add(const QString &caption, QWidget *widget)
    {
        auto *label = new QLabel(caption);
        column->addWidget(label);
        column->addWidget(widget, 0, Qt::AlignLeft);
    }
    QVBoxLayout *column;
};

class ToolbarsGallery : public ::testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        m_tables.emplace(QStringLiteral("toolbars chrome text preview toolbarlayout menus image").split(QLatin1Char(' ')));
    }
    void TearDown() override
    {
        m_tables.reset();
    }

private:
    std::optional<test::InstalledStringTables> m_tables;
};

TEST_P(ToolbarsGallery, TextCommandsAndTheFindBar)
{
    const bool dark = GetParam();
    test::ToolbarSession log, table, env;
    ASSERT_TRUE(log.openText(QStringLiteral("app.log"), "INFO a\nERROR b\n"));
    log.session.text()->setLevel(LogLevel::error);
    ASSERT_TRUE(table.openText(QStringLiteral("t.csv"), "a,b\n1,2\n"));
    ASSERT_TRUE(env.openText(QStringLiteral(".env"), "A=1\n"));
    env.session.text()->setShowsSecrets(true);
    Sheet sheet(dark);
    sheet.add(QStringLiteral("log"), new TextToolbarGroup(log.session));
    sheet.add(QStringLiteral("table"), new TextToolbarGroup(table.session));
    sheet.add(QStringLiteral("environment, values shown"), new TextToolbarGroup(env.session));
    auto search = std::make_shared<PreviewSearch>();
    search->present();
    search->setQuery(QStringLiteral("error"));
    search->setMatchCount(12);
    search->setIndex(1);
    auto *bar = new PreviewSearchBar(search, false, {});
    bar->setFixedWidth(520);
    sheet.add(QStringLiteral("find bar"), bar);
    save(sheet, dark ? QStringLiteral("text-dark") : QStringLiteral("text-light"));
}

TEST_P(ToolbarsGallery, ReadOnlyAndPDFToolbars)
{
    const bool dark = GetParam();
    test::ToolbarSession folder, sheetFile, pdfFile;
    const QUrl folderURL = QUrl::fromLocalFile(test::makeTempDir());
    folder.open(folderURL);
    folder.session.setFolderHasReadme(true);
    folder.session.setFolderShowReadme(true);
    const QUrl book = sheetFile.write(QStringLiteral("book.xlsx"), "x");
    sheetFile.open(book);
    sheetFile.session.setPreviewReady(true);
    const QUrl doc = pdfFile.write(QStringLiteral("doc.pdf"), "%PDF");
    pdfFile.open(doc);
    pdfFile.session.setPdf(std::make_shared<PDFPreviewState>(doc, pdfFile.session));
    pdfFile.session.pdf()->setPaper(PDFPaper::sepia);
    pdfFile.session.pdf()->setScale(1.125);
    Sheet sheet(dark);
    auto *folderBar = new ReadOnlyToolbar(folder.session, folderURL);
    sheet.add(QStringLiteral("folder"), folderBar);
    sheet.add(QStringLiteral("spreadsheet"), new ReadOnlyToolbar(sheetFile.session, book));
    sheet.add(QStringLiteral("pdf"), new PDFDocumentToolbar(pdfFile.session, true));
    auto *popover = new PDFAppearancePopover(*pdfFile.session.pdf());
    popover->setWindowFlags(Qt::Widget);
    sheet.add(QStringLiteral("pdf appearance"), popover);
    save(sheet, dark ? QStringLiteral("readonly-dark") : QStringLiteral("readonly-light"));
}

TEST_P(ToolbarsGallery, OpenWithAndShare)
{
    const bool dark = GetParam();
    Sheet sheet(dark);
    const std::vector<OpenWithApps::Application> apps = {
        { QUrl::fromLocalFile(QStringLiteral("/a/editor.desktop")), QStringLiteral("Text Editor"), swatchIcon(QColor(0x3B82F6)), true, QStringLiteral("editor") },
        { QUrl::fromLocalFile(QStringLiteral("/a/app2.desktop")), QStringLiteral("App 2"), swatchIcon(QColor(0x22C55E)), false, QStringLiteral("app2") },
        { QUrl::fromLocalFile(QStringLiteral("/a/app10.desktop")), QStringLiteral("App 10"), swatchIcon(QColor(0xF97316)), false, QStringLiteral("app10") },
    };
    const QUrl file = QUrl::fromLocalFile(QStringLiteral("/tmp/notes.txt"));
    sheet.add(QStringLiteral("split"), new OpenWithButton(file, apps[0], false, false, {}));
    sheet.add(QStringLiteral("compact"), new OpenWithButton(file, apps[0], true, false, {}));
    sheet.add(QStringLiteral("icon only"), new OpenWithButton(file, apps[0], false, true, {}));
    sheet.add(QStringLiteral("menu only"), new OpenWithButton(file, std::nullopt, false, false, {}));
    auto *menu = new QMenu;
    menu->setPalette(sheet.palette());
    fillOpenWithMenu(*menu, apps, {});
    save(*menu, dark ? QStringLiteral("openwith-menu-dark") : QStringLiteral("openwith-menu-light"));
    auto *share = new QMenu;
    share->setPalette(sheet.palette());
    for (const char *key : { "share.email", "share.copy_file", "share.copy_path" })
        share->addAction(qtTrId(key));
    save(*share, dark ? QStringLiteral("share-menu-dark") : QStringLiteral("share-menu-light"));
    save(sheet, dark ? QStringLiteral("openwith-dark") : QStringLiteral("openwith-light"));
    delete menu;
    delete share;
}


// The header of one file at one width, as a preview window lays it out.
QWidget *headerAt(DocumentSession &session, int width, bool panel = false)
{
    auto *header = new PreviewHeaderBar(session, panel);
    PreviewToolbarServices services;
    services.isQuickGlimPanel = panel;
    services.defaultApplication = [](const QUrl &) {
        return std::optional(OpenWithApps::Application { QUrl::fromLocalFile(QStringLiteral("/apps/editor.desktop")), QStringLiteral("Text Editor"), QIcon(), true, QString() });
    };
    auto *toolbar = new PreviewToolbar(session, services);
    header->toolbarSlot()->layout()->addWidget(toolbar);
    QObject::connect(header, &PreviewHeaderBar::toolbarRoomChanged, toolbar, &PreviewToolbar::setAvailableWidth);
    toolbar->flush();
    header->setFixedWidth(width);
    return header;
}

QByteArray galleryPNG()
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(QColor(0x33, 0x88, 0xcc));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

TEST_P(ToolbarsGallery, HeadersStepDownWithTheWidth)
{
    const bool dark = GetParam();
    test::ToolbarSession image, pdf, csv, markdown;
    image.open(image.write(QStringLiteral("harbour.png"), galleryPNG()));
    const QUrl doc = pdf.write(QStringLiteral("report.pdf"), "%PDF");
    pdf.open(doc);
    pdf.session.setPdf(std::make_shared<PDFPreviewState>(doc, pdf.session));
    ASSERT_TRUE(csv.openText(QStringLiteral("people.csv"), "name,age\nada,36\nbob,40\n"));
    csv.session.setHasUnsavedChanges(true);
    markdown.open(markdown.write(QStringLiteral("notes.md"), "# Notes\n"));
    Sheet sheet(dark);
    for (const auto &[label, session] : { std::pair("image", &image.session), std::pair("pdf", &pdf.session), std::pair("csv, unsaved", &csv.session),
             std::pair("markdown", &markdown.session) }) {
        for (const int width : { 1400, 900, 700, 560 })
            sheet.add(QStringLiteral("%1 at %2").arg(QLatin1String(label)).arg(width), headerAt(*session, width));
    }
    sheet.add(QStringLiteral("image in the quick panel at 700"), headerAt(image.session, 700, true));
    save(sheet, dark ? QStringLiteral("headers-dark") : QStringLiteral("headers-light"));
    for (PreviewToolbar *toolbar : sheet.findChildren<PreviewToolbar *>())
        EXPECT_GE(toolbar->currentArrangement(), 1);
}

TEST_P(ToolbarsGallery, OverflowMenus)
{
    const bool dark = GetParam();
    test::ToolbarSession image, video;
    image.open(image.write(QStringLiteral("harbour.png"), galleryPNG()));
    video.open(video.write(QStringLiteral("clip.mp4"), "x"));
    PreviewToolbar imageBar(image.session, {});
    PreviewToolbar videoBar(video.session, {});
    for (const auto &[name, toolbar, arrangement] : { std::tuple("menu-image-narrowest", &imageBar, 6), std::tuple("menu-video-fourth", &videoBar, 4) }) {
        QMenu menu;
        menu.setPalette(dark ? platform::Appearance::darkPalette() : platform::Appearance::lightPalette());
        toolbar->row(arrangement)->overflowButton()->fillMenu(menu);
        menu.adjustSize();
        const QImage grabbed = menu.grab().toImage();
        ASSERT_FALSE(grabbed.isNull());
        QDir().mkpath(QStringLiteral(GALLERY_DIR));
        ASSERT_TRUE(grabbed.save(QStringLiteral(GALLERY_DIR "/toolbars-") + QLatin1String(name) + (dark ? QStringLiteral("-dark") : QStringLiteral("-light"))
            + QStringLiteral(".png")));
    }
}

TEST_P(ToolbarsGallery, HTMLAndMediaGroups)
{
    const bool dark = GetParam();
    test::ToolbarSession page, exporting, video, audio;
    for (test::ToolbarSession *html : { &page, &exporting }) {
        html->open(html->write(QStringLiteral("page.html"), "<p>hi</p>"));
        html->session.setSaveHandler([](const QUrl &) {});
    }
    page.session.setHtmlShowingSource(true);
    exporting.session.htmlDocument()->setExporting(true);
    video.open(video.write(QStringLiteral("clip.mp4"), "x"));
    video.session.media()->setVideo(MediaVideoFacts { QSize(1920, 1080), 29.97, 12 });
    video.session.media()->setClipEnd(12);
    audio.open(audio.write(QStringLiteral("song.flac"), "x"));
    audio.session.media()->setAudio(MediaAudioFacts { QStringLiteral("FLAC"), 44100, 2, 912000, 215.4 });
    audio.session.media()->setClipEnd(64);
    audio.session.media()->setClipStart(12.5);
    Sheet sheet(dark);
    sheet.add(QStringLiteral("html, source shown, at 1400"), headerAt(page.session, 1400));
    sheet.add(QStringLiteral("html, exporting, at 900"), headerAt(exporting.session, 900));
    for (const int width : { 1400, 700, 520 })
        sheet.add(QStringLiteral("video at %1").arg(width), headerAt(video.session, width));
    sheet.add(QStringLiteral("audio at 900"), headerAt(audio.session, 900));
    sheet.add(QStringLiteral("audio facts"), new AudioInfoPopover(*audio.session.media()->audio(), audio.session.fileURL()));
    sheet.add(QStringLiteral("audio clip export"), new MediaExportPopover(audio.session.media()));
    sheet.add(QStringLiteral("video export"), new MediaExportPopover(video.session.media()));
    save(sheet, dark ? QStringLiteral("html-media-dark") : QStringLiteral("html-media-light"));
    exporting.session.htmlDocument()->setExporting(false);
}

INSTANTIATE_TEST_SUITE_P(Appearance, ToolbarsGallery, ::testing::Bool(), [](const auto &info) { return info.param ? std::string("dark") : std::string("light"); });

} // namespace
