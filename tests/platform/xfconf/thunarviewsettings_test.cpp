#include "platform/xfconf/thunarviewsettings.h"

#include "tests/core/ipc/ipcpeer/privatebus.h"
#include "tests/support/testsupport.h"

#include <QSignalSpy>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <map>

using tolvane::platform::ProcessXfconfRunner;
using tolvane::platform::ThunarViewSettings;
using tolvane::platform::XfconfRunner;

void tolvaneTestBeforeApplication()
{
    tolvane::test::startPrivateSessionBus();
}

namespace {

// A channel in memory that answers like xfconf-query, and can refuse writes.
class FakeXfconf : public XfconfRunner
{
public:
    std::map<QString, QString> values;
    std::vector<QStringList> calls;
    bool refuseWrites = false;
    bool deferred = false;
    std::vector<std::function<void()>> queued;

    void run(const QStringList &arguments, std::function<void(const Result &)> done) override
    {
        calls.push_back(arguments);
        const int property = arguments.indexOf(QStringLiteral("--property"));
        const int set = arguments.indexOf(QStringLiteral("--set"));
        const QString key = arguments.value(arguments.indexOf(QStringLiteral("--channel")) + 1) + arguments.value(property + 1);
        Result result;
        if (set >= 0) {
            result.ok = !refuseWrites;
            if (result.ok)
                values[key] = arguments.value(set + 1);
        } else if (auto found = values.find(key); found != values.end()) {
            result = { true, found->second };
        }
        if (deferred)
            queued.push_back([done, result] { done(result); });
        else
            done(result);
    }

    void flush()
    {
        auto now = std::exchange(queued, {});
        for (auto &call : now)
            call();
    }
};

// The process may fail to start within start() itself: count what already arrived.
bool waitForChanges(QSignalSpy &spy, int count, int timeoutMs = 10000)
{
    while (spy.count() < count) {
        if (!spy.wait(timeoutMs))
            return false;
    }
    return true;
}

struct ReadRow
{
    const char *name;
    std::map<QString, QString> values;
    bool isSet;
};

class ThunarViewSettingsRead : public ::testing::TestWithParam<ReadRow>
{
};

TEST_P(ThunarViewSettingsRead, holdsOnlyWithTheListViewAndTheFullPath)
{
    auto fake = std::make_shared<FakeXfconf>();
    fake->values = GetParam().values;
    ThunarViewSettings settings(fake);
    QSignalSpy changed(&settings, &ThunarViewSettings::changed);
    EXPECT_FALSE(settings.isSet().has_value());
    settings.refresh();
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(settings.isSet(), GetParam().isSet);
    for (const QStringList &call : fake->calls)
        EXPECT_FALSE(call.contains(QStringLiteral("--set"))) << call.join(u' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Rows, ThunarViewSettingsRead,
    ::testing::Values(ReadRow { "nothingSet", {}, false },
        ReadRow { "both", { { "thunar/default-view", "ThunarDetailsView" }, { "thunar/misc-full-path-in-title", "true" } }, true },
        ReadRow { "listWithoutPath", { { "thunar/default-view", "ThunarDetailsView" }, { "thunar/misc-full-path-in-title", "false" } }, false },
        ReadRow { "pathWithIcons", { { "thunar/default-view", "ThunarIconView" }, { "thunar/misc-full-path-in-title", "true" } }, false },
        ReadRow { "voidDefaultFollowsLast",
            { { "thunar/default-view", "void" }, { "thunar/last-view", "ThunarDetailsView" }, { "thunar/misc-full-path-in-title", "true" } }, true },
        ReadRow { "unsetDefaultFollowsLast", { { "thunar/last-view", "ThunarDetailsView" }, { "thunar/misc-full-path-in-title", "true" } }, true },
        ReadRow { "defaultOverridesLast",
            { { "thunar/default-view", "ThunarCompactView" }, { "thunar/last-view", "ThunarDetailsView" }, { "thunar/misc-full-path-in-title", "true" } },
            false }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ThunarViewSettings, applyWritesBothThenReadsThemBack)
{
    auto fake = std::make_shared<FakeXfconf>();
    fake->values = { { "thunar/default-view", "ThunarIconView" } };
    fake->deferred = true;
    ThunarViewSettings settings(fake);
    settings.apply();
    EXPECT_TRUE(settings.isBusy());
    settings.apply(); // a second click while the first runs writes nothing more
    for (int round = 0; round < 4 && !fake->queued.empty(); ++round)
        fake->flush();
    EXPECT_FALSE(settings.isBusy());
    EXPECT_EQ(settings.isSet(), true);
    EXPECT_EQ(settings.error(), ThunarViewSettings::Error::none);
    EXPECT_EQ(fake->values["thunar/default-view"], "ThunarDetailsView");
    EXPECT_EQ(fake->values["thunar/misc-full-path-in-title"], "true");
    int writes = 0;
    for (const QStringList &call : fake->calls) {
        if (call.contains(QStringLiteral("--set"))) {
            ++writes;
            // Typed and created, so that a property never set before is written too.
            EXPECT_TRUE(call.contains(QStringLiteral("--create")));
            EXPECT_TRUE(call.contains(QStringLiteral("--type")));
        }
    }
    EXPECT_EQ(writes, 2);
}

TEST(ThunarViewSettings, aRefusedWriteReportsTheErrorAndWritesNothingElse)
{
    auto fake = std::make_shared<FakeXfconf>();
    fake->values = { { "thunar/default-view", "ThunarIconView" }, { "thunar/misc-full-path-in-title", "false" } };
    ThunarViewSettings settings(fake);
    settings.refresh();
    fake->refuseWrites = true;
    fake->calls.clear();
    QSignalSpy changed(&settings, &ThunarViewSettings::changed);
    settings.apply();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(settings.error(), ThunarViewSettings::Error::writeFailed);
    EXPECT_EQ(settings.isSet(), false);
    EXPECT_FALSE(settings.isBusy());
    ASSERT_EQ(fake->calls.size(), 1u);
    EXPECT_EQ(fake->values["thunar/misc-full-path-in-title"], "false");

    // The error goes once a later attempt works.
    fake->refuseWrites = false;
    settings.apply();
    EXPECT_EQ(settings.error(), ThunarViewSettings::Error::none);
    EXPECT_EQ(settings.isSet(), true);
}

TEST(ThunarViewSettings, aReadOvertakenByANewerOneIsDropped)
{
    auto fake = std::make_shared<FakeXfconf>();
    fake->deferred = true;
    ThunarViewSettings settings(fake);
    QSignalSpy changed(&settings, &ThunarViewSettings::changed);
    settings.refresh();
    auto stale = std::exchange(fake->queued, {});
    fake->values = { { "thunar/default-view", "ThunarDetailsView" }, { "thunar/misc-full-path-in-title", "true" } };
    settings.refresh();
    fake->flush();
    for (auto &call : stale)
        call();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(settings.isSet(), true);
}

TEST(ThunarViewSettings, aMissingProgramReadsAsNotSetAndFailsTheWrite)
{
    ThunarViewSettings settings(std::make_shared<ProcessXfconfRunner>(QStringLiteral("/nonexistent/xfconf-query")));
    QSignalSpy changed(&settings, &ThunarViewSettings::changed);
    settings.refresh();
    ASSERT_TRUE(waitForChanges(changed, 1));
    EXPECT_EQ(settings.isSet(), false);
    settings.apply();
    ASSERT_TRUE(waitForChanges(changed, 2));
    EXPECT_EQ(settings.error(), ThunarViewSettings::Error::writeFailed);
}

// Against the real xfconfd, started by the test's private bus with the sandboxed configuration folders.
TEST(ThunarViewSettings, realXfconfdKeepsWhatTheButtonWrites)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xfconf-query")).isEmpty())
        GTEST_SKIP() << "xfconf-query is not installed";
    ThunarViewSettings settings(std::make_shared<ProcessXfconfRunner>());
    QSignalSpy changed(&settings, &ThunarViewSettings::changed);
    settings.refresh();
    ASSERT_TRUE(waitForChanges(changed, 1));
    EXPECT_EQ(settings.isSet(), false);
    settings.apply();
    ASSERT_TRUE(waitForChanges(changed, 2));
    EXPECT_EQ(settings.error(), ThunarViewSettings::Error::none);
    EXPECT_EQ(settings.isSet(), true);

    // A fresh reader sees the same values.
    ThunarViewSettings again(std::make_shared<ProcessXfconfRunner>());
    QSignalSpy againChanged(&again, &ThunarViewSettings::changed);
    again.refresh();
    ASSERT_TRUE(waitForChanges(againChanged, 1));
    EXPECT_EQ(again.isSet(), true);
}

} // namespace

#include "thunarviewsettings_test.moc"
