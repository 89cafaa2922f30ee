#include "app/web/htmldocument.h"

#include "app/session/documentsession.h"
#include "app/web/htmlexport.h"
#include "app/web/htmlviewport.h"
#include "core/base/cancellationerror.h"
#include "core/base/localization.h"
#include "core/files/filecategory.h"
#include "core/files/fileerror.h"
#include "core/files/textpathlink.h"
#include "core/text/filebytes.h"
#include "platform/pasteboard/pasteboard.h"
#include "platform/web/isolatedwebpage.h"
#include "app/session/dialogprovider.h"
#include "platform/workerpool.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QRegularExpression>
#include <QTimer>
#include <QWebEngineLoadingInfo>
#include <QtConcurrent/QtConcurrentRun>

#include <cmath>

namespace tolvane {
namespace {

using platform::IsolatedWebPage;

// In the page's own world: whether the page leaves its background to us.
const char *const backgroundProbe = R"JS((() => {
    const root = document.documentElement;
    if (!root) return true;
    const rootStyle = getComputedStyle(root);
    const bodyStyle = document.body ? getComputedStyle(document.body) : null;
    const scheme = (rootStyle.colorScheme + ' ' + (bodyStyle ? bodyStyle.colorScheme : '')).toLowerCase();
    if (scheme.includes('dark') && matchMedia('(prefers-color-scheme: dark)').matches) return false;
    const clear = c => !c || c === 'transparent' || c === 'rgba(0, 0, 0, 0)';
    return clear(rootStyle.backgroundColor) && (!bodyStyle || clear(bodyStyle.backgroundColor));
})())JS";

const char *const restoreScript = "globalThis.glimRestore?.()\ndelete globalThis.glimRestore\nscrollTo({left: x, top: y, behavior: 'instant'})";

// Symbolic links resolved; a path that does not exist is only cleaned.
QString resolvedPath(const QString &path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(path) : canonical;
}

bool isInside(const QString &folder, const QString &path)
{
    return path == folder || path.startsWith(folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/'));
}

bool sameAddress(const QUrl &a, const QUrl &b)
{
    return a.adjusted(QUrl::RemoveFragment | QUrl::NormalizePathSegments) == b.adjusted(QUrl::RemoveFragment | QUrl::NormalizePathSegments);
}

void defaultScheduler(std::chrono::milliseconds delay, QObject *context, std::function<void()> work)
{
    QTimer::singleShot(delay, context, std::move(work));
}

} // namespace

HTMLDocument::HTMLDocument(const QUrl &url) : m_url(url), m_scheduler(defaultScheduler), m_linkOpener(HTMLLinkOpener::shared())
{ }

HTMLDocument::~HTMLDocument()
{
    // Scripts the page fails on its way out find no task of ours.
    ++m_task;
    m_navigation = 0;
    delete m_viewport.data();
}

HTMLViewport &HTMLDocument::viewport()
{
    if (!m_viewport) {
        m_viewport = new HTMLViewport;
        m_rulesPending = true;
        connectPage();
    }
    return *m_viewport;
}

void HTMLDocument::connectPage()
{
    IsolatedWebPage &page = m_viewport->page();
    page.setNavigationPolicy([this](const IsolatedWebPage::NavigationRequest &request) {
        return decideNavigation(request.url, request.type, request.isMainFrame, request.userActivated);
    });
    connect(&page, &QWebEnginePage::loadingChanged, this, &HTMLDocument::onLoadingChanged);
    connect(&page, &QWebEnginePage::urlChanged, this, &HTMLDocument::onUrlChanged);
    connect(&page, &QWebEnginePage::renderProcessTerminated, this, &HTMLDocument::onRenderProcessTerminated);
}

void HTMLDocument::setReady(bool ready)
{
    if (m_isReady == ready)
        return;
    m_isReady = ready;
    Q_EMIT isReadyChanged();
}

void HTMLDocument::setSource(const QString &source)
{
    if (m_source == source)
        return;
    m_source = source;
    Q_EMIT sourceChanged();
}

QUrl HTMLDocument::folderURL() const
{
    return TextPathLink::folderFor(m_url);
}

std::optional<QUrl> HTMLDocument::ownBaseURL() const
{
    const QUrl folder = folderURL();
    if (folder == m_url.adjusted(QUrl::RemoveFilename))
        return std::nullopt;
    QUrl name;
    name.setPath(m_url.fileName());
    return folder.resolved(name);
}

void HTMLDocument::setExporting(bool exporting)
{
    const bool changed = m_isExporting != exporting;
    m_isExporting = exporting;
    if (changed)
        Q_EMIT exportingChanged();
    if (!exporting)
        replayPendingReload();
}

void HTMLDocument::attach(DocumentSession &session)
{
    if (m_session == &session)
        return;
    m_session = &session;
    viewport();
    m_rulesPending = true;
    QPointer<HTMLDocument> self(this);
    session.setOnReloadHTML([self] {
        if (self)
            self->reload(Requested {});
    });
    session.setOnExportHTML([self](HTMLExportAction action) {
        if (self)
            self->exportPage(action);
    });
    reload(Requested {});
}

void HTMLDocument::close()
{
    m_session = nullptr;
    ++m_task;
    m_pendingReload.reset();
    m_awaitingFileCommit = false;
    m_navigation = 0;
    if (m_capture) {
        m_exportCancelled = true;
        m_capture->cancel();
    }
    if (m_viewport)
        m_viewport->page().triggerAction(QWebEnginePage::Stop);
}

void HTMLDocument::edit(const QString &text)
{
    setSource(text);
    if (m_session)
        m_session->setHasUnsavedChanges(m_source != m_savedSource);
    reload(Edit {});
}

void HTMLDocument::reload(const Reload &reason)
{
    std::optional<quint64> expected;
    if (const auto *change = std::get_if<FileChange>(&reason)) {
        if (!m_session || m_session->externalChange() == DocumentSession::ExternalChange::deletedOnDisk || m_session->editRevision() != change->editRevision)
            return;
        expected = change->editRevision;
    }
    if (m_isExporting || m_awaitingFileCommit) {
        m_pendingReload = reason;
        return;
    }
    const bool skip = expected && m_navigation != 0;
    if (!expected) {
        m_navigation = 0;
        setReady(false);
    }
    startTask(reason, expected, skip);
}

void HTMLDocument::startTask(const Reload &reason, std::optional<quint64> expectedRevision, bool skipIfUnchanged)
{
    const int task = ++m_task;
    QTimer::singleShot(0, this, [this, task, reason, expectedRevision, skipIfUnchanged] { runTask(task, reason, expectedRevision, skipIfUnchanged); });
}

void HTMLDocument::runTask(int task, Reload reason, std::optional<quint64> expectedRevision, bool skipIfUnchanged)
{
    if (task != m_task || !m_session)
        return;
    auto afterDelay = [this, task, reason, expectedRevision, skipIfUnchanged] {
        if (task != m_task || !m_session)
            return;
        if (m_rulesPending && !installRules())
            return;
        if (expectedRevision) {
            readSource(task, *expectedRevision, skipIfUnchanged, [this, task, reason](bool changed) {
                if (changed)
                    prepareLoad(task, reason, false);
            });
        } else if (!m_session->hasUnsavedChanges() && m_session->externalChange() != DocumentSession::ExternalChange::deletedOnDisk) {
            readSource(task, m_session->editRevision(), false, [this, task, reason](bool changed) {
                if (changed)
                    prepareLoad(task, reason, false);
            });
        } else {
            prepareLoad(task, reason, true);
        }
    };
    if (std::holds_alternative<Edit>(reason))
        m_scheduler(editDelay, this, std::move(afterDelay));
    else
        afterDelay();
}

bool HTMLDocument::installRules()
{
    try {
        auto rules = std::make_shared<const platform::LocalContentRules>(platform::LocalContentRules::forRoot(folderURL(), m_session->isReadOnlyInline()));
        viewport().page().setContentRules(std::move(rules));
    } catch (const platform::LocalContentRulesError &error) {
        fail(localizedMessage("web.rules_invalid", QString::fromStdString(error.what())));
        return false;
    }
    m_rulesPending = false;
    return true;
}

void HTMLDocument::fail(const QString &message)
{
    if (m_session)
        m_session->setErrorMessage(message);
}

void HTMLDocument::readSource(int task, quint64 revision, bool skipIfUnchanged, std::function<void(bool)> then)
{
    QPointer<HTMLDocument> self(this);
    const QUrl url = m_url;
    static_cast<void>(QtConcurrent::run(platform::workerPool(), [self, url, task, revision, skipIfUnchanged, then = std::move(then)] {
        std::optional<TextEncodingDetector::DecodedText> decoded;
        QString failure;
        try {
            decoded = TextEncodingDetector::readText(url);
        } catch (const TolvaneError &error) {
            failure = error.description();
        } catch (const std::exception &) {
            failure = FileError(FileErrorCode::fileReadUnknown).description();
        }
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, task, revision, skipIfUnchanged, then, decoded = std::move(decoded), failure] {
                if (!self || task != self->m_task)
                    return;
                if (!decoded) {
                    self->fail(failure);
                    return;
                }
                self->adoptRead(task, revision, skipIfUnchanged, *decoded, then);
            },
            Qt::QueuedConnection);
    }));
}

void HTMLDocument::adoptRead(int, quint64 revision, bool skipIfUnchanged, const TextEncodingDetector::DecodedText &decoded, std::function<void(bool)> then)
{
    if (!m_session || m_session->externalChange() == DocumentSession::ExternalChange::deletedOnDisk || m_session->editRevision() != revision)
        return;
    m_session->acceptExternalChange();
    bool changed = true;
    if (skipIfUnchanged && m_savedEncoding == decoded.encodingName())
        changed = m_source != decoded.text();
    setSource(decoded.text());
    m_savedSource = decoded.text();
    m_savedEncoding = decoded.encodingName();
    QPointer<HTMLDocument> self(this);
    m_session->setSaveHandler([self, decoded](const QUrl &target) { save(self, target, decoded); });
    then(changed);
}

void HTMLDocument::save(const QPointer<HTMLDocument> &document, const QUrl &target, const TextEncodingDetector::DecodedText &decoded)
{
    if (!document)
        throw FileError(FileErrorCode::fileNoSuchFile);
    decoded.write(document->m_source, target);
    document->m_savedSource = document->m_source;
    if (target.adjusted(QUrl::RemoveFilename) != document->folderURL())
        document->m_rulesPending = true;
    if (document->m_url != target) {
        document->m_url = target;
        Q_EMIT document->urlChanged();
    }
    document->reload(Requested {});
}

void HTMLDocument::prepareLoad(int task, Reload reason, bool fromSource)
{
    if (task != m_task || !m_session)
        return;
    if (m_isExporting) {
        m_pendingReload = Requested {};
        return;
    }
    if (std::holds_alternative<FileChange>(reason)) {
        m_navigation = 0;
        setReady(false);
    }
    const QUrl current = viewport().page().url();
    if (m_restoring || current.isEmpty() || current == QUrl(QStringLiteral("about:blank"))) {
        load(fromSource);
        return;
    }
    QPointer<HTMLDocument> self(this);
    readScrollPosition(task, [self, task, fromSource](std::optional<QPointF> point, const QString &error) {
        if (!self || task != self->m_task)
            return;
        if (!point) {
            // A page that cannot answer is not asked again by the next reload.
            self->m_restoring = QPointF(0, 0);
            self->fail(error);
            return;
        }
        self->m_restoring = point;
        self->load(fromSource);
    });
}

void HTMLDocument::readScrollPosition(int task, std::function<void(std::optional<QPointF>, QString)> then)
{
    auto answered = std::make_shared<bool>(false);
    auto finish = [answered, then](std::optional<QPointF> point, const QString &error) {
        if (std::exchange(*answered, true))
            return;
        then(point, error);
    };
    viewport().page().callAsyncJavaScript(QStringLiteral("return [scrollX, scrollY]"), {}, [finish](const IsolatedWebPage::ScriptResult &result) {
        const QJsonArray pair = result.value.toArray();
        if (!result.ok || !result.value.isArray() || pair.size() != 2 || !pair[0].isDouble() || !pair[1].isDouble()) {
            finish(std::nullopt, FileError(FileErrorCode::fileReadCorruptFile).description());
            return;
        }
        finish(QPointF(pair[0].toDouble(), pair[1].toDouble()), {});
    });
    QTimer::singleShot(m_responseTimeout, this, [this, task, finish] {
        if (task == m_task)
            finish(std::nullopt, localizedString("html.page_unresponsive"));
    });
}

void HTMLDocument::load(bool fromSource)
{
    IsolatedWebPage &page = viewport().page();
    const int navigation = ++m_loadCount;
    m_navigation = navigation;
    m_loadStarted = false;
    // The file of a page read through a link lies alone beside the link: the
    // page is shown from its text with its own folder as its base.
    const std::optional<QUrl> ownBase = ownBaseURL();
    if (fromSource || ownBase) {
        m_expectedURL = page.publishLocalPage(withBaseURL(m_source, ownBase.value_or(m_url)).toUtf8(), m_url.fileName());
        m_awaitingFileCommit = false;
    } else {
        m_expectedURL = m_url;
        m_awaitingFileCommit = true;
    }
    page.load(m_expectedURL);
    armWatchdog(navigation);
}

void HTMLDocument::armWatchdog(int navigation)
{
    QTimer::singleShot(m_responseTimeout, this, [this, navigation] {
        if (navigation == m_navigation && m_finishedNavigation != navigation)
            fail(localizedString("html.page_unresponsive"));
    });
}

QString HTMLDocument::withBaseURL(const QString &source, const QUrl &baseURL)
{
    static const QRegularExpression doctype(QStringLiteral("^\\s*<!doctype[^>]*>"), QRegularExpression::CaseInsensitiveOption);
    const QString base = QStringLiteral("<base href=\"%1\">").arg(baseURL.toString(QUrl::FullyEncoded).toHtmlEscaped());
    const QRegularExpressionMatch match = doctype.match(source);
    const qsizetype at = match.hasMatch() ? match.capturedEnd() : 0;
    QString page = source;
    page.insert(at, base);
    return page;
}

// --- Load events

void HTMLDocument::onLoadingChanged(const QWebEngineLoadingInfo &info)
{
    if (!m_navigation || !sameAddress(info.url(), m_expectedURL))
        return;
    switch (info.status()) {
    case QWebEngineLoadingInfo::LoadStartedStatus:
        m_loadStarted = true;
        return;
    case QWebEngineLoadingInfo::LoadSucceededStatus:
    case QWebEngineLoadingInfo::LoadStoppedStatus:
        if (m_loadStarted)
            finish();
        return;
    case QWebEngineLoadingInfo::LoadFailedStatus:
        if (m_loadStarted)
            failNavigation(info.errorString());
        return;
    }
}

void HTMLDocument::onUrlChanged(const QUrl &url)
{
    if (m_navigation && m_awaitingFileCommit && m_loadStarted && sameAddress(url, m_expectedURL))
        commit();
}

void HTMLDocument::commit()
{
    m_awaitingFileCommit = false;
    replayPendingReload();
}

void HTMLDocument::replayPendingReload()
{
    if (!m_pendingReload)
        return;
    const Reload reason = *std::exchange(m_pendingReload, std::nullopt);
    reload(reason);
}

void HTMLDocument::finish()
{
    const int navigation = m_navigation;
    // A load of an unchanged URL has no URL change to commit with.
    if (m_awaitingFileCommit)
        commit();
    if (navigation != m_navigation)
        return;
    m_loadStarted = false;
    m_finishedNavigation = navigation;
    probeBackground(navigation);
    if (!m_restoring) {
        setReady(true);
        return;
    }
    restoreScroll(navigation, *m_restoring);
}

void HTMLDocument::probeBackground(int navigation)
{
    QPointer<HTMLDocument> self(this);
    viewport().page().evaluateInPage(QString::fromLatin1(backgroundProbe), [self, navigation](const QVariant &clear) {
        if (!self || navigation != self->m_navigation || !self->m_viewport)
            return;
        const bool white = clear.typeId() == QMetaType::Bool && clear.toBool();
        self->m_viewport->setBackdrop(white ? QColor(Qt::white) : QColor(Qt::transparent));
    });
}

void HTMLDocument::restoreScroll(int navigation, QPointF point)
{
    const double zoom = viewport().page().zoomFactor();
    auto pixel = [zoom](double v) { return std::ceil(std::ceil(v * zoom) / zoom); };
    QPointer<HTMLDocument> self(this);
    viewport().page().callAsyncJavaScript(QString::fromLatin1(restoreScript),
        { { QStringLiteral("x"), pixel(point.x()) }, { QStringLiteral("y"), pixel(point.y()) } },
        [self, navigation](const IsolatedWebPage::ScriptResult &result) {
            if (!self || navigation != self->m_navigation)
                return;
            if (!result.ok) {
                self->fail(localizedMessage("html.script_failed", result.error));
                return;
            }
            self->m_restoring.reset();
            self->setReady(true);
        });
}

void HTMLDocument::failNavigation(const QString &detail)
{
    m_navigation = 0;
    m_awaitingFileCommit = false;
    m_loadStarted = false;
    fail(localizedMessage("html.load_failed", detail));
    replayPendingReload();
}

void HTMLDocument::onRenderProcessTerminated()
{
    m_awaitingFileCommit = false;
    m_pendingReload.reset();
    m_navigation = 0;
    setReady(false);
    m_restoring = QPointF(0, 0);
    fail(localizedString("html.render_terminated"));
}

// --- Navigation policy

bool HTMLDocument::decideNavigation(const QUrl &target, int type, bool isMainFrame, bool userActivated)
{
    if (target.isEmpty())
        return false;
    // Qt reports a script's navigation as a click; only one the user made counts.
    const bool linkClick = type == QWebEnginePage::NavigationTypeLinkClicked && userActivated;
    const QString scheme = target.scheme().toLower();
    if (linkClick && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))) {
        QTimer::singleShot(0, this, [this, target] { followLink(target); });
        return false;
    }
    if (target.isLocalFile()) {
        const QString folder = resolvedPath(folderURL().toLocalFile());
        const QString path = resolvedPath(target.toLocalFile());
        if (!isInside(folder, path)) {
            QTimer::singleShot(0, this, [this] {
                if (m_session)
                    m_session->showStatus(localizedString("html.link_blocked"));
            });
            return false;
        }
        if (!linkClick)
            return true;
        if (path == resolvedPath(m_url.toLocalFile()))
            return true;
        QTimer::singleShot(0, this, [this, target] { followLink(target); });
        return false;
    }
    if (linkClick)
        return false;
    if (viewport().page().isPublishedLocalPage(target))
        return true;
    if (!isMainFrame)
        return true;
    return scheme == QLatin1String("about");
}

bool HTMLDocument::sourceShows(const QUrl &address) const
{
    const QString forms[] = { address.toString(), address.toString(QUrl::FullyEncoded), address.toString().toHtmlEscaped(),
        address.toString(QUrl::FullyEncoded).toHtmlEscaped() };
    for (const QString &form : forms) {
        if (m_source.contains(form))
            return true;
    }
    return false;
}

void HTMLDocument::followLink(const QUrl &target)
{
    if (!target.isLocalFile()) {
        // The page may have rewritten the address under the pointer.
        if (!sourceShows(target) && !(m_linkOpener.confirmWebLink && m_linkOpener.confirmWebLink(target, m_viewport ? m_viewport->window() : nullptr)))
            return;
        if (!m_linkOpener.openInBrowser || !m_linkOpener.openInBrowser(target))
            fail(localizedString("html.link_failed"));
        return;
    }
    if (detectFileCategory(target) == FileCategory::unknown) {
        if (m_session)
            m_session->showStatus(localizedString("html.link_blocked"));
        return;
    }
    if (m_linkOpener.openInPreviewWindow)
        m_linkOpener.openInPreviewWindow(
            target.adjusted(QUrl::RemoveFragment | QUrl::RemoveQuery), m_session ? m_session->analyticsSource() : AnalyticsPreviewSource::osOpen);
}

// --- Export

HTMLPageCapture *HTMLDocument::capture() const
{
    return m_capture;
}

void HTMLDocument::exportPage(HTMLExportAction action)
{
    if (!m_isReady || m_isExporting || !m_session || !m_viewport)
        return;
    DocumentSession &session = *m_session;
    const bool png = action != HTMLExportAction::pdf;
    session.logDocumentEvent(AnalyticsEvent::documentOutput,
        AnalyticsParameters()
            .set(AnalyticsParamKey::result, toRaw(AnalyticsResult::started))
            .set(AnalyticsParamKey::outputAction, toRaw(action == HTMLExportAction::copyPNG ? AnalyticsOutputAction::copy : AnalyticsOutputAction::export_))
            .set(AnalyticsParamKey::outputFormat, toRaw(png ? AnalyticsOutputFormat::png : AnalyticsOutputFormat::pdf)));
    const int width = layoutWidth(session.htmlViewportMode());
    m_exportSession = &session;
    m_exportCancelled = false;
    setExporting(true);
    m_viewport->setCapturing(true);
    QPointer<HTMLDocument> self(this);
    m_capture = new HTMLPageCapture(
        *m_viewport, action, width,
        [self, action](QByteArray bytes, std::exception_ptr error) {
            if (!self)
                return;
            if (self->m_capture)
                self->m_capture->deleteLater();
            const bool cancelled = self->m_exportCancelled || (self->m_capture && self->m_capture->isCancelled());
            self->deliverExport(action, bytes, error, cancelled);
        },
        this);
    m_capture->start();
}

void HTMLDocument::deliverExport(HTMLExportAction action, const QByteArray &bytes, std::exception_ptr error, bool cancelled)
{
    QPointer<DocumentSession> session = m_exportSession;
    const bool png = action != HTMLExportAction::pdf;
    const AnalyticsOutputAction outputAction = action == HTMLExportAction::copyPNG ? AnalyticsOutputAction::copy : AnalyticsOutputAction::export_;
    auto log = [&](AnalyticsResult result) {
        if (!session)
            return;
        AnalyticsParameters parameters;
        parameters.set(AnalyticsParamKey::result, toRaw(result))
            .set(AnalyticsParamKey::outputAction, toRaw(outputAction))
            .set(AnalyticsParamKey::outputFormat, toRaw(png ? AnalyticsOutputFormat::png : AnalyticsOutputFormat::pdf));
        if (result == AnalyticsResult::failed)
            parameters.set(AnalyticsParamKey::failureStage, toRaw(outputAction)).set(AnalyticsParamKey::failureKind, toRaw(AnalyticsFailureKind::other));
        session->logDocumentEvent(AnalyticsEvent::documentOutput, parameters);
    };
    auto failWith = [&](std::exception_ptr failure) {
        if (m_exportCancelled || cancelled || !session)
            return;
        QString message;
        try {
            std::rethrow_exception(failure);
        } catch (const CancellationError &) {
            return;
        } catch (const TolvaneError &e) {
            message = e.description();
        } catch (...) {
            message = FileError(FileErrorCode::fileWriteUnknown).description();
        }
        log(AnalyticsResult::failed);
        session->setErrorMessage(message);
    };
    if (error) {
        failWith(error);
    } else if (!cancelled && session) {
        if (action == HTMLExportAction::copyPNG) {
            try {
                session->copyPNGToPasteboard(bytes, m_pasteboard ? *m_pasteboard : platform::Pasteboard::general());
                log(AnalyticsResult::success);
            } catch (...) {
                failWith(std::current_exception());
            }
        } else {
            const DialogProvider::SavePanelRequest request { HTMLExport::proposedFileName(m_url, action), proposedSaveFolder(m_url),
                { png ? QStringLiteral("image/png") : QStringLiteral("application/pdf") }, {} };
            const std::optional<QUrl> chosen = DialogProvider::shared().runSavePanel(request, m_viewport ? m_viewport->window() : nullptr);
            if (!chosen || !chosen->isLocalFile()) {
                if (!m_exportCancelled)
                    log(AnalyticsResult::cancelled);
            } else if (!m_exportCancelled && session) {
                try {
                    if (m_fileWriter)
                        m_fileWriter(chosen->toLocalFile(), bytes);
                    else
                        FileBytes::writeAtomically(chosen->toLocalFile(), bytes);
                    log(AnalyticsResult::success);
                    session->showStatus(localizedString("status.exported"));
                } catch (...) {
                    failWith(std::current_exception());
                }
            }
        }
    }
    finishExport();
}

void HTMLDocument::finishExport()
{
    m_capture = nullptr;
    m_exportSession = nullptr;
    if (m_viewport)
        m_viewport->setCapturing(false);
    setExporting(false);
}

} // namespace tolvane
