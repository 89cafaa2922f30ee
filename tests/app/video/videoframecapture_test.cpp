#include "app/video/videoframecapture.h"

#include "app/audio/mediaplayback.h"
#include "app/session/documentsession.h"
#include "core/base/localization.h"
#include "core/base/tolvaneerror.h"
#include "core/media/mediaanalysis.h"
#include "tests/app/audio/mediatestsupport.h"
#include "tests/app/session/scripteddialogs.h"
#include "tests/app/session/sessiontestsupport.h"
#include "tests/core/media/mediafixtures.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QTest>
#include <QThread>
#include <QUuid>

#include <gtest/gtest.h>

#include <sys/time.h>

#include <atomic>

using namespace tolvane;
using namespace tolvane::test;

namespace {

TEST(VideoFrameCaptureName, IsTheBaseNameAndThePreciseClock)
{
    struct Case
    {
        const char *file;
        double seconds;
        const char *name;
    };
    const Case cases[] = {
        { "/v/clip.mov", 83.456, "clip-01-23.46.png" },
        { "/v/clip.mov", 3725.5, "clip-1-02-05.50.png" },
        { "/v/clip.mov", -4, "clip-00-00.00.png" },
        { "/v/clip.mov", std::numeric_limits<double>::quiet_NaN(), "clip-00-00.00.png" },
        { "/v/clip.mov", std::numeric_limits<double>::infinity(), "clip-00-00.00.png" },
        { "/v/movie.final.mov", 5.25, "movie.final-00-05.25.png" },
        { "/v/no extension", 0.004, "no extension-00-00.00.png" },
        { "/v/.hidden", 1, ".hidden-00-01.00.png" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(VideoFrameCapture::suggestedName(QUrl::fromLocalFile(QString::fromUtf8(c.file)), c.seconds), QString::fromUtf8(c.name));
    }
}

TEST(VideoFramePNG, HoldsTheDecodedFramesPixelsAndItsAlphaOnlyWhereTheFrameHasOne)
{
    const struct {
        const char *label;
        const char *file;
        const char *source;
        QStringList codec;
        int colourType; // of the PNG's header: 2 RGB, 6 RGBA
    } cases[] = {
        { "opaque H.264", "clip.mp4", "testsrc2=size=96x64:rate=10:duration=1",
            { QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p") }, 2 },
        { "PNG frames with alpha", "alpha.mov", "testsrc2=size=96x64:rate=10:duration=1,format=rgba,colorchannelmixer=aa=0.5",
            { QStringLiteral("-c:v"), QStringLiteral("png") }, 6 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        const QString path = makeMedia(QString::fromLatin1(c.file),
            QStringList { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), QString::fromLatin1(c.source) } + c.codec);
        const QUrl url = QUrl::fromLocalFile(path);
        const QByteArray png = VideoFrameCapture::framePNG(url, 0.45, {});
        ASSERT_GT(png.size(), 25);
        EXPECT_TRUE(png.startsWith("\x89PNG\r\n\x1a\n"));
        EXPECT_EQ(uchar(png.at(25)), c.colourType);
        const QImage frame = MediaAnalysis::videoFrame(url, 0.45);
        const QImage decoded = QImage::fromData(png, "PNG");
        ASSERT_EQ(decoded.size(), QSize(96, 64));
        EXPECT_EQ(decoded.convertToFormat(QImage::Format_ARGB32), frame.convertToFormat(QImage::Format_ARGB32));
        if (c.colourType == 6) {
            EXPECT_NEAR(qAlpha(decoded.pixel(10, 10)), 128, 1);
        }
    }
}

// A session showing a video whose facts are known, with a grabber that hands out fixed bytes.
class VideoFrameCaptureFlow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_dir = makeTempDir();
        const QString path = m_dir + QStringLiteral("/clip.mov");
        writeFile(path, "moov");
        m_session = std::make_unique<DocumentSession>(*m_analytics.service);
        m_session->open(QUrl::fromLocalFile(path), AnalyticsPreviewSource::osOpen, AnalyticsSurface::window);
        ASSERT_TRUE(m_session->media());
        media().setAutoplay(false);
        loadWith(media(), videoFacts(60));
        ASSERT_TRUE(waitUntil([&] { return !media().isLoading(); }));
        m_analytics.takeEvents();
        VideoFrameCapture::setGrabber([this](const QUrl &, double seconds, std::stop_token) {
            ++m_grabs;
            m_grabbedAt = seconds;
            return QByteArrayLiteral("\x89PNG frame");
        });
        VideoFrameCapture::setWindowOpener([this](const QUrl &url, bool editing, AnalyticsPreviewSource) {
            EXPECT_TRUE(editing);
            m_opened.append(url);
        });
    }
    void TearDown() override
    {
        VideoFrameCapture::setGrabber({});
        VideoFrameCapture::setWindowOpener({});
        for (const QUrl &url : m_opened)
            QDir(QFileInfo(url.toLocalFile()).absolutePath()).removeRecursively();
    }

    MediaPlayback &media() { return *m_session->media(); }

    // What the toolbar's capture button and frame menu call.
    void capture(VideoFrameAction action)
    {
        ASSERT_TRUE(m_session->onCaptureVideoFrame());
        m_session->onCaptureVideoFrame()(action);
    }

    void waitUntilIdle()
    {
        for (int i = 0; i < 2000 && media().frameTask(); ++i)
            QTest::qWait(5);
        ASSERT_FALSE(media().frameTask().has_value());
    }

    static QString output(const char *action, const char *result)
    {
        return QStringLiteral("event document_output feature=frame_capture file_kind=video output_action=%1 output_format=png preview_source=os_open result=%2 surface=window")
            .arg(QLatin1String(action), QLatin1String(result));
    }
    static QString feature(const char *result)
    {
        return QStringLiteral("event feature_used feature=frame_capture file_kind=video preview_source=os_open result=%1 surface=window").arg(QLatin1String(result));
    }

    FakePlayerScope m_players;
    QString m_dir;
    SessionAnalytics m_analytics;
    ScriptedDialogs m_dialogs;
    std::unique_ptr<DocumentSession> m_session;
    std::atomic<int> m_grabs = 0;
    std::atomic<double> m_grabbedAt = -1;
    QList<QUrl> m_opened;
};

TEST_F(VideoFrameCaptureFlow, CopyPutsThePNGOnTheClipboardAndAQuickSecondRequestIsIgnored)
{
    media().seek(12.5);
    if (fakePlayer(media()).seekInFlight())
        fakePlayer(media()).completeSeek();
    ASSERT_DOUBLE_EQ(media().currentPosition(), 12.5);
    capture(VideoFrameAction::copy);
    ASSERT_TRUE(media().frameTask().has_value());
    capture(VideoFrameAction::save); // ignored while the first runs
    waitUntilIdle();
    EXPECT_EQ(m_grabs.load(), 1);
    EXPECT_DOUBLE_EQ(m_grabbedAt.load(), 12.5);
    EXPECT_TRUE(m_dialogs.savePanelRequests.isEmpty());
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->data(QStringLiteral("image/png")), QByteArrayLiteral("\x89PNG frame"));
    EXPECT_EQ(m_session->statusMessage(), localizedString("status.copied"));
    EXPECT_EQ(m_analytics.takeEvents(), (QStringList { feature("started"), feature("success"), output("copy", "started"), output("copy", "success") }));
}

TEST_F(VideoFrameCaptureFlow, NothingStartsWithoutFactsOrInTheFallbackPlayer)
{
    media().setWebKitFallback(true);
    capture(VideoFrameAction::copy);
    EXPECT_FALSE(media().frameTask().has_value());
    media().setWebKitFallback(false);
    media().setVideo(std::nullopt);
    capture(VideoFrameAction::annotate);
    EXPECT_FALSE(media().frameTask().has_value());
    QTest::qWait(20);
    EXPECT_EQ(m_grabs.load(), 0);
    EXPECT_TRUE(m_analytics.takeEvents().isEmpty());
}

TEST_F(VideoFrameCaptureFlow, SaveWritesTheChosenFileOrLogsACancelledPanel)
{
    m_dialogs.savePanelAnswers.push_back(std::nullopt);
    capture(VideoFrameAction::save);
    waitUntilIdle();
    ASSERT_EQ(m_dialogs.savePanelRequests.size(), 1);
    EXPECT_EQ(m_dialogs.savePanelRequests[0].name, QStringLiteral("clip-00-00.00.png"));
    EXPECT_EQ(m_dialogs.savePanelRequests[0].mimeTypes, QStringList { QStringLiteral("image/png") });
    EXPECT_FALSE(m_session->statusMessage());
    EXPECT_FALSE(m_session->errorMessage());
    EXPECT_EQ(m_analytics.takeEvents(), (QStringList { feature("started"), feature("success"), output("export", "started"), output("export", "cancelled") }));

    const QString target = m_dir + QStringLiteral("/frame.png");
    m_dialogs.savePanelAnswers.push_back(QUrl::fromLocalFile(target));
    capture(VideoFrameAction::save);
    waitUntilIdle();
    QFile written(target);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArrayLiteral("\x89PNG frame"));
    EXPECT_EQ(m_session->statusMessage(), qtTrId("status.exported"));
    EXPECT_EQ(m_analytics.takeEvents(), (QStringList { feature("started"), feature("success"), output("export", "started"), output("export", "success") }));

    // A folder that cannot be written: failed, the error shown, no file left.
    m_dialogs.savePanelAnswers.push_back(QUrl::fromLocalFile(m_dir + QStringLiteral("/missing/frame.png")));
    capture(VideoFrameAction::save);
    waitUntilIdle();
    EXPECT_TRUE(m_session->errorMessage().has_value());
    EXPECT_FALSE(QFileInfo::exists(m_dir + QStringLiteral("/missing")));
    const QStringList events = m_analytics.takeEvents();
    ASSERT_EQ(events.size(), 4);
    EXPECT_TRUE(events[3].contains(QStringLiteral("failure_stage=export"))) << events[3].toStdString();
}

TEST_F(VideoFrameCaptureFlow, TwoAnnotateRequestsMakeTwoFoldersWithTheSameNameAndOpenBoth)
{
    for (int i = 0; i < 2; ++i) {
        capture(VideoFrameAction::annotate);
        waitUntilIdle();
    }
    ASSERT_EQ(m_opened.size(), 2);
    EXPECT_NE(m_opened[0], m_opened[1]);
    for (const QUrl &url : m_opened) {
        const QFileInfo file(url.toLocalFile());
        SCOPED_TRACE(file.filePath().toStdString());
        EXPECT_EQ(file.fileName(), QStringLiteral("clip-00-00.00.png"));
        EXPECT_EQ(file.absoluteDir().absolutePath(), QDir(QDir::tempPath()).absoluteFilePath(file.absoluteDir().dirName()));
        EXPECT_TRUE(file.absoluteDir().dirName().startsWith(QStringLiteral("Tolvane-")));
        QFile png(file.filePath());
        ASSERT_TRUE(png.open(QIODevice::ReadOnly));
        EXPECT_EQ(png.readAll(), QByteArrayLiteral("\x89PNG frame"));
    }
    EXPECT_EQ(m_analytics.takeEvents(), (QStringList { feature("started"), feature("success"), feature("started"), feature("success") }));
}

TEST_F(VideoFrameCaptureFlow, AGrabFailureShowsTheErrorAndTearingDownEndsSilently)
{
    VideoFrameCapture::setGrabber([](const QUrl &, double, std::stop_token) -> QByteArray { throw TolvaneError(QStringLiteral("media.unreadable")); });
    capture(VideoFrameAction::copy);
    waitUntilIdle();
    EXPECT_EQ(m_session->errorMessage(), TolvaneError(QStringLiteral("media.unreadable")).description());
    const QStringList events = m_analytics.takeEvents();
    ASSERT_EQ(events.size(), 2);
    EXPECT_EQ(events[1],
        QStringLiteral("event feature_used failure_kind=other failure_stage=tool feature=frame_capture file_kind=video preview_source=os_open result=failed surface=window"));

    m_session->setErrorMessage(std::nullopt);
    std::atomic<bool> release = false;
    VideoFrameCapture::setGrabber([&release](const QUrl &, double, std::stop_token stop) -> QByteArray {
        while (!release && !stop.stop_requested())
            QThread::msleep(1);
        return QByteArrayLiteral("late");
    });
    capture(VideoFrameAction::annotate);
    ASSERT_TRUE(media().frameTask().has_value());
    media().tearDown();
    release = true;
    waitUntilIdle();
    EXPECT_TRUE(m_opened.isEmpty());
    EXPECT_FALSE(m_session->errorMessage());
    EXPECT_EQ(m_analytics.takeEvents(), QStringList { feature("started") });
}

void setModified(const QString &path, const QDateTime &when)
{
    const timeval times[2] = { { when.toSecsSinceEpoch(), 0 }, { when.toSecsSinceEpoch(), 0 } };
    ASSERT_EQ(::utimes(QFile::encodeName(path).constData(), times), 0) << path.toStdString();
}

TEST(AnnotationFolderCleanup, RemovesOnlyOldUnopenedCaptureFolders)
{
    const QDir temp(makeTempDir());
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QDateTime old = now.addDays(-8);
    struct Case
    {
        const char *label;
        QString folder;
        QDateTime touched;
        bool open;
        bool removed;
    };
    const auto uuidName = [] { return QStringLiteral("Tolvane-") + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(); };
    const QList<Case> cases = {
        { "old and closed", uuidName(), old, false, true },
        { "six days old", uuidName(), now.addDays(-6), false, false },
        { "old but shown in a window", uuidName(), old, true, false },
        { "not a capture folder", QStringLiteral("Tolvane-notes"), old, false, false },
        { "another program's folder", QStringLiteral("Other-") + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(), old, false, false },
    };
    QList<QUrl> open;
    for (const Case &c : cases) {
        ASSERT_TRUE(temp.mkdir(c.folder));
        const QString file = temp.filePath(c.folder + QStringLiteral("/clip-00-01.00.png"));
        writeFile(file, "png");
        setModified(file, c.touched);
        setModified(temp.filePath(c.folder), c.touched);
        if (c.open)
            open.append(QUrl::fromLocalFile(file));
    }
    const int removed = VideoFrameCapture::removeStaleAnnotationFolders(temp, now, [&open](const QUrl &url) { return open.contains(url); });
    EXPECT_EQ(removed, 1);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(!temp.exists(c.folder), c.removed);
    }
}

} // namespace
