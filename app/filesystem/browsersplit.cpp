#include "app/filesystem/browsersplit.h"

#include "shared-views/chrome/palette.h"

#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QPropertyAnimation>
#include <QVBoxLayout>

#include <cmath>

namespace tolvane {

namespace {

// The detail's backdrop: the canvas, with a hairline on the leading edge in the side-by-side layout.
class DetailFrame : public QWidget
{
public:
    explicit DetailFrame(QWidget *parent) : QWidget(parent)
    {
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
    }

    void setHairline(bool hairline)
    {
        if (hairline == m_hairline)
            return;
        m_hairline = hairline;
        layout()->setContentsMargins(hairline ? 1 : 0, 0, 0, 0);
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), SwissPalette::canvas().resolve(this));
        if (m_hairline)
            painter.fillRect(QRect(0, 0, 1, height()), SwissPalette::hairline().resolve(this));
    }

private:
    bool m_hairline = false;
};

} // namespace

BrowserSplitLayout browserSplitLayout(int width, bool showing)
{
    BrowserSplitLayout layout;
    layout.compact = width < BrowserSplit::compactThreshold;
    if (!showing) {
        layout.browserWidth = width;
        return layout;
    }
    layout.detailWidth = layout.compact ? width : int(std::floor(0.45 * width));
    layout.browserWidth = layout.compact ? width : width - layout.detailWidth;
    layout.hairline = !layout.compact;
    return layout;
}

BrowserSplit::BrowserSplit(QWidget *browser, QWidget *parent)
    : QWidget(parent), m_browser(browser), m_frame(new DetailFrame(this)), m_fade(new QGraphicsOpacityEffect(m_frame)),
      m_animation(new QPropertyAnimation(this, "presence", this))
{
    m_browser->setParent(this);
    m_frame->setGraphicsEffect(m_fade);
    m_frame->hide();
    m_animation->setDuration(animationMs);
    m_animation->setEasingCurve(QEasingCurve::InOutQuad);
    connect(m_animation, &QPropertyAnimation::finished, this, [this] {
        if (m_presence <= 0) {
            m_frame->hide();
            if (m_leaving)
                m_leaving->deleteLater();
        }
        relayout();
    });
}

void BrowserSplit::setDetail(QWidget *detail)
{
    if (detail == m_detail)
        return;
    const bool wasShowing = m_detail != nullptr;
    if (m_detail) {
        if (detail) {
            m_detail->hide();
            m_detail->deleteLater();
        } else {
            // Stays on screen while it slides out.
            m_leaving = m_detail;
        }
    }
    m_detail = detail;
    if (detail) {
        if (m_leaving && m_leaving != detail) {
            m_leaving->deleteLater();
            m_leaving = nullptr;
        }
        detail->setParent(m_frame);
        m_frame->layout()->addWidget(detail);
        detail->show();
        m_frame->show();
        m_frame->raise();
    }
    if (wasShowing != (detail != nullptr)) {
        m_animation->stop();
        m_animation->setStartValue(m_presence);
        m_animation->setEndValue(detail ? 1.0 : 0.0);
        m_animation->start();
    }
    relayout();
}

void BrowserSplit::setPresence(qreal presence)
{
    m_presence = presence;
    m_fade->setOpacity(presence);
    relayout();
}

void BrowserSplit::finishAnimation()
{
    if (m_animation->state() == QAbstractAnimation::Running)
        m_animation->setCurrentTime(m_animation->duration());
}

void BrowserSplit::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    relayout();
}

void BrowserSplit::relayout()
{
    const bool showing = m_detail != nullptr;
    const BrowserSplitLayout layout = browserSplitLayout(width(), showing || m_presence > 0);
    m_browser->setGeometry(0, 0, showing ? layout.browserWidth : width(), height());
    // Covered in the compact layout: no clicks reach it.
    m_browser->setAttribute(Qt::WA_TransparentForMouseEvents, showing && layout.compact);
    static_cast<DetailFrame *>(m_frame)->setHairline(layout.hairline);
    const int offset = int(std::lround((1.0 - m_presence) * layout.detailWidth));
    m_frame->setGeometry(width() - layout.detailWidth + offset, 0, layout.detailWidth, height());
}

} // namespace tolvane
