/*
 * Follows an update through real folders in temporary directories: deriving the installation from
 * the program's path, checking its location, checking the staged folder, looking for foreign
 * files, then swapping. Where an error is expected, codeOf turns the thrown UpdateError into a
 * number that is compared with the expected code. The marker, a list of the files belonging to an
 * installation, decides in several tests whether a folder may be replaced. Tests that depend on
 * file permissions need root, because they run the call in a child under another user.
 */
#include "platform/update/updateinstallation.h"

#include "platform/update/updateerror.h"
#include "tests/platform/update/installationmarker.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tolvane::platform;
using tolvane::test::installationMarker;
using tolvane::test::makeTempDir;
using tolvane::test::makeUnprivilegedTempDir;
using tolvane::test::runUnprivileged;
using tolvane::test::writeFile;

namespace {

// The mode is set outright to 0705, whatever the umask gave. A child under another user and
// outside the file's group can therefore read and run the program through the bits for others.
void writeProgram(const QString &path, const QByteArray &text = "#!/bin/sh\n")
{
    writeFile(path, text);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
}

QString read(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives a text of its own, so a lost file is not mistaken for an
    // empty one.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QStringLiteral("<missing>");
}

// The marker of folder, listing files.
void writeMarker(const QString &folder, const QStringList &files)
{
    writeFile(folder + QLatin1Char('/') + QLatin1String(installationMarkerPath), installationMarker(files));
}

// Gives 0 when nothing is thrown, so rows with code 0 demand that the action succeeds. Only
// UpdateError is caught; other exceptions pass through to the caller.
int codeOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const UpdateError &error) {
        return error.code();
    }
    return 0;
}

// The folder is the parent of bin when the program lies in bin, and executable is the path
// relative to it: /usr/bin/brevix gives /usr and bin/brevix. Deriving it does not judge the
// location; refusing /usr is left to checkInstallLocation.
TEST(UpdateInstallation, IsTheFolderAboveBinOrTheProgramsOwnFolder)
{
    const struct
    {
        const char *program;
        const char *folder;
        const char *executable;
    } rows[] = {
        { "/home/ann/Apps/Brevix/bin/brevix", "/home/ann/Apps/Brevix", "bin/brevix" },
        { "/home/ann/Apps/Brevix/brevix", "/home/ann/Apps/Brevix", "brevix" },
        { "/usr/bin/brevix", "/usr", "bin/brevix" },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.program);
        const UpdateInstallation installation = UpdateInstallation::forExecutable(QString::fromLatin1(row.program));
        EXPECT_EQ(installation.folder, QString::fromLatin1(row.folder));
        EXPECT_EQ(installation.executable, QString::fromLatin1(row.executable));
    }
}

// The refusals here share one code, so the row's name in the trace tells which case failed. The
// last row is the counterpart: a marked folder with its program inside, which must pass.
TEST(CheckInstallLocation, RefusesSharedFoldersAndFoldersWithoutTheProgram)
{
    const QString root = makeTempDir();
    writeProgram(root + QStringLiteral("/App/bin/brevix"));
    writeMarker(root + QStringLiteral("/App"), { QStringLiteral("bin/brevix") });
    writeProgram(root + QStringLiteral("/Unmarked/bin/brevix"));
    writeProgram(root + QStringLiteral("/Foreign/bin/brevix"));
    // This marker names the program just as a good one does, but its first line is different, so a
    // fitting list of files is not enough to be accepted.
    writeFile(root + QStringLiteral("/Foreign/") + QLatin1String(installationMarkerPath), "Other installation\nbin/brevix\n");
    writeProgram(root + QStringLiteral("/Linked/bin/brevix"));
    QDir().mkpath(root + QStringLiteral("/Linked/share/brevix"));
    // The link leads to a valid marker that lists the very program present in Linked, so the
    // refusal has to come from the marker being a link and not from its content.
    QFile::link(
        root + QStringLiteral("/App/") + QLatin1String(installationMarkerPath), root + QStringLiteral("/Linked/") + QLatin1String(installationMarkerPath));
    const struct
    {
        const char *name;
        // Written out by hand to allow pairs that forExecutable would not derive. In "program
        // outside", ../App/bin/brevix leads back to an existing program, so it is the form of the
        // path that must be refused.
        UpdateInstallation installation;
        int code;
    } rows[] = {
        { "system prefix", { QStringLiteral("/usr"), QStringLiteral("bin/sh") }, int(UpdateErrorCode::installLocationUnsupported) },
        { "root", { QStringLiteral("/"), QStringLiteral("bin/sh") }, int(UpdateErrorCode::installLocationUnsupported) },
        { "home", { QDir::homePath(), QStringLiteral("bin/brevix") }, int(UpdateErrorCode::installLocationUnsupported) },
        { "no program", { root + QStringLiteral("/App"), QStringLiteral("bin/other") }, int(UpdateErrorCode::installLocationUnsupported) },
        { "program outside", { root + QStringLiteral("/App"), QStringLiteral("../App/bin/brevix") }, int(UpdateErrorCode::installLocationUnsupported) },
        { "relative", { QStringLiteral("App"), QStringLiteral("bin/brevix") }, int(UpdateErrorCode::installLocationUnsupported) },
        { "no marker", { root + QStringLiteral("/Unmarked"), QStringLiteral("bin/brevix") }, int(UpdateErrorCode::installLocationUnsupported) },
        { "marker of another kind", { root + QStringLiteral("/Foreign"), QStringLiteral("bin/brevix") }, int(UpdateErrorCode::installLocationUnsupported) },
        { "marker is a link", { root + QStringLiteral("/Linked"), QStringLiteral("bin/brevix") }, int(UpdateErrorCode::installLocationUnsupported) },
        { "own folder", { root + QStringLiteral("/App"), QStringLiteral("bin/brevix") }, 0 },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(codeOf([&] { checkInstallLocation(row.installation); }), row.code);
    }
}

TEST(CheckInstallLocation, AFolderTheUserCannotWriteIsNotWritable)
{
    // Root passes permission checks on files whatever their mode, so the call has to run under
    // another user, and switching to one takes root.
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to drop to another user";
    // Owned by root, 0755: the unprivileged child may read but not replace it.
    const QString root = makeUnprivilegedTempDir();
    writeProgram(root + QStringLiteral("/App/bin/brevix"));
    writeMarker(root + QStringLiteral("/App"), { QStringLiteral("bin/brevix") });
    // The modes are set after the files exist and regardless of the umask. With 0755 the child can
    // walk to the program and the marker, which leaves the missing write permission as the reason
    // for refusal.
    for (const char *path : { "/App/share", "/App/share/brevix" })
        ::chmod(QFile::encodeName(root + QLatin1String(path)).constData(), 0755);
    ::chmod(QFile::encodeName(root + QStringLiteral("/App")).constData(), 0755);
    ::chmod(QFile::encodeName(root + QStringLiteral("/App/bin")).constData(), 0755);
    const UpdateInstallation installation{ root + QStringLiteral("/App"), QStringLiteral("bin/brevix") };
    // An exit status holds 8 bits: the child answers whether it saw the expected code.
    const int status = runUnprivileged([&] { return codeOf([&] { checkInstallLocation(installation); }) == int(UpdateErrorCode::installLocationNotWritable) ? 0 : 1; });
    EXPECT_EQ(status, 0);
}

// The installation's folder is called App and the staged one A, and the complete row still passes,
// so the names need not match. What counts is finding bin/brevix inside the staged folder.
TEST(StagedApplication, MustBeOneFolderHoldingTheProgram)
{
    const UpdateInstallation installation{ QStringLiteral("/opt/x/App"), QStringLiteral("bin/brevix") };
    const struct
    {
        const char *name;
        std::function<void(const QString &staging)> arrange;
        int code;
    } rows[] = {
        { "empty", [](const QString &) {}, int(UpdateErrorCode::validationFailed) },
        { "two folders",
            [](const QString &s) {
                writeProgram(s + QStringLiteral("/A/bin/brevix"));
                writeProgram(s + QStringLiteral("/B/bin/brevix"));
            },
            int(UpdateErrorCode::validationFailed) },
        { "a file", [](const QString &s) { writeProgram(s + QStringLiteral("/brevix")); }, int(UpdateErrorCode::validationFailed) },
        { "no program", [](const QString &s) { writeFile(s + QStringLiteral("/A/share/x")); }, int(UpdateErrorCode::validationFailed) },
        { "not executable", [](const QString &s) { writeFile(s + QStringLiteral("/A/bin/brevix"), "x"); }, int(UpdateErrorCode::validationFailed) },
        { "no marker", [](const QString &s) { writeProgram(s + QStringLiteral("/A/bin/brevix")); }, int(UpdateErrorCode::validationFailed) },
        { "marker without a file",
            [](const QString &s) {
                writeProgram(s + QStringLiteral("/A/bin/brevix"));
                writeFile(s + QStringLiteral("/A/share/extra"));
                writeMarker(s + QStringLiteral("/A"), { QStringLiteral("bin/brevix") });
            },
            int(UpdateErrorCode::validationFailed) },
        { "marker without an empty folder",
            [](const QString &s) {
                writeProgram(s + QStringLiteral("/A/bin/brevix"));
                // A marker lists files, so a folder without a file in it is covered by no entry
                // and counts as unlisted.
                QDir().mkpath(s + QStringLiteral("/A/share/empty"));
                writeMarker(s + QStringLiteral("/A"), { QStringLiteral("bin/brevix") });
            },
            int(UpdateErrorCode::validationFailed) },
        { "complete",
            [](const QString &s) {
                writeProgram(s + QStringLiteral("/A/bin/brevix"));
                writeFile(s + QStringLiteral("/A/share/data"));
                writeMarker(s + QStringLiteral("/A"), { QStringLiteral("bin/brevix"), QStringLiteral("share/data") });
            },
            0 },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const QString staging = makeTempDir();
        row.arrange(staging);
        QString application;
        EXPECT_EQ(codeOf([&] { application = stagedApplication(staging, installation); }), row.code);
        if (row.code == 0) {
            EXPECT_EQ(application, staging + QStringLiteral("/A"));
        }
    }
}

TEST(InstallStagedApplication, SwapsTheWholeFolderAndLeavesNothingBeside)
{
    const QString root = makeTempDir();
    writeProgram(root + QStringLiteral("/apps/App/bin/brevix"), "old");
    // One file belongs to the old version alone and one to the new alone. Copying over the old
    // folder would leave share/old-only behind, so its absence shows that the folder was replaced
    // and not merged.
    writeFile(root + QStringLiteral("/apps/App/share/old-only"), "old");
    writeMarker(root + QStringLiteral("/apps/App"), { QStringLiteral("bin/brevix"), QStringLiteral("share/old-only") });
    writeProgram(root + QStringLiteral("/staging/App/bin/brevix"), "new");
    writeFile(root + QStringLiteral("/staging/App/share/new-only"), "new");
    writeMarker(root + QStringLiteral("/staging/App"), { QStringLiteral("bin/brevix"), QStringLiteral("share/new-only") });
    const UpdateInstallation installation{ root + QStringLiteral("/apps/App"), QStringLiteral("bin/brevix") };

    installStagedApplication(root + QStringLiteral("/staging/App"), installation);

    EXPECT_EQ(read(root + QStringLiteral("/apps/App/bin/brevix")), QStringLiteral("new"));
    EXPECT_TRUE(QFileInfo(root + QStringLiteral("/apps/App/bin/brevix")).isExecutable());
    EXPECT_EQ(read(root + QStringLiteral("/apps/App/share/new-only")), QStringLiteral("new"));
    EXPECT_FALSE(QFile::exists(root + QStringLiteral("/apps/App/share/old-only")));
    // Hidden entries are listed too, so a backup or temporary folder with a leading dot would also
    // break the match. Staging lies outside apps and does not appear here.
    EXPECT_EQ(QDir(root + QStringLiteral("/apps")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{ "App" });
}

TEST(InstallStagedApplication, AFailedCopyLeavesTheInstallationAsItWas)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to drop to another user";
    // The child can write the installation's folder but cannot read one staged file.
    const QString root = makeUnprivilegedTempDir();
    writeProgram(root + QStringLiteral("/apps/App/bin/brevix"), "old");
    writeMarker(root + QStringLiteral("/apps/App"), { QStringLiteral("bin/brevix") });
    writeProgram(root + QStringLiteral("/staging/App/bin/brevix"), "new");
    // The marker lists this file, so it is not an unlisted file that stops the update but the
    // failed read while copying.
    writeFile(root + QStringLiteral("/staging/App/share/secret"), "x");
    writeMarker(root + QStringLiteral("/staging/App"), { QStringLiteral("bin/brevix"), QStringLiteral("share/secret") });
    ::chmod(QFile::encodeName(root + QStringLiteral("/staging/App/share/secret")).constData(), 0600);
    // Replacing a folder changes the entries of its parent, so the child is made owner of apps as
    // well as App. If that fails, ASSERT ends the test, since the child would be stopped by
    // missing write access instead.
    for (const char *path : { "/apps", "/apps/App", "/apps/App/bin", "/apps/App/bin/brevix" })
        ASSERT_EQ(::chown(QFile::encodeName(root + QLatin1String(path)).constData(), tolvane::test::unprivilegedUser().uid, tolvane::test::unprivilegedUser().gid), 0);
    // These folders stay owned by root, but others may enter and read them, so that share/secret
    // with its 0600 is the obstacle the copy meets.
    for (const char *path :
        { "/apps/App/share", "/apps/App/share/brevix", "/staging", "/staging/App", "/staging/App/bin", "/staging/App/share", "/staging/App/share/brevix" })
        ::chmod(QFile::encodeName(root + QLatin1String(path)).constData(), 0755);
    const UpdateInstallation installation{ root + QStringLiteral("/apps/App"), QStringLiteral("bin/brevix") };

    const int status = runUnprivileged([&] {
        return codeOf([&] { installStagedApplication(root + QStringLiteral("/staging/App"), installation); }) == int(UpdateErrorCode::installFailed) ? 0 : 1;
    });

    EXPECT_EQ(status, 0);
    EXPECT_EQ(read(root + QStringLiteral("/apps/App/bin/brevix")), QStringLiteral("old"));
    EXPECT_EQ(QDir(root + QStringLiteral("/apps")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{ "App" });
}

// What a swap would take with it decides: only what the installation's
// marker or the update's marker lists may be in the folder.
TEST(CheckOwnFolder, AllowsOnlyWhatTheMarkersList)
{
    // The installation lists bin/brevix and share/data, the update bin/brevix and share/plugin. A
    // file in either list may be there: share/plugin passes although the installation's marker
    // lacks it, while share/notes.txt is in neither.
    const struct
    {
        const char *name;
        std::function<void(const QString &folder)> arrange;
        int code;
    } rows[] = {
        { "only listed files", [](const QString &) {}, 0 },
        { "a file the update lists", [](const QString &f) { writeFile(f + QStringLiteral("/share/plugin")); }, 0 },
        { "another program", [](const QString &f) { writeProgram(f + QStringLiteral("/bin/other-program")); },
            int(UpdateErrorCode::installLocationUnsupported) },
        { "a user's file", [](const QString &f) { writeFile(f + QStringLiteral("/share/notes.txt"), "mine"); },
            int(UpdateErrorCode::installLocationUnsupported) },
        { "a hidden file", [](const QString &f) { writeFile(f + QStringLiteral("/.config")); }, int(UpdateErrorCode::installLocationUnsupported) },
        { "an empty folder", [](const QString &f) { QDir().mkpath(f + QStringLiteral("/games")); }, int(UpdateErrorCode::installLocationUnsupported) },
        { "a link to a folder", [](const QString &f) { QFile::link(QDir::tempPath(), f + QStringLiteral("/share/elsewhere")); },
            int(UpdateErrorCode::installLocationUnsupported) },
        { "no marker", [](const QString &f) { QFile::remove(f + QLatin1Char('/') + QLatin1String(installationMarkerPath)); },
            int(UpdateErrorCode::installLocationUnsupported) },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const QString root = makeTempDir();
        const QString folder = root + QStringLiteral("/App");
        writeProgram(folder + QStringLiteral("/bin/brevix"));
        writeFile(folder + QStringLiteral("/share/data"));
        writeMarker(folder, { QStringLiteral("bin/brevix"), QStringLiteral("share/data") });
        writeProgram(root + QStringLiteral("/staging/App/bin/brevix"));
        writeFile(root + QStringLiteral("/staging/App/share/plugin"));
        writeMarker(root + QStringLiteral("/staging/App"), { QStringLiteral("bin/brevix"), QStringLiteral("share/plugin") });
        // Runs last because a row may take away what was just written, as the one that removes the
        // marker does.
        row.arrange(folder);
        EXPECT_EQ(codeOf([&] { checkOwnFolder({ folder, QStringLiteral("bin/brevix") }, root + QStringLiteral("/staging/App")); }), row.code);
    }
}

// Brevix installed into a prefix it shares with another program and a
// user's file: the update is refused as a location error and every file stays.
TEST(InstallStagedApplication, RefusesASharedPrefixAndKeepsEveryFileInIt)
{
    const QString root = makeTempDir();
    const QString prefix = root + QStringLiteral("/local");
    writeProgram(prefix + QStringLiteral("/bin/brevix"), "old");
    // The marker is valid and lists the program, so the prefix looks like an installation of its
    // own until the two files written next are found in it.
    writeMarker(prefix, { QStringLiteral("bin/brevix") });
    writeProgram(prefix + QStringLiteral("/bin/other-program"), "other");
    writeFile(prefix + QStringLiteral("/share/notes.txt"), "mine");
    writeProgram(root + QStringLiteral("/staging/App/bin/brevix"), "new");
    writeMarker(root + QStringLiteral("/staging/App"), { QStringLiteral("bin/brevix") });
    // The program lies in bin, so the derived folder is the whole prefix, and a swap would take
    // bin/other-program and share/notes.txt with it. The ASSERT keeps the test from going on with
    // another folder.
    const UpdateInstallation installation = UpdateInstallation::forExecutable(prefix + QStringLiteral("/bin/brevix"));
    ASSERT_EQ(installation.folder, prefix);

    EXPECT_EQ(codeOf([&] { installStagedApplication(root + QStringLiteral("/staging/App"), installation); }), int(UpdateErrorCode::installLocationUnsupported));

    EXPECT_EQ(read(prefix + QStringLiteral("/bin/other-program")), QStringLiteral("other"));
    EXPECT_EQ(read(prefix + QStringLiteral("/share/notes.txt")), QStringLiteral("mine"));
    EXPECT_EQ(read(prefix + QStringLiteral("/bin/brevix")), QStringLiteral("old"));
    // The extra parentheses are needed because the preprocessor splits macro arguments at a comma
    // inside braces. The match also shows that the staged folder is still there after the refusal.
    EXPECT_EQ(QDir(root).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), (QStringList { "local", "staging" }));
}

} // namespace
