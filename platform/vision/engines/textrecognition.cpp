#include "platform/vision/engines/engines_p.h"

#include "platform/vision/boxconversion.h"
#include "platform/vision/engines/textpresence.h"

#include <omp.h>
#include <tesseract/baseapi.h>
#include <tesseract/ocrclass.h>
#include <tesseract/resultiterator.h>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <tuple>
#include <vector>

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

// Starting an engine costs up to seconds and it holds its models (tens of
// megabytes): the process keeps at most maxEngines of them, shared by every
// thread that recognises text. An engine serves one thread at a time; one
// idle for idleLimit is freed.
class EnginePool
{
public:
    static constexpr std::size_t maxEngines = 2;
    static constexpr std::chrono::seconds idleLimit { 20 };
    using Engine = std::unique_ptr<tesseract::TessBaseAPI>;

    static EnginePool &shared()
    {
        static EnginePool pool;
        return pool;
    }

    // An engine of key's configuration, waiting while every engine is in use.
    Engine take(const EngineKey &key)
    {
        Engine evicted;
        {
            std::unique_lock lock(m_mutex);
            for (;;) {
                const auto found = std::find_if(m_idle.begin(), m_idle.end(), [&](const Idle &idle) { return !(idle.key < key) && !(key < idle.key); });
                if (found != m_idle.end()) {
                    Engine engine = std::move(found->engine);
                    m_idle.erase(found);
                    return engine;
                }
                if (m_count < maxEngines) {
                    ++m_count;
                    break;
                }
                if (!m_idle.empty()) {
                    // An idle engine of another configuration makes room.
                    evicted = std::move(m_idle.front().engine);
                    m_idle.erase(m_idle.begin());
                    break;
                }
                m_changed.wait(lock);
            }
        }
        evicted.reset();
        try {
            return start(key);
        } catch (...) {
            std::lock_guard lock(m_mutex);
            --m_count;
            m_changed.notify_all();
            throw;
        }
    }

    void give(const EngineKey &key, Engine engine)
    {
        std::lock_guard lock(m_mutex);
        m_idle.push_back({ key, std::move(engine), std::chrono::steady_clock::now() });
        m_changed.notify_all();
    }

    std::size_t count()
    {
        std::lock_guard lock(m_mutex);
        return m_count;
    }

private:
    struct Idle
    {
        EngineKey key;
        Engine engine;
        std::chrono::steady_clock::time_point since;
    };

    EnginePool()
        : m_reaper([this](std::stop_token stop) { reap(stop); })
    {
    }

    static Engine start(const EngineKey &key)
    {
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
        return engine;
    }

    // Frees the engines idle for idleLimit, and hands their memory back to the system.
    void reap(std::stop_token stop)
    {
        std::unique_lock lock(m_mutex);
        while (!stop.stop_requested()) {
            if (m_idle.empty()) {
                m_changed.wait(lock, stop, [this] { return !m_idle.empty(); });
                continue;
            }
            const auto now = std::chrono::steady_clock::now();
            const auto oldest = std::min_element(m_idle.begin(), m_idle.end(), [](const Idle &a, const Idle &b) { return a.since < b.since; });
            if (now < oldest->since + idleLimit) {
                m_changed.wait_until(lock, stop, oldest->since + idleLimit, [] { return false; });
                continue;
            }
            std::vector<Engine> expired;
            for (auto it = m_idle.begin(); it != m_idle.end();) {
                if (now >= it->since + idleLimit) {
                    expired.push_back(std::move(it->engine));
                    it = m_idle.erase(it);
                } else {
                    ++it;
                }
            }
            m_count -= expired.size();
            m_changed.notify_all();
            lock.unlock();
            expired.clear();
            malloc_trim(0);
            lock.lock();
        }
    }

    std::mutex m_mutex;
    std::condition_variable_any m_changed;
    std::vector<Idle> m_idle;
    // Idle and lent engines.
    std::size_t m_count = 0;
    std::jthread m_reaper;
};

// An engine lent for one recognition, given back to the pool after.
class EngineLease
{
public:
    explicit EngineLease(EngineKey key)
        : m_key(std::move(key))
        , m_engine(EnginePool::shared().take(m_key))
    {
    }
    ~EngineLease() { EnginePool::shared().give(m_key, std::move(m_engine)); }
    EngineLease(const EngineLease &) = delete;
    EngineLease &operator=(const EngineLease &) = delete;

    tesseract::TessBaseAPI &operator*() const { return *m_engine; }

private:
    EngineKey m_key;
    EnginePool::Engine m_engine;
};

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
    if (!vision::mayHoldText(rgb))
        return {};
    const EngineLease lease({ languages, dictionaries, dataDirectory });
    tesseract::TessBaseAPI &engine = *lease;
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

std::size_t textEngineCount()
{
    return EnginePool::shared().count();
}

} // namespace tolvane::platform::vision::recognisers
