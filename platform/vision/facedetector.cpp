#include "platform/vision/facedetector.h"

#include "platform/vision/boxconversion.h"
#include "platform/vision/visionengines.h"

namespace tolvane::platform::vision {

void FaceRectangleRequest::perform(const QImage &image)
{
    m_results.reset();
    if (m_cancelled)
        throw VisionRequestError(VisionRequestError::requestCancelled, QStringLiteral("cancelled"));
    const Engines &recognisers = engines();
    if (image.isNull())
        throw VisionRequestError(VisionRequestError::internalError, QStringLiteral("no image"));
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    const std::vector<QRect> faces = recognisers.findFaces(grey);
    if (m_cancelled)
        throw VisionRequestError(VisionRequestError::requestCancelled, QStringLiteral("cancelled"));
    QList<QRectF> boxes;
    for (const QRect &face : faces)
        boxes.append(visionRect(face, image.size()));
    m_results = std::move(boxes);
}

} // namespace tolvane::platform::vision
