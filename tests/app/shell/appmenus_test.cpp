/*
 * Checks the contents of the main menu and the status menu as lists of entries, without building a
 * widget. The status menu tests vary what statusMenuModel() is given: the update phase, the flag
 * that brings in the update entry, and the recent files. Most checks go by command or title key,
 * so they do not depend on a loaded translation. Where the formatted title itself matters, a small
 * translator is installed for the length of the loop.
 */
#include "app/shell/appmenus.h"

#include "core/files/pathname.h"

#include <QCoreApplication>
#include <QMap>
#include <QSet>
#include <QTranslator>

#include <gtest/gtest.h>

using namespace tolvane;

namespace {

// Gives every format key an English-like text with its argument.
class FormatTranslator : public QTranslator
{
public:
    // A QTranslator that has loaded nothing counts as empty, and installTranslator() returns false
    // for an empty one and sends no language change.
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *id, const char *, int) const override
    {
        // For example, "update.menu.install_fmt" becomes "update.menu.install_fmt %1", and the
        // argument 2.1 then shows up in the title. Without a placeholder the version would have
        // nowhere to go. The null string for other keys means not found, so the lookup falls back
        // to the key.
        return QByteArray(id).endsWith("_fmt") ? QString::fromLatin1(id) + QStringLiteral(" %1") : QString();
    }
};

// The first URL stands for the newest file: recentFiles(3) gives notes-0.md, notes-1.md and
// notes-2.md in that order.
QList<QUrl> recentFiles(int count)
{
    QList<QUrl> urls;
    for (int i = 0; i < count; ++i)
        urls << QUrl::fromLocalFile(QStringLiteral("/home/u/notes-%1.md").arg(i));
    return urls;
}

// A recent file whose name is not UTF-8 is titled by its bytes, the bad ones
// marked, never by the replacement character that would stand for another file.
TEST(StatusMenuModel, ARecentNameThatIsNotUtf8ShowsItsBytesMarked)
{
    // The bytes FF and FE occur in no valid UTF-8 text. The second name has accents but is valid,
    // so it must come through unchanged.
    const QList<QUrl> recent = { fileUrlFromNativePath("/home/u/plan\xff\xfe.md"), QUrl::fromLocalFile(QStringLiteral("/home/u/r\u00e9sum\u00e9.md")) };
    QStringList titles;
    for (const MenuEntry &entry : statusMenuModel(AppUpdatePhase::idle(), false, recent)) {
        if (entry.command == MenuCommand::openRecent)
            titles << entry.title;
    }
    // The doubled backslashes are single ones in the title, so each bad byte is shown as four
    // visible characters such as \xFF.
    EXPECT_EQ(titles, (QStringList { QStringLiteral("plan\\xFF\\xFE.md"), QStringLiteral("r\u00e9sum\u00e9.md") }));
}

TEST(MainMenuModel, GivesEveryShortcutToOneItemInTheMenusOrder)
{
    const auto menus = mainMenuModel();
    ASSERT_EQ(menus.size(), 3);
    // The first menu carries the application's name as a ready title and has no key, unlike the
    // other two.
    EXPECT_TRUE(menus[0].titleKey.isEmpty());
    EXPECT_EQ(menus[0].title, qtTrId("app.name"));
    EXPECT_EQ(menus[1].titleKey, QStringLiteral("menu.file"));
    EXPECT_EQ(menus[2].titleKey, QStringLiteral("menu.edit"));

    QSet<QKeySequence> seen;
    QMap<MenuCommand, QKeySequence> shortcuts;
    for (const auto &menu : menus) {
        for (const auto &entry : menu.entries) {
            // Entries without a shortcut all hold the same empty sequence, so the second of them
            // would be taken for a duplicate.
            if (entry.shortcut.isEmpty())
                continue;
            SCOPED_TRACE(entry.titleKey.toStdString());
            EXPECT_FALSE(seen.contains(entry.shortcut));
            seen.insert(entry.shortcut);
            shortcuts[entry.command] = entry.shortcut;
        }
    }
    // A command that had no shortcut is missing from the map, and operator[] then gives an empty
    // sequence, which fails the comparison.
    EXPECT_EQ(shortcuts[MenuCommand::save], QKeySequence(QStringLiteral("Ctrl+S")));
    EXPECT_EQ(shortcuts[MenuCommand::saveAs], QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    EXPECT_EQ(shortcuts[MenuCommand::reveal], QKeySequence(QStringLiteral("Ctrl+Shift+R")));
    EXPECT_EQ(shortcuts[MenuCommand::redo], QKeySequence(QStringLiteral("Ctrl+Shift+Z")));
    EXPECT_EQ(shortcuts[MenuCommand::openSettings], QKeySequence(QStringLiteral("Ctrl+,")));

    QStringList file;
    // Separators are written as a dash, so that their place among the items is checked as well.
    for (const auto &entry : menus[1].entries)
        file << (entry.kind == MenuEntry::Kind::separator ? QStringLiteral("-") : entry.titleKey);
    EXPECT_EQ(file, (QStringList{ "action.open_file", "action.save", "action.save_as", "action.reveal_in_finder", "-", "menu.close_window" }));
}

TEST(StatusMenuModel, ListsTheSixNewestRecentFilesUnderADisabledHeader)
{
    // The rows cover more files than the limit, fewer than the limit, and none, where the header
    // must go too.
    const struct
    {
        const char *label;
        int recent;
        int listed;
    } rows[] = { { "ten", 10, 6 }, { "three", 3, 3 }, { "none", 0, 0 } };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.label);
        const auto entries = statusMenuModel(AppUpdatePhase::idle(), false, recentFiles(row.recent));
        QList<QUrl> urls;
        int headers = 0;
        for (const auto &entry : entries) {
            if (entry.command == MenuCommand::openRecent)
                urls << entry.url;
            if (entry.kind == MenuEntry::Kind::header) {
                ++headers;
                EXPECT_FALSE(entry.enabled);
                EXPECT_EQ(entry.titleKey, QStringLiteral("menu.recent_files"));
            }
        }
        // For ten files this expects notes-0.md to notes-5.md, so both the cut at six and the
        // order are checked.
        EXPECT_EQ(urls, recentFiles(row.recent).mid(0, row.listed));
        EXPECT_EQ(headers, row.recent ? 1 : 0);
        // Without recent files the fourth entry, if there is one, is not a file. With them, three
        // entries come before the first file.
        if (row.listed) {
            EXPECT_EQ(entries[3].title, QStringLiteral("notes-0.md"));
        }
        const int separators = int(std::count_if(entries.begin(), entries.end(),
                                                 [](const MenuEntry &e) { return e.kind == MenuEntry::Kind::separator; }));
        // The recent files bring one separator of their own; the other two are there in any case.
        EXPECT_EQ(separators, row.recent ? 3 : 2);
        EXPECT_EQ(entries.first().command, MenuCommand::openFile);
        EXPECT_EQ(entries.last().command, MenuCommand::quit);
    }
}

TEST(StatusMenuModel, StartsWithTheUpdateEntryWhileTheBadgeShows)
{
    const AvailableUpdate update{ QStringLiteral("2.1") };
    const struct
    {
        const char *label;
        AppUpdatePhase phase;
        const char *key;
        bool enabled;
        // Whether the title must contain the version. The titles of the two keys without _fmt take
        // no argument, so 2.1 must not appear in them.
        bool showsVersion;
    } rows[] = {
        { "available", AppUpdatePhase::available(update, true), "update.menu.install_fmt", true, true },
        { "installing", AppUpdatePhase::installing(update), "update.badge.installing", false, false },
        { "retry", AppUpdatePhase::retryableFailure(update, QStringLiteral("x")), "update.menu.retry_fmt", true, true },
        { "move", AppUpdatePhase::requiresApplicationsFolder(), "update.menu.move_apps", true, false },
    };
    FormatTranslator translator;
    QCoreApplication::installTranslator(&translator);
    for (const auto &row : rows) {
        SCOPED_TRACE(row.label);
        const auto entries = statusMenuModel(row.phase, true, {});
        // Stops before the first two entries are read from a list that is too short.
        ASSERT_GE(entries.size(), 2);
        EXPECT_EQ(entries[0].command, MenuCommand::performUpdate);
        EXPECT_EQ(entries[0].titleKey, QString::fromLatin1(row.key));
        EXPECT_EQ(entries[0].enabled, row.enabled);
        EXPECT_EQ(entries[0].title.contains(QStringLiteral("2.1")), row.showsVersion);
        EXPECT_TRUE(entries[0].shortcut.isEmpty());
        EXPECT_EQ(entries[1].kind, MenuEntry::Kind::separator);
    }
    QCoreApplication::removeTranslator(&translator);
    // With the flag off there is no update entry and no separator after it, so opening a file
    // comes first.
    EXPECT_EQ(statusMenuModel(AppUpdatePhase::upToDate(), false, {}).first().command, MenuCommand::openFile);
}

} // namespace
