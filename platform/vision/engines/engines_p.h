#pragma once

#include "platform/vision/visionengines.h"

namespace tolvane::platform::vision::recognisers {

std::vector<RecognizedTextObservation> recogniseText(
    const QImage &rgb, const QString &languages, bool dictionaries, const QString &dataDirectory, int minimumLinePixels, std::atomic<bool> *cancelled);
QList<BarcodeObservation> readCodes(const QImage &grey, const std::atomic<bool> *cancelled);
std::vector<QRect> findFaces(const QImage &grey);
std::size_t textEngineCount();

} // namespace tolvane::platform::vision::recognisers
