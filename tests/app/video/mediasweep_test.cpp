// Real files made by ffmpeg at their edges (frames of one and two pixels, an
// odd width, tracks that end apart both ways), each read as the application
// reads it: the media facts, the first frame, thumbnails, the playback model
// on the real player, every export way and the frame capture, each result
// checked against ffprobe.
#include "app/audio/mediaplayback.h"
#include "app/audio/qtplatformplayer.h"
#include "app/video/mediaexportengine.h"
#include "app/video/mediaexportoptions.h"
#include "app/video/videofirstframe.h"
#include "app/video/videoframecapture.h"

#include "core/base/tolvaneerror.h"
#include "core/media/mediaanalysis.h"
#include "tests/core/media/mediafixtures.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QVideoFrame>
#include <QVideoSink>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>

namespace tolvane {
namespace {

using test::makeMedia;

QStringList lavfi(const QString &source) { return { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), source }; }
QStringList pictures(double seconds) { return lavfi(QStringLiteral("testsrc2=size=64x48:rate=10:duration=%1").arg(seconds)); }
QStringList tone(double seconds) { return lavfi(QStringLiteral("sine=frequency=440:sample_rate=48000:duration=%1").arg(seconds)); }

QStringList arguments(const char *text) { return QString::fromLatin1(text).split(u' ', Qt::SkipEmptyParts); }

// The file as ffprobe reads it: the first video stream's size, and where each
// track's packets end (seconds from the track's first packet; 0 without the track).
struct Probed {
    QSize size;
    QString codec;
    double duration = 0;
    double pictures = 0;
    double sound = 0;
    int streams = 0;
};

double trackEnd(const QString &path, const char *selector)
{
    QProcess process;
    process.start(QStringLiteral("ffprobe"), { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"), QString::fromLatin1(selector),
                                               QStringLiteral("-show_entries"), QStringLiteral("packet=pts_time,duration_time"), QStringLiteral("-of"),
                                               QStringLiteral("csv=p=0"), path });
    EXPECT_TRUE(process.waitForFinished(60000));
    double first = std::numeric_limits<double>::infinity();
    double end = 0;
    bool any = false;
    for (const QByteArray &line : process.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> fields = line.trimmed().split(',');
        bool ok = false;
        const double pts = fields.value(0).toDouble(&ok);
        if (!ok)
            continue;
        any = true;
        first = std::min(first, pts);
        end = std::max(end, pts + fields.value(1).toDouble());
    }
    return any ? end - first : 0;
}

Probed probed(const QString &path)
{
    const test::Probe video = test::probe(path, QStringLiteral("video"));
    Probed result;
    result.size = QSize(video.stream.value(QLatin1String("width")).toInt(), video.stream.value(QLatin1String("height")).toInt());
    result.codec = video.stream.value(QLatin1String("codec_name")).toString();
    result.duration = test::probeNumber(video.format, "duration");
    result.streams = video.format.value(QLatin1String("nb_streams")).toInt();
    result.pictures = trackEnd(path, "v:0");
    result.sound = trackEnd(path, "a:0");
    return result;
}

// The size an export that re-encodes gives the picture: even sides, at least 2.
QSize encodedSize(QSize size) { return renderSize(VideoResolutionOption::original, QSizeF(size)); }

// ffmpeg's first picture of the file as RGB bytes.
QByteArray ffmpegFirstPicture(const QString &path)
{
    QProcess process;
    process.start(QStringLiteral("ffmpeg"), { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-nostdin"), QStringLiteral("-i"), path,
                                              QStringLiteral("-frames:v"), QStringLiteral("1"), QStringLiteral("-f"), QStringLiteral("rawvideo"),
                                              QStringLiteral("-pix_fmt"), QStringLiteral("rgb24"), QStringLiteral("-") });
    EXPECT_TRUE(process.waitForFinished(60000));
    return process.readAllStandardOutput();
}

// The mean difference of each colour channel between the picture and ffmpeg's, 0...255.
double meanDifference(const QImage &image, const QByteArray &rgb)
{
    const QImage ours = image.convertToFormat(QImage::Format_RGB888);
    if (rgb.size() != qsizetype(ours.width()) * ours.height() * 3)
        return 255;
    double total = 0;
    for (int y = 0; y < ours.height(); ++y) {
        const uchar *line = ours.constScanLine(y);
        for (int x = 0; x < ours.width() * 3; ++x)
            total += std::abs(int(line[x]) - int(uchar(rgb[qsizetype(y) * ours.width() * 3 + x])));
    }
    return total / (double(ours.width()) * ours.height() * 3);
}

struct Sample {
    const char *name;
    const char *file;
    QStringList inputs;
    const char *encoding;
};

void PrintTo(const Sample &sample, std::ostream *out) { *out << sample.name; }

const std::vector<Sample> &samples()
{
    static const std::vector<Sample> rows {
        { "one pixel, VP8", "tiny-1x1.webm", pictures(2), "-vf scale=1:1 -c:v libvpx -pix_fmt yuv420p" },
        { "one pixel, H.264 4:4:4", "tiny-1x1.mp4", pictures(2), "-vf scale=1:1 -c:v libx264 -pix_fmt yuv444p" },
        { "two pixels, H.264 with sound", "tiny-2x2.mp4", pictures(2) + tone(2), "-vf scale=2:2 -c:v libx264 -pix_fmt yuv420p -c:a aac" },
        { "odd width, H.264 4:4:4 with sound", "odd-33x17.mp4", pictures(2) + tone(2), "-vf scale=33:17 -c:v libx264 -pix_fmt yuv444p -c:a aac" },
        { "odd width, VP9 with Opus", "odd-33x17.webm", pictures(2) + tone(2), "-vf scale=33:17 -c:v libvpx-vp9 -pix_fmt yuv420p -c:a libopus" },
        { "sound ends early", "sound-shorter.mp4", pictures(3) + tone(2.5), "-c:v libx264 -pix_fmt yuv420p -c:a aac" },
        { "pictures end early", "pictures-shorter.mp4", pictures(2.5) + tone(3), "-c:v libx264 -pix_fmt yuv420p -c:a aac" },
        { "sound ends early, Matroska", "sound-shorter.mkv", pictures(3) + tone(2.9), "-c:v libx264 -pix_fmt yuv420p -c:a aac" },
        { "pictures end early, WebM", "pictures-shorter.webm", pictures(2.6) + tone(3), "-c:v libvpx -pix_fmt yuv420p -c:a libvorbis" },
    };
    return rows;
}

class MediaSweep : public ::testing::TestWithParam<Sample>
{
protected:
    static void SetUpTestSuite()
    {
        // The player without a sound server, as on a machine without one: video still plays.
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
        qputenv("XDG_RUNTIME_DIR", s_runtime.path().toUtf8());
        qputenv("PULSE_RUNTIME_PATH", QDir(s_runtime.path()).filePath(QStringLiteral("pulse")).toUtf8());
        qunsetenv("PULSE_SERVER");
    }

    void SetUp() override
    {
        const Sample &sample = GetParam();
        m_path = makeMedia(QString::fromLatin1(sample.file), sample.inputs + arguments(sample.encoding));
        m_url = QUrl::fromLocalFile(m_path);
        m_probe = probed(m_path);
        ASSERT_FALSE(m_probe.size.isEmpty()) << "ffprobe reads the made file";
    }

    static QTemporaryDir s_runtime;
    QString m_path;
    QUrl m_url;
    Probed m_probe;
};

QTemporaryDir MediaSweep::s_runtime;

TEST_P(MediaSweep, FactsFramesAndThumbnailsAgreeWithFFprobe)
{
    const MediaVideoInfo info = MediaAnalysis::videoInfo(m_url);
    EXPECT_EQ(info.size.toSize(), m_probe.size);
    EXPECT_NEAR(info.duration, m_probe.duration, 0.05);
    EXPECT_NEAR(info.frameRate, 10, 0.01);

    const QImage frame = MediaAnalysis::videoFrame(m_url, 0);
    ASSERT_EQ(frame.size(), m_probe.size);
    EXPECT_LT(meanDifference(frame, ffmpegFirstPicture(m_path)), 12) << "the first frame is ffmpeg's picture";

    const QList<QImage> thumbnails = MediaAnalysis::videoThumbnails(m_url, 5, 40);
    ASSERT_EQ(thumbnails.size(), 5);
    for (const QImage &thumbnail : thumbnails) {
        EXPECT_FALSE(thumbnail.isNull());
        EXPECT_LE(std::max(thumbnail.width(), thumbnail.height()), 40);
        EXPECT_GE(std::min(thumbnail.width(), thumbnail.height()), 1);
    }

    VideoFirstFrame first(m_url);
    std::optional<QString> failure;
    QObject::connect(&first, &VideoFirstFrame::failed, [&](const QString &text) { failure = text; });
    ASSERT_TRUE(test::waitUntil([&] { return !first.isDecoding(); }, 20000));
    EXPECT_FALSE(failure) << failure->toStdString();
    EXPECT_EQ(first.image().size(), m_probe.size);

    const QImage captured = QImage::fromData(VideoFrameCapture::framePNG(m_url, std::min(1.0, info.duration / 2), {}));
    EXPECT_EQ(captured.size(), m_probe.size) << "the frame capture is the picture at full size";
}

TEST_P(MediaSweep, PlaysInTheModelToItsEndWithPictures)
{
    auto media = std::make_shared<MediaPlayback>(m_url, FileCategory::video, nullptr, std::make_unique<QtPlatformPlayer>());
    auto &player = static_cast<QtPlatformPlayer &>(media->player());
    QVideoSink sink;
    QSize shown;
    QObject::connect(&sink, &QVideoSink::videoFrameChanged, [&](const QVideoFrame &frame) {
        if (frame.isValid())
            shown = frame.size();
    });
    player.setVideoOutput(&sink);
    media->setAutoplay(false);
    media->load();
    ASSERT_TRUE(test::waitUntil([&] { return media->isLoaded() || media->error(); }, 20000));
    ASSERT_FALSE(media->error()) << media->error()->toStdString();
    EXPECT_NEAR(media->duration(), m_probe.duration, 0.05);
    ASSERT_TRUE(media->summary());
    EXPECT_TRUE(media->summary()->startsWith(QString::number(m_probe.size.width()) + QChar(0x00D7) + QString::number(m_probe.size.height())))
        << media->summary()->toStdString();
    ASSERT_TRUE(test::waitUntil([&] { return player.itemStatus() != PlatformPlayer::ItemStatus::unknown; }, 20000));
    ASSERT_EQ(player.itemStatus(), PlatformPlayer::ItemStatus::readyToPlay);
    media->togglePlayback();
    ASSERT_EQ(player.rate(), 1.0f);
    ASSERT_TRUE(test::waitUntil([&] { return player.rate() == 0 || media->error(); }, 30000)) << "the clip plays to its end";
    EXPECT_GT(player.currentTime(), m_probe.duration / 2) << "the clock reached the end";
    EXPECT_FALSE(media->error()) << media->error()->toStdString();
    EXPECT_NE(player.itemStatus(), PlatformPlayer::ItemStatus::failed);
    EXPECT_EQ(shown, m_probe.size) << "the player drew pictures of the file's size";
    media->tearDown();
}

TEST_P(MediaSweep, EveryExportWayKeepsTheTracksToTheirEnds)
{
    const MediaTimeRange whole { 0, MediaAnalysis::videoInfo(m_url).duration };
    const QString folder = test::makeTempDir();
    std::atomic<double> fraction { 0 };
    const struct {
        const char *name;
        VideoExportOptions options;
        bool copies;
    } ways[] = {
        { "passthrough", {}, true },
        { "passthrough without sound", { .stripAudio = true }, true },
        { "transcode", { .frameRate = VideoFrameRateOption::fps10 }, false },
    };
    for (const auto &way : ways) {
        SCOPED_TRACE(way.name);
        const QString output = folder + QStringLiteral("/%1.mp4").arg(QString::fromLatin1(way.name).replace(u' ', u'-'));
        try {
            MediaExportEngine::exportVideo(m_url, whole, way.options, QUrl::fromLocalFile(output), {}, fraction);
        } catch (const TolvaneError &error) {
            ADD_FAILURE() << error.detail().toStdString();
            continue;
        }
        const Probed out = probed(output);
        // A codec MP4 cannot hold is re-encoded in a passthrough too.
        const bool copied = way.copies && out.codec == m_probe.codec;
        EXPECT_EQ(out.size, copied ? m_probe.size : encodedSize(m_probe.size));
        EXPECT_NEAR(out.pictures, m_probe.pictures, 0.15);
        const bool sound = !way.options.stripAudio && m_probe.sound > 0;
        EXPECT_EQ(out.streams, sound ? 2 : 1);
        if (sound) {
            EXPECT_NEAR(out.sound, m_probe.sound, 0.1);
        }
    }

    const QString gif = folder + QStringLiteral("/clip.gif");
    try {
        MediaExportEngine::exportGIF(m_url, whole, VideoFrameRateOption::original, VideoResolutionOption::original, 0, QUrl::fromLocalFile(gif), {},
                                     fraction);
        const Probed out = probed(gif);
        EXPECT_EQ(out.size, encodedSize(m_probe.size));
        EXPECT_NEAR(out.duration, m_probe.pictures, 0.15);
    } catch (const TolvaneError &error) {
        ADD_FAILURE() << "gif: " << error.detail().toStdString();
    }

    if (m_probe.sound > 0) {
        const QString sound = folder + QStringLiteral("/sound.wav");
        try {
            MediaExportEngine::exportAudio(m_url, whole, { AudioExportFormat::wav, AudioBitRateOption::k256, AudioSampleRateOption::original },
                                           QUrl::fromLocalFile(sound), {}, fraction);
            EXPECT_NEAR(test::probeNumber(test::probe(sound, QStringLiteral("audio")).stream, "duration"), m_probe.sound, 0.05);
        } catch (const TolvaneError &error) {
            ADD_FAILURE() << "audio: " << error.detail().toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Files, MediaSweep, ::testing::ValuesIn(samples()), [](const auto &info) {
    return QString::fromLatin1(info.param.file).replace(u'.', u'_').replace(u'-', u'_').toStdString();
});

} // namespace
} // namespace tolvane
