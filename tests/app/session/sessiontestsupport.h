#pragma once

// Helpers of the document session tests: an analytics facade over a recording
// client, and a real permission refusal on the calling thread.

#include "app/analytics/analyticsservice.h"
#include "tests/app/analytics/analyticstestdoubles.h"
#include "tests/app/session/inisettingsstore.h"
#include "tests/support/testsupport.h"

#include <QFile>
#include <QSettings>

#include <gtest/gtest.h>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace tolvane::test {

// An analytics facade, configured at once, whose client records every event.
class SessionAnalytics
{
public:
    explicit SessionAnalytics(std::shared_ptr<platform::AnalyticsClient> client = nullptr)
    {
        const QString dir = makeTempDir();
        writeFile(dir + QStringLiteral("/AnalyticsService-Info.json"), R"({"APP_ID": "app", "SENDER_ID": "sender", "BUNDLE_ID": "io.brevix.Brevix"})");
        AnalyticsEnvironment env;
        env.client = client ? client : recorder;
        env.clock = clock;
        env.settings = std::make_shared<tolvane::test::IniSettingsStore>(dir + QStringLiteral("/settings.ini"));
        env.configurationFile = dir + QStringLiteral("/AnalyticsService-Info.json");
        env.bundleIdentifier = QStringLiteral("io.brevix.Brevix");
        env.runningBuild = QStringLiteral("1");
        env.spacePreview = std::make_shared<SpacePreviewReadinessStandIn>();
        env.updateChecks = std::make_shared<AutomaticUpdateChecksStandIn>();
        service = std::make_unique<AnalyticsService>(env);
        service->logAppLaunch();
        clock->advance(std::chrono::milliseconds(900));
        service->waitForDelivery();
        m_seen = recorder->events().size();
    }

    // The events logged since the last call, as "event name key=value ...".
    QStringList takeEvents()
    {
        service->waitForDelivery();
        const QStringList all = recorder->events();
        const QStringList fresh = all.mid(m_seen);
        m_seen = all.size();
        return fresh;
    }

    std::shared_ptr<RecordingAnalyticsClient> recorder = std::make_shared<RecordingAnalyticsClient>();
    std::shared_ptr<ManualAnalyticsClock> clock = std::make_shared<ManualAnalyticsClock>();
    std::unique_ptr<AnalyticsService> service;

private:
    qsizetype m_seen = 0;
};

// While it lives, the calling thread reads files under their modes like any
// user: root's override of file permissions is taken out of the thread's
// effective capabilities (and put back afterwards). So a folder of mode 0000
// refuses the GUI thread for real, also in CI, which runs as root.
class FilePermissionsEnforced
{
public:
    FilePermissionsEnforced()
    {
        m_header = { _LINUX_CAPABILITY_VERSION_3, 0 };
        if (::syscall(SYS_capget, &m_header, m_saved) != 0) {
            ADD_FAILURE() << "capget failed";
            return;
        }
        __user_cap_data_struct lowered[2] = { m_saved[0], m_saved[1] };
        lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        m_active = ::syscall(SYS_capset, &m_header, lowered) == 0;
        EXPECT_TRUE(m_active) << "capset failed";
    }
    ~FilePermissionsEnforced()
    {
        if (m_active)
            ::syscall(SYS_capset, &m_header, m_saved);
    }
    FilePermissionsEnforced(const FilePermissionsEnforced &) = delete;
    FilePermissionsEnforced &operator=(const FilePermissionsEnforced &) = delete;

private:
    __user_cap_header_struct m_header;
    __user_cap_data_struct m_saved[2] {};
    bool m_active = false;
};

} // namespace tolvane::test
