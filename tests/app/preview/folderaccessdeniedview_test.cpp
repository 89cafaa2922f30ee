/*
 * Drives the access-denied view with its collaborators replaced by lambdas: a read probe that
 * answers from a flag, a settings opener and a retry callback. Each of them records into the
 * fixture. A test builds a view, then clicks a button, lets the poll interval pass or emits an
 * application state change, and compares the records with what that trigger should cause. The
 * probe checks the URL it is given against the fixture's, so a test that needs another URL sets it
 * before building the view.
 */
#include "app/preview/folderaccessdeniedview.h"
#include "core/files/pathname.h"
#include "core/files/textpathlink.h"
#include "tests/support/testsupport.h"

#include <QFile>

#include <QAbstractButton>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

namespace tolvane {
namespace {

class FolderAccessDeniedViewTest : public ::testing::Test
{
protected:
    std::unique_ptr<FolderAccessDeniedView> makeView(std::optional<QString> folderName = QStringLiteral("Desktop"), bool withSettingsHook = true)
    {
        // Left empty when no hook is wanted, so the view is also exercised with a std::function
        // that must not be called.
        std::function<void()> onSettings;
        if (withSettingsHook)
            onSettings = [this] { calls << QStringLiteral("onOpenSettings"); };
        return std::make_unique<FolderAccessDeniedView>(
            url, folderName, onSettings, [this](AnalyticsRetryKind kind) { retries.push_back(kind); },
            [this](const QUrl &probed) {
                // Counted before answering, so a test can tell a probe that was refused from one
                // that never ran.
                ++probes;
                EXPECT_EQ(probed, url);
                return readable ? ReadAccessProbe::readable() : ReadAccessProbe::denied(QStringLiteral("Desktop"));
            },
            [this](const std::optional<QUrl> &target, const std::optional<QString> &name, bool guide) {
                shownTarget = target;
                // A missing name is written as "-" and the bool as 1 or 0: the default view yields
                // "settings a.txt Desktop 1".
                calls << QStringLiteral("settings %1 %2 %3").arg(target.value_or(QUrl()).fileName(), name.value_or(QStringLiteral("-"))).arg(guide);
            });
    }

    // Nothing opens this path while the probe is faked, so the file need not exist.
    QUrl url = QUrl::fromLocalFile(QStringLiteral("/home/u/Desktop/a.txt"));
    bool readable = false;
    int probes = 0;
    // Holds the whole URL, because the entry in calls keeps only the file name.
    std::optional<QUrl> shownTarget;
    std::vector<AnalyticsRetryKind> retries;
    QStringList calls;
};

TEST_F(FolderAccessDeniedViewTest, TheTitleNamesTheFolderOnlyWhenThereIsAName)
{
    EXPECT_EQ(makeView()->findChild<QLabel *>("title")->text(), qtTrId("permission.files.denied_title_fmt").arg(QStringLiteral("Desktop")));
    // QString() makes an optional that holds a null string, unlike std::nullopt; both must lead to
    // the generic title.
    EXPECT_EQ(makeView(QString())->findChild<QLabel *>("title")->text(), qtTrId("permission.files.denied_title_generic"));
    EXPECT_EQ(makeView(std::nullopt)->findChild<QLabel *>("title")->text(), qtTrId("permission.files.denied_title_generic"));
}

TEST_F(FolderAccessDeniedViewTest, OpenSettingsCallsTheHookFirstAndAlsoWithoutOne)
{
    makeView()->findChild<QAbstractButton *>("openSettingsButton")->click();
    // Both callbacks append to one list, so this comparison also fixes their order.
    EXPECT_EQ(calls, (QStringList { QStringLiteral("onOpenSettings"), QStringLiteral("settings a.txt Desktop 1") }));
    calls.clear();
    makeView(std::nullopt, false)->findChild<QAbstractButton *>("openSettingsButton")->click();
    EXPECT_EQ(calls, (QStringList { QStringLiteral("settings a.txt - 1") }));
}

TEST_F(FolderAccessDeniedViewTest, ShowFolderGoesToTheFileItselfNotTheLinkItIsReadThrough)
{
    // The byte 0xFF is never valid UTF-8, so the name has to survive as raw bytes and not as
    // decoded text.
    const QUrl file = fileUrlFromNativePath(QFile::encodeName(test::makeTempDir()) + "/secret\xFF.txt");
    const int fd = ::open(nativePath(file).constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    ASSERT_GE(fd, 0);
    ::close(fd);
    const std::unique_ptr<TextPathLink> link = TextPathLink::create(file);
    ASSERT_TRUE(link);
    // Set before makeView(), so the view is given the link's URL while the target expected below
    // is still the original file.
    url = link->url();
    makeView()->findChild<QAbstractButton *>("openSettingsButton")->click();
    EXPECT_EQ(shownTarget, file);
}

TEST_F(FolderAccessDeniedViewTest, ManualRetryAlwaysAsksWhateverTheAccess)
{
    auto view = makeView();
    view->findChild<QAbstractButton *>("retryButton")->click();
    EXPECT_EQ(retries, std::vector { AnalyticsRetryKind::manual });
    // The retry arrived although readable is false, and without a single probe.
    EXPECT_EQ(probes, 0);
}

TEST_F(FolderAccessDeniedViewTest, PollingRetriesOnceTheFileIsReadable)
{
    auto view = makeView();
    // The extra 300 ms leave room for a late timer; more than one probe may fit, hence the lower
    // bound below.
    QTest::qWait(FolderAccessDeniedView::pollIntervalMs + 300);
    EXPECT_GE(probes, 1);
    EXPECT_TRUE(retries.empty()) << "a refused probe is silent";
    readable = true;
    QTRY_COMPARE_WITH_TIMEOUT(retries.size(), size_t(1), 1500);
    EXPECT_EQ(retries.front(), AnalyticsRetryKind::automatic);
    // The count is taken after the retry, so one more poll within the next full interval would
    // raise it.
    const int probed = probes;
    QTest::qWait(FolderAccessDeniedView::pollIntervalMs + 200);
    EXPECT_EQ(probes, probed) << "polling stops after its retry";
}

TEST_F(FolderAccessDeniedViewTest, BecomingActiveProbesAtOnce)
{
    auto view = makeView();
    // Emitted by hand, so no window has to change state. No event loop runs before the checks, so
    // the probe counted is the signal's and not the timer's.
    Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_EQ(probes, 1);
    EXPECT_TRUE(retries.empty());
    readable = true;
    // The file is readable by now, so a probe on this state would have produced a retry.
    Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    EXPECT_TRUE(retries.empty());
    Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_EQ(retries, std::vector { AnalyticsRetryKind::foreground });
}

TEST_F(FolderAccessDeniedViewTest, NoRetryAfterTheViewIsGone)
{
    auto view = makeView();
    // The lambdas capture the fixture and not the view, so a probe after this point would still be
    // counted. Both triggers, timer and activation, are then tried.
    view.reset();
    readable = true;
    QTest::qWait(FolderAccessDeniedView::pollIntervalMs + 200);
    Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_EQ(probes, 0);
    EXPECT_TRUE(retries.empty());
}

} // namespace
} // namespace tolvane
