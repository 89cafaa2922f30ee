#pragma once

#include "app/analytics/analyticsvalues.h"
#include "core/markdown/markdownexportformat.h"

#include <QByteArray>
#include <QColor>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>

class QObject;
class QWidget;

namespace tolvane {

class MarkdownDocument;
class UnifiedMarkdownWebView;

// The pieces of the Markdown export that need no web view.
namespace MarkdownExport {

// The background of image exports for a theme's raw value.
QColor exportBackground(const QString &theme, bool dark);
// The document's file name without its extension.
QString baseName(const QUrl &document);
QString proposedFileName(const QUrl &document, MarkdownExportFormat format);
// The folder the save panel opens in: proposedSaveFolder's.
QString proposedFolder(const QUrl &document);
// The save panel's name filter of the format.
QString nameFilter(MarkdownExportFormat format);

// A page of width × height CSS pixels as PDF points.
inline constexpr double pointsPerCSSPixel = 0.75;
// The long PNG keeps 2 pixels per CSS pixel.
inline constexpr double pngPixelsPerPoint = 2 / pointsPerCSSPixel;

// html with its local images as data URLs; images that readLocalImageData
// refuses become their alt text, and no "glim-local" URL remains. Blocking;
// any thread.
QString inlineLocalImages(const QString &html);

// The HTML that pandoc converts: fragment in a document with the export's
// body style. Local images ("glim-local" URLs) that readLocalImageData
// accepts are copied into folder under fresh names and referenced by those;
// every other image becomes its alt text, so the converter reads nothing
// outside folder and fetches nothing. Blocking; any thread.
QString docxInput(const QString &fragment, const QString &folder);

// Converts html with pandoc, inside a sandbox without network whose only
// writable place is a fresh scratch folder, with the bundled reference
// document. Throws FileError, InspectionError or CancellationError.
// Blocking: run it on a worker thread.
QByteArray convertToDocx(const QString &fragment, std::stop_token stop = {});
inline constexpr std::chrono::seconds docxTimeout { 120 };

// The sandbox and converter tools, for tests.
QString &sandboxTool();
QString &converterTool();

// Writes bytes to path in one step; FileError when that fails.
void writeAtomically(const QString &path, const QByteArray &bytes);

} // namespace MarkdownExport

// Asks for the destination of one export and runs it. A test replaces the
// panel with a function that answers at once.
class MarkdownExporter
{
public:
    // Answers the chosen path, or nothing for cancel.
    using SavePanel = std::function<void(
        QWidget *parent, const QString &folder, const QString &proposedName, const QString &nameFilter, std::function<void(std::optional<QString>)> done)>;
    static SavePanel &savePanel();

    // The web view's onExport: logs "started" and shows the panel; the job
    // reports through the view's toast and error callbacks.
    static void present(MarkdownDocument &document, UnifiedMarkdownWebView &view, MarkdownExportFormat format);

    struct Outcome
    {
        bool ok = false;
        QByteArray data;
        QString error;
        // The user stopped the job; nothing is reported.
        bool cancelled = false;
    };
    using Completion = std::function<void(const Outcome &)>;

    // The page's prepared document as one PDF page of its whole size.
    static void renderPDF(UnifiedMarkdownWebView &view, Completion done);
    // The page's standalone HTML document (UTF-8) titled title.
    static void standaloneHTML(UnifiedMarkdownWebView &view, const QString &title, Completion done);
    // Runs work on the worker pool and hands its outcome to done on the GUI
    // thread; work is asked to stop by stop, or when context goes.
    static void runInBackground(QObject *context, std::function<QByteArray(std::stop_token)> work, std::shared_ptr<std::stop_source> stop, Completion done);
    // Everything after the panel: the file written, or the error.
    static void run(UnifiedMarkdownWebView &view, MarkdownExportFormat format, const QString &path, Completion done);
};

} // namespace tolvane
