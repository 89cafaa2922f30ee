/*
 * Draws the update badge and turns clicks on its two buttons into calls on the update source.
 * applyPhase() is the hub: it runs at the end of construction and on phaseChanged, hands the phase
 * and title to the main button, shows or hides the dismiss button, runs the spinner timer while
 * installing, and lays everything out by hand. The main button's size depends on its phase and
 * text, so both are set before its size is read. Hovering changes the shadow alone. The source is
 * held weakly; without one the badge shows the idle phase and clicks do nothing.
 */
#include "app/chrome/updatebadgepill.h"

#include "shared-views/chrome/chromestyle.h"
#include "shared-views/chrome/symbols.h"

#include <QAbstractButton>
#include <QGraphicsDropShadowEffect>
#include <QPainter>

#include <cmath>

namespace tolvane {

namespace {

constexpr qreal badgeHeight = 26;
constexpr qreal titlePoints = 11.5;

// Picks the phases whose dot takes the warning colour; a plain available update, for one, keeps
// the success colour.
bool isWarning(AppUpdatePhase::Kind kind)
{
    return kind == AppUpdatePhase::Kind::requiresApplicationsFolder || kind == AppUpdatePhase::Kind::retryableFailure;
}

// The main button: status mark and title.
class BadgeMainButton : public QAbstractButton
{
public:
    BadgeMainButton(UpdateBadgePill *badge, bool dismissable) : QAbstractButton(badge), m_dismissable(dismissable) { setFocusPolicy(Qt::TabFocus); }

    // Plain data written by applyPhase(), which has to ask for the repaint itself.
    AppUpdatePhase phase;
    int spinnerStep = 0;

    QSize sizeHint() const override
    {
        const qreal text = QFontMetricsF(chromeFont(titlePoints, QFont::Medium)).horizontalAdvance(this->text());
        const qreal mark = phase.kind == AppUpdatePhase::Kind::installing ? 11 : 6;
        // Left margin, mark, gap, text and right margin, rounded up so that the text is not cut. A
        // text 60.3 wide in a dismissable badge with a dot gives 10 + 6 + 6 + 60.3 + 6 = 88.3, so
        // 89; the spinner makes it 94.
        return { int(std::ceil(10 + mark + 6 + text + (m_dismissable ? 6 : 10))), int(badgeHeight) };
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The button is also disabled while installing, but the spinner and its title then stay at
        // full strength.
        if (!isEnabled() && phase.kind != AppUpdatePhase::Kind::installing)
            painter.setOpacity(0.45);
        const QColor ink = CadroPalette::ink().resolve(this);
        qreal x = 10;
        if (phase.kind == AppUpdatePhase::Kind::installing) {
            // The mini spinner at 0.72 in an 11 × 11 frame.
            const QPointF centre(x + 5.5, height() / 2.0);
            const qreal side = 11 * 0.72;
            paintSpinner(painter, QRectF(centre - QPointF(side / 2, side / 2), QSizeF(side, side)), CadroPalette::mutedInk().resolve(this), spinnerStep);
            // Advances by the same 11 that sizeHint() reserves for the spinner, as the other
            // branch does by 6 for the dot; the numbers have to change together.
            x += 11;
        } else {
            const QColor dot = (isWarning(phase.kind) ? CadroPalette::warning() : CadroPalette::success()).resolve(this);
            painter.setPen(Qt::NoPen);
            painter.setBrush(dot);
            painter.drawEllipse(QRectF(x, height() / 2.0 - 3, 6, 6));
            x += 6;
        }
        x += 6;
        painter.setPen(ink);
        painter.setFont(chromeFont(titlePoints, QFont::Medium));
        painter.drawText(QRectF(x, 0, width() - x, height()), Qt::AlignLeft | Qt::AlignVCenter, text());
    }

private:
    // Narrows the right margin from 10 to 6, as the dismiss button follows on that side.
    bool m_dismissable;
};

class BadgeDismissButton : public QAbstractButton
{
public:
    explicit BadgeDismissButton(QWidget *parent) : QAbstractButton(parent)
    {
        setToolTip(qtTrId("update.badge.dismiss"));
        setAccessibleName(qtTrId("update.badge.dismiss"));
        setFocusPolicy(Qt::TabFocus);
    }

    // The width of 20 is repeated in applyPhase() and in the badge's sizeHint(), which place and
    // count this button without asking it.
    QSize sizeHint() const override { return { 20, int(badgeHeight) }; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        Symbols::paint(painter, QRectF(rect()), "xmark"_sym, 9, CadroPalette::mutedInk().resolve(this), true);
    }
};

} // namespace

UpdateBadgePill::UpdateBadgePill(bool dismissable, bool fromQuickGlim, AppUpdatePhaseSource *updates, QWidget *parent)
    : QWidget(parent)
    , m_dismissable(dismissable)
    , m_fromQuickGlim(fromQuickGlim)
    , m_updates(updates)
    , m_main(new BadgeMainButton(this, dismissable))
    , m_dismiss(new BadgeDismissButton(this))
    , m_fade(new HoverFade(160, this))
{
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setOffset(0, 2);
    shadow->setBlurRadius(16);
    setGraphicsEffect(shadow);
    // Finds the effect through graphicsEffect(), so it has to come after setGraphicsEffect().
    updateShadow();
    connect(m_main, &QAbstractButton::clicked, this, [this] {
        if (m_updates)
            m_updates->performUpdateAction(m_fromQuickGlim, surface());
    });
    connect(m_dismiss, &QAbstractButton::clicked, this, [this] {
        if (m_updates)
            m_updates->dismissUpdateBanner(surface());
    });
    // Twelve steps of 80 ms bring the spinner back to its first position after 960 ms.
    m_spinnerTimer.setInterval(80);
    connect(&m_spinnerTimer, &QTimer::timeout, this, [this] {
        auto *main = static_cast<BadgeMainButton *>(m_main);
        main->spinnerStep = (main->spinnerStep + 1) % 12;
        main->update();
    });
    if (m_updates)
        connect(m_updates, &AppUpdatePhaseSource::phaseChanged, this, &UpdateBadgePill::applyPhase);
    // Takes over the phase the source already has; later ones arrive through the connection above.
    // Both buttons and the timer interval have to be set up by now.
    applyPhase();
}

AnalyticsSurface UpdateBadgePill::surface() const
{
    return m_fromQuickGlim ? AnalyticsSurface::panel : AnalyticsSurface::home;
}

QString UpdateBadgePill::title(const AppUpdatePhase &phase)
{
    switch (phase.kind) {
    case AppUpdatePhase::Kind::requiresApplicationsFolder:
        return qtTrId("update.badge.move_apps");
    case AppUpdatePhase::Kind::installing:
        return qtTrId("update.badge.installing");
    case AppUpdatePhase::Kind::retryableFailure:
        return qtTrId("update.badge.retry");
    case AppUpdatePhase::Kind::available:
        return qtTrId("update.badge.version_fmt").arg(phase.update.version);
    default:
        break;
    }
    // Shared by the phases that have no title of their own.
    return qtTrId("update.action.install");
}

bool UpdateBadgePill::isHovered() const
{
    return m_fade->isHovered();
}

void UpdateBadgePill::applyPhase()
{
    auto *main = static_cast<BadgeMainButton *>(m_main);
    main->phase = m_updates ? m_updates->phase() : AppUpdatePhase::idle();
    const bool installing = main->phase.kind == AppUpdatePhase::Kind::installing;
    main->setText(title(main->phase));
    main->setAccessibleName(main->text());
    // Keeps the action from being started again from here while an installation runs.
    main->setEnabled(!installing);
    m_dismiss->setVisible(m_dismissable && !installing);
    if (installing)
        m_spinnerTimer.start();
    else
        m_spinnerTimer.stop();
    const QSize mainSize = main->sizeHint();
    main->setGeometry(0, 0, mainSize.width(), mainSize.height());
    // isHidden() reports what setVisible() asked for even while the badge itself is not on screen
    // yet; isVisible() would be false then and the button would stay unplaced.
    if (!m_dismiss->isHidden())
        m_dismiss->setGeometry(mainSize.width() + 4, 0, 20, int(badgeHeight));
    main->update();
    // Tells a surrounding layout about the new size hint; the resize below serves a badge that
    // sits in no layout.
    updateGeometry();
    resize(sizeHint());
    update();
}

QSize UpdateBadgePill::sizeHint() const
{
    int width = m_main->sizeHint().width();
    // A gap of 4, the dismiss button and 4 at the right end: a main button 89 wide makes a badge
    // of 117.
    if (!m_dismiss->isHidden())
        width += 4 + 20 + 4;
    return { width, int(badgeHeight) };
}

void UpdateBadgePill::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The capsule lies under both buttons, which paint only their marks and text and no
    // background.
    painter.fillPath(capsulePath(QRectF(rect())), CadroPalette::cardFill().withOpacity(0.95).resolve(this));
}

void UpdateBadgePill::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    // The fade has to know the new state first, because updateShadow() reads it back from there.
    m_fade->setHovered(true);
    updateShadow();
}

void UpdateBadgePill::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    m_fade->setHovered(false);
    updateShadow();
}

void UpdateBadgePill::updateShadow()
{
    if (auto *shadow = qobject_cast<QGraphicsDropShadowEffect *>(graphicsEffect()))
        shadow->setColor(QColor::fromRgbF(0, 0, 0, m_fade->isHovered() ? 0.14f : 0.08f));
}

} // namespace tolvane
