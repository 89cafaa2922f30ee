// Grabs the audio player in light and dark, in preview and edit mode, compact
// and regular, with artwork and with the record, and the export popover in
// each phase, to PNG files under the build tree's gallery folder. The checks
// only make sure each grab was drawn and written.

#include "app/audio/audiopreviewview.h"
#include "app/audio/clipexport.h"
#include "app/session/documentsession.h"
#include "app/toolbars/mediapopovers.h"
#include "platform/appearance/appearance.h"
#include "tests/app/session/sessiontestsupport.h"
#include "tests/app/audio/cliprange.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

using namespace tolvane;
using namespace tolvane::test;

namespace {

// The ASSERT macros need a void function and leave only this one, so after a failed grab the
// calling test goes on to its next image. A name such as "popover-idle-dark" ends up as
// audio-popover-idle-dark.png.
void save(QWidget &widget, const QString &name)
{
    widget.show();
    // Handles the pending show and layout events before the pixels are taken.
    QCoreApplication::processEvents();
    const QImage image = widget.grab().toImage();
    ASSERT_FALSE(image.isNull());
    QDir().mkpath(QStringLiteral(GALLERY_DIR));
    ASSERT_TRUE(image.save(QStringLiteral(GALLERY_DIR "/audio-") + name + QStringLiteral(".png")));
}

QByteArray coverPNG()
{
    QImage cover(400, 300, QImage::Format_RGB32);
    QPainter painter(&cover);
    QLinearGradient gradient(0, 0, 400, 300);
    gradient.setColorAt(0, QColor(0xF97316));
    gradient.setColorAt(1, QColor(0x7C3AED));
    painter.fillRect(cover.rect(), gradient);
    // Ends painting before the image is encoded.
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    cover.save(&buffer, "PNG");
    return png;
}

// The parameter picks the palette: true is dark, false is light. Each test puts it in the file
// name too, so the second run does not overwrite the images of the first.
class AudioGallery : public ::testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        m_tables.emplace(QStringLiteral("toolbarlayout audiopreview preferences media chrome").split(QLatin1Char(' ')));
        const QString path = makeTempDir() + QStringLiteral("/Night Drive.mp3");
        // The file holds just these three bytes and no audio, so the format facts and the clip
        // range are set by hand below.
        writeFile(path, "ID3");
        m_session = std::make_unique<DocumentSession>(*m_analytics.service);
        m_session->open(QUrl::fromLocalFile(path), AnalyticsPreviewSource::osOpen, AnalyticsSurface::window);
        ASSERT_TRUE(m_session->media());
        m_session->media()->setAudio(MediaAudioFacts { QStringLiteral("MP3"), 44100, 2, 320000, 214.5 });
        // Covers the full 214.5 seconds, the untrimmed state in which the preview grabs are taken.
        test::setClipRange(*m_session->media(), 0, 214.5);
    }
    void TearDown() override
    {
        m_tables.reset();
    }

    // Builds a player over the session's media with fixed tags. Without artwork, info.artwork
    // keeps its default, which gives the "-record" images.
    std::unique_ptr<AudioPreviewView> view(bool artwork)
    {
        MediaAudioFacts info;
        info.codec = QStringLiteral("MP3");
        info.sampleRate = 44100;
        info.bitRate = 320000;
        info.duration = 214.5;
        info.title = QStringLiteral("Night Drive");
        info.artist = QStringLiteral("The Quiet Hours");
        info.album = QStringLiteral("Coastline");
        if (artwork)
            info.artwork = coverPNG();
        auto shown = std::make_unique<AudioPreviewView>(m_session->media(), info, *m_session);
        shown->setPalette(GetParam() ? platform::Appearance::darkPalette() : platform::Appearance::lightPalette());
        // Stands in for decoding the file, with 180 peaks from a fixed formula so that each run
        // draws the same shape. The values stay between 0.15 and 1: index 0 gives 0.15, index 7
        // about 0.94.
        shown->setWaveformCompute([](const QUrl &, std::stop_token) {
            QList<float> peaks;
            for (int i = 0; i < 180; ++i)
                peaks.append(float(0.15 + 0.85 * std::abs(std::sin(i * 0.21) * std::cos(i * 0.05))));
            return peaks;
        });
        return shown;
    }

    static void settle(AudioPreviewView &shown)
    {
        // The waveform arrives through the event loop, so this polls in 5 ms steps for about two
        // seconds at most. Running out of time is no failure; the grab then shows whatever slot is
        // current.
        for (int i = 0; i < 400 && shown.shownSlot() != WaveformSlot::waveform; ++i)
            QTest::qWait(5);
    }

    // Declared before m_session, which was built on its service, so that the session is destroyed
    // first.
    SessionAnalytics m_analytics;
    std::unique_ptr<DocumentSession> m_session;

private:
    std::optional<test::InstalledStringTables> m_tables;
};

TEST_P(AudioGallery, PlayerInPreviewAndEditMode)
{
    const QString theme = GetParam() ? QStringLiteral("-dark") : QStringLiteral("-light");
    for (const bool compact : { false, true }) {
        for (const bool artwork : { true, false }) {
            // All passes share one session, and the previous pass left it in edit mode.
            m_session->setEditing(false);
            auto shown = view(artwork);
            shown->resize(compact ? QSize(520, 400) : QSize(1000, 640));
            shown->show();
            settle(*shown);
            // The four combinations, each in two modes, give eight images per theme, for example
            // audio-preview-compact-artwork-dark.png.
            const QString name = (compact ? QStringLiteral("compact") : QStringLiteral("regular")) + (artwork ? QStringLiteral("-artwork") : QStringLiteral("-record"));
            save(*shown, QStringLiteral("preview-") + name + theme);
            m_session->setEditing(true);
            // Trims to 151.5 of the 214.5 seconds, so the edit image shows a selection that
            // differs from the whole track.
            test::setClipRange(*m_session->media(), 12.5, 164);
            shown->waveform()->refresh();
            QCoreApplication::processEvents();
            save(*shown, QStringLiteral("edit-") + name + theme);
            // Restores the full range on the shared media; otherwise the next preview grab would
            // start out trimmed.
            test::setClipRange(*m_session->media(), 0, 214.5);
        }
    }
}

TEST_P(AudioGallery, ExportPopoverPhases)
{
    const QString theme = GetParam() ? QStringLiteral("-dark") : QStringLiteral("-light");
    const auto palette = GetParam() ? platform::Appearance::darkPalette() : platform::Appearance::lightPalette();
    auto media = m_session->media();
    {
        AudioExportPopover idle(media, m_session.get());
        idle.setPalette(palette);
        save(idle, QStringLiteral("popover-idle") + theme);
    }
    test::setClipRange(*media, 12.5, 64);
    // A stop source held as the clip task puts the media in the state of a running export, though
    // no export is started here. It is set before the popover is built and cleared after the
    // popover is gone.
    media->setClipTask(std::stop_source());
    {
        AudioExportPopover asking(media, m_session.get());
        asking.setPalette(palette);
        save(asking, QStringLiteral("popover-asking") + theme);
    }
    media->setClipTask(std::nullopt);
    // The test creates no file at this path; size, frame rate and length come from the facts set
    // next, and the clip range spans all 42 seconds.
    auto video = std::make_shared<MediaPlayback>(QUrl::fromLocalFile(QStringLiteral("/m/Trip.mov")), FileCategory::video, nullptr);
    video->setVideo(MediaVideoFacts { QSize(1920, 1080), 29.97, 42 });
    test::setClipRange(*video, 0, 42);
    {
        VideoExportPopover movie(video, m_session.get());
        movie.setPalette(palette);
        save(movie, QStringLiteral("popover-video") + theme);
    }
}

// Names the two runs by theme, so a filter can pick
// Appearance/AudioGallery.ExportPopoverPhases/dark instead of a bare index.
INSTANTIATE_TEST_SUITE_P(Appearance, AudioGallery, ::testing::Bool(), [](const auto &info) { return info.param ? std::string("dark") : std::string("light"); });

} // namespace
