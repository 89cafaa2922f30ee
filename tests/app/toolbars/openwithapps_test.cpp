/*
 * Checks which applications are offered for a file or folder, in what order, and how one is
 * started. The first fixture answers the lookups from in-memory tables, so filtering, sorting and
 * icon reading do not depend on what the machine has installed. The second writes desktop files
 * below a temporary root, runs a separate probe program whose XDG variables point there, and
 * compares the lines it prints. In both, a test fills the tables or files first and asks
 * afterwards.
 */
#include "app/toolbars/openwithapps.h"

#include "tests/support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <algorithm>

using namespace tolvane;
using platform::DesktopEntry;

namespace {

// The path is derived from the id, so "zed.desktop" gets "/apps/zed.desktop". The default
// executable keeps an entry from being dropped for having no program; a test that wants that case
// passes "".
DesktopEntry entry(const char *id, const char *name, const char *executable = "/usr/bin/app")
{
    return { QString::fromLatin1(id), QStringLiteral("/apps/") + QString::fromLatin1(id), QString::fromUtf8(name), QString(), QString::fromLatin1(executable) };
}

// A desktop given as tables: the default and the list per type, the installed ids.
struct FakeDesktop
{
    // Defaults and lists are keyed by content type, the installed entries by desktop id.
    QMap<QString, DesktopEntry> defaults;
    QMap<QString, std::vector<DesktopEntry>> lists;
    QMap<QString, DesktopEntry> installed;

    // The returned functions hold this object's address and read the tables when called, so the
    // FakeDesktop must outlive the workspace.
    OpenWithApps::Workspace workspace() const
    {
        // The last member is the path of the running program; the exclusion test lists an entry
        // with this same executable under another id and expects it to be left out.
        return {
            [this](const QString &type) -> std::optional<DesktopEntry> {
                // QMap::value() would give an empty entry for an unknown type, so a missing key is
                // turned into "no default" here.
                if (!defaults.contains(type))
                    return std::nullopt;
                return defaults.value(type);
            },
            [this](const QString &type) { return lists.value(type); },
            [this](const QString &id) -> std::optional<DesktopEntry> {
                if (!installed.contains(id))
                    return std::nullopt;
                return installed.value(id);
            },
            QStringLiteral("/opt/brevix/bin/brevix"),
        };
    }
};

// Puts order, content and default mark into one comparable list: a default Zed followed by Beta
// becomes { "Zed*", "Beta" }.
QStringList names(const std::vector<OpenWithApps::Application> &apps)
{
    QStringList out;
    for (const auto &app : apps)
        out.append(app.name + (app.isDefault ? QStringLiteral("*") : QString()));
    return out;
}

class OpenWithAppsTest : public ::testing::Test
{
protected:
    QUrl file = test::writeFile(test::makeTempDir() + QStringLiteral("/notes.txt"), "x");
    // The key under which tests fill the tables. It has to equal the type found for notes.txt, or
    // the lookups would come back empty.
    const QString type = QStringLiteral("text/plain");
    FakeDesktop desktop;
};

// Zed is both the default and in the list, yet appears once, and first although its name sorts
// last. "App 2" comes before "App 10" because 2 < 10, while a comparison by character would put
// '1' before '2'.
TEST_F(OpenWithAppsTest, DefaultFirstThenByNameWithNumbersByValue)
{
    desktop.defaults[type] = entry("zed.desktop", "Zed");
    desktop.lists[type] = { entry("app10.desktop", "App 10"), entry("zed.desktop", "Zed"), entry("app2.desktop", "App 2"), entry("b.desktop", "beta") };
    EXPECT_EQ(names(OpenWithApps::applications(file, desktop.workspace())), (QStringList { "Zed*", "App 2", "App 10", "beta" }));
}

// The running program is recognised in three ways: by its desktop id, by its full executable path
// and by the bare command "brevix". As the default itself is dropped, the default lookup falls
// back to the first name left, Alpha, without marking it.
TEST_F(OpenWithAppsTest, ThisApplicationIsLeftOutEverywhere)
{
    desktop.defaults[type] = entry("io.brevix.Brevix.desktop", "Brevix");
    desktop.lists[type] = { entry("io.brevix.Brevix.desktop", "Brevix"), entry("wrapper.desktop", "Brevix Copy", "/opt/brevix/bin/brevix"),
        entry("other.desktop", "Other", "brevix"), entry("b.desktop", "Beta"), entry("a.desktop", "Alpha") };
    const auto apps = OpenWithApps::applications(file, desktop.workspace());
    EXPECT_EQ(names(apps), (QStringList { "Alpha", "Beta" })) << "no entry is marked default";
    const auto fallback = OpenWithApps::defaultApplication(file, desktop.workspace());
    ASSERT_TRUE(fallback);
    EXPECT_EQ(fallback->name, QStringLiteral("Alpha"));
    EXPECT_FALSE(fallback->isDefault);
}

// An entry needs both an executable and a desktop file path; lacking either one is enough to drop
// it.
TEST_F(OpenWithAppsTest, EntriesWithoutProgramOrFileAreSkipped)
{
    DesktopEntry noFile = entry("nofile.desktop", "No File");
    noFile.path.clear();
    desktop.lists[type] = { entry("noexec.desktop", "No Exec", ""), noFile, entry("ok.desktop", "Ok") };
    EXPECT_EQ(names(OpenWithApps::applications(file, desktop.workspace())), (QStringList { "Ok" }));
}

// Code and Thunar are only in the installed table, under no content type, so they can reach the
// folder's list only as extras. They are sorted in with the listed handler: Code, Files, Thunar.
TEST_F(OpenWithAppsTest, FolderExtrasOnlyForFolders)
{
    const QUrl folder = QUrl::fromLocalFile(test::makeTempDir());
    desktop.lists[QStringLiteral("inode/directory")] = { entry("nautilus.desktop", "Files") };
    desktop.installed[QStringLiteral("code.desktop")] = entry("code.desktop", "Code");
    desktop.installed[QStringLiteral("thunar.desktop")] = entry("thunar.desktop", "Thunar");
    desktop.lists[type] = { entry("ed.desktop", "Editor") };
    EXPECT_EQ(names(OpenWithApps::applications(folder, desktop.workspace())), (QStringList { "Code", "Files", "Thunar" }));
    EXPECT_EQ(names(OpenWithApps::applications(file, desktop.workspace())), (QStringList { "Editor" }));
    EXPECT_EQ(OpenWithApps::contentType(folder), QStringLiteral("inode/directory"));
}

// An entry's icon given by its file is read with the list, where the entries
// are read, and never by what makes the menu's icons on the GUI thread: a pipe
// there is not opened, a missing file gives no icon, and an icon whose file
// goes once the list is made still shows.
TEST_F(OpenWithAppsTest, AnIconFileIsReadWithTheListAndAPipeThereIsNeverOpened)
{
    const QString folder = test::makeTempDir();
    const QString picture = folder + QStringLiteral("/app.png");
    QImage red(24, 24, QImage::Format_ARGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(picture));
    const QByteArray pipe = QFile::encodeName(folder + QStringLiteral("/pipe.png"));
    // Set up before the list is made, so that an opening in either step, listing or icon making,
    // is counted.
    test::PipeReaders pipeReaders(pipe);
    const struct {
        const char *id;
        QString icon;
        bool shows;
    } rows[] = {
        { "picture.desktop", picture, true },
        { "pipe.desktop", QString::fromUtf8(pipe), false },
        { "missing.desktop", folder + QStringLiteral("/none.png"), false },
    };
    for (const auto &row : rows) {
        DesktopEntry listed = entry(row.id, row.id);
        listed.icon = row.icon;
        desktop.lists[type].push_back(listed);
    }

    // The picture is deleted between the two steps. An icon that still shows afterwards must have
    // been read while the choices were made, not by application().
    const std::vector<OpenWithApps::Choice> choices = OpenWithApps::choices(file, desktop.workspace());
    ASSERT_TRUE(QFile::remove(picture));
    std::vector<OpenWithApps::Application> apps;
    for (const OpenWithApps::Choice &choice : choices)
        apps.push_back(OpenWithApps::application(choice));

    EXPECT_EQ(pipeReaders.count(), 0) << "the pipe was opened to read an icon";
    // An icon that cannot be read costs the entry its icon, not its place in the list.
    ASSERT_EQ(apps.size(), std::size(rows));
    for (const auto &row : rows) {
        SCOPED_TRACE(row.id);
        // Found by id because the list has its own order: by name it would be missing, picture,
        // pipe, while the rows start with picture.
        const auto app = std::find_if(apps.begin(), apps.end(), [&](const auto &a) { return a.id == QLatin1String(row.id); });
        ASSERT_NE(app, apps.end());
        EXPECT_EQ(!app->icon.pixmap(16, 16).isNull(), row.shows);
    }
}

// With empty tables the answers are an empty list and no default, not an entry with blank fields.
TEST_F(OpenWithAppsTest, NothingOpensIt)
{
    EXPECT_TRUE(OpenWithApps::applications(file, desktop.workspace()).empty());
    EXPECT_FALSE(OpenWithApps::defaultApplication(file, desktop.workspace()));
}

// The real desktop: the probe runs with XDG folders of its own, holding only
// generated applications and the system's MIME database.
class OpenWithOnTheDesktop : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QDir().mkpath(m_root + QStringLiteral("/system"));
        QDir().mkpath(m_root + QStringLiteral("/config"));
        // The probe's XDG_DATA_DIRS names only this system folder, so the link is how it gets at
        // the MIME database that tells it a file's type.
        ASSERT_TRUE(QFile::link(QStringLiteral("/usr/share/mime"), m_root + QStringLiteral("/system/mime")));
        m_script = m_root + QStringLiteral("/record.sh");
        // The script writes one line per argument it receives. A path wrongly split at its space
        // would therefore show up as two lines.
        test::writeFile(m_script, ("#!/bin/sh\nprintf '%s\\n' \"$@\" > " + m_root + "/received\n").toUtf8());
        QFile::setPermissions(m_script, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    // Writes the desktop file, then builds the MIME cache anew from all applications added so far.
    // An empty exec stands for the recording script.
    void addApplication(const QString &id, const QString &name, const QStringList &types, const QString &exec = {})
    {
        // QString::arg() replaces only numbered markers, so %f stays in the Exec line as the
        // placeholder for the file. Passing all three values in one call keeps a "%1" inside a
        // value from being replaced in turn.
        test::writeFile(m_root + QStringLiteral("/data/applications/") + id,
            QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nExec=%2 %f\nMimeType=%3;\n")
                .arg(name, exec.isEmpty() ? m_script : exec, types.join(QLatin1Char(';')))
                .toUtf8());
        // Ids are collected per type over all calls: after app10 and app2 the cache line reads
        // "text/plain=app10.desktop;app2.desktop;".
        for (const QString &type : types)
            m_index[type].append(id);
        QByteArray cache = "[MIME Cache]\n";
        for (auto it = m_index.cbegin(); it != m_index.cend(); ++it)
            cache += (it.key() + QLatin1Char('=') + it.value().join(QLatin1Char(';')) + QStringLiteral(";\n")).toUtf8();
        test::writeFile(m_root + QStringLiteral("/data/applications/mimeinfo.cache"), cache);
    }

    void setDefault(const QString &type, const QString &id) const
    {
        test::writeFile(m_root + QStringLiteral("/config/mimeapps.list"), ("[Default Applications]\n" + type + "=" + id + "\n").toUtf8());
    }

    // Runs the probe in its own process, so the changed environment never touches the test
    // program. The result is its output lines, or the single line "timeout" if it has not finished
    // within 30 seconds, which makes the caller's comparison fail.
    QStringList probe(const QStringList &arguments) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), m_root);
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_root + QStringLiteral("/data"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_root + QStringLiteral("/config"));
        env.insert(QStringLiteral("XDG_DATA_DIRS"), m_root + QStringLiteral("/system"));
        env.insert(QStringLiteral("XDG_CONFIG_DIRS"), m_root + QStringLiteral("/system"));
        // With this variable set, desktop-specific mimeapps.list files could take part in choosing
        // the default.
        env.remove(QStringLiteral("XDG_CURRENT_DESKTOP"));
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(OPENWITH_PROBE), arguments);
        if (!process.waitForFinished(30000))
            return { QStringLiteral("timeout") };
        // Skipping empty parts drops the piece after the final newline and turns no output into an
        // empty list.
        return QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    QString m_root = test::makeTempDir();
    QString m_script;
    QMap<QString, QStringList> m_index;
};

// Each output line holds the name, 1 or 0 for the default, and the id, separated by tabs. Five
// applications are added but three listed: Brevix is left out by its id, and Broken because its
// program does not exist.
TEST_F(OpenWithOnTheDesktop, ListsTheGeneratedApplicationsAndLaunchesOne)
{
    const QString file = m_root + QStringLiteral("/my notes.txt");
    test::writeFile(file, "x");
    addApplication(QStringLiteral("app10.desktop"), QStringLiteral("App 10"), { "text/plain" });
    addApplication(QStringLiteral("app2.desktop"), QStringLiteral("App 2"), { "text/plain" });
    addApplication(QStringLiteral("zeta.desktop"), QStringLiteral("Zeta"), { "text/plain" });
    addApplication(QStringLiteral("io.brevix.Brevix.desktop"), QStringLiteral("Brevix"), { "text/plain" });
    addApplication(QStringLiteral("broken.desktop"), QStringLiteral("Broken"), { "text/plain" }, QStringLiteral("/nonexistent/program"));
    setDefault(QStringLiteral("text/plain"), QStringLiteral("zeta.desktop"));

    EXPECT_EQ(probe({ QStringLiteral("list"), file }),
        (QStringList { "Zeta\t1\tzeta.desktop", "App 2\t0\tapp2.desktop", "App 10\t0\tapp10.desktop" }));
    EXPECT_EQ(probe({ QStringLiteral("default"), file }), QStringList { "Zeta\t1\tzeta.desktop" });

    EXPECT_EQ(probe({ QStringLiteral("launch"), m_root + QStringLiteral("/data/applications/app2.desktop"), file }), QStringList { "ok" });
    // The started script runs on its own, so its file is waited for instead of being expected as
    // soon as the probe ends.
    ASSERT_TRUE(test::waitUntil([&] { return QFile::exists(m_root + QStringLiteral("/received")); }));
    QFile received(m_root + QStringLiteral("/received"));
    ASSERT_TRUE(test::waitUntil([&] { return received.open(QIODevice::ReadOnly) && received.size() > 0; }));
    EXPECT_EQ(QString::fromUtf8(received.readAll()).trimmed(), file) << "one argument, spaces and all";
}

// Code is registered for text only, yet shows up for the folder as an installed extra. No default
// is set here: Thunar and Code are marked 1 as the sole handlers of their types.
TEST_F(OpenWithOnTheDesktop, FolderGetsTheInstalledExtras)
{
    const QString folder = m_root + QStringLiteral("/folder");
    QDir().mkpath(folder);
    const QString text = m_root + QStringLiteral("/a.txt");
    test::writeFile(text, "x");
    addApplication(QStringLiteral("code.desktop"), QStringLiteral("Code"), { "text/plain" });
    addApplication(QStringLiteral("thunar.desktop"), QStringLiteral("Thunar"), { "inode/directory" });
    // The only folder handler is the default, and is listed once although it is also an extra.
    EXPECT_EQ(probe({ QStringLiteral("list"), folder }), (QStringList { "Thunar\t1\tthunar.desktop", "Code\t0\tcode.desktop" }));
    EXPECT_EQ(probe({ QStringLiteral("list"), text }), QStringList { "Code\t1\tcode.desktop" }) << "no folder extras for a file";
}

TEST_F(OpenWithOnTheDesktop, FileNoApplicationOpens)
{
    const QString file = m_root + QStringLiteral("/x.bin");
    // The explicit length keeps the leading zero byte, at which a plain C string would end.
    test::writeFile(file, QByteArray("\x00\x01", 2));
    EXPECT_TRUE(probe({ QStringLiteral("list"), file }).isEmpty());
    EXPECT_EQ(probe({ QStringLiteral("default"), file }), QStringList { "none" });
}

} // namespace
