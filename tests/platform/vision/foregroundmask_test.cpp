#include "platform/vision/foregroundmask.h"

#include "platform/vision/visionrequest.h"

#include <QBuffer>
#include <QPainter>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace tolvane::platform::vision;

namespace {

// An orange disc on a grey-blue ground with a little texture in both, so
// that the colour models have something to learn.
QImage discImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    for (int y = 0; y < height; y += 4) {
        for (int x = 0; x < width; x += 4)
            painter.fillRect(x, y, 4, 4, ((x + y) / 4) % 2 ? QColor(70, 90, 120) : QColor(80, 100, 130));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(240, 150, 40));
    const double r = std::min(width, height) * 0.3;
    painter.drawEllipse(QPointF(width / 2.0, height / 2.0), r, r);
    return image;
}

} // namespace

TEST(ForegroundMask, KeepsTheDiscAndDropsTheGround)
{
    struct Case
    {
        const char *name;
        QSize size;
    };
    // Small images run as they are; a large one runs on a reduced copy and
    // comes back at its own size.
    for (const Case &c : { Case { "small", QSize(200, 150) }, Case { "reduced", QSize(1600, 1200) } }) {
        SCOPED_TRACE(c.name);
        const QImage mask = foregroundMask(discImage(c.size.width(), c.size.height()));
        ASSERT_FALSE(mask.isNull());
        EXPECT_EQ(mask.size(), c.size);
        EXPECT_EQ(mask.format(), QImage::Format_Grayscale8);
        const auto at = [&](double fx, double fy) { return qGray(mask.pixel(int(fx * (c.size.width() - 1)), int(fy * (c.size.height() - 1)))); };
        EXPECT_GT(at(0.5, 0.5), 200) << "centre of the disc";
        EXPECT_GT(at(0.5, 0.5 - 0.2), 200) << "inside the disc near its edge";
        EXPECT_LT(at(0.0, 0.0), 30) << "corner";
        EXPECT_LT(at(0.15, 0.5), 30) << "ground inside the seed rectangle";
    }
}

TEST(ForegroundMask, LeavesNoSeamOfTheGroundBehind)
{
    // A photo: a red band across the top, a checkered ground and a disc,
    // through JPEG, whose blend of band and ground fits neither colour.
    QImage photo(400, 600, QImage::Format_RGB32);
    photo.fill(QColor(64, 90, 128));
    QPainter painter(&photo);
    for (int y = 0; y < 600; y += 20)
        for (int x = (y / 20) % 2 * 20; x < 400; x += 40)
            painter.fillRect(x, y, 20, 20, QColor(76, 100, 138));
    painter.fillRect(0, 0, 400, 90, QColor(224, 48, 32));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(240, 150, 40));
    painter.drawEllipse(QPoint(200, 330), 120, 120);
    painter.end();
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(photo.save(&buffer, "JPEG", 92));
    const QImage mask = foregroundMask(QImage::fromData(jpeg, "JPEG"));
    ASSERT_FALSE(mask.isNull());
    EXPECT_GT(qGray(mask.pixel(200, 330)), 200);
    int keptAboveTheDisc = 0;
    for (int y = 0; y < 190; ++y)
        for (int x = 0; x < 400; ++x)
            keptAboveTheDisc += qGray(mask.pixel(x, y)) > 127 ? 1 : 0;
    EXPECT_EQ(keptAboveTheDisc, 0);
}

TEST(ForegroundMask, TooSmallAnImageHasNoSubject)
{
    EXPECT_TRUE(foregroundMask(discImage(6, 40)).isNull());
}

TEST(ForegroundMask, AStopBeforeOrDuringTheRunCancels)
{
    std::stop_source stop;
    stop.request_stop();
    try {
        foregroundMask(discImage(200, 150), stop.get_token());
        FAIL() << "no error";
    } catch (const VisionRequestError &error) {
        EXPECT_EQ(error.code(), VisionRequestError::requestCancelled);
    }
}

TEST(ForegroundMask, AStopInsideTheSegmentationCancelsAndTheNextRunStillWorks)
{
    // A working copy this large keeps one GrabCut iteration busy for a long
    // while, so the stop lands inside it.
    const QImage large = discImage(3000, 2250);
    std::stop_source stop;
    std::jthread stopper([&stop] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        stop.request_stop();
    });
    try {
        foregroundMask(large, stop.get_token(), 3000);
        FAIL() << "the run was not cancelled";
    } catch (const VisionRequestError &error) {
        EXPECT_EQ(error.code(), VisionRequestError::requestCancelled);
    }
    EXPECT_TRUE(stop.stop_requested());

    // The abandoned run leaves nothing behind that a new one trips over.
    const QImage mask = foregroundMask(discImage(400, 300));
    ASSERT_FALSE(mask.isNull());
    EXPECT_GT(qGray(mask.pixel(200, 150)), 200);
    EXPECT_LT(qGray(mask.pixel(2, 2)), 30);
}

TEST(ForegroundMask, ANullImageIsAnError)
{
    try {
        foregroundMask(QImage());
        FAIL() << "no error";
    } catch (const VisionRequestError &error) {
        EXPECT_EQ(error.code(), VisionRequestError::internalError);
    }
}
