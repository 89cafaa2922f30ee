// The installed application: everything it needs lands under the prefix and it starts from there.

#include "core/tolvaneconfig.h"
#include "platform/update/updateinstallation.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

struct Outcome
{
    // Also the value for a program that did not start, crashed or ran out of time.
    int exitCode = -1;
    QString output;
    QString errors;
};

// Blocks without an event loop for up to four minutes, enough for a whole installation. QProcess
// keeps reading both streams while it waits, so a talkative program cannot stall on a full pipe.
Outcome run(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    // The exit status means something only once the process has finished, so the order of the two
    // tests matters. A process that overruns the time is killed when QProcess is destroyed on
    // return.
    const bool finished = process.waitForFinished(240000) && process.exitStatus() == QProcess::NormalExit;
    const QString output = QString::fromLocal8Bit(process.readAllStandardOutput());
    const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
    return { finished ? process.exitCode() : -1, output, errors };
}

// Where the dynamic loader finds library for program, from ldd's "name => path (address)" lines.
QString resolvedLibrary(const QString &program, const QString &library)
{
    // For "libTolvaneCore.so", the line "libTolvaneCore.so.1 => /p/lib/libTolvaneCore.so.1
    // (0x7f00)" gives "/p/lib/libTolvaneCore.so.1". ldd also lists indirect dependencies; a
    // library it does not list gives an empty string.
    const Outcome ldd = run(QStringLiteral("ldd"), { program });
    const QRegularExpression line(QStringLiteral("^\\s*%1\\S* => (\\S+)").arg(QRegularExpression::escape(library)), QRegularExpression::MultilineOption);
    return line.match(ldd.output).captured(1);
}

// The file the dynamic loader initialised for library while program ran, from LD_DEBUG's "calling init: path" lines.
QString initialisedLibrary(const QString &program, const QStringList &arguments, const QString &library)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A library opened at run time does not show in ldd, so the program is run and the loader's
    // trace on standard error is searched.
    environment.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("libs"));
    const Outcome traced = run(program, arguments, environment);
    // The name must end the line, so a versioned "libBrevixMain.so.1" does not match
    // "libBrevixMain.so". Without a match the result is empty.
    const QRegularExpression line(QStringLiteral("calling init: (\\S*/%1)$").arg(QRegularExpression::escape(library)), QRegularExpression::MultilineOption);
    return line.match(traced.errors).captured(1);
}

// The tests share one installation made before the first of them, so a test must leave the files
// under the prefix as they are.
class Installation : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The prefix must be set first, as the install command reads it. It names a folder inside
        // the temporary one that cmake creates itself.
        s_prefix = new QString(tolvane::test::makeTempDir() + QStringLiteral("/prefix"));
        s_install = new Outcome(run(QStringLiteral(CMAKE_COMMAND), { QStringLiteral("--install"), QStringLiteral(BUILD_DIR), QStringLiteral("--prefix"), *s_prefix }));
    }

    static void TearDownTestSuite()
    {
        delete s_prefix;
        delete s_install;
    }

    // A fatal failure in SetUp() makes GoogleTest skip the test's body, so a broken installation
    // is reported with cmake's messages instead of as missing files.
    void SetUp() override { ASSERT_EQ(s_install->exitCode, 0) << s_install->output.toStdString() << s_install->errors.toStdString(); }

    static QString prefix() { return *s_prefix; }
    // The application module the installed launcher loads.
    static QString module() { return initialisedLibrary(prefix() + QStringLiteral("/bin/brevix"), { QStringLiteral("--version") }, QStringLiteral("libBrevixMain.so")); }

    static inline QString *s_prefix = nullptr;
    static inline Outcome *s_install = nullptr;
};

TEST_F(Installation, InstalledBrevixStartsAndTellsItsVersion)
{
    const Outcome version = run(prefix() + QStringLiteral("/bin/brevix"), { QStringLiteral("--version") });
    EXPECT_EQ(version.exitCode, 0) << version.errors.toStdString();
    EXPECT_EQ(version.output.trimmed(), QStringLiteral("Brevix " TOLVANE_VERSION));
}

TEST_F(Installation, ExecutablesLoadTheInstalledLibraries)
{
    // brevix loads the application from its module, which links the framework.
    const QString brevixModule = module();
    // An empty path, from a module that was not initialised, fails here as well.
    EXPECT_TRUE(brevixModule.startsWith(prefix() + QLatin1Char('/'))) << brevixModule.toStdString();
    // The first field names the file checked in bin, the second the object whose libraries are
    // looked up. For brevix they differ, because the launcher itself does not link the framework.
    const std::pair<const char *, QString> linking[] = {
        { "brevix", brevixModule },
        { "BrevixQuickLook", prefix() + QStringLiteral("/bin/BrevixQuickLook") },
    };
    for (const auto &[executable, object] : linking) {
        SCOPED_TRACE(executable);
        ASSERT_TRUE(QFileInfo(prefix() + QStringLiteral("/bin/") + QLatin1String(executable)).isExecutable());
        for (const char *library : { "libTolvaneCore.so", "libTolvanePlatform.so", "libTolvaneSharedViews.so", "libTolvanePlatformWeb.so" }) {
            SCOPED_TRACE(library);
            // A copy found in the build tree would start just as well, so the path itself is
            // compared. An unlisted library gives an empty path, and "not found" gives "not";
            // neither starts with the prefix.
            const QString path = resolvedLibrary(object, QLatin1String(library));
            EXPECT_TRUE(path.startsWith(prefix() + QLatin1Char('/'))) << path.toStdString();
        }
    }
}

// The shared views carry the Markdown editor view: every symbol the loaded
// libraries use resolves (the launcher's, and the application module's), and the extension starts.
TEST_F(Installation, InstalledExecutablesResolveEverySymbol)
{
    const std::pair<const char *, QString> objects[] = {
        { "brevix", prefix() + QStringLiteral("/bin/brevix") },
        { "brevix's module", module() },
        { "BrevixQuickLook", prefix() + QStringLiteral("/bin/BrevixQuickLook") },
    };
    for (const auto &[name, object] : objects) {
        SCOPED_TRACE(name);
        // module() is empty when the trace shows no such library, and ldd would then have nothing
        // to examine.
        ASSERT_FALSE(object.isEmpty());
        // With -r ldd also processes the relocations, so it reports functions that lazy binding
        // would miss only at their first call.
        const Outcome ldd = run(QStringLiteral("ldd"), { QStringLiteral("-r"), object });
        EXPECT_EQ(ldd.exitCode, 0) << ldd.errors.toStdString();
        EXPECT_FALSE((ldd.output + ldd.errors).contains(QLatin1String("undefined symbol"))) << (ldd.output + ldd.errors).toStdString();
    }
    const Outcome extension = run(prefix() + QStringLiteral("/bin/BrevixQuickLook"), {});
    EXPECT_EQ(extension.exitCode, 0) << extension.errors.toStdString();
}

TEST_F(Installation, TheLauncherLinksNoWindowSystem)
{
    const QString launcher = prefix() + QStringLiteral("/bin/brevix");
    // Shows that the lookup works on the launcher, since the checks below expect empty results.
    ASSERT_FALSE(resolvedLibrary(launcher, QStringLiteral("libQt6DBus.so")).isEmpty());
    for (const char *library : { "libQt6Gui.so", "libQt6WebEngineCore.so", "libBrevixApp.so" }) {
        SCOPED_TRACE(library);
        // Because ldd follows dependencies, an empty result rules out indirect linking too. The
        // application module does not appear, being opened at run time.
        EXPECT_EQ(resolvedLibrary(launcher, QLatin1String(library)), QString());
    }
}

TEST_F(Installation, MarkdownAssetsLieBesideTheFramework)
{
    // The core library is looked up through the module, as the launcher does not link it. From
    // "/p/lib/libTolvaneCore.so" the assets folder becomes "/p/lib/MarkdownAssets/".
    const QString core = resolvedLibrary(module(), QStringLiteral("libTolvaneCore.so"));
    ASSERT_FALSE(core.isEmpty());
    const QString assets = QFileInfo(core).absolutePath() + QStringLiteral("/MarkdownAssets/");
    // QFileInfo gives size 0 for a file that does not exist, so one check covers missing and empty
    // assets.
    for (const char *asset : { "highlight.min.js", "hljs-github-light.min.css", "hljs-github-dark.min.css" })
        EXPECT_GT(QFileInfo(assets + QLatin1String(asset)).size(), 0) << asset;
}

// The recognisers and the phone-number matcher are opened beside the platform library on first use.
TEST_F(Installation, RecognisersLieBesideThePlatformAndResolve)
{
    const QString platform = resolvedLibrary(module(), QStringLiteral("libTolvanePlatform.so"));
    ASSERT_FALSE(platform.isEmpty());
    for (const char *name : { "libTolvaneVisionEngines.so", "libTolvanePhoneNumbers.so" }) {
        SCOPED_TRACE(name);
        // The path is built by hand from the platform library's folder, because a library opened
        // on first use is not in the module's ldd list.
        const QString opened = QFileInfo(platform).absolutePath() + QLatin1Char('/') + QLatin1String(name);
        ASSERT_TRUE(QFileInfo::exists(opened)) << opened.toStdString();
        const Outcome ldd = run(QStringLiteral("ldd"), { QStringLiteral("-r"), opened });
        EXPECT_EQ(ldd.exitCode, 0) << ldd.errors.toStdString();
        EXPECT_FALSE((ldd.output + ldd.errors).contains(QLatin1String("not found"))) << (ldd.output + ldd.errors).toStdString();
    }
}

TEST_F(Installation, DesktopEntryStartsTheInstalledProgram)
{
    QFile entry(prefix() + QStringLiteral("/share/applications/" TOLVANE_IDENTIFIER_PREFIX ".Brevix.desktop"));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    // Takes the first Exec line up to a blank: "Exec=brevix %F" gives "brevix". The name is then
    // joined to the bin folder, so the entry has to hold a bare program name.
    const QRegularExpression exec(QStringLiteral("^Exec=(\\S+)"), QRegularExpression::MultilineOption);
    const QString program = exec.match(QString::fromUtf8(entry.readAll())).captured(1);
    EXPECT_TRUE(QFileInfo(prefix() + QStringLiteral("/bin/") + program).isExecutable()) << program.toStdString();
}

// The installation marks its folder as Brevix's own: the marker lists every
// file it put there, and the updater takes the folder for an update.
TEST_F(Installation, TheMarkerListsEveryInstalledFileAndMakesTheFolderBrevixsOwn)
{
    const std::optional<QSet<QString>> listed = tolvane::platform::installationMarkerFiles(prefix());
    ASSERT_TRUE(listed);
    // A QSet has no fixed order, so both lists are sorted before they are compared.
    QStringList marked(listed->begin(), listed->end());
    marked.sort();
    QStringList installed;
    // Hidden and System bring in dot files and broken links, which would otherwise go unnoticed
    // when the marker omits them.
    QDirIterator it(prefix(), QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        installed << QDir(prefix()).relativeFilePath(it.next());
    installed.sort();
    // Comparing both ways catches unlisted files as well as listed ones that are absent; joined
    // text shows the whole difference on failure.
    EXPECT_EQ(marked.join(QLatin1Char('\n')).toStdString(), installed.join(QLatin1Char('\n')).toStdString());
    // Two empty lists would be equal too, so one known entry is required.
    EXPECT_TRUE(marked.contains(QStringLiteral("bin/brevix")));

    // The folder is worked out from the program's path: "<prefix>/bin/brevix" must lead back to
    // the prefix. Both checks after it report a refusal by throwing.
    const auto installation = tolvane::platform::UpdateInstallation::forExecutable(prefix() + QStringLiteral("/bin/brevix"));
    EXPECT_EQ(installation.folder, prefix());
    EXPECT_NO_THROW(tolvane::platform::checkInstallLocation(installation));
    EXPECT_NO_THROW(tolvane::platform::checkOwnFolder(installation, prefix() + QStringLiteral("/no-update")));
}

} // namespace
