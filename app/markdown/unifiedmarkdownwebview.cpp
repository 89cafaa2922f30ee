/*
 * Hosts the Markdown editor page in a web engine view, carrying values in and events out. The
 * constructor wires page and coordinator, and load() follows from the event loop, installing the
 * content rules before it starts the page. The coordinator is told when the page has loaded and
 * when the editor reports ready, and mounts the text through a function it was given. Later values
 * pass through setValues(), while page messages end in the owner's callbacks or on the clipboard.
 * Script results come back through callbacks, which check that the view still exists.
 */
#include "app/markdown/unifiedmarkdownwebview.h"

#include "app/markdown/markdownclipboard.h"
#include "app/markdown/markdowneditorpage.h"
#include "core/base/localization.h"
#include "core/files/fileerror.h"
#include "core/markdown/markdownassetbundle.h"
#include "platform/web/localcontentrules.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace tolvane {

namespace {

// Without an asset folder the result is an empty URL, so the constructor can still build the page;
// load() then reports the missing assets and loads nothing.
QUrl editorURLOf(const std::optional<QUrl> &assets)
{
    if (!assets)
        return {};
    return QUrl::fromLocalFile(QDir(assets->toLocalFile()).filePath(QStringLiteral("markdown_editor.html")));
}

// The folder's rules; the normal view lets web addresses through, which the
// page's own policy narrows to images.
std::shared_ptr<const platform::LocalContentRules> rulesFor(const QUrl &assets, bool isInline)
{
    const QByteArray encoded = platform::LocalContentRules::encodedRuleList(assets, isInline);
    if (isInline)
        return std::make_shared<const platform::LocalContentRules>(platform::LocalContentRules::compile(encoded));
    QJsonArray rules = QJsonDocument::fromJson(encoded).array();
    rules.append(QJsonObject { { QStringLiteral("trigger"), QJsonObject { { QStringLiteral("url-filter"), QStringLiteral("^https?://") } } },
        { QStringLiteral("action"), QJsonObject { { QStringLiteral("type"), QStringLiteral("ignore-previous-rules") } } } });
    return std::make_shared<const platform::LocalContentRules>(platform::LocalContentRules::compile(QJsonDocument(rules).toJson(QJsonDocument::Compact)));
}

} // namespace

// The inline flag is taken from the first values only. load() derives both the content rules and
// the remote access setting from it, and setValues() does not touch it, so switching modes needs a
// new view.
UnifiedMarkdownWebView::UnifiedMarkdownWebView(const MarkdownEditorValues &values, MarkdownEditorCallbacks callbacks, QWidget *parent)
    : QWidget(parent), m_callbacks(std::move(callbacks)), m_isInline(values.isInline), m_coordinator(values, {})
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_view = new QWebEngineView(this);
    m_page = new MarkdownEditorPage(MarkdownEditorPage::sharedProfile(), editorURLOf(MarkdownAssetBundle::assetsDirectoryURL()), m_view);
    m_page->makeBackgroundTransparent();
    m_view->setPage(m_page);
    m_view->setContextMenuPolicy(Qt::NoContextMenu);
    layout->addWidget(m_view);

    QPointer<MarkdownEditorPage> page(m_page);
    // The initializer list could give the coordinator only empty functions, since the page did not
    // exist yet. This one replaces it before the deferred load() can run, so no page event meets
    // the empty version.
    m_coordinator = MarkdownBridgeCoordinator(values,
        { [page](const QString &script) {
             if (page)
                 page->evaluateInPageWorld(script);
         },
            [this, page](const MarkdownMount &mount) {
                if (!page)
                    return;
                // The enclosing lambda can use this because the coordinator that holds it is a
                // member of the view. The script's answer may arrive after the view is gone, so
                // the inner lambda needs a guarded pointer.
                QPointer<UnifiedMarkdownWebView> self(this);
                // The text travels as a named argument beside a fixed script, so quotes or line
                // breaks in the Markdown need no escaping here.
                page->callInPage(MarkdownBridgeCoordinator::mountScript(),
                    { { QStringLiteral("markdown"), mount.markdown }, { QStringLiteral("readonly"), mount.readonly },
                        { QStringLiteral("folder"), mount.folder }, { QStringLiteral("theme"), mount.theme }, { QStringLiteral("fontSize"), mount.fontSize } },
                    [self](const platform::IsolatedWebPage::ScriptResult &result) {
                        if (!self)
                            return;
                        if (!result.ok)
                            self->reportError(result.error);
                        else
                            Q_EMIT self->editorReady();
                    });
            } });

    // The success flag is ignored; showsEditor() decides, so a finished load that left the page on
    // something else does not reach the coordinator.
    connect(m_page, &QWebEnginePage::loadFinished, this, [this](bool) {
        if (m_page->showsEditor())
            m_coordinator.pageLoaded();
    });
    connect(m_page, &MarkdownEditorPage::messageReceived, this, &UnifiedMarkdownWebView::handleMessage);
    // The host finishes setting up before the page starts loading.
    QTimer::singleShot(0, this, &UnifiedMarkdownWebView::load);
}

UnifiedMarkdownWebView::~UnifiedMarkdownWebView()
{
    m_coordinator.dropText();
    // Stopping a load can make the page signal loadFinished. Disconnecting first keeps that from
    // calling into a view that is being torn down. The page itself goes later, with its parent
    // m_view.
    disconnect(m_page, nullptr, this, nullptr);
    // A page that never loaded has no engine side yet; stopping it would make one.
    if (m_loadStarted)
        m_page->triggerAction(QWebEnginePage::Stop);
}

void UnifiedMarkdownWebView::load()
{
    const std::optional<QUrl> assets = MarkdownAssetBundle::assetsDirectoryURL();
    if (!assets) {
        reportError(FileError(FileErrorCode::fileNoSuchFile, QStringLiteral("MarkdownAssets")).description());
        return;
    }
    // Rules and settings must be in place before the page loads, since its first requests already
    // fall under them. If compiling fails, the method returns before m_loadStarted is set, and the
    // destructor then leaves the page alone.
    try {
        m_page->setContentRules(rulesFor(*assets, m_isInline));
    } catch (const platform::LocalContentRulesError &error) {
        reportError(QString::fromUtf8(error.what()));
        return;
    }
    // Web images of the normal view; the page's own policy refuses every other remote load.
    m_page->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, !m_isInline);
    m_loadStarted = true;
    m_page->load(m_page->editorURL());
}

void UnifiedMarkdownWebView::setValues(const MarkdownEditorValues &values)
{
    // One update can ask for both effects. The copy starts first but completes in a callback, so
    // the export does not wait for it.
    const MarkdownBridgeCoordinator::UpdateEffects effects = m_coordinator.update(values);
    if (effects.copyRenderedDocument)
        copyRenderedDocument();
    if (effects.exportFormat && m_callbacks.onExport)
        m_callbacks.onExport(*this, *effects.exportFormat);
}

void UnifiedMarkdownWebView::reportToast(const QString &text) const
{
    if (m_callbacks.onToast)
        m_callbacks.onToast(text);
}

void UnifiedMarkdownWebView::reportError(const QString &text) const
{
    if (m_callbacks.onError)
        m_callbacks.onError(text);
}

platform::Pasteboard &UnifiedMarkdownWebView::pasteboard() const
{
    // A pasteboard set on this view takes precedence over the general one. It is looked up again
    // for each copy, so a replacement applies from the next copy on.
    return m_pasteboard ? *m_pasteboard : platform::Pasteboard::general();
}

void UnifiedMarkdownWebView::handleMessage(const QString &name, const QJsonValue &body)
{
    // A message that parse() does not recognise is dropped without a report to the owner.
    const std::optional<MarkdownPageMessage::Any> message = MarkdownPageMessage::parse(name, body);
    if (!message)
        return;
    std::visit(
        [this](const auto &m) {
            using M = std::decay_t<decltype(m)>;
            // The branches are chosen at compile time for each message type. A new type without a
            // branch here still compiles and is silently ignored.
            if constexpr (std::is_same_v<M, MarkdownPageMessage::EditorReady>) {
                m_coordinator.editorReady();
            } else if constexpr (std::is_same_v<M, MarkdownPageMessage::MarkdownChanged>) {
                if (m_callbacks.onMarkdownChanged)
                    m_callbacks.onMarkdownChanged(m.text);
            } else if constexpr (std::is_same_v<M, MarkdownPageMessage::CopyTable>) {
                copyTable(m.html, m.tsv);
            } else if constexpr (std::is_same_v<M, MarkdownPageMessage::OpenLink>) {
                if (m_callbacks.onOpenLink)
                    m_callbacks.onOpenLink(m.href);
            }
        },
        *message);
}

void UnifiedMarkdownWebView::copyRenderedDocument()
{
    QPointer<UnifiedMarkdownWebView> self(this);
    m_page->callInPage(QStringLiteral("return window.GlimEditor.getRenderedHTML()"), {}, [self](const platform::IsolatedWebPage::ScriptResult &result) {
        if (!self)
            return;
        if (!result.ok) {
            self->reportError(result.error);
            return;
        }
        try {
            // The clipboard data is built before clearContents(), so if richCopy() throws, the
            // previous contents stay. A script result that is not a string counts as empty text.
            std::unique_ptr<QMimeData> data = MarkdownClipboard::richCopy(result.value.isString() ? result.value.toString() : QString());
            platform::Pasteboard &pasteboard = self->pasteboard();
            pasteboard.clearContents();
            // release() gives up ownership before the outcome is known, so nothing here frees the
            // data, even when the write fails.
            if (!pasteboard.writeObjects(data.release()))
                throw FileError(FileErrorCode::fileWriteUnknown, QStringLiteral("clipboard"));
        } catch (const TolvaneError &error) {
            self->reportError(error.description());
            return;
        }
        self->reportToast(localizedString("md.rich_text_copied"));
    });
}

void UnifiedMarkdownWebView::copyTable(const QString &html, const QString &tsv)
{
    // Unlike the document copy, this one has its content in the message already and finishes
    // within the call, so it needs no guarded pointer. The toast appears only after a successful
    // write.
    std::unique_ptr<QMimeData> data = MarkdownClipboard::tableCopy(html, tsv);
    // An empty table leaves the clipboard as it was.
    if (!data)
        return;
    platform::Pasteboard &pasteboard = this->pasteboard();
    pasteboard.clearContents();
    if (!pasteboard.writeObjects(data.release())) {
        reportError(FileError(FileErrorCode::fileWriteUnknown, QStringLiteral("clipboard")).description());
        return;
    }
    reportToast(localizedString("md.table_copied"));
}

} // namespace tolvane
