#include "platform/vision/engines/engines_p.h"

#include "platform/vision/boxconversion.h"

#include <omp.h>
#include <tesseract/baseapi.h>
#include <tesseract/ocrclass.h>
#include <tesseract/resultiterator.h>

#include <map>
#include <memory>
#include <optional>
#include <tuple>

namespace tolvane::platform::vision::recognisers {

namespace {

struct EngineKey
{
    QString languages;
    bool dictionaries = true;
    QString dataDirectory;
    friend bool operator<(const EngineKey &a, const EngineKey &b)
    {
        return std::tie(a.languages, a.dictionaries, a.dataDirectory) < std::tie(b.languages, b.dictionaries, b.dataDirectory);
    }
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
    const QByteArray directory = key.dataDirectory.toLocal8Bit();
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

} // namespace

std::vector<RecognizedTextObservation> recogniseText(
    const QImage &rgb, const QString &languages, bool dictionaries, const QString &dataDirectory, int minimumLinePixels, std::atomic<bool> *cancelled)
{
    tesseract::TessBaseAPI &engine = engineFor({ languages, dictionaries, dataDirectory });
    // The engine's parallel loops are slower than one thread, and several
    // engines may run at once: keep every parallel region on this thread.
    omp_set_max_active_levels(0);
    engine.SetImage(rgb.constBits(), rgb.width(), rgb.height(), 3, int(rgb.bytesPerLine()));
    tesseract::ETEXT_DESC monitor;
    monitor.cancel = &shouldCancel;
    monitor.cancel_this = cancelled;
    const int status = engine.Recognize(&monitor);
    // A cancelled run still leaves an iterator over blank lines: never read it.
    if (status != 0 || cancelled->load()) {
        engine.Clear();
        if (cancelled->load())
            throw VisionRequestError(VisionRequestError::requestCancelled, QStringLiteral("cancelled"));
        throw VisionRequestError(VisionRequestError::internalError, QStringLiteral("recognition failed"));
    }
    std::vector<RecognizedTextObservation> lines = collectLines(engine, rgb.size(), minimumLinePixels);
    engine.Clear();
    return lines;
}

} // namespace tolvane::platform::vision::recognisers
