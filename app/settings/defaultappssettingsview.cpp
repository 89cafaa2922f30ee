/*
 * Builds the content of the settings window: a sidebar of tabs beside a stack that shows one page
 * at a time. The navigation state decides the current tab: clicks only set it, and its change
 * signal leads to showTab, which marks the row, makes the page on first use and brings it to the
 * front. The view also starts the refreshes of the default-applications model, when the settings
 * become visible and when the application becomes active while they are. Resizing the page area
 * sets its margins and a compact flag, and a change of that flag replaces the pages built with it.
 */
#include "app/settings/defaultappssettingsview.h"

#include "app/chrome/appupdatephase.h"
#include "app/chrome/cadrokit.h"
#include "app/preview/titlebardragarea.h"
#include "app/quickpanel/finderspaceinterceptor.h"
#include "app/quickpanel/panelscheduler.h"
#include "app/settings/defaultappassociations.h"
#include "app/settings/defaultappspane.h"
#include "app/settings/settingspresentation.h"
#include "app/analytics/analyticsevent.h"
#include "app/analytics/analyticsparameters.h"
#include "app/analytics/analyticsservice.h"
#include "app/shell/settingsnavigationstate.h"
#include "shared-views/chrome/chromestyle.h"

#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace tolvane {

namespace {

// Fixed colours for the dot on the space row, not resolved from the palette: green when the
// preview is ready, orange otherwise.
const QColor readyGreen = QColor::fromRgbF(0.06f, 0.72f, 0.50f);
const QColor waitingOrange = QColor::fromRgbF(0.96f, 0.62f, 0.04f);

// A 6 × 6 dot.
class Dot : public QWidget
{
public:
    Dot() { setFixedSize(6, 6); }
    void setColour(const QColor &colour)
    {
        m_colour = colour;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_colour);
        painter.drawEllipse(QRectF(rect()));
    }

private:
    QColor m_colour;
};

// One page in the sidebar: tile, title and accessory over a rounded fill when
// selected (or a fainter one while hovered).
class SidebarRow : public QAbstractButton
{
public:
    explicit SidebarRow(SettingsTab tab) : m_fade(new HoverFade(140, this))
    {
        setObjectName(QStringLiteral("sidebar.") + toRaw(tab));
        setFixedHeight(40);
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(8, 0, 8, 0);
        row->setSpacing(8);
        m_tile = new CadroIconTile(settingsTabSymbol(tab), 24, CadroPalette::ink(), false);
        row->addWidget(m_tile);
        m_title = new InkLabel(CadroPalette::ink());
        m_title->setTextFormat(Qt::PlainText);
        m_title->setText(settingsTabTitle(tab));
        m_title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        row->addWidget(m_title, 1);
        m_accessory = new QHBoxLayout;
        m_accessory->setContentsMargins(0, 0, 0, 0);
        row->addLayout(m_accessory);
        setText(m_title->text());
        setAccessibleName(m_title->text());
        // Comes before toggled is connected, so this first call reaches no handler.
        setSelected(false);
        // A screen reader chooses a checkable row by toggling it, which is no click.
        connect(this, &QAbstractButton::toggled, this, [this](bool on) {
            // Equal values mean that setSelected made the change itself, so there is nothing to
            // pass on.
            if (on == m_selected)
                return;
            // Switched on from outside, the row acts as if clicked. The selected row switched off
            // is checked again, because a tab is left only by choosing another; the nested signal
            // then ends at the test above.
            if (on)
                Q_EMIT clicked(true);
            else
                setChecked(true);
        });
    }

    void addAccessory(QWidget *widget, int rightMargin = 0)
    {
        m_accessory->addWidget(widget);
        m_accessory->setContentsMargins(0, 0, rightMargin, 0);
    }

    void setSelected(bool selected)
    {
        // Must be set before setChecked, whose toggled signal is compared with it. The other way
        // round, selecting a row from code would emit a click.
        m_selected = selected;
        m_tile->setSelected(selected);
        m_title->setFont(chromeFont(12.5, selected ? QFont::DemiBold : QFont::Medium));
        setCheckable(true);
        setChecked(selected);
        update();
    }

    // Room for the title in the selected row's heavier font, beside the tile
    // and the accessory: the sidebar is never narrower than its longest title.
    QSize sizeHint() const override
    {
        // The title's size policy makes the layout's own hint leave out its width, so the row is
        // added up by hand.
        const QHBoxLayout *row = static_cast<const QHBoxLayout *>(layout());
        const QMargins margins = row->contentsMargins();
        int width = margins.left() + m_tile->sizeHint().width() + row->spacing()
            + QFontMetrics(chromeFont(12.5, QFont::DemiBold)).horizontalAdvance(m_title->text()) + margins.right();
        // The count badge, while hidden, adds neither its width nor the spacing. The 6-pixel dot
        // with its right margin of 3 adds 8 + 9 = 17.
        if (const int accessory = m_accessory->sizeHint().width(); accessory > 0)
            width += row->spacing() + accessory;
        return { width, 40 };
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), 10, 10);
        if (m_selected)
            painter.fillPath(path, CadroPalette::ink().withOpacity(0.075).resolve(this));
        else if (m_fade->progress() > 0)
            painter.fillPath(path, CadroPalette::subtleFill().withOpacity(m_fade->progress()).resolve(this));
    }
    void enterEvent(QEnterEvent *) override { m_fade->setHovered(true); }
    void leaveEvent(QEvent *) override { m_fade->setHovered(false); }
    // A click must not flip the check mark by itself; the mark follows setSelected once the
    // navigation state has changed.
    void nextCheckState() override { }
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }

private:
    HoverFade *m_fade;
    CadroIconTile *m_tile;
    InkLabel *m_title;
    QHBoxLayout *m_accessory;
    bool m_selected = false;
};

// The name, the version and the update dot at the sidebar's foot.
class VersionButton : public QAbstractButton
{
public:
    // Both arguments may be missing: without a version there is no version line, and without an
    // update source the dot stays hidden.
    VersionButton(const std::optional<QString> &version, AppUpdatePhaseSource *updates) : m_updates(updates)
    {
        setObjectName(QStringLiteral("sidebar.version"));
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(10, 4, 0, 19);
        row->setSpacing(6);
        auto *name = new InkLabel(CadroPalette::mutedInk());
        name->setTextFormat(Qt::PlainText);
        name->setFont(chromeFont(11, QFont::Medium));
        name->setText(qtTrId("app.name"));
        row->addWidget(name);
        QString spoken = name->text();
        if (version) {
            auto *line = new InkLabel(CadroPalette::mutedInk());
            line->setTextFormat(Qt::PlainText);
            line->setFont(chromeFont(11));
            line->setText(qtTrId("settings.version_fmt").arg(*version));
            row->addWidget(line);
            spoken += QLatin1Char(' ') + line->text();
        }
        m_dot = new Dot;
        row->addWidget(m_dot);
        row->addStretch();
        setText(spoken);
        setAccessibleName(spoken);
        if (m_updates)
            connect(m_updates, &AppUpdatePhaseSource::phaseChanged, this, [this] { showPhase(); });
        showPhase();
    }

    Dot *dot() const { return m_dot; }

protected:
    // The labels and the dot paint themselves, but the base class leaves this method abstract.
    void paintEvent(QPaintEvent *) override { }
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }

private:
    void showPhase()
    {
        using Kind = AppUpdatePhase::Kind;
        // No source counts as no phase and hides the dot, as do the kinds not listed here. A
        // retryable failure and a missing applications folder take the warning colour, the other
        // two the success colour.
        const std::optional<Kind> kind = m_updates ? std::optional<Kind>(m_updates->phase().kind) : std::nullopt;
        const bool badge
            = kind && (*kind == Kind::available || *kind == Kind::installing || *kind == Kind::retryableFailure || *kind == Kind::requiresApplicationsFolder);
        m_dot->setVisible(badge);
        if (badge) {
            const bool amber = *kind == Kind::requiresApplicationsFolder || *kind == Kind::retryableFailure;
            m_dot->setColour((amber ? CadroPalette::warning() : CadroPalette::success()).resolve(this));
        }
    }

    AppUpdatePhaseSource *m_updates;
    Dot *m_dot;
};

// The sidebar's material: its tint and a hairline along the right edge.
class SidebarBackground : public QWidget
{
public:
    // Never narrower than the design's width nor than its longest row; never squeezed.
    QSize sizeHint() const override { return QWidget::sizeHint().expandedTo(QSize(DefaultAppsSettingsView::sidebarWidth, 0)); }
    // With the Fixed policy set by the view, the sidebar's width follows its rows and the page
    // area takes the rest.
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), CadroPalette::paneFill().resolve(this));
        const qreal line = hairlineWidth(this);
        painter.fillRect(QRectF(width() - line, 0, line, height()), SwissPalette::hairline().resolve(this));
    }
};

class PageArea : public QWidget
{
public:
    // Empty until the view has given the page area its layout; a resize before that does nothing.
    std::function<void()> onResize;

protected:
    void resizeEvent(QResizeEvent *) override
    {
        if (onResize)
            onResize();
    }
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), CadroPalette::backdropEdge().resolve(this));
    }
};

} // namespace

// navigation, defaults and the space interceptor are used without a test and must be set; updates
// may be null. The order of the steps matters: the rows exist before showTab marks them, and the
// margins and compact flag are worked out before the first page is made.
DefaultAppsSettingsView::DefaultAppsSettingsView(Services services, QWidget *parent)
    : QWidget(parent), m_services(std::move(services)), m_sidebar(new SidebarBackground), m_pageArea(new PageArea), m_stack(new QStackedWidget)
{
    setMinimumSize(620, 440);
    auto *root = new QHBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    root->addWidget(m_sidebar);
    root->addWidget(m_pageArea, 1);

    m_sidebar->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    auto *sidebar = new QVBoxLayout(m_sidebar);
    sidebar->setContentsMargins(10, 44, 10, 0);
    sidebar->setSpacing(4);
    SettingsNavigationState &navigation = *m_services.navigation;
    DefaultAppAssociations &defaults = *m_services.defaults;
    for (const SettingsTab tab : allSettingsTabs) {
        auto *row = new SidebarRow(tab);
        if (tab == SettingsTab::spaceGlim) {
            auto *dot = new Dot;
            row->addAccessory(dot, 3);
            FinderSpaceInterceptor *interceptor = m_services.space.interceptor;
            // The lambda holds a bare pointer to the dot. The dot is also the context of the
            // connections below, so they end when it is destroyed.
            auto show = [dot, interceptor] {
                dot->setColour(interceptor->isSpacePreviewReady() ? readyGreen : waitingOrange);
                dot->setAccessibleName(interceptor->spacePreviewStatusText());
            };
            // One loop serves these signals because their pointers have the same type.
            for (auto signal : { &FinderSpaceInterceptor::isAccessibilityGrantedChanged, &FinderSpaceInterceptor::isTapActiveChanged,
                     &FinderSpaceInterceptor::desiredEnabledChanged })
                connect(interceptor, signal, dot, show);
            connect(interceptor, &FinderSpaceInterceptor::enabledRequested, dot, show);
            connect(&interceptor->accessCheck(), &SpaceAccessCheck::stateChanged, dot, show);
            // Called once by hand, as the signals report only later changes.
            show();
        } else if (tab == SettingsTab::defaultApps) {
            auto *badge = new InkLabel(CadroPalette::mutedInk());
            badge->setObjectName(QStringLiteral("sidebar.defaultCount"));
            badge->setTextFormat(Qt::PlainText);
            QFont font = chromeFont(10.5);
            font.setFamily(QStringLiteral("DejaVu Sans Mono"));
            badge->setFont(font);
            row->addAccessory(badge);
            auto show = [row, badge, &defaults] {
                const int count = defaults.defaultCount();
                // A count of zero hides the badge instead of showing 0.
                badge->setText(count > 0 ? qtTrId("settings.default_apps.active_badge_fmt").arg(count) : QString());
                badge->setVisible(count > 0);
                // Showing, hiding or widening the badge changes the row's size hint and with it
                // the width the sidebar needs.
                row->updateGeometry();
            };
            connect(&defaults, &DefaultAppAssociations::handlersChanged, badge, show);
            show();
        }
        connect(row, &QAbstractButton::clicked, this, [this, tab] { selectFromSidebar(tab); });
        sidebar->addWidget(row);
        // Pushed in the order of allSettingsTabs. sidebarRow and showTab index this list with the
        // tab's numeric value, so that order must agree with the enumeration.
        m_rows.push_back(row);
    }
    sidebar->addStretch();
    m_version = new VersionButton(m_services.shortVersion, m_services.updates);
    // Sets the tab directly and not through selectFromSidebar, so this way to the general page
    // logs no event here.
    connect(m_version, &QAbstractButton::clicked, this, [this] { m_services.navigation->setTab(SettingsTab::general); });
    sidebar->addWidget(m_version);

    auto *pageLayout = new QVBoxLayout(m_pageArea);
    pageLayout->setSpacing(0);
    pageLayout->addWidget(m_stack);
    // A child of the view but not of its layout; resizeEvent gives it its place.
    m_dragStrip = new TitlebarDragArea(this);
    m_dragStrip->setObjectName(QStringLiteral("dragStrip"));

    connect(&navigation, &SettingsNavigationState::tabChanged, this, &DefaultAppsSettingsView::showTab);
    connect(&navigation, &SettingsNavigationState::isVisibleChanged, this, &DefaultAppsSettingsView::visibilityChanged);
    connect(&defaults, &DefaultAppAssociations::noticeChanged, this, &DefaultAppsSettingsView::restartNoticeTask);
    // The defaults can be changed from another program while this one is in the background, so
    // they are read again on return.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive && m_services.navigation->isVisible())
            m_services.defaults->refresh();
    });
    // Set only now that the page area has its layout, which layoutPageArea dereferences.
    static_cast<PageArea *>(m_pageArea)->onResize = [this] { layoutPageArea(); };
    layoutPageArea();
    showTab();
    // showTab has already come through here once. This call starts no second refresh, because
    // m_wasVisible is up to date by then.
    visibilityChanged();
    // The model is shared, so a notice may already stand when this view is made; it gets its timer
    // here.
    restartNoticeTask();
}

DefaultAppsSettingsView::~DefaultAppsSettingsView() = default;

std::optional<QString> DefaultAppsSettingsView::manifestShortVersion()
{
    QFile file(QStringLiteral(":/tolvane/Info.json"));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // A missing key, a value of another type and a failed parse end alike: a failed parse gives an
    // empty object, whose value is no string, so nothing is returned.
    const QJsonValue value = QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("CFBundleShortVersionString"));
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

QAbstractButton *DefaultAppsSettingsView::sidebarRow(SettingsTab tab) const
{
    return m_rows[std::size_t(tab)];
}

DefaultAppsPane *DefaultAppsSettingsView::defaultAppsPane() const
{
    return m_defaultsPage;
}

SpaceGlimSettingsView *DefaultAppsSettingsView::spacePage() const
{
    return m_spacePage;
}

QWidget *DefaultAppsSettingsView::currentPage() const
{
    return m_stack->currentWidget();
}

QMargins DefaultAppsSettingsView::pageMargins() const
{
    return m_pageArea->layout()->contentsMargins();
}

void DefaultAppsSettingsView::selectFromSidebar(SettingsTab tab)
{
    SettingsNavigationState &navigation = *m_services.navigation;
    // A click on the current tab ends here and is not logged as a new view.
    if (navigation.tab() == tab)
        return;
    navigation.setTab(tab);
    m_services.analytics->log(AnalyticsEvent::surfaceViewed, AnalyticsParameters().set(AnalyticsParamKey::surface, toRaw(settingsTabSurface(tab))));
}

// Makes the page for tab on first use, with the compact flag of that moment, and hands it to the
// stack, which owns it from then on. Later calls return the same page until layoutPageArea clears
// its pointer.
QWidget *DefaultAppsSettingsView::page(SettingsTab tab)
{
    switch (tab) {
    case SettingsTab::spaceGlim:
        if (!m_spacePage) {
            m_spacePage = new SpaceGlimSettingsView(m_services.space, m_compact);
            m_stack->addWidget(m_spacePage);
        }
        return m_spacePage;
    case SettingsTab::defaultApps:
        if (!m_defaultsPage) {
            m_defaultsPage = new DefaultAppsPane(*m_services.defaults);
            m_stack->addWidget(m_defaultsPage);
        }
        return m_defaultsPage;
    case SettingsTab::general:
        break;
    }
    if (!m_generalPage) {
        // Without a factory an empty widget takes the place, so the stack still has a page to
        // show.
        m_generalPage = m_services.makeGeneralPage ? m_services.makeGeneralPage(m_compact) : new QWidget;
        m_stack->addWidget(m_generalPage);
    }
    return m_generalPage;
}

void DefaultAppsSettingsView::showTab()
{
    const SettingsTab tab = m_services.navigation->tab();
    // Runs over all rows, so that the row of the previous tab loses its mark.
    for (const SettingsTab each : allSettingsTabs)
        static_cast<SidebarRow *>(m_rows[std::size_t(each)])->setSelected(each == tab);
    m_stack->setCurrentWidget(page(tab));
    // Has to follow the switch, because it compares the space page with the stack's current
    // widget.
    visibilityChanged();
    // A page made now may need more width than the window has, in a longer
    // language: the window grows to it rather than squeeze the sidebar and the page.
    QMetaObject::invokeMethod(
        this,
        [self = QPointer<DefaultAppsSettingsView>(this)] {
            QWidget *top = self ? self->window() : nullptr;
            const int least = self ? self->minimumSizeHint().width() : 0;
            // Nothing to do when the view is gone, is itself the window or is already wide enough.
            if (!top || top == self || self->width() >= least)
                return;
            // Keeps what the window has beside the view: with a least width of 700, a view of 620
            // in a window of 640 gives 700 + 640 - 620 = 720.
            const int width = least + top->width() - self->width();
            // The window's minimum is only ever raised here, so a narrower page shown later does
            // not lower it again.
            top->setMinimumWidth(std::max(top->minimumWidth(), width));
            top->resize(width, top->height());
        },
        Qt::QueuedConnection);
}

void DefaultAppsSettingsView::visibilityChanged()
{
    const bool visible = m_services.navigation->isVisible();
    // The space page counts as visible only while the settings are shown and it is the current
    // page.
    if (m_spacePage)
        m_spacePage->setPageVisible(visible && m_stack->currentWidget() == m_spacePage);
    // Reads the defaults only on the change from hidden to visible. Tab switches come through here
    // too and must not start a refresh each time.
    if (visible && !m_wasVisible)
        m_services.defaults->refresh();
    m_wasVisible = visible;
}

// Runs at each notice change, so a new notice does not inherit the time left of the last one. With
// no notice, or while an apply runs, the model gives no timer and the member stays empty.
void DefaultAppsSettingsView::restartNoticeTask()
{
    // The previous task is cancelled by dropping its timer.
    m_noticeTimer = m_services.defaults->clearNoticeAfterDelay();
}

// The margins follow a resize at once, while replacing pages waits for the event loop, since this
// runs inside the page area's resize event.
void DefaultAppsSettingsView::layoutPageArea()
{
    const SettingsPageMetrics metrics = settingsPageMetrics(m_pageArea->size());
    m_pageArea->layout()->setContentsMargins(metrics.sideMargin, metrics.topMargin, metrics.sideMargin, 0);
    if (metrics.compact != m_compact) {
        // Stored before the queued call runs, so the pages made there get the new flag, and
        // further resizes with the same result queue nothing.
        m_compact = metrics.compact;
        // Pages take the compact flag when made: make the space-bar and general pages again, later.
        QPointer<DefaultAppsSettingsView> self(this);
        QMetaObject::invokeMethod(
            this,
            [self] {
                if (!self)
                    return;
                // The default-applications page takes no compact flag, so it is kept as it is.
                for (QWidget *old : { static_cast<QWidget *>(self->m_spacePage.data()), self->m_generalPage.data() }) {
                    if (old) {
                        self->m_stack->removeWidget(old);
                        old->deleteLater();
                    }
                }
                // Both pointers must be empty before showTab, or page() would hand back a page
                // that is about to be deleted.
                self->m_spacePage = nullptr;
                self->m_generalPage = nullptr;
                // Makes only the current tab's page; the other one waits until it is chosen.
                self->showTab();
            },
            Qt::QueuedConnection);
    }
}

void DefaultAppsSettingsView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_dragStrip->setGeometry(0, 0, width(), dragStripHeight);
    // Raised again at each resize, so that it stays above the sidebar and the page area.
    m_dragStrip->raise();
}

} // namespace tolvane
