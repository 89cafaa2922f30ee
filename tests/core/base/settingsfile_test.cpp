#include "core/base/settingsfile.h"

#include "tests/app/session/heldsettingsfile.h"
#include "tests/support/standinfile.h"
#include "tests/support/testsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QThread>
#include <QMutex>

#include <gtest/gtest.h>

#include <utility>
#include <unistd.h>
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

class SettingsFileStandIn : public ::testing::TestWithParam<test::StandIn>
{
};

// A pipe, a socket or a device where the settings file should be: the settings
// start from their defaults without waiting for it, and the next write puts a
// file in its place.
TEST_P(SettingsFileStandIn, IsNotReadAndTheNextWriteReplacesIt)
{
    settingsfile::waitForWrites();
    test::StandInFile standIn(settingsfile::path(), GetParam());
    ASSERT_TRUE(standIn.isMade());
    settingsfile::reload();
    EXPECT_FALSE(settingsfile::value(QStringLiteral("test.standIn")).isValid());
    settingsfile::setValue(QStringLiteral("test.standIn"), 3);
    settingsfile::waitForWrites();
    EXPECT_FALSE(standIn.wasWaitedOn());
    const QFileInfo written(settingsfile::path());
    EXPECT_TRUE(written.isFile() && !written.isSymLink());
    EXPECT_EQ(onDisk(QStringLiteral("test.standIn")).toInt(), 3);
    QFile::remove(settingsfile::path());
    standIn.release();
    settingsfile::reload();
}

// The same where the writer's lock file goes: the write takes the lock and
// goes through instead of waiting on the lock's read of what stands there.
TEST_P(SettingsFileStandIn, InTheLockFilesPlaceDoesNotHoldTheWrite)
{
    settingsfile::waitForWrites();
    test::StandInFile standIn(settingsfile::path() + QStringLiteral(".lock"), GetParam());
    ASSERT_TRUE(standIn.isMade());
    settingsfile::setValue(QStringLiteral("test.lockStandIn"), 4);
    settingsfile::waitForWrites();
    EXPECT_FALSE(standIn.wasWaitedOn());
    EXPECT_EQ(onDisk(QStringLiteral("test.lockStandIn")).toInt(), 4);
    EXPECT_FALSE(QFileInfo::exists(settingsfile::path() + QStringLiteral(".lock")));
    standIn.release();
    settingsfile::remove(QStringLiteral("test.lockStandIn"));
    settingsfile::waitForWrites();
}

INSTANTIATE_TEST_SUITE_P(Kinds, SettingsFileStandIn, ::testing::ValuesIn(test::allStandIns),
    [](const ::testing::TestParamInfo<test::StandIn> &info) { return std::string(test::standInName(info.param)); });

struct DamagedRow
{
    const char *name;
    QByteArray text;
    // What of it can still be read, key and value.
    std::vector<std::pair<QString, int>> readable;
};

// A settings file QSettings cannot read whole does not stop every later save:
// it is kept aside once, what could be read of it goes on in a sound new file
// with the change, and the handler hears of it once.
TEST(SettingsFile, ADamagedFileIsKeptAsideOnceAndItsReadableValuesGoOn)
{
    const DamagedRow rows[] = {
        { "cut_short_first_section", QByteArray("[General\ntest.a=1\n"), { { QStringLiteral("test.a"), 1 } } },
        { "cut_short_later_section", QByteArray("[General]\ntest.a=1\n[Later\nb=2\n"), { { QStringLiteral("test.a"), 1 } } },
        { "binary_junk", QByteArrayLiteral("\x01\x02\xff\xfe\0junk=\x80\n\x03\xfd no key\n"), {} },
    };
    for (const DamagedRow &row : rows) {
        SCOPED_TRACE(row.name);
        settingsfile::waitForWrites();
        const QString path = settingsfile::path();
        const QDir folder = QFileInfo(path).dir();
        ASSERT_TRUE(QDir().mkpath(folder.absolutePath()));
        const QString pattern = QFileInfo(path).fileName() + QStringLiteral(".bad-*");
        for (const QString &old : folder.entryList({ pattern }))
            QFile::remove(folder.filePath(old));
        test::writeFile(path, row.text);
        settingsfile::reload();
        QMutex mutex;
        QStringList failures;
        QStringList keptAs;
        settingsfile::setWriteResultHandler([&](const QString &failed) {
            QMutexLocker lock(&mutex);
            failures << failed;
        });
        settingsfile::setSetAsideHandler([&](const QString &kept) {
            QMutexLocker lock(&mutex);
            keptAs << kept;
        });

        settingsfile::setValue(QStringLiteral("test.after"), 5);
        settingsfile::waitForWrites();
        settingsfile::setValue(QStringLiteral("test.later"), 6);
        settingsfile::waitForWrites();
        settingsfile::setWriteResultHandler({});
        settingsfile::setSetAsideHandler({});

        EXPECT_TRUE(failures.isEmpty() || failures == QStringList { QString() }) << failures.join(u", ").toStdString();
        const QSettings sound(path, QSettings::IniFormat);
        EXPECT_EQ(sound.value(QStringLiteral("test.after")).toInt(), 5);
        EXPECT_EQ(sound.value(QStringLiteral("test.later")).toInt(), 6);
        for (const auto &[key, value] : row.readable)
            EXPECT_EQ(sound.value(key).toInt(), value) << key.toStdString();
        EXPECT_EQ(sound.status(), QSettings::NoError);
        const QStringList aside = folder.entryList({ pattern });
        ASSERT_EQ(aside.size(), 1) << aside.join(u", ").toStdString();
        QFile kept(folder.filePath(aside.front()));
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), row.text);
        EXPECT_EQ(keptAs, QStringList { folder.filePath(aside.front()) });
        QFile::remove(folder.filePath(aside.front()));
        QFile::remove(path);
        settingsfile::reload();
    }
}

// A settings file that is a file but cannot be read (no permission, larger
// than any the application writes) holds settings the application never saw:
// the next write keeps it aside whole, once, instead of replacing it with a
// file of that write's changes alone.
TEST(SettingsFile, AFileThatCannotBeReadIsKeptAsideNotOverwritten)
{
    QByteArray large("[General]\ntest.kept=1\ntest.pad=");
    large += QByteArray(17 * 1024 * 1024, 'x');
    large += '\n';
    struct Row
    {
        const char *name;
        QByteArray text;
        QFile::Permissions permissions;
    };
    const Row rows[] = {
        { "larger_than_read", large, QFile::ReadOwner | QFile::WriteOwner },
        { "no_permission", QByteArray("[General]\ntest.kept=1\n"), QFile::WriteOwner },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        if (!(row.permissions & QFile::ReadOwner) && ::geteuid() == 0)
            continue;
        settingsfile::waitForWrites();
        const QString path = settingsfile::path();
        const QDir folder = QFileInfo(path).dir();
        ASSERT_TRUE(QDir().mkpath(folder.absolutePath()));
        const QString pattern = QFileInfo(path).fileName() + QStringLiteral(".bad-*");
        for (const QString &old : folder.entryList({ pattern }))
            QFile::remove(folder.filePath(old));
        test::writeFile(path, row.text);
        ASSERT_TRUE(QFile::setPermissions(path, row.permissions));
        settingsfile::reload();
        QMutex mutex;
        QStringList keptAs;
        settingsfile::setSetAsideHandler([&](const QString &kept) {
            QMutexLocker lock(&mutex);
            keptAs << kept;
        });
        settingsfile::setValue(QStringLiteral("test.after"), 5);
        settingsfile::waitForWrites();
        settingsfile::setValue(QStringLiteral("test.later"), 6);
        settingsfile::waitForWrites();
        settingsfile::setSetAsideHandler({});

        EXPECT_EQ(onDisk(QStringLiteral("test.after")).toInt(), 5);
        EXPECT_EQ(onDisk(QStringLiteral("test.later")).toInt(), 6);
        const QStringList aside = folder.entryList({ pattern });
        ASSERT_EQ(aside.size(), 1) << aside.join(u", ").toStdString();
        QFile kept(folder.filePath(aside.front()));
        ASSERT_TRUE(kept.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_TRUE(kept.readAll() == row.text);
        EXPECT_EQ(keptAs, QStringList { folder.filePath(aside.front()) });
        QFile::remove(folder.filePath(aside.front()));
        QFile::remove(path);
        settingsfile::reload();
    }
}

} // namespace
