#include "app/audio/audiowaveform.h"

#include "core/base/cancellationerror.h"
#include "core/base/tolvaneerror.h"
#include "platform/workerpool.h"
#include "tests/app/audio/transporttestsupport.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <latch>

using namespace tolvane;
using tolvane::test::RecordingTransportModel;

namespace {

struct LayoutCase
{
    const char *name;
    QSizeF size;
    bool editing;
    double duration;
    double band, inset, track, maxBar;
};

class WaveformGeometry : public ::testing::TestWithParam<LayoutCase>
{
};

TEST_P(WaveformGeometry, BandTrackAndBarHeight)
{
    const LayoutCase &row = GetParam();
    const WaveformLayout layout(row.size, row.editing, 12, 2.5, row.duration);
    EXPECT_DOUBLE_EQ(layout.band, row.band);
    EXPECT_DOUBLE_EQ(layout.inset, row.inset);
    EXPECT_DOUBLE_EQ(layout.track, row.track);
    EXPECT_DOUBLE_EQ(layout.maximumBarHeight(), row.maxBar);
}

const LayoutCase layoutCases[] = {
    { "Preview", { 1200, 132 }, false, 60, 106, 0, 1200, 98 },
    { "EditLeavesAHandleOnEitherSide", { 1200, 132 }, true, 60, 106, 12, 1176, 89 },
    { "LowKeepsTheBandAt28", { 300, 40 }, false, 60, 28, 0, 300, 20 },
    { "LowEditBars", { 300, 40 }, true, 60, 28, 12, 276, 11 },
    { "NarrowTrackIsAtLeast1", { 10, 132 }, true, 60, 106, 12, 1, 89 },
    { "ZeroWidthCountsAs1", { 0, 132 }, false, 60, 106, 0, 1, 98 },
};

INSTANTIATE_TEST_SUITE_P(Cases, WaveformGeometry, ::testing::ValuesIn(layoutCases), [](const auto &info) { return std::string(info.param.name); });

TEST(WaveformBars, SilenceDrawsSliversAndNoSamplesDrawNothing)
{
    const WaveformLayout layout({ 1800, 132 }, false, 12, 2.5, 60);
    EXPECT_TRUE(waveformBarPath({}, layout).isEmpty());
    const QPainterPath silence = waveformBarPath(QList<float>(180, 0.0f), layout);
    ASSERT_FALSE(silence.isEmpty());
    const QRectF bounds = silence.boundingRect();
    EXPECT_NEAR(bounds.height(), 2.5, 1e-9);
    EXPECT_NEAR(bounds.top(), (106 - 2.5) / 2, 1e-9);
    // Pitch 10: the first bar starts at 5 - 3.4 and is 6.8 wide.
    EXPECT_NEAR(bounds.left(), 1.6, 1e-9);
    EXPECT_NEAR(bounds.right(), 1790 + 1.6 + 6.8, 1e-9);
    const QPainterPath loud = waveformBarPath({ 1.0f, 0.5f }, layout);
    EXPECT_NEAR(loud.boundingRect().height(), 98, 1e-9);
}

TEST(WaveformBars, ManySamplesOnANarrowTrackAreStill1Point5Wide)
{
    const WaveformLayout layout({ 90, 132 }, false, 12, 2.5, 60);
    const QPainterPath path = waveformBarPath(QList<float>(180, 1.0f), layout);
    // Pitch 0.5: bars overlap, the last one ends 1.5 after its left edge.
    EXPECT_NEAR(path.boundingRect().right(), 89.75 - 0.17 + 1.5, 1e-9);
}

struct FillCase
{
    const char *name;
    bool editing;
    double position;
    QRectF outside, played, unplayed;
};

class WaveformFillsByPlayhead : public ::testing::TestWithParam<FillCase>
{
};

TEST_P(WaveformFillsByPlayhead, PlayedAndUnplayedSpans)
{
    const FillCase &row = GetParam();
    // 1000 + 2 x 12 wide in edit mode, 1000 wide otherwise; 100 s; clip 20...80.
    const WaveformLayout layout({ row.editing ? 1024.0 : 1000.0, 132 }, row.editing, 12, 2.5, 100);
    const WaveformFills fills = waveformFills(layout, 20, 80, row.position);
    EXPECT_EQ(fills.outsideClip, row.outside);
    EXPECT_EQ(fills.played, row.played);
    EXPECT_EQ(fills.unplayed, row.unplayed);
}

const FillCase fillCases[] = {
    { "PreviewByThePlayhead", false, 30, {}, { 0, 0, 300, 106 }, { 300, 0, 700, 106 } },
    { "EditBeforeTheClipPlaysNothing", true, 10, { 0, 0, 1024, 106 }, { 212, 0, 0, 106 }, { 212, 0, 600, 106 } },
    { "EditInsideTheClip", true, 50, { 0, 0, 1024, 106 }, { 212, 0, 300, 106 }, { 512, 0, 300, 106 } },
    { "EditAfterTheClipPlaysAllOfIt", true, 95, { 0, 0, 1024, 106 }, { 212, 0, 600, 106 }, { 812, 0, 0, 106 } },
};

INSTANTIATE_TEST_SUITE_P(Cases, WaveformFillsByPlayhead, ::testing::ValuesIn(fillCases), [](const auto &info) { return std::string(info.param.name); });

TEST(WaveformPlayhead, StaysTwoInsideTheTrack)
{
    const WaveformLayout zero({ 1024, 132 }, true, 12, 2.5, 0);
    EXPECT_DOUBLE_EQ(waveformPlayheadX(zero, 0), 14);
    const WaveformLayout layout({ 1000, 132 }, false, 12, 2.5, 100);
    EXPECT_DOUBLE_EQ(waveformPlayheadX(layout, 100), 998);
    EXPECT_DOUBLE_EQ(waveformPlayheadX(layout, 50), 500);
}

struct HoverCase
{
    const char *name;
    double width;
    bool editing;
    double hover;
    bool scrubbing;
    bool shown, line;
    QString text;
    double textX;
};

class WaveformHoverReadout : public ::testing::TestWithParam<HoverCase>
{
};

TEST_P(WaveformHoverReadout, WhereTheReadoutShows)
{
    const HoverCase &row = GetParam();
    const WaveformLayout layout({ row.width, 132 }, row.editing, 12, 2.5, 100);
    const auto readout = waveformHover(layout, row.hover, row.scrubbing, 20, 80);
    ASSERT_EQ(readout.has_value(), row.shown);
    if (!readout)
        return;
    EXPECT_EQ(readout->line.has_value(), row.line);
    EXPECT_EQ(readout->text, row.text);
    EXPECT_DOUBLE_EQ(readout->textCentre.x(), row.textX);
    EXPECT_DOUBLE_EQ(readout->textCentre.y(), 124);
}

const HoverCase hoverCases[] = {
    { "Preview", 1000, false, 500, false, true, true, "00:50", 500 },
    { "WhileScrubbingNothing", 1000, false, 500, true, false, false, "", 0 },
    { "InTheInsetMarginNothing", 1024, true, 11, false, false, false, "", 0 },
    { "NearAClipEdgeTextWithoutLine", 1024, true, 214, false, true, false, "00:20.20", 214 },
    { "FourFromTheEdgeHasTheLine", 1024, true, 216, false, true, true, "00:20.40", 216 },
    { "NearTheLeftSideTheTextStays64In", 1000, false, 10, false, true, true, "00:01", 64 },
    { "NarrowViewCentresAtWMinus64", 100, false, 50, false, true, true, "00:50", 36 },
};

INSTANTIATE_TEST_SUITE_P(Cases, WaveformHoverReadout, ::testing::ValuesIn(hoverCases), [](const auto &info) { return std::string(info.param.name); });

TEST(AudioWaveform, RepaintsOnATimerOnlyWhilePlayingAndRebuildsItsPathWithEditMode)
{
    RecordingTransportModel model;
    AudioWaveform view(model, 12, 2.5);
    view.resize(1200, 132);
    view.show();
    view.setSamples(QList<float>(180, 0.5f));
    EXPECT_FALSE(view.isAnimating());
    model.m_playing = true;
    view.refresh();
    EXPECT_TRUE(view.isAnimating());
    model.m_playing = false;
    view.refresh();
    EXPECT_FALSE(view.isAnimating());
    const double previewLeft = view.barPath().boundingRect().left();
    view.setEditing(true);
    EXPECT_GT(view.barPath().boundingRect().left(), previewLeft + 11);
    // Switching the handles on mid-drag ends the scrub.
    view.scrubber().drag().change(600, 600);
    view.setEditing(false);
    EXPECT_EQ(model.calls.last(), QStringLiteral("endScrub"));
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

TEST(AudioWaveform, PausedItPaintsNothingForTwoSecondsPlayingItPaintsFrames)
{
    RecordingTransportModel model;
    AudioWaveform view(model, 12, 2.5);
    view.resize(1200, 132);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    view.setSamples(QList<float>(180, 0.5f));
    PaintCounter counter;
    view.installEventFilter(&counter);
    model.m_playing = true;
    view.refresh();
    // Frames come while playing, without anything else asking for them.
    EXPECT_TRUE(QTest::qWaitFor([&] { return counter.paints >= 3; }, 5000));
    model.m_playing = false;
    view.refresh();
    QTest::qWait(50); // the update this refresh asked for
    counter.paints = 0;
    QTest::qWait(2000);
    EXPECT_EQ(counter.paints, 0);
    EXPECT_FALSE(view.isAnimating());
}

TEST(WaveformLoader, DeliversPeaksZerosIncludedOrTheErrorText)
{
    WaveformLoader zeros(nullptr, [](const QUrl &, std::stop_token) { return QList<float>(180, 0.0f); });
    QSignalSpy loaded(&zeros, &WaveformLoader::loaded);
    zeros.start(QUrl::fromLocalFile(QStringLiteral("/tmp/x.mp3")));
    EXPECT_TRUE(zeros.isRunning());
    ASSERT_TRUE(loaded.wait(10000));
    EXPECT_EQ(loaded.first().first().value<QList<float>>().size(), 180);
    EXPECT_FALSE(zeros.isRunning());

    WaveformLoader broken(nullptr, [](const QUrl &, std::stop_token) -> QList<float> { throw TolvaneError(QStringLiteral("media.unreadable")); });
    QSignalSpy failed(&broken, &WaveformLoader::failed);
    broken.start(QUrl::fromLocalFile(QStringLiteral("/tmp/x.mp3")));
    ASSERT_TRUE(failed.wait(10000));
    EXPECT_EQ(failed.first().first().toString(), TolvaneError(QStringLiteral("media.unreadable")).description());
}

TEST(WaveformLoader, ACancelledComputationWritesNothing)
{
    std::latch entered(1);
    std::latch release(1);
    auto loader = std::make_unique<WaveformLoader>(nullptr, [&](const QUrl &, std::stop_token stop) -> QList<float> {
        entered.count_down();
        release.wait();
        throwIfCancelled(stop);
        return { 1.0f };
    });
    QSignalSpy loaded(loader.get(), &WaveformLoader::loaded);
    QSignalSpy failed(loader.get(), &WaveformLoader::failed);
    loader->start(QUrl::fromLocalFile(QStringLiteral("/tmp/x.mp3")));
    entered.wait();
    loader->cancel();
    release.count_down();
    platform::workerPool()->waitForDone();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(loaded.count(), 0);
    EXPECT_EQ(failed.count(), 0);
}

} // namespace
