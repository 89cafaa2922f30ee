#pragma once

#include "platform/vision/visionrequest.h"

#include <QList>
#include <QRectF>

#include <atomic>
#include <optional>

namespace tolvane::platform::vision {

// Frontal faces, found by OpenCV's cascade classifier on an equalised grey copy.
// Boxes are normalised with the origin at the bottom-left. A running detection
// cannot stop midway: a cancelled one finishes and is dropped.
class FaceRectangleRequest final : public Request
{
public:
    void perform(const QImage &image) override;
    void cancel() override { m_cancelled = true; }
    const std::optional<QList<QRectF>> &results() const { return m_results; }

private:
    std::atomic<bool> m_cancelled { false };
    std::optional<QList<QRectF>> m_results;
};

// One label of an image classification, lower-case identifier and confidence 0 to 1.
struct ClassificationObservation
{
    QString identifier;
    float confidence = 0;
};

// Image classification needs a model that the system does not ship: the
// request succeeds with no labels and isAvailable() is false.
class ImageClassificationRequest final : public Request
{
public:
    static bool isAvailable() { return false; }
    void perform(const QImage &) override { m_results.emplace(); }
    void cancel() override { }
    const std::optional<QList<ClassificationObservation>> &results() const { return m_results; }

private:
    std::optional<QList<ClassificationObservation>> m_results;
};

} // namespace tolvane::platform::vision
