#include "platform/vision/textrecognitionrequest.h"

#include "platform/vision/engines/textpresence.h"
#include "platform/vision/visionengines.h"

#include <QFile>
#include <QLoggingCategory>
#include <QMutex>
#include <QSet>

#include <array>
#include <atomic>
#include <cmath>
#include <memory>

Q_LOGGING_CATEGORY(lcVision, "io.brevix.platform.Vision", QtInfoMsg)

namespace tolvane::platform::vision {

namespace {

struct LanguageTag
{
    const char *tag;
    const char *tesseract;
};

// The recogniser's languages, in the order automatic detection tries them.
constexpr std::array<LanguageTag, 10> languageTable = { {
    { "zh-Hans", "chi_sim" },
    { "zh-Hant", "chi_tra" },
    { "en-US", "eng" },
    { "ja-JP", "jpn" },
    { "ko-KR", "kor" },
    { "de-DE", "deu" },
    { "fr-FR", "fra" },
    { "es-ES", "spa" },
    { "pt-BR", "por" },
    { "it-IT", "ita" },
} };

// Lines lower than this many pixels are dropped when the request sets no
// minimum of its own.
constexpr int defaultMinimumLinePixels = 8;

QString dataDirectory()
{
    const QByteArray prefix = qgetenv("TESSDATA_PREFIX");
    if (!prefix.isEmpty())
        return QString::fromLocal8Bit(prefix);
    return QStringLiteral("/usr/share/tesseract-ocr/5/tessdata");
}

bool isInstalled(const QString &language)
{
    static QMutex mutex;
    static QSet<QString> reported;
    if (QFile::exists(dataDirectory() + QLatin1Char('/') + language + QStringLiteral(".traineddata")))
        return true;
    const QMutexLocker lock(&mutex);
    if (!reported.contains(language)) {
        reported.insert(language);
        qCWarning(lcVision, "Language pack %s is not installed; it is left out", qPrintable(language));
    }
    return false;
}

// The engine's "+"-joined language list for the settings, installed packs only.
QString languagesFor(const TextRecognitionRequest &request)
{
    QStringList wanted;
    if (request.recognitionLevel == RecognitionLevel::fast) {
        wanted << QStringLiteral("eng");
    } else if (request.automaticallyDetectsLanguage || request.recognitionLanguages.isEmpty()) {
        for (const LanguageTag &entry : languageTable)
            wanted << QString::fromLatin1(entry.tesseract);
    } else {
        for (const QString &tag : request.recognitionLanguages) {
            const QString language = tesseractLanguage(tag);
            if (!language.isEmpty() && !wanted.contains(language))
                wanted << language;
        }
    }
    QStringList installed;
    for (const QString &language : std::as_const(wanted))
        if (isInstalled(language))
            installed << language;
    return installed.join(QLatin1Char('+'));
}

class TesseractTextRecognitionRequest final : public TextRecognitionRequest
{
public:
    ComputeStageDevices supportedComputeStageDevices() const override { return { { ComputeStage::main, { ComputeDevice { ComputeDeviceKind::cpu, 0 } } } }; }

    // One CPU device: the engine runs there whatever is assigned.
    void setComputeDevice(ComputeStage, const ComputeDevice &) override { }

    bool hasInstalledLanguages() const override { return !languagesFor(*this).isEmpty(); }

    const std::optional<std::vector<RecognizedTextObservation>> &results() const override { return m_results; }

    void cancel() override { m_cancelled.store(true); }

    void perform(const QImage &image) override
    {
        m_results.reset();
        if (m_cancelled.load())
            throw VisionRequestError(VisionRequestError::requestCancelled, QStringLiteral("cancelled"));
        if (image.isNull())
            throw VisionRequestError(VisionRequestError::internalError, QStringLiteral("no image"));
        const QString languages = languagesFor(*this);
        if (languages.isEmpty())
            throw VisionRequestError(VisionRequestError::unsupportedLanguage, QStringLiteral("no language installed"));
        // Looked at as it is: a picture without text needs neither a copy nor an engine.
        if (!mayHoldText(image)) {
            m_results.emplace();
            return;
        }
        const Engines &recognisers = engines();
        const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
        const int minimumHeight = minimumTextHeight > 0 ? int(std::ceil(minimumTextHeight * image.height())) : defaultMinimumLinePixels;
        std::vector<RecognizedTextObservation> lines
            = recognisers.recogniseText(rgb, languages, usesLanguageCorrection, dataDirectory(), minimumHeight, &m_cancelled);
        m_results = std::move(lines);
    }

private:
    std::atomic<bool> m_cancelled { false };
    std::optional<std::vector<RecognizedTextObservation>> m_results;
};

} // namespace

std::optional<QRectF> RecognizedTextObservation::boundingBoxFor(TextRange range) const
{
    if (range.start < 0 || range.length < 0 || range.end() > text.size())
        return std::nullopt;
    std::optional<QRectF> box;
    for (const RecognizedSymbol &symbol : symbols) {
        if (!symbol.range.intersects(range))
            continue;
        box = box ? box->united(symbol.box) : symbol.box;
    }
    return box;
}

QString tesseractLanguage(const QString &tag)
{
    for (const LanguageTag &entry : languageTable)
        if (tag == QLatin1String(entry.tag))
            return QString::fromLatin1(entry.tesseract);
    return {};
}

std::shared_ptr<TextRecognitionRequest> makeTextRecognitionRequest()
{
    return std::make_shared<TesseractTextRecognitionRequest>();
}

} // namespace tolvane::platform::vision
