/*
 * Checks the messages posted by the editor page and decides which scripts and mounts the page is
 * sent. update() stores the host's values and the two page events open the gates; all three end in
 * flush(), which compares the wanted values with those last sent and passes on the differences.
 * Copy and export requests bypass the page sink and go back to the caller as effects of update().
 */
#include "shared-views/web/markdownbridge.h"

#include "core/files/textpathlink.h"

#include <QDir>
#include <QJsonObject>

namespace tolvane {

namespace MarkdownPageMessage {

std::optional<Any> parse(const QString &name, const QJsonValue &body)
{
    // The body is ignored, as this message carries no data.
    if (name == QLatin1String("glimEditorReady"))
        return EditorReady {};
    if (name == QLatin1String("glimMarkdownChanged")) {
        if (!body.isString())
            return std::nullopt;
        return MarkdownChanged { body.toString() };
    }
    if (name == QLatin1String("glimOpenLink")) {
        if (!body.isString())
            return std::nullopt;
        return OpenLink { body.toString() };
    }
    if (name == QLatin1String("glimCopyTable")) {
        if (!body.isObject())
            return std::nullopt;
        const QJsonObject object = body.toObject();
        // One member that is not a string rejects the whole message, even under a name not read
        // below. A missing "html" or "tsv" passes and becomes an empty string.
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (!it.value().isString())
                return std::nullopt;
        }
        return CopyTable { object.value(QLatin1String("html")).toString(), object.value(QLatin1String("tsv")).toString() };
    }
    return std::nullopt;
}

} // namespace MarkdownPageMessage

MarkdownBridgeCoordinator::MarkdownBridgeCoordinator(const MarkdownEditorValues &initial, PageSink sink) : m_sink(std::move(sink)), m_pending(initial)
{
    if (m_pending.reloadTrigger.isNull())
        m_pending.reloadTrigger = QUuid::createUuid();
    // Recording the initial requests as handled is what keeps update() from acting on them.
    m_lastCopyTrigger = initial.copyRichTextTrigger;
    if (initial.exportRequest)
        m_lastExportRequestID = initial.exportRequest->id;
}

MarkdownBridgeCoordinator::UpdateEffects MarkdownBridgeCoordinator::update(const MarkdownEditorValues &values)
{
    m_pending = values;
    // Runs before the effects are returned, so the page has been sent the new values by the time
    // the caller copies or exports.
    flush();
    UpdateEffects effects;
    if (m_lastCopyTrigger != values.copyRichTextTrigger) {
        m_lastCopyTrigger = values.copyRichTextTrigger;
        effects.copyRenderedDocument = true;
    }
    // Compared by ID alone: the same request handed over on every update is exported once, and a
    // repeat export needs a new ID.
    if (values.exportRequest && m_lastExportRequestID != values.exportRequest->id) {
        m_lastExportRequestID = values.exportRequest->id;
        effects.exportFormat = values.exportRequest->format;
    }
    return effects;
}

void MarkdownBridgeCoordinator::pageLoaded()
{
    m_isPageLoaded = true;
    // A newly loaded page knows none of the earlier settings; forgetting them makes flush() send
    // all three again.
    m_lastCanvasTheme.reset();
    m_lastFontSize.reset();
    m_lastDark.reset();
    flush();
}

void MarkdownBridgeCoordinator::editorReady()
{
    // Ready implies loaded, so it does not matter which of the two events arrives first.
    m_isPageLoaded = true;
    m_isReady = true;
    m_lastCanvasTheme.reset();
    m_lastFontSize.reset();
    m_lastDark.reset();
    flush();
}

// Each last value is stored before its sink call, so a sink that calls back into update() does not
// send it twice.
void MarkdownBridgeCoordinator::flush()
{
    if (!m_isPageLoaded)
        return;
    if (m_lastCanvasTheme != m_pending.canvasTheme) {
        m_lastCanvasTheme = m_pending.canvasTheme;
        m_sink.evaluate(themeScript(m_pending.canvasTheme));
    }
    if (m_lastDark != m_pending.isDark) {
        m_lastDark = m_pending.isDark;
        m_sink.evaluate(appearanceScript(m_pending.isDark));
    }
    if (m_lastFontSize != m_pending.fontSize) {
        m_lastFontSize = m_pending.fontSize;
        m_sink.evaluate(fontSizeScript(m_pending.fontSize));
    }
    if (!m_isReady)
        return;
    // New text under an unchanged trigger is not sent. The last trigger starts empty, so the first
    // flush after ready always mounts.
    if (m_lastReloadTrigger != m_pending.reloadTrigger) {
        m_lastReloadTrigger = m_pending.reloadTrigger;
        m_lastReadonly = m_pending.isReadonly;
        m_sink.mount({ m_pending.markdownText, m_pending.isReadonly, folderOf(m_pending.documentURL), m_pending.canvasTheme, m_pending.fontSize });
        // The mount already carries the read-only state, so no separate script is needed.
        return;
    }
    if (m_lastReadonly != m_pending.isReadonly) {
        m_lastReadonly = m_pending.isReadonly;
        m_sink.evaluate(readonlyScript(m_pending.isReadonly));
    }
}

QString MarkdownBridgeCoordinator::themeScript(const QString &theme)
{
    // Only the known raw values are spliced into script text.
    const bool known = theme == QLatin1String("swiss") || theme == QLatin1String("sepia") || theme == QLatin1String("green");
    // An unknown theme such as "blue" becomes "swiss". The && guard, here and in the scripts
    // below, makes the call do nothing while the page has not defined the function.
    return QStringLiteral("window.setCanvasTheme && window.setCanvasTheme('%1')").arg(known ? theme : QStringLiteral("swiss"));
}

QString MarkdownBridgeCoordinator::fontSizeScript(int size)
{
    return QStringLiteral("window.setFontSize && window.setFontSize(%1)").arg(size);
}

QString MarkdownBridgeCoordinator::appearanceScript(bool dark)
{
    return QStringLiteral("window.setAppearance && window.setAppearance('%1')").arg(dark ? QStringLiteral("dark") : QStringLiteral("light"));
}

QString MarkdownBridgeCoordinator::readonlyScript(bool readonly)
{
    return QStringLiteral("window.GlimEditor && window.GlimEditor.setReadonly(%1)").arg(readonly ? QStringLiteral("true") : QStringLiteral("false"));
}

QString MarkdownBridgeCoordinator::mountScript()
{
    // The free names are arguments that the runner must bind under exactly these names, which
    // keeps the document text out of the script source. The await needs an async function body
    // around it.
    return QStringLiteral("await window.GlimEditor.mount(markdown, readonly, folder)\nwindow.setCanvasTheme(theme)\nwindow.setFontSize(fontSize)");
}

QString MarkdownBridgeCoordinator::folderOf(const QUrl &documentURL)
{
    if (!documentURL.isLocalFile())
        return {};
    // A document read through a link takes its references from its own folder.
    return QDir::cleanPath(TextPathLink::folderFor(documentURL).toLocalFile());
}

} // namespace tolvane
