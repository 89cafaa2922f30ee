/*
 * Tests how image requests under a custom URL scheme are answered from the local disk. A handler
 * takes a task, finds the file path in its URL, reads the image through a replaceable environment
 * and gives the task one answer, either bytes with a MIME type or an error code. In the Quick Look
 * scope a read that the sandbox blocks is passed on to the application, whose answer may come from
 * another thread, after the task was stopped or after the handler is gone. The last part checks
 * separately how references written in a document become URLs.
 */
#include "core/markdown/localimageschemehandler.h"

#include "tests/core/markdown/localimagetestsupport.h"
#include "tests/support/testsupport.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QLoggingCategory>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

namespace tolvane {
namespace {

using test::imageUrl;
using test::pngOfSize;

// A request that records its outcome. Both kinds of answer raise the same counter, so a test can
// tell exactly one answer from none or two.
struct FakeTask : LocalImageTask
{
    explicit FakeTask(QUrl u) : url(std::move(u)) { }
    QUrl requestUrl() const override { return url; }
    void reply(const QByteArray &type, const QByteArray &body) override
    {
        ++answers;
        mimeType = type;
        bytes = body;
    }
    void fail(FileErrorCode code) override
    {
        ++answers;
        failure = code;
    }

    QUrl url;
    int answers = 0;
    QByteArray mimeType;
    QByteArray bytes;
    std::optional<FileErrorCode> failure;
};

// Runs the event loop a little, for answers that should not come.
void settle(int ms = 200)
{
    test::waitUntil([] { return false; }, ms);
}

// --- requests, over the real image reader ------------------------------------

class LocalImageRequests : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_dir = test::makeTempDir();
        m_png = pngOfSize(3, 2);
        // The space in the name has to survive percent-encoding in the request URL.
        test::writeFile(m_dir + QStringLiteral("/pics/one image.png"), m_png);
        test::writeFile(m_dir + QStringLiteral("/pics/two.jpg"), jpeg());
        // An image name over plain text and, next, over a folder: the name alone must not be
        // enough to be served.
        test::writeFile(m_dir + QStringLiteral("/pics/words.png"), "not an image at all");
        QDir().mkpath(m_dir + QStringLiteral("/pics/folder.png"));
    }

    // Only the MIME type of this image is compared, so its encoded bytes need not be reproducible.
    static QByteArray jpeg()
    {
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPEG");
        return buffer.data();
    }

    // Drives one request to its answer, then keeps the event loop going for 50 ms to catch a
    // second one. The checks are EXPECT_ because a fatal ASSERT_ can only stand in a function
    // returning void.
    std::shared_ptr<FakeTask> run(LocalImageSchemeHandler &handler, const QUrl &url)
    {
        auto task = std::make_shared<FakeTask>(url);
        handler.start(task);
        EXPECT_TRUE(test::waitUntil([&] { return task->answers > 0; }));
        settle(50);
        EXPECT_EQ(task->answers, 1);
        return task;
    }

    QString m_dir;
    QByteArray m_png;
};

struct RequestCase
{
    const char *label;
    const char *url; // %1 is the temporary folder, percent-encoded
    const char *mimeType; // empty when the request fails
    std::optional<FileErrorCode> failure;
};

void PrintTo(const RequestCase &row, std::ostream *os)
{
    *os << row.label;
}

class LocalImageRequestRows : public LocalImageRequests, public ::testing::WithParamInterface<RequestCase>
{
};

TEST_P(LocalImageRequestRows, AnswersAsTheQueryAndFileSay)
{
    const RequestCase &row = GetParam();
    LocalImageSchemeHandler handler;
    // toPercentEncoding() also encodes the slashes, so /tmp/x becomes %2Ftmp%2Fx. arg() fills only
    // the lowest-numbered marker, which is %1, and leaves escapes such as %2F and %20 in the row
    // as they are.
    const QString folder = QString::fromLatin1(QUrl::toPercentEncoding(m_dir));
    const std::shared_ptr<FakeTask> task = run(handler, QUrl(QString::fromUtf8(row.url).arg(folder)));
    EXPECT_EQ(task->failure, row.failure);
    EXPECT_EQ(task->mimeType, QByteArray(row.mimeType));
    // The PNG rows that succeed all lead to "one image.png", and its bytes have to arrive
    // unchanged, not encoded anew.
    if (!row.failure && task->mimeType == "image/png") {
        EXPECT_EQ(task->bytes, m_png);
    }
}

using C = FileErrorCode;
// Only the first query item named exactly "path" counts; the host, other items and the fragment do
// not. In dot_segments the folder sub does not exist, so the path has to be cleaned as text before
// the file is opened. A missing, empty or relative path is answered like a missing file.
INSTANTIATE_TEST_SUITE_P(Rows, LocalImageRequestRows,
    ::testing::Values(RequestCase { "png", "glim-local://image?path=%1%2Fpics%2Fone%20image.png", "image/png", {} },
        RequestCase { "jpeg", "glim-local:x?path=%1/pics/two.jpg", "image/jpeg", {} },
        RequestCase { "dot_segments", "glim-local://i?path=%1/pics/./sub/../one%20image.png", "image/png", {} },
        RequestCase { "first_path_wins", "glim-local://i?path=%1/pics/one%20image.png&path=%1/pics/missing.png", "image/png", {} },
        RequestCase { "other_items_ignored", "glim-local://i?w=1&path=%1/pics/one%20image.png#f", "image/png", {} },
        RequestCase { "no_query", "glim-local://image", "", C::fileNoSuchFile },
        RequestCase { "no_path_item", "glim-local://image?file=%1/pics/two.jpg", "", C::fileNoSuchFile },
        RequestCase { "name_is_case_sensitive", "glim-local://image?Path=%1/pics/two.jpg", "", C::fileNoSuchFile },
        RequestCase { "empty_value", "glim-local://image?path=", "", C::fileNoSuchFile },
        RequestCase { "relative_path", "glim-local://image?path=pics/two.jpg", "", C::fileNoSuchFile },
        RequestCase { "missing_file", "glim-local://image?path=%1/pics/missing.png", "", C::fileNoSuchFile },
        RequestCase { "text_named_png", "glim-local://image?path=%1/pics/words.png", "", C::fileReadCorruptFile },
        RequestCase { "folder_named_png", "glim-local://image?path=%1/pics/folder.png", "", C::fileReadUnsupportedScheme }),
    [](const auto &info) { return std::string(info.param.label); });

TEST_F(LocalImageRequests, UnknownExtensionIsServedAsOctetStream)
{
    LocalImageSchemeHandler::Environment environment = LocalImageSchemeHandler::processEnvironment();
    // Replaces the real reader, so no such file has to exist; the MIME type comes from the
    // extension of the path, not from the bytes.
    environment.readImage = [](const QString &) { return QByteArray("bytes"); };
    LocalImageSchemeHandler handler(environment);
    const std::shared_ptr<FakeTask> task = run(handler, imageUrl(m_dir + QStringLiteral("/pics/image.unknownkind")));
    EXPECT_EQ(task->mimeType, "application/octet-stream");
    EXPECT_EQ(task->bytes, "bytes");
}

TEST_F(LocalImageRequests, LogsEveryFailedDirectRead)
{
    // Static because a message handler is a plain function pointer and its lambda cannot capture;
    // cleared so that a repeated run starts empty.
    static QStringList messages;
    messages.clear();
    // Turns the category's debug output on before the reads, or a debug line could be filtered out
    // before it reaches the handler.
    QLoggingCategory::setFilterRules(QStringLiteral("*.core.LocalImage.debug=true"));
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &context, const QString &message) {
        if (QByteArray(context.category).endsWith(".core.LocalImage"))
            messages << message;
    });
    LocalImageSchemeHandler reader;
    const std::shared_ptr<FakeTask> unreadable = run(reader, imageUrl(m_dir + QStringLiteral("/pics/words.png")));
    LocalImageSchemeHandler::Environment environment = LocalImageSchemeHandler::processEnvironment();
    // Not a FileError, so it carries no code and has to be answered with fileReadUnknown.
    environment.readImage = [](const QString &) -> QByteArray { throw std::runtime_error("out of memory"); };
    LocalImageSchemeHandler failing(environment);
    const std::shared_ptr<FakeTask> broken = run(failing, imageUrl(m_dir + QStringLiteral("/pics/one image.png")));
    // The handler and the rules are global; they go back before the checks, where a fatal one
    // would leave the test early.
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());
    EXPECT_EQ(unreadable->failure, FileErrorCode::fileReadCorruptFile);
    EXPECT_EQ(broken->failure, FileErrorCode::fileReadUnknown);
    ASSERT_EQ(messages.size(), 2) << "one line for each failed read";
    for (const QString &message : messages)
        EXPECT_TRUE(message.startsWith(QLatin1String("Direct image read failed: "))) << message.toStdString();
}

// --- the extension's way through the application -----------------------------

// An image reader that the sandbox refuses, and an application that answers
// when the test says so, from a thread of its own.
class LocalImageViaHost : public ::testing::Test
{
protected:
    // The reader fails with the given code. The fetch function answers nothing: it notes the path
    // and keeps the completion until the test calls answerFromAnotherThread(). It holds a pointer
    // to the fixture, so the fixture has to outlive the handler.
    LocalImageSchemeHandler::Environment environment(PreviewScope scope, FileErrorCode readFailure = FileErrorCode::fileReadNoPermission)
    {
        return {
            scope,
            [readFailure](const QString &) -> QByteArray { throw FileError(readFailure); },
            [this](const QString &path, LocalImageSchemeHandler::ImageCompletion completion) {
                std::lock_guard guard(m_lock);
                m_fetched << path;
                m_completion = std::move(completion);
            },
        };
    }

    bool fetchAsked()
    {
        return test::waitUntil([&] {
            std::lock_guard guard(m_lock);
            return bool(m_completion);
        });
    }

    void answerFromAnotherThread(std::optional<QByteArray> bytes)
    {
        LocalImageSchemeHandler::ImageCompletion completion;
        {
            // Takes the completion out under the lock but calls it after the lock is released, so
            // that whatever it sets off cannot meet a held lock.
            std::lock_guard guard(m_lock);
            completion = std::move(m_completion);
        }
        // join() makes sure the call is over on return, but the task's answer may still be on its
        // way, so the tests wait for it afterwards.
        std::thread([completion, bytes] { completion(bytes); }).join();
    }

    std::mutex m_lock;
    QStringList m_fetched;
    LocalImageSchemeHandler::ImageCompletion m_completion;
};

TEST_F(LocalImageViaHost, ServesWhatTheApplicationStaged)
{
    LocalImageSchemeHandler handler(environment(PreviewScope::quickLook));
    // The path is cleaned before the application is asked, and the MIME type follows its .png
    // ending although the bytes are plain text.
    auto task = std::make_shared<FakeTask>(imageUrl(QStringLiteral("/elsewhere/./photos/../cat.png")));
    handler.start(task);
    ASSERT_TRUE(fetchAsked());
    EXPECT_EQ(m_fetched, QStringList { QStringLiteral("/elsewhere/cat.png") });
    EXPECT_EQ(task->answers, 0) << "waits for the application";
    answerFromAnotherThread(QByteArray("staged bytes"));
    ASSERT_TRUE(test::waitUntil([&] { return task->answers > 0; }));
    EXPECT_EQ(task->bytes, "staged bytes");
    EXPECT_EQ(task->mimeType, "image/png");
    EXPECT_EQ(task->failure, std::nullopt);
}

TEST_F(LocalImageViaHost, NothingOrEmptyFromTheApplicationIsNoPermission)
{
    // No value and an empty one are different answers, and neither may reach the task as an image.
    for (const std::optional<QByteArray> &answer : { std::optional<QByteArray>(), std::optional<QByteArray>(QByteArray()) }) {
        SCOPED_TRACE(answer ? "empty" : "nothing");
        LocalImageSchemeHandler handler(environment(PreviewScope::quickLook));
        auto task = std::make_shared<FakeTask>(imageUrl(QStringLiteral("/elsewhere/cat.png")));
        handler.start(task);
        ASSERT_TRUE(fetchAsked());
        answerFromAnotherThread(answer);
        ASSERT_TRUE(test::waitUntil([&] { return task->answers > 0; }));
        EXPECT_EQ(task->failure, FileErrorCode::fileReadNoPermission);
    }
}

TEST_F(LocalImageViaHost, OnlyTheExtensionAndOnlyForWhatItCannotReach)
{
    struct Row
    {
        const char *label;
        PreviewScope scope;
        FileErrorCode readFailure;
        bool asks;
    };
    // Only quickLook with fileNoSuchFile or fileReadNoPermission asks. A corrupt file or one that
    // is not an image was reached by the reader, so its error is final.
    for (const Row &row : { Row { "application_no_permission", PreviewScope::application, FileErrorCode::fileReadNoPermission, false },
             Row { "application_missing", PreviewScope::application, FileErrorCode::fileNoSuchFile, false },
             Row { "extension_corrupt", PreviewScope::quickLook, FileErrorCode::fileReadCorruptFile, false },
             Row { "extension_not_an_image", PreviewScope::quickLook, FileErrorCode::fileReadUnsupportedScheme, false },
             // Outside what the sandbox holds, a file is absent rather than refused.
             Row { "extension_missing", PreviewScope::quickLook, FileErrorCode::fileNoSuchFile, true },
             Row { "extension_no_permission", PreviewScope::quickLook, FileErrorCode::fileReadNoPermission, true } }) {
        SCOPED_TRACE(row.label);
        {
            // The fixture is shared by all rows, so what the last one recorded is cleared.
            std::lock_guard guard(m_lock);
            m_fetched.clear();
            m_completion = nullptr;
        }
        LocalImageSchemeHandler handler(environment(row.scope, row.readFailure));
        auto task = std::make_shared<FakeTask>(imageUrl(QStringLiteral("/elsewhere/cat.png")));
        handler.start(task);
        if (row.asks) {
            ASSERT_TRUE(fetchAsked());
            EXPECT_EQ(m_fetched, QStringList { QStringLiteral("/elsewhere/cat.png") });
            EXPECT_EQ(task->answers, 0) << "waits for the application";
            answerFromAnotherThread(QByteArray("staged bytes"));
            ASSERT_TRUE(test::waitUntil([&] { return task->answers > 0; }));
            EXPECT_EQ(task->bytes, "staged bytes");
            EXPECT_EQ(task->failure, std::nullopt);
        } else {
            ASSERT_TRUE(test::waitUntil([&] { return task->answers > 0; }));
            EXPECT_EQ(task->failure, row.readFailure);
            EXPECT_TRUE(m_fetched.isEmpty());
        }
    }
}

TEST_F(LocalImageViaHost, ReadableImagesAreServedWithoutAsking)
{
    const QString path = test::makeTempDir() + QStringLiteral("/near.png");
    const QByteArray png = pngOfSize(2, 2);
    test::writeFile(path, png);
    LocalImageSchemeHandler::Environment env = environment(PreviewScope::quickLook);
    // Puts the real reader back, while the fetch function stays the recording one, so a needless
    // request would show in m_fetched.
    env.readImage = LocalImageSchemeHandler::processEnvironment().readImage;
    LocalImageSchemeHandler handler(env);
    auto task = std::make_shared<FakeTask>(imageUrl(path));
    handler.start(task);
    ASSERT_TRUE(test::waitUntil([&] { return task->answers > 0; }));
    EXPECT_EQ(task->bytes, png);
    EXPECT_TRUE(m_fetched.isEmpty());
}

TEST_F(LocalImageViaHost, StoppedTasksAndReleasedHandlersGetNoAnswer)
{
    auto stoppedTask = std::make_shared<FakeTask>(imageUrl(QStringLiteral("/elsewhere/cat.png")));
    {
        LocalImageSchemeHandler handler(environment(PreviewScope::quickLook));
        const quint64 id = handler.start(stoppedTask);
        ASSERT_TRUE(fetchAsked());
        // Stopped after the application was asked but before it answers, so the late bytes find a
        // request that no longer wants them.
        handler.stop(id);
        answerFromAnotherThread(QByteArray("late"));
        settle();
        EXPECT_EQ(stoppedTask->answers, 0);
    }
    // A weak pointer, because holding the task here would hide whether the handler still keeps it
    // alive.
    std::weak_ptr<FakeTask> orphan;
    {
        auto task = std::make_shared<FakeTask>(imageUrl(QStringLiteral("/elsewhere/dog.png")));
        orphan = task;
        LocalImageSchemeHandler handler(environment(PreviewScope::quickLook));
        handler.start(task);
        ASSERT_TRUE(fetchAsked());
    }
    // The handler is gone but the fixture still holds its completion; calling it must neither
    // touch the handler nor bring the task back.
    answerFromAnotherThread(QByteArray("after the handler"));
    settle();
    EXPECT_TRUE(orphan.expired()) << "the released handler let go of its task unanswered";
}

// --- references ---------------------------------------------------------------

struct ReferenceCase
{
    const char *label;
    const char *reference;
    const char *expected; // "~" stands for the home folder; empty for nothing
};

void PrintTo(const ReferenceCase &row, std::ostream *os)
{
    *os << row.label;
}

class LocalImageReferences : public ::testing::TestWithParam<ReferenceCase>
{
};

TEST_P(LocalImageReferences, Resolve)
{
    const ReferenceCase &row = GetParam();
    // Relative references start from the folder of the document, here /docs/notes.
    const std::optional<QUrl> url
        = LocalImageSchemeHandler::resolveReference(QString::fromUtf8(row.reference), QUrl::fromLocalFile(QStringLiteral("/docs/notes/readme.md")));
    if (!*row.expected) {
        EXPECT_EQ(url, std::nullopt);
        return;
    }
    ASSERT_TRUE(url);
    QString expected = QString::fromUtf8(row.expected);
    // The home folder differs by machine and is filled in at run time; mid(1) keeps the slash, so
    // ~/Pictures/a.png becomes the home path followed by /Pictures/a.png.
    if (expected.startsWith(QLatin1Char('~')))
        expected = QUrl::fromLocalFile(QDir::homePath() + expected.mid(1)).toString();
    EXPECT_EQ(url->toString(), expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, LocalImageReferences,
    ::testing::Values(ReferenceCase { "anchor", "#intro", "" }, ReferenceCase { "blank", " \n\t", "" },
        ReferenceCase { "relative", "img/a.png", "file:///docs/notes/img/a.png" }, ReferenceCase { "padded", "  img/a.png \n", "file:///docs/notes/img/a.png" },
        ReferenceCase { "percent_encoded", "img%20a.png", "file:///docs/notes/img a.png" },
        ReferenceCase { "broken_escape_kept", "a%zz.png", "file:///docs/notes/a%25zz.png" }, ReferenceCase { "parent", "../a.png", "file:///docs/a.png" },
        ReferenceCase { "home", "~/Pictures/a.png", "~/Pictures/a.png" }, ReferenceCase { "absolute", "/srv/./x/../b.png", "file:///srv/b.png" },
        ReferenceCase { "above_the_root", "/../../b.png", "file:///b.png" }, ReferenceCase { "root_parent", "/..", "file:///" },
        ReferenceCase { "relative_file_url", "file:../b.png", "file:///docs/notes/file:../b.png" },
        ReferenceCase { "http", "http://example.org/a?q=1", "http://example.org/a?q=1" },
        ReferenceCase { "unparsable_url_is_a_path", "http://a b", "file:///docs/notes/http:/a b" },
        ReferenceCase { "https", "https://example.org/x#y", "https://example.org/x#y" },
        ReferenceCase { "mailto", "mailto:someone@example.org", "mailto:someone@example.org" }, ReferenceCase { "tel", "TEL:+4912345", "tel:+4912345" },
        ReferenceCase { "file_url", "file:///tmp/a/../b.png", "file:///tmp/b.png" },
        ReferenceCase { "data_scheme", "data:a.png", "file:///docs/notes/data:a.png" },
        ReferenceCase { "other_scheme", "javascript:alert(1)", "file:///docs/notes/javascript:alert(1)" }),
    [](const auto &info) { return std::string(info.param.label); });

} // namespace
} // namespace tolvane
