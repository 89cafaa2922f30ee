#include "app/video/videofirstframe.h"

#include "app/audio/videoframeview.h"
#include "core/base/tolvaneerror.h"
#include "core/media/mediaanalysis.h"
#include "tests/app/audio/videoframetestsupport.h"
#include "tests/support/testsupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QVideoSink>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>

using namespace tolvane;

namespace {

QImage solid(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

using test::solidFrame;

class VideoFirstFrameTest : public ::testing::Test
{
protected:
    void TearDown() override { VideoFirstFrame::setDecoder({}); }
};

// The decoded frame shows on the picture whether the picture comes before or
// after the decode, and only until the player's own first frame.
TEST_F(VideoFirstFrameTest, ShowsTheDecodedFrameUntilThePlayersFrame)
{
    VideoFirstFrame::setDecoder([](const QUrl &, std::stop_token) { return solid(QSize(32, 18), Qt::blue); });
    for (const bool viewFirst : { true, false }) {
        SCOPED_TRACE(viewFirst ? "picture before the decode" : "picture after the decode");
        VideoFrameView view;
        VideoFirstFrame first(QUrl::fromLocalFile(QStringLiteral("/clip.mp4")));
        if (viewFirst)
            first.showOn(&view);
        ASSERT_TRUE(test::waitUntil([&] { return !first.isDecoding(); }));
        if (!viewFirst)
            first.showOn(&view);
        ASSERT_EQ(view.currentImage().size(), QSize(32, 18));
        EXPECT_EQ(QColor(view.currentImage().pixel(1, 1)), QColor(Qt::blue));
        view.videoSink()->setVideoFrame(solidFrame(QSize(40, 20), qRgb(255, 0, 0)));
        EXPECT_TRUE(test::waitUntil([&] { return view.currentImage().size() == QSize(40, 20); })) << "the player's frame replaces it";
    }
}

TEST_F(VideoFirstFrameTest, ALateDecodeNeverCoversThePlayersFrame)
{
    std::atomic<bool> release = false;
    VideoFirstFrame::setDecoder([&](const QUrl &, std::stop_token) {
        while (!release)
            QThread::msleep(2);
        return solid(QSize(32, 18), Qt::blue);
    });
    VideoFrameView view;
    VideoFirstFrame first(QUrl::fromLocalFile(QStringLiteral("/clip.mp4")));
    first.showOn(&view);
    view.videoSink()->setVideoFrame(solidFrame(QSize(40, 20), qRgb(255, 0, 0)));
    release = true;
    ASSERT_TRUE(test::waitUntil([&] { return !first.isDecoding(); }));
    ASSERT_TRUE(test::waitUntil([&] { return view.currentImage().size() == QSize(40, 20); }));
    EXPECT_EQ(QColor(view.currentImage().pixel(1, 1)), QColor(Qt::red));
}

TEST_F(VideoFirstFrameTest, AFailedDecodeOrAGoneViewShowsNothing)
{
    VideoFirstFrame::setDecoder([](const QUrl &, std::stop_token) -> QImage { throw TolvaneError(QStringLiteral("no frame")); });
    {
        VideoFrameView view;
        VideoFirstFrame first(QUrl::fromLocalFile(QStringLiteral("/clip.mp4")));
        first.showOn(&view);
        ASSERT_TRUE(test::waitUntil([&] { return !first.isDecoding(); }));
        EXPECT_TRUE(view.currentImage().isNull());
    }
    VideoFirstFrame::setDecoder([](const QUrl &, std::stop_token) { return solid(QSize(8, 8), Qt::blue); });
    VideoFirstFrame first(QUrl::fromLocalFile(QStringLiteral("/clip.mp4")));
    {
        VideoFrameView view;
        first.showOn(&view);
    }
    ASSERT_TRUE(test::waitUntil([&] { return !first.isDecoding(); })) << "the view went before the frame: nothing to show it on";
}

// The real decoder: the frame at 0 s of a clip turned a quarter by its display
// matrix comes upright, at the clip's shown size.
TEST_F(VideoFirstFrameTest, DecodesTheFirstFrameUpright)
{
    QTemporaryDir folder;
    const QString plain = folder.filePath(QStringLiteral("plain.mp4"));
    const QString path = folder.filePath(QStringLiteral("turned.mp4"));
    const auto ffmpeg = [](QStringList arguments) {
        return QProcess::execute(QStringLiteral("ffmpeg"), QStringList { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y") } + arguments);
    };
    ASSERT_EQ(ffmpeg({ QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("color=c=red:s=64x32:r=10:d=1"),
                  QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"), plain }),
        0);
    ASSERT_EQ(ffmpeg({ QStringLiteral("-i"), plain, QStringLiteral("-c"), QStringLiteral("copy"), QStringLiteral("-metadata:s:v:0"), QStringLiteral("rotate=90"), path }),
        0);
    VideoFrameView view;
    VideoFirstFrame first(QUrl::fromLocalFile(path));
    first.showOn(&view);
    ASSERT_TRUE(test::waitUntil([&] { return !first.isDecoding(); }, 20000));
    const QSizeF shown = MediaAnalysis::videoInfo(QUrl::fromLocalFile(path)).size;
    ASSERT_EQ(view.currentImage().size(), shown.toSize());
    EXPECT_EQ(view.currentImage().size(), QSize(32, 64)) << "a quarter turn swaps width and height";
    const QColor centre = view.currentImage().pixel(16, 32);
    EXPECT_GT(centre.red(), 200);
    EXPECT_LT(centre.green(), 60);
}

// A WebM whose header is whole and whose clusters are damaged: its facts
// read, but no picture decodes, and the failure is reported.
TEST_F(VideoFirstFrameTest, ADamagedBodyReportsTheFailure)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("damaged.webm"));
    ASSERT_EQ(QProcess::execute(QStringLiteral("ffmpeg"),
                                { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-f"), QStringLiteral("lavfi"),
                                  QStringLiteral("-i"), QStringLiteral("testsrc2=size=160x120:rate=25:duration=2"), QStringLiteral("-c:v"),
                                  QStringLiteral("libvpx"), path }),
              0);
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        const qsizetype cluster = bytes.indexOf(QByteArray::fromHex("1F43B675"));
        ASSERT_GT(cluster, 0);
        for (qsizetype i = cluster + 12; i < bytes.size(); i += 3)
            bytes[i] = char(bytes[i] ^ 0x5A);
        ASSERT_TRUE(file.seek(0));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    ASSERT_GT(MediaAnalysis::videoInfo(QUrl::fromLocalFile(path)).duration, 1.5) << "the header still reads";
    VideoFrameView view;
    VideoFirstFrame first(QUrl::fromLocalFile(path));
    QStringList failures;
    QObject::connect(&first, &VideoFirstFrame::failed, [&](const QString &description) { failures.append(description); });
    first.showOn(&view);
    ASSERT_TRUE(test::waitUntil([&] { return !first.isDecoding(); }, 20000));
    EXPECT_EQ(failures.size(), 1);
    EXPECT_TRUE(view.currentImage().isNull());
}

// A file named as video that holds only sound has no first picture, and no
// failure either: its facts say it plays as sound.
TEST_F(VideoFirstFrameTest, SoundAloneIsNoFailure)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("sound.mp4"));
    ASSERT_EQ(QProcess::execute(QStringLiteral("ffmpeg"), { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-f"),
                                                           QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("sine=duration=2"),
                                                           QStringLiteral("-c:a"), QStringLiteral("aac"), path }),
              0);
    VideoFrameView view;
    VideoFirstFrame first(QUrl::fromLocalFile(path));
    QStringList failures;
    QObject::connect(&first, &VideoFirstFrame::failed, [&](const QString &description) { failures.append(description); });
    first.showOn(&view);
    ASSERT_TRUE(test::waitUntil([&] { return !first.isDecoding(); }, 20000));
    EXPECT_TRUE(failures.isEmpty());
    EXPECT_TRUE(view.currentImage().isNull());
}

} // namespace
