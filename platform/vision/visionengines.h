#pragma once

#include "platform/vision/barcodedetector.h"
#include "platform/vision/textrecognitionrequest.h"

#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

#include <atomic>
#include <vector>

namespace tolvane::platform::vision {

// The recognisers that pull in Tesseract, OpenCV's detectors and ZXing, in a
// module of their own that is opened on the first request instead of at start.
// Every function blocks and throws VisionRequestError.
struct Engines
{
    static constexpr int currentVersion = 2;
    int version = currentVersion;
    // Lines of an RGB888 image in the "+"-joined Tesseract languages.
    std::vector<RecognizedTextObservation> (*recogniseText)(
        const QImage &rgb, const QString &languages, bool dictionaries, const QString &dataDirectory, int minimumLinePixels, std::atomic<bool> *cancelled)
        = nullptr;
    // Matrix and linear codes of a Grayscale8 image.
    QList<BarcodeObservation> (*readCodes)(const QImage &grey, const std::atomic<bool> *cancelled) = nullptr;
    // Pixel boxes of the frontal faces of a Grayscale8 image.
    std::vector<QRect> (*findFaces)(const QImage &grey) = nullptr;
    // The text engines the process holds, lent or idle.
    std::size_t (*textEngineCount)() = nullptr;
};

// The module's file name, beside the platform library.
inline constexpr char enginesModuleName[] = "libTolvaneVisionEngines.so";
// The module's one exported symbol: extern "C" const Engines *tolvane_vision_engines().
inline constexpr char enginesEntryName[] = "tolvane_vision_engines";
using EnginesEntry = const Engines *();

// The module at path, or null with why in error. Opened modules stay loaded.
const Engines *loadEngines(const QString &path, QString *error);

// The module beside the platform library, opened on the first call; throws
// VisionRequestError (internalError) naming the cause when it cannot be used.
const Engines &engines();

} // namespace tolvane::platform::vision
