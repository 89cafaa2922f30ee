/*
 * Builds the space-bar settings page once, in the constructor, and later changes only the texts,
 * tints and visibility of its widgets. Two cards sit in a scroll area: the switch with its
 * shortcuts and two optional rows, and Thunar's setup. Presses go out to the interceptor, the
 * Thunar settings or the file-manager callback, and changes come back as signals that run
 * showState or showThunar. Both re-read their sources in full, so the signals may repeat or arrive
 * in any order. showState also stores the finding line, which the permission row's button consults
 * when it is pressed.
 */
#include "app/settings/spaceglimsettingsview.h"

#include "app/chrome/cadrokit.h"
#include "app/chrome/cadroswitch.h"
#include "app/quickpanel/finderspaceinterceptor.h"
#include "app/settings/settingspageheader.h"
#include "platform/xfconf/thunarviewsettings.h"
#include "shared-views/chrome/chromestyle.h"
#include "shared-views/chrome/symbols.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

namespace tolvane {

namespace {

const AdaptiveColor &toneColour(SpacePageState::Tone tone)
{
    switch (tone) {
    case SpacePageState::Tone::amber:
        return CadroPalette::warning();
    case SpacePageState::Tone::green:
        return CadroPalette::success();
    case SpacePageState::Tone::secondary:
        // Leaves the switch to share the muted ink below with any value outside the enumerators,
        // so the function returns a colour on every path.
        break;
    }
    return CadroPalette::mutedInk();
}

// A symbol drawn at a size, hidden from accessibility.
class SymbolView : public QWidget
{
public:
    SymbolView(QString symbol, qreal size, AdaptiveColor tint) : m_symbol(std::move(symbol)), m_size(size), m_tint(tint)
    {
        // Rounds up and adds 2, which leaves about a pixel around the symbol for its smoothed
        // edges: a size of 15 gives a 17 by 17 widget.
        setFixedSize(int(std::ceil(size)) + 2, int(std::ceil(size)) + 2);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The tint is resolved at each paint and not stored as a plain colour, so a repaint picks
        // up the widget's present appearance.
        Symbols::paint(painter, QRectF(rect()), m_symbol, m_size, m_tint.resolve(this));
    }

private:
    QString m_symbol;
    qreal m_size;
    AdaptiveColor m_tint;
};

// The four shortcuts side by side: key caps over a caption each.
class ShortcutStrip : public QWidget
{
public:
    struct Entry
    {
        QStringList keys;
        QString caption;
    };

    // Takes the texts once, at construction; the widget is as wide as its layout allows, but its
    // height is fixed from the padding.
    explicit ShortcutStrip(bool compact) : m_padding(compact ? 10 : 14)
    {
        m_entries = {
            { { qtTrId("settings.shortcut.space") }, qtTrId("settings.shortcut.toggle") },
            { { qtTrId("settings.shortcut.up"), qtTrId("settings.shortcut.down") }, qtTrId("settings.shortcut.navigate") },
            { { qtTrId("settings.shortcut.command"), qtTrId("settings.shortcut.e") }, qtTrId("settings.shortcut.edit") },
            { { qtTrId("settings.shortcut.escape") }, qtTrId("action.close") },
        };
        // The caps and captions are painted and have no child widgets, so a screen reader gets
        // them from this one name. An entry with two keys reads as "first second: caption", and
        // entries are parted by commas.
        QStringList spoken;
        for (const Entry &entry : m_entries)
            spoken << entry.keys.join(QLatin1Char(' ')) + QStringLiteral(": ") + entry.caption;
        setAccessibleName(spoken.join(QStringLiteral(", ")));
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // Must add up the same parts that paintEvent stacks: padding, a cap of 23, a gap of 8, one
        // caption line, padding. Compact gives 20 + 31 = 51 plus the line's height, otherwise 28 +
        // 31 = 59 plus it.
        setFixedHeight(2 * m_padding + 23 + 8 + QFontMetrics(chromeFont(11)).height());
    }

    // A key cap's width: single characters get 4 of padding, longer labels 9.
    static int capWidth(const QString &label)
    {
        const qreal text = QFontMetricsF(chromeFont(11.5, QFont::Medium)).horizontalAdvance(label);
        // Counts UTF-16 units, so a symbol stored as a surrogate pair gets the wider padding. A
        // single letter 8.2 wide comes to 16.2, then 17, and is raised to the minimum of 24; a
        // word 30.4 wide comes to 48.4 and gives 49.
        const qreal padding = label.size() == 1 ? 4 : 9;
        return std::max(24, int(std::ceil(text + 2 * padding)));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath strip;
        strip.addRoundedRect(QRectF(rect()), 9, 9);
        painter.fillPath(strip, CadroPalette::ink().withOpacity(0.035).resolve(this));
        // Every entry gets an equal column whatever its keys need; at a width of 400 the four
        // columns are 100 each.
        const qreal share = qreal(width()) / qreal(m_entries.size());
        const qreal line = hairlineWidth(this);
        const AdaptiveColor face { 0xFFFFFF, 0x222226 };
        const AdaptiveColor border { 0x09090B, 0xFFFFFF, 0.15, 0.16 };
        for (std::size_t i = 0; i < m_entries.size(); ++i) {
            const Entry &entry = m_entries[i];
            // The group's width is its caps plus a gap of 3 between neighbours. Two caps of 24
            // make 51, so in a column of 100 the first starts 24.5 from the column's left edge.
            qreal total = 3.0 * qreal(entry.keys.size() - 1);
            for (const QString &key : entry.keys)
                total += capWidth(key);
            qreal x = share * qreal(i) + (share - total) / 2;
            for (const QString &key : entry.keys) {
                const QRectF cap(x, m_padding, capWidth(key), 23);
                QPainterPath path;
                path.addRoundedRect(cap, 5, 5);
                // The shadow goes first, 1.5 lower; the face then covers all of it but a thin rim
                // at the bottom.
                painter.fillPath(path.translated(0, 1.5), CadroPalette::ink().withOpacity(0.16).resolve(this));
                painter.fillPath(path, face.resolve(this));
                painter.strokePath(path, QPen(border.resolve(this), line));
                painter.setPen(CadroPalette::ink().resolve(this));
                painter.setFont(chromeFont(11.5, QFont::Medium));
                painter.drawText(cap, Qt::AlignCenter, key);
                // The step must use the same gap of 3 as the total above, or the group drifts off
                // its column's centre.
                x += cap.width() + 3;
            }
            painter.setPen(CadroPalette::mutedInk().resolve(this));
            painter.setFont(chromeFont(11));
            // The height comes from the painter's font, so the caption font has to be set before
            // this call. The caption is centred in the whole column, not under the caps' own
            // width.
            painter.drawText(
                QRectF(share * qreal(i), m_padding + 23 + 8, share, QFontMetrics(painter.font()).height()), Qt::AlignHCenter | Qt::AlignTop, entry.caption);
        }
    }

private:
    int m_padding;
    std::vector<Entry> m_entries;
};

// Makes a label that wraps to the width it is given. Plain text keeps markup characters in a
// translation from being read as rich text. The label has no parent yet: the caller hands it over
// by adding it to a layout.
InkLabel *wrappedLabel(const QString &text, qreal size, const AdaptiveColor &ink)
{
    auto *label = new InkLabel(ink);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(chromeFont(size));
    label->setText(text);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return label;
}

// Wraps content in a card that becomes its parent. The content must already have its layout,
// because the padding is set there while the card's own layout keeps no margins.
QWidget *inCard(QWidget *content, int padding)
{
    auto *card = new CadroCard(false);
    auto *layout = new QVBoxLayout(card);
    layout->setContentsMargins(0, 0, 0, 0);
    content->layout()->setContentsMargins(padding, padding, padding, padding);
    layout->addWidget(content);
    return card;
}

} // namespace

// Needs a scheduler and an interceptor that outlive the page. m_poll reads m_services, not the
// parameter that was just moved from, and this works because the header declares m_services first.
// All widgets are made before any signal is connected, since showState and showThunar use them
// unchecked.
SpaceGlimSettingsView::SpaceGlimSettingsView(Services services, bool compact, QWidget *parent)
    : QWidget(parent), m_services(std::move(services)), m_poll(*m_services.scheduler, [this] { m_services.interceptor->refreshPermissionAndTapState(); })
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
    content->setAutoFillBackground(false);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 24);
    column->setSpacing(compact ? 14 : 20);
    column->addWidget(new SettingsPageHeader(SettingsTab::spaceGlim, qtTrId("settings.space_intercept.subtitle")));
    auto *cards = new QVBoxLayout;
    cards->setSpacing(compact ? 12 : 16);
    column->addLayout(cards);
    const int padding = compact ? 14 : 18;

    // The main card.
    auto *main = new QWidget;
    auto *mainColumn = new QVBoxLayout(main);
    mainColumn->setSpacing(compact ? 14 : 18);
    auto *header = new QHBoxLayout;
    header->setSpacing(10);
    m_tile = new CadroIconTile("space"_sym, 32, CadroPalette::mutedInk(), false);
    header->addWidget(m_tile);
    auto *title = new InkLabel(CadroPalette::ink());
    title->setTextFormat(Qt::PlainText);
    title->setFont(chromeFont(14, QFont::DemiBold));
    title->setText(qtTrId("settings.space_glim.section_title"));
    // Ignored takes the title's own width out of the layout's sums, so a long translation cannot
    // push the pill and the switch out of a page that has no horizontal scroll bar.
    title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    header->addWidget(title, 1);
    // Starts without a title; showState at the end of the constructor fills in the text and tint.
    m_pill = new CadroStatusPill({}, CadroPalette::mutedInk(), false);
    header->addWidget(m_pill);
    m_switch = new CadroSwitch(CadroPalette::success());
    m_switch->setAccessibleName(title->text());
    header->addWidget(m_switch);
    mainColumn->addLayout(header);
    mainColumn->addWidget(new ShortcutStrip(compact));

    m_permissionRow = new QWidget;
    auto *permission = new QHBoxLayout(m_permissionRow);
    permission->setContentsMargins(0, 0, 0, 0);
    permission->setSpacing(9);
    permission->addWidget(new SymbolView("lock.shield"_sym, 15, CadroPalette::mutedInk()));
    m_findingText = wrappedLabel({}, 11.5, CadroPalette::mutedInk());
    permission->addWidget(m_findingText, 1);
    // This caption is only the starting one: showState replaces it with the finding's own button
    // text.
    m_grant = new CadroPillButton(qtTrId("settings.space_intercept.grant"), CadroPillButton::Appearance::primary);
    permission->addWidget(m_grant);
    mainColumn->addWidget(m_permissionRow);

    m_restartRow = new QWidget;
    auto *restart = new QHBoxLayout(m_restartRow);
    restart->setContentsMargins(0, 0, 0, 0);
    restart->setSpacing(9);
    restart->addWidget(new SymbolView("exclamationmark.triangle"_sym, 15, CadroPalette::warning()));
    restart->addWidget(wrappedLabel(qtTrId("settings.space_intercept.tap_inactive"), 11.5, CadroPalette::mutedInk()), 1);
    m_restart = new CadroPillButton(qtTrId("settings.space_intercept.restart_tap"), CadroPillButton::Appearance::primary);
    restart->addWidget(m_restart);
    mainColumn->addWidget(m_restartRow);
    cards->addWidget(inCard(main, padding));

    // Thunar's setup: the list view and the full path in the title, which the space bar reads.
    auto *thunar = new QWidget;
    auto *thunarRow = new QHBoxLayout(thunar);
    thunarRow->setSpacing(10);
    thunarRow->setAlignment(Qt::AlignTop);
    thunarRow->addWidget(new CadroIconTile("folder"_sym, 32, CadroPalette::ink(), false), 0, Qt::AlignTop);
    auto *thunarText = new QVBoxLayout;
    thunarText->setSpacing(7);
    auto *thunarTitleRow = new QHBoxLayout;
    thunarTitleRow->setSpacing(6);
    auto *thunarTitle = new InkLabel(CadroPalette::ink());
    thunarTitle->setTextFormat(Qt::PlainText);
    thunarTitle->setFont(chromeFont(13.5, QFont::DemiBold));
    thunarTitle->setText(qtTrId("settings.thunar.title"));
    // Matches the 32 given to the folder tile, so the title is centred on the icon although both
    // are aligned to the top.
    thunarTitle->setMinimumHeight(32);
    thunarTitle->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    thunarTitleRow->addWidget(thunarTitle, 1);
    m_thunarPill = new CadroStatusPill(qtTrId("settings.thunar.done"), CadroPalette::success(), true);
    thunarTitleRow->addWidget(m_thunarPill);
    m_thunarApply = new CadroPillButton(qtTrId("settings.thunar.apply"), CadroPillButton::Appearance::glass);
    thunarTitleRow->addWidget(m_thunarApply);
    thunarText->addLayout(thunarTitleRow);
    thunarText->addWidget(wrappedLabel(qtTrId("settings.thunar.subtitle"), 12, CadroPalette::mutedInk()));
    m_thunarStatus = wrappedLabel({}, 11.5, CadroPalette::warning());
    thunarText->addWidget(m_thunarStatus);
    thunarText->addStretch();
    thunarRow->addLayout(thunarText, 1);
    cards->addWidget(inCard(thunar, padding));
    column->addStretch();
    scroll->setWidget(content);
    // The scroll area fills its widget; the page shows the window's background.
    content->setAutoFillBackground(false);

    FinderSpaceInterceptor *interceptor = m_services.interceptor;
    // Listens to clicked, which setChecked does not emit, so showState can move the switch without
    // writing the preference again.
    connect(m_switch, &QAbstractButton::clicked, this, [this, interceptor](bool on) {
        interceptor->setSpacePreviewEnabled(on, AnalyticsOrigin::settings);
        // The switch shows the preference, which a refused request leaves unchanged.
        showState();
    });
    // The row's button does what its line says is missing.
    connect(m_grant, &QAbstractButton::clicked, this, [this, interceptor] {
        using Action = SpaceFindingLine::Action;
        // Looks at the line stored by the latest showState, so one connection serves whichever
        // finding is on screen. Without Thunar settings or a file-manager callback the matching
        // case does nothing.
        switch (m_findingLine.action) {
        case Action::turnOnAccessibility:
            interceptor->requestAuthorization(AnalyticsOrigin::settings);
            break;
        case Action::useListView:
            if (m_services.thunar)
                m_services.thunar->apply();
            break;
        case Action::openFileManager:
            if (m_services.openFileManager)
                m_services.openFileManager();
            break;
        case Action::none:
            break;
        }
    });
    // The result of start is dropped: the row goes away when a later showState finds the key grab
    // active.
    connect(m_restart, &QAbstractButton::clicked, interceptor, [interceptor] { (void)interceptor->start(); });
    for (auto signal : { &FinderSpaceInterceptor::isAccessibilityGrantedChanged, &FinderSpaceInterceptor::isTapActiveChanged,
             &FinderSpaceInterceptor::desiredEnabledChanged, &FinderSpaceInterceptor::awaitingAuthorizationChanged })
        connect(interceptor, signal, this, &SpaceGlimSettingsView::showState);
    connect(interceptor, &FinderSpaceInterceptor::enabledRequested, this, &SpaceGlimSettingsView::showState);
    connect(&interceptor->accessCheck(), &SpaceAccessCheck::stateChanged, this, &SpaceGlimSettingsView::showState);
    // Without xfconf there is nothing to connect, and showThunar shows its fixed "missing" line
    // instead.
    if (platform::ThunarViewSettings *settings = m_services.thunar) {
        connect(m_thunarApply, &QAbstractButton::clicked, settings, [settings] { settings->apply(); });
        connect(settings, &platform::ThunarViewSettings::changed, this, &SpaceGlimSettingsView::showThunar);
        // The list view setting also feeds the space bar's finding, so a change has to update both
        // cards.
        connect(settings, &platform::ThunarViewSettings::changed, this, &SpaceGlimSettingsView::showState);
        // Comes after the connections so that a change it reports, even during the call, reaches
        // the page.
        settings->refresh();
    }
    // Signals tell only of later changes, so the first contents are filled in by hand.
    showState();
    showThunar();
}

SpaceGlimSettingsView::~SpaceGlimSettingsView() = default;

// The page does not watch its own show and hide events: its owner must call this with true and
// with false, or the polling does not follow the page.
void SpaceGlimSettingsView::setPageVisible(bool visible)
{
    m_poll.setVisible(visible);
}

// Works out the whole state from the interceptor, the preference and Thunar, then writes it to the
// widgets. The preference function is called unchecked, so it must be set.
void SpaceGlimSettingsView::showState()
{
    FinderSpaceInterceptor &interceptor = *m_services.interceptor;
    m_state = spacePageState(interceptor.spaceAccess(), m_services.preference(), interceptor.isTapActive());
    const AdaptiveColor &tone = toneColour(m_state.tone);
    m_tile->setTint(tone);
    m_pill->setTint(tone);
    m_pill->setTitle(qtTrId(m_state.statusKey.toUtf8().constData()));
    m_pill->setAccessibleName(m_pill->title());
    {
        // Keeps the switch's toggled signal quiet, so a refresh is not taken for the user's
        // choice; the repaint is therefore asked for explicitly.
        const QSignalBlocker quiet(m_switch);
        m_switch->setChecked(m_state.switchOn);
        m_switch->update();
    }
    // Missing settings are passed on as unknown, which is distinct from a list view known to be
    // off.
    const std::optional<bool> listView = m_services.thunar ? m_services.thunar->isSet() : std::nullopt;
    m_findingLine = spaceFindingLine(spaceFinding(interceptor.spaceAccess(), interceptor.isAccessibilityGranted(), listView));
    // With no text to show, the label and button keep their former wording, which is harmless
    // because the row is hidden below.
    if (!m_findingLine.textKey.isEmpty()) {
        m_findingText->setText(qtTrId(m_findingLine.textKey.toUtf8().constData()));
        m_grant->setText(qtTrId(m_findingLine.buttonKey.toUtf8().constData()));
    }
    // The row needs both the state's request and a line to say. As the state names a single row,
    // this one and the restart row are never shown together.
    m_permissionRow->setVisible(m_state.row == SpacePageState::Row::permission && !m_findingLine.textKey.isEmpty());
    m_restartRow->setVisible(m_state.row == SpacePageState::Row::restart);
}

void SpaceGlimSettingsView::showThunar()
{
    platform::ThunarViewSettings *settings = m_services.thunar;
    if (!settings) {
        m_thunarPill->hide();
        m_thunarApply->hide();
        m_thunarStatus->setInk(CadroPalette::mutedInk());
        m_thunarStatus->setText(qtTrId("settings.thunar.missing"));
        m_thunarStatus->show();
        return;
    }
    // Unknown counts as not set here, so the user is offered the button and not told that the
    // setup is done.
    const bool set = settings->isSet().value_or(false);
    m_thunarPill->setVisible(set);
    m_thunarApply->setVisible(!set);
    // Blocks a second press while a write is still running.
    m_thunarApply->setEnabled(!settings->isBusy());
    QString error;
    if (settings->error() == platform::ThunarViewSettings::Error::writeFailed)
        error = qtTrId("permission.guide.check.thunar_failed");
    else if (settings->error() == platform::ThunarViewSettings::Error::restoreFailed)
        error = qtTrId("permission.guide.check.thunar_restore_failed");
    m_thunarStatus->setInk(CadroPalette::warning());
    m_thunarStatus->setText(error);
    // Any other error value leaves the text empty, and the line is then hidden so that it takes no
    // room in the card.
    m_thunarStatus->setVisible(!error.isEmpty());
}

} // namespace tolvane
