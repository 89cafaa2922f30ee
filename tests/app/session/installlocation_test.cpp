/*
 * Runs the transient location decision over a table of paths with a made-up user, folders and
 * read-only flag, so the flag does not depend on the machine. The other tests use real
 * surroundings: a link in a temporary folder, the flag of real volumes and the place the test
 * binary runs from.
 */
#include "app/session/installlocation.h"

#include "tests/support/testsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace tolvane;

namespace {

struct LocationRow
{
    const char *label;
    const char *path;
    // Empty means the flag could not be read, which must not count as read-only:
    // /opt/brevix/brevix is transient with true but not with nullopt.
    std::optional<bool> readOnly;
    bool transient;
};

void PrintTo(const LocationRow &row, std::ostream *os)
{
    *os << row.label;
}

// Folder names must match whole: for alice, /media/alice/USB/brevix is transient,
// /media/alicesmith/brevix is not.
const LocationRow locationRows[] = {
    { "installed", "/usr/bin/brevix", false, false },
    { "user_media", "/media/alice/USB/brevix", false, true },
    { "run_media", "/run/media/alice/USB/bin/brevix", false, true },
    { "other_users_media", "/media/bob/USB/brevix", false, false },
    { "media_prefix_only", "/media/alicesmith/brevix", false, false },
    { "mnt", "/mnt/disk/brevix", false, true },
    { "mnt_lookalike", "/mntx/brevix", false, false },
    { "downloads", "/home/alice/Downloads/brevix", false, true },
    { "downloads_subfolder", "/home/alice/Downloads/Brevix-0.1/brevix", false, true },
    { "downloads_lookalike", "/home/alice/Downloads2/brevix", false, false },
    { "downloads_via_parent_step", "/home/alice/Documents/../Downloads/brevix", false, true },
    { "build_tree", "/src/brevix/build/bin/brevix", false, true },
    { "read_only_volume", "/opt/brevix/brevix", true, true },
    { "unreadable_flag_is_proper", "/opt/brevix/brevix", std::nullopt, false },
};

class TransientLocation : public ::testing::TestWithParam<LocationRow>
{
};

TEST_P(TransientLocation, Decides)
{
    const LocationRow &row = GetParam();
    const InstallLocationContext context { QStringLiteral("alice"), QStringLiteral("/home/alice/Downloads"), QStringLiteral("/src/brevix/build"),
        [&](const QString &) { return row.readOnly; } };
    EXPECT_EQ(isTransientInstallLocation(QString::fromLatin1(row.path), context), row.transient);
}

// Labels become test names, so each must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Paths, TransientLocation, ::testing::ValuesIn(locationRows), [](const auto &info) { return std::string(info.param.label); });

TEST(TransientLocationLinks, ALinkIsJudgedByWhereItLeads)
{
    const QString downloads = tolvane::test::makeTempDir() + QStringLiteral("/Downloads");
    const QString executable = downloads + QStringLiteral("/brevix");
    tolvane::test::writeFile(executable, "#!/bin/sh\n");
    const QString link = tolvane::test::makeTempDir() + QStringLiteral("/brevix");
    ASSERT_TRUE(QFile::link(executable, link));
    // Only the link's target lies under this downloads folder, so the path of the link alone would
    // not match it.
    const InstallLocationContext context { QStringLiteral("alice"), downloads, QString(), volumeIsReadOnly };
    EXPECT_TRUE(isTransientInstallLocation(link, context));
}

TEST(TransientLocationVolumes, ReadOnlyFlagOfRealVolumes)
{
    EXPECT_EQ(volumeIsReadOnly(tolvane::test::makeTempDir()), false);
    // A folder that does not exist gives no answer, which differs from false.
    EXPECT_EQ(volumeIsReadOnly(QStringLiteral("/no/such/folder/anywhere")), std::nullopt);
}

TEST(TransientLocationCurrent, TestsRunFromTheBuildTree)
{
    EXPECT_TRUE(isInTransientInstallLocation()) << "scripts/run.sh must never register a login item";
}

} // namespace
