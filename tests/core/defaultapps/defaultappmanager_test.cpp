/*
 * Checks how DefaultAppManager names the application behind a group of file types, recommends
 * groups and takes them over. The first half drives it through a table held in memory, which makes
 * refusals and odd handlers easy to set up. The second half runs a probe program and gio as child
 * processes over a private folder tree, so what is recorded is checked against what the desktop
 * itself reports. There, the entries and user defaults have to be written before the probe that
 * should see them.
 */
#include "core/defaultapps/defaultappmanager.h"

#include "tests/support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSettings>

#include <gtest/gtest.h>

// Stands in the global namespace, outside the anonymous one, because GoogleTest looks for it next
// to QString. It makes failed comparisons show readable text.
void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

using namespace tolvane;
using Policy = ManagedFileTypeGroup::RecommendationPolicy;

namespace {

// The desktop ID of this application. The fake workspace, the installed entry and the expectations
// share it, and EveryStockViewerIsADesktopId checks that it matches the manager's own.
const QString own = QStringLiteral("io.brevix.Brevix.desktop");

// A workspace whose handlers are a table; setting records the calls and fails on a chosen type.
class FakeWorkspace
{
public:
    // Maps a content type to the application that opens it. A type without an entry has no
    // handler.
    QMap<QString, DefaultAppManager::Application> handlers;
    // The types that were accepted, in the order they were set. A refused type is not in it.
    QStringList setCalls;
    QString failingType;

    // The callbacks hold a pointer to this object, so the workspace must outlive the manager. They
    // read the table at the time of the call, so a test can change it between calls.
    DefaultAppManager manager()
    {
        DefaultAppManager::Workspace workspace;
        workspace.applicationForType = [this](const QString &type) -> std::optional<DefaultAppManager::Application> {
            if (!handlers.contains(type))
                return std::nullopt;
            return handlers.value(type);
        };
        workspace.setDefaultApplication = [this](const QString &id, const QString &type) {
            // Throws before anything is recorded, so a refusal leaves both the list of calls and
            // the table as they were.
            if (type == failingType)
                throw DefaultAppError(QStringLiteral("refused"));
            setCalls.append(type);
            handlers.insert(type, { id, QStringLiteral("Brevix") });
        };
        return DefaultAppManager(workspace, own);
    }
};

// The tests vary just the types and the policy; the other fields are fixed fillers.
ManagedFileTypeGroup groupOf(QStringList types, Policy policy = Policy::whenBasicSystemDefault)
{
    return { QStringLiteral("g"), QStringLiteral("filetype.g"), QStringLiteral("G"), QStringLiteral("x"), std::move(types), policy };
}

const DefaultAppManager::Application viewer { QStringLiteral("org.gnome.eog.desktop"), QStringLiteral("Image Viewer") };
const DefaultAppManager::Application brevix { own, QStringLiteral("Brevix") };
const DefaultAppManager::Application other { QStringLiteral("gimp.desktop"), QStringLiteral("GIMP") };
// A handler with a name but no ID. It can be shown to the user, but cannot be recognised as a
// stock viewer or as this application.
const DefaultAppManager::Application anonymous { QString(), QStringLiteral("Custom Command") };

struct AssociationCase
{
    const char *label;
    QMap<QString, DefaultAppManager::Application> handlers; // over the types a, b
    QStringList types;
    // Either the name of an application or, when no single one fits, a text key such as
    // settings.mixed_apps.
    const char *name;
    bool isDefault;
};

void PrintTo(const AssociationCase &row, std::ostream *os)
{
    *os << row.label;
}

// One name is given only when all types share a handler. A type without one counts as a
// difference, so viewer for a and nothing for b is mixed. With no handler at all, or no types, the
// result is settings.no_app. isDefault needs this application on every type, so holding a alone is
// not enough.
const AssociationCase associationCases[] = {
    { "one_application", { { "a", viewer }, { "b", viewer } }, { "a", "b" }, "Image Viewer", false },
    { "this_application", { { "a", brevix }, { "b", brevix } }, { "a", "b" }, "Brevix", true },
    { "two_applications", { { "a", viewer }, { "b", other } }, { "a", "b" }, "settings.mixed_apps", false },
    { "one_type_without_handler", { { "a", viewer } }, { "a", "b" }, "settings.mixed_apps", false },
    { "brevix_for_part", { { "a", brevix } }, { "a", "b" }, "settings.mixed_apps", false },
    { "no_handler_at_all", {}, { "a", "b" }, "settings.no_app", false },
    { "no_types", { { "a", viewer } }, {}, "settings.no_app", false },
    { "application_without_id", { { "a", anonymous } }, { "a" }, "Custom Command", false },
};

class DefaultAppAssociation : public ::testing::TestWithParam<AssociationCase>
{
};

TEST_P(DefaultAppAssociation, NamesWhatOpensTheGroup)
{
    FakeWorkspace workspace;
    workspace.handlers = GetParam().handlers;
    const DefaultAppManager::Association association = workspace.manager().association(groupOf(GetParam().types));
    EXPECT_EQ(association.name, QString::fromUtf8(GetParam().name));
    EXPECT_EQ(association.isDefault, GetParam().isDefault);
}

INSTANTIATE_TEST_SUITE_P(
    Handlers, DefaultAppAssociation, ::testing::ValuesIn(associationCases), [](const auto &info) { return std::string(info.param.label); });

struct RecommendationCase
{
    const char *label;
    QMap<QString, DefaultAppManager::Application> handlers;
    QStringList types;
    Policy policy;
    bool recommended;
};

void PrintTo(const RecommendationCase &row, std::ostream *os)
{
    *os << row.label;
}

// The policies always and optional decide by themselves, whatever the handlers are. Under
// whenBasicSystemDefault each type must belong to a stock viewer, to this application or to
// nobody, and one type with another application rules the group out. An empty list has no such
// type, so it is recommended.
const RecommendationCase recommendationCases[] = {
    { "always_even_with_other_app", { { "a", other } }, { "a" }, Policy::always, true },
    { "optional_even_when_free", {}, { "a" }, Policy::optional, false },
    { "stock_viewer_or_nothing", { { "a", viewer } }, { "a", "b" }, Policy::whenBasicSystemDefault, true },
    { "this_application", { { "a", brevix }, { "b", viewer } }, { "a", "b" }, Policy::whenBasicSystemDefault, true },
    { "one_type_with_other_app", { { "a", viewer }, { "b", other } }, { "a", "b" }, Policy::whenBasicSystemDefault, false },
    { "application_without_id", { { "a", anonymous } }, { "a" }, Policy::whenBasicSystemDefault, false },
    { "no_types", {}, {}, Policy::whenBasicSystemDefault, true },
};

class DefaultAppRecommendation : public ::testing::TestWithParam<RecommendationCase>
{
};

TEST_P(DefaultAppRecommendation, FollowsThePolicy)
{
    FakeWorkspace workspace;
    workspace.handlers = GetParam().handlers;
    EXPECT_EQ(workspace.manager().isRecommended(groupOf(GetParam().types, GetParam().policy)), GetParam().recommended);
}

INSTANTIATE_TEST_SUITE_P(
    Policies, DefaultAppRecommendation, ::testing::ValuesIn(recommendationCases), [](const auto &info) { return std::string(info.param.label); });

// Types are set in order and nothing is rolled back: a stays set, b is refused and c is not tried.
TEST(DefaultAppManager, FirstRefusedTypeStopsTheGroup)
{
    FakeWorkspace workspace;
    workspace.failingType = QStringLiteral("b");
    EXPECT_THROW(workspace.manager().setAsDefault(groupOf({ "a", "b", "c" })), DefaultAppError);
    EXPECT_EQ(workspace.setCalls, QStringList { "a" });
}

TEST(DefaultAppManager, RecommendedRunStopsAtTheFirstFailingGroup)
{
    const auto &groups = ManagedFileTypeGroup::allGroups();
    FakeWorkspace workspace;
    // Failing on the first type of the second group means the first group is done in full. This
    // relies on neither of the two groups being optional, since the run would skip such a group.
    workspace.failingType = groups[1].contentTypes.constFirst();
    try {
        workspace.manager().setAsDefaultForRecommendedTypes();
        ADD_FAILURE() << "no error";
    } catch (const DefaultAppError &error) {
        EXPECT_EQ(error.key(), QStringLiteral("settings.default_app_failed"));
    }
    EXPECT_EQ(workspace.setCalls, groups[0].contentTypes) << "the first group is set, nothing after the failure";
}

TEST(DefaultAppManager, RecommendedRunSkipsGroupsTakenByOtherApps)
{
    FakeWorkspace workspace;
    // The pointer is used after the loop that finds it, so allGroups() has to return a list that
    // lasts.
    const ManagedFileTypeGroup *video = nullptr;
    for (const ManagedFileTypeGroup &group : ManagedFileTypeGroup::allGroups()) {
        if (group.id == QLatin1String("video"))
            video = &group;
    }
    ASSERT_TRUE(video);
    // Gives a single type, the last one, to another application. That is enough for the whole
    // group to be left alone.
    workspace.handlers.insert(video->contentTypes.constLast(), other);
    workspace.manager().setAsDefaultForRecommendedTypes();
    for (const ManagedFileTypeGroup &group : ManagedFileTypeGroup::allGroups()) {
        // Checked for every type in both directions, so a type set by mistake fails just like one
        // that was missed. It relies on no other group that is set sharing a type with video.
        const bool expected = group.recommendationPolicy != Policy::optional && group.id != QLatin1String("video");
        for (const QString &type : group.contentTypes)
            EXPECT_EQ(workspace.setCalls.contains(type), expected) << group.id.toStdString() << " " << type.toStdString();
    }
}

TEST(DefaultAppManager, EveryStockViewerIsADesktopId)
{
    EXPECT_EQ(DefaultAppManager::applicationDesktopId(), own);
    // Handler IDs carry the suffix .desktop, so a stock ID without it could not match any of them.
    for (const QString &id : DefaultAppManager::basicSystemApplications())
        EXPECT_TRUE(id.endsWith(QLatin1String(".desktop"))) << id.toStdString();
}

// The real desktop: the probe runs with XDG folders of its own, holding fake
// applications, the system's MIME database and nothing else.
class DefaultAppsOnTheDesktop : public ::testing::Test
{
protected:
    // A failed check here keeps the test body from running.
    void SetUp() override
    {
        m_root = test::makeTempDir();
        QDir().mkpath(m_root + QStringLiteral("/system"));
        QDir().mkpath(m_root + QStringLiteral("/config"));
        // The database tells which type is the parent of another, such as text/plain for
        // text/markdown. Since the private system folder replaces the real data folders, it has to
        // be linked in.
        ASSERT_TRUE(QFile::link(QStringLiteral("/usr/share/mime"), m_root + QStringLiteral("/system/mime")));
    }

    // Writes a desktop entry and then the index, as both are needed: the entry describes the
    // application and the index leads from a type to it. The %f in the template is left alone by
    // arg(), which replaces only numbered places.
    void addApplication(const QString &id, const QString &name, const QStringList &types)
    {
        test::writeFile(m_root + QStringLiteral("/data/applications/") + id,
            QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nExec=/bin/true %f\nMimeType=%2;\n").arg(name, types.join(QLatin1Char(';'))).toUtf8());
        indexApplication(id, types);
    }

    // Installs the project's real desktop entry rather than a fake one, so the tests also depend
    // on the types it declares.
    void installBrevix()
    {
        QFile entry(QStringLiteral(BREVIX_DESKTOP_FILE));
        ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
        const QByteArray bytes = entry.readAll();
        test::writeFile(m_root + QStringLiteral("/data/applications/") + own, bytes);
        // The multiline option lets ^ and $ match at each line, which picks the MimeType line out
        // of the whole file. Its list may end in a semicolon, hence the skipping of empty parts.
        const QRegularExpressionMatch types
            = QRegularExpression(QStringLiteral("^MimeType=(.*)$"), QRegularExpression::MultilineOption).match(QString::fromUtf8(bytes));
        indexApplication(own, types.captured(1).split(QLatin1Char(';'), Qt::SkipEmptyParts));
    }

    // The desktop reads the types an application declares from this index, as
    // update-desktop-database writes it when a package installs a desktop entry.
    void indexApplication(const QString &id, const QStringList &types)
    {
        // The index grows over all calls of a test and the file is written anew from it each time.
        // IDs for one type stand in the order they were added, for example
        // text/plain=first.desktop;second.desktop;
        for (const QString &type : types)
            m_index[type].append(id);
        QByteArray cache = "[MIME Cache]\n";
        for (auto it = m_index.cbegin(); it != m_index.cend(); ++it)
            cache += (it.key() + QLatin1Char('=') + it.value().join(QLatin1Char(';')) + QStringLiteral(";\n")).toUtf8();
        test::writeFile(m_root + QStringLiteral("/data/applications/mimeinfo.cache"), cache);
    }

    // Writes the user's own choices, each line in the form type=desktop ID. They take precedence
    // over what applications merely declare, and it is the file that the last test reads back.
    void setUserDefaults(const QStringList &lines) const
    {
        test::writeFile(m_root + QStringLiteral("/config/mimeapps.list"),
            (QStringLiteral("[Default Applications]\n") + lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    }

    // Both the user's folders and the system ones point into the private tree, so applications and
    // defaults installed on the machine do not affect the results.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), m_root);
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_root + QStringLiteral("/data"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_root + QStringLiteral("/config"));
        env.insert(QStringLiteral("XDG_DATA_DIRS"), m_root + QStringLiteral("/system"));
        env.insert(QStringLiteral("XDG_CONFIG_DIRS"), m_root + QStringLiteral("/system"));
        // Desktops may have a list of defaults of their own, chosen by this variable, so it is
        // removed.
        env.remove(QStringLiteral("XDG_CURRENT_DESKTOP"));
        // The desktop accepts an entry only when its program can be found.
        env.insert(QStringLiteral("PATH"), QStringLiteral(BREVIX_BIN_DIR ":") + env.value(QStringLiteral("PATH")));
        return env;
    }

    // Starts a new process for each question, so that every answer comes from the files as they
    // are at that moment. The result is trimmed at the ends, while the tab inside an answer stays.
    // A program that cannot be started also gives timeout.
    QString run(const QString &program, const QStringList &arguments) const
    {
        QProcess process;
        process.setProcessEnvironment(environment());
        process.start(program, arguments);
        if (!process.waitForFinished(30000))
            return QStringLiteral("timeout");
        return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    }

    // The answers are plain text: a name, a tab and 0 or 1 for association, 0 or 1 for
    // recommended, and ok or error with a key for the commands that set.
    QString probe(const char *command, const char *group = nullptr) const
    {
        QStringList arguments { QString::fromLatin1(command) };
        if (group)
            arguments.append(QString::fromLatin1(group));
        return run(QStringLiteral(DEFAULTAPP_PROBE), arguments);
    }

    // The default that `gio mime` reports for a type: what a double-click starts.
    QString gioDefault(const char *type) const
    {
        // If the output names no default, the pattern does not match and the result is empty.
        const QString output = run(QStringLiteral("gio"), { QStringLiteral("mime"), QString::fromLatin1(type) });
        const QRegularExpressionMatch match
            = QRegularExpression(QStringLiteral("^Default application for .*: (\\S+)$"), QRegularExpression::MultilineOption).match(output);
        return match.hasMatch() ? match.captured(1) : QString();
    }

    QString m_root;
    // Content type to the IDs of the applications that declare it, kept so that the index can be
    // rebuilt.
    QMap<QString, QStringList> m_index;
};

// The editor declares text/plain alone, so finding it for Markdown shows that the lookup goes on
// to the parent type. The 0 after the tab says that this application is not the default.
TEST_F(DefaultAppsOnTheDesktop, ReportsTheHandlerOfTheParentType)
{
    addApplication(QStringLiteral("fake-editor.desktop"), QStringLiteral("Fake Editor"), { "text/plain" });
    EXPECT_EQ(gioDefault("text/markdown"), QStringLiteral("fake-editor.desktop")) << "Markdown falls back to text/plain";
    EXPECT_EQ(probe("association", "markdown"), QStringLiteral("Fake Editor\t0"));
    EXPECT_EQ(probe("association", "plain_text"), QStringLiteral("Fake Editor\t0"));
    EXPECT_EQ(probe("association", "fonts"), QStringLiteral("settings.no_app\t0"));
}

// PNG has a handler and JPEG has none, which is the mixed case of the table above, now on real
// lookups.
TEST_F(DefaultAppsOnTheDesktop, PartlyHandledGroupIsMixed)
{
    addApplication(QStringLiteral("org.gnome.eog.desktop"), QStringLiteral("Image Viewer"), { "image/png" });
    EXPECT_EQ(probe("association", "jpeg_png"), QStringLiteral("settings.mixed_apps\t0"));
    EXPECT_EQ(probe("association", "pdf"), QStringLiteral("settings.no_app\t0"));
}

TEST_F(DefaultAppsOnTheDesktop, TakingAGroupOverIsWhatADoubleClickUses)
{
    installBrevix();
    addApplication(QStringLiteral("fake-editor.desktop"), QStringLiteral("Fake Editor"), { "text/plain" });
    // Names the editor for both types, so the starting point is a recorded choice and does not
    // hang on which installed entry the desktop would pick.
    setUserDefaults({ QStringLiteral("text/plain=fake-editor.desktop"), QStringLiteral("text/markdown=fake-editor.desktop") });
    EXPECT_EQ(probe("association", "markdown"), QStringLiteral("Fake Editor\t0"));
    EXPECT_EQ(probe("set", "markdown"), QStringLiteral("ok"));
    EXPECT_EQ(gioDefault("text/markdown"), own);
    EXPECT_EQ(probe("association", "markdown"), QStringLiteral("Brevix\t1"));
    // Markdown is a child of text/plain, so this makes sure that taking the child does not take
    // the parent as well.
    EXPECT_EQ(gioDefault("text/plain"), QStringLiteral("fake-editor.desktop")) << "other groups are left alone";
    EXPECT_EQ(probe("association", "plain_text"), QStringLiteral("Fake Editor\t0"));
}

// installBrevix() is left out on purpose. The takeover must report an error and leave the editor
// as the handler, not record an ID that leads to no application.
TEST_F(DefaultAppsOnTheDesktop, WithoutItsDesktopEntryNothingChanges)
{
    addApplication(QStringLiteral("fake-editor.desktop"), QStringLiteral("Fake Editor"), { "text/plain" });
    EXPECT_EQ(probe("set", "markdown"), QStringLiteral("error\tsettings.default_app_failed"));
    EXPECT_EQ(gioDefault("text/markdown"), QStringLiteral("fake-editor.desktop"));
}

TEST_F(DefaultAppsOnTheDesktop, VideoIsRecommendedOnlyWhileStockPlayersHaveIt)
{
    const ManagedFileTypeGroup *video = nullptr;
    for (const ManagedFileTypeGroup &group : ManagedFileTypeGroup::allGroups()) {
        if (group.id == QLatin1String("video"))
            video = &group;
    }
    ASSERT_TRUE(video);
    // mid(1) leaves the first type without any handler, so one check covers both a stock player
    // and nothing.
    addApplication(QStringLiteral("org.gnome.Totem.desktop"), QStringLiteral("Videos"), video->contentTypes.mid(1));
    EXPECT_EQ(probe("recommended", "video"), QStringLiteral("1")) << "stock player or nothing";

    addApplication(QStringLiteral("other-player.desktop"), QStringLiteral("Other Player"), { "video/webm" });
    // The recorded choice moves one type to a player that is not a stock one, which turns the
    // answer from 1 to 0.
    setUserDefaults({ QStringLiteral("video/webm=other-player.desktop") });
    EXPECT_EQ(probe("recommended", "video"), QStringLiteral("0"));
}

TEST_F(DefaultAppsOnTheDesktop, RecommendedRunTakesOverTheRecommendedGroups)
{
    addApplication(QStringLiteral("other-player.desktop"), QStringLiteral("Other Player"), { "video/mp4" });
    setUserDefaults({ QStringLiteral("video/mp4=other-player.desktop") });
    installBrevix();
    EXPECT_EQ(probe("set-recommended"), QStringLiteral("ok"));
    EXPECT_EQ(gioDefault("text/markdown"), own);
    EXPECT_EQ(gioDefault("application/pdf"), own);
    EXPECT_EQ(gioDefault("video/mp4"), QStringLiteral("other-player.desktop")) << "video belongs to another player";

    // What was recorded: the recommended groups, not video, not the optional groups.
    const QSettings recorded(m_root + QStringLiteral("/config/mimeapps.list"), QSettings::IniFormat);
    // QSettings joins the section and the key with a slash, so video/mp4 is found under Default
    // Applications/video/mp4.
    const auto recordedDefault = [&](const QString &type) { return recorded.value(QStringLiteral("Default Applications/") + type).toString(); };
    for (const ManagedFileTypeGroup &group : ManagedFileTypeGroup::allGroups()) {
        // Looks at the recorded file because gio can also name an application that merely declares
        // a type, which would not show whether the run had set it.
        const bool taken = group.recommendationPolicy != Policy::optional && group.id != QLatin1String("video");
        for (const QString &type : group.contentTypes)
            EXPECT_EQ(recordedDefault(type) == own, taken) << group.id.toStdString() << " " << type.toStdString();
    }
    EXPECT_EQ(recordedDefault(QStringLiteral("video/mp4")), QStringLiteral("other-player.desktop"));
}

} // namespace
