/*
 * Checks how a preview request set on a session is handed to a handler, and how its end clears the
 * request and reports errors. A test registers a handler, posts a request, which also runs the
 * event loop, and in most cases finishes the stored promise by hand. This lets it look at the
 * session while the work is still running. The last test covers copying text, once with the real
 * clipboard and once with a pasteboard that refuses.
 */
#include "app/toolbars/previewrequests.h"

#include "core/base/cancellationerror.h"
#include "core/files/fileerror.h"
#include "tests/app/toolbars/toolbarstestsupport.h"

#include <QFutureInterface>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <gtest/gtest.h>

using namespace tolvane;

namespace {

// A handler the test finishes by hand: each request gets a promise.
struct ScriptedHandler
{
    struct Call
    {
        PreviewRequest request;
        // Copies of a stop token share one state, so a stop requested later shows in this stored
        // copy.
        std::stop_token stop;
        std::shared_ptr<QFutureInterface<void>> promise;
    };
    std::vector<Call> calls;

    PreviewRequestHandler handler()
    {
        return [this](const PreviewRequest &request, std::stop_token stop) {
            auto promise = std::make_shared<QFutureInterface<void>>();
            promise->reportStarted();
            calls.push_back({ request, stop, promise });
            return promise->future();
        };
    }

    static void succeed(Call &call) { call.promise->reportFinished(); }
    template<typename E> static void fail(Call &call, E error)
    {
        // The exception has to go in first: a future interface that is already finished ignores
        // it.
        call.promise->reportException(std::make_exception_ptr(error));
        call.promise->reportFinished();
    }
};

class RefusingPasteboard final : public platform::Pasteboard
{
public:
    void clearContents() override { ++clears; }
    bool writeObjects(QMimeData *data) override
    {
        // Takes the data over even when refusing, so the caller must not delete it again.
        delete data;
        return false;
    }
    int clears = 0;
};

class PreviewRequestsTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(fixture.openText(QStringLiteral("main.cpp"), "x\n")); }

    void post(PreviewRequest request)
    {
        session.setPreviewRequest(request);
        // Requests reach the handler through the event loop, so without this pass no call would be
        // recorded yet.
        QCoreApplication::processEvents();
    }

    test::ToolbarSession fixture;
    DocumentSession &session = fixture.session;
    ScriptedHandler script;
    // Declared last and so destroyed first, while the session and the script that the registration
    // uses are still alive.
    QObject viewer;
};

TEST_F(PreviewRequestsTest, AnsweredRequestIsClearedOnce)
{
    onPreviewRequest(&viewer, session, script.handler());
    QCoreApplication::processEvents();
    EXPECT_TRUE(script.calls.empty()) << "no request, nothing runs";
    post(previewrequest::ExportPDF {});
    ASSERT_EQ(script.calls.size(), 1u);
    EXPECT_EQ(script.calls[0].request, PreviewRequest(previewrequest::ExportPDF {}));
    EXPECT_TRUE(session.previewRequest().has_value()) << "pending while it runs";
    ScriptedHandler::succeed(script.calls[0]);
    ASSERT_TRUE(test::waitUntil([&] { return !session.previewRequest(); }));
    EXPECT_FALSE(session.errorMessage());
    // Clearing the request is itself a change of the session; it must not start the handler a
    // second time.
    QCoreApplication::processEvents();
    EXPECT_EQ(script.calls.size(), 1u);
}

TEST_F(PreviewRequestsTest, FailureGoesToTheErrorLineCancellationDoesNot)
{
    onPreviewRequest(&viewer, session, script.handler());
    post(previewrequest::CopyText {});
    ASSERT_EQ(script.calls.size(), 1u);
    ScriptedHandler::fail(script.calls[0], FileError(FileErrorCode::fileWriteUnknown));
    ASSERT_TRUE(test::waitUntil([&] { return !session.previewRequest(); }));
    // Checked without another wait: the message has to be there by the time the request is gone.
    EXPECT_EQ(session.errorMessage(), FileError(FileErrorCode::fileWriteUnknown).description());

    // Removes the first failure's message, which would otherwise make the last check fail for the
    // wrong reason.
    session.setErrorMessage(std::nullopt);
    post(previewrequest::CopyRichText {});
    ASSERT_EQ(script.calls.size(), 2u);
    ScriptedHandler::fail(script.calls[1], CancellationError());
    ASSERT_TRUE(test::waitUntil([&] { return !session.previewRequest(); }));
    EXPECT_FALSE(session.errorMessage());
}

TEST_F(PreviewRequestsTest, HandlerThatThrowsAtOnceIsReportedAndCleared)
{
    // The return type is spelled out because a body that only throws would deduce void.
    onPreviewRequest(&viewer, session, [](const PreviewRequest &, std::stop_token) -> QFuture<void> { throw FileError(FileErrorCode::fileWriteUnknown); });
    post(previewrequest::InstallFont {});
    EXPECT_FALSE(session.previewRequest());
    EXPECT_TRUE(session.errorMessage());
}

TEST_F(PreviewRequestsTest, NewerRequestStopsTheRunningOneAndStaysPending)
{
    onPreviewRequest(&viewer, session, script.handler());
    post(previewrequest::Spreadsheet { QStringLiteral("csv"), false });
    ASSERT_EQ(script.calls.size(), 1u);
    // Differs from the first request only in its flag, so the comparison below can tell which of
    // the two is pending.
    post(previewrequest::Spreadsheet { QStringLiteral("csv"), true });
    ASSERT_EQ(script.calls.size(), 2u);
    EXPECT_TRUE(script.calls[0].stop.stop_requested());
    EXPECT_FALSE(script.calls[1].stop.stop_requested());

    // The stopped handler still finishes, and its end must not clear the request that replaced its
    // own.
    ScriptedHandler::succeed(script.calls[0]);
    QCoreApplication::processEvents();
    ASSERT_TRUE(session.previewRequest());
    EXPECT_EQ(*session.previewRequest(), PreviewRequest(previewrequest::Spreadsheet { QStringLiteral("csv"), true }));

    ScriptedHandler::succeed(script.calls[1]);
    ASSERT_TRUE(test::waitUntil([&] { return !session.previewRequest(); }));
}

TEST_F(PreviewRequestsTest, HandlerThatOutlivesItsDocumentReportsAndClearsNothing)
{
    onPreviewRequest(&viewer, session, script.handler());
    post(previewrequest::ExportPDF {});
    ASSERT_EQ(script.calls.size(), 1u);
    ASSERT_TRUE(fixture.openText(QStringLiteral("other.cpp"), "y\n"));
    // The new document's own request, posted while the old handler still runs.
    session.setPreviewRequest(previewrequest::CopyText {});
    ScriptedHandler::fail(script.calls[0], FileError(FileErrorCode::fileWriteUnknown));
    // Two passes also give work a chance that the first pass queued, so a late report would be
    // seen.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_FALSE(session.errorMessage());
    ASSERT_TRUE(session.previewRequest());
}

TEST_F(PreviewRequestsTest, RequestPendingBeforeTheViewerIsAnsweredOnce)
{
    session.setPreviewRequest(previewrequest::FontBook {});
    onPreviewRequest(&viewer, session, script.handler());
    EXPECT_TRUE(script.calls.empty()) << "answered once the viewer is set up";
    QCoreApplication::processEvents();
    ASSERT_EQ(script.calls.size(), 1u);
}

TEST(CopyTextToPasteboard, CopiesOrReportsTheRefusal)
{
    test::ToolbarSession fixture;
    copyTextToPasteboard(QStringLiteral("hello"), fixture.session);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("hello"));
    EXPECT_EQ(fixture.session.statusMessage(), qtTrId("status.copied"));

    RefusingPasteboard refusing;
    copyTextToPasteboard(QStringLiteral("x"), fixture.session, refusing);
    EXPECT_EQ(fixture.session.errorMessage(), qtTrId("file.copy_failed"));
    // The old contents are cleared once even though the write then fails.
    EXPECT_EQ(refusing.clears, 1);
}

} // namespace
