#include "app/onboarding/onboardingview.h"

#include "app/chrome/cadrokit.h"
#include "app/chrome/reducemotion.h"
#include "app/chrome/websitelink.h"
#include "app/onboarding/onboardingdefaultsmodel.h"
#include "app/onboarding/onboardingmotion.h"
#include "app/onboarding/onboardingwelcome.h"
#include "app/onboarding/spaceshowcasewidget.h"
#include "app/quickpanel/finderspaceinterceptor.h"
#include "app/quickpanel/panelscheduler.h"
#include "app/quickpanel/spaceaccesscheck.h"
#include "app/settings/defaultappassociations.h"
#include "app/settings/minispinner.h"
#include "app/settings/settingspresentation.h"
#include "app/welcome/welcomeherostage.h"
#include "platform/filemanager/filemanager.h"
#include "platform/workerpool.h"
#include "platform/xfconf/thunarviewsettings.h"
#include "shared-views/chrome/palette.h"
#include "shared-views/chrome/symbols.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QRadialGradient>
#include <QStackedWidget>
#include <QVariantAnimation>
#include <QVBoxLayout>
#include <QWindow>
#include <QtConcurrent>

namespace tolvane {

namespace {

// One capsule of the step strip.
class StepDot : public QAbstractButton
{
public:
    explicit StepDot(QWidget *parent) : QAbstractButton(parent)
    {
        setFixedSize(34, 32);
        setCursor(Qt::PointingHandCursor);
    }
    // 1 for the current step, 0 for the others, between while it changes.
    qreal emphasis = 0;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const qreal w = OnboardingMotion::otherDotWidth + (OnboardingMotion::currentDotWidth - OnboardingMotion::otherDotWidth) * emphasis;
        const QColor on = CadroPalette::ink().resolve(this);
        QColor off = CadroPalette::mutedInk().resolve(this);
        off.setAlphaF(0.3);
        auto mix = [this](qreal a, qreal b) { return a + (b - a) * emphasis; };
        const QColor c = QColor::fromRgbF(float(mix(off.redF(), on.redF())), float(mix(off.greenF(), on.greenF())), float(mix(off.blueF(), on.blueF())),
            float(mix(off.alphaF(), on.alphaF())));
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawRoundedRect(QRectF((width() - w) / 2, (height() - 4) / 2.0, w, 4), 2, 2);
    }
};

} // namespace

// Over the page area while pages change: the backdrop, then the old and the
// new page's pictures where the motion puts them.
class OnboardingPageTransition : public QWidget
{
public:
    explicit OnboardingPageTransition(OnboardingView *view) : QWidget(view), m_view(view)
    {
        setObjectName(QStringLiteral("onboardingPageTransition"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

    QPixmap outgoing;
    QPixmap incoming;
    OnboardingPageFrame frame;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.translate(-pos());
        OnboardingView::paintBackdrop(p, m_view);
        p.translate(pos());
        p.setOpacity(frame.outgoingOpacity);
        p.drawPixmap(QPointF(frame.outgoingOffset, 0), outgoing);
        p.setOpacity(frame.incomingOpacity);
        p.drawPixmap(QPointF(frame.incomingOffset, 0), incoming);
    }

private:
    OnboardingView *m_view;
};

namespace {

// A symbol in a 16 by 16 square.
class FailureMark : public QWidget
{
public:
    FailureMark() { setFixedSize(16, 16); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        Symbols::paint(painter, QRectF(rect()), "exclamationmark.circle"_sym, 13, CadroPalette::warning().resolve(this));
    }
};

QLabel *heading(const QString &text)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setPixelSize(24);
    font.setWeight(QFont::DemiBold);
    font.setLetterSpacing(QFont::AbsoluteSpacing, -0.5);
    label->setFont(font);
    label->setAlignment(Qt::AlignHCenter);
    return label;
}

QLabel *secondary(const QString &text, int pixelSize)
{
    auto *label = new InkLabel(CadroPalette::mutedInk());
    label->setText(text);
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    label->setFont(font);
    return label;
}

QLabel *strong(const QString &text, qreal pixelSize)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setPixelSize(qRound(pixelSize));
    font.setWeight(QFont::DemiBold);
    label->setFont(font);
    return label;
}

// Text on a rounded grey fill. No style sheet and no palette of its own, so
// that the text follows every appearance change.
class ChipLabel : public QLabel
{
public:
    ChipLabel(const QString &text, qreal radius, int fillAlpha) : QLabel(text), m_radius(radius), m_fillAlpha(fillAlpha) { setTextFormat(Qt::PlainText); }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        {
            QPainter painter(this);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(127, 127, 127, m_fillAlpha));
            painter.drawRoundedRect(QRectF(rect()), m_radius, m_radius);
        }
        QLabel::paintEvent(event);
    }

private:
    qreal m_radius;
    int m_fillAlpha;
};

// A name from a desktop file as a rounded tag.
QLabel *tag(const QString &name)
{
    auto *label = new ChipLabel(name, 11, 40);
    label->setToolTip(Qt::convertFromPlainText(name));
    label->setAccessibleDescription(name);
    label->setFixedHeight(22);
    label->setContentsMargins(9, 0, 9, 0);
    QFont font = label->font();
    font.setPixelSize(11);
    label->setFont(font);
    return label;
}

// A card sized by its layout from its content, at any scale and width.
QWidget *laidOutCard(QWidget *content)
{
    auto *card = new CadroCard(false);
    auto *layout = new QVBoxLayout(card);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
    return card;
}

// Hidden at once: until the deferred deletion a removed widget would still be
// drawn under the ones that replace it.
void discard(QWidget *widget)
{
    widget->hide();
    widget->deleteLater();
}

void clearLayout(QWidget *widget)
{
    if (!widget->layout())
        return;
    while (QLayoutItem *item = widget->layout()->takeAt(0)) {
        if (item->widget())
            discard(item->widget());
        if (item->layout()) {
            while (QLayoutItem *inner = item->layout()->takeAt(0)) {
                if (inner->widget())
                    discard(inner->widget());
                delete inner;
            }
        }
        delete item;
    }
}

} // namespace

OnboardingView::OnboardingView(AnalyticsOrigin origin, Callbacks callbacks, QWidget *parent, DefaultAppAssociations *defaults)
    : QWidget(parent)
    , m_origin(origin)
    , m_defaults(defaults ? *defaults : DefaultAppAssociations::shared())
    , m_callbacks(std::move(callbacks))
    , m_scheduler(std::make_unique<QtHeroScheduler>())
    , m_motion(std::make_unique<OnboardingMotion>())
{
    setMouseTracking(true);
    OnboardingFlow::Hooks hooks;
    hooks.stepShown = [this](OnboardingStep step) {
        if (m_callbacks.stepChanged)
            m_callbacks.stepChanged(step);
    };
    hooks.refreshSpaceState = [] {
        FinderSpaceInterceptor::shared().refreshPermissionAndTapState();
        SpaceAccessCheck::shared().refresh();
    };
    hooks.finish = [this] {
        // The window closes from here; not from inside the button's own click.
        QPointer<OnboardingView> self(this);
        QMetaObject::invokeMethod(
            this,
            [self] {
                if (self && self->m_callbacks.finish)
                    self->m_callbacks.finish();
            },
            Qt::QueuedConnection);
    };
    hooks.changed = [this] { refresh(); };
    m_flow = std::make_unique<OnboardingFlow>(*m_scheduler, std::move(hooks));

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // The strip: step indicator; dragging the empty strip moves the window.
    auto *strip = new QWidget;
    strip->setFixedHeight(44);
    auto *stripRow = new QHBoxLayout(strip);
    stripRow->setContentsMargins(0, 0, 0, 0);
    stripRow->setSpacing(0);
    stripRow->addStretch();
    for (int i = 0; i < 3; ++i) {
        auto *dot = new StepDot(strip);
        const auto step = *onboardingStepFromRaw(i);
        dot->setToolTip(qtTrId(onboardingStepTitleKey(step)));
        dot->setAccessibleName(qtTrId(onboardingStepTitleKey(step)));
        connect(dot, &QAbstractButton::clicked, this, [this, step] { m_flow->go(step); });
        stripRow->addWidget(dot);
        m_indicator.append(dot);
    }
    stripRow->addStretch();
    column->addWidget(strip);

    m_pages = new QStackedWidget;
    m_welcome = new OnboardingWelcome;
    m_pages->addWidget(m_welcome);
    m_pages->addWidget(buildSpacePage());
    m_pages->addWidget(buildDefaultsPage());
    column->addWidget(m_pages, 1);
    m_transition = new OnboardingPageTransition(this);
    m_ticker = new QVariantAnimation(this);
    // Only the frames count: each reads the motion at the clock, and the last one stops it.
    m_ticker->setStartValue(0.0);
    m_ticker->setEndValue(1.0);
    m_ticker->setDuration(1000);
    m_ticker->setLoopCount(-1);
    connect(m_ticker, &QVariantAnimation::valueChanged, this, [this] { applyMotion(); });

    // The footer.
    auto *footerBox = new QWidget;
    auto *footerColumn = new QVBoxLayout(footerBox);
    footerColumn->setContentsMargins(0, 0, 0, 0);
    footerColumn->setSpacing(0);
    footerColumn->addWidget(new CadroDivider);
    auto *footer = new QHBoxLayout;
    footer->setContentsMargins(24, 0, 24, 0);
    m_link = new BrevixWebsiteLink(false);
    m_back = new CadroPillButton(qtTrId("onboarding.back"), CadroPillButton::Appearance::glass);
    connect(m_back, &QAbstractButton::clicked, this, [this] { m_flow->goBack(); });
    m_primary = new CadroPillButton(qtTrId("onboarding.start"), CadroPillButton::Appearance::primary);
    connect(m_primary, &QAbstractButton::clicked, this, [this] { m_flow->activatePrimary(); });
    footer->addWidget(m_link);
    footer->addWidget(m_back);
    footer->addStretch();
    footer->addWidget(m_primary);
    footerColumn->addLayout(footer, 1);
    footerBox->setFixedHeight(58);
    column->addWidget(footerBox);

    // Return and Enter: one window action, enabled with the primary button.
    m_returnAction = new QAction(this);
    m_returnAction->setShortcuts({ QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter) });
    m_returnAction->setShortcutContext(Qt::WindowShortcut);
    connect(m_returnAction, &QAction::triggered, this, [this] { m_flow->activatePrimary(); });
    addAction(m_returnAction);

    FinderSpaceInterceptor &interceptor = FinderSpaceInterceptor::shared();
    for (auto signal :
        { &FinderSpaceInterceptor::isAccessibilityGrantedChanged, &FinderSpaceInterceptor::isTapActiveChanged, &FinderSpaceInterceptor::desiredEnabledChanged })
        connect(&interceptor, signal, this, [this] { refresh(); });
    connect(&SpaceAccessCheck::shared(), &SpaceAccessCheck::stateChanged, this, [this] { refresh(); });
    connect(&m_defaults, &DefaultAppAssociations::handlersChanged, this, [this] { refreshDefaults(); });
    connect(&m_defaults, &DefaultAppAssociations::noticeChanged, this, [this] {
        refreshDefaults();
        // A new notice ends the wait for the old one's end.
        m_noticeTimer = isVisible() ? m_defaults.clearNoticeAfterDelay() : nullptr;
    });
    ReduceMotion &reduce = ReduceMotion::shared();
    connect(&reduce, &ReduceMotion::changed, this, [this] {
        m_flow->setReduceMotion(ReduceMotion::shared().isOn());
        m_showcase->model().setReduceMotion(ReduceMotion::shared().isOn());
        m_motion->setReduceMotion(ReduceMotion::shared().isOn());
        applyMotion();
    });
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this] { updateActivity(); });
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this] { updateActivity(); });
    m_flow->setReduceMotion(reduce.isOn());
    m_showcase->model().setReduceMotion(reduce.isOn());
    m_motion->setReduceMotion(reduce.isOn());
    refresh();
    applyMotion();
}

OnboardingView::~OnboardingView()
{
    // The frames read the motion: they stop before it goes.
    delete m_ticker;
    m_ticker = nullptr;
    // The pages' demonstration runs on m_scheduler: it goes before the members do.
    m_flow.reset();
    delete m_pages;
}

QWidget *OnboardingView::buildSpacePage()
{
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(32, 0, 32, 0);
    column->setSpacing(16);
    column->addStretch();
    auto *head = new QVBoxLayout;
    head->setSpacing(5);
    head->addWidget(heading(qtTrId("onboarding.space.title")));
    auto *subtitle = secondary(qtTrId("onboarding.space.subtitle"), 13);
    subtitle->setAlignment(Qt::AlignHCenter);
    head->addWidget(subtitle);
    column->addLayout(head);
    m_showcase = new SpaceShowcaseWidget(*m_scheduler);
    m_showcase->setFixedHeight(238);
    m_showcase->setMaximumWidth(690);
    column->addWidget(m_showcase);

    auto *cardContent = new QWidget;
    auto *row = new QHBoxLayout(cardContent);
    row->setContentsMargins(16, 0, 16, 0);
    row->setSpacing(12);
    m_cardTiles[0] = new CadroIconTile(QStringLiteral("lock.shield"), 34, CadroPalette::warning(), false);
    m_cardTiles[1] = new CadroIconTile(QStringLiteral("space"), 34, CadroPalette::warning(), false);
    m_cardTiles[2] = new CadroIconTile(QStringLiteral("checkmark.circle.fill"), 34, CadroPalette::success(), false);
    for (CadroIconTile *tile : m_cardTiles)
        row->addWidget(tile);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(4);
    m_cardTitle = strong(QString(), 13.5);
    m_cardDetail = secondary(QString(), 12);
    texts->addWidget(m_cardTitle);
    texts->addWidget(m_cardDetail);
    row->addLayout(texts, 1);
    m_cardButton = new AccentActionButton(QString(), 31, 16, 12);
    // The button does what the card says: turns the space bar on once the
    // file manager is reachable, else mends what the access check found missing.
    connect(m_cardButton, &QAbstractButton::clicked, this, [this] {
        FinderSpaceInterceptor &interceptor = FinderSpaceInterceptor::shared();
        using Action = SpaceFindingLine::Action;
        switch (spaceFindingLine(currentSpaceFinding()).action) {
        case Action::none:
            if (SpaceAccessCheck::shared().isAllowed())
                interceptor.setSpacePreviewEnabled(true, m_origin);
            break;
        case Action::turnOnAccessibility:
            interceptor.requestAuthorization(m_origin);
            break;
        case Action::useListView:
            m_thunar->apply();
            break;
        case Action::openFileManager:
            platform::showFolders({ QUrl::fromLocalFile(QDir::homePath()) });
            break;
        }
    });
    row->addWidget(m_cardButton);
    m_cardPill = new CadroStatusPill(qtTrId("welcome.setup.enabled"), CadroPalette::success(), true);
    row->addWidget(m_cardPill);
    auto *card = new CadroCard(false, cardContent);
    card->setFixedHeight(68);
    card->setMaximumWidth(690);
    column->addWidget(card);

    // Thunar's own view settings, written only when the user presses the button.
    m_thunarLine = new QWidget;
    auto *thunarRow = new QHBoxLayout(m_thunarLine);
    thunarRow->setContentsMargins(16, 0, 16, 0);
    thunarRow->addWidget(secondary(qtTrId("onboarding.space.thunar_hint"), 12), 1);
    auto *thunarApply = new CadroPillButton(qtTrId("onboarding.space.thunar_apply"), CadroPillButton::Appearance::secondary);
    thunarRow->addWidget(thunarApply);
    m_thunarLine->hide();
    column->addWidget(m_thunarLine);
    m_thunar = new platform::ThunarViewSettings(std::make_shared<platform::ProcessXfconfRunner>(), this);
    connect(m_thunar, &platform::ThunarViewSettings::changed, this, [this] {
        refreshThunarLine();
        refreshPermissionCard();
    });
    connect(thunarApply, &QAbstractButton::clicked, m_thunar, &platform::ThunarViewSettings::apply);
    column->addStretch();
    return page;
}

QWidget *OnboardingView::buildDefaultsPage()
{
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(32, 0, 32, 0);
    column->setSpacing(14);
    column->addStretch();
    column->addWidget(heading(qtTrId("onboarding.defaults.title")));

    auto *recommended = new QWidget;
    auto *recColumn = new QVBoxLayout(recommended);
    recColumn->setContentsMargins(16, 16, 16, 16);
    recColumn->setSpacing(12);
    auto *header = new QHBoxLayout;
    header->setSpacing(9);
    header->addWidget(new CadroIconTile(QStringLiteral("app.badge.checkmark"), 30, CadroPalette::ink(), false));
    header->addWidget(strong(qtTrId("settings.default_apps.recommended_title"), 14));
    m_defaultsCount = secondary(QString(), 12);
    header->addWidget(m_defaultsCount);
    header->addStretch();
    m_appliedPill = new CadroStatusPill(qtTrId("onboarding.defaults.applied"), CadroPalette::success(), true);
    header->addWidget(m_appliedPill);
    m_applySpinner = new MiniSpinner;
    header->addWidget(m_applySpinner);
    m_applyButton = new AccentActionButton(qtTrId("onboarding.defaults.apply"), 31, 16, 12);
    connect(m_applyButton, &QAbstractButton::clicked, this, [this] { m_defaults.apply(std::nullopt, m_origin); });
    header->addWidget(m_applyButton);
    recColumn->addLayout(header);
    m_chips = new QWidget;
    new QVBoxLayout(m_chips);
    m_chips->layout()->setContentsMargins(0, 0, 0, 0);
    m_chips->layout()->setSpacing(6);
    recColumn->addWidget(m_chips);
    m_failureRow = new QWidget;
    auto *failure = new QHBoxLayout(m_failureRow);
    failure->setContentsMargins(0, 0, 0, 0);
    failure->setSpacing(6);
    failure->addWidget(new FailureMark, 0, Qt::AlignTop);
    m_defaultsFailure = new InkLabel(CadroPalette::warning());
    m_defaultsFailure->setTextFormat(Qt::PlainText);
    m_defaultsFailure->setWordWrap(true);
    QFont failureFont = m_defaultsFailure->font();
    failureFont.setPixelSize(12);
    failureFont.setWeight(QFont::Medium);
    m_defaultsFailure->setFont(failureFont);
    failure->addWidget(m_defaultsFailure, 1);
    m_failureRow->hide();
    recColumn->addWidget(m_failureRow);
    column->addWidget(laidOutCard(recommended));

    auto *protect = new QWidget;
    auto *protRow = new QHBoxLayout(protect);
    protRow->setContentsMargins(16, 16, 16, 16);
    protRow->setSpacing(10);
    protRow->addWidget(new CadroIconTile(QStringLiteral("checkmark.shield"), 30, CadroPalette::success(), false), 0, Qt::AlignTop);
    auto *protTexts = new QVBoxLayout;
    protTexts->setSpacing(5);
    protTexts->addWidget(strong(qtTrId("onboarding.defaults.protect"), 14));
    protTexts->addWidget(secondary(qtTrId("onboarding.defaults.protect_detail"), 12));
    m_tags = new QWidget;
    new QHBoxLayout(m_tags);
    m_tags->layout()->setContentsMargins(0, 3, 0, 0);
    m_tags->layout()->setSpacing(6);
    protTexts->addWidget(m_tags);
    protRow->addLayout(protTexts, 1);
    column->addWidget(laidOutCard(protect));
    column->addWidget(secondary(qtTrId("onboarding.defaults.note"), 12));
    column->addStretch();
    return page;
}

void OnboardingView::refresh()
{
    FinderSpaceInterceptor &interceptor = FinderSpaceInterceptor::shared();
    const bool ready = interceptor.isSpacePreviewReady();
    m_flow->setSpacePreviewReady(ready);
    const int index = static_cast<int>(m_flow->step());
    const qint64 now = m_scheduler->now();
    if (m_pages->currentIndex() != index) {
        const int from = m_pages->currentIndex();
        // Pictures of both pages at rest; the live page waits under them.
        const bool animated = isVisible() && !m_motion->reduceMotion();
        if (animated)
            m_transition->outgoing = m_pages->currentWidget()->grab();
        m_pages->setCurrentIndex(index);
        if (animated)
            m_transition->incoming = m_pages->currentWidget()->grab();
        m_motion->pageChanged(from, index, m_flow->forward(), now);
    }
    const OnboardingPrimaryButton button = m_flow->primaryButton();
    if (button.enabled == m_primaryLocked) {
        m_primaryLocked = !button.enabled;
        m_motion->lockChanged(m_primaryLocked, now);
    }
    startMotion();
    m_link->setVisible(m_flow->step() == OnboardingStep::welcome);
    m_back->setVisible(m_flow->step() != OnboardingStep::welcome);
    m_primary->setText(qtTrId(button.titleKey));
    m_primary->setAppearance(
        button.appearance == OnboardingPrimaryButton::Appearance::glass ? CadroPillButton::Appearance::glass : CadroPillButton::Appearance::primary);
    m_primary->setEnabled(button.enabled);
    m_returnAction->setEnabled(button.enabled);
    m_showcase->model().setActive(m_flow->isShowcaseActive());
    refreshPermissionCard();
}

void OnboardingView::startMotion()
{
    if (!m_ticker)
        return;
    const qint64 now = m_scheduler->now();
    if (!m_motion->isAnimating(now)) {
        applyMotion();
        return;
    }
    if (m_ticker->state() != QAbstractAnimation::Running)
        m_ticker->start();
    applyMotion();
}

void OnboardingView::settleMotion()
{
    m_motion->settle();
    applyMotion();
}

void OnboardingView::applyMotion()
{
    if (!m_ticker)
        return;
    const qint64 now = m_scheduler->now();
    for (int i = 0; i < m_indicator.size(); ++i) {
        auto *dot = static_cast<StepDot *>(m_indicator[i]);
        const qreal emphasis = m_motion->dotEmphasis(i, now);
        if (dot->emphasis != emphasis) {
            dot->emphasis = emphasis;
            dot->update();
        }
    }
    // From the kit's locked look to its enabled one.
    const qreal lockedOpacity = 0.46;
    m_primary->setEnabledOpacity(lockedOpacity + (1 - lockedOpacity) * m_motion->unlockProgress(now));
    const OnboardingPageFrame frame = m_motion->page(now);
    if (frame.changing && !m_transition->incoming.isNull()) {
        m_transition->frame = frame;
        m_transition->setGeometry(m_pages->geometry());
        m_transition->raise();
        m_transition->show();
        m_transition->update();
    } else if (!m_transition->isHidden() || !m_transition->incoming.isNull()) {
        m_transition->hide();
        m_transition->outgoing = QPixmap();
        m_transition->incoming = QPixmap();
    }
    if (!m_motion->isAnimating(now) && m_ticker->state() == QAbstractAnimation::Running)
        m_ticker->stop();
}

void OnboardingView::refreshPermissionCard()
{
    const SpacePermissionCard card
        = spacePermissionCard(SpaceAccessCheck::shared().state(), FinderSpaceInterceptor::shared().isSpacePreviewReady());
    const bool ready = card == SpacePermissionCard::ready;
    const bool allowed = card == SpacePermissionCard::allowed;
    const int state = ready ? 2 : allowed ? 1 : 0;
    for (int i = 0; i < 3; ++i)
        m_cardTiles[i]->setVisible(i == state);
    m_cardTitle->setText(qtTrId(ready ? "welcome.space.ready" : "onboarding.space.enable"));
    if (ready)
        m_cardDetail->setText(qtTrId("onboarding.space.ready_detail"));
    else if (allowed)
        m_cardDetail->setText(qtTrId("onboarding.space.enable_detail"));
    else if (card == SpacePermissionCard::checking)
        m_cardDetail->setText(qtTrId("onboarding.space.checking"));
    // What is missing, as the settings page says it: Accessibility, Thunar or its list view.
    const SpaceFindingLine line = spaceFindingLine(currentSpaceFinding());
    if (card == SpacePermissionCard::notAllowed && !line.textKey.isEmpty())
        m_cardDetail->setText(qtTrId(line.textKey.toUtf8().constData()));
    m_cardButton->setText(qtTrId(allowed || line.buttonKey.isEmpty() ? "welcome.setup.enable" : line.buttonKey.toUtf8().constData()));
    // Nothing to press while the check has not answered.
    m_cardButton->setVisible(allowed || card == SpacePermissionCard::notAllowed);
    m_cardPill->setVisible(ready);
}

SpaceFinding OnboardingView::currentSpaceFinding() const
{
    const FinderSpaceInterceptor &interceptor = FinderSpaceInterceptor::shared();
    return spaceFinding(interceptor.spaceAccess(), interceptor.isAccessibilityGranted(), m_thunar ? m_thunar->isSet() : std::nullopt);
}

void OnboardingView::refreshThunarLine()
{
    // Hidden when the channel cannot be read or the settings are in place.
    m_thunarLine->setVisible(m_thunar->isSet() == std::optional<bool>(false));
}

void OnboardingView::refreshDefaults()
{
    DefaultAppAssociations &defaults = m_defaults;
    const std::vector<ManagedFileTypeGroup> groups = defaults.recommendedGroups();
    const int brevixCount = defaults.recommendedDefaultCount();
    m_defaultsCount->setText(qtTrId("settings.default_apps.count_fmt").arg(brevixCount).arg(int(groups.size())));
    const bool allDefault = !groups.empty() && brevixCount == int(groups.size());
    const bool applying = defaults.isApplying();
    m_appliedPill->setVisible(allDefault && !applying);
    m_applyButton->setVisible(!m_appliedPill->isVisibleTo(m_appliedPill->parentWidget()));
    m_applyButton->setEnabled(!applying);
    m_applySpinner->setVisible(applying);
    using Kind = DefaultAppAssociations::Notice::Kind;
    const std::optional<DefaultAppAssociations::Notice> &notice = defaults.notice();
    const bool failed = notice && notice->kind == Kind::failed;
    m_defaultsFailure->setText(failed ? notice->text : QString());
    m_defaultsFailure->setToolTip(failed ? notice->text : QString());
    m_failureRow->setVisible(failed);
    clearLayout(m_chips);
    std::size_t next = 0;
    for (int size : onboardingChipRows(int(groups.size()))) {
        auto *row = new QHBoxLayout;
        row->setSpacing(7);
        for (int i = 0; i < size && next < groups.size(); ++i, ++next) {
            const ManagedFileTypeGroup &group = groups[next];
            const bool isDefault = defaults.handlers().value(group.id).isDefault;
            auto *chip = new ChipLabel(qtTrId(group.titleKey.toUtf8().constData()) + (isDefault ? QStringLiteral("  \u2713") : QString()), 7, 32);
            chip->setFixedHeight(27);
            chip->setContentsMargins(8, 0, 8, 0);
            QFont font = chip->font();
            font.setFamily(QStringLiteral("DejaVu Sans Condensed"));
            font.setPixelSize(12);
            chip->setFont(font);
            row->addWidget(chip, 1);
        }
        static_cast<QVBoxLayout *>(m_chips->layout())->addLayout(row);
    }
}

void OnboardingView::updateActivity()
{
    QWidget *win = window();
    m_flow->setWindowActive(win && win->isVisible() && QApplication::activeWindow() == win);
}

void OnboardingView::paintBackdrop(QPainter &p, const QWidget *view)
{
    QRadialGradient gradient(QPointF(view->width() * 0.5, view->height() * 0.42), qMax(view->width(), view->height()) * 0.5);
    gradient.setColorAt(0, CadroPalette::backdropCenter().resolve(view));
    gradient.setColorAt(1, CadroPalette::backdropEdge().resolve(view));
    p.fillRect(view->rect(), gradient);
}

void OnboardingView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    paintBackdrop(p, this);
}

void OnboardingView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_flow->start();
    updateActivity();
    m_thunar->refresh();
    refreshDefaults();
    m_noticeTimer = m_defaults.clearNoticeAfterDelay();
    m_defaults.refresh();
    // The protected list reads desktop files: off the GUI thread.
    const std::vector<ManagedFileTypeGroup> optional = m_defaults.optionalGroups();
    auto *watcher = new QFutureWatcher<QStringList>(this);
    QPointer<QWidget> tags(m_tags);
    connect(watcher, &QFutureWatcher<QStringList>::finished, this, [this, watcher, tags] {
        watcher->deleteLater();
        if (!tags)
            return;
        clearLayout(tags);
        QStringList names = watcher->result();
        auto *row = static_cast<QHBoxLayout *>(tags->layout());
        if (names.isEmpty()) {
            row->addWidget(secondary(qtTrId("onboarding.defaults.examples"), 11));
            names = protectedApplicationExamples();
        }
        for (const QString &name : names.mid(0, 4))
            row->addWidget(tag(name));
        row->addStretch();
    });
    watcher->setFuture(QtConcurrent::run(platform::workerPool(), [optional] { return protectedApplications(optional, platform::defaultApplicationForType); }));
}

void OnboardingView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange)
        updateActivity();
    QWidget::changeEvent(event);
}

void OnboardingView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && event->position().y() < 44 && window()->windowHandle()) {
        window()->windowHandle()->startSystemMove();
        return;
    }
    QWidget::mousePressEvent(event);
}

} // namespace tolvane
