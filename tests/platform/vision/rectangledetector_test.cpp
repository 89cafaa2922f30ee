#include "platform/vision/rectangledetector.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>

using namespace tolvane::platform::vision;

namespace {

QRect pixelsOf(const QRectF &box, const QSize &size)
{
    return QRectF(box.x() * size.width(), (1 - box.y() - box.height()) * size.height(), box.width() * size.width(), box.height() * size.height()).toAlignedRect();
}

TEST(RectangleRequest, FindsDocumentLikeRectangles)
{
    QImage canvas(800, 600, QImage::Format_RGB32);
    canvas.fill(QColor(230, 230, 230));
    QPainter painter(&canvas);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 40, 40));
    painter.drawRect(QRect(60, 60, 240, 160));
    painter.drawRect(QRect(420, 300, 300, 200));
    painter.end();
    RectangleRequest request;
    request.maximumObservations = 12;
    request.minimumConfidence = 0.65f;
    request.minimumSize = 0.05f;
    request.minimumAspectRatio = 0.2f;
    request.perform(canvas);
    ASSERT_TRUE(request.results());
    ASSERT_EQ(request.results()->size(), 2);
    QList<QRect> boxes;
    for (const RectangleObservation &found : *request.results()) {
        EXPECT_GE(found.confidence, 0.65f);
        boxes.append(pixelsOf(found.boundingBox, canvas.size()));
    }
    const auto near = [&](const QRect &expected) {
        return std::any_of(boxes.begin(), boxes.end(), [&](const QRect &box) {
            return std::abs(box.left() - expected.left()) <= 4 && std::abs(box.right() - expected.right()) <= 4 && std::abs(box.top() - expected.top()) <= 4
                && std::abs(box.bottom() - expected.bottom()) <= 4;
        });
    };
    EXPECT_TRUE(near(QRect(60, 60, 240, 160)));
    EXPECT_TRUE(near(QRect(420, 300, 300, 200)));
}

TEST(RectangleRequest, KeepsTheLimits)
{
    QImage canvas(800, 600, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (int i = 0; i < 20; ++i)
        painter.drawRect(QRect(20 + (i % 5) * 150, 20 + (i / 5) * 140, 100, 90));
    // Too thin for the aspect limit.
    painter.drawRect(QRect(20, 580, 700, 10));
    painter.end();
    RectangleRequest request;
    request.maximumObservations = 12;
    request.minimumConfidence = 0.65f;
    request.minimumSize = 0.05f;
    request.minimumAspectRatio = 0.2f;
    request.perform(canvas);
    ASSERT_TRUE(request.results());
    EXPECT_EQ(request.results()->size(), 12);
    for (const RectangleObservation &found : *request.results())
        EXPECT_LT(pixelsOf(found.boundingBox, canvas.size()).width(), 200);
    RectangleRequest failing;
    EXPECT_THROW(failing.perform(QImage()), VisionRequestError);
}

} // namespace
