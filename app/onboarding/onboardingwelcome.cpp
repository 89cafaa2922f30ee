#include "app/onboarding/onboardingwelcome.h"

#include "app/chrome/cadrokit.h"
#include "app/chrome/reducemotion.h"
#include "app/welcome/welcomeherostage.h"
#include "app/welcome/welcomehomelayout.h"
#include "shared-views/chrome/palette.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <optional>

namespace tolvane {

namespace {

constexpr qreal subtitlePixels = 14;

} // namespace

OnboardingWelcome::OnboardingWelcome(QWidget *parent) : QWidget(parent), m_stage(new WelcomeHeroStage)
{
    setObjectName(QStringLiteral("onboardingWelcome"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(32, 0, 32, 0);
    column->setSpacing(22);
    column->addStretch(1);
    m_stage->setMaximumSize(500, 236);
    column->addWidget(m_stage, 0, Qt::AlignHCenter);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(7);
    m_title = new QLabel(qtTrId("onboarding.welcome.title"));
    m_title->setObjectName(QStringLiteral("onboardingWelcomeTitle"));
    m_title->setTextFormat(Qt::PlainText);
    m_title->setAlignment(Qt::AlignHCenter);
    QFont titleFont = m_title->font();
    titleFont.setPixelSize(30);
    titleFont.setWeight(QFont::DemiBold);
    titleFont.setLetterSpacing(QFont::AbsoluteSpacing, -0.7);
    m_title->setFont(titleFont);
    texts->addWidget(m_title);
    m_subtitleText = qtTrId("onboarding.welcome.subtitle");
    m_subtitle = new InkLabel(CadroPalette::mutedInk());
    m_subtitle->setObjectName(QStringLiteral("onboardingWelcomeSubtitle"));
    m_subtitle->setTextFormat(Qt::PlainText);
    m_subtitle->setAlignment(Qt::AlignHCenter);
    m_subtitle->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    QFont subtitleFont = m_subtitle->font();
    subtitleFont.setPixelSize(int(subtitlePixels));
    m_subtitle->setFont(subtitleFont);
    m_subtitle->setAccessibleName(m_subtitleText);
    texts->addWidget(m_subtitle);
    column->addLayout(texts);
    column->addStretch(1);
    fitSubtitle();

    // Every part of the page leans the stage, children too.
    setMouseTracking(true);
    installEventFilter(this);
    for (QWidget *child : { static_cast<QWidget *>(m_stage), static_cast<QWidget *>(m_title), static_cast<QWidget *>(m_subtitle) }) {
        child->setMouseTracking(true);
        child->installEventFilter(this);
    }
}

bool OnboardingWelcome::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove) {
        auto *widget = static_cast<QWidget *>(watched);
        updateTilt(widget->mapTo(this, static_cast<QMouseEvent *>(event)->position().toPoint()));
    } else if (event->type() == QEvent::Leave && watched == this) {
        updateTilt(std::nullopt);
    }
    return QWidget::eventFilter(watched, event);
}

void OnboardingWelcome::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitSubtitle();
}

void OnboardingWelcome::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Each visit of the page starts upright.
    updateTilt(std::nullopt);
}

void OnboardingWelcome::updateTilt(std::optional<QPointF> point)
{
    m_tilt = welcomeStageTilt(point, QSizeF(size()), ReduceMotion::shared().isOn(), false);
    m_stage->setTilt(m_tilt);
}

int OnboardingWelcome::fittedSubtitlePixels(int pixels, qreal natural, int room)
{
    if (room <= 0 || natural <= room)
        return pixels;
    // Whole pixels: the smallest is rounded up, so that the shrink never passes 92 %.
    const int least = int(std::ceil(pixels * 0.92));
    return std::max({ 1, least, int(pixels * room / natural) });
}

void OnboardingWelcome::fitSubtitle()
{
    // One line: shrunk down to 92 % of its size, then cut.
    const int room = m_subtitle->contentsRect().width() > 0 ? m_subtitle->contentsRect().width() : width() - 64;
    QFont font = m_subtitle->font();
    font.setPixelSize(int(subtitlePixels));
    const qreal natural = QFontMetricsF(font).horizontalAdvance(m_subtitleText);
    font.setPixelSize(fittedSubtitlePixels(int(subtitlePixels), natural, room));
    m_subtitle->setFont(font);
    m_subtitle->setText(room > 0 ? QFontMetricsF(font).elidedText(m_subtitleText, Qt::ElideRight, room) : m_subtitleText);
}

} // namespace tolvane
