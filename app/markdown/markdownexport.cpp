/*
 * Turns the document shown in a web view into a PDF, PNG, HTML or Word file. present() asks for a
 * path and logs the result, and run() picks the route: PDF is printed from the page, PNG is
 * encoded from that same PDF, HTML is built by the page and then gets its images embedded, and
 * Word goes through a sandboxed converter. Results travel as an Outcome through nested
 * completions, with writingTo() as the step that writes the file. The PDF and HTML captures run
 * between preparing and restoring the page, so the page is back to normal before the file is
 * written. Slow work runs on a worker pool, and views are held weakly because one can close
 * between steps.
 */
#include "app/markdown/markdownexport.h"

#include "app/markdown/markdowndocument.h"
#include "app/session/dialogprovider.h"
#include "app/session/documentsession.h"
#include "core/base/cancellationerror.h"
#include "core/base/localization.h"
#include "core/files/fileerror.h"
#include "core/files/localimagedata.h"
#include "core/files/previewdirectory.h"
#include "core/files/savefile.h"
#include "core/files/userfile.h"
#include "core/inspectors/inspectioncommand.h"
#include "core/inspectors/inspectionerror.h"
#include "core/markdown/markdownlongpng.h"
#include "platform/workerpool.h"
#include "shared-views/web/markdowneditorpage.h"
#include "shared-views/web/unifiedmarkdownwebview.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QJsonObject>
#include <QMimeDatabase>
#include <QPageLayout>
#include <QPageSize>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUrlQuery>
#include <QWebEngineView>
#include <QtConcurrent>

#include <memory>

namespace tolvane {

namespace MarkdownExport {

// A theme name other than the two tested here, an empty one included, gets the neutral pair. run()
// passes the colour to the PNG encoder.
QColor exportBackground(const QString &theme, bool dark)
{
    if (theme == QLatin1String("sepia"))
        return dark ? QColor(30, 26, 22) : QColor(247, 240, 226);
    if (theme == QLatin1String("green"))
        return dark ? QColor(21, 29, 23) : QColor(227, 237, 205);
    return dark ? QColor(20, 20, 22) : QColor(255, 255, 255);
}

QString baseName(const QUrl &document)
{
    const QString name = QFileInfo(document.path()).fileName();
    // Only a dot after the first character starts an extension: "a.b.md" gives "a.b", while
    // ".notes" (dot at 0) and "README" (no dot, -1) stay whole.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? name.left(dot) : name;
}

QString proposedFileName(const QUrl &document, MarkdownExportFormat format)
{
    return baseName(document) + QLatin1Char('.') + toRaw(format);
}

QString proposedFolder(const QUrl &document)
{
    return proposedSaveFolder(document);
}

QString nameFilter(MarkdownExportFormat format)
{
    switch (format) {
    case MarkdownExportFormat::pdf:
        return QStringLiteral("PDF (*.pdf)");
    case MarkdownExportFormat::png:
        return QStringLiteral("PNG (*.png)");
    case MarkdownExportFormat::html:
        return QStringLiteral("HTML (*.html *.htm)");
    case MarkdownExportFormat::docx:
        return QStringLiteral("Word (*.docx)");
    }
    // Reached only by a value outside the enumeration. As the switch has no default, a compiler
    // can warn when a new format lacks its case.
    return {};
}

namespace {

QString unescapeAttribute(QString text)
{
    text.replace(QLatin1String("&quot;"), QLatin1String("\""));
    text.replace(QLatin1String("&#39;"), QLatin1String("'"));
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    text.replace(QLatin1String("&nbsp;"), QString(QChar(0xa0)));
    // Must come last: "&amp;lt;" stands for the text "&lt;". Replaced first, it would yield "&lt;"
    // and then be decoded a second time to "<".
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return text;
}

QString escapeText(const QString &text)
{
    return text.toHtmlEscaped();
}

QString attribute(const QString &tag, const char *name)
{
    // The leading white space keeps "alt" from matching inside "data-alt". The three groups take a
    // double-quoted, a single-quoted and a bare value. The name goes into the pattern as it is, so
    // it must hold no special characters.
    const QRegularExpression pattern(
        QStringLiteral("\\s%1\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s>]+))").arg(QLatin1String(name)), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(tag);
    if (!match.hasMatch())
        return {};
    for (int group = 1; group <= 3; ++group) {
        // A group that took no part has start -1, while one that matched nothing, as in alt="",
        // has a real position. Testing the position therefore tells an empty value from an absent
        // one.
        if (match.capturedStart(group) >= 0)
            return unescapeAttribute(match.captured(group));
    }
    return {};
}

// The local path a "glim-local" source names; empty for any other source.
QString localImagePath(const QString &source)
{
    const QUrl url(source);
    if (url.scheme() != QLatin1String("glim-local"))
        return {};
    // The value is decoded in full: "path=%2Ftmp%2Fa%20b.png" gives "/tmp/a b.png", ready for file
    // functions.
    const QUrlQuery query(url);
    return query.queryItemValue(QStringLiteral("path"), QUrl::FullyDecoded);
}

QString extensionFor(const QByteArray &bytes)
{
    // Judged by the content, not by the source's name, so a wrongly named image still gets a
    // fitting suffix.
    const QString suffix = QMimeDatabase().mimeTypeForData(bytes).preferredSuffix();
    return suffix.isEmpty() ? QStringLiteral("img") : suffix;
}

// Returned by reference, so that through sandboxTool() a caller can put another program in its
// place; the next conversion uses it.
QString &sandboxPath()
{
    static QString path = QStringLiteral("/usr/bin/bwrap");
    return path;
}

QString &pandocPath()
{
    static QString path = QStringLiteral("/usr/bin/pandoc");
    return path;
}

constexpr qint64 docxOutputLimit = qint64(512) << 20;

} // namespace

QString &sandboxTool()
{
    return sandboxPath();
}

QString &converterTool()
{
    return pandocPath();
}

namespace {

// fragment with every <img> replaced by what replace makes of its alt text
// and the local path of its "glim-local" source (empty for other sources).
QString rewriteImages(const QString &fragment, const std::function<QString(const QString &alt, const QString &path)> &replace)
{
    static const QRegularExpression images(QStringLiteral("<img\\b[^>]*>"), QRegularExpression::CaseInsensitiveOption);
    QString out;
    qsizetype at = 0;
    QRegularExpressionMatchIterator it = images.globalMatch(fragment);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        // Copies the text between the previous tag and this one unchanged. In "a<img>b" the tag
        // spans 1 to 6: "a" is copied, the replacement is added, and the tail from 6 gives "b".
        // Matching runs over the original text, so a replacement is never scanned again.
        out += fragment.mid(at, match.capturedStart() - at);
        at = match.capturedEnd();
        const QString tag = match.captured();
        out += replace(attribute(tag, "alt"), localImagePath(attribute(tag, "src")));
    }
    out += fragment.mid(at);
    return out;
}

} // namespace

QString inlineLocalImages(const QString &html)
{
    // Local images become data in the HTML itself, so the exported file does not depend on their
    // paths. An image from another source, or one that cannot be read, leaves its alternative text
    // instead of failing the whole export.
    QString out = rewriteImages(html, [](const QString &alt, const QString &path) {
        if (!path.isEmpty()) {
            try {
                const QByteArray bytes = readLocalImageData(path);
                const QString type = QMimeDatabase().mimeTypeForData(bytes).name();
                // One arg() call takes all three values, so a "%1" inside the alternative text is
                // not mistaken for a placeholder.
                return QStringLiteral("<img src=\"data:%1;base64,%2\" alt=\"%3\">").arg(type, QString::fromLatin1(bytes.toBase64()), escapeText(alt));
            } catch (const TolvaneError &) { }
        }
        return escapeText(alt);
    });
    static const QRegularExpression leftovers(QStringLiteral("\\b(href|src)=\"glim-local:[^\"]*\""), QRegularExpression::CaseInsensitiveOption);
    // Runs after the images, which still need their paths. What remains, such as a link to a local
    // file, would mean nothing outside the application: href="glim-local:..." becomes href="#".
    out.replace(leftovers, QStringLiteral("\\1=\"#\""));
    return out;
}

QString docxInput(const QString &fragment, const QString &folder)
{
    // Elements that make a reader load something; their text stays.
    static const QRegularExpression loaders(
        QStringLiteral("</?(?:iframe|frame|frameset|video|audio|source|track|object|embed|link|picture|svg|image|input|script|style|base|meta)\\b[^>]*>"),
        QRegularExpression::CaseInsensitiveOption);
    // Numbered names (image-1.png, image-2.jpg) keep two images with the same file name apart and
    // keep the document's own names out of the folder. A number is used up even when its write
    // fails, so it is not given out twice.
    int copied = 0;
    QString body = rewriteImages(fragment, [&](const QString &alt, const QString &path) {
        if (!path.isEmpty()) {
            try {
                const QByteArray bytes = readLocalImageData(path);
                const QString name = QStringLiteral("image-%1.%2").arg(++copied).arg(extensionFor(bytes));
                QFile file(QDir(folder).filePath(name));
                // A short write counts as a failure and falls through to the alternative text. The
                // file is closed when it leaves this scope, so its bytes are on disk before the
                // converter starts.
                if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size())
                    return QStringLiteral("<img src=\"%1\" alt=\"%2\">").arg(name, escapeText(alt));
            } catch (const TolvaneError &) { }
        }
        return escapeText(alt);
    });
    // The pattern does not include img, so the tags just written for the copied images remain.
    body.replace(loaders, QString());
    return QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body style=\"font-family:-apple-system,PingFang SC,sans-serif;font-size:14pt;"
                          "line-height:1.6;\">%1</body></html>")
        .arg(body);
}

// Blocks until the converter ends, so it belongs on a worker thread. All input is gathered in one
// scratch folder, the converter runs there, and its result is read back as bytes. Failures are
// reported by exceptions, which runInBackground() turns into an Outcome.
QByteArray convertToDocx(const QString &fragment, std::stop_token stop)
{
    PreviewDirectory scratch(QUrl::fromLocalFile(QDir::tempPath()));
    const QString root = scratch.url().toLocalFile();
    const QString input = QDir(root).filePath(QStringLiteral("input.html"));
    writeAtomically(input, docxInput(fragment, root).toUtf8());
    // The style reference is a Qt resource inside the application, which another program cannot
    // open, so it is copied into the folder as a real file.
    QFile reference(QStringLiteral(":/tolvane/markdown/reference.docx"));
    if (!reference.open(QIODevice::ReadOnly))
        throw FileError(FileErrorCode::fileNoSuchFile, QStringLiteral("reference.docx"));
    writeAtomically(QDir(root).filePath(QStringLiteral("reference.docx")), reference.readAll());
    // The last chance to stop before a process is started; from then on the command gets the token
    // itself.
    if (stop.stop_requested())
        throw CancellationError();
    // Only the system's programs and the scratch folder exist for the converter.
    const QStringList arguments = { QStringLiteral("--unshare-all"), QStringLiteral("--die-with-parent"), QStringLiteral("--new-session"),
        QStringLiteral("--ro-bind"), QStringLiteral("/usr"), QStringLiteral("/usr"), QStringLiteral("--symlink"), QStringLiteral("usr/lib"),
        QStringLiteral("/lib"), QStringLiteral("--symlink"), QStringLiteral("usr/lib64"), QStringLiteral("/lib64"), QStringLiteral("--symlink"),
        QStringLiteral("usr/bin"), QStringLiteral("/bin"), QStringLiteral("--dev"), QStringLiteral("/dev"), QStringLiteral("--proc"), QStringLiteral("/proc"),
        QStringLiteral("--tmpfs"), QStringLiteral("/tmp"), QStringLiteral("--bind"), root, root, QStringLiteral("--chdir"), root, pandocPath(),
        QStringLiteral("-f"), QStringLiteral("html"), QStringLiteral("-t"), QStringLiteral("docx"), QStringLiteral("--resource-path=."),
        QStringLiteral("--reference-doc=reference.docx"), QStringLiteral("-o"), QStringLiteral("out.docx"), QStringLiteral("input.html") };
    InspectionCommand command;
    try {
        // Only a system_error is translated here; other exceptions pass through unchanged.
        command = InspectionCommand::run(sandboxPath(), arguments, docxTimeout, 1 << 20, InspectionCommand::OutputTarget::discard(), stop);
    } catch (const std::system_error &error) {
        throw InspectionError(QStringLiteral("inspection.command_failed"), QString::fromLocal8Bit(error.what()));
    }
    if (command.status != 0)
        throw InspectionError(QStringLiteral("inspection.command_failed"), command.diagnostics);
    const QString output = QDir(root).filePath(QStringLiteral("out.docx"));
    const QFileInfo written(output);
    // A zero status alone does not prove a usable result. The link test is needed as well, because
    // isFile() follows a link and is true for one that points to a regular file.
    if (!written.isFile() || written.isSymLink() || written.size() == 0)
        throw InspectionError(QStringLiteral("inspection.command_failed"), command.diagnostics);
    // Tested before reading, so a huge result is not loaded. The read gets the same limit again,
    // in case the file has grown since.
    if (written.size() > docxOutputLimit)
        throw FileError(FileErrorCode::fileWriteUnknown, QStringLiteral("out.docx"));
    return UserFile(output, UserFile::Kind::regularFile, UserFile::LastLink::refuse).readAll(docxOutputLimit);
}

// The bytes go to a temporary file that takes the target's place only on commit. If a step before
// that fails, an existing file at the path keeps its content.
void writeAtomically(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw FileError(file.error() == QFileDevice::PermissionsError ? FileErrorCode::fileWriteNoPermission : FileErrorCode::fileWriteUnknown, path);
    // The size test stands first, so a short write never reaches the commit.
    if (file.write(bytes) != bytes.size() || !commitSaveFile(file))
        throw FileError(FileErrorCode::fileWriteUnknown, path);
}

} // namespace MarkdownExport

namespace {

using Outcome = MarkdownExporter::Outcome;

QString writeUnknown()
{
    return FileError(FileErrorCode::fileWriteUnknown).description();
}

// Undoes the preparation, then reports: the restoration's error first, then
// the capture's.
void restoreThen(QPointer<UnifiedMarkdownWebView> view, Outcome outcome, MarkdownExporter::Completion done)
{
    // With the view gone there is nothing to restore, and the export fails even if the capture had
    // succeeded.
    if (!view) {
        done({ false, {}, writeUnknown() });
        return;
    }
    view->page().callInPage(QStringLiteral("window.GlimEditor.restoreAfterExport()"), {}, view,
        [outcome = std::move(outcome), done = std::move(done)](const platform::IsolatedWebPage::ScriptResult &result) {
            if (!result.ok)
                done({ false, {}, result.error });
            else
                done(outcome);
        });
}

// Runs capture between the page's preparation and its restoration.
void withPreparedPage(UnifiedMarkdownWebView &view, std::function<void(QPointer<UnifiedMarkdownWebView>, MarkdownExporter::Completion)> capture,
    MarkdownExporter::Completion done)
{
    QPointer<UnifiedMarkdownWebView> self(&view);
    view.page().callInPage(QStringLiteral("await window.GlimEditor.prepareForExport()"), {}, &view,
        [self, capture = std::move(capture), done = std::move(done)](const platform::IsolatedWebPage::ScriptResult &prepared) {
            // A preparation that failed may have changed part of the page already, so it is undone
            // too.
            if (!prepared.ok) {
                restoreThen(self, { false, {}, prepared.error }, done);
                return;
            }
            // The captures use the view at once without a test of their own, so this one has to
            // stand before them.
            if (!self) {
                done({ false, {}, writeUnknown() });
                return;
            }
            // Restoration hangs on the completion handed to the capture. A capture must therefore
            // call it exactly once on each of its paths, or the page stays prepared and the export
            // never ends.
            capture(self, [self, done](const Outcome &captured) { restoreThen(self, captured, done); });
        });
}

} // namespace

MarkdownExporter::SavePanel &MarkdownExporter::savePanel()
{
    // Handed out by reference, so the dialog can be replaced by another way of choosing a path.
    static SavePanel panel
        = [](QWidget *parent, const QString &folder, const QString &proposedName, const QString &filter, std::function<void(std::optional<QString>)> done) {
              auto *dialog = new QFileDialog(parent, QString(), folder, filter);
              dialog->setAcceptMode(QFileDialog::AcceptSave);
              dialog->setFileMode(QFileDialog::AnyFile);
              // A name typed without an extension gets the format's own.
              dialog->setDefaultSuffix(QFileInfo(proposedName).suffix());
              dialog->setAttribute(Qt::WA_DeleteOnClose);
              dialog->selectFile(proposedName);
              // An accepted dialog sends both signals, a dismissed one only finished. The shared
              // flag lets done run once in either case, with no path for a dismissal.
              auto answered = std::make_shared<bool>(false);
              QObject::connect(dialog, &QFileDialog::fileSelected, dialog, [done, answered](const QString &path) {
                  *answered = true;
                  done(path.isEmpty() ? std::nullopt : std::optional<QString>(path));
              });
              QObject::connect(dialog, &QDialog::finished, dialog, [done, answered](int) {
                  if (!*answered) {
                      *answered = true;
                      done(std::nullopt);
                  }
              });
              // Returns at once; the answer comes later through done, and the dialog then deletes
              // itself.
              dialog->open();
          };
    return panel;
}

void MarkdownExporter::present(MarkdownDocument &document, UnifiedMarkdownWebView &view, MarkdownExportFormat format)
{
    DocumentSession *session = document.session();
    // Read once, before the dialog opens, so the started event and the final one carry the same
    // values even if the session is gone by then.
    const AnalyticsSurface surface = session ? session->analyticsSurface() : AnalyticsSurface::window;
    const AnalyticsPreviewSource source = session ? session->analyticsSource() : AnalyticsPreviewSource::osOpen;
    if (session && surface == AnalyticsSurface::panel)
        document.analytics().flushPendingPreviewOpened(session->loadToken());
    document.logExport(AnalyticsResult::started, format, surface, source);
    const QUrl url = view.coordinator().pendingDocumentURL();
    QPointer<UnifiedMarkdownWebView> weakView(&view);
    QPointer<MarkdownDocument> weakDocument(&document);
    auto log = [weakDocument, format, surface, source](AnalyticsResult result) {
        if (weakDocument)
            weakDocument->logExport(result, format, surface, source);
    };
    savePanel()(view.window(), MarkdownExport::proposedFolder(url), MarkdownExport::proposedFileName(url, format), MarkdownExport::nameFilter(format),
        [weakView, format, log](std::optional<QString> path) {
            // A view closed while the dialog was open counts as a cancellation, since nothing has
            // been rendered or written yet.
            if (!path || !weakView) {
                log(AnalyticsResult::cancelled);
                return;
            }
            run(*weakView, format, *path, [weakView, log](const Outcome &outcome) {
                // Tested before ok, because a cancelled outcome also has ok false: it would
                // otherwise be logged as failed and shown as an error with no text.
                if (outcome.cancelled) {
                    log(AnalyticsResult::cancelled);
                    return;
                }
                log(outcome.ok ? AnalyticsResult::success : AnalyticsResult::failed);
                // The result is logged first, as the export has ended whether or not the view is
                // still there; only the message needs the view.
                if (!weakView)
                    return;
                if (outcome.ok)
                    weakView->reportToast(localizedString("status.exported"));
                else
                    weakView->reportError(outcome.error);
            });
        });
}

// Prints the whole document as a single page: the page reports its size, a layout of just that
// size is built, and Qt prints into it. The PNG export starts from these bytes too.
void MarkdownExporter::renderPDF(UnifiedMarkdownWebView &view, Completion done)
{
    withPreparedPage(
        view,
        [](QPointer<UnifiedMarkdownWebView> self, Completion captured) {
            self->page().callInPage(QStringLiteral("return window.GlimEditor.getDocumentMetrics()"), {}, self,
                [self, captured](const platform::IsolatedWebPage::ScriptResult &metrics) {
                    if (!metrics.ok) {
                        captured({ false, {}, metrics.error });
                        return;
                    }
                    const QJsonObject object = metrics.value.toObject();
                    const double width = object.value(QLatin1String("width")).toDouble();
                    const double height = object.value(QLatin1String("height")).toDouble();
                    if (!metrics.value.isObject() || !object.value(QLatin1String("width")).isDouble() || !object.value(QLatin1String("height")).isDouble()
                        || !(width > 0) || !(height > 0) || !self) {
                        captured({ false, {}, writeUnknown() });
                        return;
                    }
                    // The size comes in CSS pixels and the layout takes points. ExactMatch keeps
                    // Qt from snapping to a standard paper size close by, and without margins the
                    // content fills the page.
                    const QSizeF points(width * MarkdownExport::pointsPerCSSPixel, height * MarkdownExport::pointsPerCSSPixel);
                    const QPageLayout layout(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch), QPageLayout::Portrait,
                        QMarginsF(0, 0, 0, 0), QPageLayout::Point);
                    self->page().printToPdf(
                        [captured](const QByteArray &pdf) {
                            // printToPdf() reports a failure only by empty data, so this is the
                            // one place to notice it.
                            if (pdf.isEmpty())
                                captured({ false, {}, writeUnknown() });
                            else
                                captured({ true, pdf, {} });
                        },
                        layout);
                });
        },
        std::move(done));
}

// Works in two stages: the page builds the HTML between preparation and restoration, then a worker
// embeds the local images. The page is therefore back in use while the image files are being read.
void MarkdownExporter::standaloneHTML(UnifiedMarkdownWebView &view, const QString &title, Completion done)
{
    withPreparedPage(
        view,
        [title](QPointer<UnifiedMarkdownWebView> self, Completion captured) {
            self->page().callInPage(QStringLiteral("return window.GlimEditor.buildStandaloneHTML(title)"), { { QStringLiteral("title"), title } }, self,
                [captured](const platform::IsolatedWebPage::ScriptResult &result) {
                    if (!result.ok) {
                        captured({ false, {}, result.error });
                        return;
                    }
                    const QString html = result.value.toString();
                    if (!result.value.isString() || html.isEmpty()) {
                        captured({ false, {}, writeUnknown() });
                        return;
                    }
                    captured({ true, html.toUtf8(), {} });
                });
        },
        [done = std::move(done)](const Outcome &outcome) {
            if (!outcome.ok) {
                done(outcome);
                return;
            }
            const QString html = QString::fromUtf8(outcome.data);
            // The context is the application, not the view, so the export still finishes and
            // reports when the view closes during this stage.
            runInBackground(
                qApp, [html](std::stop_token) { return MarkdownExport::inlineLocalImages(html).toUtf8(); }, std::make_shared<std::stop_source>(), done);
        });
}

namespace {

// Wraps a completion so that a good outcome is written to path before it is passed on. Failed and
// cancelled outcomes go straight through and leave the path untouched; a write error replaces the
// success.
MarkdownExporter::Completion writingTo(const QString &path, MarkdownExporter::Completion done)
{
    return [path, done](const Outcome &outcome) {
        if (!outcome.ok) {
            done(outcome);
            return;
        }
        try {
            MarkdownExport::writeAtomically(path, outcome.data);
        } catch (const TolvaneError &error) {
            done({ false, {}, error.description() });
            return;
        }
        done(outcome);
    };
}

} // namespace

void MarkdownExporter::runInBackground(
    QObject *context, std::function<QByteArray(std::stop_token)> work, std::shared_ptr<std::stop_source> stop, Completion done)
{
    // The watcher belongs to context, which ties the two lifetimes: done runs on the watcher's
    // thread, and if context is deleted first, done is never called. Callers must not rely on done
    // for cleanup that has to happen in that case.
    auto *watcher = new QFutureWatcher<Outcome>(context);
    // Nothing takes the outcome once the context is gone.
    QObject::connect(watcher, &QObject::destroyed, [stop] { stop->request_stop(); });
    QObject::connect(watcher, &QFutureWatcher<Outcome>::finished, watcher, [watcher, done] {
        const Outcome outcome = watcher->result();
        watcher->deleteLater();
        done(outcome);
    });
    // The future is set after the connections, so that even work that ends at once is still
    // announced. The worker holds its own share of the stop source, which thus outlives the
    // watcher if need be.
    watcher->setFuture(QtConcurrent::run(platform::workerPool(), [work = std::move(work), stop]() -> Outcome {
        try {
            return { true, work(stop->get_token()), {} };
        } catch (const CancellationError &) {
            // The fourth value marks the outcome as cancelled, and there is no error text, since
            // present() shows no message for it. The handlers below turn failures into text, so
            // the exception ends here on the worker.
            return { false, {}, {}, true };
        } catch (const TolvaneError &error) {
            return { false, {}, error.description() };
        } catch (const std::exception &error) {
            return { false, {}, QString::fromLocal8Bit(error.what()) };
        }
    }));
}

void MarkdownExporter::run(UnifiedMarkdownWebView &view, MarkdownExportFormat format, const QString &path, Completion done)
{
    const QString title = MarkdownExport::baseName(view.coordinator().pendingDocumentURL());
    switch (format) {
    case MarkdownExportFormat::pdf:
        renderPDF(view, writingTo(path, std::move(done)));
        return;
    case MarkdownExportFormat::png: {
        // Taken before the asynchronous steps, so the background is that of the moment the export
        // began.
        const QColor background = MarkdownExport::exportBackground(view.coordinator().pendingCanvasTheme(), view.coordinator().pendingIsDark());
        QPointer<UnifiedMarkdownWebView> self(&view);
        renderPDF(view, [self, background, path, done = std::move(done)](const Outcome &pdf) {
            // A good PDF without a view still fails, because the view is the context of the next
            // stage; a failed PDF passes on its own error.
            if (!pdf.ok || !self) {
                done(pdf.ok ? Outcome { false, {}, writeUnknown() } : pdf);
                return;
            }
            const QByteArray data = pdf.data;
            // The view is the context here, so closing it requests a stop through the token and no
            // file is written.
            runInBackground(
                self, [data, background](std::stop_token stop) { return MarkdownLongPNG::encode(data, background, stop, MarkdownExport::pngPixelsPerPoint); },
                std::make_shared<std::stop_source>(), writingTo(path, done));
        });
        return;
    }
    case MarkdownExportFormat::html:
        standaloneHTML(view, title, writingTo(path, std::move(done)));
        return;
    case MarkdownExportFormat::docx: {
        QPointer<UnifiedMarkdownWebView> self(&view);
        // This route reads the rendered HTML as it is, without preparing the page, so there is
        // nothing to restore. If the editor object does not exist yet, the expression gives no
        // string and the test below ends the export.
        view.page().callInPage(QStringLiteral("return window.GlimEditor && window.GlimEditor.getRenderedHTML()"), {}, &view,
            [self, path, done = std::move(done)](const platform::IsolatedWebPage::ScriptResult &result) {
                if (!result.ok) {
                    done({ false, {}, result.error });
                    return;
                }
                const QString fragment = result.value.toString();
                if (!result.value.isString() || fragment.isEmpty() || !self) {
                    done({ false, {}, writeUnknown() });
                    return;
                }
                // One stop source is shared by the dialog's cancel button, the watcher and the
                // worker's token, so pressing cancel and closing the view both reach the
                // converter.
                auto stop = std::make_shared<std::stop_source>();
                // A range from 0 to 0 shows a busy indicator, as the conversion reports no
                // progress.
                auto *progress = new QProgressDialog(localizedString("md.export_docx_progress"), localizedString("md.export_cancel"), 0, 0, self->window());
                progress->setWindowModality(Qt::WindowModal);
                // A conversion that ends within half a second never shows the dialog.
                progress->setMinimumDuration(500);
                QObject::connect(progress, &QProgressDialog::canceled, progress, [stop] { stop->request_stop(); });
                // The dialog is a child of the window and can be deleted with it before the
                // conversion ends, hence the weak pointer.
                QPointer<QProgressDialog> guard(progress);
                runInBackground(
                    self, [fragment](std::stop_token token) { return MarkdownExport::convertToDocx(fragment, token); }, stop,
                    writingTo(path, [guard, done](const Outcome &outcome) {
                        // Runs after writingTo() has tried to write the file, and on failure or
                        // cancellation too, so the dialog closes on each outcome that is
                        // delivered.
                        if (guard)
                            guard->deleteLater();
                        done(outcome);
                    }));
            });
        return;
    }
    }
}

} // namespace tolvane
