/*
 * Tests the helpers in officechrome that run a preview request's work off the thread, end the
 * request, and clean file names and format values. Work passed to runOffThread() hands its value
 * to a follow-up, and a RequestCompletion carries the outcome to the future that the session's
 * request waits on. An error from either step has to reach the session, while a stop or a
 * destroyed viewer ends in CancellationError without the follow-up.
 */
#include "app/office/officechrome.h"

#include "app/session/documentsession.h"
#include "app/toolbars/previewrequests.h"
#include "core/base/cancellationerror.h"
#include "core/files/fileerror.h"
#include "tests/app/session/sessiontestsupport.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace tolvane {
namespace {

class OfficeChromeTest : public testing::Test
{
protected:
    // Declared before the session, which is built from its service and is destroyed first.
    test::SessionAnalytics analytics;
    DocumentSession session { *analytics.service };
};

// Whatever the request loop makes of a handler's future.
void answerWith(DocumentSession &session, QObject &viewer, std::function<QFuture<void>()> handler)
{
    // The handler is copied into the callback, since it may run after answerWith() has returned.
    // It ignores the request, so ExportPDF merely stands for some request.
    onPreviewRequest(&viewer, session, [handler](const PreviewRequest &, std::stop_token) { return handler(); });
    session.setPreviewRequest(previewrequest::ExportPDF {});
}

TEST_F(OfficeChromeTest, OffThreadWorkEndsTheRequestWithItsValueOrItsError)
{
    struct Row
    {
        const char *name;
        bool fails;
        bool thenFails;
        std::optional<QString> error;
    };
    for (const Row &row : { Row { "value", false, false, std::nullopt },
             Row { "work_throws", true, false, FileError(FileErrorCode::fileWriteNoPermission).description() },
             Row { "then_throws", false, true, FileError(FileErrorCode::fileWriteUnknown).description() } }) {
        SCOPED_TRACE(row.name);
        // The rows share one session, so an error from the row before would otherwise show up in
        // this one.
        session.setErrorMessage(std::nullopt);
        QObject viewer;
        std::optional<int> seen;
        answerWith(session, viewer, [&] {
            officechrome::RequestCompletion completion;
            // The follow-up holds its own copy of the completion, because the local one is gone
            // once the handler returns. Copies share one outcome: succeed() on the copy ends the
            // future returned here.
            officechrome::runOffThread(
                &viewer, {}, completion,
                [fails = row.fails](std::stop_token) {
                    // Copied into the work by value, as it is read on another thread.
                    if (fails)
                        throw FileError(FileErrorCode::fileWriteNoPermission);
                    return 7;
                },
                [&, thenFails = row.thenFails, completion](int value) {
                    if (thenFails)
                        throw FileError(FileErrorCode::fileWriteUnknown);
                    seen = value;
                    completion.succeed();
                });
            return completion.future();
        });
        // The session drops the request once the future has ended, whether by value or by error.
        ASSERT_TRUE(test::waitUntil([&] { return !session.previewRequest(); }, 5000));
        EXPECT_EQ(session.errorMessage(), row.error);
        // A value is seen only if both steps pass: failing work skips the follow-up, and a failing
        // follow-up throws before it stores the 7.
        EXPECT_EQ(seen, row.fails || row.thenFails ? std::nullopt : std::optional<int>(7));
    }
}

TEST_F(OfficeChromeTest, AStopOrAGoneViewerEndsSilentlyWithoutTheFollowUp)
{
    QObject viewer;
    std::stop_source stop;
    bool followed = false;
    officechrome::RequestCompletion completion;
    officechrome::runOffThread(&viewer, stop.get_token(), completion, [](std::stop_token) { return 1; }, [&](int) { followed = true; });
    // The work may or may not have returned its 1 by now. Either way the follow-up must not run.
    stop.request_stop();
    ASSERT_TRUE(test::waitUntil([&] { return completion.isDone(); }, 5000));
    EXPECT_FALSE(followed);
    // Waiting on a QFuture rethrows the exception it holds, which tells a cancelled end from a
    // successful one.
    EXPECT_THROW(completion.future().waitForFinished(), CancellationError);

    auto gone = std::make_unique<QObject>();
    officechrome::RequestCompletion second;
    officechrome::runOffThread(gone.get(), {}, second, [](std::stop_token) { return 1; }, [&](int) { followed = true; });
    gone.reset();
    ASSERT_TRUE(test::waitUntil([&] { return second.isDone(); }, 5000));
    EXPECT_FALSE(followed);
    // A completion ends once: a later end changes nothing.
    second.succeed();
    EXPECT_THROW(second.future().waitForFinished(), CancellationError);
}

TEST_F(OfficeChromeTest, SafeNamesAndFormats)
{
    // The slash and the null character each become an underscore while dots stay, so no path
    // separator is left in the name.
    EXPECT_EQ(officechrome::safeFileName(QStringLiteral("a/../b") + QChar(0) + QStringLiteral("c.csv")), QStringLiteral("a_.._b_c.csv"));
    EXPECT_EQ(officechrome::formatFromRaw(officechrome::formatRawValue(XLSXParser::Format::markdown)), XLSXParser::Format::markdown);
    EXPECT_EQ(officechrome::formatFromRaw(QStringLiteral("xls")), std::nullopt);
}

} // namespace
} // namespace tolvane
