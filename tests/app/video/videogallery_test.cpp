// Grabs the video viewer in light and dark: edit mode at 1200 and 520 wide,
// with a rotated stage, to PNG files under the build tree's gallery folder.
// The checks only make sure each grab was drawn and written.

#include "app/audio/mediaplayback.h"
#include "app/session/documentsession.h"
#include "app/video/videopreviewview.h"
#include "app/video/videostage.h"
#include "platform/appearance/appearance.h"
#include "tests/app/audio/mediatestsupport.h"
#include "tests/app/session/sessiontestsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

using namespace tolvane;

namespace {

QImage frame(int index)
{
    QImage image(320, 180, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 320, 180);
    gradient.setColorAt(0, QColor::fromHsv((index * 30) % 360, 160, 220));
    gradient.setColorAt(1, QColor(0x1E293B));
    painter.fillRect(image.rect(), gradient);
    painter.setPen(Qt::white);
    painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("TOP"));
    return image;
}

class VideoGallery : public ::testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        m_tables.emplace(QStringLiteral("toolbarlayout audiopreview preferences media chrome video").split(QLatin1Char(' ')));
        m_session.open(test::writeFile(test::makeTempDir() + QStringLiteral("/Harbour at dusk.mp4"), "media"), AnalyticsPreviewSource::osOpen,
                       AnalyticsSurface::window);
        ASSERT_TRUE(m_session.media());
        m_session.media()->setAutoplay(false);
        test::loadWith(*m_session.media(), test::videoFacts(42.5));
        ASSERT_TRUE(test::waitUntil([&] { return !m_session.media()->isLoading(); }));
        VideoPreviewView::setThumbnailLoader([](const QUrl &, int count, double, std::stop_token) {
            QList<QImage> images;
            for (int i = 0; i < count; ++i)
                images.append(frame(i).scaled(180, 101));
            return images;
        });
    }
    void TearDown() override
    {
        VideoPreviewView::setThumbnailLoader({});
        m_tables.reset();
    }

    static void save(QWidget &widget, const QString &name)
    {
        QCoreApplication::processEvents();
        const QImage image = widget.grab().toImage();
        ASSERT_FALSE(image.isNull());
        QDir().mkpath(QStringLiteral(GALLERY_DIR));
        ASSERT_TRUE(image.save(QStringLiteral(GALLERY_DIR "/video-") + name + QStringLiteral(".png")));
    }

    const test::FakePlayerScope m_players;
    test::SessionAnalytics m_analytics;
    DocumentSession m_session { *m_analytics.service };

private:
    std::optional<test::InstalledStringTables> m_tables;
};

TEST_P(VideoGallery, EditModeWideNarrowAndRotated)
{
    const QString theme = GetParam() ? QStringLiteral("-dark") : QStringLiteral("-light");
    MediaPlayback &media = *m_session.media();
    VideoPreviewView view(m_session.media(), m_session);
    view.setPalette(GetParam() ? platform::Appearance::darkPalette() : platform::Appearance::lightPalette());
    view.stage()->setFrame(frame(3));
    view.resize(1200, 720);
    view.show();
    m_session.setEditing(true);
    ASSERT_TRUE(test::waitUntil([&] { return media.videoThumbnails().size() == VideoPreviewView::thumbnailCount; }));
    media.setClipStart(6.2);
    media.setClipEnd(31.75);
    save(view, QStringLiteral("edit-1200") + theme);
    view.resize(520, 560);
    save(view, QStringLiteral("edit-520") + theme);
    VideoExportOptions options = media.videoExportOptions();
    options.rotationDegrees = 90;
    options.stripAudio = true;
    media.setVideoExportOptions(options);
    view.resize(1200, 720);
    save(view, QStringLiteral("edit-rotated") + theme);
}

INSTANTIATE_TEST_SUITE_P(Appearances, VideoGallery, ::testing::Bool(), [](const auto &info) { return info.param ? "dark" : "light"; });

} // namespace
