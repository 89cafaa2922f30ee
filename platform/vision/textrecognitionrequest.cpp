#include "platform/vision/textrecognitionrequest.h"

#include "platform/vision/boxconversion.h"

#include <QFile>
#include <QLoggingCategory>
#include <QMutex>
#include <QSet>

#include <omp.h>
#include <tesseract/baseapi.h>
#include <tesseract/ocrclass.h>
#include <tesseract/resultiterator.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <map>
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

struct EngineKey
{
    QString languages;
    bool dictionaries = true;
    friend bool operator<(const EngineKey &a, const EngineKey &b) { return std::tie(a.languages, a.dictionaries) < std::tie(b.languages, b.dictionaries); }
};

// One engine per thread and configuration: an engine is never used by two
// threads, and starting one costs up to seconds.
tesseract::TessBaseAPI &engineFor(const EngineKey &key)
{
    thread_local std::map<EngineKey, std::unique_ptr<tesseract::TessBaseAPI>> engines;
    auto found = engines.find(key);
    if (found != engines.end())
        return *found->second;
    auto engine = std::make_unique<tesseract::TessBaseAPI>();
    // Dictionaries can only be chosen when the engine starts.
    const std::vector<std::string> names { "load_system_dawg", "load_freq_dawg" };
    const std::vector<std::string> values(2, key.dictionaries ? "1" : "0");
    const QByteArray directory = dataDirectory().toLocal8Bit();
    const QByteArray languages = key.languages.toLatin1();
    if (engine->Init(directory.constData(), languages.constData(), tesseract::OEM_LSTM_ONLY, nullptr, 0, &names, &values, false) != 0)
        throw VisionRequestError(VisionRequestError::internalError, QStringLiteral("engine for %1 did not start").arg(key.languages));
    engine->SetPageSegMode(tesseract::PSM_AUTO);
    engine->SetVariable("debug_file", "/dev/null");
    return *engines.emplace(key, std::move(engine)).first->second;
}

QRect boxAt(const tesseract::ResultIterator &it, tesseract::PageIteratorLevel level)
{
    int left = 0, top = 0, right = 0, bottom = 0;
    if (!it.BoundingBox(level, &left, &top, &right, &bottom))
        return {};
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

QString textAt(const tesseract::ResultIterator &it, tesseract::PageIteratorLevel level)
{
    const std::unique_ptr<char[]> text(it.GetUTF8Text(level));
    return text ? QString::fromUtf8(text.get()) : QString();
}

struct PendingLine
{
    RecognizedTextObservation observation;
    int pixelHeight = 0;
    qsizetype cursor = 0;
};

std::vector<RecognizedTextObservation> collectLines(tesseract::TessBaseAPI &engine, const QSize &size, int minimumHeight)
{
    std::vector<RecognizedTextObservation> lines;
    const std::unique_ptr<tesseract::ResultIterator> it(engine.GetIterator());
    if (!it)
        return lines;
    std::optional<PendingLine> line;
    auto finish = [&] {
        if (line && line->pixelHeight >= minimumHeight)
            lines.push_back(std::move(line->observation));
        line.reset();
    };
    do {
        if (it->Empty(tesseract::RIL_SYMBOL))
            continue;
        if (!line || it->IsAtBeginningOf(tesseract::RIL_TEXTLINE)) {
            finish();
            line.emplace();
            QString text = textAt(*it, tesseract::RIL_TEXTLINE);
            // A line ends in a line feed, the last of a paragraph in two.
            while (text.endsWith(QLatin1Char('\n')))
                text.chop(1);
            const QRect box = boxAt(*it, tesseract::RIL_TEXTLINE);
            line->observation.text = text;
            line->observation.confidence = it->Confidence(tesseract::RIL_TEXTLINE) / 100.0f;
            line->observation.boundingBox = visionRect(box, size);
            line->pixelHeight = box.height();
        }
        const QString symbol = textAt(*it, tesseract::RIL_SYMBOL);
        const qsizetype at = symbol.isEmpty() ? -1 : line->observation.text.indexOf(symbol, line->cursor);
        if (at >= 0) {
            line->observation.symbols.append({ TextRange { at, symbol.size() }, visionRect(boxAt(*it, tesseract::RIL_SYMBOL), size) });
            line->cursor = at + symbol.size();
        }
    } while (it->Next(tesseract::RIL_SYMBOL));
    finish();
    return lines;
}

bool shouldCancel(void *flag, int)
{
    return static_cast<std::atomic<bool> *>(flag)->load();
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
        tesseract::TessBaseAPI &engine = engineFor({ languages, usesLanguageCorrection });
        // The engine's parallel loops are slower than one thread, and several
        // engines may run at once: keep every parallel region on this thread.
        omp_set_max_active_levels(0);
        const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
        engine.SetImage(rgb.constBits(), rgb.width(), rgb.height(), 3, int(rgb.bytesPerLine()));
        tesseract::ETEXT_DESC monitor;
        monitor.cancel = &shouldCancel;
        monitor.cancel_this = &m_cancelled;
        const int status = engine.Recognize(&monitor);
        // A cancelled run still leaves an iterator over blank lines: never read it.
        if (status != 0 || m_cancelled.load()) {
            engine.Clear();
            if (m_cancelled.load())
                throw VisionRequestError(VisionRequestError::requestCancelled, QStringLiteral("cancelled"));
            throw VisionRequestError(VisionRequestError::internalError, QStringLiteral("recognition failed"));
        }
        const int minimumHeight = minimumTextHeight > 0 ? int(std::ceil(minimumTextHeight * image.height())) : defaultMinimumLinePixels;
        std::vector<RecognizedTextObservation> lines = collectLines(engine, image.size(), minimumHeight);
        engine.Clear();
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
