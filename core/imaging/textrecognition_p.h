#pragma once

// Framework-internal text recognition: lines with boxes for the translation
// blocks, raw observations for the smart mosaic, and the seams the tests use.

#include "core/imaging/imageprocessingengine.h"
#include "core/imaging/smartmosaicdetector.h"
#include "platform/vision/facedetector.h"
#include "platform/vision/textrecognitionrequest.h"

#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>

#include <functional>
#include <memory>
#include <stop_token>
#include <vector>

namespace tolvane::ImageProcessingEngine {

// A recognised line; normalizedRect is the recogniser's box (origin bottom-left).
struct RecognizedLine
{
    QString text;
    QRectF normalizedRect;
};

// Makes the request of one attempt; the default makes the system's recogniser.
using TextRequestFactory = std::function<std::shared_ptr<platform::vision::TextRecognitionRequest>()>;

// The ten languages of line recognition, most likely first.
const QStringList &lineRecognitionLanguages();

// Accurate recognition in the ten languages with language correction, tried
// with the system's choice of processor, then on a GPU, then on the CPU; a
// failure on one is reported only when the last one fails too. Blocking. Throws
// CancellationError (a triggered stop, or a cancelled request), VisionError,
// or FileError fileReadUnknown when no attempt could run or one ended without results.
std::vector<RecognizedLine> recognizeTextLines(const QImage &image, std::stop_token stop = {}, const TextRequestFactory &factory = {});

// The smart mosaic's recognition: accurate, automatic language, no language
// correction, lines under 8 pixels dropped on images 1200 pixels high or more;
// performed through SmartMosaicDetector::perform() under state, with the same
// fall-back. A cancelled state or stop throws CancellationError.
std::vector<platform::vision::RecognizedTextObservation> recognizeMosaicText(
    const QImage &image, SmartMosaicRunState &state, std::stop_token stop = {}, const TextRequestFactory &factory = {});

QList<TextLine> previewTextLines(const QImage &image, TextRecognitionLevel level, std::stop_token stop, const TextRequestFactory &factory);
QString recognizeText(const QImage &image, std::stop_token stop, const TextRequestFactory &factory);

// The decision of shouldPromoteCutout() from its analyses' results.
bool cutoutDecision(qsizetype faceCount, const QList<platform::vision::ClassificationObservation> &labels);

} // namespace tolvane::ImageProcessingEngine
