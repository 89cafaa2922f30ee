#include "app/audio/mediaplayback.h"

#include "app/audio/mediatimetext.h"
#include "tests/app/audio/mediatestsupport.h"
#include "tests/core/media/mediafixtures.h"
#include "tests/support/testsupport.h"

#include <QFile>
#include <QPromise>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

using namespace tolvane;
using test::fakePlayer;
using test::loadWith;

namespace {

class MediaPlaybackTest : public ::testing::Test
{
protected:
    std::unique_ptr<MediaPlayback> make(const char *name, FileCategory category, const MediaPlayback *previous = nullptr)
    {
        return std::make_unique<MediaPlayback>(
            QUrl::fromLocalFile(QStringLiteral("/media/") + QLatin1String(name)), category, previous, std::make_unique<FakePlatformPlayer>());
    }

    // A loaded, paused audio model of the given length.
    std::unique_ptr<MediaPlayback> loadedAudio(double duration = 10)
    {
        auto media = make("song.flac", FileCategory::audio);
        media->setAutoplay(false);
        loadWith(*media, test::audioFacts(duration));
        return media;
    }
};

TEST_F(MediaPlaybackTest, BeforeLoadingNothingPlaysSeeksOrScrubs)
{
    auto media = make("song.flac", FileCategory::audio);
    FakePlatformPlayer &player = fakePlayer(*media);
    media->togglePlayback();
    media->seek(3);
    media->scrub(4);
    EXPECT_EQ(player.playCount(), 0);
    EXPECT_TRUE(player.seeks().isEmpty());
    EXPECT_EQ(media->playhead(), 0);
    EXPECT_FALSE(media->isScrubbing());
    EXPECT_FALSE(media->summary());
    EXPECT_FALSE(media->canEdit());
    EXPECT_EQ(media->duration(), 0);
    EXPECT_TRUE(media->autoplay()) << "a new file plays once loaded";
}

TEST_F(MediaPlaybackTest, LoadingAttachesTheItemStartsTheClockAndAutoplays)
{
    auto media = make("song.flac", FileCategory::audio);
    FakePlatformPlayer &player = fakePlayer(*media);
    QSignalSpy summary(media.get(), &MediaPlayback::summaryChanged);
    loadWith(*media, test::audioFacts(12.5));
    EXPECT_TRUE(media->isLoaded());
    ASSERT_TRUE(player.item());
    EXPECT_EQ(*player.item(), media->url());
    EXPECT_DOUBLE_EQ(player.observerInterval(), 1.0 / 60);
    EXPECT_EQ(media->clipEnd(), 12.5);
    EXPECT_NE(player.rate(), 0) << "autoplay";
    EXPECT_GE(summary.count(), 1);
    EXPECT_TRUE(media->canEdit());

    media->load();
    EXPECT_EQ(player.observerCount(), 1) << "a loaded model loads nothing again";
}

TEST_F(MediaPlaybackTest, SeeksClampAndIgnoreNonFiniteTargets)
{
    auto media = loadedAudio(10);
    media->seek(-3);
    EXPECT_EQ(media->playhead(), 0);
    media->seek(25);
    EXPECT_EQ(media->playhead(), 10);
    media->seek(std::nan(""));
    media->seek(std::numeric_limits<double>::infinity());
    EXPECT_EQ(media->playhead(), 10);
}

TEST_F(MediaPlaybackTest, SeeksInFlightCollapseIntoTheNewest)
{
    auto media = loadedAudio(10);
    FakePlatformPlayer &player = fakePlayer(*media);
    media->seek(1);
    media->seek(2);
    media->seek(3);
    media->seek(4);
    EXPECT_EQ(media->playhead(), 4) << "the playhead moves at once";
    ASSERT_EQ(player.seeks().size(), 1);
    EXPECT_EQ(player.seeks()[0].seconds, 1);
    player.completeSeek();
    ASSERT_EQ(player.seeks().size(), 2);
    EXPECT_EQ(player.seeks()[1].seconds, 4);
    EXPECT_TRUE(media->isSeeking());
    player.completeSeek();
    EXPECT_FALSE(media->isSeeking());
    EXPECT_EQ(player.seeks().size(), 2);
}

TEST_F(MediaPlaybackTest, TheClockLeavesThePlayheadToRunningSeeks)
{
    auto media = loadedAudio(10);
    FakePlatformPlayer &player = fakePlayer(*media);
    media->seek(6);
    player.advance(0.5);
    EXPECT_EQ(media->playhead(), 6);
    player.completeSeek();
    player.setCurrentTime(6.25);
    player.advance(0);
    EXPECT_EQ(media->playhead(), 6.25);
    player.setCurrentTime(11);
    player.advance(0);
    EXPECT_EQ(media->playhead(), 10) << "clamped to the duration";
}

TEST_F(MediaPlaybackTest, PlayInEditModeHonoursTheClipWindow)
{
    const struct
    {
        double playhead;
        bool restarts;
    } rows[] = { { 1.96, false }, { 1.90, true }, { 3, false }, { 4.96, true }, { 5, true }, { 8, true } };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.playhead);
        auto media = loadedAudio(10);
        FakePlatformPlayer &player = fakePlayer(*media);
        media->setMode(MediaPlayback::Mode::edit);
        media->setClipEnd(5);
        media->setClipStart(2);
        media->seek(row.playhead);
        player.completeSeek();
        media->togglePlayback();
        EXPECT_NE(player.rate(), 0);
        if (row.restarts) {
            ASSERT_EQ(player.seeks().size(), 2);
            EXPECT_EQ(player.seeks().last().seconds, 2);
            EXPECT_EQ(media->playhead(), 2);
        } else {
            EXPECT_EQ(player.seeks().size(), 1);
            EXPECT_EQ(media->playhead(), row.playhead);
        }
    }
}

TEST_F(MediaPlaybackTest, PlayingInEditModeStopsAtTheClipEnd)
{
    auto media = loadedAudio(10);
    FakePlatformPlayer &player = fakePlayer(*media);
    media->setMode(MediaPlayback::Mode::edit);
    media->setClipEnd(5);
    media->setClipStart(2);
    media->seek(3);
    player.completeSeek();
    media->togglePlayback();
    player.advance(1.9);
    EXPECT_NE(player.rate(), 0);
    player.advance(0.2);
    EXPECT_EQ(player.rate(), 0);
    EXPECT_EQ(media->playhead(), 5);
    EXPECT_EQ(player.seeks().last().seconds, 5);
}

TEST_F(MediaPlaybackTest, PlayAtTheEndInPreviewStartsAgain)
{
    auto media = loadedAudio(10);
    FakePlatformPlayer &player = fakePlayer(*media);
    player.setCurrentTime(10);
    media->togglePlayback();
    ASSERT_EQ(player.seeks().size(), 1);
    EXPECT_EQ(player.seeks()[0].seconds, 0);
    EXPECT_NE(player.rate(), 0);
    media->togglePlayback();
    EXPECT_EQ(player.rate(), 0) << "a second press pauses";
}

TEST_F(MediaPlaybackTest, PlayAtTheEndUsesTheFactsDurationWhenThePlayerKnowsNone)
{
    auto media = make("clip.webm", FileCategory::video);
    media->setAutoplay(false);
    FakePlatformPlayer &player = fakePlayer(*media);
    player.setReportedDuration(0);
    loadWith(*media, test::videoFacts(10));
    player.setCurrentTime(10);
    media->togglePlayback();
    ASSERT_EQ(player.seeks().size(), 1);
    EXPECT_EQ(player.seeks()[0].seconds, 0);
}

TEST_F(MediaPlaybackTest, ScrubbingResumesPlaybackAfterTheFinalExactSeek)
{
    for (const bool pressedDuringGesture : { false, true }) {
        SCOPED_TRACE(pressedDuringGesture);
        auto media = loadedAudio(10);
        FakePlatformPlayer &player = fakePlayer(*media);
        media->togglePlayback();
        ASSERT_NE(player.rate(), 0);
        media->scrub(2);
        EXPECT_TRUE(media->isScrubbing());
        EXPECT_EQ(player.rate(), 0) << "paused while scrubbing";
        EXPECT_DOUBLE_EQ(player.seeks().last().toleranceBefore, 1.0 / 15);
        media->scrub(3);
        if (pressedDuringGesture)
            media->togglePlayback();
        player.completeSeek();
        media->endScrub();
        EXPECT_FALSE(media->isScrubbing());
        player.completeSeek();
        EXPECT_EQ(player.seeks().last().seconds, 3);
        EXPECT_EQ(player.seeks().last().toleranceBefore, 0) << "the final seek is exact";
        EXPECT_EQ(player.rate(), 0) << "not before the exact seek is done";
        player.completeSeek();
        EXPECT_EQ(player.rate() != 0, !pressedDuringGesture);
        EXPECT_FALSE(media->resumeAfterScrub());
    }
}

TEST_F(MediaPlaybackTest, MinimumClipLengths)
{
    const struct
    {
        const char *label;
        std::optional<double> frameRate; // none: audio
        double duration;
        double minimum;
    } rows[] = {
        { "audio", std::nullopt, 10, 0.15 },
        { "30 fps", 30, 10, 0.15 },
        { "5 fps", 5, 10, 0.2 },
        { "half a frame per second", 0.5, 10, 1 },
        { "no frame rate", 0, 10, 1 },
        { "shorter than the base", std::nullopt, 0.1, 0.1 },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.label);
        auto media = make(row.frameRate ? "clip.mp4" : "song.flac", row.frameRate ? FileCategory::video : FileCategory::audio);
        media->setAutoplay(false);
        loadWith(*media, row.frameRate ? test::videoFacts(row.duration, *row.frameRate) : test::audioFacts(row.duration));
        EXPECT_NEAR(media->minimumClipLength(), row.minimum, 1e-9);
        media->setClipEnd(0);
        EXPECT_NEAR(media->clipEnd(), row.minimum, 1e-9);
        media->setClipStart(row.duration);
        EXPECT_NEAR(media->clipStart(), std::max(media->clipEnd() - row.minimum, 0.0), 1e-9);
        media->setClipStart(-4);
        EXPECT_EQ(media->clipStart(), 0);
        media->setClipEnd(row.duration + 5);
        EXPECT_EQ(media->clipEnd(), row.duration);
    }

    auto tiny = make("tiny.flac", FileCategory::audio);
    loadWith(*tiny, test::audioFacts(0.1));
    tiny->setClipStart(0.05);
    tiny->setClipEnd(0.05);
    EXPECT_EQ(tiny->clipStart(), 0);
    EXPECT_DOUBLE_EQ(tiny->clipEnd(), 0.1) << "a file shorter than the base length is always the whole clip";
}

TEST_F(MediaPlaybackTest, TrimmedBounds)
{
    const struct
    {
        double start;
        double end;
        bool trimmed;
    } rows[] = {
        { 0, 10, false },
        { 0.02, 10, false },
        { 0.021, 10, true },
        { 0, 9.99, false },
        { 0, 9.97, true },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(testing::Message() << row.start << "..." << row.end);
        auto media = loadedAudio(10);
        media->setClipEnd(row.end);
        media->setClipStart(row.start);
        EXPECT_EQ(media->isTrimmed(), row.trimmed);
    }
    auto unloaded = make("song.flac", FileCategory::audio);
    unloaded->setClipStart(3);
    EXPECT_FALSE(unloaded->isTrimmed()) << "no duration, never trimmed";
}

TEST_F(MediaPlaybackTest, FailuresFallBackForWebMediaAndShowTheErrorOtherwise)
{
    const struct
    {
        const char *name;
        MediaWebSignature signature;
        bool fallback;
        std::optional<QString> error;
    } rows[] = {
        { "clip.webm", { true, std::nullopt }, true, std::nullopt },
        { "clip.ogg", { true, std::nullopt }, true, std::nullopt },
        { "clip.mp4", { false, std::nullopt }, false, QStringLiteral("cannot decode") },
        { "clip.webm", { false, QStringLiteral("unreadable") }, false, QStringLiteral("unreadable") },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        auto media = make(row.name, FileCategory::video);
        media->setMode(MediaPlayback::Mode::edit);
        loadWith(*media, MediaFacts { MediaFactsFailure { QStringLiteral("cannot decode") }, row.signature });
        EXPECT_EQ(media->webKitFallback(), row.fallback);
        EXPECT_EQ(media->error(), row.error);
        EXPECT_EQ(media->mode(), MediaPlayback::Mode::preview);
        EXPECT_FALSE(media->canEdit());
        EXPECT_FALSE(fakePlayer(*media).hasItem());
        media->load();
        EXPECT_EQ(fakePlayer(*media).hasItem(), false);
    }
}

TEST_F(MediaPlaybackTest, PlayerFailuresClearTheFactsAndAFallbackIgnoresThem)
{
    auto media = make("clip.mp4", FileCategory::video);
    loadWith(*media, test::videoFacts(10));
    fakePlayer(*media).failItem(QStringLiteral("broken"));
    EXPECT_TRUE(media->video()) << "the model itself does not listen: the view hands failures on";
    media->handleFailure(QStringLiteral("broken"));
    EXPECT_FALSE(media->video());
    EXPECT_EQ(media->error(), QStringLiteral("broken"));
    EXPECT_FALSE(fakePlayer(*media).hasItem());

    auto fallback = make("clip.webm", FileCategory::video);
    fallback->setWebKitFallback(true);
    fallback->handleFailure(QStringLiteral("web page failed"));
    EXPECT_FALSE(fallback->error());
}

TEST_F(MediaPlaybackTest, RealFactsReadOfACorruptWebMFallsBackAndOfAnMp4FailsWithItsText)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto write = [&](const char *name, const QByteArray &bytes) {
        QFile file(dir.filePath(QLatin1String(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return QUrl::fromLocalFile(file.fileName());
    };
    MediaPlayback webm(
        write("broken.webm", QByteArray("\x1A\x45\xDF\xA3", 4) + QByteArray(64, 'x')), FileCategory::video, nullptr, std::make_unique<FakePlatformPlayer>());
    webm.load();
    ASSERT_TRUE(test::waitUntil([&] { return !webm.isLoading(); }));
    EXPECT_TRUE(webm.webKitFallback());
    EXPECT_FALSE(webm.error());

    MediaPlayback mp4(write("broken.mp4", QByteArray(64, 'x')), FileCategory::video, nullptr, std::make_unique<FakePlatformPlayer>());
    mp4.load();
    ASSERT_TRUE(test::waitUntil([&] { return !mp4.isLoading(); }));
    EXPECT_FALSE(mp4.webKitFallback());
    ASSERT_TRUE(mp4.error());
    EXPECT_FALSE(mp4.error()->isEmpty());
}

// An .mp4 (named as video) that holds only sound has the facts of its sound,
// as the same bytes named .m4a do; one that holds neither still fails.
TEST_F(MediaPlaybackTest, AVideoNamedFileOfSoundAloneReadsAsSound)
{
    const QString sound = test::makeMedia(QStringLiteral("sound.mp4"), { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                                                          QStringLiteral("sine=duration=2"), QStringLiteral("-c:a"), QStringLiteral("aac") });
    MediaPlayback media(QUrl::fromLocalFile(sound), FileCategory::video, nullptr, std::make_unique<FakePlatformPlayer>());
    media.load();
    ASSERT_TRUE(test::waitUntil([&] { return !media.isLoading(); }));
    EXPECT_FALSE(media.error());
    ASSERT_TRUE(media.audio()) << "the facts of its sound";
    EXPECT_NEAR(media.audio()->duration, 2, 0.1);
    EXPECT_FALSE(media.video());

    const QString empty = test::makeMedia(QStringLiteral("data.mp4"), { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                                                         QStringLiteral("testsrc2=size=64x48:duration=1"), QStringLiteral("-c:v"),
                                                                         QStringLiteral("mjpeg"), QStringLiteral("-f"), QStringLiteral("mjpeg") });
    MediaPlayback neither(QUrl::fromLocalFile(empty), FileCategory::video, nullptr, std::make_unique<FakePlatformPlayer>());
    neither.load();
    ASSERT_TRUE(test::waitUntil([&] { return !neither.isLoading(); }));
    EXPECT_TRUE(neither.error());
}

TEST_F(MediaPlaybackTest, TearDownCancelsTheLoadTheSeekLoopAndTheClock)
{
    auto media = make("song.flac", FileCategory::audio);
    FakePlatformPlayer &player = fakePlayer(*media);
    QPromise<MediaFacts> promise;
    media->setFactsReader([&](const QUrl &, FileCategory) { return promise.future(); });
    media->load();
    EXPECT_TRUE(media->isLoading());
    media->tearDown();
    promise.start();
    promise.addResult(test::audioFacts(10));
    promise.finish();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_FALSE(media->audio()) << "a cancelled load changes nothing";
    EXPECT_FALSE(player.hasItem());

    loadWith(*media, test::audioFacts(10));
    ASSERT_TRUE(player.hasItem()) << "a later load attaches the item again";
    std::stop_source clip;
    media->setClipTask(clip);
    media->seek(4);
    media->seek(6);
    media->tearDown();
    EXPECT_TRUE(clip.stop_requested());
    EXPECT_TRUE(media->clipTask()) << "the export clears its own handle";
    EXPECT_FALSE(media->isSeeking());
    EXPECT_FALSE(player.hasItem());
    EXPECT_EQ(player.observerCount(), 0);
    EXPECT_EQ(player.rate(), 0);
    EXPECT_FALSE(media->isLoaded());
    player.completeSeek();
    EXPECT_EQ(player.seeks().size(), 1) << "the pending seek died with the loop";
}

TEST_F(MediaPlaybackTest, RebuildCarriesOverPlaybackButNotTheEdits)
{
    auto first = make("clip.mov", FileCategory::video);
    loadWith(*first, test::videoFacts(10));
    FakePlatformPlayer &firstPlayer = fakePlayer(*first);
    first->setMode(MediaPlayback::Mode::edit);
    first->setMuted(true);
    first->setSpeed(1.5);
    first->setAudioExportOptions(AudioExportOptions { AudioExportFormat::wav, AudioBitRateOption::k320, AudioSampleRateOption::hz48000 });
    first->setVideoExportOptions(VideoExportOptions { VideoExportFormat::gif, VideoFrameRateOption::fps15, VideoResolutionOption::p480, 90, true });
    first->setClipEnd(7);
    first->setClipStart(2);
    first->setPlaying(true);
    firstPlayer.setCurrentTime(4.5);
    ASSERT_NE(firstPlayer.rate(), 0);

    auto second = make("clip.mov", FileCategory::video, first.get());
    EXPECT_EQ(second->mode(), MediaPlayback::Mode::edit);
    EXPECT_TRUE(fakePlayer(*second).isMuted());
    EXPECT_TRUE(second->isMuted());
    EXPECT_EQ(second->speed(), 1.5);
    EXPECT_EQ(fakePlayer(*second).defaultRate(), 1.5f);
    EXPECT_EQ(second->audioExportOptions(), first->audioExportOptions());
    const VideoExportOptions expected { VideoExportFormat::gif, VideoFrameRateOption::fps15, VideoResolutionOption::p480, 0, false };
    EXPECT_EQ(second->videoExportOptions(), expected) << "rotation and strip-audio start afresh";
    EXPECT_EQ(second->clipStart(), 0);
    EXPECT_EQ(second->clipEnd(), 0);
    EXPECT_EQ(second->resumeAt(), 4.5);
    EXPECT_TRUE(second->autoplay());

    loadWith(*second, test::videoFacts(10));
    EXPECT_EQ(second->playhead(), 4.5);
    EXPECT_EQ(fakePlayer(*second).seeks().last().seconds, 4.5);
    EXPECT_EQ(second->clipEnd(), 10);

    firstPlayer.pause();
    auto paused = make("clip.mov", FileCategory::video, first.get());
    EXPECT_FALSE(paused->autoplay());
    first->tearDown();
    auto detached = make("clip.mov", FileCategory::video, first.get());
    EXPECT_TRUE(detached->autoplay()) << "a previous model without item leaves autoplay on";
}

TEST_F(MediaPlaybackTest, ExtensionPresetsTheExportFormat)
{
    const struct
    {
        const char *name;
        AudioExportFormat audio;
        VideoExportFormat video;
    } rows[] = {
        { "a.wav", AudioExportFormat::wav, VideoExportFormat::mp4H264 },
        { "a.flac", AudioExportFormat::flac, VideoExportFormat::mp4H264 },
        { "a.aif", AudioExportFormat::aiff, VideoExportFormat::mp4H264 },
        { "a.AIFF", AudioExportFormat::aiff, VideoExportFormat::mp4H264 },
        { "a.mov", AudioExportFormat::m4a, VideoExportFormat::mov },
        { "a.mp3", AudioExportFormat::m4a, VideoExportFormat::mp4H264 },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        auto media = make(row.name, FileCategory::audio);
        EXPECT_EQ(media->audioExportOptions().format, row.audio);
        EXPECT_EQ(media->videoExportOptions().format, row.video);
    }
}

TEST_F(MediaPlaybackTest, SummaryOfAudioAndVideo)
{
    const QLocale previous;
    QLocale::setDefault(QLocale::c());
    const struct
    {
        const char *label;
        MediaFacts facts;
        const char *summary;
    } rows[] = {
        { "audio", test::audioFacts(65.4, 44100, 320000), "01:05 \u00B7 44.1 kHz \u00B7 320 kbps" },
        { "no rates", test::audioFacts(3605, 0, 0), "1:00:05" },
        { "video", test::videoFacts(65, 29.97), "1920\u00D71080 \u00B7 29.97 fps \u00B7 01:05" },
        { "whole frame rate", test::videoFacts(5, 25, QSize(640, 480)), "640\u00D7480 \u00B7 25 fps \u00B7 00:05" },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.label);
        auto media = make("a.bin", std::holds_alternative<MediaAudioFacts>(row.facts.facts) ? FileCategory::audio : FileCategory::video);
        loadWith(*media, row.facts);
        EXPECT_EQ(media->summary(), QString::fromUtf8(row.summary));
    }
    QLocale::setDefault(previous);
}

TEST_F(MediaPlaybackTest, RatesThatAreNotFiniteOrOutOfRangeCountAsAbsent)
{
    const struct
    {
        double value;
        qint64 kept;
    } rows[] = {
        { 320000, 320000 },
        { 127999.6, 128000 },
        { 0, 0 },
        { -5, 0 },
        { std::numeric_limits<double>::infinity(), 0 },
        { -std::numeric_limits<double>::infinity(), 0 },
        { std::nan(""), 0 },
        { 1e19, 0 },
        { 9223372036854775808.0, 0 },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.value);
        EXPECT_EQ(rateFactValue(row.value), row.kept);
    }

    MediaAudioInfo info;
    info.codec = QStringLiteral("MP3");
    info.sampleRate = 1e12;
    info.bitRate = std::numeric_limits<double>::infinity();
    info.duration = 2;
    const MediaAudioFacts facts = mediaAudioFacts(info);
    EXPECT_EQ(facts.bitRate, 0);
    EXPECT_EQ(facts.sampleRate, 0) << "beyond the range of the field";
    auto media = make("a.mp3", FileCategory::audio);
    loadWith(*media, MediaFacts { facts, {} });
    EXPECT_EQ(media->summary(), QStringLiteral("00:02"));
}

TEST_F(MediaPlaybackTest, AudioWithoutASoundDeviceStaysPausedAndSaysSo)
{
    auto media = make("song.flac", FileCategory::audio);
    FakePlatformPlayer &player = fakePlayer(*media);
    player.setAudioOutput(false);
    QSignalSpy status(media.get(), &MediaPlayback::statusMessage);
    loadWith(*media, test::audioFacts(10));
    EXPECT_EQ(player.rate(), 0) << "autoplay waits for a device";
    EXPECT_EQ(status.count(), 0);
    media->togglePlayback();
    EXPECT_EQ(player.rate(), 0);
    ASSERT_EQ(status.count(), 1);
    EXPECT_EQ(status[0][0].toString(), localizedString("media.no_audio_output"));
    media->setMuted(true);
    EXPECT_TRUE(media->isMuted()) << "mute still works";
    player.setAudioOutput(true);
    media->togglePlayback();
    EXPECT_NE(player.rate(), 0);

    auto video = make("clip.mp4", FileCategory::video);
    fakePlayer(*video).setAudioOutput(false);
    loadWith(*video, test::videoFacts(10));
    EXPECT_NE(fakePlayer(*video).rate(), 0) << "video plays silently";
}

TEST_F(MediaPlaybackTest, SpeedSetsTheDefaultRateAndTheRunningOne)
{
    auto media = loadedAudio(10);
    FakePlatformPlayer &player = fakePlayer(*media);
    media->setSpeed(2);
    EXPECT_EQ(player.defaultRate(), 2.0f);
    EXPECT_EQ(player.rate(), 0) << "paused stays paused";
    media->togglePlayback();
    EXPECT_EQ(player.rate(), 2.0f);
    media->setSpeed(0.5);
    EXPECT_EQ(player.rate(), 0.5f);
    EXPECT_EQ(media->speed(), 0.5);
}

} // namespace
