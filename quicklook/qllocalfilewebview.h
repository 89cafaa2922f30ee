#pragma once

#include <QUrl>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QWebEngineLoadingInfo;
class QWebEngineProfile;
class QWebEngineView;

namespace tolvane {

namespace platform {
class IsolatedWebPage;
}

// One local file in an isolated web page on a profile of its own that keeps
// nothing: it may read only the file's canonical folder and below, reaches no
// network, and runs scripts only for an HTML file. With markdown it shows
// that text rendered instead, published from memory with the folder as its
// base. It loads once, when made; a later change needs a new view. Every
// failed load reaches onError once with the engine's text; the renderer's
// end gives "quicklook.load_failed" once and is not reloaded. GUI thread.
class QLLocalFileWebView : public QWidget
{
    Q_OBJECT

public:
    QLLocalFileWebView(const QUrl &fileURL, std::optional<QString> markdown, std::function<void(const QString &)> onError, QWidget *parent = nullptr);
    ~QLLocalFileWebView() override;

    // The folder the page may read, as a directory URL ending in "/".
    static QUrl readAccessFolder(const QUrl &fileURL);
    // The rendered page of markdown, titled by the file's name, with a base of folder.
    static QByteArray markdownPage(const QString &markdown, const QUrl &fileURL, const QUrl &folder);

    platform::IsolatedWebPage *page() const { return m_page; }
    QWebEngineView *webView() const { return m_view; }
    const QUrl &folder() const { return m_folder; }

private:
    void load();
    void onLoadingChanged(const QWebEngineLoadingInfo &info);

    QUrl m_fileURL;
    std::optional<QString> m_markdown;
    std::function<void(const QString &)> m_onError;
    QUrl m_folder;
    std::unique_ptr<QWebEngineProfile> m_profile;
    QWebEngineView *m_view;
    platform::IsolatedWebPage *m_page;
    bool m_rendererGone = false;
    bool m_loadStarted = false;
};

} // namespace tolvane
