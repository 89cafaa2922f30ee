#include "app/preview/statustoast.h"

#include "shared-views/chrome/chromestyle.h"

#include <QPainter>

namespace tolvane {

namespace {

constexpr int paddingX = 13;
constexpr int paddingY = 6;

QFont toastFont()
{
    return chromeFont(12, QFont::Medium);
}

} // namespace

StatusToast::StatusToast(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    m_opacity = new QGraphicsOpacityEffect(this);
    m_opacity->setOpacity(0);
    setGraphicsEffect(m_opacity);
    m_fade = new QPropertyAnimation(m_opacity, "opacity", this);
    m_fade->setDuration(fadeMs);
    connect(m_fade, &QPropertyAnimation::finished, this, [this] {
        if (!m_showing)
            hide();
    });
    hide();
}

int StatusToast::topOffset(bool hasImageOverlay, bool hasExternalChange)
{
    return (hasImageOverlay ? 88 : 56) + (hasExternalChange ? 42 : 0);
}

void StatusToast::setMessage(const std::optional<QString> &message)
{
    const bool showing = message.has_value();
    if (message)
        m_message = *message;
    resize(sizeHint());
    update();
    if (showing == m_showing)
        return;
    m_showing = showing;
    m_fade->stop();
    m_fade->setStartValue(m_opacity->opacity());
    m_fade->setEndValue(showing ? 1.0 : 0.0);
    if (showing) {
        show();
        raise();
    }
    m_fade->start();
}

QSize StatusToast::sizeHint() const
{
    const QFontMetricsF metrics(toastFont());
    const qreal width = metrics.horizontalAdvance(m_message) + 2 * paddingX;
    const qreal height = metrics.height() + 2 * paddingY;
    return QSize(int(std::ceil(width)) + 2 * shadowMargin, int(std::ceil(height)) + 2 * shadowMargin);
}

void StatusToast::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF capsule = QRectF(rect()).adjusted(shadowMargin, shadowMargin, -shadowMargin, -shadowMargin);
    // A soft shadow 3 below: black at 14 %, spread over 8.
    for (int step = 8; step >= 1; --step) {
        QColor shade(0, 0, 0, int(255 * 0.14 / 8));
        painter.fillPath(capsulePath(capsule.translated(0, 3).adjusted(-step, -step, step, step)), shade);
    }
    painter.fillPath(capsulePath(capsule), SwissPalette::accentFill().withOpacity(0.88).resolve(this));
    painter.setPen(SwissPalette::onAccent().resolve(this));
    painter.setFont(toastFont());
    painter.drawText(capsule, Qt::AlignCenter, m_message);
}

} // namespace tolvane
