#pragma once

#include "platform/textchecking/textrange.h"
#include "platform/vision/visionrequest.h"

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <vector>

namespace tolvane::platform::vision {

enum class RecognitionLevel { fast, accurate };
enum class ComputeStage { main };
enum class ComputeDeviceKind { cpu, gpu };

struct ComputeDevice
{
    ComputeDeviceKind kind = ComputeDeviceKind::cpu;
    int index = 0;
    friend bool operator==(const ComputeDevice &, const ComputeDevice &) = default;
};

using ComputeStageDevices = std::map<ComputeStage, std::vector<ComputeDevice>>;

// One recognised character with its place in the line's text.
struct RecognizedSymbol
{
    TextRange range;
    QRectF box;
};

// One recognised line. Boxes are normalised with the origin at the bottom-left
// of the image, y upward. The symbols are copied out of the recogniser, so the
// observation outlives the request.
struct RecognizedTextObservation
{
    QString text;
    float confidence = 0;
    QRectF boundingBox;
    QList<RecognizedSymbol> symbols;

    // The union of the boxes of the symbols inside range; nothing when the
    // range holds no symbol or ends past the text.
    std::optional<QRectF> boundingBoxFor(TextRange range) const;
};

// A text-recognition request: settings first, then perform(), then results().
class TextRecognitionRequest : public Request
{
public:
    RecognitionLevel recognitionLevel = RecognitionLevel::accurate;
    // Language tags ("zh-Hans", "en-US", ...), most likely first.
    QStringList recognitionLanguages;
    bool usesLanguageCorrection = true;
    bool automaticallyDetectsLanguage = false;
    // 0 keeps the default; else the least line height, a fraction of the image height.
    double minimumTextHeight = 0;
    int revision = defaultRevision;

    static constexpr int defaultRevision = 3;
    static std::vector<int> supportedRevisions() { return { 1, 2, 3 }; }

    // Throws VisionRequestError when the devices cannot be listed.
    virtual ComputeStageDevices supportedComputeStageDevices() const = 0;
    virtual void setComputeDevice(ComputeStage stage, const ComputeDevice &device) = 0;
    // Whether any language the settings name can be recognised here.
    virtual bool hasInstalledLanguages() const = 0;
    // Nothing until a perform() succeeded.
    virtual const std::optional<std::vector<RecognizedTextObservation>> &results() const = 0;
};

// The Tesseract recogniser. Engines are kept per thread and configuration,
// made on first use.
std::shared_ptr<TextRecognitionRequest> makeTextRecognitionRequest();

// The Tesseract language of a tag ("zh-Hans" gives "chi_sim"); empty when unknown.
QString tesseractLanguage(const QString &tag);

} // namespace tolvane::platform::vision
