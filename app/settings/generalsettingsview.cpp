#include "app/settings/generalsettingsview.h"

#include "app/chrome/cadrokit.h"
#include "app/chrome/cadroswitch.h"
#include "app/preview/glasssegmentbutton.h"
#include "app/session/launchatloginmanager.h"
#include "app/settings/minispinner.h"
#include "app/settings/settingspageheader.h"
#include "app/settings/settingspresentation.h"
#include "app/shell/analyticsevent.h"
#include "app/shell/analyticsparameters.h"
#include "app/shell/analyticsservice.h"
#include "shared-views/chrome/chromestyle.h"
#include "shared-views/chrome/symbols.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

namespace tolvane {

namespace {

const AdaptiveColor &tintColour(UpdateRowPresentation::Tint tint)
{
    switch (tint) {
    case UpdateRowPresentation::Tint::green:
        return CadroPalette::success();
    case UpdateRowPresentation::Tint::amber:
        return CadroPalette::warning();
    case UpdateRowPresentation::Tint::ink:
        break;
    }
    return CadroPalette::ink();
}

InkLabel *textLabel(const QString &text, qreal size, const AdaptiveColor &ink, QFont::Weight weight = QFont::Normal, bool wrap = true)
{
    auto *label = new InkLabel(ink);
    label->setTextFormat(Qt::PlainText);
    label->setFont(chromeFont(size, weight));
    label->setWordWrap(wrap);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setText(text);
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return label;
}

// A symbol at a size, hidden from accessibility.
class SymbolMark : public QWidget
{
public:
    SymbolMark(QString symbol, AdaptiveColor tint) : m_symbol(std::move(symbol)), m_tint(tint) { setFixedSize(16, 16); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        Symbols::paint(painter, QRectF(rect()), m_symbol, 14, m_tint.resolve(this));
    }

private:
    QString m_symbol;
    AdaptiveColor m_tint;
};

// The segmented control's capsule backdrop.
class SegmentBackdrop : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(capsulePath(QRectF(rect())), CadroPalette::ink().withOpacity(0.055).resolve(this));
    }
};

// Tile, title and subtitle, then the control: the standard row.
struct StandardRow
{
    QWidget *widget;
    CadroIconTile *tile;
    InkLabel *title;
    InkLabel *subtitle;
};

StandardRow standardRow(const QString &symbol, const AdaptiveColor &tint, const QString &title, const QString &subtitle, QWidget *control, int spacer)
{
    auto *widget = new QWidget;
    auto *row = new QHBoxLayout(widget);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    auto *tile = new CadroIconTile(symbol, 32, tint, false);
    row->addWidget(tile, 0, Qt::AlignVCenter);
    auto *text = new QVBoxLayout;
    text->setSpacing(4);
    InkLabel *titleLabel = textLabel(title, 13.5, CadroPalette::ink(), QFont::DemiBold, false);
    titleLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    InkLabel *subtitleLabel = textLabel(subtitle, 12, CadroPalette::mutedInk());
    text->addWidget(titleLabel);
    text->addWidget(subtitleLabel);
    row->addLayout(text, 1);
    row->addSpacing(spacer);
    row->addWidget(control, 0, Qt::AlignVCenter);
    return { widget, tile, titleLabel, subtitleLabel };
}

QWidget *section(const QString &title, const std::vector<QWidget *> &rows, bool compact)
{
    auto *widget = new QWidget;
    auto *column = new QVBoxLayout(widget);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(9);
    InkLabel *heading = textLabel(title, 12, CadroPalette::mutedInk(), QFont::Medium, false);
    heading->setAccessibleName(title);
    column->addWidget(heading);
    auto *card = new CadroCard(false);
    auto *cardLayout = new QVBoxLayout(card);
    cardLayout->setContentsMargins(0, 0, 0, 0);
    auto *content = new QWidget;
    auto *rowsLayout = new QVBoxLayout(content);
    const int padding = compact ? 14 : 18;
    rowsLayout->setContentsMargins(padding, padding, padding, padding);
    rowsLayout->setSpacing(compact ? 14 : 18);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i > 0)
            rowsLayout->addWidget(new CadroDivider);
        rowsLayout->addWidget(rows[i]);
    }
    cardLayout->addWidget(content);
    column->addWidget(card);
    return widget;
}

void logSetting(AnalyticsService &analytics, const QString &key, const QString &value, const std::optional<AnalyticsResult> &result = std::nullopt)
{
    AnalyticsParameters parameters;
    parameters.set(AnalyticsParamKey::origin, toRaw(AnalyticsOrigin::settings))
        .set(AnalyticsParamKey::settingKey, key)
        .set(AnalyticsParamKey::settingValue, value);
    if (result)
        parameters.set(AnalyticsParamKey::result, toRaw(*result));
    analytics.log(AnalyticsEvent::settingChanged, parameters);
}

QString onOff(bool on)
{
    return toRaw(on ? AnalyticsSettingValue::on : AnalyticsSettingValue::off);
}

} // namespace

LanguageMenuButton::LanguageMenuButton(AppPreferences &prefs, AnalyticsService &analytics, QWidget *parent)
    : QWidget(parent), m_prefs(prefs), m_analytics(analytics), m_button(new CadroPillButton({}, CadroPillButton::Appearance::glass))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_button);
    m_button->setObjectName(QStringLiteral("languageMenu"));
    connect(m_button, &QAbstractButton::clicked, this, &LanguageMenuButton::showMenu);
    connect(&m_prefs, &AppPreferences::appLanguageChanged, this, &LanguageMenuButton::showSelection);
    showSelection();
}

void LanguageMenuButton::showSelection()
{
    // The pill names the language; the chevron is part of its text.
    m_button->setText(displayName(m_prefs.appLanguage()) + QStringLiteral("  \u2195"));
    m_button->setAccessibleName(displayName(m_prefs.appLanguage()));
    m_button->updateGeometry();
}

std::unique_ptr<QMenu> LanguageMenuButton::makeMenu() const
{
    auto menu = std::make_unique<QMenu>();
    for (const AppLanguageOption option : allAppLanguageOptions) {
        QAction *item = menu->addAction(displayName(option));
        item->setData(toRaw(option));
        item->setCheckable(true);
        item->setChecked(option == m_prefs.appLanguage());
    }
    return menu;
}

QPoint LanguageMenuButton::menuPosition() const
{
    return m_button->mapToGlobal(m_button->rect().bottomLeft() + QPoint(0, 4));
}

void LanguageMenuButton::showMenu()
{
    m_menu = makeMenu();
    QMenu *menu = m_menu.get();
    connect(menu, &QMenu::triggered, this, [this](QAction *item) {
        const QVariant data = item->data();
        // The menu goes after the choice, not from inside its own signal.
        QMetaObject::invokeMethod(
            this,
            [this, data] {
                m_menu.reset();
                choose(data);
            },
            Qt::QueuedConnection);
    });
    menu->popup(menuPosition());
}

void LanguageMenuButton::choose(const QVariant &data)
{
    if (data.typeId() != QMetaType::QString)
        return;
    if (const std::optional<AppLanguageOption> option = appLanguageOptionFromRaw(data.toString()))
        apply(*option);
}

void LanguageMenuButton::apply(AppLanguageOption option)
{
    if (option == m_prefs.appLanguage())
        return;
    m_prefs.setAppLanguage(option);
    logSetting(m_analytics, QStringLiteral("language"),
        toRaw(option == AppLanguageOption::system ? AnalyticsSettingValue::system : AnalyticsSettingValue::explicit_));
}

GeneralSettingsView::GeneralSettingsView(Services services, bool compact, QWidget *parent) : QWidget(parent), m_services(std::move(services))
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    outer->addWidget(scroll);
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 24);
    column->setSpacing(compact ? 16 : 22);
    column->addWidget(new SettingsPageHeader(SettingsTab::general));

    // Appearance.
    auto *segments = new SegmentBackdrop;
    auto *segmentRow = new QHBoxLayout(segments);
    segmentRow->setContentsMargins(2, 2, 2, 2);
    segmentRow->setSpacing(2);
    for (const AppAppearanceMode mode : allAppAppearanceModes) {
        auto *segment = new GlassSegmentButton(title(mode), {}, false);
        segment->setObjectName(QStringLiteral("appearance.") + toRaw(mode));
        connect(segment, &QAbstractButton::clicked, this, [this, mode] { chooseAppearance(mode); });
        segmentRow->addWidget(segment);
        m_segments.push_back(segment);
    }
    segments->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    QWidget *appearance = standardRow("circle.lefthalf.filled"_sym, CadroPalette::ink(), qtTrId("settings.appearance.title"),
        qtTrId("settings.appearance.subtitle"), segments, 8)
                              .widget;

    auto *languageBlock = new QWidget;
    auto *languageColumn = new QVBoxLayout(languageBlock);
    languageColumn->setContentsMargins(0, 0, 0, 0);
    languageColumn->setSpacing(10);
    m_language = new LanguageMenuButton(*m_services.prefs, *m_services.analytics);
    languageColumn->addWidget(standardRow("character.book.closed"_sym, CadroPalette::ink(), qtTrId("settings.language.title"),
        qtTrId("settings.language.subtitle"), m_language, 8)
                                  .widget);
    m_relaunchHint = new QWidget;
    auto *hint = new QHBoxLayout(m_relaunchHint);
    hint->setContentsMargins(0, 0, 0, 0);
    hint->setSpacing(8);
    hint->addWidget(new SymbolMark("arrow.clockwise.circle"_sym, CadroPalette::warning()));
    hint->addWidget(textLabel(qtTrId("settings.language.relaunch_hint"), 11.5, CadroPalette::mutedInk()), 1);
    m_relaunch = new AccentActionButton(qtTrId("settings.language.relaunch_action"), 26, 12, 11.5);
    hint->addWidget(m_relaunch);
    languageColumn->addWidget(m_relaunchHint);
    connect(m_relaunch, &QAbstractButton::clicked, this, [this] {
        if (m_services.relaunch)
            m_services.relaunch();
    });
    column->addWidget(section(qtTrId("settings.general.appearance"), { appearance, languageBlock }, compact));

    // Behaviour: launch at login.
    auto *loginBlock = new QWidget;
    auto *loginColumn = new QVBoxLayout(loginBlock);
    loginColumn->setContentsMargins(0, 0, 0, 0);
    loginColumn->setSpacing(10);
    m_loginSwitch = new CadroSwitch(CadroPalette::success());
    m_loginSwitch->setAccessibleName(qtTrId("settings.launch_at_login.title"));
    const StandardRow login = standardRow("power"_sym, CadroPalette::ink(), qtTrId("settings.launch_at_login.title"),
        qtTrId("settings.launch_at_login.subtitle"), m_loginSwitch, 0);
    m_loginTile = login.tile;
    loginColumn->addWidget(login.widget);
    m_approvalHint = new QWidget;
    auto *approval = new QHBoxLayout(m_approvalHint);
    approval->setContentsMargins(0, 0, 0, 0);
    approval->setSpacing(8);
    approval->addWidget(new SymbolMark("exclamationmark.circle"_sym, CadroPalette::warning()));
    approval->addWidget(textLabel(qtTrId("settings.launch_at_login.approval_hint"), 11.5, CadroPalette::mutedInk()), 1);
    auto *openItems = new CadroPillButton(qtTrId("settings.launch_at_login.open_login_items"), CadroPillButton::Appearance::secondary);
    approval->addWidget(openItems);
    connect(openItems, &QAbstractButton::clicked, this, [this] {
        if (m_services.openLoginItems)
            m_services.openLoginItems();
    });
    loginColumn->addWidget(m_approvalHint);
    m_loginError = textLabel({}, 11.5, CadroPalette::warning());
    loginColumn->addWidget(m_loginError);
    connect(m_loginSwitch, &QAbstractButton::clicked, this, &GeneralSettingsView::flipLogin);
    column->addWidget(section(qtTrId("settings.general.behavior"), { loginBlock }, compact));

    // Updates.
    auto *updateControl = new QWidget;
    auto *updateButtonRow = new QHBoxLayout(updateControl);
    updateButtonRow->setContentsMargins(0, 0, 0, 0);
    updateButtonRow->setSpacing(6);
    m_updateSpinner = new MiniSpinner;
    updateButtonRow->addWidget(m_updateSpinner);
    m_updateButton = new CadroPillButton({}, CadroPillButton::Appearance::secondary);
    updateButtonRow->addWidget(m_updateButton);
    const StandardRow update = standardRow("arrow.triangle.2.circlepath"_sym, CadroPalette::ink(),
        qtTrId("settings.updates.current_version_fmt").arg(m_services.currentVersion), {}, updateControl, 8);
    m_updateTile = update.tile;
    m_updateStatus = update.subtitle;
    connect(m_updateButton, &QAbstractButton::clicked, this, [this] {
        const bool badge = updateRowPresentation(m_services.updates->phase(), {}).performs;
        if (badge)
            m_services.updates->performUpdateAction(false, AnalyticsSurface::general);
        else if (m_services.checkForUpdates)
            m_services.checkForUpdates();
    });
    m_autoSwitch = new CadroSwitch(CadroPalette::success());
    m_autoSwitch->setAccessibleName(qtTrId("settings.updates.auto_check.title"));
    QWidget *automatic = standardRow("clock.arrow.circlepath"_sym, CadroPalette::ink(), qtTrId("settings.updates.auto_check.title"),
        qtTrId("settings.updates.auto_check.subtitle"), m_autoSwitch, 0)
                             .widget;
    connect(m_autoSwitch, &QAbstractButton::clicked, this, &GeneralSettingsView::flipAutomaticChecks);
    column->addWidget(section(qtTrId("settings.general.updates"), { update.widget, automatic }, compact));
    column->addStretch();
    scroll->setWidget(content);
    content->setAutoFillBackground(false);

    connect(m_services.prefs, &AppPreferences::appearanceModeChanged, this, &GeneralSettingsView::showAppearance);
    connect(m_services.prefs, &AppPreferences::appLanguageChanged, this, &GeneralSettingsView::showLanguage);
    connect(m_services.loginItem, &LaunchAtLoginManager::statusChanged, this, &GeneralSettingsView::showLogin);
    connect(m_services.loginItem, &LaunchAtLoginManager::errorMessageChanged, this, &GeneralSettingsView::showLogin);
    connect(m_services.updates, &AppUpdatePhaseSource::phaseChanged, this, &GeneralSettingsView::showUpdates);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive && isVisible())
            m_services.loginItem->refresh();
    });
    showAppearance();
    showLanguage();
    showLogin();
    showUpdates();
}

GeneralSettingsView::~GeneralSettingsView() = default;

void GeneralSettingsView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_services.loginItem->refresh();
}

void GeneralSettingsView::chooseAppearance(AppAppearanceMode mode)
{
    if (mode == m_services.prefs->appearanceMode()) {
        showAppearance();
        return;
    }
    m_services.prefs->setAppearanceMode(mode);
    logSetting(*m_services.analytics, QStringLiteral("appearance"), toRaw(mode));
}

void GeneralSettingsView::flipLogin(bool on)
{
    LaunchAtLoginManager &login = *m_services.loginItem;
    login.setEnabled(on);
    const AnalyticsResult result = login.status() == LoginItemStatus::requiresApproval ? AnalyticsResult::pending
        : login.hasErrorMessage()                                                     ? AnalyticsResult::failed
                                                                                      : AnalyticsResult::success;
    logSetting(*m_services.analytics, QStringLiteral("login"), onOff(on), result);
    // The switch shows the real status, whatever was asked.
    showLogin();
}

void GeneralSettingsView::flipAutomaticChecks(bool on)
{
    if (on != m_services.automaticChecks()) {
        m_services.setAutomaticChecks(on);
        logSetting(*m_services.analytics, QStringLiteral("auto_check"), onOff(on));
    }
    showUpdates();
}

void GeneralSettingsView::showAppearance()
{
    for (std::size_t i = 0; i < m_segments.size(); ++i)
        static_cast<GlassSegmentButton *>(m_segments[i])->setSelected(allAppAppearanceModes[i] == m_services.prefs->appearanceMode());
}

void GeneralSettingsView::showLanguage()
{
    m_relaunchHint->setVisible(m_services.prefs->appLanguage() != m_services.prefs->launchedLanguage());
}

void GeneralSettingsView::showLogin()
{
    LaunchAtLoginManager &login = *m_services.loginItem;
    const LoginItemStatus status = login.status();
    m_loginTile->setTint(status == LoginItemStatus::enabled ? CadroPalette::success()
            : status == LoginItemStatus::requiresApproval   ? CadroPalette::warning()
                                                            : CadroPalette::ink());
    {
        const QSignalBlocker quiet(m_loginSwitch);
        m_loginSwitch->setChecked(status == LoginItemStatus::enabled);
        m_loginSwitch->update();
    }
    const bool approval = status == LoginItemStatus::requiresApproval;
    m_approvalHint->setVisible(approval);
    m_loginError->setText(login.errorMessage());
    m_loginError->setVisible(!approval && login.hasErrorMessage());
}

void GeneralSettingsView::showUpdates()
{
    const UpdateRowPresentation row
        = updateRowPresentation(m_services.updates->phase(), m_services.lastCheckedAt ? m_services.lastCheckedAt() : std::nullopt);
    m_updateTile->setTint(tintColour(row.tile));
    m_updateStatus->setInk(row.attention ? CadroPalette::warning() : CadroPalette::mutedInk());
    m_updateStatus->setText(row.status);
    m_updateButton->setText(row.action);
    m_updateButton->updateGeometry();
    m_updateButton->setEnabled(row.enabled);
    m_updateSpinner->setVisible(row.spinner);
    m_updateButton->setAppearance(row.primary ? CadroPillButton::Appearance::primary : CadroPillButton::Appearance::secondary);
    {
        const QSignalBlocker quiet(m_autoSwitch);
        m_autoSwitch->setChecked(m_services.automaticChecks && m_services.automaticChecks());
        m_autoSwitch->update();
    }
}

} // namespace tolvane
