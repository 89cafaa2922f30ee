#pragma once

#include <QColor>
#include <QWidget>

#include <memory>
#include <optional>

class QWebEngineProfile;
class QWebEngineView;

namespace tolvane {

namespace platform {
class IsolatedWebPage;
}

// Where the web view sits and how far it is scaled for a viewport of a given
// width: the page is laid out targetWidth wide and drawn zoom times smaller,
// never enlarged. The engine keeps its old zoom below 0.25, so there the web
// view is left wider than the viewport, which clips it.
struct HTMLViewportLayout
{
    int width;
    int height;
    double zoom;

    static constexpr double minimumZoom = 0.25;
    // Nothing for a viewport narrower than one point.
    static std::optional<HTMLViewportLayout> compute(double boundsWidth, double boundsHeight, double targetWidth);
    friend bool operator==(const HTMLViewportLayout &, const HTMLViewportLayout &) = default;
};

// The one web view of an HTML document, laid out at the chosen device width
// and scaled into the widget's width. It owns an off-the-record profile and
// an isolated page; the document installs the rules and the policy. Behind a
// page that paints no background the widget shows its backdrop colour.
// GUI thread.
class HTMLViewport : public QWidget
{
    Q_OBJECT

public:
    explicit HTMLViewport(QWidget *parent = nullptr);
    ~HTMLViewport() override;

    QWebEngineView &webView() const { return *m_webView; }
    platform::IsolatedWebPage &page() const { return *m_page; }

    double targetWidth() const { return m_targetWidth; }
    // Lays out again only when the width changes.
    void setTargetWidth(double width);

    // While capturing, the web view's frame and zoom are left alone; ending a
    // capture lays out again.
    bool isCapturing() const { return m_isCapturing; }
    void setCapturing(bool capturing);

    // Painted where the page paints nothing; none until the first finished load.
    const std::optional<QColor> &backdrop() const { return m_backdrop; }
    void setBackdrop(const std::optional<QColor> &color);

    // Places and zooms the web view for the current size.
    void relayout();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    std::unique_ptr<QWebEngineProfile> m_profile;
    QWebEngineView *m_webView;
    platform::IsolatedWebPage *m_page;
    double m_targetWidth = 1280;
    bool m_isCapturing = false;
    std::optional<QColor> m_backdrop;
};

} // namespace tolvane
