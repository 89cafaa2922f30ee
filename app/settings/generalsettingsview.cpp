/*
 * Builds the General settings page as cards of rows and keeps the controls in step with the
 * preferences, the login item and the update source. A control's handler writes to the model or
 * calls a callback in Services, and usually logs an analytics event. The show methods run the
 * other way: each reads the current model state and repaints its controls, either from a change
 * signal or straight from a handler. The model, not the widget, therefore decides what a control
 * shows, and a refused change puts the control back. The constructor builds the widgets first,
 * then connects the signals, then calls each show method once, because those methods dereference
 * the widgets. LanguageMenuButton follows the same pattern on a smaller scale, for the language
 * pill and its popup menu.
 */
#include "app/settings/generalsettingsview.h"

#include "app/chrome/cadrokit.h"
#include "app/chrome/cadroswitch.h"
#include "app/chrome/websitelink.h"
#include "app/preview/glasssegmentbutton.h"
#include "app/session/launchatloginmanager.h"
#include "app/settings/minispinner.h"
#include "app/settings/settingspageheader.h"
#include "app/settings/settingspresentation.h"
#include "app/analytics/analyticsevent.h"
#include "app/analytics/analyticsparameters.h"
#include "app/analytics/analyticsservice.h"
#include "shared-views/chrome/chromestyle.h"
#include "shared-views/chrome/readingcanvastheme.h"
#include "shared-views/chrome/readingpickers.h"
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

// Maps a presentation tint to a palette colour. Ink breaks out of the switch to the final return,
// so the function returns a colour on every path. The adaptive colour is passed on unresolved, and
// light or dark is settled where it is painted.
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

// Makes the page's labels. The label has no parent yet, so the caller must put it in a layout that
// belongs to a widget.
InkLabel *textLabel(const QString &text, qreal size, const AdaptiveColor &ink, QFont::Weight weight = QFont::Normal, bool wrap = true)
{
    auto *label = new InkLabel(ink);
    // Plain text keeps translated strings, file names and error messages from being read as rich
    // text when they contain markup characters.
    label->setTextFormat(Qt::PlainText);
    label->setFont(chromeFont(size, weight));
    label->setWordWrap(wrap);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setText(text);
    // A wrapped text's height follows its width, in whatever row it sits.
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Only a wrapping label ties its height to its width. Without this the layout could give a
    // subtitle that needs two lines the height of one.
    policy.setHeightForWidth(wrap);
    label->setSizePolicy(policy);
    return label;
}

// A symbol at a size, hidden from accessibility.
class SymbolMark : public QWidget
{
public:
    // The widget is fixed at 16 by 16 and paints a 14 point symbol inside it. The tint is stored
    // unresolved and resolved on each paint, so the mark follows a change of colour scheme.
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
    // These pointers are plain references into the widget tree. The tile, title and subtitle live
    // and die with the row widget, so keep them no longer than the page itself.
    QWidget *widget;
    CadroIconTile *tile;
    InkLabel *title;
    InkLabel *subtitle;
};

// Builds one row and hands back the parts a caller may want to update later. The control is
// reparented to the row. The spacer is an extra gap before the control, on top of the layout's own
// 12: 8 for pills and segments, 0 for switches.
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
    // A label that does not wrap normally demands the width of its whole text. Ignoring the size
    // hint lets a long title be cut off instead of pushing the control out of the page, which has
    // no horizontal scroll bar.
    titleLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    InkLabel *subtitleLabel = textLabel(subtitle, 12, CadroPalette::mutedInk());
    text->addWidget(titleLabel);
    text->addWidget(subtitleLabel);
    // The stretch of 1 gives the spare width to the text column, so the control stays at its own
    // size on the trailing edge.
    row->addLayout(text, 1);
    row->addSpacing(spacer);
    row->addWidget(control, 0, Qt::AlignVCenter);
    return { widget, tile, titleLabel, subtitleLabel };
}

// Stacks a heading over a card that holds the given rows. The rows become children of the card's
// content widget, so a row can be passed to one section only. Compact tightens the padding and the
// row spacing from 18 to 14.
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
        // Dividers go between rows, never before the first or after the last: two rows get one
        // divider.
        if (i > 0)
            rowsLayout->addWidget(new CadroDivider);
        rowsLayout->addWidget(rows[i]);
    }
    cardLayout->addWidget(content);
    column->addWidget(card);
    return widget;
}

// Logs one changed setting with the settings page as its origin. The result parameter is left out
// altogether when none is given; of the callers here, only the login switch passes one, because
// its request can fail or wait for approval.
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

// One reading theme: a sample in the theme's paper and ink, its name under it.
class ThemeCard : public QAbstractButton
{
public:
    // The height is the sample, a gap of 7 and a name line of 16: 54 + 7 + 16 = 77 when compact,
    // 65 + 7 + 16 = 88 otherwise. paintEvent places the name with the same 7 and 16, so change
    // them together.
    ThemeCard(ReadingCanvasTheme theme, bool compact) : m_theme(theme), m_sampleHeight(compact ? 54 : 65)
    {
        setObjectName(QStringLiteral("theme.") + toRaw(theme));
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setFixedHeight(m_sampleHeight + 7 + 16);
        setText(name());
        setAccessibleName(name());
    }

    // Takes the selection and the reading size from the view and repaints. It hides
    // QWidget::show() for code that holds a ThemeCard pointer, and it does not change the card's
    // visibility. The checked state is set as well, so that accessibility can report the
    // selection.
    void show(bool selected, int fontSize)
    {
        m_selected = selected;
        m_fontSize = fontSize;
        setCheckable(true);
        setChecked(selected);
        update();
    }
    bool isSelected() const { return m_selected; }

    QString name() const
    {
        switch (m_theme) {
        case ReadingCanvasTheme::swiss:
            return qtTrId("settings.reading.swiss");
        case ReadingCanvasTheme::sepia:
            return qtTrId("md.appearance.sepia");
        case ReadingCanvasTheme::green:
            break;
        }
        return qtTrId("settings.reading.green");
    }

protected:
    // Empty on purpose: a checkable button would otherwise toggle itself on a click. The card
    // changes only when show() is called with the stored theme, so clicking the selected card
    // cannot uncheck it.
    void nextCheckState() override { }
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor paper, ink;
        // The paper and ink are fixed colours, not adaptive ones, because the sample shows the
        // reading theme itself and must look the same in light and dark mode.
        switch (m_theme) {
        case ReadingCanvasTheme::swiss:
            paper = QColor::fromRgbF(0.99f, 0.99f, 0.99f);
            ink = QColor::fromRgbF(0.12f, 0.12f, 0.12f);
            break;
        case ReadingCanvasTheme::sepia:
            paper = QColor(0xF7, 0xF0, 0xE2);
            ink = QColor(0x33, 0x29, 0x20);
            break;
        case ReadingCanvasTheme::green:
            paper = QColor(0xE3, 0xED, 0xCD);
            ink = QColor(0x1F, 0x2D, 0x21);
            break;
        }
        const QRectF sample(0, 0, width(), m_sampleHeight);
        QPainterPath path;
        path.addRoundedRect(sample, 9, 9);
        painter.fillPath(path, paper);
        // A stroke is centred on its path, so the outline is inset by half the line width to stay
        // inside the sample. Selected, the line is 1.5, which gives an inset of 0.75 and a corner
        // radius of 8.25 instead of 9.
        const qreal line = m_selected ? 1.5 : hairlineWidth(this);
        QPainterPath outline;
        outline.addRoundedRect(sample.adjusted(line / 2, line / 2, -line / 2, -line / 2), 9 - line / 2, 9 - line / 2);
        const AdaptiveColor border { 0x09090B, 0xFFFFFF, 0.15, 0.16 };
        painter.strokePath(outline, QPen(m_selected ? CadroPalette::ink().resolve(this) : border.resolve(this), line));
        painter.setPen(ink);
        // The sample is drawn 6 larger than the chosen reading size, so a size of 15 is shown at
        // 21, and the cards change as the stepper moves.
        painter.setFont(serifFont(m_fontSize + 6, QFont::Medium));
        painter.drawText(sample, Qt::AlignCenter, qtTrId("reading.sample"));
        // The check mark sits on the paper, 6 in from the top and right edges, and so uses the
        // theme's ink. The name below sits on the card background and uses the palette instead.
        if (m_selected)
            Symbols::paint(painter, QRectF(width() - 6 - 14, 6, 14, 14), "checkmark.circle.fill"_sym, 13, ink);
        painter.setPen((m_selected ? CadroPalette::ink() : CadroPalette::mutedInk()).resolve(this));
        painter.setFont(chromeFont(11.5, m_selected ? QFont::DemiBold : QFont::Normal));
        painter.drawText(QRectF(0, m_sampleHeight + 7, width(), 16), Qt::AlignHCenter | Qt::AlignTop, name());
    }

private:
    ReadingCanvasTheme m_theme;
    int m_sampleHeight;
    bool m_selected = false;
    int m_fontSize = 15;
};

// A minus or plus step of the font-size stepper.
class StepButton : public QAbstractButton
{
public:
    // The label is never painted; it serves as the button's text and accessible name, since the
    // symbol alone says nothing to a screen reader.
    StepButton(QString symbol, const QString &label) : m_symbol(std::move(symbol))
    {
        setFixedSize(34, 28);
        setCursor(Qt::PointingHandCursor);
        setAccessibleName(label);
        setText(label);
    }

protected:
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor colour = CadroPalette::ink().resolve(this);
        // The button paints itself, so the disabled look has to be made here. showReading disables
        // a step at the end of the range.
        if (!isEnabled())
            colour.setAlphaF(0.3f);
        Symbols::paint(painter, QRectF(rect()), m_symbol, 11, colour);
    }

private:
    QString m_symbol;
};

// One capsule behind the minus button, the size and the plus button, so that the three read as a
// single control.
class StepperBackdrop : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(capsulePath(QRectF(rect())), CadroPalette::ink().withOpacity(0.05).resolve(this));
    }
};

CadroPillButton *linkButton(const QString &title)
{
    // The arrow is part of the title.
    return new CadroPillButton(title + QStringLiteral(" ↗"), CadroPillButton::Appearance::glass);
}

// Logs that a support action was requested, not how it ended. The callers log before they invoke
// their callback.
void logFileAction(AnalyticsService &analytics, AnalyticsFileAction command)
{
    analytics.log(AnalyticsEvent::fileAction,
        AnalyticsParameters()
            .set(AnalyticsParamKey::surface, toRaw(AnalyticsSurface::general))
            .set(AnalyticsParamKey::result, toRaw(AnalyticsResult::requested))
            .set(AnalyticsParamKey::fileCommand, toRaw(command)));
}

} // namespace

// Keeps references to the preferences and the analytics service, so both must outlive the widget.
// The pill is created without a parent and gets this widget as its parent when it joins the
// layout.
LanguageMenuButton::LanguageMenuButton(AppPreferences &prefs, AnalyticsService &analytics, QWidget *parent)
    : QWidget(parent), m_prefs(prefs), m_analytics(analytics), m_button(new CadroPillButton({}, CadroPillButton::Appearance::glass))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The pill keeps to the row's trailing edge while its width follows the name.
    layout->addStretch();
    layout->addWidget(m_button);
    m_button->setObjectName(QStringLiteral("languageMenu"));
    connect(m_button, &QAbstractButton::clicked, this, &LanguageMenuButton::showMenu);
    connect(&m_prefs, &AppPreferences::appLanguageChanged, this, &LanguageMenuButton::showSelection);
    // The pill was created with an empty title, so it needs one explicit fill; after that
    // appLanguageChanged keeps it current.
    showSelection();
}

void LanguageMenuButton::showSelection()
{
    // The pill names the language; the chevron is part of its text.
    m_button->setText(displayName(m_prefs.appLanguage()) + QStringLiteral("  \u2195"));
    // The accessible name leaves out the arrow, which is decoration. The geometry update after it
    // lets the layout fit the pill to a shorter or longer language name.
    m_button->setAccessibleName(displayName(m_prefs.appLanguage()));
    m_button->updateGeometry();
}

// Builds a fresh menu with the current language checked. Each item carries the option's raw string
// as its data, which choose() turns back into an option. The menu has no parent, so the returned
// pointer is its sole owner.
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
    // popup() returns at once, so the menu has to live in a member rather than on the stack.
    // Assigning here also destroys the menu left from an earlier opening that was dismissed
    // without a choice.
    m_menu = makeMenu();
    QMenu *menu = m_menu.get();
    connect(menu, &QMenu::triggered, this, [this](QAction *item) {
        // The data is copied out now because the action is destroyed with the menu before choose()
        // runs.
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

// Data that is not a string, or a string that matches no option, is ignored and the language stays
// as it is.
void LanguageMenuButton::choose(const QVariant &data)
{
    if (data.typeId() != QMetaType::QString)
        return;
    if (const std::optional<AppLanguageOption> option = appLanguageOptionFromRaw(data.toString()))
        apply(*option);
}

// Choosing the language already set neither writes nor logs. Otherwise the pill's text is not
// touched here; it follows through appLanguageChanged.
void LanguageMenuButton::apply(AppLanguageOption option)
{
    if (option == m_prefs.appLanguage())
        return;
    m_prefs.setAppLanguage(option);
    // The event says only whether the choice was the system setting or an explicit language. It
    // does not say which language.
    logSetting(
        m_analytics, QStringLiteral("language"), toRaw(option == AppLanguageOption::system ? AnalyticsSettingValue::system : AnalyticsSettingValue::explicit_));
}

// The preferences, analytics, login item and update source are dereferenced here and in later
// handlers, so they must be non-null and outlive the view. The widgets are created without parents
// and join the page's tree through the layouts.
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
    // Starts empty, is filled and shown by showSaveError, and takes no room in the column while
    // hidden.
    m_saveError = textLabel({}, 11.5, CadroPalette::warning());
    m_saveError->setObjectName(QStringLiteral("settings.saveError"));
    column->addWidget(m_saveError);

    // Appearance.
    auto *segments = new SegmentBackdrop;
    auto *segmentRow = new QHBoxLayout(segments);
    segmentRow->setContentsMargins(2, 2, 2, 2);
    segmentRow->setSpacing(2);
    // The buttons are added in the order of allAppAppearanceModes, and showAppearance pairs the
    // two lists by index. Adding or reordering a segment by hand would mark the wrong one.
    for (const AppAppearanceMode mode : allAppAppearanceModes) {
        auto *segment = new GlassSegmentButton(title(mode), {}, false);
        segment->setObjectName(QStringLiteral("appearance.") + toRaw(mode));
        connect(segment, &QAbstractButton::clicked, this, [this, mode] { chooseAppearance(mode); });
        segmentRow->addWidget(segment);
        m_segments.push_back(segment);
    }
    // The fixed policy keeps the capsule as wide as its segments, leaving the rest of the row to
    // the title and subtitle.
    segments->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    QWidget *appearance = standardRow(
        "circle.lefthalf.filled"_sym, CadroPalette::ink(), qtTrId("settings.appearance.title"), qtTrId("settings.appearance.subtitle"), segments, 8)
                              .widget;

    auto *languageBlock = new QWidget;
    auto *languageColumn = new QVBoxLayout(languageBlock);
    languageColumn->setContentsMargins(0, 0, 0, 0);
    languageColumn->setSpacing(10);
    m_language = new LanguageMenuButton(*m_services.prefs, *m_services.analytics);
    languageColumn->addWidget(
        standardRow("character.book.closed"_sym, CadroPalette::ink(), qtTrId("settings.language.title"), qtTrId("settings.language.subtitle"), m_language, 8)
            .widget);
    // Sits inside the language block rather than as a row of its own, so that no divider separates
    // it from the setting it belongs to.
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
    const StandardRow login = standardRow(
        "power"_sym, CadroPalette::ink(), qtTrId("settings.launch_at_login.title"), qtTrId("settings.launch_at_login.subtitle"), m_loginSwitch, 0);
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
    // The handlers listen to clicked, which setChecked() does not emit, so refreshing a switch
    // from the model cannot start another change. The signal passes on the state after the click.
    connect(m_loginSwitch, &QAbstractButton::clicked, this, &GeneralSettingsView::flipLogin);
    m_dockSwitch = new CadroSwitch(CadroPalette::success());
    m_dockSwitch->setAccessibleName(qtTrId("settings.hide_dock.title"));
    QWidget *dock
        = standardRow("dock.rectangle"_sym, CadroPalette::ink(), qtTrId("settings.hide_dock.title"), qtTrId("settings.hide_dock.subtitle"), m_dockSwitch, 0)
              .widget;
    connect(m_dockSwitch, &QAbstractButton::clicked, this, [this](bool on) {
        if (on != m_services.prefs->hideDockIcon()) {
            m_services.prefs->setHideDockIcon(on);
            logSetting(*m_services.analytics, QStringLiteral("hide_dock"), onOff(on));
        }
        // Runs even when nothing was written, so the switch always ends on the stored preference.
        showDock();
    });
    column->addWidget(section(qtTrId("settings.general.behavior"), { loginBlock, dock }, compact));

    // Updates.
    auto *updateControl = new QWidget;
    auto *updateButtonRow = new QHBoxLayout(updateControl);
    updateButtonRow->setContentsMargins(0, 0, 0, 0);
    updateButtonRow->setSpacing(6);
    m_updateSpinner = new MiniSpinner;
    updateButtonRow->addWidget(m_updateSpinner);
    m_updateButton = new CadroPillButton({}, CadroPillButton::Appearance::secondary);
    updateButtonRow->addWidget(m_updateButton);
    // The version in the title is set once, here. The subtitle starts empty, and showUpdates fills
    // it with the update status.
    const StandardRow update = standardRow("arrow.triangle.2.circlepath"_sym, CadroPalette::ink(),
        qtTrId("settings.updates.current_version_fmt").arg(m_services.currentVersion), {}, updateControl, 8);
    m_updateTile = update.tile;
    m_updateStatus = update.subtitle;
    connect(m_updateButton, &QAbstractButton::clicked, this, [this] {
        // The phase is read again at the time of the click. Only the performs flag matters here,
        // so no last-checked time is passed. When it is set the button carries out the pending
        // update action; otherwise it asks for a new check.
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

    // Reading: the theme cards and the font size.
    m_compact = compact;
    auto *themes = new QWidget;
    auto *themeRow = new QHBoxLayout(themes);
    themeRow->setContentsMargins(0, 0, 0, 0);
    themeRow->setSpacing(10);
    themes->setAccessibleName(qtTrId("md.appearance.canvas"));
    // As with the segments, the cards must keep the order of allReadingCanvasThemes, because
    // showReading matches them by index.
    for (const ReadingCanvasTheme theme : allReadingCanvasThemes) {
        auto *card = new ThemeCard(theme, compact);
        connect(card, &QAbstractButton::clicked, this, [this, theme] {
            if (theme == m_services.prefs->markdownCanvasTheme())
                return;
            m_services.prefs->setMarkdownCanvasTheme(theme);
            logSetting(*m_services.analytics, QStringLiteral("reading_theme"), toRaw(theme));
        });
        themeRow->addWidget(card);
        m_themeCards.push_back(card);
    }
    auto *size = new QWidget;
    auto *sizeRow = new QHBoxLayout(size);
    sizeRow->setContentsMargins(0, 0, 0, 0);
    InkLabel *sizeLabel = textLabel(qtTrId("md.appearance.font_size"), 13, CadroPalette::ink(), QFont::Medium, false);
    sizeLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    sizeRow->addWidget(sizeLabel, 1);
    auto *stepper = new StepperBackdrop;
    auto *stepperRow = new QHBoxLayout(stepper);
    stepperRow->setContentsMargins(0, 0, 0, 0);
    stepperRow->setSpacing(0);
    m_decrease = new StepButton("minus"_sym, qtTrId("settings.reading.decrease"));
    m_increase = new StepButton("plus"_sym, qtTrId("settings.reading.increase"));
    m_fontSize = textLabel({}, 12, CadroPalette::ink(), QFont::Medium, false);
    m_fontSize->setAlignment(Qt::AlignCenter);
    // A fixed width keeps the minus and plus buttons in place while the number between them
    // changes.
    m_fontSize->setFixedWidth(54);
    stepperRow->addWidget(m_decrease);
    stepperRow->addWidget(m_fontSize);
    stepperRow->addWidget(m_increase);
    sizeRow->addWidget(stepper);
    connect(m_decrease, &QAbstractButton::clicked, this, [this] { stepFontSize(-1); });
    connect(m_increase, &QAbstractButton::clicked, this, [this] { stepFontSize(1); });
    column->addWidget(section(qtTrId("settings.general.reading"), { themes, size }, compact));

    // Support: feedback and the web site.
    m_feedback = linkButton(qtTrId("feedback.action.send"));
    QWidget *feedback = standardRow("envelope.open"_sym, CadroPalette::ink(), qtTrId("feedback.settings.title"),
        qtTrId("feedback.settings.subtitle_fmt").arg(m_services.feedbackAddress), m_feedback, 8)
                            .widget;
    connect(m_feedback, &QAbstractButton::clicked, this, [this] {
        logFileAction(*m_services.analytics, AnalyticsFileAction::feedback);
        if (m_services.sendFeedback)
            m_services.sendFeedback();
    });
    m_website = linkButton(qtTrId("settings.website.open"));
    const QUrl site = websiteLinkUrl(m_services.websiteAddress);
    QWidget *website = standardRow("globe"_sym, CadroPalette::ink(), qtTrId("settings.website.title"), site.host(), m_website, 8).widget;
    // The click is logged whether or not the address passes the test below. Only a valid http or
    // https URL reaches openUrl, so an address with another scheme opens nothing.
    connect(m_website, &QAbstractButton::clicked, this, [this] {
        logFileAction(*m_services.analytics, AnalyticsFileAction::website);
        const QUrl url = websiteLinkUrl(m_services.websiteAddress);
        const bool web = url.isValid() && (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"));
        if (web && m_services.openUrl)
            m_services.openUrl(url);
    });
    column->addWidget(section(qtTrId("settings.general.support"), { feedback, website }, compact));
    column->addStretch();
    scroll->setWidget(content);
    // This has to follow setWidget(), which turns autoFillBackground on for the widget it takes.
    // Set earlier, it would be undone and the page would paint over the window's background.
    content->setAutoFillBackground(false);

    // From here on the models drive the controls. The login item has two signals on one slot
    // because the status and the error message can change separately and showLogin draws both.
    connect(m_services.prefs, &AppPreferences::appearanceModeChanged, this, &GeneralSettingsView::showAppearance);
    connect(m_services.prefs, &AppPreferences::appLanguageChanged, this, &GeneralSettingsView::showLanguage);
    connect(m_services.loginItem, &LaunchAtLoginManager::statusChanged, this, &GeneralSettingsView::showLogin);
    connect(m_services.loginItem, &LaunchAtLoginManager::errorMessageChanged, this, &GeneralSettingsView::showLogin);
    connect(m_services.updates, &AppUpdatePhaseSource::phaseChanged, this, &GeneralSettingsView::showUpdates);
    connect(m_services.prefs, &AppPreferences::hideDockIconChanged, this, &GeneralSettingsView::showDock);
    connect(m_services.prefs, &AppPreferences::settingsWriteFailureChanged, this, &GeneralSettingsView::showSaveError);
    connect(m_services.prefs, &AppPreferences::markdownCanvasThemeChanged, this, &GeneralSettingsView::showReading);
    connect(m_services.prefs, &AppPreferences::markdownFontSizeChanged, this, &GeneralSettingsView::showReading);
    // The login item can be changed in the system's settings while the app is in the background,
    // so its status is read again when the app becomes active. A hidden page skips this and
    // catches up in showEvent.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive && isVisible())
            m_services.loginItem->refresh();
    });
    // The signals report changes only, so the first state has to be drawn by hand. This comes last
    // because the show methods use widgets created throughout the constructor.
    showAppearance();
    showLanguage();
    showLogin();
    showUpdates();
    showDock();
    showReading();
    showSaveError();
}

GeneralSettingsView::~GeneralSettingsView() = default;

// An empty file name means that the last failure is cleared or that there was none; the message is
// then emptied and hidden.
void GeneralSettingsView::showSaveError()
{
    const QString file = m_services.prefs->settingsWriteFailure();
    m_saveError->setText(file.isEmpty() ? QString() : qtTrId("settings.error.not_saved_fmt").arg(file));
    m_saveError->setVisible(!file.isEmpty());
}

void GeneralSettingsView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The page can stay hidden for a long time, so the login status is read again each time it
    // appears. A change arrives at showLogin through the item's signals.
    m_services.loginItem->refresh();
}

// A click on the current mode writes and logs nothing, but still redraws the segments, in case the
// click altered their look. A new mode is drawn through appearanceModeChanged.
void GeneralSettingsView::chooseAppearance(AppAppearanceMode mode)
{
    if (mode == m_services.prefs->appearanceMode()) {
        showAppearance();
        return;
    }
    m_services.prefs->setAppearanceMode(mode);
    logSetting(*m_services.analytics, QStringLiteral("appearance"), toRaw(mode));
}

// Asks for the change, then judges the outcome from the item's state afterwards. Approval is
// tested before the error, so a request that awaits approval is logged as pending even if an error
// message is also present. For example, switching on with approval outstanding logs "on" with
// pending, and showLogin then sets the switch back to off.
void GeneralSettingsView::flipLogin(bool on)
{
    LaunchAtLoginManager &login = *m_services.loginItem;
    login.setEnabled(on);
    const AnalyticsResult result = login.status() == LoginItemStatus::requiresApproval ? AnalyticsResult::pending
        : login.hasErrorMessage()                                                      ? AnalyticsResult::failed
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
    // Redraws even when the value was already right, because the click has moved the switch and
    // only the stored setting may decide where it rests.
    showUpdates();
}

void GeneralSettingsView::showAppearance()
{
    for (std::size_t i = 0; i < m_segments.size(); ++i)
        static_cast<GlassSegmentButton *>(m_segments[i])->setSelected(allAppAppearanceModes[i] == m_services.prefs->appearanceMode());
}

void GeneralSettingsView::showLanguage()
{
    // Compares with the language the app was launched in, not the previous choice. Switching from
    // the launch language to another shows the hint, and switching back hides it, since no
    // relaunch is needed then.
    m_relaunchHint->setVisible(m_services.prefs->appLanguage() != m_services.prefs->launchedLanguage());
}

void GeneralSettingsView::showLogin()
{
    LaunchAtLoginManager &login = *m_services.loginItem;
    const LoginItemStatus status = login.status();
    // Three looks for the tile: success when enabled, warning while approval is awaited, and plain
    // ink for any other status.
    m_loginTile->setTint(status == LoginItemStatus::enabled ? CadroPalette::success()
            : status == LoginItemStatus::requiresApproval   ? CadroPalette::warning()
                                                            : CadroPalette::ink());
    {
        // setChecked() emits toggled when the state changes; the blocker keeps a refresh from
        // looking like a user's action to anything listening. The inner scope ends the blocking as
        // soon as the switch is set.
        const QSignalBlocker quiet(m_loginSwitch);
        m_loginSwitch->setChecked(status == LoginItemStatus::enabled);
        m_loginSwitch->update();
    }
    const bool approval = status == LoginItemStatus::requiresApproval;
    m_approvalHint->setVisible(approval);
    m_loginError->setText(login.errorMessage());
    // While approval is outstanding the hint with its button takes precedence, so the error stays
    // hidden and the two never appear together.
    m_loginError->setVisible(!approval && login.hasErrorMessage());
}

void GeneralSettingsView::showDock()
{
    const QSignalBlocker quiet(m_dockSwitch);
    m_dockSwitch->setChecked(m_services.prefs->hideDockIcon());
    m_dockSwitch->update();
}

// Redraws the cards and the stepper together because the samples depend on both the theme and the
// font size. Either preference's signal leads here.
void GeneralSettingsView::showReading()
{
    const int size = m_services.prefs->markdownFontSize();
    for (std::size_t i = 0; i < m_themeCards.size(); ++i)
        static_cast<ThemeCard *>(m_themeCards[i])->show(allReadingCanvasThemes[i] == m_services.prefs->markdownCanvasTheme(), size);
    m_fontSize->setText(qtTrId("font.points").arg(size));
    // A size outside 12–22 written elsewhere still steps back towards the range.
    m_decrease->setEnabled(canDecreaseReadingFontSize(size));
    m_increase->setEnabled(canIncreaseReadingFontSize(size));
}

// Takes -1 or 1. The limit for that direction is tested again here, so the rule does not rest on
// the buttons being disabled. From 15, a step of 1 asks for 16 and logs an increase; the event
// carries the direction, not the size.
void GeneralSettingsView::stepFontSize(int step)
{
    const int size = m_services.prefs->markdownFontSize();
    if (step < 0 ? !canDecreaseReadingFontSize(size) : !canIncreaseReadingFontSize(size))
        return;
    m_services.prefs->setMarkdownFontSize(size + step);
    logSetting(*m_services.analytics, QStringLiteral("font_size"), toRaw(step < 0 ? AnalyticsSettingValue::decrease : AnalyticsSettingValue::increase));
}

// Turns the update phase and the last check time into the row's look and the button's text.
// Without a lastCheckedAt callback the presentation gets no time.
void GeneralSettingsView::showUpdates()
{
    const UpdateRowPresentation row = updateRowPresentation(m_services.updates->phase(), m_services.lastCheckedAt ? m_services.lastCheckedAt() : std::nullopt);
    m_updateTile->setTint(tintColour(row.tile));
    m_updateStatus->setInk(row.attention ? CadroPalette::warning() : CadroPalette::mutedInk());
    m_updateStatus->setText(row.status);
    m_updateButton->setText(row.action);
    // The action text changes with the phase, so the layout has to be told that the button's
    // preferred width has changed.
    m_updateButton->updateGeometry();
    m_updateButton->setEnabled(row.enabled);
    m_updateSpinner->setVisible(row.spinner);
    m_updateButton->setAppearance(row.primary ? CadroPillButton::Appearance::primary : CadroPillButton::Appearance::secondary);
    {
        const QSignalBlocker quiet(m_autoSwitch);
        // Without an automaticChecks callback the switch shows off.
        m_autoSwitch->setChecked(m_services.automaticChecks && m_services.automaticChecks());
        m_autoSwitch->update();
    }
}

} // namespace tolvane
