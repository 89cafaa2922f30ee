#include "app/video/videopreviewview.h"

#include "app/audio/mediaplayback.h"
#include "app/audio/videoframeview.h"
#include "app/session/documentsession.h"
#include "app/toolbars/mediapopovers.h"
#include "app/video/filmstriptrimbar.h"
#include "app/video/videostage.h"
#include "core/base/cancellationerror.h"
#include "core/base/localization.h"
#include "core/base/tolvaneerror.h"
#include "tests/app/audio/mediatestsupport.h"
#include "tests/app/audio/videoframetestsupport.h"
#include "tests/app/session/sessiontestsupport.h"
#include "tests/core/media/mediafixtures.h"

#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>

using namespace tolvane;
using test::fakePlayer;

namespace {

class VideoPreviewFlow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        session.open(test::writeFile(m_dir + QStringLiteral("/clip.mp4"), "media"), AnalyticsPreviewSource::osOpen, AnalyticsSurface::window);
        media = session.media();
        ASSERT_TRUE(media);
        media->setAutoplay(false);
        test::loadWith(*media, test::videoFacts(10));
        ASSERT_TRUE(test::waitUntil([&] { return !media->isLoading(); }));
        VideoPreviewView::setThumbnailLoader([this](const QUrl &, int count, double maxWidth, std::stop_token stop) -> QList<QImage> {
            ++loads;
            seenCount = count;
            seenWidth = maxWidth;
            while (hold && !stop.stop_requested())
                QThread::msleep(1);
            if (stop.stop_requested())
                throw CancellationError();
            if (fail)
                throw TolvaneError(QStringLiteral("media.unreadable"));
            return QList<QImage>(count, QImage(16, 9, QImage::Format_RGB32));
        });
    }
    void TearDown() override { VideoPreviewView::setThumbnailLoader({}); }

    QPushButton *button(VideoPreviewView &view, const char *name) { return view.editBar()->findChild<QPushButton *>(QString::fromLatin1(name)); }

    const test::FakePlayerScope fakePlayers;
    test::SessionAnalytics analytics;
    DocumentSession session { *analytics.service };
    std::shared_ptr<MediaPlayback> media;
    std::atomic<int> loads = 0;
    std::atomic<int> seenCount = 0;
    std::atomic<double> seenWidth = 0;
    std::atomic<bool> hold = false;
    std::atomic<bool> fail = false;

private:
    QString m_dir = test::makeTempDir();
};

TEST_F(VideoPreviewFlow, ThumbnailsLoadOnceOnEnteringEditMode)
{
    VideoPreviewView view(media, session);
    view.resize(900, 600);
    view.show();
    EXPECT_EQ(loads.load(), 0) << "preview mode loads nothing";
    EXPECT_FALSE(view.editBar()->isVisible());
    session.setEditing(true);
    ASSERT_TRUE(view.isEditing());
    ASSERT_TRUE(test::waitUntil([&] { return media->videoThumbnails().size() == 12; }));
    EXPECT_EQ(seenCount.load(), 12);
    EXPECT_DOUBLE_EQ(seenWidth.load(), 180);
    session.setEditing(false);
    session.setEditing(true);
    QTest::qWait(20);
    EXPECT_EQ(loads.load(), 1);
    EXPECT_TRUE(view.editBar()->isVisible());
    EXPECT_TRUE(view.trimBar()->isVisible());
    EXPECT_TRUE(view.stage()->isVisible());
}

TEST_F(VideoPreviewFlow, LeavingEditModeCancelsTheLoadAndAFailureStoresNothing)
{
    hold = true;
    VideoPreviewView view(media, session);
    view.show();
    session.setEditing(true);
    ASSERT_TRUE(test::waitUntil([&] { return loads.load() == 1; }));
    session.setEditing(false);
    EXPECT_FALSE(view.isLoadingThumbnails());
    QTest::qWait(30);
    EXPECT_TRUE(media->videoThumbnails().isEmpty());

    hold = false;
    fail = true;
    session.setEditing(true);
    ASSERT_TRUE(test::waitUntil([&] { return loads.load() == 2 && !view.isLoadingThumbnails(); }));
    QTest::qWait(20);
    EXPECT_TRUE(media->videoThumbnails().isEmpty());
    session.setEditing(false);
    session.setEditing(true);
    ASSERT_TRUE(test::waitUntil([&] { return loads.load() == 3; })) << "the next entry tries again";
}

TEST_F(VideoPreviewFlow, StripAudioMutesThePlayerAndResetOrLeavingGivesItBack)
{
    VideoPreviewView view(media, session);
    view.show();
    session.setEditing(true);
    FakePlatformPlayer &player = fakePlayer(*media);
    ASSERT_FALSE(player.isMuted());
    button(view, "stripAudio")->click();
    EXPECT_TRUE(media->videoExportOptions().stripAudio);
    EXPECT_TRUE(player.isMuted());
    ASSERT_TRUE(button(view, "reset")->isVisibleTo(&view));
    button(view, "reset")->click();
    EXPECT_FALSE(media->videoExportOptions().stripAudio);
    EXPECT_FALSE(player.isMuted()) << "reset turns the option off";
    EXPECT_FALSE(button(view, "reset")->isVisibleTo(&view));

    button(view, "stripAudio")->click();
    session.setEditing(false);
    EXPECT_FALSE(player.isMuted()) << "leaving edit mode gives the sound back";
    EXPECT_TRUE(media->videoExportOptions().stripAudio) << "the option stays";
    session.setEditing(true);
    EXPECT_FALSE(player.isMuted());
}

TEST_F(VideoPreviewFlow, RotateChipTurnsTheStageAndTheExportButtonFollowsTheTrim)
{
    VideoPreviewView view(media, session);
    view.show();
    session.setEditing(true);
    QPushButton *rotate = button(view, "rotate");
    rotate->click();
    EXPECT_EQ(media->videoExportOptions().rotationDegrees, 90);
    EXPECT_EQ(view.stage()->rotationDegrees(), 90);
    EXPECT_EQ(rotate->text(), qtTrId("video.edit.rotate") + QStringLiteral(" 90\u00B0"));
    for (int i = 0; i < 3; ++i)
        rotate->click();
    EXPECT_EQ(media->videoExportOptions().rotationDegrees, 0);
    EXPECT_EQ(rotate->text(), qtTrId("video.edit.rotate"));
    QPushButton *exportButton = button(view, "export");
    EXPECT_EQ(exportButton->text(), qtTrId("video.edit.export_video"));
    media->setClipStart(2);
    EXPECT_EQ(exportButton->text(), qtTrId("video.export_clip"));
    EXPECT_EQ(button(view, "exportSettings")->text(), QStringLiteral("MP4"));
}

TEST_F(VideoPreviewFlow, ThePictureShownGoesAlongBetweenPreviewAndStage)
{
    VideoPreviewView view(media, session);
    view.show();
    auto *preview = view.findChild<VideoFrameView *>(QStringLiteral("mediaVideoPage"));
    ASSERT_TRUE(preview);
    QImage shown(32, 18, QImage::Format_RGB32);
    shown.fill(Qt::magenta);
    ASSERT_TRUE(preview->showFirstFrame(shown));
    session.setEditing(true);
    EXPECT_EQ(view.stage()->frame(), shown) << "a clip that has ended sends the stage no frame";
    QImage staged(32, 18, QImage::Format_RGB32);
    staged.fill(Qt::cyan);
    view.stage()->setFrame(staged);
    session.setEditing(false);
    EXPECT_EQ(preview->currentImage(), staged);
}

TEST_F(VideoPreviewFlow, LeavingEditModeClosesTheExportPopover)
{
    VideoPreviewView view(media, session);
    view.show();
    session.setEditing(true);
    view.toggleExportSettings();
    EXPECT_TRUE(view.exportPopover().isPresented());
    session.setEditing(false);
    EXPECT_FALSE(view.exportPopover().isPresented());
    EXPECT_NE(view.exportPopover().dismissedAt(), PopoverToggleState::Clock::time_point::min());
}

TEST_F(VideoPreviewFlow, TheExportPopoverFollowsTheRowsOfTheChosenFormat)
{
    VideoPreviewView view(media, session);
    view.show();
    session.setEditing(true);
    view.toggleExportSettings();
    QWidget *popup = view.exportPopup();
    ASSERT_TRUE(popup);
    const QSize movie = popup->size();
    auto *formats = popup->findChild<QWidget *>(QStringLiteral("media.export.format"))->findChild<SegmentedChoice *>();
    ASSERT_TRUE(formats);
    for (const VideoExportFormat format : { VideoExportFormat::gif, VideoExportFormat::mp4H264 }) {
        const auto index = std::find(std::begin(allVideoExportFormats), std::end(allVideoExportFormats), format) - std::begin(allVideoExportFormats);
        formats->button(int(index))->click();
        ASSERT_EQ(media->videoExportOptions().format, format);
        QCoreApplication::processEvents();
        EXPECT_EQ(popup->size(), popup->sizeHint());
        if (format == VideoExportFormat::gif)
            EXPECT_LT(popup->height(), movie.height()) << "a GIF has no sound row";
        else
            EXPECT_EQ(popup->size(), movie);
    }
}

// A lossless clip of 3 s whose frame N has the luma 16 + 7 N, ten frames a second.
QString countingClip()
{
    return test::makeMedia(QStringLiteral("count.mp4"),
                           { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                             QStringLiteral("nullsrc=size=64x48:rate=10:duration=3,geq=lum='16+7*N':cb=128:cr=128"), QStringLiteral("-c:v"),
                             QStringLiteral("libx264"), QStringLiteral("-qp"), QStringLiteral("0"), QStringLiteral("-g"), QStringLiteral("8"),
                             QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p") });
}

// The frame number a picture of the counting clip shows; -1 for none.
int frameNumber(const QImage &image)
{
    if (image.isNull())
        return -1;
    const double luma = qRed(image.pixel(image.width() / 2, image.height() / 2)) * 219.0 / 255.0 + 16;
    return int(std::lround((luma - 16) / 7));
}

TEST(PausedVideoPicture, ThePictureIsTheFrameAtThePlayheadAfterPausesAndPausedSeeks)
{
    const test::FakePlayerScope fakePlayers;
    test::SessionAnalytics analytics;
    DocumentSession session { *analytics.service };
    session.open(QUrl::fromLocalFile(countingClip()), AnalyticsPreviewSource::osOpen, AnalyticsSurface::window);
    const std::shared_ptr<MediaPlayback> media = session.media();
    ASSERT_TRUE(media);
    media->setAutoplay(false);
    test::loadWith(*media, test::videoFacts(3, 10, QSize(64, 48)));
    ASSERT_TRUE(test::waitUntil([&] { return !media->isLoading(); }));
    FakePlatformPlayer &player = fakePlayer(*media);
    VideoPreviewView view(media, session);
    view.show();
    for (const bool editing : { false, true }) {
        SCOPED_TRACE(editing ? "stage" : "preview");
        session.setEditing(editing);
        QVideoSink *sink = editing ? view.stage()->sink() : view.playerSurface()->videoSink();
        const auto shown = [&] { return frameNumber(editing ? view.stage()->frame() : view.playerSurface()->currentImage()); };
        for (const double time : { 1.25, 0.35, 2.95, 2.05 }) {
            SCOPED_TRACE(time);
            media->seek(time);
            player.completeSeek();
            const int expected = int(time * 10);
            EXPECT_TRUE(test::waitUntil([&] { return shown() == expected; })) << "shows frame " << shown();
            // The player's frame of an earlier time arrives after the seek is done.
            sink->setVideoFrame(test::solidFrame(QSize(64, 48), qRgb(0, 0, 0)));
            QCoreApplication::processEvents();
            EXPECT_EQ(shown(), expected);
        }
        // Played on to 2.65 s, then paused: the frame of the playhead.
        media->seek(1.0);
        player.completeSeek();
        media->setPlaying(true);
        player.setCurrentTime(2.65);
        player.advance(0);
        sink->setVideoFrame(test::solidFrame(QSize(64, 48), qRgb(0, 0, 0)));
        EXPECT_TRUE(test::waitUntil([&] { return shown() == 0; })) << "while it plays the player's frames show";
        media->setPlaying(false);
        EXPECT_TRUE(test::waitUntil([&] { return shown() == 26; })) << "shows frame " << shown();
    }
}

} // namespace
