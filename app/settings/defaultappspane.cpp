/*
 * Shows the settings page that lists groups of file extensions with the application opening each,
 * and sends clicks to the model as queued apply calls. The model's signals come back by two paths:
 * a change of the recommended set rebuilds the list through the event queue, while handler and
 * notice changes refresh the existing rows in place through showModel. A rebuild ends in showModel
 * too, so both paths leave the header, button, spinner, rows and notice in step with the model.
 * The rows are held as guarded pointers, collected afresh whenever the list is replaced.
 */
#include "app/settings/defaultappspane.h"

#include "app/chrome/cadrokit.h"
#include "app/settings/defaultappassociations.h"
#include "app/settings/minispinner.h"
#include "app/settings/settingspageheader.h"
#include "app/settings/settingspresentation.h"
#include "app/analytics/analyticsvalues.h"
#include "shared-views/chrome/chromestyle.h"
#include "shared-views/chrome/symbols.h"

#include <QApplication>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <cmath>

namespace tolvane {

namespace {

constexpr int rowHeight = 60;
// Margin, tile and spacing add up to the left edge of a row's text, 15 + 28 + 10 = 53; makeSection
// indents its dividers by the same sum.
constexpr int rowMargin = 15;
constexpr int tileSize = 28;
constexpr int rowSpacing = 10;
constexpr int trailingWidth = 124;

QFont extensionsFont()
{
    return chromeFont(10.5);
}

QFont badgeFont()
{
    QFont font = chromeFont(10, QFont::Medium);
    // The hint asks for a monospaced fallback where the family named below is not installed.
    font.setStyleHint(QFont::Monospace);
    font.setFamily(QStringLiteral("DejaVu Sans Mono"));
    return font;
}

// The badge "+n" of a candidate: its text and width.
int badgeWidth(int more)
{
    // No room is kept for a badge of zero. Otherwise the advance is rounded up and gets 5 pixels
    // on either side, as the badge's text is drawn centred: 13.2 gives 14 + 10 = 24.
    if (more == 0)
        return 0;
    return int(std::ceil(QFontMetricsF(badgeFont()).horizontalAdvance(qtTrId("settings.extensions.more_fmt").arg(more)))) + 10;
}

constexpr int markSize = 11;

// The notice over the list's foot; clicks and scrolling pass through it.
class NoticeLine : public QWidget
{
public:
    explicit NoticeLine(QWidget *parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        auto *shadow = new QGraphicsDropShadowEffect(this);
        shadow->setColor(QColor::fromRgbF(0, 0, 0, 0.12f));
        shadow->setBlurRadius(16);
        shadow->setOffset(0, 2);
        setGraphicsEffect(shadow);
        hide();
    }

    // Takes text, symbol and ink from the notice's kind and sizes the bubble to the new text. It
    // does not place the bubble: showModel calls resizeEvent right after, which centres it over
    // the list.
    void setNotice(const std::optional<DefaultAppAssociations::Notice> &notice)
    {
        using Kind = DefaultAppAssociations::Notice::Kind;
        if (!notice) {
            m_text.clear();
            hide();
            return;
        }
        switch (notice->kind) {
        case Kind::applying:
            m_text = qtTrId("settings.applying");
            m_symbol = "clock"_sym;
            m_ink = CadroPalette::ink();
            break;
        case Kind::updated:
            m_text = qtTrId("settings.applied_success");
            m_symbol = "checkmark.circle"_sym;
            m_ink = CadroPalette::ink();
            break;
        case Kind::failed:
            m_text = notice->text;
            m_symbol = "exclamationmark.circle"_sym;
            m_ink = CadroPalette::warning();
            break;
        }
        setAccessibleName(m_text);
        resize(sizeHint());
        show();
        // A notice as large as the last one causes no resize, so the repaint is asked for
        // explicitly.
        QWidget::update();
    }

    QString text() const { return m_text; }

    QSize sizeHint() const override
    {
        const QFontMetricsF metrics(chromeFont(12, QFont::Medium));
        // The text gets the parent's width less 14 of margin and 15 of padding on each side and 20
        // for the symbol: a parent 560 wide leaves 560 - 28 - 30 - 20 = 482. Below 40 it is held
        // at 40, so that wrapping still has some width to work with. Padding and symbol are added
        // back in the result, so a full line of 482 makes a bubble 532 wide.
        const qreal available = (parentWidget() ? parentWidget()->width() : 600) - 2 * 14 - 2 * 15 - 20;
        const QRectF text = metrics.boundingRect(QRectF(0, 0, std::max<qreal>(available, 40), 1000), Qt::TextWordWrap, m_text);
        return { int(std::ceil(text.width() + 2 * 15 + 20)), int(std::ceil(text.height() + 2 * 9)) };
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF shape(rect());
        QPainterPath path;
        // The radius is half the height but at most 16: a bubble 28 high gets 14 and is a full
        // capsule, one 50 high gets 16.
        path.addRoundedRect(shape, std::min<qreal>(shape.height() / 2, 16), std::min<qreal>(shape.height() / 2, 16));
        painter.fillPath(path, CadroPalette::cardFill().resolve(this));
        painter.strokePath(path, QPen(SwissPalette::hairline().resolve(this), hairlineWidth(this)));
        const QColor ink = m_ink.resolve(this);
        Symbols::paint(painter, QRectF(15, 9, 14, QFontMetricsF(chromeFont(12, QFont::Medium)).height()), m_symbol, 13, ink);
        painter.setPen(ink);
        painter.setFont(chromeFont(12, QFont::Medium));
        // Must agree with sizeHint: taking 50 off the width and 18 off the height gives the
        // measured text size again, so the text wraps as it was measured.
        painter.drawText(QRectF(15 + 20, 9, width() - 2 * 15 - 20, height() - 18), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, m_text);
    }

private:
    QString m_text;
    QString m_symbol;
    AdaptiveColor m_ink = CadroPalette::ink();
};

// One group: its tile, title and extensions, then the green pill when Brevix
// opens it, else the button and the application it opens with now.
class FileTypeRow : public QWidget
{
public:
    FileTypeRow(const ManagedFileTypeGroup &group, DefaultAppAssociations &defaults, QWidget *parent = nullptr)
        : QWidget(parent), m_group(group), m_defaults(defaults)
    {
        setObjectName(QStringLiteral("row.") + group.id);
        // A title that wraps makes the row higher.
        setMinimumHeight(rowHeight);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
        // Takes the focus from its button when the button goes: the row, not the sidebar, keeps it.
        setFocusPolicy(Qt::ClickFocus);
        setAccessibleName(qtTrId(group.titleKey.toUtf8().constData()));
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(rowMargin, 0, rowMargin, 0);
        row->setSpacing(rowSpacing);
        row->addWidget(new CadroIconTile(group.symbolName, tileSize, CadroPalette::ink(), false), 0, Qt::AlignVCenter);
        auto *text = new QVBoxLayout;
        text->setSpacing(5);
        auto *title = new InkLabel(CadroPalette::ink());
        title->setTextFormat(Qt::PlainText);
        title->setFont(chromeFont(13, QFont::DemiBold));
        title->setText(qtTrId(group.titleKey.toUtf8().constData()));
        // The layout's stretch decides the title's width; a long title wraps instead of pushing
        // the trailing column out.
        title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        title->setWordWrap(true);
        text->addStretch();
        text->addWidget(title);
        text->addWidget(new ExtensionsLabel(group));
        text->addStretch();
        row->addLayout(text, 1);

        // The pill and the trailing column share the row's right end; refresh shows exactly one of
        // them.
        m_pill = new CadroStatusPill(qtTrId("settings.is_default"), CadroPalette::success(), true);
        row->addWidget(m_pill, 0, Qt::AlignVCenter);
        m_trailing = new QWidget;
        auto *trailing = new QVBoxLayout(m_trailing);
        trailing->setContentsMargins(0, 0, 0, 0);
        trailing->setSpacing(3);
        m_button = new CadroPillButton(qtTrId("settings.set_default"), CadroPillButton::Appearance::secondary);
        m_button->setObjectName(QStringLiteral("setDefault.") + group.id);
        // The column is as wide as its button's text needs, in any language.
        m_trailing->setFixedWidth(std::max(trailingWidth, m_button->sizeHint().width()));
        trailing->addStretch();
        trailing->addWidget(m_button, 0, Qt::AlignRight);
        m_current = new InkLabel(CadroPalette::mutedInk());
        m_current->setTextFormat(Qt::PlainText);
        m_current->setFont(chromeFont(10.5));
        m_current->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The label asks for no width of its own, so a long application name cannot claim more
        // than the column has; refresh elides it to fit.
        m_current->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        trailing->addWidget(m_current);
        trailing->addStretch();
        row->addWidget(m_trailing, 0, Qt::AlignVCenter);
        QObject::connect(m_button, &QAbstractButton::clicked, this, [this] {
            // The focus moves before the apply starts, because refresh disables the button while
            // the apply runs and hides it once the group's handler is the default.
            if (m_button->hasFocus())
                setFocus(Qt::OtherFocusReason);
            // Queued: the apply rebuilds nothing now, but the button may change under the click.
            QPointer<DefaultAppAssociations> model(&m_defaults);
            // Copied, because a rebuild may delete this row, and m_group with it, before the
            // queued call runs.
            const ManagedFileTypeGroup target = m_group;
            QMetaObject::invokeMethod(
                &m_defaults,
                [model, target] {
                    if (model)
                        model->apply(target, AnalyticsOrigin::settings);
                },
                Qt::QueuedConnection);
        });
        refresh();
    }

    // Reads the model again and updates the row in place. With no handler known, as before the
    // first reading, the row offers the button and hides the line below it.
    void refresh()
    {
        const std::optional<DefaultAppAssociations::Handler> handler = m_defaults.handler(m_group.id);
        const bool isDefault = handler && handler->isDefault;
        m_pill->setVisible(isDefault);
        m_trailing->setVisible(!isDefault);
        // Off in all rows while an apply runs, since the model ignores a second one.
        m_button->setEnabled(!m_defaults.isApplying());
        m_current->setVisible(handler.has_value());
        if (handler) {
            const QString line = qtTrId("settings.current_app_fmt").arg(handler->name);
            // The column's width was fixed in the constructor, so the elided text stays right when
            // the window is resized. The full name remains in the tooltip and the accessible
            // texts.
            m_current->setText(QFontMetricsF(m_current->font()).elidedText(line, Qt::ElideRight, m_trailing->width()));
            // Converted, so that markup characters in a name are shown literally and not read as
            // rich text.
            m_current->setToolTip(Qt::convertFromPlainText(handler->name));
            // Plain text: the tooltip's markup is no description.
            m_current->setAccessibleDescription(handler->name);
            m_current->setAccessibleName(line);
        }
    }

    // Asks isHidden, not isVisible: the answer depends on what refresh set on the column and holds
    // also while the page is not on the screen.
    CadroPillButton *button() const { return m_trailing->isHidden() ? nullptr : m_button; }

private:
    ManagedFileTypeGroup m_group;
    DefaultAppAssociations &m_defaults;
    CadroStatusPill *m_pill;
    QWidget *m_trailing;
    CadroPillButton *m_button;
    InkLabel *m_current;
};

} // namespace

// The unclaimed extensions are worked out once, at construction. The width is left to the layout,
// and paintEvent fits the text to whatever it gets.
ExtensionsLabel::ExtensionsLabel(const ManagedFileTypeGroup &group, QWidget *parent) : QWidget(parent), m_group(group), m_unclaimed(unclaimedExtensions(group))
{
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setFixedHeight(15);
    QString tip = group.extensionsLabel;
    // With unclaimed extensions the tooltip gets a second line. The description then holds that
    // line alone, since the accessible name already gives the full label.
    if (!m_unclaimed.isEmpty()) {
        const QString unclaimed = qtTrId("settings.extensions.unclaimed_fmt").arg(m_unclaimed.join(QStringLiteral(", ")));
        tip += QLatin1Char('\n') + unclaimed;
        setAccessibleDescription(unclaimed);
    } else {
        // Plain text: the tooltip's markup is no description.
        setAccessibleDescription(tip);
    }
    setToolTip(Qt::convertFromPlainText(tip));
    setAccessibleName(group.extensionsLabel);
}

// Widths come in the order of extensionsCandidates, so an index into one list is valid for the
// other. A text of 80 with a badge of 24 and the mark needs 80 + 6 + 24 + 6 + 11 = 127. paintEvent
// adds the same gaps; change both together, or the parts no longer fit the width chosen for them.
std::vector<int> ExtensionsLabel::candidateWidths() const
{
    const QFontMetricsF metrics(extensionsFont());
    std::vector<int> widths;
    for (const ExtensionsCandidate &candidate : extensionsCandidates(m_group.extensionsLabel)) {
        int width = int(std::ceil(metrics.horizontalAdvance(candidate.text)));
        if (candidate.more > 0)
            width += 6 + badgeWidth(candidate.more);
        if (!m_unclaimed.isEmpty())
            width += 6 + markSize;
        widths.push_back(width);
    }
    return widths;
}

std::size_t ExtensionsLabel::shownCandidate() const
{
    // Worked out on each call from the current width, so a resize leaves no stored choice to
    // update.
    return fittingCandidate(candidateWidths(), width());
}

QSize ExtensionsLabel::sizeHint() const
{
    // Asks for the first candidate's width; front() needs the list to have at least one entry.
    return { candidateWidths().front(), 15 };
}

QSize ExtensionsLabel::minimumSizeHint() const
{
    return { 0, 15 };
}

void ExtensionsLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const std::vector<ExtensionsCandidate> candidates = extensionsCandidates(m_group.extensionsLabel);
    const ExtensionsCandidate &candidate = candidates[shownCandidate()];
    const QColor secondary = CadroPalette::mutedInk().resolve(this);
    painter.setFont(extensionsFont());
    painter.setPen(secondary);
    const qreal textWidth = QFontMetricsF(painter.font()).horizontalAdvance(candidate.text);
    // The extra pixel keeps rounding from clipping the last letter.
    painter.drawText(QRectF(0, 0, textWidth + 1, height()), Qt::AlignLeft | Qt::AlignVCenter, candidate.text);
    // x is the left edge of the next part. For a text of 80 and a badge of 24, the badge runs from
    // 86 to 110 and the mark from 116 to 127; without a badge the mark starts at 86.
    qreal x = std::ceil(textWidth) + 6;
    if (candidate.more > 0) {
        const int badge = badgeWidth(candidate.more);
        const QRectF rect(x, 0, badge, 15);
        painter.fillPath(capsulePath(rect), CadroPalette::ink().withOpacity(0.055).resolve(this));
        painter.setFont(badgeFont());
        painter.drawText(rect, Qt::AlignCenter, qtTrId("settings.extensions.more_fmt").arg(candidate.more));
        x += badge + 6;
    }
    if (!m_unclaimed.isEmpty())
        Symbols::paint(painter, QRectF(x, (height() - markSize) / 2.0, markSize, markSize), "info.circle"_sym, markSize, secondary);
}

DefaultAppsPane::DefaultAppsPane(DefaultAppAssociations &defaults, QWidget *parent)
    : QWidget(parent)
    , m_defaults(defaults)
    , m_header(new SettingsPageHeader(SettingsTab::defaultApps))
    , m_applyAll(new CadroPillButton(qtTrId("settings.set_recommended_default"), CadroPillButton::Appearance::primary))
    , m_spinner(new MiniSpinner)
    , m_scroll(new QScrollArea)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(18);
    auto *header = new QHBoxLayout;
    header->setSpacing(8);
    header->addWidget(m_header, 1);
    header->addWidget(m_spinner, 0, Qt::AlignVCenter);
    m_applyAll->setObjectName(QStringLiteral("setRecommended"));
    header->addWidget(m_applyAll, 0, Qt::AlignVCenter);
    column->addLayout(header);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setAttribute(Qt::WA_TranslucentBackground);
    m_scroll->viewport()->setAutoFillBackground(false);
    column->addWidget(m_scroll, 1);
    // A direct child outside the layout, so that it can lie over the scroll area; resizeEvent
    // places it.
    m_notice = new NoticeLine(this);

    // No group stands for all recommended groups. The call is queued like the rows' own, so the
    // click has ended before the model changes state.
    connect(m_applyAll, &QAbstractButton::clicked, this, [this] {
        QPointer<DefaultAppAssociations> model(&m_defaults);
        QMetaObject::invokeMethod(
            &m_defaults,
            [model] {
                if (model)
                    model->apply(std::nullopt, AnalyticsOrigin::settings);
            },
            Qt::QueuedConnection);
    });
    // A change of the recommended set moves groups between the sections and needs new rows; the
    // other two signals leave the rows where they are.
    connect(&m_defaults, &DefaultAppAssociations::recommendedIDsChanged, this, &DefaultAppsPane::scheduleRebuild);
    connect(&m_defaults, &DefaultAppAssociations::handlersChanged, this, &DefaultAppsPane::showModel);
    connect(&m_defaults, &DefaultAppAssociations::noticeChanged, this, &DefaultAppsPane::showModel);
    rebuild();
}

CadroPillButton *DefaultAppsPane::rowButton(const QString &groupId) const
{
    // Rows are found by the object name their constructor sets. The cast holds because makeSection
    // is the one place that fills m_rows, and it adds only FileTypeRow objects.
    for (const QPointer<QWidget> &row : m_rows) {
        if (row && row->objectName() == QStringLiteral("row.") + groupId)
            return static_cast<FileTypeRow *>(row.data())->button();
    }
    return nullptr;
}

QString DefaultAppsPane::noticeText() const
{
    // isHidden follows the line's own hide and show, so the text is reported also while the pane
    // is not on the screen.
    return m_notice->isHidden() ? QString() : static_cast<NoticeLine *>(m_notice)->text();
}

void DefaultAppsPane::scheduleRebuild()
{
    // Queued: a section may be rebuilt from inside one of its buttons' clicks.
    if (m_rebuildPending)
        return;
    // Several changes before the event loop runs again lead to one rebuild.
    m_rebuildPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared first, so that a change arriving during the rebuild queues another one
            // instead of being lost.
            m_rebuildPending = false;
            rebuild();
        },
        Qt::QueuedConnection);
}

// Builds a heading and a card of rows, and appends each row to m_rows, so rebuild must clear that
// list first. The result has no parent yet; the layout it is added to takes it over.
QWidget *DefaultAppsPane::makeSection(const QString &title, const QString &subtitle, const std::vector<ManagedFileTypeGroup> &groups)
{
    auto *section = new QWidget;
    auto *column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto *heading = new QVBoxLayout;
    heading->setSpacing(3);
    auto *titleLabel = new InkLabel(CadroPalette::mutedInk());
    titleLabel->setTextFormat(Qt::PlainText);
    titleLabel->setFont(chromeFont(12, QFont::Medium));
    titleLabel->setText(title);
    heading->addWidget(titleLabel);
    if (!subtitle.isEmpty()) {
        auto *subtitleLabel = new InkLabel(CadroPalette::mutedInk().withOpacity(0.85));
        subtitleLabel->setTextFormat(Qt::PlainText);
        subtitleLabel->setFont(chromeFont(11.5));
        subtitleLabel->setWordWrap(true);
        subtitleLabel->setText(subtitle);
        heading->addWidget(subtitleLabel);
    }
    column->addLayout(heading);
    auto *card = new CadroCard(false);
    auto *cardLayout = new QVBoxLayout(card);
    cardLayout->setContentsMargins(0, 0, 0, 0);
    auto *rows = new QWidget;
    auto *rowColumn = new QVBoxLayout(rows);
    rowColumn->setContentsMargins(0, 0, 0, 0);
    rowColumn->setSpacing(0);
    for (std::size_t i = 0; i < groups.size(); ++i) {
        // Dividers go between rows only: three groups get two.
        if (i > 0) {
            auto *divider = new QHBoxLayout;
            divider->setContentsMargins(rowMargin + tileSize + rowSpacing, 0, 0, 0);
            divider->addWidget(new CadroDivider);
            rowColumn->addLayout(divider);
        }
        auto *row = new FileTypeRow(groups[i], m_defaults);
        m_rows.emplace_back(row);
        rowColumn->addWidget(row);
    }
    cardLayout->addWidget(rows);
    column->addWidget(card);
    return section;
}

// Replaces the whole list but keeps the scroll offset and the focused row. Both are read at the
// start, because setWidget deletes the old list together with its rows.
void DefaultAppsPane::rebuild()
{
    const int scrolled = m_scroll->verticalScrollBar()->value();
    // The row that has the focus keeps it, and stays in view, in whichever section it lands.
    QString focusedRow;
    const QWidget *focus = QApplication::focusWidget();
    for (const QPointer<QWidget> &row : m_rows) {
        if (row && focus && (row == focus || row->isAncestorOf(focus)))
            focusedRow = row->objectName();
    }
    m_rows.clear();
    auto *list = new QWidget;
    list->setAutoFillBackground(false);
    auto *column = new QVBoxLayout(list);
    column->setContentsMargins(0, 0, 0, 26);
    column->setSpacing(20);
    // This section is made even without groups, whereas the optional one is left out when empty.
    column->addWidget(makeSection(qtTrId("settings.default_apps.recommended_title"), {}, m_defaults.recommendedGroups()));
    const std::vector<ManagedFileTypeGroup> optional = m_defaults.optionalGroups();
    if (!optional.empty())
        column->addWidget(makeSection(qtTrId("settings.default_apps.optional_title"), qtTrId("settings.default_apps.optional_subtitle"), optional));
    column->addStretch();
    // The old list goes with setWidget; none of its buttons is inside a click now (rebuilds are queued).
    m_scroll->setWidget(list);
    // The scroll area fills its widget; the page shows the window's background.
    list->setAutoFillBackground(false);
    m_list = list;
    m_scroll->verticalScrollBar()->setValue(scrolled);
    showModel();
    for (const QPointer<QWidget> &row : m_rows) {
        if (row && !focusedRow.isEmpty() && row->objectName() == focusedRow) {
            // New rows have no final positions until the layout has run, and ensureWidgetVisible
            // scrolls by those positions.
            list->layout()->activate();
            m_scroll->ensureWidgetVisible(row, 0, 0);
            row->setFocus(Qt::OtherFocusReason);
        }
    }
}

// Brings the page in line with the model without making or deleting rows, so unlike a rebuild it
// can run directly from a signal.
void DefaultAppsPane::showModel()
{
    const int count = m_defaults.defaultCount();
    m_header->setSubtitle(count > 0 ? qtTrId("settings.default_apps.active_subtitle_fmt").arg(count) : qtTrId("settings.default_apps.subtitle_empty"));
    const bool applying = m_defaults.isApplying();
    const std::size_t recommended = m_defaults.recommendedGroups().size();
    // With nothing recommended, 0 equal to 0 does not count as done. With four groups recommended,
    // three defaults leave the button on and four turn it off.
    const bool allDone = recommended > 0 && std::size_t(m_defaults.recommendedDefaultCount()) == recommended;
    m_applyAll->setEnabled(!applying && !allDone);
    m_spinner->setVisible(applying);
    for (const QPointer<QWidget> &row : m_rows) {
        if (row)
            static_cast<FileTypeRow *>(row.data())->refresh();
    }
    static_cast<NoticeLine *>(m_notice)->setNotice(m_defaults.notice());
    // The notice may have a new size or have just appeared, so it is placed again. The handler
    // does not use its event, which is why null will do.
    resizeEvent(nullptr);
}

void DefaultAppsPane::resizeEvent(QResizeEvent *)
{
    const QRect list = m_scroll->geometry();
    // Measured at each resize, as the wrapping depends on the pane's width. The lower edge stays
    // 14 above the list's foot: with a bottom of 599 and a height of 34, the top is at 599 - 14 -
    // 34 = 551.
    const QSize size = m_notice->sizeHint();
    m_notice->setGeometry(list.center().x() - size.width() / 2, list.bottom() - 14 - size.height(), size.width(), size.height());
    // The scroll area is a sibling, so the notice has to be above it in the stacking order.
    m_notice->raise();
}

} // namespace tolvane
