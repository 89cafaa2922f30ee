#pragma once

#include "app/onboarding/onboardingflow.h"
#include "app/analytics/analyticsvalues.h"
#include "app/settings/settingspresentation.h"

#include <QWidget>

#include <memory>

class QAbstractButton;
class QAction;
class QLabel;
class QPainter;
class QVariantAnimation;
class QStackedWidget;

namespace tolvane {

namespace platform {
class ThunarViewSettings;
}

class AccentActionButton;
class CadroIconTile;
class CadroPillButton;
class CadroStatusPill;
class DefaultAppAssociations;
class PanelTimer;
class OnboardingMotion;
class OnboardingWelcome;
class OnboardingPageTransition;
class QtHeroScheduler;
class SpaceShowcaseWidget;

// The content of the first-run window: the step strip, the three pages and the
// footer with the back and primary buttons.
class OnboardingView : public QWidget
{
    Q_OBJECT

public:
    struct Callbacks
    {
        std::function<void(OnboardingStep)> stepChanged;
        std::function<void()> finish;
    };

    // defaults is the shared model when none is given; it must outlive the view.
    OnboardingView(AnalyticsOrigin origin, Callbacks callbacks, QWidget *parent = nullptr, DefaultAppAssociations *defaults = nullptr);
    ~OnboardingView() override;

    OnboardingFlow &flow() { return *m_flow; }
    SpaceShowcaseWidget *showcase() const { return m_showcase; }
    OnboardingWelcome *welcomePage() const { return m_welcome; }
    OnboardingMotion &motion() { return *m_motion; }
    // Ends the page change and the fades at once, for pictures of the pages at rest.
    void settleMotion();
    // The window's backdrop over view's rectangle, in view's coordinates.
    static void paintBackdrop(QPainter &painter, const QWidget *view);

    // The defaults page's header: the apply button, or the applied pill once every recommended group is Brevix's.
    AccentActionButton *applyButton() const { return m_applyButton; }
    CadroStatusPill *appliedPill() const { return m_appliedPill; }
    // The failed apply's message under the chips; hidden while there is none.
    QLabel *defaultsFailure() const { return m_defaultsFailure; }

    // The space page's permission card: its detail line, its button and its ready pill.
    QLabel *permissionDetail() const { return m_cardDetail; }
    AccentActionButton *permissionButton() const { return m_cardButton; }
    CadroStatusPill *permissionPill() const { return m_cardPill; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QWidget *buildSpacePage();
    QWidget *buildDefaultsPage();
    void refresh();
    void startMotion();
    void applyMotion();
    void refreshPermissionCard();
    void refreshDefaults();
    void refreshThunarLine();
    // What the space bar's access check found, as every surface reads it.
    SpaceFinding currentSpaceFinding() const;
    void updateActivity();

    AnalyticsOrigin m_origin;
    DefaultAppAssociations &m_defaults;
    Callbacks m_callbacks;
    std::unique_ptr<QtHeroScheduler> m_scheduler;
    std::unique_ptr<OnboardingMotion> m_motion;
    std::unique_ptr<OnboardingFlow> m_flow;
    OnboardingPageTransition *m_transition = nullptr;
    QVariantAnimation *m_ticker = nullptr;
    bool m_primaryLocked = false;
    QStackedWidget *m_pages = nullptr;
    QList<QAbstractButton *> m_indicator;
    QWidget *m_link = nullptr;
    CadroPillButton *m_back = nullptr;
    CadroPillButton *m_primary = nullptr;
    QAction *m_returnAction = nullptr;
    OnboardingWelcome *m_welcome = nullptr;
    SpaceShowcaseWidget *m_showcase = nullptr;
    CadroIconTile *m_cardTiles[3] = {}; // permission missing, preview off, ready
    QLabel *m_cardTitle = nullptr;
    QLabel *m_cardDetail = nullptr;
    AccentActionButton *m_cardButton = nullptr;
    CadroStatusPill *m_cardPill = nullptr;
    QLabel *m_defaultsCount = nullptr;
    AccentActionButton *m_applyButton = nullptr;
    QWidget *m_applySpinner = nullptr;
    CadroStatusPill *m_appliedPill = nullptr;
    QWidget *m_failureRow = nullptr;
    QLabel *m_defaultsFailure = nullptr;
    std::unique_ptr<PanelTimer> m_noticeTimer;
    QWidget *m_chips = nullptr;
    QWidget *m_tags = nullptr;
    platform::ThunarViewSettings *m_thunar = nullptr;
    QWidget *m_thunarLine = nullptr;
};

} // namespace tolvane
