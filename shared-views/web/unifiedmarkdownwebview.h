#pragma once

#include "platform/pasteboard/pasteboard.h"
#include "shared-views/web/markdownbridge.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class QWebEngineView;
class QWebEngineProfile;

namespace tolvane {

class MarkdownEditorPage;
class UnifiedMarkdownWebView;

struct MarkdownEditorCallbacks
{
    // The host's export of one request; the view is the one to capture.
    std::function<void(UnifiedMarkdownWebView &view, MarkdownExportFormat format)> onExport;
    std::function<void(const QString &text)> onMarkdownChanged;
    std::function<void(const QString &href)> onOpenLink;
    std::function<void(const QString &text)> onToast;
    std::function<void(const QString &text)> onError;
};

// One Markdown document in the framework's editor page: one web view with
// its page, bridged by a MarkdownBridgeCoordinator. The page may read the
// MarkdownAssets folder only; local images come through the "glim-local"
// scheme. An inline view blocks every other request (environment files
// too); the normal view also lets web images load (the page's policy allows
// images only). GUI thread.
class UnifiedMarkdownWebView : public QWidget
{
    Q_OBJECT

public:
    UnifiedMarkdownWebView(const MarkdownEditorValues &values, MarkdownEditorCallbacks callbacks, QWidget *parent = nullptr);
    ~UnifiedMarkdownWebView() override;

    // The host's values after any change; only differences reach the page.
    void setValues(const MarkdownEditorValues &values);
    void setCallbacks(MarkdownEditorCallbacks callbacks) { m_callbacks = std::move(callbacks); }
    const MarkdownEditorCallbacks &callbacks() const { return m_callbacks; }

    // Where copies go; the general pasteboard unless a test sets one.
    void setPasteboard(platform::Pasteboard *pasteboard) { m_pasteboard = pasteboard; }

    MarkdownEditorPage &page() const { return *m_page; }
    // True when the page came from the pool's spare, ready or still loading.
    bool adoptedSparePage() const { return m_adopted; }
    QWebEngineView &webView() const { return *m_view; }
    const MarkdownBridgeCoordinator &coordinator() const { return m_coordinator; }

    // Reports through the host's callbacks.
    void reportToast(const QString &text) const;
    void reportError(const QString &text) const;

    // Copies the rendered document (text/html, text/plain, text/rtf).
    void copyRenderedDocument();

Q_SIGNALS:
    // The page reported ready and its first mount was sent.
    void editorReady();

private:
    void load();
    void firstMountDone();
    void handleMessage(const QString &name, const QJsonValue &body);
    void copyTable(const QString &html, const QString &tsv);
    platform::Pasteboard &pasteboard() const;

    MarkdownEditorCallbacks m_callbacks;
    bool m_isInline;
    bool m_loadStarted = false;
    // The page came from the pool, loaded and ready or still loading.
    bool m_adopted = false;
    bool m_adoptedReady = false;
    bool m_mounted = false;
    // The document was asked to mount, or the web process ended before.
    bool m_mountAsked = false;
    QString m_pageError;
    QWebEngineView *m_view = nullptr;
    MarkdownEditorPage *m_page = nullptr;
    MarkdownBridgeCoordinator m_coordinator;
    platform::Pasteboard *m_pasteboard = nullptr;
    QElapsedTimer m_clock;
};

} // namespace tolvane
