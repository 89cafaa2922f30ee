/*
 * Runs text recognition on queued pictures one after another and hands the results to callbacks. A
 * request goes from analysis() into m_waiting; next() takes it out and either answers it from
 * m_cache or passes it to run(). The outcome of the worker comes back through finish(), which
 * calls next() again. m_running is the gate between them: run() sets it, finish() clears it, and
 * next() starts nothing while it is set.
 */
#include "app/overlays/livetextanalysis.h"

#include "core/base/tolvaneerror.h"
#include "core/tolvaneconfig.h"
#include "platform/vision/engines/textpresence.h"
#include "platform/vision/textrecognitionrequest.h"
#include "platform/workerpool.h"
#include "shared-views/textviews/futurereply.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

Q_LOGGING_CATEGORY(lcLiveText, TOLVANE_IDENTIFIER_PREFIX ".Brevix.LiveText", QtInfoMsg)

namespace tolvane {

namespace {

struct Outcome
{
    // Without a value the analysis failed and error says why; an empty list of lines is still a
    // success.
    std::optional<LiveTextResult> result;
    QString error;
};

} // namespace

QString LiveTextResult::transcript() const
{
    QStringList texts;
    for (const ImageProcessingEngine::TextLine &line : lines)
        texts.append(line.text);
    return texts.join(QLatin1Char('\n'));
}

LiveTextAnalysis &LiveTextAnalysis::shared()
{
    // Created on the first call and never deleted, so no destructor runs at process exit.
    static LiveTextAnalysis *instance = new LiveTextAnalysis;
    return *instance;
}

bool LiveTextAnalysis::isSupported()
{
    // Worked out once per process; recognition data installed later is not noticed until a
    // restart.
    static const bool supported = [] {
        const std::shared_ptr<platform::vision::TextRecognitionRequest> request = platform::vision::makeTextRecognitionRequest();
        request->recognitionLanguages = { QStringLiteral("en-US") };
        return request->hasInstalledLanguages();
    }();
    return supported;
}

LiveTextAnalysis::LiveTextAnalysis(Analyzer analyzer, QObject *parent)
    : QObject(parent)
    , m_analyzer(analyzer ? std::move(analyzer) : Analyzer([](const QImage &image, std::stop_token stop) -> QList<ImageProcessingEngine::TextLine> {
        // Looked at as it is, before any conversion the recogniser would make.
        if (!platform::vision::mayHoldText(image))
            return {};
        return ImageProcessingEngine::previewTextLines(image, ImageProcessingEngine::TextRecognitionLevel::accurate, stop);
    }))
{ }

std::optional<LiveTextResult> LiveTextAnalysis::cachedResult(const std::optional<FileInfoSummary> &source) const
{
    if (!source)
        return std::nullopt;
    const Entry *entry = m_cache.object(source->url);
    // An outdated entry counts as a miss and stays until finish() replaces it or the cache evicts
    // it.
    if (!entry || !(entry->source == *source))
        return std::nullopt;
    return entry->result;
}

void LiveTextAnalysis::analysis(const QImage &image, const std::optional<FileInfoSummary> &source, QObject *context, std::stop_token stop, Done done)
{
    m_waiting.append(Request { image, source, context, stop, std::move(done) });
    // Answers, even from the cache, come from the event loop.
    if (!m_running)
        QTimer::singleShot(0, this, &LiveTextAnalysis::next);
}

void LiveTextAnalysis::next()
{
    // Goes on past dropped and cached requests until one needs an analysis. With a stopped, a
    // cached and a new request waiting, the first vanishes, the second is answered, and the third
    // sets m_running, which ends the loop.
    while (!m_running && !m_waiting.isEmpty()) {
        Request request = m_waiting.takeFirst();
        if (!request.context || request.stop.stop_requested())
            continue;
        // Looked up only now, so a request queued behind an analysis of the same unchanged file
        // can use its result.
        if (const std::optional<LiveTextResult> cached = cachedResult(request.source)) {
            request.done(cached);
            continue;
        }
        run(std::move(request));
    }
}

void LiveTextAnalysis::run(Request request)
{
    m_running = true;
    ++m_started;
    const QImage image = request.image;
    const Analyzer analyzer = m_analyzer;
    const QFuture<Outcome> future = QtConcurrent::run(platform::workerPool(), [image, analyzer] {
        try {
            // The empty stop token can never request a stop.
            return Outcome { LiveTextResult { analyzer(image, {}) }, {} };
        } catch (const TolvaneError &error) {
            return Outcome { std::nullopt, error.description() };
        } catch (const std::exception &error) {
            return Outcome { std::nullopt, QString::fromUtf8(error.what()) };
        }
    });
    whenFinished(this, future, [this, request = std::move(request)](const QFuture<Outcome> &done) mutable {
        const Outcome outcome = done.result();
        if (!outcome.result)
            qCWarning(lcLiveText).noquote() << "Image analysis failed:" << outcome.error;
        finish(std::move(request), outcome.result);
    });
}

void LiveTextAnalysis::finish(Request request, const std::optional<LiveTextResult> &result)
{
    // Failures are not kept, so the next request tries again.
    if (result && request.source && request.source->modificationDate)
        m_cache.insert(request.source->url, new Entry { *request.source, *result });
    // Cleared before the callback, so that next() below can also start a request the callback
    // adds.
    m_running = false;
    if (request.context && !request.stop.stop_requested())
        request.done(result);
    next();
}

} // namespace tolvane
