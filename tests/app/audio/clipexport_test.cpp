#include "app/audio/clipexport.h"

#include "app/session/documentsession.h"
#include "core/base/cancellationerror.h"
#include "core/base/tolvaneerror.h"
#include "tests/app/session/scripteddialogs.h"
#include "tests/app/audio/cliprange.h"
#include "tests/app/session/sessiontestsupport.h"
#include "tests/core/media/mediafixtures.h"

#include <QDir>

#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <latch>

using namespace tolvane;
using namespace tolvane::test;

namespace {

// A session showing an audio or video file whose facts are known.
class ClipExportFlow : public ::testing::Test
{
protected:
    void open(const QString &name, double duration = 60)
    {
        const QString path = m_dir + QLatin1Char('/') + name;
        writeFile(path, "RIFF");
        m_session = std::make_unique<DocumentSession>(*m_analytics.service);
        m_session->open(QUrl::fromLocalFile(path), AnalyticsPreviewSource::osOpen, AnalyticsSurface::window);
        ASSERT_TRUE(m_session->media());
        MediaPlayback &media = *m_session->media();
        if (media.category() == FileCategory::video)
            media.setVideo(MediaVideoFacts { QSize(1920, 1080), 30, duration });
        else
            media.setAudio(MediaAudioFacts { QStringLiteral("PCM 16-bit"), 44100, 2, 1411200, duration });
        test::setClipRange(media, 0, duration);
        m_analytics.takeEvents();
    }

    MediaPlayback &media() { return *m_session->media(); }
    MediaClipExport &clip() { return MediaClipExport::of(media()); }

    // Runs the event loop until the export is idle again.
    void waitUntilIdle()
    {
        for (int i = 0; i < 2000 && (media().clipTask() || clip().progress()); ++i)
            QTest::qWait(5);
        ASSERT_FALSE(media().clipTask().has_value());
    }

    void SetUp() override { m_dir = makeTempDir(); }
    void TearDown() override { MediaClipExport::setEngine({}); }

    QString m_dir;
    SessionAnalytics m_analytics;
    ScriptedDialogs m_dialogs;
    std::unique_ptr<DocumentSession> m_session;
};

TEST_F(ClipExportFlow, ProposedNameAndTypeFollowTheFormatAndTrim)
{
    open(QStringLiteral("Take 4.wav"));
    AudioExportOptions options = media().audioExportOptions();
    options.format = AudioExportFormat::wav;
    EXPECT_EQ(MediaClipExport::proposedName(media(), false, options, {}), QStringLiteral("Take 4.wav"));
    options.format = AudioExportFormat::alac;
    EXPECT_EQ(MediaClipExport::proposedName(media(), false, options, {}), QStringLiteral("Take 4.m4a"));
    EXPECT_EQ(MediaClipExport::analyticsFormat(false, options, {}), AnalyticsOutputFormat::alac);
    test::setClipRange(media(), 1, 30);
    options.format = AudioExportFormat::flac;
    EXPECT_EQ(MediaClipExport::proposedName(media(), false, options, {}), QStringLiteral("Take 4-clip.flac"));
    const MediaTimeRange range = MediaClipExport::clipTimeRange(media());
    EXPECT_DOUBLE_EQ(range.start, 1);
    EXPECT_DOUBLE_EQ(range.duration, 29);
}

TEST_F(ClipExportFlow, TheSoundOfAVideoIsProposedWithTheAudioSuffix)
{
    open(QStringLiteral("Trip.mov"));
    EXPECT_EQ(MediaClipExport::proposedName(media(), false, media().audioExportOptions(), media().videoExportOptions()), QStringLiteral("Trip-audio.m4a"));
    test::setClipRange(media(), 5, 30);
    EXPECT_EQ(MediaClipExport::proposedName(media(), false, media().audioExportOptions(), media().videoExportOptions()), QStringLiteral("Trip-audio.m4a"));
    EXPECT_EQ(MediaClipExport::proposedName(media(), true, media().audioExportOptions(), media().videoExportOptions()), QStringLiteral("Trip-clip.mov"));
}

TEST_F(ClipExportFlow, VideoFeatureIsTheFirstThatApplies)
{
    open(QStringLiteral("Trip.mp4"));
    VideoExportOptions options = media().videoExportOptions();
    options.stripAudio = true;
    options.rotationDegrees = 90;
    media().setVideoExportOptions(options);
    EXPECT_EQ(MediaClipExport::analyticsFeature(media(), true), AnalyticsFeature::stripAudio);
    EXPECT_EQ(MediaClipExport::analyticsFeature(media(), false), std::nullopt);
    test::setClipRange(media(), 5, 30);
    EXPECT_EQ(MediaClipExport::analyticsFeature(media(), true), AnalyticsFeature::trim);
    options.stripAudio = false;
    test::setClipRange(media(), 0, 60);
    media().setVideoExportOptions(options);
    EXPECT_EQ(MediaClipExport::analyticsFeature(media(), true), AnalyticsFeature::rotate);
}

TEST_F(ClipExportFlow, SwitchingToAndFromGifAdaptsRateAndSize)
{
    open(QStringLiteral("Trip.mp4"));
    VideoExportOptions options = media().videoExportOptions();
    options.frameRate = VideoFrameRateOption::fps30;
    media().setVideoExportOptions(options);
    MediaClipExport::setVideoExportFormat(media(), VideoExportFormat::gif);
    EXPECT_EQ(media().videoExportOptions().frameRate, VideoFrameRateOption::fps15);
    EXPECT_EQ(media().videoExportOptions().resolution, VideoResolutionOption::p480);
    MediaClipExport::setVideoExportFormat(media(), VideoExportFormat::mp4H264);
    EXPECT_EQ(media().videoExportOptions().frameRate, VideoFrameRateOption::original);
    EXPECT_EQ(media().videoExportOptions().resolution, VideoResolutionOption::original);
    media().setVideo(MediaVideoFacts { QSize(400, 300), 30, 60 });
    MediaClipExport::setVideoExportFormat(media(), VideoExportFormat::gif);
    EXPECT_EQ(media().videoExportOptions().resolution, VideoResolutionOption::original);
    // Other switches change nothing else.
    options = media().videoExportOptions();
    options.frameRate = VideoFrameRateOption::fps24;
    media().setVideoExportOptions(options);
    MediaClipExport::setVideoExportFormat(media(), VideoExportFormat::mov);
    MediaClipExport::setVideoExportFormat(media(), VideoExportFormat::mp4HEVC);
    EXPECT_EQ(media().videoExportOptions().frameRate, VideoFrameRateOption::fps24);
}

TEST_F(ClipExportFlow, DismissingThePanelRecordsStartedAndCancelled)
{
    open(QStringLiteral("Take 4.wav"));
    m_dialogs.savePanelAnswers.push_back(std::nullopt);
    clip().exportAudio(*m_session);
    clip().exportAudio(*m_session); // a second press while the first runs does nothing
    EXPECT_TRUE(media().clipTask().has_value());
    EXPECT_TRUE(m_dialogs.savePanelRequests.isEmpty()); // the panel opens from the event loop
    waitUntilIdle();
    ASSERT_EQ(m_dialogs.savePanelRequests.size(), 1);
    EXPECT_EQ(m_dialogs.savePanelRequests[0].name, QStringLiteral("Take 4.wav"));
    EXPECT_EQ(m_dialogs.savePanelRequests[0].mimeTypes, QStringList { utType(AudioExportFormat::wav) });
    const QString context = QStringLiteral("file_kind=audio output_action=export output_format=wav preview_source=os_open");
    EXPECT_EQ(m_analytics.takeEvents(),
        (QStringList { QStringLiteral("event document_output ") + context + QStringLiteral(" result=started surface=window"),
            QStringLiteral("event document_output ") + context + QStringLiteral(" result=cancelled surface=window") }));
    EXPECT_FALSE(clip().error().has_value());
    EXPECT_EQ(clip().completionCount(), 0);
}

TEST_F(ClipExportFlow, ASuccessfulFlacExportRunsTheEngineWithTheCapturedJob)
{
    open(QStringLiteral("Take 4.wav"));
    test::setClipRange(media(), 12.5, 64 - 4);
    AudioExportOptions options = media().audioExportOptions();
    options.format = AudioExportFormat::flac;
    media().setAudioExportOptions(options);
    const QUrl destination = QUrl::fromLocalFile(m_dir + QStringLiteral("/out.flac"));
    m_dialogs.savePanelAnswers.push_back(destination);
    std::optional<ClipExportJob> seen;
    MediaClipExport::setEngine([&seen](const ClipExportJob &job, std::stop_token, std::atomic<double> &fraction) {
        seen = job;
        fraction = 0.5;
    });
    QSignalSpy changed(&clip(), &MediaClipExport::changed);
    clip().exportAudio(*m_session);
    // Options changed after the start do not reach the running export.
    options.format = AudioExportFormat::wav;
    media().setAudioExportOptions(options);
    waitUntilIdle();
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(seen->destination, destination);
    EXPECT_FALSE(seen->video);
    EXPECT_EQ(seen->audioOptions.format, AudioExportFormat::flac);
    EXPECT_DOUBLE_EQ(seen->range.start, 12.5);
    EXPECT_DOUBLE_EQ(seen->range.duration, 47.5);
    EXPECT_EQ(clip().completionCount(), 1);
    EXPECT_FALSE(clip().progress().has_value());
    EXPECT_EQ(m_session->statusMessage(), qtTrId("status.exported"));
    const QStringList events = m_analytics.takeEvents();
    const QString context = QStringLiteral("feature=trim file_kind=audio output_action=export output_format=flac preview_source=os_open");
    EXPECT_EQ(events,
        (QStringList { QStringLiteral("event document_output ") + context + QStringLiteral(" result=started surface=window"),
            QStringLiteral("event document_output ") + context + QStringLiteral(" result=success surface=window") }));
}

TEST_F(ClipExportFlow, AnEngineFailureRecordsFailedAndKeepsTheError)
{
    open(QStringLiteral("Take 4.wav"));
    m_dialogs.savePanelAnswers.push_back(QUrl::fromLocalFile(m_dir + QStringLiteral("/out.wav")));
    MediaClipExport::setEngine([](const ClipExportJob &, std::stop_token, std::atomic<double> &) { throw TolvaneError(QStringLiteral("media.export_failed")); });
    clip().exportAudio(*m_session);
    waitUntilIdle();
    EXPECT_EQ(clip().error(), TolvaneError(QStringLiteral("media.export_failed")).description());
    EXPECT_EQ(clip().completionCount(), 0);
    const QStringList events = m_analytics.takeEvents();
    ASSERT_EQ(events.size(), 2) << events.join('\n').toStdString();
    EXPECT_EQ(events[1],
        QStringLiteral("event document_output failure_kind=other failure_stage=export file_kind=audio output_action=export output_format=wav "
                       "preview_source=os_open result=failed surface=window"));
    // The next export clears the error when it starts.
    m_dialogs.savePanelAnswers.push_back(std::nullopt);
    clip().exportAudio(*m_session);
    EXPECT_FALSE(clip().error().has_value());
    waitUntilIdle();
}

TEST_F(ClipExportFlow, CancellingMidExportRecordsNothingAndShowsNoError)
{
    open(QStringLiteral("Take 4.wav"));
    m_dialogs.savePanelAnswers.push_back(QUrl::fromLocalFile(m_dir + QStringLiteral("/out.wav")));
    std::latch entered(1);
    MediaClipExport::setEngine([&entered](const ClipExportJob &, std::stop_token stop, std::atomic<double> &) {
        entered.count_down();
        while (!stop.stop_requested())
            std::this_thread::yield();
        throwIfCancelled(stop);
    });
    clip().exportAudio(*m_session);
    for (int i = 0; i < 2000 && !clip().progress(); ++i)
        QTest::qWait(5);
    ASSERT_TRUE(clip().progress().has_value());
    entered.wait();
    clip().cancel();
    waitUntilIdle();
    EXPECT_FALSE(clip().error().has_value());
    const QStringList events = m_analytics.takeEvents();
    ASSERT_EQ(events.size(), 1) << events.join('\n').toStdString();
    EXPECT_TRUE(events[0].contains(QStringLiteral(" result=started ")));
}

TEST_F(ClipExportFlow, NothingStartsWithoutEditableFactsOrVideoFacts)
{
    open(QStringLiteral("Take 4.wav"));
    clip().exportVideo(*m_session);
    EXPECT_FALSE(media().clipTask().has_value());
    media().setError(QStringLiteral("broken"));
    clip().exportAudio(*m_session);
    EXPECT_FALSE(media().clipTask().has_value());
    EXPECT_TRUE(m_analytics.takeEvents().isEmpty());
}

TEST_F(ClipExportFlow, ATrimmedClipExportsAsFlacThatFFprobeReads)
{
    const QString source = makeMedia(QStringLiteral("Take 4.wav"),
        { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("anoisesrc=r=44100:a=0.3:d=3") });
    m_session = std::make_unique<DocumentSession>(*m_analytics.service);
    m_session->open(QUrl::fromLocalFile(source), AnalyticsPreviewSource::osOpen, AnalyticsSurface::window);
    ASSERT_TRUE(m_session->media());
    media().setAudio(MediaAudioFacts { QStringLiteral("PCM 16-bit"), 44100, 1, 705600, 3 });
    test::setClipRange(media(), 0.5, 2.0);
    AudioExportOptions options = media().audioExportOptions();
    options.format = AudioExportFormat::flac;
    media().setAudioExportOptions(options);
    const QString folder = makeTempDir();
    const QString destination = folder + QStringLiteral("/Take 4-clip.flac");
    m_dialogs.savePanelAnswers.push_back(QUrl::fromLocalFile(destination));
    clip().exportAudio(*m_session);
    waitUntilIdle();
    EXPECT_EQ(clip().completionCount(), 1);
    EXPECT_FALSE(clip().error().has_value());
    EXPECT_EQ(m_dialogs.savePanelRequests.value(0).name, QStringLiteral("Take 4-clip.flac"));
    const test::Probe result = probe(destination, QStringLiteral("audio"));
    EXPECT_EQ(result.stream.value(QLatin1String("codec_name")).toString(), QStringLiteral("flac"));
    EXPECT_NEAR(probeNumber(result.format, "duration"), 1.5, 0.05);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot), QStringList { QStringLiteral("Take 4-clip.flac") });
}

TEST_F(ClipExportFlow, FactsWithoutALengthExportTheWholeMediaOfTheFile)
{
    const QString source = makeMedia(QStringLiteral("Take 5.wav"),
        { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("anoisesrc=r=44100:a=0.3:d=3") });
    m_session = std::make_unique<DocumentSession>(*m_analytics.service);
    m_session->open(QUrl::fromLocalFile(source), AnalyticsPreviewSource::osOpen, AnalyticsSurface::window);
    ASSERT_TRUE(m_session->media());
    media().setAudio(MediaAudioFacts { QStringLiteral("PCM 16-bit"), 44100, 1, 705600, 0 });
    const MediaTimeRange range = MediaClipExport::clipTimeRange(media());
    EXPECT_EQ(range.start, 0);
    EXPECT_EQ(range.duration, HUGE_VAL) << "to the end of the media";
    const QString folder = makeTempDir();
    const QString destination = folder + QStringLiteral("/Take 5.wav");
    m_dialogs.savePanelAnswers.push_back(QUrl::fromLocalFile(destination));
    clip().exportAudio(*m_session);
    waitUntilIdle();
    EXPECT_EQ(clip().completionCount(), 1);
    EXPECT_FALSE(clip().error().has_value()) << clip().error()->toStdString();
    EXPECT_NEAR(probeNumber(probe(destination, QStringLiteral("audio")).format, "duration"), 3, 0.05);
}

TEST_F(ClipExportFlow, CancellingARealExportLeavesNothing)
{
    const QString source = makeMedia(QStringLiteral("long.wav"),
        { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("anoisesrc=r=48000:a=0.3:d=60") });
    m_session = std::make_unique<DocumentSession>(*m_analytics.service);
    m_session->open(QUrl::fromLocalFile(source), AnalyticsPreviewSource::osOpen, AnalyticsSurface::window);
    ASSERT_TRUE(m_session->media());
    media().setAudio(MediaAudioFacts { QStringLiteral("PCM 16-bit"), 48000, 1, 768000, 60 });
    test::setClipRange(media(), 0, 60);
    const QString folder = makeTempDir();
    m_dialogs.savePanelAnswers.push_back(QUrl::fromLocalFile(folder + QStringLiteral("/long.m4a")));
    clip().exportAudio(*m_session);
    for (int i = 0; i < 2000 && !clip().progress(); ++i)
        QTest::qWait(1);
    clip().cancel();
    waitUntilIdle();
    EXPECT_FALSE(clip().error().has_value());
    EXPECT_EQ(clip().completionCount(), 0);
    // The worker removes its hidden file after it stops.
    for (int i = 0; i < 2000 && !QDir(folder).isEmpty(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot); ++i)
        QTest::qWait(5);
    EXPECT_TRUE(QDir(folder).isEmpty(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot));
}

// A save panel during which the window, and with it the playback, goes away.
class ClosingDialogs final : public DialogProvider
{
public:
    explicit ClosingDialogs(std::function<void()> close) : m_close(std::move(close)) { DialogProvider::setShared(this); }
    ~ClosingDialogs() override { DialogProvider::setShared(nullptr); }
    UnsavedAnswer askUnsavedChanges(QWidget *) override { return UnsavedAnswer::cancel; }
    std::optional<QUrl> runSavePanel(const SavePanelRequest &, QWidget *) override
    {
        m_close();
        return QUrl::fromLocalFile(QStringLiteral("/tmp/never-written.m4a"));
    }
    void showInfo(const QString &, const QString &, QWidget *) override { }

private:
    std::function<void()> m_close;
};

TEST(ClipExportClosing, ThePlaybackGoingAwayDuringThePanelEndsTheExportQuietly)
{
    SessionAnalytics analytics;
    const QString path = makeTempDir() + QStringLiteral("/a.wav");
    writeFile(path, "RIFF");
    auto session = std::make_unique<DocumentSession>(*analytics.service);
    session->open(QUrl::fromLocalFile(path), AnalyticsPreviewSource::osOpen, AnalyticsSurface::window);
    ASSERT_TRUE(session->media());
    session->media()->setAudio(MediaAudioFacts { QStringLiteral("PCM 16-bit"), 44100, 2, 1411200, 10 });
    test::setClipRange(*session->media(), 0, 10);
    bool engineRan = false;
    MediaClipExport::setEngine([&engineRan](const ClipExportJob &, std::stop_token, std::atomic<double> &) { engineRan = true; });
    ClosingDialogs dialogs([&session] { session.reset(); });
    MediaClipExport::of(*session->media()).exportAudio(*session);
    QTest::qWait(50);
    EXPECT_FALSE(session);
    EXPECT_FALSE(engineRan);
    MediaClipExport::setEngine({});
}

} // namespace
