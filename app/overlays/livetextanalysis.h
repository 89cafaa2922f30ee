#pragma once

#include "core/files/fileinfosummary.h"
#include "core/imaging/imageprocessingengine.h"

#include <QCache>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>
#include <stop_token>

namespace tolvane {

// The text lines found in one picture.
struct LiveTextResult
{
    QList<ImageProcessingEngine::TextLine> lines;

    // The lines joined by line feeds.
    QString transcript() const;
    bool hasText() const { return !lines.isEmpty(); }
};

// The process's Live Text analyses: one runs at a time on the thread pool,
// later requests wait their turn; the last twelve finished analyses of files
// with a modification date are kept by URL, valid while the file's summary is
// unchanged. GUI thread.
class LiveTextAnalysis : public QObject
{
    Q_OBJECT

public:
    static constexpr int cacheSize = 12;
    using Analyzer = std::function<QList<ImageProcessingEngine::TextLine>(const QImage &, std::stop_token)>;
    // The result, or none when the analysis failed (logged) or was dropped.
    using Done = std::function<void(const std::optional<LiveTextResult> &)>;

    static LiveTextAnalysis &shared();
    // Whether the machine can analyse (the English recognition data is installed).
    static bool isSupported();

    explicit LiveTextAnalysis(Analyzer analyzer = {}, QObject *parent = nullptr);

    // The cached analysis of source while its summary still matches.
    std::optional<LiveTextResult> cachedResult(const std::optional<FileInfoSummary> &source) const;

    // Analyses image for source, or takes the cached result; done runs on the
    // GUI thread, later, unless context is gone or stop was requested before
    // the turn of this request came. A running analysis always finishes and
    // is cached, even when its caller stopped.
    void analysis(const QImage &image, const std::optional<FileInfoSummary> &source, QObject *context, std::stop_token stop, Done done);

    bool isRunning() const { return m_running; }
    // Analyses started since construction.
    int analysesStarted() const { return m_started; }

private:
    struct Request
    {
        QImage image;
        std::optional<FileInfoSummary> source;
        QPointer<QObject> context;
        std::stop_token stop;
        Done done;
    };
    struct Entry
    {
        FileInfoSummary source;
        LiveTextResult result;
    };

    void next();
    void run(Request request);
    void finish(Request request, const std::optional<LiveTextResult> &result);

    Analyzer m_analyzer;
    QCache<QUrl, Entry> m_cache { cacheSize };
    QList<Request> m_waiting;
    bool m_running = false;
    int m_started = 0;
};

} // namespace tolvane
