#include "app/quickpanel/accessibilitypermissionguidecontroller.h"

#include "app/quickpanel/finderspaceinterceptor.h"
#include "app/quickpanel/spaceaccesscheck.h"
#include "platform/filemanager/filemanager.h"
#include "platform/xfconf/thunarviewsettings.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusPendingCall>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QRegion>
#include <QScreen>
#include <QVBoxLayout>

namespace tolvane {

namespace {

constexpr int fadeInMs = 180;

// Turns the desktop's accessibility bus on (org.a11y.Status IsEnabled), without waiting for the answer.
void enableAccessibilityBus()
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"), QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Set"));
    call << QStringLiteral("org.a11y.Status") << QStringLiteral("IsEnabled") << QVariant::fromValue(QDBusVariant(true));
    QDBusConnection::sessionBus().asyncCall(call);
}

} // namespace

AccessibilityPermissionGuideController::AccessibilityPermissionGuideController(Services services, QObject *parent)
    : QObject(parent)
    , m_services(std::move(services))
{
}

AccessibilityPermissionGuideController::~AccessibilityPermissionGuideController()
{
    close();
}

AccessibilityPermissionGuideController &AccessibilityPermissionGuideController::shared()
{
    static AccessibilityPermissionGuideController *const controller = [] {
        Services services;
        services.scheduler = &QtPanelScheduler::shared();
        services.accessibilityGranted = [] { return SpaceAccessCheck::shared().isAllowed(); };
        services.recheckAccessibility = [] { SpaceAccessCheck::shared().refresh(); };
        services.probe = probeReadAccess;
        // Only the windows of a settings application Brevix opened will do.
        services.settingsWindows = [] { return FinderSpaceInterceptor::shared().platform().settingsWindows(); };
        services.screens = [] {
            std::vector<GuideScreen> screens;
            if (QScreen *main = QGuiApplication::primaryScreen())
                screens.push_back({ main->geometry(), main->availableGeometry() });
            for (QScreen *screen : QGuiApplication::screens()) {
                if (screen != QGuiApplication::primaryScreen())
                    screens.push_back({ screen->geometry(), screen->availableGeometry() });
            }
            return screens;
        };
        services.accessibilityArrived = [] { FinderSpaceInterceptor::shared().refreshPermissionAndTapState(); };
        services.cancelAuthorization = [] { FinderSpaceInterceptor::shared().cancelAuthorizationRequest(); };
        services.reopenAccessibilitySettings = [] { FinderSpaceInterceptor::shared().platform().openAccessibilitySettings(); };
        services.revealRefusedFolder = [](const std::optional<QUrl> &target) {
            if (target)
                platform::revealItems({ *target }, [](platform::FileManagerOutcome) { });
        };
        auto *thunar = new platform::ThunarViewSettings(std::make_shared<platform::ProcessXfconfRunner>(), qApp);
        services.checklist = [thunar] {
            const bool x11 = QGuiApplication::platformName() == QLatin1String("xcb");
            const bool bus = FinderSpaceInterceptor::shared().isAccessibilityGranted();
            GuideChecklistItem view { QStringLiteral("permission.guide.check.thunar"), thunar->isSet().value_or(false),
                QStringLiteral("permission.guide.check.thunar_action"), [thunar] { thunar->apply(); }, {} };
            if (thunar->error() == platform::ThunarViewSettings::Error::writeFailed)
                view.errorKey = QStringLiteral("permission.guide.check.thunar_failed");
            else if (thunar->error() == platform::ThunarViewSettings::Error::restoreFailed)
                view.errorKey = QStringLiteral("permission.guide.check.thunar_restore_failed");
            return std::vector<GuideChecklistItem> {
                { QStringLiteral("permission.guide.check.x11"), x11, {}, {}, {} },
                { QStringLiteral("permission.guide.check.bus"), bus, QStringLiteral("permission.guide.check.bus_action"), enableAccessibilityBus, {} },
                std::move(view),
            };
        };
        auto *controller = new AccessibilityPermissionGuideController(std::move(services), qApp);
        // Queued: the card being rebuilt may be the one whose button was just clicked.
        QObject::connect(thunar, &platform::ThunarViewSettings::changed, controller, &AccessibilityPermissionGuideController::refreshChecklist, Qt::QueuedConnection);
        QObject::connect(controller, &AccessibilityPermissionGuideController::shown, thunar, [thunar, controller] {
            if (controller->mode() && std::holds_alternative<Accessibility>(*controller->mode()))
                thunar->refresh();
        });
        return controller;
    }();
    return *controller;
}

QString AccessibilityPermissionGuideController::accessibilityPaneName()
{
    return qtTrId("permission.pane.accessibility");
}

void AccessibilityPermissionGuideController::show(const Mode &mode)
{
    close();
    m_mode = mode;
    m_lastAccessProbe.reset();
    auto *panel = new QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    panel->setAttribute(Qt::WA_ShowWithoutActivating);
    panel->setAttribute(Qt::WA_DeleteOnClose, false);
    panel->setFixedSize(GuideTracker::panelSize);
    // No compositor to round the corners with transparency: cut them out.
    QPainterPath corners;
    corners.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(GuideTracker::panelSize)), GuideCard::cornerRadius, GuideCard::cornerRadius);
    panel->setMask(QRegion(corners.toFillPolygon().toPolygon()));
    panel->setWindowOpacity(0);
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    m_panel = panel;
    setCard(false);
    const std::optional<QPoint> origin = settingsWindowOrigin();
    m_tracker.start(m_services.scheduler->now(), origin);
    if (origin)
        putPanel(*origin, true);
    m_activeObserver = connect(qApp, &QGuiApplication::applicationStateChanged, this, [self = QPointer(this)](Qt::ApplicationState state) {
        if (self && state == Qt::ApplicationActive)
            self->handleAppDidBecomeActive();
    });
    m_trackingTimer = m_services.scheduler->start(
        std::chrono::milliseconds(GuideTracker::tickMs),
        [self = QPointer(this)] {
            if (self)
                self->refreshGuideState();
        },
        true);
    Q_EMIT shown();
}

void AccessibilityPermissionGuideController::close()
{
    m_trackingTimer.reset();
    m_grantedClose.reset();
    disconnect(m_activeObserver);
    if (m_panel) {
        m_panel->hide();
        m_panel->deleteLater();
    }
    m_panel = nullptr;
    m_card = nullptr;
    m_tracker.reset();
    m_lastAccessProbe.reset();
}

void AccessibilityPermissionGuideController::refreshChecklist()
{
    if (!m_panel || !m_card || m_card->content().isAuthorized || !m_mode || !std::holds_alternative<Accessibility>(*m_mode))
        return;
    setCard(false);
}

void AccessibilityPermissionGuideController::setCard(bool isAuthorized)
{
    if (!m_panel || !m_mode)
        return;
    GuideCard::Content content;
    content.isAuthorized = isAuthorized;
    QPointer<AccessibilityPermissionGuideController> self(this);
    if (const auto *files = std::get_if<FilesAndFolders>(&*m_mode)) {
        content.kind = GuideCard::Kind::filesAndFolders;
        content.folderName = files->folderName;
        const std::optional<QUrl> target = files->targetURL;
        content.onReopenSettings = [self, target] {
            if (self && self->m_services.revealRefusedFolder)
                self->m_services.revealRefusedFolder(target);
        };
        content.onClose = [self] {
            if (self)
                self->close();
        };
    } else {
        content.kind = GuideCard::Kind::accessibility;
        if (m_services.checklist)
            content.checklist = m_services.checklist();
        content.onReopenSettings = [self] {
            if (self && self->m_services.reopenAccessibilitySettings)
                self->m_services.reopenAccessibilitySettings();
        };
        const auto cancel = m_services.cancelAuthorization;
        content.onClose = [self, cancel] {
            if (self)
                self->close();
            if (cancel)
                cancel();
        };
    }
    delete m_card;
    m_card = new GuideCard(std::move(content), m_panel);
    m_card->setFixedSize(GuideTracker::panelSize);
    m_panel->layout()->addWidget(m_card);
}

std::optional<QPoint> AccessibilityPermissionGuideController::settingsWindowOrigin() const
{
    const std::optional<QRect> window = guideSettingsWindow(m_services.settingsWindows ? m_services.settingsWindows() : std::vector<QRect>());
    if (!window)
        return std::nullopt;
    return guideOriginBeside(*window, m_services.screens ? m_services.screens() : std::vector<GuideScreen>());
}

void AccessibilityPermissionGuideController::putPanel(const QPoint &origin, bool fadeIn)
{
    m_panel->move(origin);
    if (!fadeIn)
        return;
    m_panel->show();
    m_panel->raise();
    auto *fade = new QPropertyAnimation(m_panel, "windowOpacity", m_panel);
    fade->setDuration(fadeInMs);
    fade->setEndValue(1.0);
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

bool AccessibilityPermissionGuideController::isAccessGranted()
{
    if (!m_mode)
        return false;
    const qint64 now = m_services.scheduler->now();
    if (std::holds_alternative<Accessibility>(*m_mode)) {
        if (m_services.recheckAccessibility && (!m_lastAccessProbe || now - *m_lastAccessProbe >= accessProbeIntervalMs)) {
            m_lastAccessProbe = now;
            m_services.recheckAccessibility();
        }
        return m_services.accessibilityGranted && m_services.accessibilityGranted();
    }
    const auto &files = std::get<FilesAndFolders>(*m_mode);
    if (!files.targetURL || !m_services.probe)
        return false;
    if (m_lastAccessProbe && now - *m_lastAccessProbe < accessProbeIntervalMs)
        return false;
    m_lastAccessProbe = now;
    return m_services.probe(*files.targetURL).kind == ReadAccessProbe::Kind::readable;
}

void AccessibilityPermissionGuideController::refreshGuideState()
{
    // Once granted nothing moves any more; the close is on its way.
    if (!m_panel || m_tracker.isAuthorizedSuccess())
        return;
    GuideTracker::Facts facts;
    facts.now = m_services.scheduler->now();
    facts.accessGranted = isAccessGranted();
    if (!facts.accessGranted) {
        facts.besideOrigin = settingsWindowOrigin();
        const std::vector<GuideScreen> screens = m_services.screens ? m_services.screens() : std::vector<GuideScreen>();
        if (!screens.empty())
            facts.mainVisible = screens.front().visible;
    }
    const GuideTracker::Step step = m_tracker.step(facts);
    if (step.granted) {
        setCard(true);
        if (m_mode && std::holds_alternative<Accessibility>(*m_mode) && m_services.accessibilityArrived)
            m_services.accessibilityArrived();
        QPointer<QWidget> panel = m_panel;
        m_grantedClose = m_services.scheduler->start(std::chrono::milliseconds(GuideTracker::grantedCloseMs), [self = QPointer(this), panel] {
            if (self && self->m_panel == panel && self->m_tracker.isAuthorizedSuccess())
                self->close();
        });
        return;
    }
    if (step.close) {
        close();
        return;
    }
    if (step.showAt)
        putPanel(*step.showAt, true);
    else if (step.moveTo)
        putPanel(*step.moveTo, false);
}

void AccessibilityPermissionGuideController::handleAppDidBecomeActive()
{
    if (!m_panel || !m_mode)
        return;
    if (std::holds_alternative<Accessibility>(*m_mode)) {
        if (m_services.accessibilityArrived)
            m_services.accessibilityArrived();
        if (m_services.accessibilityGranted && m_services.accessibilityGranted())
            close();
        return;
    }
    const auto &files = std::get<FilesAndFolders>(*m_mode);
    if (!files.targetURL || (m_services.probe && m_services.probe(*files.targetURL).kind == ReadAccessProbe::Kind::readable))
        close();
}

} // namespace tolvane
