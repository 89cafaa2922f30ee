// Real files made by ffmpeg at their edges (frames of one and two pixels, an
// odd width, tracks that end apart both ways) and as cameras and phones make
// them (4:2:2 and 10-bit pictures, a display matrix, non-square pixels,
// transport streams, tracks that start late), each read as the application
// reads it: the media facts, the first frame, thumbnails, the playback model
// on the real player into the application's picture, every export way and
// the frame capture, each result checked against ffprobe.
#include "app/audio/mediaplayback.h"
#include "app/audio/qtplatformplayer.h"
#include "app/audio/videoframeview.h"
#include "app/video/mediaexportengine.h"
#include "app/video/mediaexportoptions.h"
#include "app/video/videofirstframe.h"
#include "app/video/videoframecapture.h"

#include "core/base/tolvaneerror.h"
#include "core/media/mediaanalysis.h"
#include "tests/core/media/fieldpictures.h"
#include "tests/core/media/mediafixtures.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QVideoFrame>
#include <QVideoSink>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>

namespace tolvane {
namespace {

using test::makeMedia;

QStringList lavfi(const QString &source) { return { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), source }; }
QStringList pictures(double seconds) { return lavfi(QStringLiteral("testsrc2=size=64x48:rate=10:duration=%1").arg(seconds)); }
QStringList tone(double seconds) { return lavfi(QStringLiteral("sine=frequency=440:sample_rate=48000:duration=%1").arg(seconds)); }
// A picture that stays the same, so that any frame of it is the first.
QStringList bars(double seconds)
{
    return lavfi(QStringLiteral("smptehdbars=size=64x48:rate=10:duration=%1").arg(seconds));
}
QStringList late(double seconds, const QStringList &input)
{
    return QStringList { QStringLiteral("-itsoffset"), QString::number(seconds) } + input;
}

QStringList arguments(const char *text) { return QString::fromLatin1(text).split(u' ', Qt::SkipEmptyParts); }

// The file as ffprobe reads it: the first video stream's size, and where each
// track's packets end (seconds from the track's first packet; 0 without the track).
struct Probed {
    QSize size;
    QSize turned; // turned by the display matrix
    QSize display; // turned, with square pixels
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
    const QStringList aspect = video.stream.value(QLatin1String("sample_aspect_ratio")).toString().split(u':');
    const double pixel = aspect.size() == 2 && aspect[0].toDouble() > 0 && aspect[1].toDouble() > 0 ? aspect[0].toDouble() / aspect[1].toDouble() : 1;
    result.display = result.size;
    if (pixel > 1)
        result.display.setWidth(int(std::lround(result.size.width() * pixel)));
    else if (pixel < 1)
        result.display.setHeight(int(std::lround(result.size.height() / pixel)));
    result.turned = result.size;
    for (const QJsonValue &side : video.stream.value(QLatin1String("side_data_list")).toArray()) {
        if (std::abs(side.toObject().value(QLatin1String("rotation")).toInt()) % 180 == 90) {
            result.display.transpose();
            result.turned.transpose();
        }
    }
    result.codec = video.stream.value(QLatin1String("codec_name")).toString();
    result.duration = test::probeNumber(video.format, "duration");
    result.streams = video.format.value(QLatin1String("nb_streams")).toInt();
    result.pictures = trackEnd(path, "v:0");
    result.sound = trackEnd(path, "a:0");
    return result;
}

// The size an export that re-encodes gives the picture: even sides, at least 2.
QSize encodedSize(QSize size) { return renderSize(VideoResolutionOption::original, QSizeF(size)); }

// ffmpeg's first picture of the file as RGB bytes, upright at the size given.
QByteArray ffmpegFirstPicture(const QString &path, QSize size)
{
    QProcess process;
    process.start(QStringLiteral("ffmpeg"),
        { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-nostdin"), QStringLiteral("-i"), path, QStringLiteral("-frames:v"),
            QStringLiteral("1"), QStringLiteral("-vf"), QStringLiteral("scale=%1:%2").arg(size.width()).arg(size.height()), QStringLiteral("-f"),
            QStringLiteral("rawvideo"), QStringLiteral("-pix_fmt"), QStringLiteral("rgb24"), QStringLiteral("-") });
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

// The application's Qt player without a sound server, as on a machine
// without one: video still plays. Before the first player of the process.
void useApplicationsPlayer()
{
    static QTemporaryDir runtime;
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    qputenv("PULSE_RUNTIME_PATH", QDir(runtime.path()).filePath(QStringLiteral("pulse")).toUtf8());
    qunsetenv("PULSE_SERVER");
}

struct Sample {
    const char *name;
    const char *file;
    QStringList inputs;
    const char *encoding;
    // Every picture the same (the bars): the one playing is ffmpeg's first.
    bool still = false;
    // A second pass that copies the made file with these arguments.
    const char *remux = nullptr;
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
        { "4:2:2 H.264 with sound", "camera-422.mp4", bars(2) + tone(2), "-c:v libx264 -pix_fmt yuv422p -c:a aac", true },
        { "4:2:2 H.264 with sound, QuickTime", "capture-422.mov", bars(2) + tone(2), "-c:v libx264 -pix_fmt yuv422p -c:a aac", true },
        { "HEVC Main10", "phone-main10.mp4", bars(2) + tone(2), "-c:v libx265 -pix_fmt yuv420p10le -x265-params log-level=error -tag:v hvc1 -c:a aac", true },
        { "VP9 10-bit with Opus", "download-vp9-10bit.webm", bars(2) + tone(2), "-c:v libvpx-vp9 -pix_fmt yuv420p10le -c:a libopus", true },
        { "AV1 10-bit", "download-av1-10bit.mkv", bars(2) + tone(2), "-c:v libaom-av1 -cpu-used 8 -pix_fmt yuv420p10le -c:a libopus", true },
        { "portrait phone clip", "portrait.mp4", pictures(2) + tone(2), "-c:v libx264 -pix_fmt yuv420p -c:a aac", false, "-c copy -metadata:s:v:0 rotate=90" },
        { "anamorphic 4:3 pixels", "anamorphic.mp4", pictures(2) + tone(2), "-vf scale=96:72,setsar=4/3 -c:v libx264 -pix_fmt yuv420p -c:a aac" },
        { "PAL widescreen pixels", "pal-wide.mkv", pictures(2) + tone(2), "-vf scale=90:72,setsar=64/45 -c:v libx264 -pix_fmt yuv420p -c:a aac" },
        { "camcorder transport stream", "camcorder.m2ts", pictures(3) + tone(3), "-c:v libx264 -pix_fmt yuv420p -g 15 -c:a aac" },
        { "interlaced transport stream", "interlaced.mts", pictures(3) + tone(3),
            "-vf scale=64:48 -c:v libx264 -flags +ildct+ilme -x264opts tff=1 -pix_fmt yuv420p -g 15 -c:a aac" },
        { "sound starts late", "sound-late.mp4", pictures(3) + late(0.5, tone(2.5)), "-c:v libx264 -pix_fmt yuv420p -c:a aac" },
        { "pictures start late", "pictures-late.mkv", late(1.02, pictures(2)) + tone(3), "-c:v libx264 -pix_fmt yuv420p -c:a aac" },
    };
    return rows;
}

class MediaSweep : public ::testing::TestWithParam<Sample>
{
protected:
    static void SetUpTestSuite() { useApplicationsPlayer(); }

    void SetUp() override
    {
        const Sample &sample = GetParam();
        m_path = makeMedia(QString::fromLatin1(sample.file), sample.inputs + arguments(sample.encoding));
        if (sample.remux)
            m_path = makeMedia(QString::fromLatin1(sample.file), QStringList { QStringLiteral("-i"), m_path } + arguments(sample.remux));
        m_url = QUrl::fromLocalFile(m_path);
        m_probe = probed(m_path);
        ASSERT_FALSE(m_probe.size.isEmpty()) << "ffprobe reads the made file";
    }

    QString m_path;
    QUrl m_url;
    Probed m_probe;
};

TEST_P(MediaSweep, FactsFramesAndThumbnailsAgreeWithFFprobe)
{
    const MediaVideoInfo info = MediaAnalysis::videoInfo(m_url);
    EXPECT_EQ(info.size.toSize(), m_probe.turned);
    EXPECT_NEAR(info.duration, m_probe.duration, 0.05);
    EXPECT_NEAR(info.frameRate, 10, 0.01);

    const QImage frame = MediaAnalysis::videoFrame(m_url, 0);
    ASSERT_EQ(frame.size(), m_probe.display) << "upright, with square pixels";
    EXPECT_LT(meanDifference(frame, ffmpegFirstPicture(m_path, m_probe.display)), 12) << "the first frame is ffmpeg's picture";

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
    EXPECT_EQ(first.image().size(), m_probe.display);

    const QImage captured = QImage::fromData(VideoFrameCapture::framePNG(m_url, std::min(1.0, info.duration / 2), {}));
    EXPECT_EQ(captured.size(), m_probe.display) << "the frame capture is the picture at full size, upright, with square pixels";
}

TEST_P(MediaSweep, PlaysInTheModelToItsEndWithPictures)
{
    auto media = std::make_shared<MediaPlayback>(m_url, FileCategory::video, nullptr, std::make_unique<QtPlatformPlayer>());
    auto &player = static_cast<QtPlatformPlayer &>(media->player());
    // The application's picture, at the picture's own size.
    VideoFrameView view;
    view.resize(m_probe.display);
    QSize shown;
    QImage playing;
    QObject::connect(view.videoSink(), &QVideoSink::videoFrameChanged, [&](const QVideoFrame &frame) {
        if (frame.isValid())
            shown = frame.size();
        if (player.rate() != 0 && playing.isNull() && view.latch().conversions() > 0)
            playing = view.currentImage();
    });
    player.setVideoOutput(view.videoSink());
    media->setAutoplay(false);
    media->load();
    ASSERT_TRUE(test::waitUntil([&] { return media->isLoaded() || media->error(); }, 20000));
    ASSERT_FALSE(media->error()) << media->error()->toStdString();
    EXPECT_NEAR(media->duration(), m_probe.duration, 0.05);
    ASSERT_TRUE(media->video());
    view.setSourceShape(media->video()->pixelAspect, media->video()->rotation);
    ASSERT_TRUE(media->summary());
    EXPECT_TRUE(media->summary()->startsWith(QString::number(m_probe.turned.width()) + QChar(0x00D7) + QString::number(m_probe.turned.height())))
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
    EXPECT_FALSE(view.hasFailedFrame());
    ASSERT_FALSE(playing.isNull()) << "the pictures show while it plays";
    EXPECT_EQ(playing.size(), m_probe.display) << "upright, with square pixels";
    if (GetParam().still) {
        EXPECT_LT(meanDifference(playing, ffmpegFirstPicture(m_path, m_probe.display)), 12) << "the playing picture is ffmpeg's";
    }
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
        EXPECT_EQ(out.size, copied ? m_probe.size : encodedSize(m_probe.display));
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
        EXPECT_EQ(out.size, encodedSize(m_probe.display));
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

// The first time sound is heard in the file, in seconds of its presentation;
// -1 for silence throughout.
double soundOnset(const QString &path)
{
    QProcess process;
    process.start(QStringLiteral("ffmpeg"),
        { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-nostdin"), QStringLiteral("-i"), path, QStringLiteral("-vn"), QStringLiteral("-ac"),
            QStringLiteral("1"), QStringLiteral("-ar"), QStringLiteral("48000"), QStringLiteral("-f"), QStringLiteral("s16le"), QStringLiteral("-") });
    EXPECT_TRUE(process.waitForFinished(60000));
    const QByteArray pcm = process.readAllStandardOutput();
    const auto *samples = reinterpret_cast<const qint16 *>(pcm.constData());
    for (qsizetype i = 0; i < pcm.size() / 2; ++i) {
        if (std::abs(int(samples[i])) > 3000)
            return double(i) / 48000;
    }
    return -1;
}

// A clip of pictures that show their number: luma 16 + 7 n, 10 a second.
QStringList countingPictures(double seconds)
{
    return lavfi(QStringLiteral("nullsrc=size=64x48:rate=10:duration=%1,geq=lum='16+7*N':cb=128:cr=128").arg(seconds));
}

// The number a picture of the counting clip shows; -1 for none.
int frameNumber(const QImage &image)
{
    if (image.isNull())
        return -1;
    const double luma = qRed(image.pixel(image.width() / 2, image.height() / 2)) * 219.0 / 255.0 + 16;
    return int(std::lround((luma - 16) / 7));
}

// The picture that shows at seconds of the file's time line by ffprobe: the
// last whose time from the file's start is at or before it.
int ffprobePictureAt(const QString &path, double seconds)
{
    const double start = test::probeNumber(test::probe(path, QStringLiteral("video")).format, "start_time");
    QProcess process;
    process.start(QStringLiteral("ffprobe"),
        { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"), QStringLiteral("v:0"), QStringLiteral("-show_entries"),
            QStringLiteral("frame=pts_time"), QStringLiteral("-of"), QStringLiteral("csv=p=0"), path });
    EXPECT_TRUE(process.waitForFinished(60000));
    QList<double> times;
    for (const QByteArray &line : process.readAllStandardOutput().split('\n')) {
        bool ok = false;
        const double time = line.trimmed().split(',').value(0).toDouble(&ok);
        if (ok)
            times.append(time - start);
    }
    std::sort(times.begin(), times.end());
    int index = -1;
    for (qsizetype i = 0; i < times.size(); ++i) {
        if (times[i] <= seconds + 1e-6)
            index = int(i);
    }
    return index;
}

class TrackTimeLine : public ::testing::Test
{
};

// Sound that starts half a second after the pictures, silent until 3.5 s of
// the file: every way of exporting 2.973 s for 2 s hears it begin where
// ffmpeg's own trim of that span does.
TEST_F(TrackTimeLine, ExportsHearALateTrackWhereFFmpegsTrimDoes)
{
    const QString source = makeMedia(QStringLiteral("sound-late.mp4"),
        lavfi(QStringLiteral("testsrc2=size=64x48:rate=30:duration=6"))
            + late(0.5, lavfi(QStringLiteral("aevalsrc=if(gte(t\\,3)\\,0.5*sin(2*PI*440*t)\\,0):s=48000:d=5.5")))
            + arguments("-c:v libx264 -pix_fmt yuv420p -c:a aac"));
    const QUrl url = QUrl::fromLocalFile(source);
    const QString folder = test::makeTempDir();
    const QString trimmed = makeMedia(QStringLiteral("ffmpeg-trim.wav"), arguments("-ss 2.973 -t 2 -i") + QStringList { source } + arguments("-vn"));
    const double expected = soundOnset(trimmed);
    ASSERT_NEAR(expected, 3.5 - 2.973, 0.03) << "ffmpeg's trim hears the tone where the file has it";
    const MediaTimeRange clip { 2.973, 2 };
    std::atomic<double> fraction { 0 };
    const struct
    {
        const char *name;
        std::function<void(const QUrl &)> run;
    } ways[] = {
        { "passthrough.mp4", [&](const QUrl &to) { MediaExportEngine::exportVideo(url, clip, {}, to, {}, fraction); } },
        { "passthrough.mov", [&](const QUrl &to) { MediaExportEngine::exportVideo(url, clip, { .format = VideoExportFormat::mov }, to, {}, fraction); } },
        { "h264.mp4", [&](const QUrl &to) { MediaExportEngine::exportVideo(url, clip, { .frameRate = VideoFrameRateOption::fps15 }, to, {}, fraction); } },
        { "hevc.mp4", [&](const QUrl &to) { MediaExportEngine::exportVideo(url, clip, { .format = VideoExportFormat::mp4HEVC }, to, {}, fraction); } },
        { "sound.m4a", [&](const QUrl &to) { MediaExportEngine::exportAudio(url, clip, { AudioExportFormat::m4a }, to, {}, fraction); } },
        { "sound.wav", [&](const QUrl &to) { MediaExportEngine::exportAudio(url, clip, { AudioExportFormat::wav }, to, {}, fraction); } },
        { "sound.flac", [&](const QUrl &to) { MediaExportEngine::exportFLAC(url, clip, AudioSampleRateOption::original, to, {}, fraction); } },
        { "sound.aiff", [&](const QUrl &to) { MediaExportEngine::exportAudio(url, clip, { AudioExportFormat::aiff }, to, {}, fraction); } },
    };
    for (const auto &way : ways) {
        SCOPED_TRACE(way.name);
        const QString output = folder + u'/' + QString::fromLatin1(way.name);
        try {
            way.run(QUrl::fromLocalFile(output));
        } catch (const TolvaneError &error) {
            ADD_FAILURE() << error.description().toStdString() << ' ' << error.detail().toStdString();
            continue;
        }
        EXPECT_NEAR(soundOnset(output), expected, 0.03);
    }
}

// Pictures that start 1.02 s after the sound: a frame read, a capture and a
// clip's first picture are the ones of that time in the file, as ffprobe places them.
TEST_F(TrackTimeLine, FramesOfLatePicturesAreThoseOfTheFilesTime)
{
    const QString source
        = makeMedia(QStringLiteral("pictures-late.mkv"), late(1.02, countingPictures(3)) + tone(4.2) + arguments("-c:v libx264 -qp 0 -g 8 -c:a aac"));
    const QUrl url = QUrl::fromLocalFile(source);
    for (const double seconds : { 1.55, 2.373, 3.66 }) {
        SCOPED_TRACE(seconds);
        const int expected = ffprobePictureAt(source, seconds);
        ASSERT_GT(expected, 0);
        EXPECT_EQ(frameNumber(MediaAnalysis::videoFrame(url, seconds)), expected) << "the frame read";
        EXPECT_EQ(frameNumber(QImage::fromData(VideoFrameCapture::framePNG(url, seconds, {}))), expected) << "the capture";
    }
    const QString clip = test::makeTempDir() + QStringLiteral("/clip.mp4");
    std::atomic<double> fraction { 0 };
    MediaExportEngine::exportVideo(url, { 2.373, 1 }, { .frameRate = VideoFrameRateOption::fps10 }, QUrl::fromLocalFile(clip), {}, fraction);
    EXPECT_EQ(frameNumber(MediaAnalysis::videoFrame(QUrl::fromLocalFile(clip), 0.05)), ffprobePictureAt(source, 2.373 + 0.05));
}

// A camcorder's transport stream, whose seeks land anywhere between
// keyframes: a frame read, a capture and a clip start at the picture of
// their time, decoded on from the keyframe before it.
TEST(TransportStream, SeeksLandOnThePictureOfTheTime)
{
    for (const char *file : { "camcorder.m2ts", "interlaced.mts" }) {
        SCOPED_TRACE(file);
        const bool interlaced = QByteArray(file).startsWith("interlaced");
        const QString source = makeMedia(QString::fromLatin1(file),
            countingPictures(3.1) + tone(3.1)
                + arguments(interlaced ? "-c:v libx264 -flags +ildct+ilme -x264opts tff=1 -qp 0 -g 15 -c:a aac" : "-c:v libx264 -qp 0 -g 15 -c:a aac"));
        const QUrl url = QUrl::fromLocalFile(source);
        for (const double seconds : { 0.95, 2.55, 2.85 }) {
            SCOPED_TRACE(seconds);
            const int expected = ffprobePictureAt(source, seconds);
            EXPECT_EQ(frameNumber(MediaAnalysis::videoFrame(url, seconds)), expected) << "the frame read";
            EXPECT_EQ(frameNumber(QImage::fromData(VideoFrameCapture::framePNG(url, seconds, {}))), expected) << "the capture";
        }
        const QList<QImage> thumbnails = MediaAnalysis::videoThumbnails(url, 6, 32);
        ASSERT_EQ(thumbnails.size(), 6);
        const QString clip = test::makeTempDir() + QStringLiteral("/clip.mp4");
        std::atomic<double> fraction { 0 };
        MediaExportEngine::exportVideo(url, { 2.55, 0.5 }, { .frameRate = VideoFrameRateOption::fps10 }, QUrl::fromLocalFile(clip), {}, fraction);
        EXPECT_EQ(frameNumber(MediaAnalysis::videoFrame(QUrl::fromLocalFile(clip), 0.01)), ffprobePictureAt(source, 2.56)) << "the clip's first picture";
    }
}

// The pictures ffmpeg decodes from the file, and the number the first shows.
struct Decoded {
    int pictures = 0;
    int first = -1;
};

Decoded ffmpegDecoded(const QString &path)
{
    QProcess process;
    process.start(QStringLiteral("ffmpeg"), { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-nostdin"), QStringLiteral("-i"), path,
                                                QStringLiteral("-map"), QStringLiteral("0:v:0"), QStringLiteral("-f"), QStringLiteral("rawvideo"),
                                                QStringLiteral("-pix_fmt"), QStringLiteral("gray"), QStringLiteral("-") });
    EXPECT_TRUE(process.waitForFinished(60000));
    const QByteArray gray = process.readAllStandardOutput();
    const QSize size = probed(path).size;
    const qsizetype area = qsizetype(size.width()) * size.height();
    Decoded result;
    if (area <= 0)
        return result;
    result.pictures = int(gray.size() / area);
    if (result.pictures > 0) {
        const double luma = uchar(gray[area / 2 + size.width() / 2]) * 219.0 / 255.0 + 16;
        result.first = int(std::lround((luma - 16) / 7));
    }
    return result;
}

// An interlaced camcorder stream coded as field pictures, each field a packet
// of its own, 10 frames a second with sound and a keyframe every half second,
// that ffmpeg reads as 31 frames.
QString fieldCodedStream(double seconds)
{
    const QString halves = makeMedia(QStringLiteral("fields.h264"),
        // The counting clip at a height whose fields are whole macroblock rows.
        lavfi(QStringLiteral("nullsrc=size=64x64:rate=10:duration=%1,geq=lum='16+7*N':cb=128:cr=128").arg(seconds))
            + arguments("-vf setfield=tff,separatefields,setpts=N/10/TB -r 10 -c:v libx264 -x264-params "
                        "keyint=10:min-keyint=10:scenecut=0:bframes=0:ref=1:weightp=0:cabac=0:threads=1 -f h264"));
    QFile in(halves);
    EXPECT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray bytes = in.readAll();
    std::string reason;
    const std::vector<uint8_t> coded
        = test::fields::fieldPictures(std::vector<uint8_t>(bytes.begin(), bytes.end()), 5, &reason);
    EXPECT_FALSE(coded.empty()) << reason;
    const QString paff = halves + QStringLiteral(".paff.h264");
    QFile out(paff);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(reinterpret_cast<const char *>(coded.data()), qint64(coded.size()));
    out.close();
    return makeMedia(QStringLiteral("fields.mts"),
        QStringList { QStringLiteral("-i"), paff } + tone(seconds) + arguments("-c:v copy -c:a aac -f mpegts"));
}

// A field-coded transport stream reads as ffprobe reads it (its frames, not
// its fields), its frames and captures are those of their times, it plays
// to its end with pictures and plays on from a seek, and a clip of it has
// the span's frames.
TEST(TransportStream, FieldCodedPicturesReadAsTheirFrames)
{
    const QString source = fieldCodedStream(3.1);
    const Probed probe = probed(source);
    ASSERT_EQ(probe.size, QSize(64, 64));
    ASSERT_EQ(test::probe(source, QStringLiteral("video")).stream.value(QLatin1String("field_order")).toString(), QStringLiteral("tt"));
    ASSERT_EQ(ffmpegDecoded(source).pictures, 31) << "ffmpeg weaves the fields into frames";
    const QUrl url = QUrl::fromLocalFile(source);

    const MediaVideoInfo info = MediaAnalysis::videoInfo(url);
    EXPECT_EQ(info.size.toSize(), QSize(64, 64));
    EXPECT_NEAR(info.frameRate, 10, 0.01);
    EXPECT_NEAR(info.duration, probe.duration, 0.05);
    for (const double seconds : { 0.05, 0.95, 1.33, 2.55, 3.05 }) {
        SCOPED_TRACE(seconds);
        const int expected = ffprobePictureAt(source, seconds);
        ASSERT_GE(expected, 0);
        EXPECT_EQ(frameNumber(MediaAnalysis::videoFrame(url, seconds)), expected) << "the frame read";
        EXPECT_EQ(frameNumber(QImage::fromData(VideoFrameCapture::framePNG(url, seconds, {}))), expected) << "the capture";
    }
    const QList<QImage> thumbnails = MediaAnalysis::videoThumbnails(url, 6, 32);
    ASSERT_EQ(thumbnails.size(), 6);
    for (const QImage &thumbnail : thumbnails)
        EXPECT_FALSE(thumbnail.isNull());

    const QString folder = test::makeTempDir();
    const MediaTimeRange span { 1.25, 1 };
    // ffmpeg's own trim of such a stream (-ss 1.25 -t 1) starts two pictures
    // late, at 1.5 s: the span's pictures are those ffprobe places in it. A
    // clip starts at the picture that shows at its start; ffmpeg reading a
    // copy hides that picture, which starts before the copy's edit.
    const int showing = ffprobePictureAt(source, span.start);
    ASSERT_EQ(showing, 12);
    const struct {
        const char *name;
        VideoExportOptions options;
        int first;
    } ways[] = {
        { "passthrough.mp4", {}, showing + 1 },
        { "passthrough.mov", { .format = VideoExportFormat::mov }, showing + 1 },
        { "h264.mp4", { .frameRate = VideoFrameRateOption::fps10 }, showing },
        { "original-rate.mp4", { .resolution = VideoResolutionOption::p480 }, showing },
    };
    std::atomic<double> fraction { 0 };
    for (const auto &way : ways) {
        SCOPED_TRACE(way.name);
        const QString output = folder + u'/' + QString::fromLatin1(way.name);
        try {
            MediaExportEngine::exportVideo(url, span, way.options, QUrl::fromLocalFile(output), {}, fraction);
        } catch (const TolvaneError &error) {
            ADD_FAILURE() << error.description().toStdString() << ' ' << error.detail().toStdString();
            continue;
        }
        const Decoded ours = ffmpegDecoded(output);
        EXPECT_NEAR(ours.pictures, 10, 1) << "the span's frames, not its fields";
        EXPECT_EQ(ours.first, way.first) << "the span's first picture";
        EXPECT_NEAR(probed(output).duration, span.duration, 0.15);
    }
    try {
        const QString gif = folder + QStringLiteral("/clip.gif");
        MediaExportEngine::exportGIF(url, span, VideoFrameRateOption::original, VideoResolutionOption::original, 0, QUrl::fromLocalFile(gif), {},
                                     fraction);
        EXPECT_NEAR(probed(gif).duration, span.duration, 0.15);
        EXPECT_EQ(ffmpegDecoded(gif).first, showing);
        const QString sound = folder + QStringLiteral("/sound.wav");
        MediaExportEngine::exportAudio(url, span, { AudioExportFormat::wav }, QUrl::fromLocalFile(sound), {}, fraction);
        EXPECT_NEAR(test::probeNumber(test::probe(sound, QStringLiteral("audio")).stream, "duration"), span.duration, 0.05);
    } catch (const TolvaneError &error) {
        ADD_FAILURE() << error.description().toStdString() << ' ' << error.detail().toStdString();
    }

    useApplicationsPlayer();
    auto media = std::make_shared<MediaPlayback>(url, FileCategory::video, nullptr, std::make_unique<QtPlatformPlayer>());
    auto &player = static_cast<QtPlatformPlayer &>(media->player());
    VideoFrameView view;
    view.resize(64, 64);
    int playingNumber = -1;
    const double firstPicture = test::probeNumber(test::probe(source, QStringLiteral("video")).stream, "start_time");
    const double seekTo = 1.73;
    const int seekPicture = ffprobePictureAt(source, seekTo);
    int landed = -1; // the first picture near the seek's after it
    bool seeking = false;
    QObject::connect(view.videoSink(), &QVideoSink::videoFrameChanged, [&](const QVideoFrame &frame) {
        if (!frame.isValid() || player.rate() == 0)
            return;
        // The picture's number by its timestamp, 10 a second from the first picture's.
        const int number = int(std::lround((double(frame.startTime()) / 1e6 - firstPicture) * 10));
        playingNumber = std::max(playingNumber, number);
        if (seeking && landed < 0 && std::abs(number - seekPicture) <= 6)
            landed = number;
    });
    player.setVideoOutput(view.videoSink());
    media->setAutoplay(false);
    media->load();
    ASSERT_TRUE(test::waitUntil([&] { return player.itemStatus() == PlatformPlayer::ItemStatus::readyToPlay || media->error(); }, 20000));
    ASSERT_FALSE(media->error()) << media->error()->toStdString();
    EXPECT_NEAR(media->duration(), probe.duration, 0.05);
    ASSERT_TRUE(media->summary());
    EXPECT_TRUE(media->summary()->startsWith(QStringLiteral("64") + QChar(0x00D7) + QStringLiteral("64 ") + QChar(0x00B7) + QStringLiteral(" 10 fps "))) << media->summary()->toStdString();
    media->togglePlayback();
    ASSERT_TRUE(test::waitUntil([&] { return player.currentTime() > 0.3 || player.rate() == 0; }, 20000));
    ASSERT_NE(player.rate(), 0);
    seeking = true;
    media->seek(seekTo);
    ASSERT_TRUE(test::waitUntil([&] { return landed >= 0 || player.rate() == 0; }, 20000)) << "a picture near the seek's time shows";
    EXPECT_LE(landed, seekPicture) << "it plays on from the keyframe at or before the time";
    EXPECT_GE(landed, seekPicture - 5) << "at most a keyframe's distance before it";
    ASSERT_TRUE(test::waitUntil([&] { return player.rate() == 0 || media->error(); }, 30000)) << "it plays to its end";
    EXPECT_FALSE(media->error());
    EXPECT_FALSE(view.hasFailedFrame());
    EXPECT_GE(playingNumber, 28) << "the pictures play to the end";
    media->tearDown();
}

// Counts the paints of a widget.
class PaintCount : public QObject
{
public:
    explicit PaintCount(QWidget *widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// A paused video costs nothing: once the pause has settled, its picture is
// neither converted nor painted again, however long it stays paused; it
// converts and paints again when it plays.
TEST(PausedVideo, NeitherConvertsNorPaintsItsPicture)
{
    useApplicationsPlayer();
    const QUrl url = QUrl::fromLocalFile(makeMedia(QStringLiteral("paused.mp4"),
        lavfi(QStringLiteral("testsrc2=size=320x240:rate=25:duration=10")) + tone(10) + arguments("-c:v libx264 -pix_fmt yuv420p -c:a aac")));
    auto media = std::make_shared<MediaPlayback>(url, FileCategory::video, nullptr, std::make_unique<QtPlatformPlayer>());
    auto &player = static_cast<QtPlatformPlayer &>(media->player());
    VideoFrameView view;
    view.resize(320, 240);
    view.show();
    PaintCount painted(&view);
    player.setVideoOutput(view.videoSink());
    media->setAutoplay(false);
    media->load();
    ASSERT_TRUE(test::waitUntil([&] { return player.itemStatus() == PlatformPlayer::ItemStatus::readyToPlay || media->error(); }, 20000));
    ASSERT_FALSE(media->error());
    media->togglePlayback();
    ASSERT_TRUE(test::waitUntil([&] { return view.latch().conversions() > 10 && painted.paints > 10; }, 20000)) << "it plays into the picture";
    media->togglePlayback();
    ASSERT_EQ(player.rate(), 0);
    // Settled: the frames on their way when it paused have been shown.
    quint64 conversions = view.latch().conversions();
    int paints = painted.paints;
    for (int quiet = 0; quiet < 5;) {
        QTest::qWait(200);
        quiet = view.latch().conversions() == conversions && painted.paints == paints ? quiet + 1 : 0;
        conversions = view.latch().conversions();
        paints = painted.paints;
    }
    QTest::qWait(2000);
    EXPECT_EQ(view.latch().conversions(), conversions) << "frames converted while paused";
    EXPECT_EQ(painted.paints, paints) << "paints while paused";
    EXPECT_FALSE(view.currentImage().isNull()) << "the paused picture stays";
    media->togglePlayback();
    EXPECT_TRUE(test::waitUntil([&] { return view.latch().conversions() > conversions + 5 && painted.paints > paints + 5; }, 20000))
        << "it plays again into the picture";
    media->tearDown();
}

INSTANTIATE_TEST_SUITE_P(Files, MediaSweep, ::testing::ValuesIn(samples()), [](const auto &info) {
    return QString::fromLatin1(info.param.file).replace(u'.', u'_').replace(u'-', u'_').toStdString();
});

} // namespace
} // namespace tolvane
