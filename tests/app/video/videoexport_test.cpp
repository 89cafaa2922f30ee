#include "app/video/mediaexportengine.h"
#include "app/video/pictureorientation_p.h"
#include "app/video/videoexportway.h"

#include "core/base/cancellationerror.h"
#include "core/media/mediaanalysis.h"
#include "tests/core/media/mediafixtures.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QtEndian>

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>
#include <functional>
#include <thread>

namespace tolvane {
namespace {

using test::makeMedia;
using test::probeNumber;

TEST(VideoExportWay, OptionsChooseTheWay)
{
    const struct {
        const char *name;
        VideoExportOptions options;
        VideoExportWay way;
    } rows[] = {
        { "gif", { .format = VideoExportFormat::gif, .rotationDegrees = 90 }, VideoExportWay::gif },
        { "hevc", { .format = VideoExportFormat::mp4HEVC }, VideoExportWay::transcode },
        { "30 fps", { .frameRate = VideoFrameRateOption::fps30 }, VideoExportWay::transcode },
        { "720p mov", { .format = VideoExportFormat::mov, .resolution = VideoResolutionOption::p720 }, VideoExportWay::transcode },
        { "plain", {}, VideoExportWay::wholeAsset },
        { "mov", { .format = VideoExportFormat::mov }, VideoExportWay::wholeAsset },
        { "360", { .rotationDegrees = 360 }, VideoExportWay::wholeAsset },
        { "-90", { .rotationDegrees = -90 }, VideoExportWay::composition },
        { "strip", { .stripAudio = true }, VideoExportWay::composition },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(videoExportWay(row.options), row.way);
    }
    EXPECT_EQ(normalizedRotation(-90), 270);
    EXPECT_EQ(normalizedRotation(450), 90);
    EXPECT_EQ(normalizedRotation(-720), 0);
}

// ffprobe's frame count, size, codec and rotation of the video, and the stream count.
struct VideoProbe {
    QString codec;
    QString tag;
    QString frameRate;
    int frames = 0;
    int width = 0;
    int height = 0;
    double duration = 0;
    int rotation = 0;
    int streams = 0;
    int audioStreams = 0;
};

VideoProbe probeVideo(const QString &path)
{
    QProcess process;
    process.start(QStringLiteral("ffprobe"), { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-count_frames"), QStringLiteral("-show_streams"),
                                               QStringLiteral("-show_format"), QStringLiteral("-of"), QStringLiteral("json"), path });
    EXPECT_TRUE(process.waitForFinished(60000));
    const QJsonObject root = QJsonDocument::fromJson(process.readAllStandardOutput()).object();
    VideoProbe result;
    const QJsonArray streams = root.value(QLatin1String("streams")).toArray();
    result.streams = int(streams.size());
    for (const QJsonValue &value : streams) {
        const QJsonObject stream = value.toObject();
        const QString type = stream.value(QLatin1String("codec_type")).toString();
        if (type == QLatin1String("audio"))
            ++result.audioStreams;
        if (type != QLatin1String("video") || !result.codec.isEmpty())
            continue;
        result.codec = stream.value(QLatin1String("codec_name")).toString();
        result.tag = stream.value(QLatin1String("codec_tag_string")).toString();
        result.frameRate = stream.value(QLatin1String("avg_frame_rate")).toString();
        result.frames = stream.value(QLatin1String("nb_read_frames")).toString().toInt();
        result.width = stream.value(QLatin1String("width")).toInt();
        result.height = stream.value(QLatin1String("height")).toInt();
        result.duration = probeNumber(stream, "duration");
        for (const QJsonValue &side : stream.value(QLatin1String("side_data_list")).toArray()) {
            if (side.toObject().contains(QLatin1String("rotation")))
                result.rotation = side.toObject().value(QLatin1String("rotation")).toInt();
        }
    }
    return result;
}

QStringList folderFiles(const QString &folder) { return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot); }

// 10 s of 30 fps H.264 with a keyframe every 2 s, and AAC sound.
const QString &source(const char *extension)
{
    static std::map<std::string, QString> made;
    QString &path = made[extension];
    if (path.isEmpty() && std::string(extension) == "turned.mp4")
        // Shown turned by a quarter: ffprobe reads its matrix as 90 (counter-clockwise).
        path = makeMedia(QStringLiteral("turned.mp4"), { QStringLiteral("-i"), source("mp4"), QStringLiteral("-c"), QStringLiteral("copy"),
                                                         QStringLiteral("-metadata:s:v:0"), QStringLiteral("rotate=90") });
    if (path.isEmpty())
        path = makeMedia(QStringLiteral("source.") + QLatin1String(extension),
                         { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("testsrc2=size=320x240:rate=30:duration=10"),
                           QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("sine=frequency=440:duration=10"),
                           QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-preset"), QStringLiteral("ultrafast"), QStringLiteral("-g"),
                           QStringLiteral("60"), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"), QStringLiteral("-c:a"), QStringLiteral("aac") });
    return path;
}

// The first picture a player shows, as raw grey bytes, as stored unless asShown; seeking exactly to at when it is given.
QByteArray firstPicture(const QString &path, double at = -1, bool asShown = false)
{
    QStringList arguments { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-nostdin") };
    if (!asShown)
        arguments << QStringLiteral("-noautorotate");
    if (at >= 0)
        arguments << QStringLiteral("-ss") << QString::number(at);
    arguments << QStringLiteral("-i") << path << QStringLiteral("-frames:v") << QStringLiteral("1") << QStringLiteral("-f") << QStringLiteral("rawvideo")
              << QStringLiteral("-pix_fmt") << QStringLiteral("gray") << QStringLiteral("-");
    QProcess process;
    process.start(QStringLiteral("ffmpeg"), arguments);
    EXPECT_TRUE(process.waitForFinished(60000));
    return process.readAllStandardOutput();
}

TEST(VideoPassthrough, CopiesTheClipFromTheKeyframeBeforeItsStart)
{
    const struct {
        const char *name;
        const char *sourceExtension;
        VideoExportOptions options;
        const char *outputExtension;
        int rotation;
        int streams;
    } rows[] = {
        { "whole mp4", "mp4", {}, "mp4", 0, 2 },
        { "mov from mp4", "mp4", { .format = VideoExportFormat::mov }, "mov", 0, 2 },
        { "mp4 from mov", "mov", {}, "mp4", 0, 2 },
        { "turned", "mp4", { .rotationDegrees = 90 }, "mp4", -90, 2 },
        { "turned back", "mp4", { .rotationDegrees = -90 }, "mp4", 90, 2 },
        { "without sound", "mp4", { .stripAudio = true }, "mp4", 0, 1 },
        { "a turned source keeps its turn", "turned.mp4", {}, "mp4", 90, 2 },
        { "a turned source turned on to upright", "turned.mp4", { .rotationDegrees = 90 }, "mp4", 0, 2 },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const QString folder = test::makeTempDir();
        const QString destination = folder + QStringLiteral("/clip.") + QLatin1String(row.outputExtension);
        std::atomic<double> fraction { 0 };
        MediaExportEngine::exportPassthrough(QUrl::fromLocalFile(source(row.sourceExtension)), { 3.5, 3.0 }, row.options,
                                             QUrl::fromLocalFile(destination), {}, fraction);
        EXPECT_LE(fraction.load(), 0.98);
        const VideoProbe probe = probeVideo(destination);
        EXPECT_EQ(probe.codec, QStringLiteral("h264"));
        EXPECT_EQ(probe.width, 320);
        EXPECT_EQ(probe.height, 240);
        EXPECT_EQ(probe.frames, 90);
        EXPECT_NEAR(probe.duration, 3.0, 1.0 / 30 + 1e-6);
        EXPECT_EQ(probe.rotation, row.rotation);
        EXPECT_EQ(probe.streams, row.streams);
        // The pre-roll from the keyframe is hidden: the clip opens on the picture at its start.
        const QByteArray opening = firstPicture(destination);
        EXPECT_EQ(opening.size(), 320 * 240);
        EXPECT_TRUE(opening == firstPicture(source(row.sourceExtension), 3.5)) << "the first picture is not the source's at 3.5 s";
        EXPECT_FALSE(opening == firstPicture(source(row.sourceExtension), 2.0));
        EXPECT_EQ(folderFiles(folder), QStringList { QFileInfo(destination).fileName() });
    }
}

// Each track's tags (language, title) and disposition as ffmpeg's own copy of the file keeps them.
QList<QJsonObject> soundTracks(const QString &path)
{
    QProcess process;
    process.start(QStringLiteral("ffprobe"), { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"), QStringLiteral("a"),
                                               QStringLiteral("-show_entries"), QStringLiteral("stream_tags=language,title:stream_disposition=default"),
                                               QStringLiteral("-of"), QStringLiteral("json"), path });
    EXPECT_TRUE(process.waitForFinished(60000));
    QList<QJsonObject> tracks;
    for (const QJsonValue &stream : QJsonDocument::fromJson(process.readAllStandardOutput()).object().value(QLatin1String("streams")).toArray())
        tracks.append(stream.toObject());
    return tracks;
}

TEST(VideoPassthrough, KeepsEachTracksLanguageTitleAndDisposition)
{
    const QString source = makeMedia(
        QStringLiteral("tracks.mkv"),
        { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("testsrc2=size=64x48:rate=10:duration=2"), QStringLiteral("-f"),
          QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("sine=duration=2"), QStringLiteral("-map"), QStringLiteral("0:v"), QStringLiteral("-map"),
          QStringLiteral("1:a"), QStringLiteral("-map"), QStringLiteral("1:a"), QStringLiteral("-map"), QStringLiteral("1:a"), QStringLiteral("-c:v"),
          QStringLiteral("libx264"), QStringLiteral("-c:a"), QStringLiteral("aac"), QStringLiteral("-metadata:s:a:0"), QStringLiteral("language=eng"),
          QStringLiteral("-metadata:s:a:0"), QStringLiteral("title=English"), QStringLiteral("-metadata:s:a:1"), QStringLiteral("language=deu"),
          QStringLiteral("-metadata:s:a:1"), QStringLiteral("title=Deutsch"), QStringLiteral("-metadata:s:a:2"), QStringLiteral("language=fra"),
          QStringLiteral("-metadata:s:a:2"), QStringLiteral("title=Commentaire"), QStringLiteral("-disposition:a:0"), QStringLiteral("default"),
          QStringLiteral("-disposition:a:1"), QStringLiteral("0"), QStringLiteral("-disposition:a:2"), QStringLiteral("0") });
    for (const char *extension : { "mp4", "mov" }) {
        SCOPED_TRACE(extension);
        const QString folder = test::makeTempDir();
        const QString theirs = makeMedia(QStringLiteral("ffmpeg.") + QLatin1String(extension),
                                         { QStringLiteral("-i"), source, QStringLiteral("-map"), QStringLiteral("0"), QStringLiteral("-c"), QStringLiteral("copy") });
        const QString ours = folder + QStringLiteral("/ours.") + QLatin1String(extension);
        std::atomic<double> fraction { 0 };
        const VideoExportOptions options { .format = QByteArray(extension) == "mov" ? VideoExportFormat::mov : VideoExportFormat::mp4H264 };
        MediaExportEngine::exportVideo(QUrl::fromLocalFile(source), { 0, HUGE_VAL }, options, QUrl::fromLocalFile(ours), {}, fraction);
        const QList<QJsonObject> expected = soundTracks(theirs);
        ASSERT_EQ(expected.size(), 3);
        // QuickTime keeps only the languages it has codes for.
        for (const QJsonObject &track : QByteArray(extension) == "mp4" ? expected : QList<QJsonObject>()) {
            const QString language = track.value(QLatin1String("tags")).toObject().value(QLatin1String("language")).toString();
            EXPECT_TRUE(!language.isEmpty() && language != QLatin1String("und")) << "ffmpeg's copy keeps the languages";
        }
        EXPECT_EQ(soundTracks(ours), expected);
    }
}

TEST(VideoPassthrough, FailedAndCancelledCopiesKeepTheOldFile)
{
    const QByteArray whole = [] {
        QFile file(source("mp4"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }();
    // Moov first, then half of the samples.
    const QString faststart = makeMedia(QStringLiteral("fast.mp4"), { QStringLiteral("-i"), source("mp4"), QStringLiteral("-c"), QStringLiteral("copy"),
                                                                      QStringLiteral("-movflags"), QStringLiteral("+faststart") });
    QFile fast(faststart);
    ASSERT_TRUE(fast.open(QIODevice::ReadOnly));
    const QString half = test::makeTempDir() + QStringLiteral("/half.mp4");
    test::writeFile(half, fast.readAll().left(QFileInfo(faststart).size() / 2));
    const QString silent = makeMedia(QStringLiteral("sound.m4a"), { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                                                    QStringLiteral("sine=duration=2"), QStringLiteral("-c:a"), QStringLiteral("aac") });
    std::stop_source cancelled;
    cancelled.request_stop();
    const struct {
        const char *name;
        QString path;
        VideoExportOptions options;
        std::stop_token stop;
        int code; // 0: cancelled
        MediaTimeRange clip = { 0, 10 };
    } rows[] = {
        { "half a file", half, {}, {}, MediaError::decodeFailed },
        { "a clip past the end", source("mp4"), {}, {}, MediaError::decodeFailed, { 8, 4 } },
        // The pre-roll's times moved by the start no longer fit in 64 bits.
        { "a clip far past the end", source("mp4"), {}, {}, MediaError::decodeFailed, { 1e300, 4 } },
        { "half a file, turned", half, { .rotationDegrees = 90 }, {}, MediaError::decodeFailed },
        { "no video", silent, { .stripAudio = true }, {}, MediaError::exportFailed },
        { "cancelled", source("mp4"), {}, cancelled.get_token(), 0 },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const QString folder = test::makeTempDir();
        const QString destination = folder + QStringLiteral("/old.mp4");
        test::writeFile(destination, "the old file");
        std::atomic<double> fraction { 0 };
        try {
            MediaExportEngine::exportPassthrough(QUrl::fromLocalFile(row.path), row.clip, row.options, QUrl::fromLocalFile(destination), row.stop,
                                                 fraction);
            ADD_FAILURE() << "exported";
        } catch (const MediaError &error) {
            EXPECT_EQ(error.code(), row.code) << error.detail().toStdString();
        } catch (const CancellationError &) {
            EXPECT_EQ(row.code, 0);
        }
        QFile old(destination);
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), "the old file");
        EXPECT_EQ(folderFiles(folder), QStringList { QStringLiteral("old.mp4") });
    }
    EXPECT_FALSE(whole.isEmpty());
}

TEST(VideoExport, TheEntryTakesTheChosenWay)
{
    // FFV1 does not fit an MPEG-4 file: the copy becomes a re-encode.
    const QString lossless = makeMedia(QStringLiteral("lossless.mkv"), { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                                                         QStringLiteral("testsrc2=size=160x120:rate=10:duration=3"), QStringLiteral("-c:v"),
                                                                         QStringLiteral("ffv1") });
    const QString vp9 = makeMedia(QStringLiteral("vp9.webm"),
        { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("testsrc2=size=160x120:rate=10:duration=3"), QStringLiteral("-f"),
          QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("sine=duration=3"), QStringLiteral("-c:v"), QStringLiteral("libvpx-vp9"),
          QStringLiteral("-c:a"), QStringLiteral("libopus") });
    const QString flac = makeMedia(QStringLiteral("flac.mkv"), { QStringLiteral("-i"), source("mp4"), QStringLiteral("-r"), QStringLiteral("10"),
                                                                 QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-preset"),
                                                                 QStringLiteral("ultrafast"), QStringLiteral("-c:a"), QStringLiteral("flac") });
    const struct {
        const char *name;
        QString path;
        VideoExportOptions options;
        const char *extension;
        const char *codec;
        int frames;
    } rows[] = {
        { "copy", source("mp4"), {}, "mp4", "h264", 30 },
        { "gif", source("mp4"), { .format = VideoExportFormat::gif }, "gif", "gif", 15 },
        { "transcode", source("mp4"), { .frameRate = VideoFrameRateOption::fps10 }, "mp4", "h264", 10 },
        { "a codec the container cannot hold", lossless, {}, "mp4", "h264", 10 },
        // FFmpeg lists these for the container, but its muxer refuses them.
        { "VP9 and Opus in QuickTime", vp9, { .format = VideoExportFormat::mov }, "mov", "h264", 10 },
        { "VP9 in QuickTime", vp9, { .format = VideoExportFormat::mov, .stripAudio = true }, "mov", "h264", 10 },
        { "FLAC in MPEG-4", flac, {}, "mp4", "h264", 10 },
        { "VP9 and Opus in MPEG-4 are copied", vp9, {}, "mp4", "vp9", 10 },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const QString destination = test::makeTempDir() + QStringLiteral("/clip.") + QLatin1String(row.extension);
        std::atomic<double> fraction { 0 };
        try {
            MediaExportEngine::exportVideo(QUrl::fromLocalFile(row.path), { 1.0, 1.0 }, row.options, QUrl::fromLocalFile(destination), {}, fraction);
        } catch (const MediaError &error) {
            ADD_FAILURE() << error.detail().toStdString();
            continue;
        }
        const VideoProbe probe = probeVideo(destination);
        EXPECT_EQ(probe.codec, QString::fromUtf8(row.codec));
        EXPECT_EQ(probe.frames, row.frames);
    }
}

// The length of the first stream of the type, by ffprobe.
double streamLength(const QString &path, const char *type)
{
    return probeNumber(test::probe(path, QString::fromLatin1(type)).stream, "duration");
}

// Runs one export way of the engine on the clip.
using ExportWay = void (*)(const QUrl &, MediaTimeRange, const QUrl &, std::atomic<double> &);

const struct NamedWay {
    const char *name;
    const char *extension;
    ExportWay run;
} exportWays[] = {
    { "passthrough", "mp4",
      [](const QUrl &from, MediaTimeRange clip, const QUrl &to, std::atomic<double> &fraction) { MediaExportEngine::exportVideo(from, clip, {}, to, {}, fraction); } },
    { "passthrough without sound", "mp4",
      [](const QUrl &from, MediaTimeRange clip, const QUrl &to, std::atomic<double> &fraction) {
          MediaExportEngine::exportVideo(from, clip, { .stripAudio = true }, to, {}, fraction);
      } },
    { "transcode", "mp4",
      [](const QUrl &from, MediaTimeRange clip, const QUrl &to, std::atomic<double> &fraction) {
          MediaExportEngine::exportVideo(from, clip, { .frameRate = VideoFrameRateOption::fps10 }, to, {}, fraction);
      } },
    { "gif", "gif",
      [](const QUrl &from, MediaTimeRange clip, const QUrl &to, std::atomic<double> &fraction) {
          MediaExportEngine::exportVideo(from, clip, { .format = VideoExportFormat::gif, .frameRate = VideoFrameRateOption::fps10 }, to, {}, fraction);
      } },
    { "wav", "wav",
      [](const QUrl &from, MediaTimeRange clip, const QUrl &to, std::atomic<double> &fraction) {
          MediaExportEngine::exportAudio(from, clip, { AudioExportFormat::wav, AudioBitRateOption::k256, AudioSampleRateOption::original }, to, {}, fraction);
      } },
    { "m4a", "m4a",
      [](const QUrl &from, MediaTimeRange clip, const QUrl &to, std::atomic<double> &fraction) {
          MediaExportEngine::exportAudio(from, clip, { AudioExportFormat::m4a, AudioBitRateOption::k256, AudioSampleRateOption::original }, to, {}, fraction);
      } },
    { "flac", "flac",
      [](const QUrl &from, MediaTimeRange clip, const QUrl &to, std::atomic<double> &fraction) {
          MediaExportEngine::exportFLAC(from, clip, AudioSampleRateOption::original, to, {}, fraction);
      } },
};

TEST(MediaExport, EveryWayRefusesAClipWithoutLengthAndKeepsTheOldFile)
{
    const MediaTimeRange clips[] = { { 0, 0 }, { 4, 0 }, { 0, -1 }, { 0, std::nan("") } };
    for (const NamedWay &way : exportWays) {
        for (const MediaTimeRange &clip : clips) {
            SCOPED_TRACE(std::string(way.name) + " from " + std::to_string(clip.start) + " for " + std::to_string(clip.duration));
            const QString folder = test::makeTempDir();
            const QString destination = folder + QStringLiteral("/old.") + QLatin1String(way.extension);
            test::writeFile(destination, "the old file");
            std::atomic<double> fraction { 0 };
            try {
                way.run(QUrl::fromLocalFile(source("mp4")), clip, QUrl::fromLocalFile(destination), fraction);
                ADD_FAILURE() << "an empty clip was exported";
            } catch (const MediaError &error) {
                EXPECT_EQ(error.code(), MediaError::exportFailed);
                EXPECT_EQ(error.detail(), QStringLiteral("the clip is empty"));
            }
            QFile old(destination);
            ASSERT_TRUE(old.open(QIODevice::ReadOnly));
            EXPECT_EQ(old.readAll(), "the old file");
            EXPECT_EQ(folderFiles(folder), QStringList { QFileInfo(destination).fileName() });
        }
    }
}

TEST(MediaExport, AClipToTheEndRunsAsLongAsTheFileSays)
{
    const MediaTimeRange toTheEnd { 0, HUGE_VAL };
    for (const NamedWay &way : exportWays) {
        SCOPED_TRACE(way.name);
        const QString destination = test::makeTempDir() + QStringLiteral("/whole.") + QLatin1String(way.extension);
        std::atomic<double> fraction { 0 };
        try {
            way.run(QUrl::fromLocalFile(source("mp4")), toTheEnd, QUrl::fromLocalFile(destination), fraction);
        } catch (const MediaError &error) {
            ADD_FAILURE() << error.detail().toStdString();
            continue;
        }
        EXPECT_NEAR(probeNumber(test::probe(destination, QStringLiteral("")).format, "duration"), 10, 0.15);
    }
    // An elementary stream says nothing of its length.
    const QString elementary = makeMedia(QStringLiteral("plain.h264"), { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                                                         QStringLiteral("testsrc2=size=64x48:rate=25:duration=2"), QStringLiteral("-c:v"),
                                                                         QStringLiteral("libx264"), QStringLiteral("-bf"), QStringLiteral("0") });
    const QString folder = test::makeTempDir();
    std::atomic<double> fraction { 0 };
    try {
        MediaExportEngine::exportVideo(QUrl::fromLocalFile(elementary), toTheEnd, {}, QUrl::fromLocalFile(folder + QStringLiteral("/whole.mp4")), {},
                                       fraction);
        ADD_FAILURE() << "exported without a length";
    } catch (const MediaError &error) {
        EXPECT_EQ(error.code(), MediaError::exportFailed);
        EXPECT_EQ(error.detail(), QStringLiteral("the media does not say how long it is"));
    }
    EXPECT_TRUE(folderFiles(folder).isEmpty());
}

double pictureDistance(const QByteArray &one, const QByteArray &other);

// The picture at the index, as ffmpeg decodes the file, in grey.
QByteArray pictureNumber(const QString &path, int index)
{
    QProcess process;
    process.start(QStringLiteral("ffmpeg"), { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-nostdin"), QStringLiteral("-i"), path,
                                              QStringLiteral("-vf"), QStringLiteral("select=eq(n\\,%1)").arg(index), QStringLiteral("-frames:v"),
                                              QStringLiteral("1"), QStringLiteral("-f"), QStringLiteral("rawvideo"), QStringLiteral("-pix_fmt"),
                                              QStringLiteral("gray"), QStringLiteral("-") });
    EXPECT_TRUE(process.waitForFinished(60000));
    return process.readAllStandardOutput();
}

TEST(VideoExport, AnElementaryStreamIsTimedByItsFrames)
{
    // 2 s at 25 fps, picture n in luma 16 + 4n, keyframes every 10 pictures; with
    // pictures stored out of their order (B-frames), its packets cannot be
    // timed by their place.
    const auto elementary = [](const char *name, const char *bframes) {
        return makeMedia(QString::fromLatin1(name), { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                                      QStringLiteral("testsrc2=size=64x48:rate=25:duration=2"), QStringLiteral("-vf"),
                                                      QStringLiteral("geq=lum=16+N*4:cb=128:cr=128"), QStringLiteral("-c:v"),
                                                      QStringLiteral("libx264"), QStringLiteral("-g"), QStringLiteral("10"), QStringLiteral("-bf"),
                                                      QString::fromLatin1(bframes), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p") });
    };
    const QString inOrder = elementary("in-order.h264", "0");
    const QString reordered = elementary("reordered.h264", "3");
    const struct {
        const char *name;
        QString path;
        VideoExportOptions options;
        MediaTimeRange clip;
        int frames;
        int firstPicture; // of the source
    } rows[] = {
        { "copied whole", inOrder, {}, { 0, 2 }, 50, 0 },
        { "copied from a picture between keyframes", inOrder, {}, { 0.84, 0.6 }, 15, 21 },
        { "reordered, re-encoded whole", reordered, {}, { 0, 2 }, 50, 0 },
        { "reordered, re-encoded from a picture between keyframes", reordered, {}, { 0.84, 0.6 }, 15, 21 },
        // At 10 fps the first picture stands for those up to 0.05 s: the last of them.
        { "transcoded whole", inOrder, { .frameRate = VideoFrameRateOption::fps10 }, { 0, 2 }, 20, 1 },
        { "transcoded reordered", reordered, { .frameRate = VideoFrameRateOption::fps10 }, { 0, 2 }, 20, 1 },
        { "transcoded from the middle", reordered, { .frameRate = VideoFrameRateOption::fps24 }, { 1.2, 0.5 }, 12, 30 },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const QString destination = test::makeTempDir() + QStringLiteral("/clip.mp4");
        std::atomic<double> fraction { 0 };
        try {
            MediaExportEngine::exportVideo(QUrl::fromLocalFile(row.path), row.clip, row.options, QUrl::fromLocalFile(destination), {}, fraction);
        } catch (const MediaError &error) {
            ADD_FAILURE() << error.detail().toStdString();
            continue;
        }
        const VideoProbe probe = probeVideo(destination);
        EXPECT_EQ(probe.codec, QStringLiteral("h264"));
        EXPECT_EQ(probe.width, 64);
        EXPECT_EQ(probe.frames, row.frames);
        EXPECT_NEAR(probe.duration, row.clip.duration, 0.05);
        const QByteArray opening = firstPicture(destination);
        ASSERT_EQ(opening.size(), 64 * 48);
        EXPECT_LT(pictureDistance(opening, pictureNumber(row.path, row.firstPicture)), 2.0) << "the clip opens on the source's picture at its start";
        EXPECT_GT(pictureDistance(opening, pictureNumber(row.path, row.firstPicture + 1)), 3.0);
    }
}

TEST(VideoTranscode, HevcTakesPicturesBelowItsEncodersLeastSize)
{
    const struct {
        const char *name;
        QSize source;
        QSize exported; // even sides, at least 2
    } rows[] = {
        { "one pixel", { 1, 1 }, { 2, 2 } },
        { "narrow and low", { 31, 7 }, { 30, 6 } },
        { "low", { 64, 8 }, { 64, 8 } },
        { "narrow", { 8, 40 }, { 8, 40 } },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const QString path = makeMedia(QStringLiteral("small.mp4"),
            { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("testsrc2=size=64x48:rate=10:duration=1"),
                QStringLiteral("-vf"), QStringLiteral("scale=%1:%2,setsar=1").arg(row.source.width()).arg(row.source.height()), QStringLiteral("-c:v"),
                QStringLiteral("libx264"), QStringLiteral("-pix_fmt"), QStringLiteral("yuv444p") });
        const QString destination = test::makeTempDir() + QStringLiteral("/clip.mp4");
        std::atomic<double> fraction { 0 };
        try {
            MediaExportEngine::exportVideo(QUrl::fromLocalFile(path), { 0, 1 }, { .format = VideoExportFormat::mp4HEVC }, QUrl::fromLocalFile(destination),
                                           {}, fraction);
        } catch (const MediaError &error) {
            ADD_FAILURE() << error.detail().toStdString();
            continue;
        }
        const VideoProbe probe = probeVideo(destination);
        EXPECT_EQ(probe.codec, QStringLiteral("hevc"));
        EXPECT_EQ(probe.tag, QStringLiteral("hvc1"));
        EXPECT_EQ(QSize(probe.width, probe.height), row.exported);
        EXPECT_EQ(probe.frames, 10);
        EXPECT_EQ(firstPicture(destination).size(), row.exported.width() * row.exported.height()) << "decoded at the exported size";
    }
}

TEST(MediaExport, TracksOfUnequalLengthExportWhole)
{
    // 3 s of one track beside a shorter one, untrimmed: each way exports every track to its own end.
    const struct {
        const char *name;
        const char *file;
        double pictures;
        double sound;
    } rows[] = {
        { "sound ends early", "a.mp4", 3.0, 2.5 },
        { "sound ends a packet or two early", "a.mp4", 3.0, 2.95 },
        { "pictures end early", "a.mp4", 2.5, 3.0 },
        // No lengths per track: each ends where the input does.
        { "sound ends early in matroska", "a.mkv", 3.0, 2.9 },
        { "pictures end early in matroska", "a.mkv", 2.9, 3.0 },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const QString path = makeMedia(QString::fromLatin1(row.file),
            { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("testsrc2=size=64x48:rate=10:duration=%1").arg(row.pictures),
              QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
              QStringLiteral("sine=frequency=440:sample_rate=48000:duration=%1").arg(row.sound),
              QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-preset"), QStringLiteral("ultrafast"), QStringLiteral("-pix_fmt"),
              QStringLiteral("yuv420p"), QStringLiteral("-c:a"), QStringLiteral("aac") });
        const QUrl source = QUrl::fromLocalFile(path);
        const MediaTimeRange whole { 0, MediaAnalysis::videoInfo(source).duration };
        ASSERT_NEAR(whole.duration, 3.0, 0.05);
        const QString folder = test::makeTempDir();
        std::atomic<double> fraction { 0 };
        const QString copied = folder + QStringLiteral("/copied.mp4");
        const QString transcoded = folder + QStringLiteral("/transcoded.mp4");
        const QString sound = folder + QStringLiteral("/sound.wav");
        try {
            ASSERT_TRUE(MediaExportEngine::exportPassthrough(source, whole, {}, QUrl::fromLocalFile(copied), {}, fraction));
            MediaExportEngine::exportTranscode(source, whole, { .frameRate = VideoFrameRateOption::fps10 }, QUrl::fromLocalFile(transcoded), {}, fraction);
            MediaExportEngine::exportAudio(source, whole, { AudioExportFormat::wav, AudioBitRateOption::k256, AudioSampleRateOption::original },
                                           QUrl::fromLocalFile(sound), {}, fraction);
        } catch (const MediaError &error) {
            FAIL() << error.detail().toStdString();
        }
        for (const QString &movie : { copied, transcoded }) {
            SCOPED_TRACE(movie.toStdString());
            EXPECT_NEAR(streamLength(movie, "video"), row.pictures, 0.15);
            EXPECT_NEAR(streamLength(movie, "audio"), row.sound, 0.1);
        }
        EXPECT_NEAR(streamLength(sound, "audio"), row.sound, 0.05);
    }
}

// A copy of the file whose bytes from..to (shares of its size) have every seventh one flipped.
QString damagedCopy(const QString &path, double from, double to)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    for (qsizetype i = qsizetype(double(bytes.size()) * from); i < qsizetype(double(bytes.size()) * to); i += 7)
        bytes[i] = char(bytes[i] ^ 0x5A);
    const QString copy = test::makeTempDir() + QStringLiteral("/damaged.") + QFileInfo(path).suffix();
    test::writeFile(copy, bytes);
    return copy;
}

TEST(MediaExport, DamagedPacketsAreSkippedAndTheTracksKeepTheirTimes)
{
    // 6 s of H.264 and AAC; ffmpeg finds a picture and 13 sound packets it cannot decode.
    const QString whole = makeMedia(QStringLiteral("six.mp4"),
        { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("testsrc2=size=320x240:rate=30:duration=6"),
          QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("sine=frequency=440:duration=6"), QStringLiteral("-c:v"),
          QStringLiteral("libx264"), QStringLiteral("-preset"), QStringLiteral("ultrafast"), QStringLiteral("-g"), QStringLiteral("30"),
          QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"), QStringLiteral("-c:a"), QStringLiteral("aac") });
    const QUrl damaged = QUrl::fromLocalFile(damagedCopy(whole, 0.5, 0.55));
    const MediaTimeRange clip { 0, 6 };
    // 2 s of VP8 and Vorbis: 50 picture packets, fewer than a long stream's floor.
    const QString vp8 = makeMedia(QStringLiteral("short.webm"),
        { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("testsrc=size=160x120:rate=25"), QStringLiteral("-f"),
          QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("sine=d=2"), QStringLiteral("-t"), QStringLiteral("2"), QStringLiteral("-c:v"),
          QStringLiteral("libvpx"), QStringLiteral("-c:a"), QStringLiteral("libvorbis") });
    // A copy whose packets of one stream are made noise where the expression of their number n holds.
    const auto noisy = [&](const char *name, const QString &from, const char *stream, const char *which) {
        return QUrl::fromLocalFile(makeMedia(QString::fromLatin1(name), { QStringLiteral("-i"), from, QStringLiteral("-c"), QStringLiteral("copy"),
                                                                          QStringLiteral("-bsf:") + QLatin1String(stream),
                                                                          QStringLiteral("noise=amount=") + QLatin1String(which) }));
    };
    const QUrl onePictureDamaged = noisy("one.webm", vp8, "v", "if(eq(n\\,20)\\,1\\,0)");
    const MediaTimeRange shortClip { 0, 2 };
    const QString folder = test::makeTempDir();
    std::atomic<double> fraction { 0 };
    const struct {
        const char *name;
        const char *file;
        const char *type;
        double length;
        std::function<void(const QUrl &)> run;
    } rows[] = {
        { "wav", "sound.wav", "audio", 6.0,
          [&](const QUrl &to) {
              MediaExportEngine::exportAudio(damaged, clip, { AudioExportFormat::wav, AudioBitRateOption::k256, AudioSampleRateOption::original }, to, {},
                                             fraction);
          } },
        { "flac", "sound.flac", "audio", 6.0,
          [&](const QUrl &to) { MediaExportEngine::exportFLAC(damaged, clip, AudioSampleRateOption::hz48000, to, {}, fraction); } },
        { "transcode", "clip.mp4", "video", 6.0,
          [&](const QUrl &to) { MediaExportEngine::exportTranscode(damaged, clip, { .frameRate = VideoFrameRateOption::fps10 }, to, {}, fraction); } },
        { "gif", "clip.gif", "video", 6.0,
          [&](const QUrl &to) {
              MediaExportEngine::exportGIF(damaged, clip, VideoFrameRateOption::fps10, VideoResolutionOption::p480, 0, to, {}, fraction);
          } },
        { "one of a short clip's pictures", "short.mp4", "video", 2.0,
          [&](const QUrl &to) { MediaExportEngine::exportVideo(onePictureDamaged, shortClip, {}, to, {}, fraction); } },
        { "one of a short clip's pictures, gif", "short.gif", "video", 2.0,
          [&](const QUrl &to) { MediaExportEngine::exportVideo(onePictureDamaged, shortClip, { .format = VideoExportFormat::gif }, to, {}, fraction); } },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const QString destination = folder + QLatin1Char('/') + QLatin1String(row.file);
        try {
            row.run(QUrl::fromLocalFile(destination));
        } catch (const MediaError &error) {
            ADD_FAILURE() << error.detail().toStdString();
            continue;
        }
        const test::Probe probe = test::probe(destination, QString::fromLatin1(row.type));
        const double length = probeNumber(probe.stream, "duration") > 0 ? probeNumber(probe.stream, "duration") : probeNumber(probe.format, "duration");
        // Skipped sound is silence: the sound keeps its length and its times.
        EXPECT_NEAR(length, row.length, 0.05);
    }

    // More damage than media, or a stream of which nothing decodes: the export
    // fails, says so, and keeps the old file.
    const QUrl ruined = QUrl::fromLocalFile(damagedCopy(whole, 0.1, 0.9));
    const QUrl noPicture = noisy("nopicture.webm", vp8, "v", "1");
    const QUrl fewPictures = noisy("few.webm", vp8, "v", "if(mod(n\\,4)\\,1\\,0)");
    const QUrl firstPictures = noisy("first.webm", vp8, "v", "if(lt(n\\,5)\\,0\\,1)");
    // 1 s of AAC in Matroska, which gives the stream no length of its own.
    const QUrl noSound = noisy("nosound.mka",
                               makeMedia(QStringLiteral("second.mka"), { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                                                         QStringLiteral("sine=d=1"), QStringLiteral("-c:a"), QStringLiteral("aac") }),
                               "a", "1");
    // TTA fits no movie: it is re-encoded beside the pictures.
    const QUrl noTta = QUrl::fromLocalFile(makeMedia(QStringLiteral("notta.mkv"), { QStringLiteral("-i"), vp8, QStringLiteral("-c:v"), QStringLiteral("copy"),
                                                                                     QStringLiteral("-c:a"), QStringLiteral("tta"), QStringLiteral("-bsf:a"),
                                                                                     QStringLiteral("noise=amount=1") }));
    // Pictures to 2.5 s beside 3 s of sound: a clip from 2.7 s holds no picture.
    const QUrl shortPictures = QUrl::fromLocalFile(makeMedia(QStringLiteral("tail.mp4"),
        { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("testsrc2=size=64x48:rate=10:duration=2.5"),
          QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("sine=duration=3"), QStringLiteral("-c:v"), QStringLiteral("libx264"),
          QStringLiteral("-preset"), QStringLiteral("ultrafast"), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"), QStringLiteral("-c:a"), QStringLiteral("aac") }));
    const MediaTimeRange tail { 2.7, 0.3 };
    const AudioExportOptions wav { AudioExportFormat::wav, AudioBitRateOption::k256, AudioSampleRateOption::original };
    const struct {
        const char *name;
        const char *file;
        std::function<void(const QUrl &)> run;
    } failing[] = {
        { "most of the sound", "ruined.wav", [&](const QUrl &to) { MediaExportEngine::exportAudio(ruined, clip, wav, to, {}, fraction); } },
        { "every picture, mp4", "none.mp4", [&](const QUrl &to) { MediaExportEngine::exportVideo(noPicture, shortClip, {}, to, {}, fraction); } },
        { "every picture, mov", "none.mov",
          [&](const QUrl &to) { MediaExportEngine::exportVideo(noPicture, shortClip, { .format = VideoExportFormat::mov }, to, {}, fraction); } },
        { "every picture, transcoded", "none.mp4",
          [&](const QUrl &to) { MediaExportEngine::exportVideo(noPicture, shortClip, { .frameRate = VideoFrameRateOption::fps30 }, to, {}, fraction); } },
        { "every picture, hevc", "none.mp4",
          [&](const QUrl &to) { MediaExportEngine::exportVideo(noPicture, shortClip, { .format = VideoExportFormat::mp4HEVC }, to, {}, fraction); } },
        { "every picture, without sound", "none.mp4",
          [&](const QUrl &to) { MediaExportEngine::exportVideo(noPicture, shortClip, { .stripAudio = true }, to, {}, fraction); } },
        { "every picture, gif", "none.gif",
          [&](const QUrl &to) { MediaExportEngine::exportVideo(noPicture, shortClip, { .format = VideoExportFormat::gif }, to, {}, fraction); } },
        { "three of four pictures", "few.mp4", [&](const QUrl &to) { MediaExportEngine::exportVideo(fewPictures, shortClip, {}, to, {}, fraction); } },
        { "three of four pictures, gif", "few.gif",
          [&](const QUrl &to) { MediaExportEngine::exportVideo(fewPictures, shortClip, { .format = VideoExportFormat::gif }, to, {}, fraction); } },
        { "all pictures after the fifth", "first.mp4",
          [&](const QUrl &to) { MediaExportEngine::exportVideo(firstPictures, shortClip, { .stripAudio = true }, to, {}, fraction); } },
        { "every sound packet of a short clip", "none.wav",
          [&](const QUrl &to) { MediaExportEngine::exportAudio(noSound, { 0, 1 }, wav, to, {}, fraction); } },
        { "every sound packet beside the pictures", "silent.mp4",
          [&](const QUrl &to) { MediaExportEngine::exportVideo(noTta, shortClip, {}, to, {}, fraction); } },
        { "no picture in the clip, transcoded", "tail.mp4",
          [&](const QUrl &to) { MediaExportEngine::exportVideo(shortPictures, tail, { .frameRate = VideoFrameRateOption::fps10 }, to, {}, fraction); } },
        { "no picture in the clip, gif", "tail.gif",
          [&](const QUrl &to) { MediaExportEngine::exportVideo(shortPictures, tail, { .format = VideoExportFormat::gif }, to, {}, fraction); } },
    };
    for (const auto &row : failing) {
        SCOPED_TRACE(row.name);
        const QString into = test::makeTempDir();
        const QString destination = into + QLatin1Char('/') + QLatin1String(row.file);
        test::writeFile(destination, "the old file");
        try {
            row.run(QUrl::fromLocalFile(destination));
            ADD_FAILURE() << "a damaged stream exported";
        } catch (const MediaError &error) {
            EXPECT_EQ(error.code(), MediaError::decodeFailed) << error.detail().toStdString();
            // What failed, in words.
            EXPECT_TRUE(error.detail().contains(QRegularExpression(QStringLiteral("(picture|sound) packets could( not)? be decoded|has no picture"))))
                << error.detail().toStdString();
        }
        QFile old(destination);
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), "the old file");
        EXPECT_EQ(folderFiles(into), QStringList { QLatin1String(row.file) });
    }
}

TEST(VideoTranscode, FrameRate)
{
    const struct {
        VideoFrameRateOption option;
        double nominal;
        int expected;
    } rows[] = {
        { VideoFrameRateOption::original, 30000.0 / 1001, 30 }, { VideoFrameRateOption::original, 24000.0 / 1001, 24 },
        { VideoFrameRateOption::original, 60000.0 / 1001, 60 }, { VideoFrameRateOption::original, 0, 30 },
        { VideoFrameRateOption::original, std::nan(""), 30 },   { VideoFrameRateOption::original, 0.4, 1 },
        { VideoFrameRateOption::fps15, 29.97, 15 },              { VideoFrameRateOption::fps60, 0, 60 },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.nominal);
        EXPECT_EQ(MediaExportEngine::transcodeFrameRate(row.option, row.nominal), row.expected);
    }
}

TEST(VideoTranscode, ReencodesUprightAtTheChosenSizeAndRate)
{
    const struct {
        const char *name;
        const char *sourceExtension;
        VideoExportOptions options;
        const char *outputExtension;
        const char *codec;
        int width, height, frames;
        const char *frameRate;
        int streams;
    } rows[] = {
        { "no larger than the source", "mp4", { .resolution = VideoResolutionOption::p480 }, "mp4", "h264", 320, 240, 90, "30/1", 2 },
        { "15 fps", "mp4", { .frameRate = VideoFrameRateOption::fps15 }, "mp4", "h264", 320, 240, 45, "15/1", 2 },
        { "turned", "mp4", { .frameRate = VideoFrameRateOption::fps30, .rotationDegrees = 90 }, "mp4", "h264", 240, 320, 90, "30/1", 2 },
        { "hevc", "mp4", { .format = VideoExportFormat::mp4HEVC }, "mp4", "hevc", 320, 240, 90, "30/1", 2 },
        { "mov without sound", "mp4", { .format = VideoExportFormat::mov, .resolution = VideoResolutionOption::p480, .stripAudio = true }, "mov", "h264",
          320, 240, 90, "30/1", 1 },
        { "a turned source comes out upright", "turned.mp4", { .resolution = VideoResolutionOption::p720 }, "mp4", "h264", 240, 320, 90, "30/1", 2 },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const QString folder = test::makeTempDir();
        const QString destination = folder + QStringLiteral("/clip.") + QLatin1String(row.outputExtension);
        std::atomic<double> fraction { 0 };
        MediaExportEngine::exportTranscode(QUrl::fromLocalFile(source(row.sourceExtension)), { 3.5, 3.0 }, row.options,
                                           QUrl::fromLocalFile(destination), {}, fraction);
        EXPECT_LE(fraction.load(), 0.98);
        const VideoProbe probe = probeVideo(destination);
        EXPECT_EQ(probe.codec, QString::fromUtf8(row.codec));
        if (probe.codec == QLatin1String("hevc")) {
            EXPECT_EQ(probe.tag, QStringLiteral("hvc1"));
        }
        EXPECT_EQ(probe.width, row.width);
        EXPECT_EQ(probe.height, row.height);
        EXPECT_EQ(probe.frames, row.frames);
        EXPECT_EQ(probe.frameRate, QString::fromUtf8(row.frameRate));
        EXPECT_NEAR(probe.duration, 3.0, 1.0 / 15 + 1e-6);
        EXPECT_EQ(probe.rotation, 0);
        EXPECT_EQ(probe.streams, row.streams);
        EXPECT_EQ(folderFiles(folder), QStringList { QFileInfo(destination).fileName() });
    }
}

TEST(VideoTranscode, SoundTheContainerCannotHoldBecomesAAC)
{
    // PCM does not fit an MPEG-4 file.
    const auto pcmSource = [](const char *name, const char *rate, const char *channels) {
        return makeMedia(QString::fromUtf8(name), { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                                    QStringLiteral("testsrc2=size=320x240:rate=30:duration=10"), QStringLiteral("-f"),
                                                    QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("sine=frequency=440:duration=10"),
                                                    QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-preset"),
                                                    QStringLiteral("ultrafast"), QStringLiteral("-g"), QStringLiteral("60"), QStringLiteral("-pix_fmt"),
                                                    QStringLiteral("yuv420p"), QStringLiteral("-c:a"), QStringLiteral("pcm_s16le"), QStringLiteral("-ar"),
                                                    QString::fromUtf8(rate), QStringLiteral("-ac"), QString::fromUtf8(channels) });
    };
    const QString stereo = pcmSource("stereo.mkv", "48000", "2");
    const QString surround = pcmSource("surround.mkv", "44100", "6");
    // MPEG-4 holds Vorbis only under an object type of FFmpeg's own.
    const QString vorbis = makeMedia(QStringLiteral("vorbis.mkv"), { QStringLiteral("-i"), stereo, QStringLiteral("-f"), QStringLiteral("lavfi"),
                                                                      QStringLiteral("-i"), QStringLiteral("anoisesrc=duration=10:sample_rate=48000:amplitude=0.3"),
                                                                      QStringLiteral("-map"), QStringLiteral("0:v"), QStringLiteral("-map"), QStringLiteral("1:a"),
                                                                      QStringLiteral("-c:v"), QStringLiteral("copy"), QStringLiteral("-c:a"),
                                                                      QStringLiteral("libvorbis"), QStringLiteral("-ac"), QStringLiteral("2") });
    const struct {
        const char *name;
        QString path;
        VideoExportOptions options;
        bool throughEntry;
        int frames;
        int rate;
        int channels;
    } rows[] = {
        { "a copy falls back to a re-encode", stereo, {}, true, 90, 48000, 2 },
        { "Vorbis is re-encoded in a copy", vorbis, {}, true, 90, 48000, 2 },
        { "Vorbis is re-encoded in a transcode", vorbis, { .frameRate = VideoFrameRateOption::fps15 }, false, 45, 48000, 2 },
        { "transcode", stereo, { .frameRate = VideoFrameRateOption::fps15 }, false, 45, 48000, 2 },
        { "more than two channels", surround, { .resolution = VideoResolutionOption::p480 }, false, 90, 44100, 2 },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const QString folder = test::makeTempDir();
        const QString destination = folder + QStringLiteral("/clip.mp4");
        std::atomic<double> fraction { 0 };
        if (row.throughEntry)
            MediaExportEngine::exportVideo(QUrl::fromLocalFile(row.path), { 3.5, 3.0 }, row.options, QUrl::fromLocalFile(destination), {}, fraction);
        else
            MediaExportEngine::exportTranscode(QUrl::fromLocalFile(row.path), { 3.5, 3.0 }, row.options, QUrl::fromLocalFile(destination), {},
                                               fraction);
        const VideoProbe video = probeVideo(destination);
        EXPECT_EQ(video.codec, QStringLiteral("h264"));
        EXPECT_EQ(video.frames, row.frames);
        EXPECT_EQ(video.streams, 2);
        const test::Probe sound = test::probe(destination, QStringLiteral("audio"));
        EXPECT_EQ(sound.stream.value(QLatin1String("codec_name")).toString(), QStringLiteral("aac"));
        EXPECT_EQ(sound.stream.value(QLatin1String("sample_rate")).toString().toInt(), row.rate);
        EXPECT_EQ(sound.stream.value(QLatin1String("channels")).toInt(), row.channels);
        EXPECT_NEAR(probeNumber(sound.stream, "duration"), 3.0, 0.05);
        EXPECT_GT(probeNumber(sound.stream, "bit_rate"), 150000);
        EXPECT_EQ(folderFiles(folder), QStringList { QStringLiteral("clip.mp4") });
    }
}

TEST(PictureOrientation, TurnsAndMirrorsBecomeFilters)
{
    using mediaio::PictureOrientation;
    const struct {
        const char *name;
        PictureOrientation matrix;
        int turn;
        const char *filters;
        bool swaps;
    } rows[] = {
        { "upright", {}, 0, "", false },
        { "a quarter", {}, 90, "transpose=clock,", true },
        { "a half", {}, 180, "hflip,vflip,", false },
        { "three quarters", {}, 270, "transpose=cclock,", true },
        { "a full turn", {}, 360, "", false },
        { "mirrored", { -1, 0, 0, 1 }, 0, "hflip,", false },
        { "upside down", { 1, 0, 0, -1 }, 0, "vflip,", false },
        { "mirrored, then a quarter", { -1, 0, 0, 1 }, 90, "transpose=clock_flip,", true },
        { "mirrored, then a half", { -1, 0, 0, 1 }, 180, "vflip,", false },
        { "transposed", { 0, 1, 1, 0 }, 0, "transpose=cclock_flip,", true },
        { "a quarter in the matrix, a quarter back", { 0, 1, -1, 0 }, 270, "", false },
        { "30 degrees is upright", { 0.866, 0.5, -0.5, 0.866 }, 0, "", false },
        { "80 degrees is a quarter", { 0.174, 0.985, -0.985, 0.174 }, 0, "transpose=clock,", true },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const PictureOrientation shown = row.matrix.turnedClockwise(row.turn);
        EXPECT_EQ(shown.filters(), QString::fromUtf8(row.filters));
        if (shown.axisAligned()) {
            EXPECT_EQ(shown.swapsSides(), row.swaps);
        }
    }
}

// A copy of an MPEG-4 file whose video track carries the display matrix {a b 0 c d 0 x y 1}.
QString withTrackMatrix(const QString &path, const char *name, std::array<qint32, 4> abcd, qint32 x, qint32 y)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    const auto matrix = [](std::array<qint32, 9> values) {
        QByteArray out(36, '\0');
        for (int i = 0; i < 9; ++i)
            qToBigEndian(values[size_t(i)], out.data() + 4 * i);
        return out;
    };
    const QByteArray identity = matrix({ 0x10000, 0, 0, 0, 0x10000, 0, 0, 0, 0x40000000 });
    // The movie header's matrix comes first, then the video track's.
    const qsizetype movie = bytes.indexOf(identity);
    const qsizetype track = bytes.indexOf(identity, movie + 36);
    EXPECT_GT(track, movie);
    bytes.replace(track, 36, matrix({ abcd[0] * 0x10000, abcd[1] * 0x10000, 0, abcd[2] * 0x10000, abcd[3] * 0x10000, 0, x, y, 0x40000000 }));
    const QString copy = test::makeTempDir() + QLatin1Char('/') + QLatin1String(name);
    test::writeFile(copy, bytes);
    return copy;
}

// The mean difference of two grey pictures of one size, 255 when the sizes differ.
double pictureDistance(const QByteArray &one, const QByteArray &other)
{
    if (one.size() != other.size() || one.isEmpty())
        return 255;
    double sum = 0;
    for (qsizetype i = 0; i < one.size(); ++i)
        sum += std::abs(int(quint8(one[i])) - int(quint8(other[i])));
    return sum / double(one.size());
}

// The first picture as FFmpeg's own player draws it, the display matrix applied.
QByteArray shownPicture(const QString &path, double at) { return firstPicture(path, at, true); }

TEST(VideoTranscode, MirroredSourcesComeOutAsShown)
{
    const QString plain = makeMedia(QStringLiteral("plain.mp4"), { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                                                   QStringLiteral("testsrc2=size=320x240:rate=30:duration=6"), QStringLiteral("-c:v"),
                                                                   QStringLiteral("libx264"), QStringLiteral("-preset"), QStringLiteral("ultrafast"),
                                                                   QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p") });
    const struct {
        const char *name;
        std::array<qint32, 4> abcd;
        qint32 x, y;
        qint64 turn;
        int width, height;
    } rows[] = {
        { "mirrored", { -1, 0, 0, 1 }, 320 << 16, 0, 0, 320, 240 },
        { "transposed", { 0, 1, 1, 0 }, 0, 0, 0, 240, 320 },
        { "mirrored and turned by the user", { -1, 0, 0, 1 }, 320 << 16, 0, 90, 240, 320 },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const QString source = withTrackMatrix(plain, "shown.mp4", row.abcd, row.x, row.y);
        const QString destination = test::makeTempDir() + QStringLiteral("/clip.mp4");
        std::atomic<double> fraction { 0 };
        MediaExportEngine::exportTranscode(QUrl::fromLocalFile(source), { 3.5, 1.0 }, { .rotationDegrees = row.turn },
                                           QUrl::fromLocalFile(destination), {}, fraction);
        const VideoProbe probe = probeVideo(destination);
        EXPECT_EQ(probe.width, row.width);
        EXPECT_EQ(probe.height, row.height);
        EXPECT_EQ(probe.rotation, 0);
        const QByteArray exported = firstPicture(destination);
        if (row.turn == 0) {
            // As FFmpeg's player shows the source.
            EXPECT_LT(pictureDistance(exported, shownPicture(source, 3.5)), 4.0);
        }
        // The passthrough copy keeps the matrix, mirror and all, and shows the same.
        const QString copy = test::makeTempDir() + QStringLiteral("/copy.mp4");
        MediaExportEngine::exportPassthrough(QUrl::fromLocalFile(source), { 3.5, 1.0 }, { .rotationDegrees = row.turn }, QUrl::fromLocalFile(copy), {},
                                             fraction);
        EXPECT_LT(pictureDistance(exported, shownPicture(copy, 0)), 4.0);
        EXPECT_GT(pictureDistance(firstPicture(destination), firstPicture(source, 3.5)), 10.0) << "drawn as stored";
    }
}

TEST(VideoTranscode, FailedAndCancelledTranscodesKeepTheOldFile)
{
    const QString faststart = makeMedia(QStringLiteral("fast.mp4"), { QStringLiteral("-i"), source("mp4"), QStringLiteral("-c"), QStringLiteral("copy"),
                                                                      QStringLiteral("-movflags"), QStringLiteral("+faststart") });
    QFile fast(faststart);
    ASSERT_TRUE(fast.open(QIODevice::ReadOnly));
    const QString half = test::makeTempDir() + QStringLiteral("/half.mp4");
    test::writeFile(half, fast.readAll().left(QFileInfo(faststart).size() / 2));
    const QString sound = makeMedia(QStringLiteral("sound.m4a"), { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                                                   QStringLiteral("sine=duration=2"), QStringLiteral("-c:a"), QStringLiteral("aac") });
    std::stop_source cancelled;
    cancelled.request_stop();
    const struct {
        const char *name;
        QString path;
        std::stop_token stop;
        int code; // 0: cancelled
        MediaTimeRange clip = { 0, 10 };
    } rows[] = {
        { "half a file", half, {}, MediaError::decodeFailed },
        // Every packet decodes; the file just ends before the clip does.
        { "a clip past the end", source("mp4"), {}, MediaError::decodeFailed, { 8, 4 } },
        { "no video", sound, {}, MediaError::exportFailed },
        { "cancelled", source("mp4"), cancelled.get_token(), 0 },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const QString folder = test::makeTempDir();
        const QString destination = folder + QStringLiteral("/old.mp4");
        test::writeFile(destination, "the old file");
        std::atomic<double> fraction { 0 };
        try {
            MediaExportEngine::exportTranscode(QUrl::fromLocalFile(row.path), row.clip, { .frameRate = VideoFrameRateOption::fps10 },
                                               QUrl::fromLocalFile(destination), row.stop, fraction);
            ADD_FAILURE() << "exported";
        } catch (const MediaError &error) {
            EXPECT_EQ(error.code(), row.code) << error.detail().toStdString();
        } catch (const CancellationError &) {
            EXPECT_EQ(row.code, 0);
        }
        QFile old(destination);
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), "the old file");
        EXPECT_EQ(folderFiles(folder), QStringList { QStringLiteral("old.mp4") });
    }
}

// The frame delays (centiseconds) and the loop count of a GIF file's bytes.
struct GifFacts {
    QList<int> delays;
    int loops = -1;
};

GifFacts gifFacts(const QByteArray &bytes)
{
    GifFacts facts;
    const qsizetype netscape = bytes.indexOf("NETSCAPE2.0");
    if (netscape >= 0 && netscape + 15 < bytes.size())
        facts.loops = quint8(bytes[netscape + 13]) | (quint8(bytes[netscape + 14]) << 8);
    // Graphic control extensions: 21 F9 04 flags delay(2, little-endian) index 00.
    for (qsizetype at = bytes.indexOf(QByteArray("\x21\xF9\x04", 3)); at >= 0 && at + 8 <= bytes.size();
         at = bytes.indexOf(QByteArray("\x21\xF9\x04", 3), at + 8)) {
        if (bytes[at + 7] == 0)
            facts.delays.append(quint8(bytes[at + 4]) | (quint8(bytes[at + 5]) << 8));
    }
    return facts;
}

TEST(GifExport, LoopsForEverAtTheChosenRateAndSize)
{
    EXPECT_EQ(MediaExportEngine::gifFrameRate(VideoFrameRateOption::original), 15);
    EXPECT_EQ(MediaExportEngine::gifFrameRate(VideoFrameRateOption::fps60), 30);
    EXPECT_EQ(MediaExportEngine::gifFrameRate(VideoFrameRateOption::fps24), 24);
    const struct {
        const char *name;
        const char *sourceExtension;
        VideoFrameRateOption rate;
        VideoResolutionOption resolution;
        qint64 rotation;
        int frames, width, height;
        double delay; // mean, centiseconds
    } rows[] = {
        { "original rate", "mp4", VideoFrameRateOption::original, VideoResolutionOption::original, 0, 15, 320, 240, 100.0 / 15 },
        { "60 is 30", "mp4", VideoFrameRateOption::fps60, VideoResolutionOption::original, 0, 30, 320, 240, 100.0 / 30 },
        { "turned", "mp4", VideoFrameRateOption::fps10, VideoResolutionOption::p480, 90, 10, 240, 320, 10 },
        { "a turned source comes out upright", "turned.mp4", VideoFrameRateOption::fps10, VideoResolutionOption::original, 0, 10, 240, 320, 10 },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const QString folder = test::makeTempDir();
        const QString destination = folder + QStringLiteral("/clip.gif");
        test::writeFile(destination, "the old file");
        std::atomic<double> fraction { 0 };
        MediaExportEngine::exportGIF(QUrl::fromLocalFile(source(row.sourceExtension)), { 2.0, 1.0 }, row.rate, row.resolution, row.rotation,
                                     QUrl::fromLocalFile(destination), {}, fraction);
        EXPECT_GE(fraction.load(), 0.75);
        EXPECT_LE(fraction.load(), 0.98);
        const VideoProbe probe = probeVideo(destination);
        EXPECT_EQ(probe.codec, QStringLiteral("gif"));
        EXPECT_EQ(probe.width, row.width);
        EXPECT_EQ(probe.height, row.height);
        QFile file(destination);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const GifFacts facts = gifFacts(file.readAll());
        EXPECT_EQ(facts.loops, 0);
        EXPECT_EQ(facts.delays.size(), row.frames);
        double sum = 0;
        for (int delay : facts.delays)
            sum += delay;
        EXPECT_NEAR(sum / std::max<qsizetype>(facts.delays.size(), 1), row.delay, 0.5);
        EXPECT_EQ(folderFiles(folder), QStringList { QStringLiteral("clip.gif") });
    }
}

TEST(GifExport, ACancelInEitherPassLeavesNoFile)
{
    const struct {
        const char *name;
        double from, to; // progress of the pass
    } rows[] = {
        { "while the palette is built", 0.05, 0.75 },
        { "while the frames are written", 0.76, 0.98 },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const QString folder = test::makeTempDir();
        const QString destination = folder + QStringLiteral("/old.gif");
        test::writeFile(destination, "the old file");
        std::atomic<double> fraction { 0 };
        std::atomic<double> cancelledAt { -1 };
        std::atomic<bool> done { false };
        std::stop_source stop;
        std::thread watcher([&] {
            while (!done.load()) {
                const double now = fraction.load();
                if (now >= row.from) {
                    cancelledAt.store(now);
                    stop.request_stop();
                    return;
                }
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
        });
        bool cancelled = false;
        try {
            MediaExportEngine::exportGIF(QUrl::fromLocalFile(source("mp4")), { 0, 10 }, VideoFrameRateOption::fps10, VideoResolutionOption::original, 0,
                                         QUrl::fromLocalFile(destination), stop.get_token(), fraction);
        } catch (const CancellationError &) {
            cancelled = true;
        }
        done.store(true);
        watcher.join();
        EXPECT_TRUE(cancelled);
        EXPECT_GE(cancelledAt.load(), row.from);
        EXPECT_LT(cancelledAt.load(), row.to);
        QFile old(destination);
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), "the old file");
        EXPECT_EQ(folderFiles(folder), QStringList { QStringLiteral("old.gif") });
    }
}

TEST(GifExport, FailedAndCancelledGifsKeepTheOldFile)
{
    const QString faststart = makeMedia(QStringLiteral("fast.mp4"), { QStringLiteral("-i"), source("mp4"), QStringLiteral("-c"), QStringLiteral("copy"),
                                                                      QStringLiteral("-movflags"), QStringLiteral("+faststart") });
    QFile fast(faststart);
    ASSERT_TRUE(fast.open(QIODevice::ReadOnly));
    const QString half = test::makeTempDir() + QStringLiteral("/half.mp4");
    test::writeFile(half, fast.readAll().left(QFileInfo(faststart).size() / 2));
    const QString sound = makeMedia(QStringLiteral("sound.m4a"), { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                                                   QStringLiteral("sine=duration=2"), QStringLiteral("-c:a"), QStringLiteral("aac") });
    std::stop_source cancelled;
    cancelled.request_stop();
    const struct {
        const char *name;
        QString path;
        std::stop_token stop;
        int code; // 0: cancelled
        MediaTimeRange clip = { 0, 10 };
    } rows[] = {
        { "half a file", half, {}, MediaError::decodeFailed },
        { "a clip past the end", source("mp4"), {}, MediaError::decodeFailed, { 9, 2 } },
        { "no video", sound, {}, MediaError::exportFailed },
        { "cancelled", source("mp4"), cancelled.get_token(), 0 },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const QString folder = test::makeTempDir();
        const QString destination = folder + QStringLiteral("/old.gif");
        test::writeFile(destination, "the old file");
        std::atomic<double> fraction { 0 };
        try {
            MediaExportEngine::exportGIF(QUrl::fromLocalFile(row.path), row.clip, VideoFrameRateOption::fps10, VideoResolutionOption::p480, 0,
                                         QUrl::fromLocalFile(destination), row.stop, fraction);
            ADD_FAILURE() << "exported";
        } catch (const MediaError &error) {
            EXPECT_EQ(error.code(), row.code) << error.detail().toStdString();
        } catch (const CancellationError &) {
            EXPECT_EQ(row.code, 0);
        }
        QFile old(destination);
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), "the old file");
        EXPECT_EQ(folderFiles(folder), QStringList { QStringLiteral("old.gif") });
    }
}

} // namespace
} // namespace tolvane
