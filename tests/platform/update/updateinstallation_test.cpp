#include "platform/update/updateinstallation.h"

#include "platform/update/updateerror.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tolvane::platform;
using tolvane::test::makeTempDir;
using tolvane::test::makeUnprivilegedTempDir;
using tolvane::test::runUnprivileged;
using tolvane::test::writeFile;

namespace {

void writeProgram(const QString &path, const QByteArray &text = "#!/bin/sh\n")
{
    writeFile(path, text);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
}

QString read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QStringLiteral("<missing>");
}

int codeOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const UpdateError &error) {
        return error.code();
    }
    return 0;
}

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

TEST(CheckInstallLocation, RefusesSharedFoldersAndFoldersWithoutTheProgram)
{
    const QString root = makeTempDir();
    writeProgram(root + QStringLiteral("/App/bin/brevix"));
    const struct
    {
        const char *name;
        UpdateInstallation installation;
        int code;
    } rows[] = {
        { "system prefix", { QStringLiteral("/usr"), QStringLiteral("bin/sh") }, int(UpdateErrorCode::installLocationUnsupported) },
        { "root", { QStringLiteral("/"), QStringLiteral("bin/sh") }, int(UpdateErrorCode::installLocationUnsupported) },
        { "home", { QDir::homePath(), QStringLiteral("bin/brevix") }, int(UpdateErrorCode::installLocationUnsupported) },
        { "no program", { root + QStringLiteral("/App"), QStringLiteral("bin/other") }, int(UpdateErrorCode::installLocationUnsupported) },
        { "program outside", { root + QStringLiteral("/App"), QStringLiteral("../App/bin/brevix") }, int(UpdateErrorCode::installLocationUnsupported) },
        { "relative", { QStringLiteral("App"), QStringLiteral("bin/brevix") }, int(UpdateErrorCode::installLocationUnsupported) },
        { "own folder", { root + QStringLiteral("/App"), QStringLiteral("bin/brevix") }, 0 },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(codeOf([&] { checkInstallLocation(row.installation); }), row.code);
    }
}

TEST(CheckInstallLocation, AFolderTheUserCannotWriteIsNotWritable)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to drop to another user";
    // Owned by root, 0755: the unprivileged child may read but not replace it.
    const QString root = makeUnprivilegedTempDir();
    writeProgram(root + QStringLiteral("/App/bin/brevix"));
    ::chmod(QFile::encodeName(root + QStringLiteral("/App")).constData(), 0755);
    ::chmod(QFile::encodeName(root + QStringLiteral("/App/bin")).constData(), 0755);
    const UpdateInstallation installation{ root + QStringLiteral("/App"), QStringLiteral("bin/brevix") };
    // An exit status holds 8 bits: the child answers whether it saw the expected code.
    const int status = runUnprivileged([&] { return codeOf([&] { checkInstallLocation(installation); }) == int(UpdateErrorCode::installLocationNotWritable) ? 0 : 1; });
    EXPECT_EQ(status, 0);
}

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
        { "complete", [](const QString &s) { writeProgram(s + QStringLiteral("/A/bin/brevix")); }, 0 },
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
    writeFile(root + QStringLiteral("/apps/App/share/old-only"), "old");
    writeProgram(root + QStringLiteral("/staging/App/bin/brevix"), "new");
    writeFile(root + QStringLiteral("/staging/App/share/new-only"), "new");
    const UpdateInstallation installation{ root + QStringLiteral("/apps/App"), QStringLiteral("bin/brevix") };

    installStagedApplication(root + QStringLiteral("/staging/App"), installation);

    EXPECT_EQ(read(root + QStringLiteral("/apps/App/bin/brevix")), QStringLiteral("new"));
    EXPECT_TRUE(QFileInfo(root + QStringLiteral("/apps/App/bin/brevix")).isExecutable());
    EXPECT_EQ(read(root + QStringLiteral("/apps/App/share/new-only")), QStringLiteral("new"));
    EXPECT_FALSE(QFile::exists(root + QStringLiteral("/apps/App/share/old-only")));
    EXPECT_EQ(QDir(root + QStringLiteral("/apps")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{ "App" });
}

TEST(InstallStagedApplication, AFailedCopyLeavesTheInstallationAsItWas)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to drop to another user";
    // The child can write the installation's folder but cannot read one staged file.
    const QString root = makeUnprivilegedTempDir();
    writeProgram(root + QStringLiteral("/apps/App/bin/brevix"), "old");
    writeProgram(root + QStringLiteral("/staging/App/bin/brevix"), "new");
    writeFile(root + QStringLiteral("/staging/App/share/secret"), "x");
    ::chmod(QFile::encodeName(root + QStringLiteral("/staging/App/share/secret")).constData(), 0600);
    for (const char *path : { "/apps", "/apps/App", "/apps/App/bin", "/apps/App/bin/brevix" })
        ASSERT_EQ(::chown(QFile::encodeName(root + QLatin1String(path)).constData(), tolvane::test::unprivilegedUser().uid, tolvane::test::unprivilegedUser().gid), 0);
    for (const char *path : { "/staging", "/staging/App", "/staging/App/bin", "/staging/App/share" })
        ::chmod(QFile::encodeName(root + QLatin1String(path)).constData(), 0755);
    const UpdateInstallation installation{ root + QStringLiteral("/apps/App"), QStringLiteral("bin/brevix") };

    const int status = runUnprivileged([&] {
        return codeOf([&] { installStagedApplication(root + QStringLiteral("/staging/App"), installation); }) == int(UpdateErrorCode::installFailed) ? 0 : 1;
    });

    EXPECT_EQ(status, 0);
    EXPECT_EQ(read(root + QStringLiteral("/apps/App/bin/brevix")), QStringLiteral("old"));
    EXPECT_EQ(QDir(root + QStringLiteral("/apps")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{ "App" });
}

} // namespace
