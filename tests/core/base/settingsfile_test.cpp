#include "core/base/settingsfile.h"

#include "tests/app/session/heldsettingsfile.h"
#include "tests/support/testsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QThread>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace tolvane;

namespace {

// The settings file as it is on disk, read the way another process reads it.
QVariant onDisk(const QString &key)
{
    return QSettings(QSettings().fileName(), QSettings::IniFormat).value(key);
}

TEST(SettingsFile, AJobFindsTheChangesQueuedBeforeItOnDiskAndWhatItLeavesRunsInOrderOnTheGuiThread)
{
    settingsfile::waitForWrites();
    QStringList seen;
    std::vector<std::pair<int, bool>> afterwards;
    for (int i = 1; i <= 3; ++i) {
        settingsfile::setValue(QStringLiteral("test.order"), i);
        settingsfile::enqueue([i, &seen, &afterwards] {
            seen << onDisk(QStringLiteral("test.order")).toString();
            return [i, &afterwards] { afterwards.emplace_back(i, QThread::currentThread() == qApp->thread()); };
        });
    }
    settingsfile::setValue(QStringLiteral("test.order"), 4);
    EXPECT_EQ(settingsfile::value(QStringLiteral("test.order")).toInt(), 4) << "read back from memory";
    settingsfile::waitForWrites();
    EXPECT_EQ(seen, (QStringList { QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3") }));
    EXPECT_EQ(onDisk(QStringLiteral("test.order")).toInt(), 4);
    EXPECT_TRUE(afterwards.empty()) << "ran on the writer's thread";
    QCoreApplication::processEvents();
    EXPECT_EQ(afterwards, (std::vector<std::pair<int, bool>> { { 1, true }, { 2, true }, { 3, true } }));
    settingsfile::remove(QStringLiteral("test.order"));
    settingsfile::waitForWrites();
}

// Reading the file again, as at start, keeps what is on its way to the file
// over what the file still says.
TEST(SettingsFile, ReloadKeepsTheChangesNotYetWritten)
{
    settingsfile::waitForWrites();
    {
        QSettings file;
        file.setValue(QStringLiteral("test.theirs"), QStringLiteral("file"));
        file.setValue(QStringLiteral("test.gone"), QStringLiteral("file"));
        file.setValue(QStringLiteral("test.mine"), QStringLiteral("file"));
    }
    test::HeldSettingsFile held;
    ASSERT_TRUE(held.isHeld());
    settingsfile::setValue(QStringLiteral("test.mine"), QStringLiteral("queued"));
    settingsfile::remove(QStringLiteral("test.gone"));
    settingsfile::reload();
    EXPECT_EQ(settingsfile::value(QStringLiteral("test.theirs")).toString(), QStringLiteral("file"));
    EXPECT_EQ(settingsfile::value(QStringLiteral("test.mine")).toString(), QStringLiteral("queued"));
    EXPECT_FALSE(settingsfile::contains(QStringLiteral("test.gone")));
    EXPECT_TRUE(held.isHeld());
    held.release();

    settingsfile::waitForWrites();
    EXPECT_EQ(onDisk(QStringLiteral("test.mine")).toString(), QStringLiteral("queued"));
    EXPECT_FALSE(onDisk(QStringLiteral("test.gone")).isValid());
    EXPECT_EQ(onDisk(QStringLiteral("test.theirs")).toString(), QStringLiteral("file"));
    QSettings().clear();
    settingsfile::reload();
}

TEST(SettingsFile, PathIsTheFileADefaultQSettingsOpens)
{
    const QString organization = QCoreApplication::organizationName();
    const QString domain = QCoreApplication::organizationDomain();
    for (const auto &[name, domainName] : { std::pair { QString(), QString() }, std::pair { QString(), QStringLiteral("example.org") },
             std::pair { QStringLiteral("Example"), QStringLiteral("example.org") } }) {
        SCOPED_TRACE(qPrintable(name + QLatin1Char('|') + domainName));
        QCoreApplication::setOrganizationName(name);
        QCoreApplication::setOrganizationDomain(domainName);
        EXPECT_EQ(settingsfile::path(), QSettings().fileName());
    }
    QCoreApplication::setOrganizationName(organization);
    QCoreApplication::setOrganizationDomain(domain);
}

// A settings file kept elsewhere and linked into place stays linked, and the
// file it leads to takes the changes.
TEST(SettingsFile, ALinkedSettingsFileStaysALinkAndItsFileTakesTheChanges)
{
    settingsfile::waitForWrites();
    const QString path = QSettings().fileName();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    const QString kept = QDir(test::makeTempDir()).filePath(QStringLiteral("kept.conf"));
    ASSERT_TRUE(QFile::rename(path, path + QStringLiteral(".aside")) || !QFile::exists(path));
    test::writeFile(kept, "[General]\ntest.before=1\n");
    ASSERT_TRUE(QFile::link(kept, path));
    settingsfile::reload();
    EXPECT_EQ(settingsfile::value(QStringLiteral("test.before")).toInt(), 1);
    settingsfile::setValue(QStringLiteral("test.linked"), 2);
    settingsfile::waitForWrites();
    EXPECT_TRUE(QFileInfo(path).isSymLink());
    EXPECT_EQ(QSettings(kept, QSettings::IniFormat).value(QStringLiteral("test.linked")).toInt(), 2);
    QFile::remove(path);
    QFile::rename(path + QStringLiteral(".aside"), path);
    settingsfile::reload();
}

// A pipe where the settings file should be would hold the first read, and
// so the start, until something wrote into it: the settings start from their
// defaults instead, and the first write puts a file in its place.
TEST(SettingsFile, APipeInTheFilesPlaceIsNotWaitedFor)
{
    settingsfile::waitForWrites();
    {
        // The pipe takes the place of a file that is there.
        QSettings file;
        file.setValue(QStringLiteral("test.there"), 1);
    }
    test::StalledSettingsFile stalled;
    ASSERT_TRUE(stalled.isStalled());
    settingsfile::reload();
    EXPECT_TRUE(stalled.isStalled()) << "the read waited for the pipe";
    EXPECT_FALSE(settingsfile::value(QStringLiteral("test.piped")).isValid());
    settingsfile::setValue(QStringLiteral("test.piped"), 7);
    settingsfile::waitForWrites();
    EXPECT_TRUE(stalled.isStalled()) << "the write read the pipe";
    EXPECT_TRUE(QFileInfo(QSettings().fileName()).isFile());
    EXPECT_EQ(onDisk(QStringLiteral("test.piped")).toInt(), 7);
    stalled.release();
    settingsfile::reload();
}

} // namespace
