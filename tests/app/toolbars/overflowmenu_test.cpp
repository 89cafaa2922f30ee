#include "app/toolbars/overflowmenu.h"

#include "app/pdf/pdfpreviewstate.h"
#include "app/toolbars/toolbargroups.h"
#include "core/files/pathname.h"
#include "tests/app/toolbars/toolbarstestsupport.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QFile>
#include <QImage>

#include "core/base/localization.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

using namespace tolvane;
using test::commandIds;
using test::findCommand;

namespace {

const auto *const translations = ::testing::AddGlobalTestEnvironment(new test::TranslationsEnvironment);

QByteArray pngBytes()
{
    return test::pngBytes(QSize(4, 3), Qt::blue);
}

// The menu's ids with submenus as "id[item,item]" and separators as "-".
QString menuText(const ToolbarCommands &commands)
{
    QStringList parts;
    for (const ToolbarCommand &command : commands) {
        if (command.kind == ToolbarCommand::Kind::separator)
            parts << QStringLiteral("-");
        else if (command.kind == ToolbarCommand::Kind::submenu)
            parts << command.id + QStringLiteral("[") + menuText(command.items) + QStringLiteral("]");
        else
            parts << command.id + (command.enabled ? QString() : QStringLiteral("(off)"));
    }
    return parts.join(QLatin1Char(','));
}

struct OverflowCase
{
    const char *label;
    const char *file;
    int arrangement;
    bool panel;
    const char *menu;
};

void PrintTo(const OverflowCase &row, std::ostream *os)
{
    *os << row.label;
}

const char *const general = "reveal,copyPath,-,settings,feedback";

const OverflowCase overflowCases[] = {
    { "image_narrowest", "photo.png", 6, false,
        "ocr,translate,cutout,export,copyPNG,backdrop[backdrop.adaptive,backdrop.checkerboard,backdrop.light,backdrop.dark],zoomOut,zoomReset,zoomIn,-,"
        "reveal,copyPath,-,settings,feedback" },
    { "image_widest_window", "photo.png", 1, false,
        "copyPNG,backdrop[backdrop.adaptive,backdrop.checkerboard,backdrop.light,backdrop.dark],-,reveal,copyPath,-,settings,feedback" },
    { "image_widest_panel_zooms_in_menu", "photo.png", 1, true,
        "copyPNG,backdrop[backdrop.adaptive,backdrop.checkerboard,backdrop.light,backdrop.dark],zoomOut,zoomReset,zoomIn,-,"
        "reveal,copyPath,-,settings,feedback" },
    { "pdf_narrowest", "doc.pdf", 6, false,
        "sidebar,appearance[paper.swiss,paper.sepia,paper.green,paper.night],translate,zoomOut,fit,zoomIn,-,saveAs,-,reveal,copyPath,-,settings,feedback" },
    { "pdf_widest_window", "doc.pdf", 1, false, "saveAs,-,reveal,copyPath,-,settings,feedback" },
    { "pdf_widest_panel", "doc.pdf", 1, true, "zoomOut,fit,zoomIn,-,saveAs,-,reveal,copyPath,-,settings,feedback" },
    { "pdf_second", "doc.pdf", 2, false, "zoomOut,fit,zoomIn,-,saveAs,-,reveal,copyPath,-,settings,feedback" },
    { "video_fourth", "clip.mp4", 4, false,
        "speed[speed.0.5,speed.0.75,speed.1,speed.1.25,speed.1.5,speed.2],mute,frame[frame.copy,frame.save,frame.annotate],-,"
        "reveal,copyPath,-,settings,feedback" },
    { "video_third", "clip.mp4", 3, false, general },
    { "audio_fourth", "song.mp3", 4, false, general },
    { "audio_narrowest", "song.mp3", 5, false, "audioInfo(off),mediaExport(off),-,reveal,copyPath,-,settings,feedback" },
    { "unknown_narrowest", "blob.qqq", 6, false, general },
    { "markdown_narrowest", "notes.md", 5, false,
        "richCopy,export[export.pdf,export.png,export.html,export.docx],appearance[canvas.swiss,canvas.sepia,canvas.green],-,"
        "reveal,copyPath,-,settings,feedback" },
};

class OverflowMenus : public ::testing::TestWithParam<OverflowCase>
{
};

TEST_P(OverflowMenus, ItemsOfTheCategoryAndArrangement)
{
    const OverflowCase &row = GetParam();
    test::ToolbarSession fixture;
    const QString name = QString::fromLatin1(row.file);
    const QUrl url = fixture.write(name, name.endsWith(QLatin1String(".png")) ? pngBytes() : QByteArray("%PDF-1.4\n"));
    fixture.open(url);
    if (name.endsWith(QLatin1String(".pdf")))
        fixture.session.setPdf(std::make_shared<PDFPreviewState>(url, fixture.session));
    if (name.endsWith(QLatin1String(".png"))) {
        // The picture opened: its viewer installed its actions.
        fixture.session.setOnRunOCR([] { });
        fixture.session.setOnTranslateImage([] { });
        fixture.session.setOnToggleCutout([] { });
        fixture.session.setOnExportImage([] { });
    }
    const FileCategory category = fixture.session.fileInfo() ? fixture.session.fileInfo()->category : FileCategory::unknown;
    const FileActionFlags flags = fileActionFlags(toolbarArrangement(row.arrangement, row.panel, category));
    OverflowServices services;
    services.isQuickGlimPanel = row.panel;
    EXPECT_EQ(menuText(overflowMenuCommands(fixture.session, url, flags, services)).toStdString(), std::string(row.menu));
}

INSTANTIATE_TEST_SUITE_P(Table, OverflowMenus, ::testing::ValuesIn(overflowCases),
    [](const ::testing::TestParamInfo<OverflowCase> &info) { return std::string(info.param.label); });

TEST(OverflowMenu, VideoInTheWebFallbackHasNoMediaEntries)
{
    test::ToolbarSession fixture;
    const QUrl url = fixture.write(QStringLiteral("clip.webm"), "x");
    fixture.open(url);
    ASSERT_TRUE(fixture.session.media());
    fixture.session.media()->setWebKitFallback(true);
    const ToolbarCommands menu = overflowMenuCommands(fixture.session, url, fileActionFlags(toolbarArrangement(4, false, FileCategory::video)), {});
    EXPECT_FALSE(findCommand(menu, QStringLiteral("speed")));
    EXPECT_EQ(commandIds(menu).first(), QStringLiteral("reveal"));
}

struct UpdateCase
{
    const char *label;
    AppUpdatePhase phase;
    const char *title;
    bool enabled;
};

TEST(OverflowMenu, UpdateEntryTitleAndState)
{
    const UpdateCase rows[] = {
        { "move", AppUpdatePhase::requiresApplicationsFolder(), "update.menu.move_apps", true },
        { "installing", AppUpdatePhase::installing({ QStringLiteral("2.0") }), "update.badge.installing", false },
        { "retry", AppUpdatePhase::retryableFailure({ QStringLiteral("2.1") }, QStringLiteral("x")), "update.menu.retry_fmt", true },
        { "available", AppUpdatePhase::available({ QStringLiteral("2.2") }, true), "update.menu.install_fmt", true },
        { "other", AppUpdatePhase::idle(), "update.action.install", true },
    };
    test::ToolbarSession fixture;
    const QUrl url = fixture.write(QStringLiteral("a.txt"), "x");
    fixture.open(url);
    for (const UpdateCase &row : rows) {
        SCOPED_TRACE(row.label);
        OverflowServices services;
        services.updatePhase = row.phase;
        services.showsUpdateBadge = true;
        int performed = 0;
        services.performUpdate = [&] { ++performed; };
        const ToolbarCommands menu = overflowMenuCommands(fixture.session, url, {}, services);
        ASSERT_GE(menu.size(), 2u);
        EXPECT_EQ(menu[0].id, QStringLiteral("update"));
        EXPECT_EQ(menu[1].kind, ToolbarCommand::Kind::separator);
        EXPECT_EQ(menu[0].enabled, row.enabled);
        QString expected = qtTrId(row.title);
        if (!row.phase.update.version.isEmpty() && expected.contains(QLatin1String("%1")))
            expected = expected.arg(row.phase.update.version);
        EXPECT_EQ(menu[0].menuTitle, expected);
        if (row.phase.kind == AppUpdatePhase::Kind::available || row.phase.kind == AppUpdatePhase::Kind::retryableFailure) {
            EXPECT_TRUE(menu[0].menuTitle.contains(row.phase.update.version));
        }
        menu[0].action();
        EXPECT_EQ(performed, 1);
        services.showsUpdateBadge = false;
        EXPECT_FALSE(findCommand(overflowMenuCommands(fixture.session, url, {}, services), QStringLiteral("update")));
    }
}

TEST(OverflowMenu, SaveAsOnlyForEditableFilesWithASaveHandler)
{
    test::ToolbarSession fixture;
    ASSERT_TRUE(fixture.openText(QStringLiteral("notes.txt"), "hello\n"));
    const QUrl url = fixture.session.fileURL();
    int saves = 0;
    OverflowServices services;
    services.saveAs = [&] { ++saves; };
    fixture.session.setSaveHandler({});
    EXPECT_FALSE(findCommand(overflowMenuCommands(fixture.session, url, {}, services), QStringLiteral("saveAs")));
    fixture.session.setSaveHandler([](const QUrl &) {});
    ASSERT_TRUE(fixture.session.canEdit());
    const ToolbarCommands menu = overflowMenuCommands(fixture.session, url, {}, services);
    const ToolbarCommand *saveAs = findCommand(menu, QStringLiteral("saveAs"));
    ASSERT_TRUE(saveAs);
    EXPECT_EQ(saveAs->shortcut, QStringLiteral("Shift+Ctrl+S"));
    saveAs->action();
    EXPECT_EQ(saves, 1);
    const QStringList ids = commandIds(menu);
    EXPECT_EQ(ids.mid(ids.indexOf(QStringLiteral("saveAs"))), QStringList({ "saveAs", "-", "reveal", "copyPath", "-", "settings", "feedback" }));
}

TEST(OverflowMenu, RevealIsDisabledAfterDeletionWhileCopyPathStays)
{
    test::ToolbarSession fixture;
    const QUrl url = fixture.write(QStringLiteral("a.txt"), "x");
    fixture.open(url);
    ASSERT_TRUE(QFile::remove(url.toLocalFile()));
    fixture.session.handleFileEvent(FileChangeEvent::deleted, url);
    ASSERT_TRUE(test::waitUntil([&] { return fixture.session.externalChange() == DocumentSession::ExternalChange::deletedOnDisk; }));
    const ToolbarCommands menu = overflowMenuCommands(fixture.session, url, {}, {});
    EXPECT_FALSE(findCommand(menu, QStringLiteral("reveal"))->enabled);
    EXPECT_TRUE(findCommand(menu, QStringLiteral("copyPath"))->enabled);
    EXPECT_EQ(findCommand(menu, QStringLiteral("reveal"))->shortcut, QStringLiteral("Shift+Ctrl+R"));
}

TEST(OverflowMenu, GeneralEntriesAct)
{
    test::ToolbarSession fixture;
    const QUrl url = fixture.write(QStringLiteral("a.txt"), "x");
    fixture.open(url);
    int settings = 0;
    int feedback = 0;
    OverflowServices services;
    services.openSettings = [&] { ++settings; };
    services.sendFeedback = [&] { ++feedback; };
    services.analytics = fixture.analytics.service.get();
    const ToolbarCommands menu = overflowMenuCommands(fixture.session, url, {}, services);
    EXPECT_EQ(findCommand(menu, QStringLiteral("settings"))->shortcut, QStringLiteral("Ctrl+,"));
    findCommand(menu, QStringLiteral("settings"))->action();
    EXPECT_EQ(settings, 1);
    fixture.analytics.takeEvents();
    findCommand(menu, QStringLiteral("feedback"))->action();
    EXPECT_EQ(feedback, 1);
    const QStringList events = fixture.analytics.takeEvents();
    ASSERT_EQ(events.size(), 1);
    for (const char *part : { "file_action", "surface=menu", "result=requested", "file_command=feedback" })
        EXPECT_TRUE(events[0].contains(QLatin1String(part))) << part << " in " << events[0].toStdString();
    fixture.session.setStatusMessage(std::nullopt);
    findCommand(menu, QStringLiteral("copyPath"))->action();
    EXPECT_EQ(fixture.session.statusMessage(), qtTrId("status.copied"));
}

// The path copied for a name that is not UTF-8 is the file's own, as it is
// shown (bytes marked), never the link its readers take.
TEST(OverflowMenu, CopyPathOfANameThatIsNotUtf8IsItsShownPath)
{
    test::ToolbarSession fixture;
    const QUrl folder = fixture.write(QStringLiteral("plain.txt"), "p").adjusted(QUrl::RemoveFilename);
    const QByteArray raw = nativePath(folder) + "notes\xFF.txt";
    const int fd = ::open(raw.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    ASSERT_GE(fd, 0);
    ::close(fd);
    fixture.open(fileUrlFromNativePath(raw));
    ASSERT_FALSE(fixture.session.errorMessage());
    const ToolbarCommands menu = overflowMenuCommands(fixture.session, fixture.session.fileURL(), {}, {});
    findCommand(menu, QStringLiteral("copyPath"))->action();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), folder.toLocalFile() + QStringLiteral("notes\\xFF.txt"));
}

} // namespace
