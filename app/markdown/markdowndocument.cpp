/*
 * Keeps one Markdown file's text in step between the disk, the window's session and the editor
 * page. A load fills both the edited and the saved copy and installs the session's copy, export
 * and save callbacks; edits from the page change only the edited copy, and a save brings the two
 * level again. Requests to the page are stored as fresh identifiers, then changed() is emitted and
 * editorValues() hands the new state over. The page answers with toasts and errors, which also
 * close a pending rich copy and its analytics. The session is held weakly, so code that uses it
 * tests it first.
 */
#include "app/markdown/markdowndocument.h"

#include "app/session/documentsession.h"
#include "app/analytics/analyticsservice.h"
#include "app/web/htmllinkopener.h"
#include "core/base/localization.h"
#include "core/base/previewscope.h"
#include "core/files/filecategory.h"
#include "core/files/fileerror.h"
#include "core/files/textpathlink.h"
#include "core/markdown/localimageschemehandler.h"
#include "platform/filemanager/filemanager.h"
#include "shared-views/textviews/sourcescan.h"
#include "shared-views/web/markdownlogging.h"

#include <QElapsedTimer>
#include <QFileInfo>

namespace tolvane {

MarkdownLinkOpener MarkdownLinkOpener::standard()
{
    return {
        [](const QUrl &address) {
            // Looked up at each click, not when the opener is built, so a handler installed later
            // still takes effect. With no handler set the click does nothing.
            if (const auto &open = HTMLLinkOpener::shared().openInBrowser)
                open(address);
        },
        [](const QUrl &file, AnalyticsPreviewSource source) {
            if (const auto &open = HTMLLinkOpener::shared().openInPreviewWindow)
                open(file, source);
        },
        [](const QUrl &file) { platform::revealItems({ file }); },
    };
}

MarkdownDocument::MarkdownDocument(const QUrl &url, DocumentSession &session, AnalyticsService &analytics, MarkdownLinkOpener opener, QObject *parent)
    : QObject(parent), m_url(url), m_session(&session), m_analytics(analytics), m_opener(std::move(opener))
{ }

void MarkdownDocument::appear()
{
    // Appearing again must not read the file again, as that would replace unsaved edits in
    // m_sourceText. The flag tells that this document installed its handlers, the session test
    // that a save handler is still in place.
    if (m_installedHandlers && m_session && m_session->saveHandler())
        return;
    setUpDocument();
}

void MarkdownDocument::setUpDocument()
{
    if (!m_session)
        return;
    QPointer<MarkdownDocument> self(this);
    // Installed before the first read, so a file that fails to load now can still be reloaded
    // later. An error thrown by such a reload is not caught here; it goes on to the code that
    // called the callback.
    m_session->setOnReloadFromDisk([self] {
        if (self)
            self->loadDocument();
    });
    try {
        loadDocument();
    } catch (const TolvaneError &error) {
        m_loadError = error.description();
        Q_EMIT changed();
    }
}

void MarkdownDocument::loadDocument()
{
    // The editor page takes the whole text through its bridge; past the limit
    // it would stay blank.
    if (QFileInfo(m_url.toLocalFile()).size() > sizeLimit)
        throw PreviewLimitError();
    QElapsedTimer clock;
    clock.start();
    const TextEncodingDetector::DecodedText decoded = TextEncodingDetector::readText(m_url);
    qCDebug(lcMarkdownView) << "decoded" << decoded.text().size() << "characters in" << clock.elapsed() << "ms";
    // Both copies start equal, which is what "no unsaved changes" means in handleMarkdownChange().
    // The new trigger differs on each load, so a reload shows in editorValues() even when the text
    // is the same.
    m_sourceText = decoded.text();
    m_savedText = decoded.text();
    m_reloadTrigger = QUuid::createUuid();
    m_loadError.reset();
    if (m_session) {
        QPointer<MarkdownDocument> self(this);
        m_session->setOnCopyRichText([self] {
            if (self)
                self->requestRichCopy();
        });
        m_session->setOnExportMarkdown([self](MarkdownExportFormat format) {
            if (self)
                self->requestExport(format);
        });
        // The handler holds this read's decoding result by value, so each load has to install a
        // new one for saves to follow the latest encoding. When the document is gone it throws
        // instead of returning, or the session would take a save that wrote nothing for a finished
        // one.
        m_session->setSaveHandler([self, decoded](const QUrl &destination) {
            if (!self)
                throw FileError(FileErrorCode::fileWriteUnknown, destination.toLocalFile());
            self->saveDocument(destination, decoded);
        });
        m_installedHandlers = true;
    }
    Q_EMIT changed();
}

void MarkdownDocument::saveDocument(const QUrl &destination, const TextEncodingDetector::DecodedText &decoded)
{
    // The write comes first: if it throws, m_savedText keeps the old text and the edits still
    // compare as unsaved.
    decoded.write(m_sourceText, destination);
    m_savedText = m_sourceText;
    Q_EMIT changed();
}

void MarkdownDocument::handleMarkdownChange(const QString &text)
{
    if (!m_session)
        return;
    // A late change from this page must not mark the session as modified once it shows another
    // file.
    if (m_session->fileURL() != m_url)
        return;
    if (m_session->isReadOnlyInline())
        return;
    // The page hands back LF breaks only: the document's own breaks come
    // back where the user did not change them, new lines take its first style.
    QString merged = LineEndingMap(m_sourceText).restore(text);
    // With a source of "a\r\nb" the page reports "a\nb", which is restored to "a\r\nb" and ends
    // here. Without the restoration, merely opening such a file would count as an edit.
    if (merged == m_sourceText)
        return;
    m_sourceText = std::move(merged);
    // Compared with the saved text instead of set to true, so undoing back to the saved state
    // clears the mark.
    m_session->setHasUnsavedChanges(m_sourceText != m_savedText);
    Q_EMIT changed();
}

void MarkdownDocument::openLink(const QString &reference)
{
    // A document read through a link takes its references from its own folder.
    const std::optional<QUrl> target = LocalImageSchemeHandler::resolveReference(reference, TextPathLink::folderFor(m_url));
    if (!target)
        return;
    if (!target->isLocalFile()) {
        if (m_opener.openExternal)
            m_opener.openExternal(*target);
        return;
    }
    const QFileInfo info(target->toLocalFile());
    if (!info.exists()) {
        if (m_session)
            m_session->setErrorMessage(localizedString("error.file_not_found"));
        return;
    }
    // A file of no known kind could be a program: show it, never start it.
    if (detectFileCategory(*target) == FileCategory::unknown) {
        if (m_opener.reveal)
            m_opener.reveal(*target);
        return;
    }
    if (m_opener.openInPreviewWindow)
        m_opener.openInPreviewWindow(*target, m_session ? m_session->analyticsSource() : AnalyticsPreviewSource::osOpen);
}

void MarkdownDocument::handleToast(const QString &text)
{
    // While a copy is pending, the next toast closes it as a success and the next error as a
    // failure. finishRichCopy() clears the flag, so one request logs one result.
    if (m_pendingRichCopy)
        finishRichCopy(true);
    if (m_session)
        m_session->showStatus(text);
}

void MarkdownDocument::handleError(const QString &text)
{
    if (m_pendingRichCopy)
        finishRichCopy(false);
    if (m_session)
        m_session->setErrorMessage(text);
}

void MarkdownDocument::requestRichCopy()
{
    // The flag and the trigger are set before changed(), so a listener that calls editorValues()
    // from the signal sees the request. A new identifier, unlike a flag, also tells two copies in
    // a row apart.
    m_pendingRichCopy = true;
    m_copyRichTextTrigger = QUuid::createUuid();
    flushPanelPreviewOpened();
    logRichCopy(AnalyticsResult::started);
    Q_EMIT changed();
}

void MarkdownDocument::requestExport(MarkdownExportFormat format)
{
    // The new identifier makes a second export to the same format a different request.
    m_pendingExportRequest = MarkdownExportRequest { QUuid::createUuid(), format };
    Q_EMIT changed();
}

void MarkdownDocument::finishRichCopy(bool success)
{
    m_pendingRichCopy = false;
    flushPanelPreviewOpened();
    logRichCopy(success ? AnalyticsResult::success : AnalyticsResult::failed);
}

void MarkdownDocument::flushPanelPreviewOpened() const
{
    // Both callers run this just before logRichCopy(), so a pending opened event of the panel goes
    // out ahead of the copy's own event.
    if (m_session && m_session->analyticsSurface() == AnalyticsSurface::panel)
        m_analytics.flushPendingPreviewOpened(m_session->loadToken());
}

void MarkdownDocument::logRichCopy(AnalyticsResult result) const
{
    if (!m_session)
        return;
    // Stays empty when the session has no file information; the event is logged all the same.
    std::optional<FileCategory> category;
    if (m_session->fileInfo())
        category = m_session->fileInfo()->category;
    AnalyticsParameters parameters = AnalyticsParameters::documentContext(m_session->analyticsSurface(), m_session->analyticsSource(), category);
    parameters.set(AnalyticsParamKey::result, toRaw(result))
        .set(AnalyticsParamKey::outputAction, toRaw(AnalyticsOutputAction::copy))
        .set(AnalyticsParamKey::outputFormat, toRaw(AnalyticsOutputFormat::rich));
    if (result == AnalyticsResult::failed) {
        parameters.set(AnalyticsParamKey::failureStage, toRaw(AnalyticsOutputAction::copy))
            .set(AnalyticsParamKey::failureKind, toRaw(AnalyticsFailureKind::other));
    }
    m_analytics.log(AnalyticsEvent::documentOutput, parameters);
}

// Surface and source are parameters because an export can end after the session is gone;
// MarkdownExporter::present() reads them once at the start.
void MarkdownDocument::logExport(AnalyticsResult result, MarkdownExportFormat format, AnalyticsSurface surface, AnalyticsPreviewSource source) const
{
    AnalyticsParameters parameters = AnalyticsParameters::documentContext(surface, source, FileCategory::markdown);
    parameters.set(AnalyticsParamKey::result, toRaw(result))
        .set(AnalyticsParamKey::outputAction, toRaw(AnalyticsOutputAction::export_))
        .set(AnalyticsParamKey::outputFormat, toRaw(format));
    if (result == AnalyticsResult::failed) {
        parameters.set(AnalyticsParamKey::failureStage, toRaw(AnalyticsOutputAction::export_))
            .set(AnalyticsParamKey::failureKind, toRaw(AnalyticsFailureKind::other));
    }
    m_analytics.log(AnalyticsEvent::documentOutput, parameters);
}

MarkdownEditorValues MarkdownDocument::editorValues(const QString &theme, int fontSize, bool dark) const
{
    MarkdownEditorValues values;
    values.documentURL = m_url;
    values.markdownText = m_sourceText;
    // Without a session the view is read-only, but not inline.
    values.isReadonly = !(m_session && m_session->isEditing());
    values.isInline = m_session && m_session->isReadOnlyInline();
    values.ephemeral = false;
    values.canvasTheme = theme;
    values.fontSize = fontSize;
    values.isDark = dark;
    values.reloadTrigger = m_reloadTrigger;
    values.copyRichTextTrigger = m_copyRichTextTrigger;
    values.exportRequest = m_pendingExportRequest;
    return values;
}

} // namespace tolvane
