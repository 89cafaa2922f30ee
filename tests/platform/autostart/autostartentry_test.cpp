#include "platform/autostart/autostartentry.h"

#include "tests/support/standinfile.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

using tolvane::platform::AutostartEntry;

namespace {

// desktop-file-validate's verdict on text; empty when it accepts the entry.
QString validationErrors(const QByteArray &text)
{
    const QString path = tolvane::test::makeTempDir() + QStringLiteral("/io.brevix.Brevix.desktop");
    tolvane::test::writeFile(path, text);
    QProcess validate;
    validate.start(QStringLiteral("desktop-file-validate"), { path });
    if (!validate.waitForFinished(30000))
        return QStringLiteral("desktop-file-validate did not finish");
    const QString output = QString::fromUtf8(validate.readAllStandardOutput() + validate.readAllStandardError());
    return validate.exitCode() == 0 && !output.contains(QLatin1String("error:")) ? QString() : output;
}

struct ExecRow
{
    const char *label;
    const char *path;
    const char *argument;
};

void PrintTo(const ExecRow &row, std::ostream *os)
{
    *os << row.label;
}

const ExecRow execRows[] = {
    { "plain", "/usr/bin/brevix", "/usr/bin/brevix" },
    { "space", "/opt/My Apps/brevix", "\"/opt/My Apps/brevix\"" },
    { "quote_and_dollar", "/opt/a\"b$c/brevix", "\"/opt/a\\\"b\\$c/brevix\"" },
    { "backslash", "/opt/a\\b/brevix", "\"/opt/a\\\\b/brevix\"" },
    { "backtick", "/opt/a`b/brevix", "\"/opt/a\\`b/brevix\"" },
    { "percent_doubled", "/opt/100%/brevix", "/opt/100%%/brevix" },
    { "percent_and_space", "/opt/50 %f/brevix", "\"/opt/50 %%f/brevix\"" },
    { "semicolon", "/opt/a;b/brevix", "\"/opt/a;b/brevix\"" },
    { "non_ascii", "/opt/Programme/Vorschau ü/brevix", "\"/opt/Programme/Vorschau ü/brevix\"" },
};

class AutostartExec : public ::testing::TestWithParam<ExecRow>
{
};

TEST_P(AutostartExec, QuotesTheExecutableAndTheEntryValidates)
{
    const ExecRow &row = GetParam();
    EXPECT_EQ(AutostartEntry::execArgument(QString::fromUtf8(row.path)), QString::fromUtf8(row.argument));
    const QByteArray text = AutostartEntry::entryText(QStringLiteral("Brevix"), QString::fromUtf8(row.path));
    EXPECT_EQ(validationErrors(text), QString()) << text.constData();
}

INSTANTIATE_TEST_SUITE_P(Paths, AutostartExec, ::testing::ValuesIn(execRows), [](const auto &info) { return std::string(info.param.label); });

TEST(AutostartEntry, BackslashIsEscapedTwiceInTheFile)
{
    // Quoting escapes it once, the string value once more.
    const QByteArray text = AutostartEntry::entryText(QStringLiteral("Brevix"), QStringLiteral("/opt/a\\b/brevix"));
    EXPECT_TRUE(text.contains("Exec=\"/opt/a\\\\\\\\b/brevix\"\n")) << text.constData();
}

TEST(AutostartEntry, HiddenOnlyCountsInTheMainGroup)
{
    const struct
    {
        const char *label;
        const char *text;
        bool hidden;
    } rows[] = {
        { "hidden", "[Desktop Entry]\nType=Application\nHidden=true\n", true },
        { "spaces_around", "[Desktop Entry]\nHidden = true \n", true },
        { "hidden_false", "[Desktop Entry]\nHidden=false\n", false },
        { "hidden_capitalised_value", "[Desktop Entry]\nHidden=True\n", false },
        { "other_group", "[Desktop Entry]\nType=Application\n[Desktop Action x]\nHidden=true\n", false },
        { "commented", "[Desktop Entry]\n# Hidden=true\n", false },
        { "localised_key", "[Desktop Entry]\nHidden[de]=true\n", false },
        { "empty", "", false },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(AutostartEntry::isHiddenEntry(row.text), row.hidden);
    }
}

class AutostartEntryFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_config = tolvane::test::makeTempDir();
        qputenv("XDG_CONFIG_HOME", m_config.toUtf8());
    }
    void TearDown() override { qputenv("XDG_CONFIG_HOME", (tolvane::test::sandboxHome() + QStringLiteral("/config")).toUtf8()); }

    QString m_config;
};

TEST_F(AutostartEntryFile, EnableWritesAValidEntryAndDisableRemovesIt)
{
    const AutostartEntry entry(QStringLiteral("io.brevix.Brevix.desktop"), QStringLiteral("Brevix"), QStringLiteral("/opt/My Apps/brevix"));
    EXPECT_EQ(entry.entryPath(), m_config + QStringLiteral("/autostart/io.brevix.Brevix.desktop"));
    EXPECT_FALSE(entry.isEnabled());
    QString error;
    ASSERT_TRUE(entry.enable(&error)) << qPrintable(error);
    EXPECT_TRUE(entry.isEnabled());
    QFile file(entry.entryPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(validationErrors(file.readAll()), QString());
    EXPECT_EQ(QDir(m_config + QStringLiteral("/autostart")).entryList(QDir::Files | QDir::Hidden), QStringList { QStringLiteral("io.brevix.Brevix.desktop") })
        << "nothing left aside by the atomic write";

    ASSERT_TRUE(entry.disable(&error));
    EXPECT_FALSE(QFileInfo::exists(entry.entryPath()));
    EXPECT_FALSE(entry.isEnabled());
    EXPECT_TRUE(entry.disable(&error)) << "disabling twice is fine";
}

TEST_F(AutostartEntryFile, EntryHiddenByTheUserIsNotEnabled)
{
    const AutostartEntry entry(QStringLiteral("io.brevix.Brevix.desktop"), QStringLiteral("Brevix"), QStringLiteral("/usr/bin/brevix"));
    tolvane::test::writeFile(entry.entryPath(), "[Desktop Entry]\nType=Application\nName=Brevix\nExec=/usr/bin/brevix\nHidden=true\n");
    EXPECT_FALSE(entry.isEnabled());
    QString error;
    ASSERT_TRUE(entry.enable(&error));
    EXPECT_TRUE(entry.isEnabled()) << "switching on replaces the hidden entry";
}

TEST_F(AutostartEntryFile, UnwritableFolderReportsTheReason)
{
    // A file where the autostart folder should be.
    tolvane::test::writeFile(m_config + QStringLiteral("/autostart"), "not a folder");
    const AutostartEntry entry(QStringLiteral("io.brevix.Brevix.desktop"), QStringLiteral("Brevix"), QStringLiteral("/usr/bin/brevix"));
    QString error;
    EXPECT_FALSE(entry.enable(&error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(entry.isEnabled());
}

class AutostartStandIn : public ::testing::TestWithParam<tolvane::test::StandIn>
{
};

// The entry is read on the GUI thread at start: a pipe, a socket or a device
// in its place is refused at once, with the reason, instead of holding the start.
TEST_P(AutostartStandIn, IsNotEnabledAndSaysWhyWithoutWaiting)
{
    const AutostartEntry entry(QStringLiteral("io.brevix.Brevix.desktop"), QStringLiteral("Brevix"), QStringLiteral("/usr/bin/brevix"));
    tolvane::test::StandInFile standIn(entry.entryPath(), GetParam());
    ASSERT_TRUE(standIn.isMade());
    QString error;
    EXPECT_FALSE(entry.isEnabled(&error));
    EXPECT_FALSE(standIn.wasWaitedOn()) << "the read waited for the " << tolvane::test::standInName(GetParam());
    EXPECT_TRUE(error.contains(QLatin1String(tolvane::test::standInName(GetParam())))) << error.toStdString();
    // Turning it on puts a file in its place.
    EXPECT_TRUE(entry.enable(&error)) << error.toStdString();
    EXPECT_TRUE(entry.isEnabled());
    QFile::remove(entry.entryPath());
}

INSTANTIATE_TEST_SUITE_P(Kinds, AutostartStandIn, ::testing::ValuesIn(tolvane::test::allStandIns),
    [](const ::testing::TestParamInfo<tolvane::test::StandIn> &info) { return std::string(tolvane::test::standInName(info.param)); });

} // namespace
