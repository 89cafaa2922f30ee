/*
 * Checks how a preview controller moves between idle, loading and showing, and what its
 * completions report on the way. GatedLoader replaces file reading with loads that block on a
 * worker thread until open(), so a test can replace, hide or destroy the controller while a load
 * is still running. Outcomes collects the completion calls. A finished load reaches the controller
 * later, so tests wait on a condition or let the worker pool run empty and then process events.
 */
#include "quicklook/quicklookpreviewcontroller.h"
#include "platform/workerpool.h"
#include "tests/support/testsupport.h"

#include <QCoreApplication>
#include <QThreadPool>
#include <QWidget>

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

using namespace tolvane;

namespace {

// A loader that holds each load until the test lets it go, and counts how
// many it was asked for.
class GatedLoader
{
public:
    QuickLookPreviewController::Loader loader()
    {
        // The stop token is ignored, so a cancelled load still returns a document, which is the
        // late result some tests need. The lambda holds a pointer to the gate, so the gate must
        // outlive the loads.
        return [this](const QUrl &url, std::stop_token, QThread *) {
            std::unique_lock lock(m_mutex);
            ++m_started;
            m_changed.notify_all();
            // Waiting gives up the mutex, so several loads can be held at once and open() can get
            // in. The flag is not reset, so loads that start after open() pass straight through.
            m_changed.wait(lock, [&] { return m_open; });
            QuickLookDocument document;
            document.info.url = url;
            document.info.name = url.fileName();
            document.content = QuickLookDocument::Log { url.fileName() };
            return document;
        };
    }
    void open()
    {
        std::lock_guard lock(m_mutex);
        m_open = true;
        m_changed.notify_all();
    }
    void waitForStarts(int count)
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return m_started >= count; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_open = false;
    int m_started = 0;
};

struct Outcomes
{
    std::vector<bool> calls; // true: cancelled

    QuickLookPreviewController::Completion record()
    {
        return [this](bool cancelled) { calls.push_back(cancelled); };
    }
};

QString shownName(const QuickLookPreviewController &controller)
{
    return controller.rootView() ? controller.rootView()->document().info.name : QString();
}

} // namespace

TEST(QuickLookPreviewController, TheViewIsAPlainPanelOfTheExtensionSize)
{
    QuickLookPreviewController controller;
    EXPECT_EQ(controller.view()->size(), QSize(920, 680));
    EXPECT_EQ(controller.state(), QuickLookPreviewController::State::idle);
}

TEST(QuickLookPreviewController, ASecondRequestCancelsTheFirstAndOnlyItsDocumentIsShown)
{
    GatedLoader gate;
    QuickLookPreviewController controller(nullptr, gate.loader());
    Outcomes first, second;
    controller.preparePreviewOfFile(QUrl::fromLocalFile(QStringLiteral("/tmp/first.log")), first.record());
    controller.preparePreviewOfFile(QUrl::fromLocalFile(QStringLiteral("/tmp/second.log")), second.record());
    // The second call itself cancels the first request: no event has been processed between it and
    // this check, and the gate is still shut.
    ASSERT_EQ(first.calls, std::vector<bool> { true });
    EXPECT_TRUE(second.calls.empty());
    gate.open();
    ASSERT_TRUE(test::waitUntil([&] { return !second.calls.empty(); }));
    EXPECT_EQ(second.calls, std::vector<bool> { false });
    EXPECT_EQ(shownName(controller), QStringLiteral("second.log"));
    // The first load's late result touches nothing.
    QCoreApplication::processEvents();
    EXPECT_EQ(first.calls.size(), 1u);
    EXPECT_EQ(controller.state(), QuickLookPreviewController::State::showing);
}

TEST(QuickLookPreviewController, DisappearingWhileLoadingCancelsAndInstallsNothing)
{
    GatedLoader gate;
    QuickLookPreviewController controller(nullptr, gate.loader());
    Outcomes outcome;
    controller.preparePreviewOfFile(QUrl::fromLocalFile(QStringLiteral("/tmp/a.log")), outcome.record());
    gate.waitForStarts(1);
    controller.viewDidDisappear();
    EXPECT_EQ(outcome.calls, std::vector<bool> { true });
    gate.open();
    // Once the pool is idle the load has returned, and processing events then delivers a result it
    // queued. Without these two steps the checks could pass merely because the result had not
    // arrived yet.
    platform::workerPool()->waitForDone();
    QCoreApplication::processEvents();
    EXPECT_EQ(controller.rootView(), nullptr);
    EXPECT_EQ(controller.state(), QuickLookPreviewController::State::idle);
    EXPECT_EQ(outcome.calls.size(), 1u);
}

TEST(QuickLookPreviewController, ANewRequestRemovesTheShownPreviewFirst)
{
    GatedLoader gate;
    gate.open();
    QuickLookPreviewController controller(nullptr, gate.loader());
    Outcomes first, second;
    controller.preparePreviewOfFile(QUrl::fromLocalFile(QStringLiteral("/tmp/one.log")), first.record());
    ASSERT_TRUE(test::waitUntil([&] { return !first.calls.empty(); }));
    QPointer<QuickLookRootView> old = controller.rootView();
    ASSERT_TRUE(old);
    controller.preparePreviewOfFile(QUrl::fromLocalFile(QStringLiteral("/tmp/two.log")), second.record());
    EXPECT_EQ(controller.rootView(), nullptr);
    EXPECT_EQ(controller.state(), QuickLookPreviewController::State::loading);
    ASSERT_TRUE(test::waitUntil([&] { return !second.calls.empty(); }));
    EXPECT_EQ(shownName(controller), QStringLiteral("two.log"));
    // Objects given to deleteLater() are destroyed on a DeferredDelete event, which is sent here
    // directly; the QPointer reads null once the old view is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(old.isNull());
    // The preview fills the view and follows its size.
    controller.view()->resize(700, 500);
    controller.view()->show();
    EXPECT_TRUE(test::waitUntil([&] { return controller.rootView()->size() == QSize(700, 500); }));
}

TEST(QuickLookPreviewController, ReleasedBeforeTheLoadEndsTheCompletionIsCancelled)
{
    GatedLoader gate;
    Outcomes outcome;
    {
        // The inner block destroys the controller while its load is held at the gate. The gate and
        // the outcome are declared outside, because the worker and the completion still use them.
        QuickLookPreviewController controller(nullptr, gate.loader());
        controller.preparePreviewOfFile(QUrl::fromLocalFile(QStringLiteral("/tmp/a.log")), outcome.record());
        gate.waitForStarts(1);
    }
    EXPECT_EQ(outcome.calls, std::vector<bool> { true });
    gate.open();
    platform::workerPool()->waitForDone();
    QCoreApplication::processEvents();
    EXPECT_EQ(outcome.calls.size(), 1u);
}

TEST(QuickLookPreviewController, AnUnreadableFileIsShownNotReportedAsAnError)
{
    QuickLookPreviewController controller;
    Outcomes outcome;
    // With no loader passed, the controller uses its own. The completion gets false, meaning not
    // cancelled, and the failure travels inside the document.
    controller.preparePreviewOfFile(QUrl::fromLocalFile(test::makeTempDir() + QStringLiteral("/missing.pdf")), outcome.record());
    ASSERT_TRUE(test::waitUntil([&] { return !outcome.calls.empty(); }));
    EXPECT_EQ(outcome.calls, std::vector<bool> { false });
    ASSERT_NE(controller.rootView(), nullptr);
    EXPECT_TRUE(std::holds_alternative<QuickLookDocument::Failure>(controller.rootView()->document().content));
}
