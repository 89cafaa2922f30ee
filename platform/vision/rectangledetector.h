#pragma once

#include "platform/vision/visionrequest.h"

#include <QList>
#include <QRectF>

#include <atomic>
#include <optional>

namespace tolvane::platform::vision {

// One document-like quadrilateral; the box (bottom-left origin) bounds it and
// the confidence is how well it fills its smallest enclosing rectangle.
struct RectangleObservation
{
    QRectF boundingBox;
    float confidence = 0;
};

// Convex quadrilaterals found on the edges of an image, best first.
class RectangleRequest final : public Request
{
public:
    int maximumObservations = 1;
    float minimumConfidence = 0;
    // Least length of the shorter side, a fraction of the image's shorter side.
    float minimumSize = 0.2f;
    // Least ratio of the shorter to the longer side.
    float minimumAspectRatio = 0.5f;

    void perform(const QImage &image) override;
    void cancel() override { m_cancelled = true; }
    const std::optional<QList<RectangleObservation>> &results() const { return m_results; }

private:
    std::atomic<bool> m_cancelled { false };
    std::optional<QList<RectangleObservation>> m_results;
};

} // namespace tolvane::platform::vision
