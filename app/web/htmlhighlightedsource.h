#pragma once

#include <QColor>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <memory>
#include <optional>

class QWebEngineProfile;
class QWebEngineView;

namespace tolvane {

namespace platform {
class IsolatedWebPage;
}

// The read-only listing of an HTML source: the framework's page
// "html_source.html" numbers the lines and highlights the markup with
// highlight.js. The page reads only its assets folder; it is opaque in the page
// colour, covering whatever lies beneath. A source given before
// the page has loaded is rendered once it has, the latest text winning. GUI thread.
class HTMLHighlightedSource : public QWidget
{
    Q_OBJECT

public:
    explicit HTMLHighlightedSource(QWidget *parent = nullptr);
    // assetsFolder: the folder that holds the page; nothing when it is missing.
    HTMLHighlightedSource(const std::optional<QUrl> &assetsFolder, QWidget *parent = nullptr);
    ~HTMLHighlightedSource() override;

    const QString &source() const { return m_source; }
    void setSource(const QString &source);
    bool isLoaded() const { return m_loaded; }

    QWebEngineView &webView() const { return *m_webView; }
    // Beneath the listing and its page: #FFFFFF light, #111113 dark.
    QColor pageColour() const;

    // The expression that renders source in the page; it catches its own
    // errors and gives {error} or {lines}.
    static QString renderScript(const QString &source, bool dark);

Q_SIGNALS:
    // The page could not be loaded or its script failed.
    void failed(const QString &message);
    // source was rendered with this many line numbers.
    void rendered(int lines);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void render();

    std::unique_ptr<QWebEngineProfile> m_profile;
    QWebEngineView *m_webView;
    platform::IsolatedWebPage *m_page;
    QUrl m_pageURL;
    QString m_source;
    bool m_loaded = false;
};

} // namespace tolvane
