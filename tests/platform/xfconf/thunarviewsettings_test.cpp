#include "platform/xfconf/thunarviewsettings.h"

#include "tests/core/ipc/ipcpeer/privatebus.h"
#include "tests/support/testsupport.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <functional>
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
    // Refuses the calls it answers true for (writes and resets only).
    std::function<bool(const QStringList &)> refuses;
    bool deferred = false;
    std::vector<std::function<void()>> queued;

    void run(const QStringList &arguments, std::function<void(const Result &)> done) override
    {
        calls.push_back(arguments);
        const int property = arguments.indexOf(QStringLiteral("--property"));
        const int set = arguments.indexOf(QStringLiteral("--set"));
        const bool reset = arguments.contains(QStringLiteral("--reset"));
        const QString key = arguments.value(arguments.indexOf(QStringLiteral("--channel")) + 1) + arguments.value(property + 1);
        Result result;
        if (set >= 0 || reset) {
            result.ok = !refuseWrites && !(refuses && refuses(arguments));
            if (result.ok && set >= 0)
                values[key] = arguments.value(set + 1);
            else if (result.ok)
                result.ok = values.erase(key) == 1;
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

    std::vector<QStringList> writes() const
    {
        std::vector<QStringList> found;
        for (const QStringList &call : calls) {
            if (call.contains(QStringLiteral("--set")) || call.contains(QStringLiteral("--reset")))
                found.push_back(call);
        }
        return found;
    }
};

bool writesProperty(const QStringList &arguments, const QString &property)
{
    return arguments.contains(QStringLiteral("--set")) && arguments.value(arguments.indexOf(QStringLiteral("--property")) + 1) == property;
}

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
    EXPECT_EQ(fake->writes().size(), 1u);
    EXPECT_EQ(fake->values["thunar/misc-full-path-in-title"], "false");

    // The error goes once a later attempt works.
    fake->refuseWrites = false;
    settings.apply();
    EXPECT_EQ(settings.error(), ThunarViewSettings::Error::none);
    EXPECT_EQ(settings.isSet(), true);
}

struct PartialRow
{
    const char *name;
    std::map<QString, QString> before;
    bool restoreRefused;
    ThunarViewSettings::Error error;
};

class ThunarViewSettingsPartialWrite : public ::testing::TestWithParam<PartialRow>
{
};

// The second write fails after the first went through: the first is put back
// as it was read just before, unless that fails too, which the error says.
TEST_P(ThunarViewSettingsPartialWrite, putsTheEarlierValueBack)
{
    const PartialRow &row = GetParam();
    auto fake = std::make_shared<FakeXfconf>();
    fake->values = row.before;
    fake->deferred = true;
    bool viewWritten = false;
    fake->refuses = [&](const QStringList &arguments) {
        if (writesProperty(arguments, ThunarViewSettings::fullPathProperty))
            return true;
        const bool restoring = viewWritten;
        viewWritten = viewWritten || writesProperty(arguments, ThunarViewSettings::defaultViewProperty);
        return restoring && row.restoreRefused;
    };
    ThunarViewSettings settings(fake);
    QSignalSpy changed(&settings, &ThunarViewSettings::changed);
    settings.apply();
    // The value someone sets meanwhile is what the restore must not lose track of: it reads first.
    ASSERT_FALSE(fake->queued.empty());
    EXPECT_TRUE(fake->writes().empty());
    for (int round = 0; round < 8 && !fake->queued.empty(); ++round)
        fake->flush();
    EXPECT_FALSE(settings.isBusy());
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(settings.error(), row.error);
    const auto view = fake->values.find(QStringLiteral("thunar/default-view"));
    const auto before = row.before.find(QStringLiteral("thunar/default-view"));
    if (row.restoreRefused) {
        ASSERT_NE(view, fake->values.end());
        EXPECT_EQ(view->second, ThunarViewSettings::listView);
    } else if (before == row.before.end()) {
        EXPECT_EQ(view, fake->values.end()) << "a property that was not set is reset";
    } else {
        ASSERT_NE(view, fake->values.end());
        EXPECT_EQ(view->second, before->second);
    }
    const auto path = fake->values.find(QStringLiteral("thunar/misc-full-path-in-title"));
    const auto pathBefore = row.before.find(QStringLiteral("thunar/misc-full-path-in-title"));
    EXPECT_EQ(path == fake->values.end(), pathBefore == row.before.end());
    // The restore is one more call, an argument vector like the others.
    const std::vector<QStringList> writes = fake->writes();
    ASSERT_EQ(writes.size(), 3u);
    EXPECT_EQ(writes[2].value(writes[2].indexOf(QStringLiteral("--property")) + 1), ThunarViewSettings::defaultViewProperty);
}

INSTANTIATE_TEST_SUITE_P(Rows, ThunarViewSettingsPartialWrite,
    ::testing::Values(PartialRow { "iconViewComesBack", { { "thunar/default-view", "ThunarIconView" }, { "thunar/misc-full-path-in-title", "false" } },
                          false, ThunarViewSettings::Error::writeFailed },
        PartialRow { "unsetViewIsReset", {}, false, ThunarViewSettings::Error::writeFailed },
        PartialRow { "refusedRestoreIsReported", { { "thunar/default-view", "ThunarCompactView" } }, true, ThunarViewSettings::Error::restoreFailed },
        PartialRow { "refusedResetIsReported", {}, true, ThunarViewSettings::Error::restoreFailed }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ThunarViewSettings, aWriteAfterAFailedRestoreClearsTheError)
{
    auto fake = std::make_shared<FakeXfconf>();
    fake->refuses = [](const QStringList &arguments) {
        return !writesProperty(arguments, ThunarViewSettings::defaultViewProperty) || arguments.contains(QStringLiteral("void"));
    };
    ThunarViewSettings settings(fake);
    settings.apply();
    EXPECT_EQ(settings.error(), ThunarViewSettings::Error::restoreFailed);
    fake->refuses = nullptr;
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

// Passes everything to the real program but refuses to write the full path.
class RefusingFullPath : public XfconfRunner
{
public:
    ProcessXfconfRunner real;
    void run(const QStringList &arguments, std::function<void(const Result &)> done) override
    {
        if (writesProperty(arguments, ThunarViewSettings::fullPathProperty)) {
            QMetaObject::invokeMethod(qApp, [done] { done(Result {}); }, Qt::QueuedConnection);
            return;
        }
        real.run(arguments, std::move(done));
    }
};

QString readReal(const QString &property)
{
    QProcess query;
    query.start(QStringLiteral("xfconf-query"), { QStringLiteral("--channel"), ThunarViewSettings::channel, QStringLiteral("--property"), property });
    if (!query.waitForFinished(10000) || query.exitCode() != 0)
        return QStringLiteral("<unset>");
    return QString::fromUtf8(query.readAllStandardOutput()).trimmed();
}

bool runReal(const QStringList &arguments)
{
    QProcess query;
    query.start(QStringLiteral("xfconf-query"), QStringList { QStringLiteral("--channel"), ThunarViewSettings::channel } + arguments);
    return query.waitForFinished(10000) && query.exitStatus() == QProcess::NormalExit;
}

// The restore's argument vectors against the real xfconfd: a set value comes
// back as it was, an unset one is removed again.
TEST(ThunarViewSettings, realXfconfdGetsTheEarlierValueBack)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xfconf-query")).isEmpty())
        GTEST_SKIP() << "xfconf-query is not installed";
    for (const QString &before : { QStringLiteral("ThunarIconView"), QStringLiteral("<unset>") }) {
        SCOPED_TRACE(before.toStdString());
        ASSERT_TRUE(runReal({ QStringLiteral("--property"), ThunarViewSettings::defaultViewProperty, QStringLiteral("--reset") }));
        if (before != QLatin1String("<unset>")) {
            ASSERT_TRUE(runReal({ QStringLiteral("--property"), ThunarViewSettings::defaultViewProperty, QStringLiteral("--create"), QStringLiteral("--type"),
                QStringLiteral("string"), QStringLiteral("--set"), before }));
        }
        ASSERT_EQ(readReal(ThunarViewSettings::defaultViewProperty), before);
        ThunarViewSettings settings(std::make_shared<RefusingFullPath>());
        QSignalSpy changed(&settings, &ThunarViewSettings::changed);
        settings.apply();
        ASSERT_TRUE(waitForChanges(changed, 1));
        EXPECT_EQ(settings.error(), ThunarViewSettings::Error::writeFailed);
        EXPECT_EQ(readReal(ThunarViewSettings::defaultViewProperty), before);
    }
}

} // namespace

#include "thunarviewsettings_test.moc"
