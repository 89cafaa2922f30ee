// The default-application model on the real desktop: the probe runs it with
// its worker thread in XDG folders of its own, holding fake applications, the
// system's MIME database and nothing else; `gio mime` says what a
// double-click then starts.
#include "core/defaultapps/managedfiletypegroup.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QMimeDatabase>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace tolvane;

namespace {

// The id gio prints for a default is the entry's file name, so installBrevix() must write the file
// under exactly this string.
const QString own = QStringLiteral("io.brevix.Brevix.desktop");

// One "row" line of the probe. isDefault holds only when the last field is exactly "1".
struct Row
{
    QString name;
    bool isDefault = false;
};

// The probe's output in parsed form, with rows keyed by group id. Looking up an id that was not
// printed gives an empty name and false, so a check that isDefault is false passes for a missing
// row too; the name or the row count has to be checked with it.
struct ProbeResult
{
    QString notice;
    QMap<QString, Row> rows;
};

// Each run() starts a new process, so state passes from one step to the next only through files
// below m_root. A test therefore writes the applications and lists first, runs the probe once, and
// then compares its rows with gioDefault(), which reads the files the probe left behind.
class DefaultAppsModelOnTheDesktop : public ::testing::Test
{
protected:
    // Runs before each test, and once more for each case of a test that needs a new sandbox. It
    // replaces m_root, and environment() takes the new path at the next run.
    void SetUp() override
    {
        m_root = test::makeTempDir();
        QDir().mkpath(m_root + QStringLiteral("/system"));
        QDir().mkpath(m_root + QStringLiteral("/config"));
        // The link lends the type names and parents to the sandbox. Linking only this folder keeps
        // the applications installed on the machine out of sight, as XDG_DATA_DIRS names no other
        // system folder.
        ASSERT_TRUE(QFile::link(QStringLiteral("/usr/share/mime"), m_root + QStringLiteral("/system/mime")));
    }

    // The types are joined with semicolons and the template adds the closing one: text/markdown
    // and text/plain become "MimeType=text/markdown;text/plain;". The %f stays as it is because
    // arg() replaces only markers with a number.
    void addApplication(const QString &id, const QString &name, const QStringList &types)
    {
        test::writeFile(m_root + QStringLiteral("/data/applications/") + id,
            QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nExec=/bin/true %f\nMimeType=%2;\n").arg(name, types.join(QLatin1Char(';'))).toUtf8());
        indexApplication(id, types);
    }

    // Installs the real desktop entry, whose path the build supplies, so the types it claims are
    // the ones under test. A failed ASSERT leaves only this helper: the test is marked failed but
    // runs on without the entry.
    void installBrevix()
    {
        QFile entry(QStringLiteral(BREVIX_DESKTOP_FILE));
        ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
        const QByteArray bytes = entry.readAll();
        test::writeFile(m_root + QStringLiteral("/data/applications/") + own, bytes);
        // The multiline option lets ^ and $ match at every line, so the key is found anywhere in
        // the entry. Skipping empty parts drops the piece after the closing semicolon, which would
        // otherwise be indexed as a type without a name.
        const QRegularExpressionMatch types
            = QRegularExpression(QStringLiteral("^MimeType=(.*)$"), QRegularExpression::MultilineOption).match(QString::fromUtf8(bytes));
        indexApplication(own, types.captured(1).split(QLatin1Char(';'), Qt::SkipEmptyParts));
    }

    // The index update-desktop-database writes when a package installs a desktop entry.
    void indexApplication(const QString &id, const QStringList &types)
    {
        // Ids are appended in the order of installation. The cache file is rewritten whole each
        // time, so m_index has to remember the earlier applications: a.desktop and then b.desktop
        // for one type give "type=a.desktop;b.desktop;".
        for (const QString &type : types)
            m_index[type].append(id);
        QByteArray cache = "[MIME Cache]\n";
        for (auto it = m_index.cbegin(); it != m_index.cend(); ++it)
            cache += (it.key() + QLatin1Char('=') + it.value().join(QLatin1Char(';')) + QStringLiteral(";\n")).toUtf8();
        test::writeFile(m_root + QStringLiteral("/data/applications/mimeinfo.cache"), cache);
    }

    // Starts from the real environment and overrides every folder in which the desktop looks for
    // applications and defaults. One left out would let the user's own settings decide the result,
    // or let the probe write into them.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), m_root);
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_root + QStringLiteral("/data"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_root + QStringLiteral("/config"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), m_root + QStringLiteral("/cache"));
        env.insert(QStringLiteral("XDG_STATE_HOME"), m_root + QStringLiteral("/state"));
        env.insert(QStringLiteral("XDG_DATA_DIRS"), m_root + QStringLiteral("/system"));
        env.insert(QStringLiteral("XDG_CONFIG_DIRS"), m_root + QStringLiteral("/system"));
        // The variable selects a list that ranks above mimeapps.list: XFCE adds
        // xfce-mimeapps.list. It is removed when m_desktop is empty, or the session running the
        // tests would pass its own desktop on.
        if (m_desktop.isEmpty())
            env.remove(QStringLiteral("XDG_CURRENT_DESKTOP"));
        else
            env.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), m_desktop);
        // Lets the probe start without a display.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // The desktop accepts an entry only when its program can be found.
        env.insert(QStringLiteral("PATH"), QStringLiteral(BREVIX_BIN_DIR ":") + env.value(QStringLiteral("PATH")));
        return env;
    }

    // Returns standard output only; the exit code and the error output are ignored. A program that
    // cannot start also ends in "timeout", which probe() reads as no rows and gioDefault() as no
    // match. Trimming touches only the two ends of the whole output, so "updated" followed by a
    // tab keeps that tab as long as another line comes after it.
    QString run(const QString &program, const QStringList &arguments) const
    {
        QProcess process;
        process.setProcessEnvironment(environment());
        process.start(program, arguments);
        if (!process.waitForFinished(60000))
            return QStringLiteral("timeout");
        return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    }

    // Splits the probe's output at line breaks and tabs. The notice is joined again from its
    // second field on, so "notice, failed, key" gives "failed, key" with the tab kept between
    // them. A row needs exactly four fields; other lines are skipped.
    ProbeResult probe(const QStringList &arguments) const
    {
        ProbeResult result;
        for (const QString &line : run(QStringLiteral(SETTINGS_PROBE), arguments).split(QLatin1Char('\n'))) {
            const QStringList fields = line.split(QLatin1Char('\t'));
            if (fields.value(0) == QLatin1String("notice"))
                result.notice = fields.mid(1).join(QLatin1Char('\t'));
            else if (fields.value(0) == QLatin1String("row") && fields.size() == 4)
                result.rows.insert(fields[1], { fields[2], fields[3] == QLatin1String("1") });
        }
        return result;
    }

    // What a double-click on a file of type starts, as `gio mime` reports
    // it; a type without a default falls back to its parent type.
    QString gioDefault(const QString &type) const
    {
        // Goes through the same environment as the probe, so gio sees the lists the probe has just
        // written.
        const QString output = run(QStringLiteral("gio"), { QStringLiteral("mime"), type });
        const QRegularExpressionMatch match
            = QRegularExpression(QStringLiteral("^Default application for .*: (\\S+)$"), QRegularExpression::MultilineOption).match(output);
        if (match.hasMatch())
            return match.captured(1);
        // Depth first, and the first parent with a default wins: text/markdown without one is
        // asked again as text/plain. A type without parents ends the recursion with an empty
        // string, which never equals an application id.
        for (const QString &parent : QMimeDatabase().mimeTypeForName(type).parentMimeTypes()) {
            if (const QString found = gioDefault(parent); !found.isEmpty())
                return found;
        }
        return {};
    }

    QString m_root;
    QString m_desktop;
    // Content type to application ids, the source of mimeinfo.cache.
    QMap<QString, QStringList> m_index;
};

TEST_F(DefaultAppsModelOnTheDesktop, SetRecommendedWritesTheListAndEveryRowSaysWhatADoubleClickStarts)
{
    addApplication(QStringLiteral("fake-editor.desktop"), QStringLiteral("Fake Editor"), { "text/plain" });
    addApplication(QStringLiteral("other-player.desktop"), QStringLiteral("Other Player"), { "video/mp4" });
    // Has to be in place before the probe starts: the user's existing choice of a player is what
    // keeps video out of the recommended set.
    test::writeFile(m_root + QStringLiteral("/config/mimeapps.list"), "[Default Applications]\nvideo/mp4=other-player.desktop\n");
    installBrevix();
    const ProbeResult result = probe({ QStringLiteral("apply-recommended") });
    // The tab is followed by nothing: a successful update carries no message.
    EXPECT_EQ(result.notice, QStringLiteral("updated\t"));
    ASSERT_EQ(result.rows.size(), 14);
    EXPECT_TRUE(result.rows[QStringLiteral("markdown")].isDefault);
    EXPECT_FALSE(result.rows[QStringLiteral("video")].isDefault) << "another player has video: not recommended";
    QFile written(m_root + QStringLiteral("/config/mimeapps.list"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QString list = QString::fromUtf8(written.readAll());
    EXPECT_TRUE(list.contains(QStringLiteral("text/markdown=") + own)) << list.toStdString();
    for (const ManagedFileTypeGroup &group : ManagedFileTypeGroup::allGroups()) {
        SCOPED_TRACE(group.id.toStdString());
        // A group counts as default only when all its types start the own entry; one foreign type
        // is enough to make it false. Once allOwn is false the && no longer calls gioDefault(),
        // which saves a process for each remaining type.
        bool allOwn = true;
        for (const QString &type : group.contentTypes)
            allOwn = allOwn && gioDefault(type) == own;
        EXPECT_EQ(result.rows[group.id].isDefault, allOwn);
    }
}

TEST_F(DefaultAppsModelOnTheDesktop, TheDesktopsOwnListOutranksTheWriteAndTheNoticeSaysSo)
{
    m_desktop = QStringLiteral("XFCE");
    addApplication(QStringLiteral("fake-editor.desktop"), QStringLiteral("Fake Editor"), { "text/markdown", "text/plain" });
    // The file name is the lower-case desktop name in front of mimeapps.list. Its entry for
    // text/markdown is read before anything the probe writes to the plain list.
    test::writeFile(m_root + QStringLiteral("/config/xfce-mimeapps.list"), "[Default Applications]\ntext/markdown=fake-editor.desktop\n");
    installBrevix();
    const ProbeResult result = probe({ QStringLiteral("apply"), QStringLiteral("markdown") });
    // Choosing the group does not count as done while the desktop still starts something else, so
    // the notice reports failure and the row keeps the other editor's name.
    EXPECT_EQ(result.notice, QStringLiteral("failed\tsettings.apply_incomplete"));
    EXPECT_EQ(result.rows[QStringLiteral("markdown")].name, QStringLiteral("Fake Editor"));
    EXPECT_FALSE(result.rows[QStringLiteral("markdown")].isDefault);
    EXPECT_EQ(gioDefault(QStringLiteral("text/markdown")), QStringLiteral("fake-editor.desktop"));
}

TEST_F(DefaultAppsModelOnTheDesktop, RefusedWritesShowTheDesktopsMessage)
{
    struct Case
    {
        const char *name;
        bool install;
        bool configIsAFile;
        // Only a part of the notice: either the system's text for the error or the id of a
        // translated message.
        const char *message;
    };
    // Root writes into any folder: a regular file where the folder should be refuses it.
    const Case cases[] = {
        { "configuration folder is a file", true, true, "Not a directory" },
        { "no desktop entry", false, false, "settings.default_app_failed" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Gives this case a folder of its own, since the one before may have turned config into a
        // file or installed the entry.
        SetUp();
        addApplication(QStringLiteral("fake-editor.desktop"), QStringLiteral("Fake Editor"), { "text/markdown" });
        if (c.install)
            installBrevix();
        if (c.configIsAFile) {
            // The empty folder made by SetUp() has to go before a file can take its name.
            ASSERT_TRUE(QDir(m_root + QStringLiteral("/config")).removeRecursively());
            test::writeFile(m_root + QStringLiteral("/config"), "not a folder");
        }
        const ProbeResult result = probe({ QStringLiteral("apply"), QStringLiteral("markdown") });
        EXPECT_TRUE(result.notice.startsWith(QStringLiteral("failed\t"))) << result.notice.toStdString();
        EXPECT_TRUE(result.notice.contains(QLatin1String(c.message))) << result.notice.toStdString();
        // The name proves that the row was really printed; without it the check below would pass
        // on a missing row.
        EXPECT_EQ(result.rows[QStringLiteral("markdown")].name, QStringLiteral("Fake Editor"));
        EXPECT_FALSE(result.rows[QStringLiteral("markdown")].isDefault);
        // Otherwise the second case's cache would still list the own entry from the first,
        // although its desktop file is not installed there.
        m_index.clear();
    }
}

} // namespace
