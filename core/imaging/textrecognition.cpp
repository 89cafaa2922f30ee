/*
 * Recognises text in images and decides from image analysis whether a picture suits a cut-out.
 * Line recognition and the mosaic's recognition share one retry loop, which builds, configures and
 * performs a new request per attempt and moves on to another processor after a failure. The
 * preview makes a single attempt on the CPU and gives an empty list where that cannot run.
 * Requests come from an optional factory, and a failure that follows a triggered stop surfaces as
 * CancellationError. The cut-out check is separate and compares face and label results with
 * thresholds.
 */
#include "core/imaging/textrecognition_p.h"

#include "core/base/cancellationerror.h"
#include "core/base/logging.h"
#include "core/files/fileerror.h"
#include "core/imaging/visionerror.h"

#include <QSet>

#include <array>
#include <mutex>

TOLVANE_CORE_LOGGING_CATEGORY(lcTextRecognition, "TextRecognition")

namespace tolvane::ImageProcessingEngine {

namespace vision = platform::vision;

namespace {

enum class Compute { system, gpu, cpu };
// The order of the attempts in withComputeFallback().
constexpr std::array computeModes = { Compute::system, Compute::gpu, Compute::cpu };

constexpr double recognitionPixels = 2400;
constexpr double cutoutPixels = 1024;
constexpr int mosaicMinimumHeightFrom = 1200;
constexpr double mosaicMinimumLinePixels = 8;
constexpr int previewRevision = 2;

constexpr float labelMinimumConfidence = 0.12f;
constexpr float documentVeto = 0.22f;
constexpr float subjectAcceptance = 0.18f;

// Entries must be lower-case, since cutoutDecision() lowers each identifier before looking it up
// here and in subjectLabels().
const QSet<QString> &documentLabels()
{
    static const QSet<QString> labels { QStringLiteral("screenshot"), QStringLiteral("document"), QStringLiteral("printed_page"), QStringLiteral("diagram"),
        QStringLiteral("chart"), QStringLiteral("text"), QStringLiteral("handwriting"), QStringLiteral("receipt"), QStringLiteral("menu"),
        QStringLiteral("web_page"), QStringLiteral("slide"), QStringLiteral("table"), QStringLiteral("spreadsheet"), QStringLiteral("sign"),
        QStringLiteral("calendar") };
    return labels;
}

const QSet<QString> &subjectLabels()
{
    static const QSet<QString> labels { QStringLiteral("art"), QStringLiteral("illustrations"), QStringLiteral("illustration"), QStringLiteral("painting"),
        QStringLiteral("drawing"), QStringLiteral("cartoon"), QStringLiteral("anime"), QStringLiteral("comic"), QStringLiteral("sketch"),
        QStringLiteral("sculpture"), QStringLiteral("statue"), QStringLiteral("portrait"), QStringLiteral("people"), QStringLiteral("person"),
        QStringLiteral("adult"), QStringLiteral("child"), QStringLiteral("animal"), QStringLiteral("mammal"), QStringLiteral("pet"), QStringLiteral("dog"),
        QStringLiteral("cat"), QStringLiteral("bird"), QStringLiteral("wildlife"), QStringLiteral("insect"), QStringLiteral("food"), QStringLiteral("drink"),
        QStringLiteral("plant"), QStringLiteral("flower"), QStringLiteral("tree"), QStringLiteral("vehicle"), QStringLiteral("car"), QStringLiteral("bicycle"),
        QStringLiteral("motorcycle"), QStringLiteral("toy"), QStringLiteral("furniture"), QStringLiteral("clothing"), QStringLiteral("shoe"),
        QStringLiteral("bag"), QStringLiteral("bottle"), QStringLiteral("cup"), QStringLiteral("watch"), QStringLiteral("jewelry"), QStringLiteral("outdoor"),
        QStringLiteral("indoor"), QStringLiteral("nature"), QStringLiteral("landscape"), QStringLiteral("sky"), QStringLiteral("architecture"),
        QStringLiteral("building"), QStringLiteral("product") };
    return labels;
}

std::shared_ptr<vision::TextRecognitionRequest> makeRequest(const TextRequestFactory &factory)
{
    // An empty std::function tests false, so a caller passing {} gets the platform's recogniser.
    return factory ? factory() : vision::makeTextRecognitionRequest();
}

// The platform's failure as the framework's error; other errors unchanged.
[[noreturn]] void rethrowAsFramework(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const vision::VisionRequestError &failure) {
        throw VisionError(failure.code(), failure.message());
    }
}

// Performs one request with a triggered stop cancelling it.
void performCancellable(const std::shared_ptr<vision::TextRecognitionRequest> &request, const QImage &image, std::stop_token stop)
{
    // The callback runs on the thread that requests the stop, or at once in this constructor if
    // the stop came earlier, so cancel() can precede perform(). Its destruction on return
    // unregisters it and waits for a call still running on another thread.
    const std::stop_callback onStop(stop, [request] { request->cancel(); });
    request->perform(image);
}

// Assigns each stage the first device of the kind; false when no stage got one.
bool assignDevices(vision::TextRecognitionRequest &request, vision::ComputeDeviceKind kind)
{
    // One assigned stage is enough for true; a stage that offers no device of the kind is left as
    // it was. previewTextLines() is stricter and needs a CPU for every stage it is given.
    bool assigned = false;
    for (const auto &[stage, devices] : request.supportedComputeStageDevices()) {
        for (const vision::ComputeDevice &device : devices) {
            if (device.kind == kind) {
                request.setComputeDevice(stage, device);
                assigned = true;
                break;
            }
        }
    }
    return assigned;
}

bool isCancellation(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const CancellationError &) {
        return true;
    } catch (...) {
        // Anything but a CancellationError is left to the detector, which gets the original
        // exception pointer to judge.
        return SmartMosaicDetector::isCancelledRequest(error);
    }
}

// Tries system, gpu and cpu in turn; see recognizeTextLines().
template<typename Configure, typename Perform, typename Cancelled>
std::vector<vision::RecognizedTextObservation> withComputeFallback(const TextRequestFactory &factory, Configure configure, Perform perform, Cancelled cancelled)
{
    std::exception_ptr lastFailure;
    for (const Compute mode : computeModes) {
        if (cancelled())
            throw CancellationError();
        // Each attempt gets a new request, so a device assigned for a failed attempt does not
        // carry over to the next.
        const std::shared_ptr<vision::TextRecognitionRequest> request = makeRequest(factory);
        configure(*request);
        try {
            // The system mode assigns nothing and leaves the choice to the platform. A processor
            // that no stage offers is skipped without touching lastFailure, so an earlier real
            // failure is still the one reported.
            if (mode != Compute::system && !assignDevices(*request, mode == Compute::gpu ? vision::ComputeDeviceKind::gpu : vision::ComputeDeviceKind::cpu))
                continue;
            perform(request);
            // Absent results count as a failure of this attempt, since the throw is caught below
            // and the next processor is tried. A list that is present but empty is a success: the
            // image simply has no text.
            if (!request->results())
                throw FileError(FileErrorCode::fileReadUnknown, QStringLiteral("no recognition results"));
            return *request->results();
        } catch (...) {
            const std::exception_ptr failure = std::current_exception();
            // Checked before the failure is recorded, because a cancelled request can fail with an
            // error of another type. Without this, a stop would start recognition again on the
            // next processor.
            if (cancelled() || isCancellation(failure))
                throw CancellationError();
            lastFailure = failure;
        }
    }
    // The latest failure wins: if the system attempt fails and neither GPU nor CPU can be
    // assigned, the system's error is thrown; if all three run and fail, the CPU's is.
    if (lastFailure)
        rethrowAsFramework(lastFailure);
    throw FileError(FileErrorCode::fileReadUnknown, QStringLiteral("no processor for recognition"));
}

} // namespace

const QStringList &lineRecognitionLanguages()
{
    static const QStringList languages { QStringLiteral("zh-Hans"), QStringLiteral("zh-Hant"), QStringLiteral("en-US"), QStringLiteral("ja-JP"),
        QStringLiteral("ko-KR"), QStringLiteral("de-DE"), QStringLiteral("fr-FR"), QStringLiteral("es-ES"), QStringLiteral("pt-BR"), QStringLiteral("it-IT") };
    return languages;
}

std::vector<RecognizedLine> recognizeTextLines(const QImage &image, std::stop_token stop, const TextRequestFactory &factory)
{
    const auto configure = [](vision::TextRecognitionRequest &request) {
        request.recognitionLevel = vision::RecognitionLevel::accurate;
        request.recognitionLanguages = lineRecognitionLanguages();
        request.usesLanguageCorrection = true;
    };
    const auto perform = [&](const std::shared_ptr<vision::TextRecognitionRequest> &request) { performCancellable(request, image, stop); };
    const auto observations = withComputeFallback(factory, configure, perform, [&] { return stop.stop_requested(); });
    std::vector<RecognizedLine> lines;
    for (const vision::RecognizedTextObservation &observation : observations) {
        // Observations without text or with a box of no area are dropped, so callers can rely on
        // both.
        if (!observation.text.isEmpty() && !observation.boundingBox.isEmpty())
            lines.push_back({ observation.text, observation.boundingBox });
    }
    return lines;
}

std::vector<vision::RecognizedTextObservation> recognizeMosaicText(
    const QImage &image, SmartMosaicRunState &state, std::stop_token stop, const TextRequestFactory &factory)
{
    const auto configure = [&](vision::TextRecognitionRequest &request) {
        request.recognitionLevel = vision::RecognitionLevel::accurate;
        request.usesLanguageCorrection = false;
        request.revision = 3;
        request.automaticallyDetectsLanguage = true;
        request.recognitionLanguages.clear();
        // The minimum is a fraction of the image height: 8 / 1200 is about 0.0067, and 8 / 2400
        // about 0.0033. Lower images keep the request's own default.
        if (image.height() >= mosaicMinimumHeightFrom)
            request.minimumTextHeight = mosaicMinimumLinePixels / image.height();
    };
    const auto perform = [&](const std::shared_ptr<vision::TextRecognitionRequest> &request) { SmartMosaicDetector::perform({ request }, image, state); };
    // Two sources count as cancellation: the shared state's flag, read under its lock, and this
    // call's token. The retry loop asks before each attempt and again after a failure.
    const auto cancelled = [&] {
        const std::lock_guard lock(state.lock);
        return state.isCancelled || stop.stop_requested();
    };
    return withComputeFallback(factory, configure, perform, cancelled);
}

QString recognizeText(const QImage &image, std::stop_token stop, const TextRequestFactory &factory)
{
    // Only the texts are used below, so the boxes, which refer to this prepared picture and not to
    // image, need no mapping back.
    const QImage picture = normalizedForVision(image, recognitionPixels);
    QStringList texts;
    for (const RecognizedLine &line : recognizeTextLines(picture, stop, factory))
        texts.append(line.text);
    return texts.join(QLatin1Char('\n')).trimmed();
}

QString recognizeText(const QImage &image, std::stop_token stop)
{
    return recognizeText(image, stop, {});
}

// Missing support (the revision, a CPU device for a stage, the installed languages) gives an empty
// list, while a recognition that fails throws. There is no second attempt on another processor.
QList<TextLine> previewTextLines(const QImage &image, TextRecognitionLevel level, std::stop_token stop, const TextRequestFactory &factory)
{
    throwIfCancelled(stop);
    const std::shared_ptr<vision::TextRecognitionRequest> request = makeRequest(factory);
    // Only the accurate level pins a revision and languages; the fast level keeps the request's
    // defaults for both.
    if (level == TextRecognitionLevel::accurate) {
        const std::vector<int> revisions = vision::TextRecognitionRequest::supportedRevisions();
        if (std::find(revisions.begin(), revisions.end(), previewRevision) == revisions.end())
            return {};
        request->revision = previewRevision;
        request->recognitionLanguages = { QStringLiteral("zh-Hans"), QStringLiteral("en-US"), QStringLiteral("zh-Hant") };
    }
    request->recognitionLevel = level == TextRecognitionLevel::fast ? vision::RecognitionLevel::fast : vision::RecognitionLevel::accurate;
    request->usesLanguageCorrection = false;
    try {
        const vision::ComputeStageDevices stages = request->supportedComputeStageDevices();
        for (const auto &[stage, devices] : stages) {
            const auto cpu
                = std::find_if(devices.begin(), devices.end(), [](const vision::ComputeDevice &d) { return d.kind == vision::ComputeDeviceKind::cpu; });
            // Returning midway leaves some stages already assigned, which does no harm because the
            // request is dropped unperformed.
            if (cpu == devices.end())
                return {};
            request->setComputeDevice(stage, *cpu);
        }
        if (!request->hasInstalledLanguages())
            return {};
        // Catches a stop that arrived during the device and language queries, before the
        // recognition starts.
        throwIfCancelled(stop);
        performCancellable(request, image, stop);
    } catch (const CancellationError &) {
        throw;
    } catch (...) {
        // A stop cancels the request; its failure is then the cancellation.
        if (stop.stop_requested())
            throw CancellationError();
        rethrowAsFramework(std::current_exception());
    }
    QList<TextLine> lines;
    // Absent results give an empty list here, where withComputeFallback() would treat them as a
    // failure.
    if (const auto &observations = request->results()) {
        for (const vision::RecognizedTextObservation &observation : *observations) {
            if (!observation.text.isEmpty() && !observation.boundingBox.isEmpty())
                lines.append({ observation.text, observation.boundingBox });
        }
    }
    return lines;
}

QList<TextLine> previewTextLines(const QImage &image, TextRecognitionLevel level, std::stop_token stop)
{
    return previewTextLines(image, level, stop, {});
}

// One face settles the matter, whatever the labels say. Otherwise each side scores its strongest
// single label, not a sum, so many weak labels do not add up to a strong one.
bool cutoutDecision(qsizetype faceCount, const QList<vision::ClassificationObservation> &labels)
{
    if (faceCount > 0)
        return true;
    float documentScore = 0;
    float subjectScore = 0;
    for (const vision::ClassificationObservation &label : labels) {
        if (label.confidence < labelMinimumConfidence)
            continue;
        const QString identifier = label.identifier.toLower();
        if (documentLabels().contains(identifier))
            documentScore = std::max(documentScore, label.confidence);
        else if (subjectLabels().contains(identifier))
            subjectScore = std::max(subjectScore, label.confidence);
    }
    // A document score wins ties but must reach 0.22 to count. Document 0.30 against subject 0.25
    // gives false; 0.30 against 0.40 gives true; 0.20 against 0.19 also gives true, as the veto is
    // not reached and the subject passes 0.18.
    if (documentScore >= documentVeto && documentScore >= subjectScore)
        return false;
    return subjectScore >= subjectAcceptance;
}

bool shouldPromoteCutout(const QImage &image)
{
    if (image.isNull())
        return false;
    if (!vision::ImageClassificationRequest::isAvailable()) {
        // The flag is static, so the message is logged once per process however many images are
        // checked.
        static std::once_flag reported;
        std::call_once(reported, [] { qCInfo(lcTextRecognition, "Image classification is unavailable; the cut-out check decides on faces alone"); });
    }
    const QImage picture = normalizedForVision(image, cutoutPixels);
    const auto classification = std::make_shared<vision::ImageClassificationRequest>();
    const auto faces = std::make_shared<vision::FaceRectangleRequest>();
    try {
        // A failure of the analyses means no promotion instead of an error for the caller.
        vision::performRequests({ classification, faces }, picture);
    } catch (...) {
        return false;
    }
    // Absent results count as no faces and no labels, which cutoutDecision() answers with false.
    return cutoutDecision(faces->results() ? faces->results()->size() : 0, classification->results().value_or(QList<vision::ClassificationObservation> {}));
}

} // namespace tolvane::ImageProcessingEngine
