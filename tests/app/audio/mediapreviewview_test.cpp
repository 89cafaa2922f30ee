#include "app/audio/mediapreviewview.h"

#include "app/audio/mediaplayermirror.h"
#include "app/audio/videoframelatch.h"
#include "app/audio/videoframeview.h"
#include "app/session/documentsession.h"
#include "app/video/videofirstframe.h"
#include "app/video/videopreviewview.h"
#include "core/base/cancellationerror.h"
#include "core/base/localization.h"
#include "tests/app/audio/videoframetestsupport.h"
#include "tests/app/audio/mediatestsupport.h"
#include "tests/app/session/sessiontestsupport.h"
#include "tests/platform/web/webtestsupport.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPromise>
#include <QVideoFrame>
#include <QVideoSink>
#include <QtEndian>

#include <gtest/gtest.h>

void tolvaneTestBeforeApplication()
{
    tolvane::test::prepareWebEngine();
}

using namespace tolvane;
using test::fakePlayer;

namespace {

class MediaPreviewViewTest : public ::testing::Test
{
protected:
    // The files hold no real pictures: their first frame decodes to none.
    MediaPreviewViewTest()
    {
        VideoFirstFrame::setDecoder([](const QUrl &, std::stop_token) { return QImage(); });
    }
    ~MediaPreviewViewTest() override { VideoFirstFrame::setDecoder({}); }

    // Opens a media file whose facts arrive when the test says so.
    std::shared_ptr<MediaPlayback> openMedia(const char *name)
    {
        session.open(test::writeFile(m_dir + QLatin1Char('/') + QLatin1String(name), "media"), AnalyticsPreviewSource::osOpen, AnalyticsSurface::window);
        const auto media = session.media();
        EXPECT_TRUE(media);
        media->setAutoplay(false);
        media->setFactsReader([this](const QUrl &, FileCategory) {
            promise = std::make_unique<QPromise<MediaFacts>>();
            promise->start();
            return promise->future();
        });
        return media;
    }

    void deliver(const MediaFacts &facts)
    {
        ASSERT_TRUE(promise);
        promise->addResult(facts);
        promise->finish();
        ASSERT_TRUE(test::waitUntil([&] { return !session.media() || !session.media()->isLoading(); }));
    }

    const test::FakePlayerScope fakePlayers;
    test::SessionAnalytics analytics;
    DocumentSession session { *analytics.service };
    std::unique_ptr<QPromise<MediaFacts>> promise;

private:
    QString m_dir = test::makeTempDir();
};

TEST(MediaPresentationChoice, FirstRuleThatHoldsDecides)
{
    const struct
    {
        const char *label;
        FileCategory category;
        bool error, fallback, audio, video;
        MediaPresentation shown;
    } rows[] = {
        { "error over the fallback", FileCategory::audio, true, true, false, false, MediaPresentation::unplayable },
        { "audio fallback", FileCategory::audio, false, true, false, false, MediaPresentation::compactFallback },
        { "video fallback", FileCategory::video, false, true, false, false, MediaPresentation::fallback },
        { "audio facts first", FileCategory::video, false, false, true, true, MediaPresentation::audio },
        { "video facts", FileCategory::video, false, false, false, true, MediaPresentation::video },
        { "loading", FileCategory::video, false, false, false, false, MediaPresentation::loading },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.label);
        MediaPlayback media(QUrl::fromLocalFile(QStringLiteral("/m/a")), row.category, nullptr, std::make_unique<FakePlatformPlayer>());
        if (row.error)
            media.setError(QStringLiteral("failed"));
        media.setWebKitFallback(row.fallback);
        if (row.audio)
            media.setAudio(MediaAudioFacts {});
        if (row.video)
            media.setVideo(MediaVideoFacts {});
        EXPECT_EQ(mediaPresentation(media), row.shown);
    }
}

TEST_F(MediaPreviewViewTest, ShowsTheSpinnerUntilTheFactsThenThePlayer)
{
    const auto media = openMedia("clip.mp4");
    MediaPreviewView view(media, session);
    EXPECT_TRUE(media->isLoading()) << "the view starts the load";
    EXPECT_EQ(view.presentation(), MediaPresentation::loading);
    EXPECT_EQ(view.currentWidget(), view.page(MediaPresentation::loading));
    deliver(test::videoFacts(10));
    EXPECT_EQ(view.presentation(), MediaPresentation::video);
    ASSERT_TRUE(qobject_cast<VideoPreviewView *>(view.currentWidget()));
    EXPECT_TRUE(view.currentWidget()->findChild<VideoFrameView *>());
    EXPECT_TRUE(fakePlayer(*media).hasItem());
}

// The launch's spare web page starts the web engine on the GUI thread: a video
// holds it back until a paint has shown its first picture; pages without a
// picture let it go.
TEST_F(MediaPreviewViewTest, AVideoHoldsBackTheLaunchsWebPageUntilItsFirstPicturePaints)
{
    const auto media = openMedia("clip.mp4");
    MediaPreviewView view(media, session);
    EXPECT_TRUE(view.holdsLaunchPriming()) << "while the facts load";
    deliver(test::videoFacts(10));
    auto *surface = view.currentWidget()->findChild<VideoFrameView *>();
    ASSERT_TRUE(surface);
    surface->resize(64, 36);
    (void)surface->grab();
    QCoreApplication::processEvents();
    EXPECT_TRUE(view.holdsLaunchPriming()) << "a paint without a picture";
    surface->videoSink()->setVideoFrame(test::solidFrame(QSize(16, 9), qRgb(255, 0, 0)));
    // Converted off the GUI thread.
    ASSERT_TRUE(test::waitUntil([&] { return !surface->currentImage().isNull(); }));
    (void)surface->grab();
    EXPECT_TRUE(test::waitUntil([&] { return !view.holdsLaunchPriming(); })) << "once the picture has painted";

    const auto broken = openMedia("broken.mp4");
    MediaPreviewView failed(broken, session);
    EXPECT_TRUE(failed.holdsLaunchPriming());
    deliver(MediaFacts { MediaFactsFailure { QStringLiteral("moov atom not found") }, {} });
    EXPECT_EQ(failed.presentation(), MediaPresentation::unplayable);
    EXPECT_FALSE(failed.holdsLaunchPriming());

    const auto song = openMedia("song.mp3");
    MediaPreviewView audio(song, session);
    EXPECT_FALSE(audio.holdsLaunchPriming());
}

TEST_F(MediaPreviewViewTest, FailuresShowTheUnplayablePageOrTheFallback)
{
    const auto media = openMedia("clip.mp4");
    MediaPreviewView view(media, session);
    deliver(MediaFacts { MediaFactsFailure { QStringLiteral("moov atom not found") }, {} });
    EXPECT_EQ(view.presentation(), MediaPresentation::unplayable);
    const auto *title = view.currentWidget()->findChild<QLabel *>(QStringLiteral("title"));
    const auto *description = view.currentWidget()->findChild<QLabel *>(QStringLiteral("description"));
    ASSERT_TRUE(title && description);
    EXPECT_EQ(title->text(), localizedString("media.unplayable"));
    EXPECT_EQ(description->text(), localizedString("media.unsupported") + QStringLiteral("\nmoov atom not found"));

    const auto song = openMedia("song.ogg");
    MediaPreviewView audioView(song, session);
    deliver(MediaFacts { MediaFactsFailure { QStringLiteral("no decoder") }, { true, std::nullopt } });
    EXPECT_EQ(audioView.presentation(), MediaPresentation::compactFallback);
    const auto *name = audioView.currentWidget()->findChild<QLabel *>(QStringLiteral("name"));
    ASSERT_TRUE(name);
    EXPECT_EQ(name->text(), QStringLiteral("song"));
    EXPECT_EQ(audioView.currentWidget()->findChild<QWidget *>(QStringLiteral("webMediaPlayer"))->maximumHeight(), 84);
    song->setError(QStringLiteral("the page failed"));
    EXPECT_EQ(audioView.presentation(), MediaPresentation::unplayable) << "a failing fallback shows the failure";
}

// A damaged body behind a valid header: the facts read, the first picture does not.
TEST_F(MediaPreviewViewTest, AVideoWhoseFirstFrameFailsIsUnplayableOrPlaysInTheFallback)
{
    VideoFirstFrame::setDecoder([](const QUrl &, std::stop_token) -> QImage { throw TolvaneError(QStringLiteral("media.decode_failed")); });
    const auto media = openMedia("clip.mkv");
    MediaPreviewView view(media, session);
    deliver(test::videoFacts(6));
    ASSERT_TRUE(test::waitUntil([&] { return view.presentation() != MediaPresentation::video; }));
    EXPECT_EQ(view.presentation(), MediaPresentation::unplayable);
    EXPECT_EQ(media->error(), localizedString("media.decode_failed"));
    EXPECT_FALSE(fakePlayer(*media).hasItem());

    const auto web = openMedia("clip.webm");
    test::writeFile(web->url().toLocalFile(), QByteArray("\x1a\x45\xdf\xa3", 4));
    MediaPreviewView webView(web, session);
    deliver(MediaFacts { test::videoFacts(6).facts, { true, std::nullopt } });
    ASSERT_TRUE(test::waitUntil([&] { return webView.presentation() != MediaPresentation::video; }));
    EXPECT_EQ(webView.presentation(), MediaPresentation::fallback);
    EXPECT_FALSE(web->error());

    // A cancelled decode is no failure.
    VideoFirstFrame::setDecoder([](const QUrl &, std::stop_token) -> QImage { throw CancellationError(); });
    const auto cancelled = openMedia("other.mkv");
    MediaPreviewView cancelledView(cancelled, session);
    deliver(test::videoFacts(6));
    ASSERT_TRUE(cancelledView.firstFrame());
    ASSERT_TRUE(test::waitUntil([&] { return !cancelledView.firstFrame()->isDecoding(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(cancelledView.presentation(), MediaPresentation::video);
}

TEST_F(MediaPreviewViewTest, MirrorsThePlayersRateDefaultRateAndMute)
{
    const auto media = openMedia("clip.mp4");
    MediaPreviewView view(media, session);
    deliver(test::videoFacts(10));
    FakePlatformPlayer &player = fakePlayer(*media);
    media->setSpeed(1.5);
    media->togglePlayback();
    EXPECT_TRUE(media->isPlaying());
    player.setRate(0);
    EXPECT_FALSE(media->isPlaying());
    EXPECT_EQ(media->speed(), 1.5) << "a pause keeps the speed";
    player.setDefaultRate(0.5);
    EXPECT_EQ(media->speed(), 0.5);
    player.setRate(-1);
    EXPECT_TRUE(media->isPlaying());
    EXPECT_EQ(media->speed(), 0.5) << "a negative rate never becomes the speed";
    player.setRate(2);
    EXPECT_EQ(media->speed(), 2);
    player.setMuted(true);
    EXPECT_TRUE(media->isMuted());
}

TEST_F(MediaPreviewViewTest, OnlyFailuresOfTheAttachedItemFailTheModel)
{
    const auto media = openMedia("clip.mp4");
    MediaPreviewView view(media, session);
    deliver(test::videoFacts(10));
    FakePlatformPlayer &player = fakePlayer(*media);
    player.failToPlayToEnd(QString());
    EXPECT_EQ(media->error(), localizedString("media.decode_failed")) << "no error given: decoding failed";
    EXPECT_EQ(view.presentation(), MediaPresentation::unplayable);

    const auto other = openMedia("other.mp4");
    MediaPreviewView otherView(other, session);
    deliver(test::videoFacts(10));
    FakePlatformPlayer &otherPlayer = fakePlayer(*other);
    otherPlayer.detachItem();
    otherPlayer.failItem(QStringLiteral("late"));
    EXPECT_FALSE(other->error()) << "the item is gone";
}

TEST_F(MediaPreviewViewTest, EnteringEditModePreparesTheClip)
{
    const auto media = openMedia("clip.mp4");
    MediaPreviewView view(media, session);
    session.setEditing(true);
    EXPECT_EQ(media->clipEnd(), 0) << "no duration yet";
    media->setVideo(MediaVideoFacts { QSize(8, 8), 25, 6 });
    session.setEditing(false);
    EXPECT_EQ(media->clipEnd(), 0) << "leaving edit mode does nothing";
    media->setClipError(QStringLiteral("old export failed"));
    session.setEditing(true);
    EXPECT_EQ(media->clipEnd(), 6);
    EXPECT_FALSE(media->clipError());

    const auto later = openMedia("later.mp4");
    later->setVideo(MediaVideoFacts { QSize(8, 8), 25, 4 });
    session.setEditing(true);
    later->setClipError(QStringLiteral("old"));
    MediaPreviewView laterView(later, session);
    EXPECT_FALSE(later->clipError()) << "the rule runs when the view comes on screen";
    EXPECT_EQ(later->clipEnd(), 4);
}

TEST_F(MediaPreviewViewTest, LeavingTheScreenTearsDownUnlessANewerViewShowsTheModel)
{
    const auto media = openMedia("clip.mp4");
    auto first = std::make_unique<MediaPreviewView>(media, session);
    deliver(test::videoFacts(10));
    auto second = std::make_unique<MediaPreviewView>(media, session);
    first.reset();
    EXPECT_TRUE(fakePlayer(*media).hasItem()) << "the newer view keeps it";
    second.reset();
    EXPECT_FALSE(fakePlayer(*media).hasItem());
    EXPECT_TRUE(media->isTornDown());
}

TEST_F(MediaPreviewViewTest, ClosingWhileLoadingCancelsTheLoadWithoutAFailure)
{
    const auto media = openMedia("clip.mp4");
    auto view = std::make_unique<MediaPreviewView>(media, session);
    ASSERT_TRUE(media->isLoading());
    view.reset();
    EXPECT_FALSE(media->isLoading());
    promise->addResult(MediaFacts { MediaFactsFailure { QStringLiteral("late failure") }, {} });
    promise->finish();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_FALSE(media->error());
    EXPECT_FALSE(media->video());
}

} // namespace

namespace {

using test::solidFrame;

TEST(VideoFrameViewTest, PaintsTheNewestFrameFittedWithBarsBesideIt)
{
    auto view = std::make_unique<VideoFrameView>();
    view->resize(200, 100);
    QVideoSink *sink = view->videoSink();
    sink->setVideoFrame(solidFrame(QSize(40, 40), qRgb(255, 0, 0)));
    ASSERT_TRUE(test::waitUntil([&] { return view->currentImage().size() == QSize(40, 40); })) << "converted off the GUI thread";
    EXPECT_EQ(QColor(view->currentImage().pixel(5, 5)), QColor(Qt::red));
    const QImage shot = view->grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(100, 50)), QColor(Qt::red)) << "the frame fills the height, centred";
    EXPECT_EQ(QColor(shot.pixel(5, 50)), QColor(Qt::black)) << "bars beside it";
    view.reset();
    QCoreApplication::processEvents();
}

// An invalid frame (the player stopping, a new source) clears the preview's
// picture but leaves the stage's last one; an image set by hand shows until
// the next frame.
TEST(VideoFrameLatchTest, EmptyFramesClearOrKeepTheImage)
{
    const struct
    {
        VideoFrameLatch::EmptyFrames empty;
        bool kept;
    } rows[] = { { VideoFrameLatch::EmptyFrames::clear, false }, { VideoFrameLatch::EmptyFrames::keep, true } };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.kept ? "keep" : "clear");
        QWidget view;
        QVideoSink sink;
        VideoFrameLatch latch(&sink, &view, row.empty);
        latch.setImage(QImage(8, 8, QImage::Format_RGB32));
        EXPECT_EQ(latch.image().size(), QSize(8, 8));
        sink.setVideoFrame(solidFrame(QSize(40, 20), qRgb(0, 255, 0)));
        ASSERT_TRUE(test::waitUntil([&] { return latch.image().size() == QSize(40, 20); })) << "the sink's frame replaces the image set by hand";
        EXPECT_EQ(QColor(latch.image().pixel(3, 3)), QColor(Qt::green));
        sink.setVideoFrame(QVideoFrame());
        EXPECT_EQ(latch.image().isNull(), !row.kept);
    }
    QCoreApplication::processEvents();
}

} // namespace
