#include "shared-views/web/unifiedmarkdownwebview.h"

#include "core/base/localization.h"
#include "core/files/fileerror.h"
#include "shared-views/web/markdownclipboard.h"
#include "shared-views/web/markdowneditorpage.h"
#include "shared-views/web/markdowneditorpagepool.h"
#include "shared-views/web/markdownlogging.h"

#include <QMimeData>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEngineView>

#include <utility>

namespace tolvane {

UnifiedMarkdownWebView::UnifiedMarkdownWebView(const MarkdownEditorValues &values, MarkdownEditorCallbacks callbacks, QWidget *parent)
    : QWidget(parent), m_callbacks(std::move(callbacks)), m_isInline(values.isInline), m_coordinator(values, {})
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_view = new QWebEngineView(this);
    m_clock.start();
    // The pool's spare has never shown a document; one still loading is
    // further on than a new page.
    if (!m_isInline)
        m_page = MarkdownEditorPagePool::shared().take(m_view, &m_adoptedReady);
    m_adopted = m_page != nullptr;
    // The pool started loading its spare.
    m_loadStarted = m_adopted;
    if (!m_page)
        m_page = MarkdownEditorPagePool::makePage(m_isInline, m_view, &m_pageError);
    qCDebug(lcMarkdownView) << "view made with" << (m_adopted ? (m_adoptedReady ? "the ready spare" : "the loading spare") : "a page of its own");
    m_view->setPage(m_page);
    m_view->setContextMenuPolicy(Qt::NoContextMenu);
    layout->addWidget(m_view);

    QPointer<MarkdownEditorPage> page(m_page);
    m_coordinator = MarkdownBridgeCoordinator(values,
        { [page](const QString &script) {
             if (page)
                 page->evaluateInPageWorld(script);
         },
            [this, page](const MarkdownMount &mount) {
                // A web process that ended before has been reported.
                if (!page || page->isRenderProcessGone())
                    return;
                m_mountAsked = true;
                page->callInPage(MarkdownBridgeCoordinator::mountScript(),
                    { { QStringLiteral("markdown"), mount.markdown }, { QStringLiteral("readonly"), mount.readonly },
                        { QStringLiteral("folder"), mount.folder }, { QStringLiteral("theme"), mount.theme }, { QStringLiteral("fontSize"), mount.fontSize } },
                    this, [this](const platform::IsolatedWebPage::ScriptResult &result) {
                        if (!result.ok) {
                            reportError(result.error);
                            return;
                        }
                        qCDebug(lcMarkdownView) << "whole document mounted after" << m_clock.elapsed() << "ms";
                        firstMountDone();
                        Q_EMIT editorReady();
                    });
            } });

    connect(m_page, &QWebEnginePage::loadFinished, this, [this](bool) {
        if (m_page->showsEditor())
            m_coordinator.pageLoaded();
    });
    connect(m_page, &MarkdownEditorPage::messageReceived, this, &UnifiedMarkdownWebView::handleMessage);
    // A web process that ends before the document is asked to mount leaves
    // no call to fail: the view would wait for ever. One that ends later
    // fails the mount, which says so.
    connect(m_page, &QWebEnginePage::renderProcessTerminated, this, [this] {
        if (!std::exchange(m_mountAsked, true))
            reportError(QStringLiteral("terminated"));
    });
    // The host finishes setting up before the page starts loading; a ready
    // spare mounts at once, while the window is still being set up.
    if (m_adopted && m_adoptedReady)
        load();
    else
        QTimer::singleShot(0, this, &UnifiedMarkdownWebView::load);
}

UnifiedMarkdownWebView::~UnifiedMarkdownWebView()
{
    // The page dies with this view's children, after its members: no answer may reach them.
    m_page->cancelCalls(this);
    m_coordinator.dropText();
    disconnect(m_page, nullptr, this, nullptr);
    // A page that never loaded has no engine side yet; stopping it would make one.
    if (m_loadStarted)
        m_page->triggerAction(QWebEnginePage::Stop);
    // The page fails its pending calls as it goes: they report to the callbacks, which must still be here.
    delete m_view;
    m_view = nullptr;
    m_page = nullptr;
}

void UnifiedMarkdownWebView::load()
{
    if (m_adopted) {
        m_loadStarted = true;
        // A loading spare posts its own ready message.
        if (!m_adoptedReady)
            return;
        // The spare reported ready before this view took it; the next spare
        // loads once this document has mounted and painted.
        m_coordinator.editorReady();
        return;
    }
    if (!m_pageError.isEmpty()) {
        reportError(m_pageError);
        return;
    }
    m_loadStarted = true;
    m_page->load(m_page->editorURL());
}

void UnifiedMarkdownWebView::firstMountDone()
{
    if (std::exchange(m_mounted, true))
        return;
    // The next normal view finds a spare, loaded once this document has
    // painted: a page loading beside it would slow its first frame.
    if (!m_isInline)
        MarkdownEditorPagePool::shared().refillWhenQuiet();
}

void UnifiedMarkdownWebView::setValues(const MarkdownEditorValues &values)
{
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
    return m_pasteboard ? *m_pasteboard : platform::Pasteboard::general();
}

void UnifiedMarkdownWebView::handleMessage(const QString &name, const QJsonValue &body)
{
    const std::optional<MarkdownPageMessage::Any> message = MarkdownPageMessage::parse(name, body);
    if (!message)
        return;
    std::visit(
        [this](const auto &m) {
            using M = std::decay_t<decltype(m)>;
            if constexpr (std::is_same_v<M, MarkdownPageMessage::EditorReady>) {
                qCDebug(lcMarkdownView) << "editor ready after" << m_clock.elapsed() << "ms";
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
    m_page->callInPage(QStringLiteral("return window.GlimEditor.getRenderedHTML()"), {}, this, [this](const platform::IsolatedWebPage::ScriptResult &result) {
        if (!result.ok) {
            reportError(result.error);
            return;
        }
        try {
            std::unique_ptr<QMimeData> data = MarkdownClipboard::richCopy(result.value.isString() ? result.value.toString() : QString());
            platform::Pasteboard &pasteboard = this->pasteboard();
            pasteboard.clearContents();
            if (!pasteboard.writeObjects(data.release()))
                throw FileError(FileErrorCode::fileWriteUnknown, QStringLiteral("clipboard"));
        } catch (const TolvaneError &error) {
            reportError(error.description());
            return;
        }
        reportToast(localizedString("md.rich_text_copied"));
    });
}

void UnifiedMarkdownWebView::copyTable(const QString &html, const QString &tsv)
{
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
