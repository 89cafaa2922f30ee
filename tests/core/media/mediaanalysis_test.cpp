/*
 * Checks the media reader with short clips made by ffmpeg, a few damaged fixtures and files that
 * are not media at all. Facts such as duration and sample rate are compared with what ffprobe says
 * about the same file, waveforms and frames with content whose shape is known in advance. For
 * frames, countingVideo stores the frame number as brightness and frameNumber reads it back from
 * the image. Refusals pass through errorCode, which turns a MediaError into a number, while
 * cancellation is tested as an exception of its own. The tests share helpers and constants but no
 * changing state.
 */
#include "core/media/mediaanalysis.h"

#include "core/base/cancellationerror.h"
#include "tests/core/media/mediafixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <algorithm>
#include <cerrno>
#include <cmath>

using namespace tolvane;
using test::makeMedia;

namespace {

// FFmpeg reports a system error as the negated errno value. A missing file keeps this code, which
// tells it apart from a file that exists but is not media.
constexpr int AVERROR_ENOENT_CODE = -ENOENT; // FFmpeg's AVERROR(ENOENT)

// Builds ffmpeg arguments for a 440 Hz tone. They name no codec, so unless the caller adds one,
// ffmpeg picks the default for the extension of the output file.
QStringList sine(double seconds, int rate = 44100, int channels = 2)
{
    return { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
             QStringLiteral("sine=frequency=440:sample_rate=%1:duration=%2").arg(rate).arg(seconds),
             QStringLiteral("-ac"), QString::number(channels) };
}

// The order matters, because ffmpeg uses the last value of an option that is given twice. The
// extra arguments of countingVideo replace its own -qp, -g and -bf in this way.
QStringList plus(QStringList list, const QStringList &more) { return list + more; }

// Returns 0 when the call ends without a MediaError, so comparing with 0 asks whether there was a
// refusal of any kind. Other exceptions pass through, which is why cancellation is tested with
// EXPECT_THROW.
int errorCode(const std::function<void()> &call)
{
    try {
        call();
    } catch (const MediaError &error) {
        return error.code();
    }
    return 0;
}

struct AudioCase {
    const char *name;
    const char *file;
    QStringList arguments;
    // The label that audioInfo must return, not the name of the encoder in the arguments.
    const char *codec;
};

TEST(MediaAnalysis, AudioFactsAgreeWithFFprobe)
{
    // The last two rows expect no display name: "ac-3" is the tag that MP4 uses for that codec,
    // and "vorbis" is FFmpeg's own lower-case name. The -strict -2 option is needed because
    // FFmpeg's built-in vorbis encoder counts as experimental.
    const AudioCase cases[] = {
        { "pcm16", "a.wav", plus(sine(1.5), { QStringLiteral("-c:a"), QStringLiteral("pcm_s16le") }), "PCM 16-bit" },
        { "pcm24", "a.wav", plus(sine(1.0, 48000, 1), { QStringLiteral("-c:a"), QStringLiteral("pcm_s24le") }), "PCM 24-bit" },
        { "flac", "a.flac", sine(2.0, 32000), "FLAC" },
        { "mp3", "a.mp3", sine(2.0), "MP3" },
        { "aac", "a.m4a", plus(sine(2.0), { QStringLiteral("-c:a"), QStringLiteral("aac") }), "AAC" },
        { "opus", "a.ogg", plus(sine(2.0, 48000), { QStringLiteral("-c:a"), QStringLiteral("libopus") }), "Opus" },
        { "ac3 in mp4", "a.mp4", plus(sine(2.0, 48000), { QStringLiteral("-c:a"), QStringLiteral("ac3") }), "ac-3" },
        { "vorbis", "v.ogg", plus(sine(2.0), { QStringLiteral("-c:a"), QStringLiteral("vorbis"), QStringLiteral("-strict"), QStringLiteral("-2") }), "vorbis" },
    };
    for (const AudioCase &row : cases) {
        SCOPED_TRACE(row.name);
        const QString path = makeMedia(QString::fromLatin1(row.file), row.arguments);
        const test::Probe expected = test::probe(path, QStringLiteral("audio"));
        const MediaAudioInfo info = MediaAnalysis::audioInfo(QUrl::fromLocalFile(path));
        EXPECT_EQ(info.codec, QString::fromLatin1(row.codec));
        EXPECT_EQ(info.sampleRate, test::probeNumber(expected.stream, "sample_rate"));
        EXPECT_EQ(info.channels, expected.stream.value(QLatin1String("channels")).toInt());
        // ffprobe prints the duration as decimal text, so the values are compared to within a
        // millisecond.
        EXPECT_NEAR(info.duration, test::probeNumber(expected.format, "duration"), 1e-3);
        EXPECT_GT(info.bitRate, 0);
        // No title is passed to ffmpeg here, so the field must have no value, not an empty one.
        EXPECT_FALSE(info.title.has_value());
        EXPECT_FALSE(info.artwork.has_value());
    }
}

TEST(MediaAnalysis, AnMp3WithoutASeekTableIsAsLongAsItsPackets)
{
    // Loud noise, then silence: the first frames' bit rate puts the estimate at about half.
    const QString path = makeMedia(QStringLiteral("vbr.mp3"),
        { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("anoisesrc=d=3:a=0.5:r=48000"), QStringLiteral("-f"),
            QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("anullsrc=r=48000:cl=mono"), QStringLiteral("-filter_complex"),
            QStringLiteral("[0][1]concat=n=2:v=0:a=1,atrim=0:10"), QStringLiteral("-c:a"), QStringLiteral("libmp3lame"), QStringLiteral("-q:a"),
            QStringLiteral("2"), QStringLiteral("-write_xing"), QStringLiteral("0") });
    // Makes sure that the estimate for this ten-second file really is too short. With a good
    // estimate, a reader that simply took it over would pass as well.
    const test::Probe estimated = test::probe(path, QStringLiteral("audio"));
    ASSERT_LT(test::probeNumber(estimated.format, "duration"), 8) << "the sample needs an estimate that is off";
    const MediaAudioInfo info = MediaAnalysis::audioInfo(QUrl::fromLocalFile(path));
    // An MP3 frame at 48 kHz lasts 1152 / 48000 = 0.024 s, so the tolerance leaves room for about
    // four frames of encoder delay and padding.
    EXPECT_NEAR(info.duration, 10, 0.1);
}

TEST(MediaAnalysis, BitRateRules)
{
    // The stream's own rate.
    const QString mp3 = makeMedia(QStringLiteral("a.mp3"), plus(sine(2.0), { QStringLiteral("-b:a"), QStringLiteral("128k") }));
    EXPECT_EQ(MediaAnalysis::audioInfo(QUrl::fromLocalFile(mp3)).bitRate, 128000);
    // PCM: bytes per frame x rate x 8.
    const QString wav = makeMedia(QStringLiteral("a.wav"), plus(sine(1.0, 8000, 1), { QStringLiteral("-c:a"), QStringLiteral("pcm_u8") }));
    // One byte per frame x 8000 frames x 8 bits = 64000.
    EXPECT_EQ(MediaAnalysis::audioInfo(QUrl::fromLocalFile(wav)).bitRate, 64000);
    // Neither: the file's bits less the artwork over the duration.
    const QString flac = makeMedia(QStringLiteral("a.flac"), sine(2.0));
    const MediaAudioInfo info = MediaAnalysis::audioInfo(QUrl::fromLocalFile(flac));
    // Shows that the stream states no bit rate; if it did, the first rule would apply and the last
    // one would go untested.
    ASSERT_EQ(test::probe(flac, QStringLiteral("audio")).stream.value(QLatin1String("bit_rate")).toString(), QString());
    // This file has no artwork, so its whole size counts, headers and tags included.
    EXPECT_DOUBLE_EQ(info.bitRate, double(QFileInfo(flac).size()) * 8 / info.duration);
}

TEST(MediaAnalysis, TagsAreTrimmedAndTheFirstDecides)
{
    struct Row {
        const char *name;
        const char *file;
        QStringList metadata;
        std::optional<QString> title;
        std::optional<QString> artist;
        std::optional<QString> album;
    };
    // A title made of spaces counts as absent and must not come back as an empty string. In the
    // Opus row FFmpeg attaches the comments to the stream and not to the container, so a reader
    // that looked at the container's tags alone would find nothing.
    const Row rows[] = {
        { "trimmed", "a.mp3", { QStringLiteral("-metadata"), QStringLiteral("title=  Night Train \n"), QStringLiteral("-metadata"), QStringLiteral("artist=Ana") },
          QStringLiteral("Night Train"), QStringLiteral("Ana"), std::nullopt },
        { "blank title", "a.flac", { QStringLiteral("-metadata"), QStringLiteral("title=   "), QStringLiteral("-metadata"), QStringLiteral("album=Songs") },
          std::nullopt, std::nullopt, QStringLiteral("Songs") },
        { "vorbis comments of an opus stream", "a.opus",
          { QStringLiteral("-c:a"), QStringLiteral("libopus"), QStringLiteral("-metadata"), QStringLiteral("title=Ogg Title"), QStringLiteral("-metadata"),
            QStringLiteral("album=Ogg Album") },
          QStringLiteral("Ogg Title"), std::nullopt, QStringLiteral("Ogg Album") },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const QString path = makeMedia(QString::fromLatin1(row.file), plus(sine(1.0, 48000), row.metadata));
        const MediaAudioInfo info = MediaAnalysis::audioInfo(QUrl::fromLocalFile(path));
        EXPECT_EQ(info.title, row.title);
        EXPECT_EQ(info.artist, row.artist);
        EXPECT_EQ(info.album, row.album);
    }
}

TEST(MediaAnalysis, ArtworkIsTheStoredPictureAndLeavesTheSizeRule)
{
    const QString folder = test::makeTempDir();
    const QString picture = folder + QStringLiteral("/cover.png");
    QImage cover(32, 32, QImage::Format_RGB32);
    cover.fill(Qt::red);
    // The picture must be on disk before makeMedia runs, because ffmpeg reads it as its second
    // input.
    ASSERT_TRUE(cover.save(picture));
    QFile pictureFile(picture);
    ASSERT_TRUE(pictureFile.open(QIODevice::ReadOnly));
    // ffmpeg stores the picture with -c:v copy, without decoding it, so the artwork can be
    // compared with these bytes one for one.
    const QByteArray pictureBytes = pictureFile.readAll();
    const QString path = makeMedia(QStringLiteral("covered.flac"),
                                   { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("sine=duration=2"), QStringLiteral("-i"),
                                     picture, QStringLiteral("-map"), QStringLiteral("0:a"), QStringLiteral("-map"), QStringLiteral("1:v"), QStringLiteral("-c:v"),
                                     QStringLiteral("copy"), QStringLiteral("-disposition:v"), QStringLiteral("attached_pic") });
    const MediaAudioInfo info = MediaAnalysis::audioInfo(QUrl::fromLocalFile(path));
    // Stops here if there is no artwork, because the next line dereferences it.
    ASSERT_TRUE(info.artwork.has_value());
    EXPECT_EQ(*info.artwork, pictureBytes);
    // The picture is not sound and must not raise the rate. A file of 100,000 bytes with a
    // 20,000-byte cover and 2 s of sound gives 80,000 x 8 / 2 = 320,000.
    EXPECT_DOUBLE_EQ(info.bitRate, double(QFileInfo(path).size() - pictureBytes.size()) * 8 / info.duration);
    // An attached picture is not a video.
    EXPECT_EQ(errorCode([&] { MediaAnalysis::videoInfo(QUrl::fromLocalFile(path)); }), MediaError::formatNotRecognized);
}

TEST(MediaAnalysis, VideoFactsAgreeWithFFprobeAndTurnWithTheDisplayMatrix)
{
    const QString path = makeMedia(QStringLiteral("v.mp4"), { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                                              QStringLiteral("testsrc2=size=320x240:rate=25:duration=2"), QStringLiteral("-c:v"),
                                                              QStringLiteral("libx264"), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p") });
    // Copies the encoded stream and adds a rotation, so the stored pictures stay 320 x 240. The
    // swapped size expected below can come only from applying that rotation.
    const QString turned = makeMedia(QStringLiteral("turned.mp4"), { QStringLiteral("-i"), path, QStringLiteral("-c"), QStringLiteral("copy"),
                                                                     QStringLiteral("-metadata:s:v:0"), QStringLiteral("rotate=90") });
    const test::Probe expected = test::probe(path, QStringLiteral("video"));
    const MediaVideoInfo info = MediaAnalysis::videoInfo(QUrl::fromLocalFile(path));
    EXPECT_EQ(info.size, QSizeF(expected.stream.value(QLatin1String("width")).toInt(), expected.stream.value(QLatin1String("height")).toInt()));
    // Repeats the size as plain numbers, so that the check does not rest on ffprobe's answer
    // alone.
    EXPECT_EQ(info.size, QSizeF(320, 240));
    EXPECT_EQ(info.frameRate, 25);
    EXPECT_NEAR(info.duration, test::probeNumber(expected.format, "duration"), 1e-3);
    const MediaVideoInfo turnedInfo = MediaAnalysis::videoInfo(QUrl::fromLocalFile(turned));
    EXPECT_EQ(turnedInfo.size, QSizeF(240, 320));
    // A movie without sound has no audio facts; a sound file has no video facts.
    EXPECT_EQ(errorCode([&] { MediaAnalysis::audioInfo(QUrl::fromLocalFile(path)); }), MediaError::formatNotRecognized);
    const QString sound = makeMedia(QStringLiteral("a.wav"), sine(0.5));
    EXPECT_EQ(errorCode([&] { MediaAnalysis::videoInfo(QUrl::fromLocalFile(sound)); }), MediaError::formatNotRecognized);
}

TEST(MediaAnalysis, NotMediaIsNotRecognised)
{
    const QString folder = test::makeTempDir();
    const QString text = folder + QStringLiteral("/notes.mp3");
    // The names carry media extensions, so a reader that trusted the extension would accept these
    // files.
    test::writeFile(text, QByteArray("just some words, not a sound\n").repeated(20));
    const QString empty = folder + QStringLiteral("/empty.wav");
    test::writeFile(empty);
    // A gibibyte of zeros (a sparse file): no media demuxer takes it, and probing stops at its limit.
    const QString zeros = folder + QStringLiteral("/zeros.mp4");
    {
        QFile file(zeros);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(qint64(1) << 30));
    }
    // Video is tried on the zeros alone; the loop below asks for audio facts and a waveform from
    // all three files.
    EXPECT_EQ(errorCode([&] { MediaAnalysis::videoInfo(QUrl::fromLocalFile(zeros)); }), MediaError::formatNotRecognized);
    for (const QString &path : { text, empty, zeros }) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(errorCode([&] { MediaAnalysis::audioInfo(QUrl::fromLocalFile(path)); }), MediaError::formatNotRecognized);
        EXPECT_EQ(errorCode([&] { MediaAnalysis::waveform(QUrl::fromLocalFile(path)); }), MediaError::formatNotRecognized);
    }
    EXPECT_EQ(errorCode([&] { MediaAnalysis::audioInfo(QUrl::fromLocalFile(folder + QStringLiteral("/missing.wav"))); }), AVERROR_ENOENT_CODE);
    // A device is never read: it could block or never end.
    EXPECT_EQ(errorCode([&] { MediaAnalysis::waveform(QUrl::fromLocalFile(QStringLiteral("/dev/zero"))); }), MediaError::formatNotRecognized);
}

TEST(MediaAnalysis, FixturesThatBrokeTheReaderAreRefused)
{
    // Under the sanitizers (scripts/fuzz.sh replays these too) each one also shows that nothing leaks.
    // A LIST chunk that claims gigabytes asks FFmpeg for them at once; the allocation cap refuses.
    for (const char *name : { "media/ogg-damaged-header-leaked-its-reader.ogg", "media/wav-list-chunk-claims-gigabytes.wav" }) {
        SCOPED_TRACE(name);
        const QUrl url = QUrl::fromLocalFile(test::fixturePath(QString::fromLatin1(name)));
        // The test fixes that a MediaError comes back but not which one. Both calls get each
        // fixture, since both must refuse a damaged file.
        EXPECT_NE(errorCode([&] { MediaAnalysis::audioInfo(url); }), 0);
        EXPECT_NE(errorCode([&] { MediaAnalysis::waveform(url); }), 0);
    }
}

TEST(MediaAnalysis, NestedOpensAreRefused)
{
    // A concatenation list names another file; the reader never follows it.
    const QString sound = makeMedia(QStringLiteral("a.wav"), sine(1.0));
    // The list lies beside a.wav, and the name in it is that of a real, playable file, so the
    // refusal cannot be blamed on a missing target.
    const QString list = QFileInfo(sound).absolutePath() + QStringLiteral("/list.ffconcat");
    test::writeFile(list, "ffconcat version 1.0\nfile 'a.wav'\n");
    EXPECT_EQ(errorCode([&] { MediaAnalysis::audioInfo(QUrl::fromLocalFile(list)); }), MediaError::formatNotRecognized);
}

TEST(MediaAnalysis, WebMediaSignature)
{
    const QString folder = test::makeTempDir();
    // The length is given because the bytes end with a zero; a constructor that looks for the end
    // of a C string would drop it.
    const QByteArray ebml("\x1a\x45\xdf\xa3\x01\x00", 6);
    struct Row {
        const char *name;
        QByteArray bytes;
        bool expected;
    };
    // The extension and the first bytes must both fit. Upper and lower case in the extension make
    // no difference, as clip.WEBM and song.Ogg show. Four bytes are enough for an ogg file, and
    // three are too few. The extensions mkv and opus, and a name without any, give false even with
    // bytes that another row accepts.
    const Row rows[] = {
        { "clip.WEBM", ebml, true },
        { "clip.webm", QByteArray("OggS\0", 5), false },
        { "clip.mkv", ebml, false },
        { "song.ogg", QByteArray("OggS\0\2", 6), true },
        { "song.Ogg", QByteArray("OggS", 4), true },
        { "short.ogg", QByteArray("Ogg"), false },
        { "empty.webm", QByteArray(), false },
        { "other.ogg", QByteArray("RIFF\0\0"), false },
        { "song.opus", QByteArray("OggS\0\2", 6), false },
        { "noextension", ebml, false },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const QString path = folder + QLatin1Char('/') + QLatin1String(row.name);
        test::writeFile(path, row.bytes);
        EXPECT_EQ(MediaAnalysis::hasWebMediaSignature(QUrl::fromLocalFile(path)), row.expected);
    }
    // A folder, a missing file and a web address must each give a plain false and no exception,
    // although all three names end in webm.
    ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("folder.webm")));
    EXPECT_FALSE(MediaAnalysis::hasWebMediaSignature(QUrl::fromLocalFile(folder + QStringLiteral("/folder.webm"))));
    EXPECT_FALSE(MediaAnalysis::hasWebMediaSignature(QUrl::fromLocalFile(folder + QStringLiteral("/missing.webm"))));
    EXPECT_FALSE(MediaAnalysis::hasWebMediaSignature(QUrl(QStringLiteral("https://example.org/clip.webm"))));
}

TEST(MediaAnalysis, WaveformSlots)
{
    // Silence in the first second, a tone in the second.
    const QString expression = QStringLiteral("aevalsrc=exprs='if(gte(t,1),0.5*sin(2*PI*440*t),0)':sample_rate=44100:duration=2");
    struct Row {
        const char *name;
        const char *file;
        QStringList codec;
        int quietUpTo; // slots before this one are silent
        int loudFrom; // slots from this one on hold the tone
        int loudTo; // up to this one (lossy files end with the encoder's padding)
    };
    // The 180 slots cover the whole duration, so in a file of 2 s the tone that starts at 1 s
    // begins in slot 90. The lossy rows leave a few slots around that point unchecked, as encoding
    // blurs the start. In the adpcm row a slot lasts 2.036 / 180 = 0.0113 s: the tone starts
    // within slot 88 and ends within slot 176, so the quiet part is checked up to 87 and the loud
    // part from 89 to 175.
    const Row rows[] = {
        { "wav", "s.wav", { QStringLiteral("-c:a"), QStringLiteral("pcm_f32le") }, 90, 90, 180 },
        { "flac", "s.flac", {}, 90, 90, 180 },
        // MP3 starts its first frame late; the stream's start time puts the tone back in place.
        { "mp3", "s.mp3", {}, 88, 92, 176 },
        { "aac", "s.m4a", { QStringLiteral("-c:a"), QStringLiteral("aac") }, 88, 92, 176 },
        // Only the first frame of each packet has a time; the last block is padded to 2.036 s.
        { "adpcm", "s.wav", { QStringLiteral("-c:a"), QStringLiteral("adpcm_ima_wav"), QStringLiteral("-ar"), QStringLiteral("22050") }, 88, 89, 176 },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const QString path = makeMedia(QString::fromLatin1(row.file),
                                       plus({ QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), expression }, row.codec));
        const QList<float> slots = MediaAnalysis::waveform(QUrl::fromLocalFile(path));
        // The checks below index up to slot 179, so a shorter list has to end the test here.
        ASSERT_EQ(slots.size(), 180);
        // The tone has an amplitude of 0.5, yet the highest slot must be 1: the values are
        // relative to the loudest part of the file.
        EXPECT_EQ(*std::max_element(slots.begin(), slots.end()), 1.0f);
        // The small allowance admits noise that a lossy codec adds to silence.
        for (int i = 0; i < row.quietUpTo; ++i)
            EXPECT_LT(slots[i], 0.01f) << "slot " << i;
        for (int i = row.loudFrom; i < row.loudTo; ++i)
            EXPECT_GT(slots[i], 0.5f) << "slot " << i;
    }
}

TEST(MediaAnalysis, ANonFiniteSampleIsSkipped)
{
    // Float samples of a tone, one of them not a number.
    const QString path = makeMedia(QStringLiteral("f.wav"), plus(sine(1.0, 8000, 1), { QStringLiteral("-c:a"), QStringLiteral("pcm_f32le") }));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const QByteArray bytes = file.readAll();
    // The samples start after the four letters of the chunk name and its four-byte size. If the
    // name is not found, indexOf gives -1 and the sum is 7, which the next line rejects.
    const qsizetype data = bytes.indexOf("data") + 8;
    ASSERT_GT(data, 8);
    // Has to be taken before the write below changes the file.
    const QList<float> before = MediaAnalysis::waveform(QUrl::fromLocalFile(path));
    const float nan = std::nanf("");
    // Sample 4000 of 8000, at four bytes each, lies half a second into the mono tone.
    ASSERT_TRUE(file.seek(data + 4000 * 4));
    ASSERT_EQ(file.write(reinterpret_cast<const char *>(&nan), sizeof nan), qint64(sizeof nan));
    // Closing writes out what QFile still holds in its buffer. Without it, waveform could read the
    // old bytes, since it opens the file by its path.
    file.close();
    const QList<float> after = MediaAnalysis::waveform(QUrl::fromLocalFile(path));
    ASSERT_EQ(after.size(), before.size());
    // A slot covers about 8000 / 180 = 44 samples, so leaving one out hardly changes it. A NaN
    // that got into the loudest value would instead spread to every slot that is scaled by it.
    for (qsizetype i = 0; i < after.size(); ++i)
        EXPECT_NEAR(after[i], before[i], 0.01f) << "slot " << i;
}

TEST(MediaAnalysis, SilenceGivesZerosAndNoAudioIsRefused)
{
    const QString silent = makeMedia(QStringLiteral("silent.wav"),
                                     { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("anullsrc=sample_rate=8000"),
                                       QStringLiteral("-t"), QStringLiteral("1") });
    // Silence has no loudest value to divide by. The result must still be 180 exact zeros; a 0 / 0
    // would give NaN, which compares unequal.
    EXPECT_EQ(MediaAnalysis::waveform(QUrl::fromLocalFile(silent)), QList<float>(180, 0.0f));
    const QString video = makeMedia(QStringLiteral("v.mkv"), { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                                               QStringLiteral("testsrc2=size=64x48:rate=10:duration=1"), QStringLiteral("-c:v"),
                                                               QStringLiteral("ffv1") });
    EXPECT_EQ(errorCode([&] { MediaAnalysis::waveform(QUrl::fromLocalFile(video)); }), MediaError::formatNotRecognized);
    std::stop_source stop;
    stop.request_stop();
    EXPECT_THROW(MediaAnalysis::waveform(QUrl::fromLocalFile(silent), stop.get_token()), CancellationError);
}

// A lossless video whose frame N has the luma 16 + 7 N, ten frames a second, a keyframe every 8 frames.
QString countingVideo(const QStringList &extra = {})
{
    // Three seconds at ten frames a second give frames 0 to 29 and luma values from 16 to 16 + 7 x
    // 29 = 219. All of them lie inside the video range that ends at 235, so none is clipped and no
    // two frames look alike. The B-frames make the decoding order differ from the display order.
    return makeMedia(QStringLiteral("count.mp4"), plus({ QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                                         QStringLiteral("nullsrc=size=64x48:rate=10:duration=3,geq=lum='16+7*N':cb=128:cr=128"),
                                                         QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-qp"), QStringLiteral("0"),
                                                         QStringLiteral("-g"), QStringLiteral("8"), QStringLiteral("-bf"), QStringLiteral("2"),
                                                         QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p") },
                                                       extra));
}

// The frame number that an image of the counting video shows.
int frameNumber(const QImage &image)
{
    // The picture is one even grey, so any pixel and any of its colour channels would do.
    const int grey = qRed(image.pixel(image.width() / 2, image.height() / 2));
    // Turns full-range grey back into video-range luma. Frame 10 has luma 86 and is shown as grey
    // 82; 82 x 219 / 255 + 16 gives 86.4, and 70.4 / 7 rounds to 10. Errors of up to about three
    // luma steps are rounded away.
    const double luma = grey * 219.0 / 255.0 + 16;
    return int(std::lround((luma - 16) / 7));
}

TEST(MediaAnalysis, ExactFrames)
{
    const QString path = countingVideo();
    // A time selects the frame that is on screen then: 0.05 still belongs to frame 0, and 0.1 is
    // the start of frame 1. Frames 15 and 23 come just before a keyframe, so a seek that lands on
    // the following keyframe would be noticed. A time after the end gives the last frame and not
    // an error.
    const struct {
        double time;
        int frame;
    } rows[] = { { 0, 0 }, { 0.05, 0 }, { 0.1, 1 }, { 1.05, 10 }, { 1.55, 15 }, { 2.35, 23 }, { 2.95, 29 }, { 10, 29 } };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.time);
        const QImage image = MediaAnalysis::videoFrame(QUrl::fromLocalFile(path), row.time);
        EXPECT_EQ(image.size(), QSize(64, 48));
        EXPECT_EQ(frameNumber(image), row.frame);
    }
    const QString turned = makeMedia(QStringLiteral("turned.mp4"), { QStringLiteral("-i"), path, QStringLiteral("-c"), QStringLiteral("copy"),
                                                                     QStringLiteral("-metadata:s:v:0"), QStringLiteral("rotate=90") });
    // The rotation must swap width and height in the frame itself, not just in the facts that
    // videoInfo reports.
    EXPECT_EQ(MediaAnalysis::videoFrame(QUrl::fromLocalFile(turned), 1.0).size(), QSize(48, 64));
}

TEST(MediaAnalysis, ExactFramesFarFromTheKeyframeAmongBFrames)
{
    // One keyframe and three B-frames (one of them a reference) between P-frames: frames before the
    // time that no other frame needs may be left undecoded, never the one at the time. Times on a
    // frame's first instant show that frame.
    const QString path = countingVideo({ QStringLiteral("-qp"), QStringLiteral("10"), QStringLiteral("-g"), QStringLiteral("100"), QStringLiteral("-bf"),
                                         QStringLiteral("3"), QStringLiteral("-x264-params"), QStringLiteral("b-adapt=0") });
    for (int frame = 0; frame < 30; ++frame) {
        // Covers the first instant, the middle and the last millisecond of each frame. At offset 0
        // the time may not be exact in binary: 0.3 is stored as slightly less than three tenths,
        // so a strict comparison could fall back to frame 2.
        for (const double offset : { 0.0, 0.05, 0.099 }) {
            const double time = frame / 10.0 + offset;
            SCOPED_TRACE(time);
            const QImage image = MediaAnalysis::videoFrame(QUrl::fromLocalFile(path), time);
            EXPECT_EQ(image.format(), QImage::Format_RGBX8888);
            // With -qp 10 this video is no longer lossless, but neighbouring frames differ by 7 in
            // luma, which still lets frameNumber round to the right one.
            EXPECT_EQ(frameNumber(image), frame);
        }
    }
}

TEST(MediaAnalysis, QuarterTurnsShowTheDisplayedOrientation)
{
    // A white block in the top left corner; the matrix of rotate=90 turns it a quarter counter-clockwise
    // to the bottom left, where ffmpeg shows it too.
    const QString plain = makeMedia(QStringLiteral("corner.mp4"), { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                                                    QStringLiteral("color=black:size=64x48:rate=10:duration=1,drawbox=x=0:y=0:w=16:h=12:color=white:t=fill"),
                                                                    QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p") });
    const QString turned = makeMedia(QStringLiteral("turned.mp4"), { QStringLiteral("-i"), plain, QStringLiteral("-c"), QStringLiteral("copy"),
                                                                     QStringLiteral("-metadata:s:v:0"), QStringLiteral("rotate=90") });
    const QImage upright = MediaAnalysis::videoFrame(QUrl::fromLocalFile(plain), 0.5);
    // Confirms that the white block is at the top left before any rotation, which the positions
    // checked below depend on.
    EXPECT_GT(qRed(upright.pixel(4, 4)), 200);
    const QImage frame = MediaAnalysis::videoFrame(QUrl::fromLocalFile(turned), 0.5);
    ASSERT_EQ(frame.size(), QSize(48, 64));
    // The block of 16 x 12 becomes 12 wide and 16 high and fills x 0 to 11 and y 48 to 63. White
    // at the top left would mean that the picture was not turned, and white at the top right that
    // it was turned clockwise.
    EXPECT_GT(qRed(frame.pixel(4, 59)), 200);
    EXPECT_LT(qRed(frame.pixel(4, 4)), 50);
    EXPECT_LT(qRed(frame.pixel(43, 4)), 50);
    // Thumbnails are asked for through another call, so their rotation is checked as well.
    const QImage thumbnail = MediaAnalysis::videoThumbnails(QUrl::fromLocalFile(turned), 1, 64).constFirst();
    ASSERT_EQ(thumbnail.size(), QSize(48, 64));
    EXPECT_GT(qRed(thumbnail.pixel(4, 59)), 200);
}

TEST(MediaAnalysis, FrameRefusals)
{
    // The file does not exist, so getting invalidSourceMedia and not the missing-file code shows
    // that the time is checked before the file is opened.
    const QString missing = test::makeTempDir() + QStringLiteral("/missing.mp4");
    for (const double time : { std::nan(""), HUGE_VAL, -HUGE_VAL }) {
        SCOPED_TRACE(time);
        EXPECT_EQ(errorCode([&] { MediaAnalysis::videoFrame(QUrl::fromLocalFile(missing), time); }), MediaError::invalidSourceMedia);
    }
    // A header that declares a frame of 20000 x 20000 pixels (1.6 GB as RGBA) is refused before anything is allocated.
    const QString huge = test::makeTempDir() + QStringLiteral("/huge.y4m");
    test::writeFile(huge, QByteArray("YUV4MPEG2 W20000 H20000 F25:1 Ip A1:1 C420jpeg\nFRAME\n") + QByteArray(4096, '\x80'));
    // Any MediaError is accepted here. The header is followed by just 4096 bytes, far less than
    // the 600 MB of samples that one such frame needs.
    EXPECT_NE(errorCode([&] { MediaAnalysis::videoFrame(QUrl::fromLocalFile(huge), 0); }), 0);
}

TEST(MediaAnalysis, NarrowVideosGiveWholeFramesAndThumbnails)
{
    // Red pictures of odd and tiny widths, which the scaler's wide writes overran.
    const struct {
        int width;
        const char *file;
        // The odd widths 1, 33 and 4097 go to libvpx, because libx264 accepts only even sizes with
        // yuv420p.
        const char *codec;
    } rows[] = {
        { 1, "w.webm", "libvpx" }, { 2, "w.mp4", "libx264" },  { 8, "w.webm", "libvpx" },    { 24, "w.mp4", "libx264" },
        { 30, "w.mp4", "libx264" }, { 33, "w.webm", "libvpx" }, { 4097, "w.webm", "libvpx" },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.width);
        const QString path = makeMedia(QString::fromLatin1(row.file),
                                       { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                         QStringLiteral("color=c=red:size=%1x16:rate=10:duration=0.5,format=rgb24").arg(row.width), QStringLiteral("-c:v"),
                                         QString::fromLatin1(row.codec), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p") });
        const QImage frame = MediaAnalysis::videoFrame(QUrl::fromLocalFile(path), 0.2);
        ASSERT_EQ(frame.size(), QSize(row.width, 16));
        const QList<QImage> thumbnails = MediaAnalysis::videoThumbnails(QUrl::fromLocalFile(path), 2, 64);
        ASSERT_EQ(thumbnails.size(), 2);
        // Pictures are made smaller but not larger, so a width of 8 stays 8 under the limit of 64.
        const int fitted = std::min(row.width, 64);
        // The height follows the width but does not drop below one pixel: for 4097 x 16 it would
        // be 16 x 64 / 4097 = 0.25, which rounds to 0 and is raised to 1.
        EXPECT_EQ(thumbnails.constFirst().size(), QSize(fitted, std::max(1, int(std::lround(16.0 * fitted / row.width)))));
        for (const QImage &image : { frame, thumbnails.constFirst(), thumbnails.constLast() }) {
            // The first and the last pixel are enough to notice a row that is shifted or a last
            // column left unfilled.
            for (const QPoint at : { QPoint(0, 0), QPoint(image.width() - 1, image.height() - 1) }) {
                const QRgb pixel = image.pixel(at);
                // Limits and not exact values, because the conversion to yuv420p and the lossy
                // codecs shift the red a little.
                EXPECT_GT(qRed(pixel), 200);
                EXPECT_LT(qGreen(pixel), 60);
            }
        }
    }
}

TEST(MediaAnalysis, ThumbnailsAreSpreadAndFitted)
{
    const QString path = countingVideo();
    const QString turned = makeMedia(QStringLiteral("turned.mp4"), { QStringLiteral("-i"), path, QStringLiteral("-c"), QStringLiteral("copy"),
                                                                     QStringLiteral("-metadata:s:v:0"), QStringLiteral("rotate=90") });
    const double duration = MediaAnalysis::videoInfo(QUrl::fromLocalFile(path)).duration;
    // A count of 0 or less still gives one image, and a limit of 1000 does not enlarge the 64 x 48
    // picture. The turned video shows 48 x 64 and comes out as 24 x 32, so there the limit of 32
    // binds the height.
    const struct {
        int count;
        int images;
        double maxWidth;
        const QString *file;
        QSize size;
    } rows[] = {
        { 4, 4, 32, &path, QSize(32, 24) },
        { 6, 6, 1000, &path, QSize(64, 48) },
        { 1, 1, 16, &path, QSize(16, 12) },
        { 0, 1, 16, &path, QSize(16, 12) },
        { -3, 1, 16, &path, QSize(16, 12) },
        { 3, 3, 32, &turned, QSize(24, 32) },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.count);
        const QList<QImage> images = MediaAnalysis::videoThumbnails(QUrl::fromLocalFile(*row.file), row.count, row.maxWidth);
        ASSERT_EQ(images.size(), row.images);
        // Allows a third of the distance between two thumbnails, and at least 0.05 s. Four images
        // over 3 s may be off by 3 / 12 = 0.25 s. The inner maximum keeps a count of 0 or less
        // from dividing by zero or giving a negative tolerance.
        const double tolerance = std::max(duration / std::max(3.0 * row.count, 1.0), 0.05);
        for (int i = 0; i < row.images; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(images[i].size(), row.size);
            if (row.file == &path) {
                // Each thumbnail belongs to the middle of its equal share of the video: four
                // images over 3 s stand for 0.375, 1.125, 1.875 and 2.625 s.
                const double time = (i + 0.5) / row.images * duration;
                const double shown = frameNumber(images[i]) / 10.0;
                // The tiny extra margin absorbs rounding in the sums, so that a frame exactly on
                // the edge still passes.
                EXPECT_GE(shown, time - tolerance - 1e-9);
                EXPECT_LE(shown, time + tolerance + 1e-9);
            }
        }
    }
    std::stop_source stop;
    stop.request_stop();
    // The stop is requested before the call, which must then throw and not hand back a shorter
    // list.
    EXPECT_THROW(MediaAnalysis::videoThumbnails(QUrl::fromLocalFile(path), 4, 32, stop.get_token()), CancellationError);
}

} // namespace
