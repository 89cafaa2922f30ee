#include "app/web/htmlviewport.h"

#include "platform/web/isolatedwebpage.h"

#include <QPainter>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include <algorithm>
#include <cmath>

namespace tolvane {

std::optional<HTMLViewportLayout> HTMLViewportLayout::compute(double boundsWidth, double boundsHeight, double targetWidth)
{
    if (!(boundsWidth >= 1) || !(targetWidth > 0))
        return std::nullopt;
    const int w = static_cast<int>(std::floor(boundsWidth));
    const int h = std::max(0, static_cast<int>(std::floor(boundsHeight)));
    const double zoom = std::min(1.0, w / targetWidth);
    if (zoom >= minimumZoom)
        return HTMLViewportLayout { w, h, zoom };
    return HTMLViewportLayout { static_cast<int>(std::ceil(targetWidth * minimumZoom)), h, minimumZoom };
}

HTMLViewport::HTMLViewport(QWidget *parent)
    : QWidget(parent)
    , m_profile(platform::IsolatedWebPage::makeIsolatedProfile())
    , m_webView(new QWebEngineView(this))
    , m_page(new platform::IsolatedWebPage(m_profile.get(), m_webView))
{
    m_webView->setPage(m_page);
    m_page->makeBackgroundTransparent();
    // Drops go to the window, never into the page.
    m_webView->setAcceptDrops(false);
    m_webView->move(0, 0);
}

HTMLViewport::~HTMLViewport()
{
    // The page must go before its profile.
    delete m_webView;
}

void HTMLViewport::setTargetWidth(double width)
{
    if (width == m_targetWidth)
        return;
    m_targetWidth = width;
    relayout();
}

void HTMLViewport::setCapturing(bool capturing)
{
    m_isCapturing = capturing;
    if (!capturing)
        relayout();
}

void HTMLViewport::setBackdrop(const std::optional<QColor> &color)
{
    if (m_backdrop == color)
        return;
    m_backdrop = color;
    update();
}

void HTMLViewport::relayout()
{
    if (m_isCapturing)
        return;
    const std::optional<HTMLViewportLayout> layout = HTMLViewportLayout::compute(width(), height(), m_targetWidth);
    if (!layout)
        return;
    m_webView->setGeometry(0, 0, layout->width, layout->height);
    // Writing the same zoom again would make the page render again.
    if (m_page->zoomFactor() != layout->zoom)
        m_page->setZoomFactor(layout->zoom);
}

void HTMLViewport::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    relayout();
}

void HTMLViewport::paintEvent(QPaintEvent *)
{
    if (!m_backdrop)
        return;
    QPainter(this).fillRect(rect(), *m_backdrop);
}

} // namespace tolvane
