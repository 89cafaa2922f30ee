#include "platform/vision/barcodedetector.h"

#include "platform/vision/visionengines.h"

namespace tolvane::platform::vision {

void BarcodeRequest::throwIfCancelled() const
{
    if (m_cancelled)
        throw VisionRequestError(VisionRequestError::requestCancelled, QStringLiteral("cancelled"));
}

void BarcodeRequest::perform(const QImage &image)
{
    m_results.reset();
    throwIfCancelled();
    if (image.isNull() || image.width() < 1 || image.height() < 1)
        throw VisionRequestError(VisionRequestError::internalError, QStringLiteral("no image"));
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    if (grey.isNull())
        throw VisionRequestError(VisionRequestError::internalError, QStringLiteral("image conversion failed"));
    QList<BarcodeObservation> found = engines().readCodes(grey, &m_cancelled);
    throwIfCancelled();
    m_results = std::move(found);
}

} // namespace tolvane::platform::vision
